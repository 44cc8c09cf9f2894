/*
 * Shows one sample sheet at a time as a picture of its paper, with zoom, paging and a warning
 * where parts run together. Changes to setup, sample or zoom end in ScheduleRefresh, which updates
 * the texts at once and leaves the drawing to a zero-length timer, so several changes in a row
 * cost one drawing. Refresh then checks the samples for overlaps if needed, draws the current one,
 * passes picture and marks to PaperView and updates the texts again. An empty overlaps_ means the
 * current setup has not been checked yet.
 */
#include "app/sheet_preview_window.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "render/recording_canvas.h"

namespace numoria {

namespace {

const QColor kNavy(0, 0, 128);
// Navy around the paper, so that its shadow shows.
constexpr int kPaperMargin = 16;
// Keep this no larger than kPaperMargin: the widget ends that far from the paper, and a longer
// shadow would be cut off.
constexpr int kShadowOffset = 4;

}  // namespace

// The paper at the preview's zoom: its picture, a frame and a shadow, and
// the places where the sheet runs into itself outlined in red.
class PaperView final : public QWidget {
 public:
  explicit PaperView(QWidget* parent) : QWidget(parent) {
    // Lets Qt fill the widget with the palette's navy before paintEvent, which itself paints just
    // the paper, its shadow and the marks.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kNavy);
    setPalette(p);
  }

  // The paper is `paperSize` screen pixels large; `picture` is drawn over it
  // once it has been drawn for that size.
  void SetPaperSize(const QSize& paperSize) {
    paperSize_ = paperSize;
    // The margin counts on both sides: paper of 800 x 1000 makes a widget of 832 x 1032. The fixed
    // size is what the scroll area scrolls over.
    setFixedSize(paperSize + QSize(2 * kPaperMargin, 2 * kPaperMargin));
    update();
  }
  QRect PaperRect() const { return {QPoint(kPaperMargin, kPaperMargin), paperSize_}; }
  // The marks are relative to the paper's top left corner, in the same screen pixels as the size
  // given to SetPaperSize; paintEvent adds the margin.
  void SetPicture(const QImage& picture, const std::vector<QRectF>& marks) {
    picture_ = picture;
    marks_ = marks;
    update();
  }
  const QImage& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QRect paper = PaperRect();
    // The shadow goes first, so the white paper covers it except for a strip along the right and
    // bottom edges.
    painter.fillRect(paper.translated(kShadowOffset, kShadowOffset), QColor(0, 0, 0, 110));
    painter.fillRect(paper, Qt::white);
    // The picture is fitted into the paper's rectangle whatever its own resolution, so one drawn
    // with more pixels for a high-density screen still fills exactly the paper. Without a picture
    // the paper stays blank.
    if (!picture_.isNull()) painter.drawImage(paper, picture_);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel past the rectangle's width and height; taking one off
    // each keeps the frame on the paper.
    painter.drawRect(paper.adjusted(0, 0, -1, -1));
    if (marks_.empty()) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(220, 0, 0), 2));
    painter.setBrush(QColor(255, 0, 0, 40));
    for (const QRectF& mark : marks_) {
      // Small overlaps get a ring large enough to be seen.
      const QRectF ring = mark.translated(paper.topLeft()).adjusted(-3, -3, 3, 3);
      painter.drawRect(ring);
    }
  }

 private:
  QSize paperSize_;
  QImage picture_;
  std::vector<QRectF> marks_;
};

// The glyph tables are loaded once here and serve every later check and drawing. The single-shot
// timer with interval 0 fires when control returns to the event loop, which is how ScheduleRefresh
// gathers changes.
SheetPreviewWindow::SheetPreviewWindow(const GlyphStore& glyphs, SampleSheets& samples, QWidget* parent)
    : QWidget(parent, Qt::Window), tables_(LoadGlyphTables(glyphs)), samples_(samples) {
  refreshTimer_.setSingleShot(true);
  refreshTimer_.setInterval(0);
  connect(&refreshTimer_, &QTimer::timeout, this, &SheetPreviewWindow::Refresh);
  Build();
}

SheetPreviewWindow::~SheetPreviewWindow() = default;

// The steps must stay in ascending order: zoomIn takes the first larger one, zoomOut searches from
// the back, and front and back are the limits SetZoom clamps to.
const std::vector<double>& SheetPreviewWindow::ZoomSteps() {
  static const std::vector<double> steps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
  return steps;
}

// Creates the widgets, then the layout, connections, shortcuts and tab order, and calls
// UpdateTexts last, because that writes to the labels and buttons and may measure the scroll area
// through FitZoom.
void SheetPreviewWindow::Build() {
  setObjectName(QStringLiteral("sheetPreviewWindow"));
  // The desktop's own font and colours, not the main window's navy and its
  // small captions, which a window of its own would otherwise take over.
  setFont(QApplication::font());
  setPalette(QApplication::palette());
  setWindowTitle(tr("Print preview"));
  setAccessibleName(tr("Print preview"));

  const auto makeButton = [this](const char* name, const QString& text, const QString& accessibleName,
                                 const QString& toolTip) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAccessibleName(accessibleName);
    button->setToolTip(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A tool button takes the focus by Tab alone unless told otherwise; with this a click gives it
    // the focus too.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
  };
  // A label's text is what a screen reader reads as its name; the
  // description says what the text is about.
  const auto makeLabel = [this](const char* name, const QString& description) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleDescription(description);
    return label;
  };

  previousSampleButton_ = makeButton("previousSampleButton", tr("< Previous sample"), tr("Previous sample sheet"),
                                     tr("Show the sample sheet before this one"));
  sampleLabel_ = makeLabel("sampleLabel", tr("Which sample sheet is shown"));
  nextSampleButton_ = makeButton("nextSampleButton", tr("Next sample >"), tr("Next sample sheet"),
                                 tr("Show the next of the 36 sample sheets"));
  paperLabel_ = makeLabel("paperLabel", tr("The paper GO prints on"));
  zoomOutButton_ = makeButton("zoomOutButton", tr("Zoom out"), tr("Zoom out"), tr("Show the sheet smaller (Ctrl+-)"));
  zoomLabel_ = makeLabel("zoomLabel", tr("The size of the sheet on the screen"));
  // Room for the widest text, measured in the label's font, keeps the buttons beside it from
  // moving when "75 %" becomes "100 %".
  zoomLabel_->setMinimumWidth(zoomLabel_->fontMetrics().horizontalAdvance(QStringLiteral("0000 %")));
  zoomLabel_->setAlignment(Qt::AlignCenter);
  zoomInButton_ = makeButton("zoomInButton", tr("Zoom in"), tr("Zoom in"), tr("Show the sheet larger (Ctrl++)"));
  fitButton_ =
      makeButton("fitButton", tr("Fit"), tr("Fit the sheet to the window"), tr("Show the whole sheet in the window"));
  fitButton_->setCheckable(true);
  actualSizeButton_ = makeButton("actualSizeButton", tr("100 %"), tr("Actual size"),
                                 tr("Show the sheet at the size it is printed (Ctrl+0)"));
  actualSizeButton_->setCheckable(true);

  auto* tools = new QHBoxLayout;
  tools->addWidget(previousSampleButton_);
  tools->addWidget(sampleLabel_);
  tools->addWidget(nextSampleButton_);
  tools->addStretch(1);
  tools->addWidget(paperLabel_);
  tools->addStretch(1);
  tools->addWidget(zoomOutButton_);
  tools->addWidget(zoomLabel_);
  tools->addWidget(zoomInButton_);
  tools->addWidget(fitButton_);
  tools->addWidget(actualSizeButton_);

  scrollArea_ = new QScrollArea(this);
  scrollArea_->setObjectName(QStringLiteral("paperScrollArea"));
  scrollArea_->setAccessibleName(tr("Sample sheet"));
  scrollArea_->setAccessibleDescription(tr("The sample sheet as GO prints it with the current settings and paper."));
  scrollArea_->setAlignment(Qt::AlignCenter);
  // The paper keeps the fixed size that SetPaperSize gives it; the scroll area must not stretch it
  // to the viewport.
  scrollArea_->setWidgetResizable(false);
  scrollArea_->setFocusPolicy(Qt::StrongFocus);
  QPalette navy = scrollArea_->palette();
  navy.setColor(QPalette::Window, kNavy);
  scrollArea_->setPalette(navy);
  scrollArea_->setBackgroundRole(QPalette::Window);
  paperView_ = new PaperView(scrollArea_);
  paperView_->setObjectName(QStringLiteral("paperView"));
  scrollArea_->setWidget(paperView_);
  // Resize and wheel events arrive at the viewport, not at the scroll area's parent, so
  // eventFilter has to listen there.
  scrollArea_->viewport()->installEventFilter(this);

  sampleNote_ = makeLabel("sampleNote", tr("Note"));
  sampleNote_->setText(tr("This is a sample. GO prints new problems with these settings."));
  sampleNote_->setWordWrap(true);

  overlapBar_ = new QWidget(this);
  overlapBar_->setObjectName(QStringLiteral("overlapBar"));
  auto* warningIcon = new QLabel(overlapBar_);
  const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  warningIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
  warningIcon->setAccessibleName(tr("Warning"));
  overlapNote_ = new QLabel(overlapBar_);
  overlapNote_->setObjectName(QStringLiteral("overlapNote"));
  overlapNote_->setTextFormat(Qt::PlainText);
  overlapNote_->setWordWrap(true);
  overlapNote_->setAccessibleDescription(tr("Warning"));
  QFont bold = overlapNote_->font();
  bold.setBold(true);
  overlapNote_->setFont(bold);
  QPalette red = overlapNote_->palette();
  red.setColor(QPalette::WindowText, QColor(176, 0, 0));
  overlapNote_->setPalette(red);
  auto* overlapRow = new QHBoxLayout(overlapBar_);
  overlapRow->setContentsMargins(0, 0, 0, 0);
  overlapRow->addWidget(warningIcon, 0, Qt::AlignTop);
  overlapRow->addWidget(overlapNote_, 1);
  // A hidden bar takes no room in the layout; UpdateTexts shows it once an overlap is found.
  overlapBar_->hide();

  closeButton_ = new QPushButton(tr("Close"), this);
  closeButton_->setObjectName(QStringLiteral("closeButton"));
  closeButton_->setAccessibleName(tr("Close the preview"));
  closeButton_->setAutoDefault(false);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(sampleNote_, 1);
  bottom->addWidget(closeButton_, 0, Qt::AlignBottom);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(scrollArea_, 1);
  layout->addWidget(overlapBar_);
  layout->addLayout(bottom);

  connect(previousSampleButton_, &QToolButton::clicked, this, &SheetPreviewWindow::showPreviousSample);
  connect(nextSampleButton_, &QToolButton::clicked, this, &SheetPreviewWindow::showNextSample);
  connect(zoomOutButton_, &QToolButton::clicked, this, &SheetPreviewWindow::zoomOut);
  connect(zoomInButton_, &QToolButton::clicked, this, &SheetPreviewWindow::zoomIn);
  connect(fitButton_, &QToolButton::clicked, this, &SheetPreviewWindow::fitToWindow);
  connect(actualSizeButton_, &QToolButton::clicked, this, &SheetPreviewWindow::showActualSize);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

  const auto shortcut = [this](const QKeySequence& keys, void (SheetPreviewWindow::*slot)()) {
    connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
  };
  shortcut(QKeySequence::ZoomIn, &SheetPreviewWindow::zoomIn);
  // On keyboards where plus is the shifted equals key, this lets Ctrl and that key zoom in without
  // Shift.
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &SheetPreviewWindow::zoomIn);
  shortcut(QKeySequence::ZoomOut, &SheetPreviewWindow::zoomOut);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &SheetPreviewWindow::showActualSize);
  // A plain QWidget, unlike a QDialog, does not close on Escape by itself.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

  // Each call puts its second widget right after its first, so the pairs have to form one chain in
  // this order.
  setTabOrder(previousSampleButton_, nextSampleButton_);
  setTabOrder(nextSampleButton_, zoomOutButton_);
  setTabOrder(zoomOutButton_, zoomInButton_);
  setTabOrder(zoomInButton_, fitButton_);
  setTabOrder(fitButton_, actualSizeButton_);
  setTabOrder(actualSizeButton_, scrollArea_);
  setTabOrder(scrollArea_, closeButton_);

  // Wide enough for an A4 sheet at 100 %, as tall as the screen allows.
  QSize size(880, 940);
  // At most nine tenths of the free screen in each direction: with 1366 x 768 available the limit
  // is 1229 x 691, and the window opens at 880 x 691.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
  UpdateTexts();
}

// An equal setup is ignored, which spares the costly check of all samples. A different one empties
// overlaps_, so the next Refresh checks again before it draws.
void SheetPreviewWindow::setSetup(const SheetSetup& setup) {
  if (setup == setup_) return;
  setup_ = setup;
  overlaps_.clear();
  ScheduleRefresh();
}

// An index out of range is moved to the nearest sheet. The signal goes out only on a real change,
// when the texts already name the new sheet but its picture may still be waiting for the timer.
void SheetPreviewWindow::setSampleIndex(int index) {
  index = std::clamp(index, 0, kSheets - 1);
  if (index == sample_) return;
  sample_ = index;
  ScheduleRefresh();
  emit sampleChanged(sample_);
}

void SheetPreviewWindow::showNextSample() { setSampleIndex((sample_ + 1) % kSheets); }

// Adding kSheets before taking the remainder keeps the value from going negative: from sheet 0
// this gives kSheets - 1, so paging wraps round to the last sheet.
void SheetPreviewWindow::showPreviousSample() { setSampleIndex((sample_ + kSheets - 1) % kSheets); }

// While fitting, the zoom is worked out anew from the viewport at each call, and zoom_ is not
// read.
double SheetPreviewWindow::zoom() const { return fit_ ? FitZoom() : zoom_; }

QSize SheetPreviewWindow::paperSize() const { return paperView_->PaperRect().size(); }

QSizeF SheetPreviewWindow::TruePaperSize() const {
  // The paper's true size at the screen's resolution.
  const QSize pixels = PaperPixels(setup_.Paper);
  // Printer pixels become screen pixels by the ratio of the two resolutions, separately for each
  // axis. If kPrinterDpi were 600, 4800 pixels on a 96 dpi screen would give 4800 * 96 / 600 =
  // 768. The divisor is a double, so the fraction is kept.
  return {pixels.width() * logicalDpiX() / double{kPrinterDpi}, pixels.height() * logicalDpiY() / double{kPrinterDpi}};
}

// The smaller of the two ratios lets the whole paper fit: paper of 800 x 1000 in room for 600 x
// 800 gives min(0.75, 0.8) = 0.75. The room is measured as if no scroll bars were shown, so their
// coming and going cannot change the result. It is not held to the zoom steps; without paper or
// room the smallest step is returned.
double SheetPreviewWindow::FitZoom() const {
  const QSizeF paper = TruePaperSize();
  const QSize room = scrollArea_->maximumViewportSize() - QSize(2 * kPaperMargin, 2 * kPaperMargin);
  if (paper.isEmpty() || room.isEmpty()) return ZoomSteps().front();
  return std::min(room.width() / paper.width(), room.height() / paper.height());
}

// Choosing a zoom ends fitting, so resizing the window no longer changes the scale.
void SheetPreviewWindow::SetZoom(double zoom) {
  fit_ = false;
  zoom_ = std::clamp(zoom, ZoomSteps().front(), ZoomSteps().back());
  ScheduleRefresh();
}

void SheetPreviewWindow::zoomIn() {
  const double now = zoom();
  for (double step : ZoomSteps()) {
    if (step > now * 1.01) return SetZoom(step);
  }
  SetZoom(ZoomSteps().back());
}

// The mirror of zoomIn, searching from the largest step down: a fitted 0.62 leads to 0.5.
void SheetPreviewWindow::zoomOut() {
  const double now = zoom();
  const std::vector<double>& steps = ZoomSteps();
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if (*it < now * 0.99) return SetZoom(*it);
  }
  SetZoom(steps.front());
}

void SheetPreviewWindow::fitToWindow() {
  fit_ = true;
  ScheduleRefresh();
}

void SheetPreviewWindow::showActualSize() { SetZoom(1.0); }

void SheetPreviewWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // While the window is hidden, ScheduleRefresh does not start the timer, so showing the window is
  // what gets the picture drawn.
  ScheduleRefresh();
}

bool SheetPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scrollArea_->viewport()) {
    // Only a fitted sheet depends on the viewport's size; at a chosen zoom the scroll area copes
    // by itself.
    if (event->type() == QEvent::Resize && fit_) ScheduleRefresh();
    if (event->type() == QEvent::Wheel) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      if (wheel->modifiers() & Qt::ControlModifier) {
        if (wheel->angleDelta().y() > 0) zoomIn();
        if (wheel->angleDelta().y() < 0) zoomOut();
        // Swallows the event, so that Ctrl and the wheel do not scroll the paper as well. Without
        // Ctrl the wheel scrolls as usual.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The texts follow at once, the picture later. A timer already running is left alone, since its
// one Refresh will read the latest state.
void SheetPreviewWindow::ScheduleRefresh() {
  pictureStale_ = true;
  UpdateTexts();
  if (isVisible() && !refreshTimer_.isActive()) refreshTimer_.start();
}

// Draws in this call, without the timer, and so also while the window is hidden; does nothing if
// the picture is up to date.
void SheetPreviewWindow::refreshNow() {
  if (pictureStale_) Refresh();
}

void SheetPreviewWindow::Refresh() {
  // The call may come from refreshNow while the timer is still pending; stopping it avoids drawing
  // the same picture twice.
  refreshTimer_.stop();
  pictureStale_ = false;
  // Must come before overlaps_ is indexed by sample_ below, as setSetup leaves the list empty.
  if (overlaps_.empty()) CheckOverlaps();

  const QSizeF paper = TruePaperSize() * zoom();
  // Never less than one pixel each way, so that there is always an image to draw on.
  const QSize paperSize = paper.toSize().expandedTo(QSize(1, 1));
  paperView_->SetPaperSize(paperSize);
  const qreal ratio = devicePixelRatioF();
  // Drawn in the screen's physical pixels to stay sharp: paper of 800 x 1000 at a ratio of 1.5
  // gives an image of 1200 x 1500.
  QImage picture = DrawPaperImage(tables_, setup_, samples_.At(sample_), (QSizeF(paperSize) * ratio).toSize());
  picture.setDevicePixelRatio(ratio);

  std::vector<QRectF> marks;
  // Uses the paper's size without the pixel ratio, because PaperView draws the marks in widget
  // coordinates.
  const QTransform toPaper = SheetToPicture(setup_.Paper, QSizeF(paperSize));
  for (const DeviceRect& place : overlaps_[static_cast<std::size_t>(sample_)].Places) {
    marks.push_back(toPaper.mapRect(QRectF(QPointF(place.Left, place.Top), QPointF(place.Right, place.Bottom))));
  }
  paperView_->SetPicture(picture, marks);
  UpdateTexts();
}

// Draws each sample with DrawSheet into a recording canvas and has the recorded operations
// searched, so that overlaps_[s] belongs to sample s. The places found are in the sheet's own
// coordinates, not the picture's, so zooming and paging can use them again without another check.
void SheetPreviewWindow::CheckOverlaps() {
  const PageMetrics metrics = SetupMetrics(setup_);
  overlaps_.clear();
  RecordingCanvas canvas;
  for (int s = 0; s < kSheets; ++s) {
    // The canvas is used for all samples; without this, the operations of earlier sheets would
    // count against the later ones.
    canvas.Clear();
    DrawSheet(canvas, tables_, metrics, samples_.At(s), setup_.Options);
    overlaps_.push_back(FindSheetOverlaps(canvas.Ops(), metrics));
  }
}

// Runs both before and after a drawing. Before the first check of a setup it stops after the
// labels and buttons, and the warning bar keeps its last state until Refresh calls again.
void SheetPreviewWindow::UpdateTexts() {
  sampleLabel_->setText(tr("Sample sheet %1 of %2").arg(sample_ + 1).arg(kSheets));
  const QString size = setup_.Paper.pageSize().name();
  paperLabel_->setText(setup_.Paper.orientation() == QPageLayout::Landscape ? tr("%1, landscape").arg(size)
                                                                            : tr("%1, portrait").arg(size));
  zoomLabel_->setText(tr("%1 %").arg(qRound(zoom() * 100)));
  fitButton_->setChecked(fit_);
  actualSizeButton_->setChecked(!fit_ && std::abs(zoom_ - 1.0) < 1e-9);
  // The same slack of one per cent as in zoomIn and zoomOut: the buttons go grey from 1.98 upwards
  // and from 0.2525 downwards.
  zoomInButton_->setEnabled(zoom() < ZoomSteps().back() * 0.99);
  zoomOutButton_->setEnabled(zoom() > ZoomSteps().front() * 1.01);

  if (overlaps_.empty()) {
    // Not checked yet: the note follows with the picture.
    return;
  }
  SheetOverlaps found;
  int sheetsAffected = 0;
  for (const SheetOverlaps& o : overlaps_) {
    if (!o.Any()) continue;
    ++sheetsAffected;
    found.Problems |= o.Problems;
    found.Answers |= o.Answers;
    found.FramesOverProblems |= o.FramesOverProblems;
    found.FramesOverFrames |= o.FramesOverFrames;
  }
  const SheetOverlaps& here = overlaps_[static_cast<std::size_t>(sample_)];
  // The shown sheet's own overlaps replace the sum over all samples, so the advice fits the red
  // marks. If one sheet has only Answers set and another only Problems, the first advises smaller
  // answer digits, while a sheet with neither advises both.
  if (here.Any()) found = here;
  if (sheetsAffected == 0) {
    overlapNote_->clear();
    overlapBar_->hide();
    return;
  }
  // What helps: a smaller digit size for what runs together, or no boxes.
  const bool problems = found.Problems || found.FramesOverProblems;
  QString advice;
  // The order matters: the case of both sizes comes first, and Problems comes before
  // FramesOverProblems, so that turning the boxes off is not offered where the problems also
  // collide without them.
  if (problems && found.Answers) {
    advice = tr("Choose a smaller problem digit size and answer digit size.");
  } else if (found.Problems) {
    advice = tr("Choose a smaller problem digit size.");
  } else if (found.FramesOverProblems) {
    advice = tr("Choose a smaller problem digit size, or turn the answer boxes off.");
  } else if (found.Answers) {
    advice = tr("Choose a smaller answer digit size.");
  } else {
    advice = tr("Turn the answer boxes off, or choose other paper.");
  }
  const QString where =
      here.Any()
          ? tr("Parts of this sheet run into each other (marked in red).")
          : tr("Parts of %n of the 36 sample sheets run into each other, though not on this one.", "", sheetsAffected);
  overlapNote_->setText(where + QLatin1Char(' ') + advice);
  overlapBar_->show();
}

}  // namespace numoria
