#pragma once
// The miniature: a small picture, in the main window, of one sample sheet as
// GO would print it now.

#include <QAbstractButton>
#include <QImage>
#include <QTimer>

#include "render/glyphs.h"
#include "render/paper_image.h"
#include "window/sample_sheets.h"

namespace numoria {

// Shows the whole paper, white on the window's navy with a thin frame and a
// shadow, and the sheet drawn on it by the same drawing code as the printed
// sheet (DrawPaperImage). A button: a click, or Enter or Space while it has
// the focus, emits clicked(). Changes of the setup are drawn together, once
// the events waiting have been handled, so typing stays quick.
class SheetMiniature : public QAbstractButton {
  Q_OBJECT

 public:
  SheetMiniature(const GlyphStore& glyphs, SampleSheets& samples, QWidget* parent = nullptr);

  void setSetup(const SheetSetup& setup);
  const SheetSetup& setup() const { return setup_; }
  // Which of the sample sheets it shows (0..35).
  void setSampleIndex(int index);
  int sampleIndex() const { return sample_; }

  // Where the paper stands in the widget: as large as fits, in the paper's
  // proportions, centred.
  QRect PaperRect() const;
  // The picture of the paper as it is shown now (PaperRect's size in device
  // pixels); drawn first if a change is waiting to be drawn.
  QImage PaperImage();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  void ScheduleRedraw();
  void Redraw();

  GlyphTables tables_;
  SampleSheets& samples_;
  SheetSetup setup_;
  int sample_ = 0;
  QImage image_;
  bool stale_ = true;
  bool painted_ = false;  // the widget has been painted once
  QTimer redraw_timer_;
};

}  // namespace numoria
