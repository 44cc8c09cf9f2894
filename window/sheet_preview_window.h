#pragma once
// The preview: one sample sheet at a readable size, in a window of its own.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <vector>

#include "render/glyphs.h"
#include "render/overlap.h"
#include "render/paper_image.h"
#include "window/sample_sheets.h"

class QLabel;
class QScrollArea;
class QToolButton;
class QPushButton;

namespace numoria {

class PaperView;

// Shows a sample sheet as GO would print it with the setup it is given, the
// paper in its true proportions: fitted to the window, at its true size on
// the screen (100 %), or larger. Steps through the 36 sample sheets, says
// that GO prints new problems, and says in one line where the layout runs
// into itself, marking those places in red on the sheet.
//
// It draws only while it is shown; a change of the setup while it is shown
// is drawn once the events waiting have been handled.
class SheetPreviewWindow : public QWidget {
  Q_OBJECT

 public:
  SheetPreviewWindow(const GlyphStore& glyphs, SampleSheets& samples, QWidget* parent = nullptr);
  ~SheetPreviewWindow() override;

  void setSetup(const SheetSetup& setup);
  const SheetSetup& setup() const { return setup_; }
  // Which sample sheet it shows (0..35).
  void setSampleIndex(int index);
  int sampleIndex() const { return sample_; }

  // The paper's size on the screen against its true size: 1.0 is 100 %.
  double zoom() const;
  bool fitsWindow() const { return fit_; }
  // The zoom steps that zoomIn and zoomOut go through.
  static const std::vector<double>& ZoomSteps();
  // The paper's size on the screen now.
  QSize PaperSize() const;

  // Brings the picture and the notes up to date now, if a change is waiting.
  void RefreshNow();

 public slots:
  void showNextSample();
  void showPreviousSample();
  void zoomIn();
  void zoomOut();
  void fitToWindow();
  void showActualSize();

 signals:
  // The sheet shown changed, by the buttons or by setSampleIndex.
  void sampleChanged(int index);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void SetZoom(double zoom);
  double FitZoom() const;
  // The paper's size in screen pixels at zoom 1.
  QSizeF TruePaperSize() const;
  void ScheduleRefresh();
  void Refresh();
  void CheckOverlaps();
  void UpdateTexts();

  GlyphTables tables_;
  SampleSheets& samples_;
  SheetSetup setup_;
  int sample_ = 0;
  bool fit_ = true;
  double zoom_ = 1.0;  // while not fitting
  // What overlaps on each sample sheet with the current setup; empty until
  // checked.
  std::vector<SheetOverlaps> overlaps_;
  bool picture_stale_ = true;
  QTimer refresh_timer_;

  QToolButton* previous_sample_button_ = nullptr;
  QLabel* sample_label_ = nullptr;
  QToolButton* next_sample_button_ = nullptr;
  QLabel* paper_label_ = nullptr;
  QToolButton* zoom_out_button_ = nullptr;
  QLabel* zoom_label_ = nullptr;
  QToolButton* zoom_in_button_ = nullptr;
  QToolButton* fit_button_ = nullptr;
  QToolButton* actual_size_button_ = nullptr;
  QScrollArea* scroll_area_ = nullptr;
  PaperView* paper_view_ = nullptr;
  QLabel* sample_note_ = nullptr;
  QWidget* overlap_bar_ = nullptr;
  QLabel* overlap_note_ = nullptr;
  QPushButton* close_button_ = nullptr;
};

}  // namespace numoria
