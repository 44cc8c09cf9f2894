/*
 * Paints one sample sheet as a clickable paper and redraws it lazily. A new setup, sample or size
 * only marks the picture stale; a zero-interval timer then runs Redraw, and painting just copies
 * the finished image. No timer starts before the first paint, so paintEvent sets the first drawing
 * going. PaperImage does not wait for the timer.
 */
#include "window/sheet_miniature.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace numoria {
namespace {

// Room around the paper for the shadow and the focus frame.
constexpr int kInset = 6;
constexpr int kShadowOffset = 3;

}  // namespace

// The samples are held by reference and must outlive the widget.
SheetMiniature::SheetMiniature(const GlyphStore& glyphs, SampleSheets& samples, QWidget* parent)
    : QAbstractButton(parent), tables_(LoadGlyphTables(glyphs)), samples_(samples) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setAccessibleName(tr("Preview of the printed sheet"));
  setAccessibleDescription(
      tr("A sample sheet as GO prints it with the current settings and paper. "
         "Press Enter or Space to see it larger."));
  setToolTip(tr("A sample sheet as GO prints it now. Click to see it larger."));
  redraw_timer_.setSingleShot(true);
  redraw_timer_.setInterval(0);
  connect(&redraw_timer_, &QTimer::timeout, this, &SheetMiniature::Redraw);
}

void SheetMiniature::setSetup(const SheetSetup& setup) {
  if (setup == setup_) return;
  setup_ = setup;
  ScheduleRedraw();
}

void SheetMiniature::setSampleIndex(int index) {
  index = std::clamp(index, 0, kSheets - 1);
  if (index == sample_) return;
  sample_ = index;
  ScheduleRedraw();
}

QRect SheetMiniature::PaperRect() const {
  const QRect room = rect().adjusted(kInset, kInset, -kInset, -kInset);
  const QSize paper = PaperPixels(setup_.Paper);
  if (room.isEmpty() || paper.isEmpty()) return {};
  // Paper of 100 by 200 in a room of 200 by 300 becomes 150 by 300.
  const QSize fitted = paper.scaled(room.size(), Qt::KeepAspectRatio);
  const QRect placed(QPoint(0, 0), fitted.expandedTo(QSize(1, 1)));
  return placed.translated(room.center() - placed.center());
}

QImage SheetMiniature::PaperImage() {
  if (stale_) Redraw();
  return image_;
}

void SheetMiniature::ScheduleRedraw() {
  stale_ = true;
  // Changes made before the timer fires share one drawing.
  if (painted_ && !redraw_timer_.isActive()) redraw_timer_.start();
}

void SheetMiniature::Redraw() {
  // PaperImage can come here ahead of the timer, which would otherwise draw the same sheet again.
  redraw_timer_.stop();
  stale_ = false;
  const QRect paper = PaperRect();
  const qreal ratio = devicePixelRatioF();
  // The sample's label, when sheets carry one, names the sample shown.
  SheetSetup setup = setup_;
  // Labels count from 1 and samples from 0. The number goes into a copy, so setSetup still
  // compares against what the caller gave.
  if (setup.Options.SheetNumber) setup.Options.SheetIndex = sample_ + 1;
  image_ = DrawPaperImage(tables_, setup, samples_.At(setup.Options.Focus, sample_),
                          (QSizeF(paper.size()) * ratio).toSize());
  image_.setDevicePixelRatio(ratio);
  update();
}

void SheetMiniature::paintEvent(QPaintEvent*) {
  // The first paint comes before the sheet is drawn: the window shows at
  // once, with a blank paper, and the sheet follows a moment later.
  painted_ = true;
  // A move to a screen with another pixel ratio calls for a new picture even though no setter ran.
  if (stale_ || image_.devicePixelRatio() != devicePixelRatioF()) ScheduleRedraw();
  QPainter painter(this);
  const QRect paper = PaperRect();
  if (paper.isEmpty()) return;
  painter.fillRect(paper.translated(kShadowOffset, kShadowOffset), QColor(0, 0, 0, 110));
  if (image_.isNull()) {
    painter.fillRect(paper, Qt::white);
  } else {
    // After a resize the old picture is scaled to the new rectangle until the redraw.
    painter.drawImage(paper, image_);
  }
  painter.setPen(QColor(128, 128, 128));
  painter.drawRect(paper.adjusted(0, 0, -1, -1));
  if (hasFocus()) {
    QPen focus(Qt::white, 1, Qt::DotLine);
    painter.setPen(focus);
    // The dotted frame runs three pixels outside the paper, within the inset.
    painter.drawRect(paper.adjusted(-3, -3, 2, 2));
  }
}

void SheetMiniature::keyPressEvent(QKeyEvent* event) {
  // Enter opens the preview as Space does.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter carries KeypadModifier, so that one is ignored; Enter with Ctrl or Shift
  // goes to the base class.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void SheetMiniature::resizeEvent(QResizeEvent* event) {
  QAbstractButton::resizeEvent(event);
  ScheduleRedraw();
}

// Clicks on the margin and the shadow do not count.
bool SheetMiniature::hitButton(const QPoint& pos) const { return PaperRect().contains(pos); }

}  // namespace numoria
