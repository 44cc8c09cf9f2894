/*
 * Shows one sample sheet in a window of its own, with zooming, stepping through the samples and a
 * warning about overlaps. A change of setup, sample or zoom, or of the window's size while
 * fitting, goes to ScheduleRefresh, which marks the picture stale, updates the texts and, if the
 * window is visible, starts a zero-interval timer. Refresh then sizes the paper, draws the
 * picture, maps the overlaps onto it and hands both to PaperView, which only paints. The overlap
 * results depend on the setup and not on zoom or sample, so only setSetup empties them, and the
 * next Refresh fills them before using them.
 */
#include "window/sheet_preview_window.h"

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
constexpr int kShadowOffset = 4;

}  // namespace

// The paper at the preview's zoom: its picture, a frame and a shadow, and
// the places where the sheet runs into itself outlined in red.
class PaperView final : public QWidget {
 public:
  explicit PaperView(QWidget* parent) : QWidget(parent) {
    // Qt fills the widget with the palette's Window colour before paintEvent runs, so the margin
    // turns navy without being painted there.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kNavy);
    setPalette(p);
  }

  // The paper is `paper_size` screen pixels large; `picture` is drawn over it
  // once it has been drawn for that size.
  void SetPaperSize(const QSize& paper_size) {
    paper_size_ = paper_size;
    // The fixed size includes the margin on both sides: paper of 800 by 1000 makes a widget of 832
    // by 1032. The scroll area scrolls over this size.
    setFixedSize(paper_size + QSize(2 * kPaperMargin, 2 * kPaperMargin));
    update();
  }
  QRect PaperRect() const { return {QPoint(kPaperMargin, kPaperMargin), paper_size_}; }
  // The marks are in logical pixels from the paper's top left corner; paintEvent adds the margin.
  // They fit only the paper size they were worked out for, so they come together with the picture.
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
    painter.fillRect(paper.translated(kShadowOffset, kShadowOffset), QColor(0, 0, 0, 110));
    painter.fillRect(paper, Qt::white);
    // Drawing into the paper's rectangle scales the picture, so one made for an earlier size still
    // fills the paper.
    if (!picture_.isNull()) painter.drawImage(paper, picture_);
    painter.setPen(QColor(128, 128, 128));
    // A one-pixel pen draws the right and bottom lines one pixel past the rectangle's size, so it
    // is made one smaller to keep the frame on the paper.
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
  QSize paper_size_;
  QImage picture_;
  std::vector<QRectF> marks_;
};

// The samples are held by reference and must outlive the window. The timer's interval of 0 lets
// the events already waiting be handled first, so several changes end in one drawing.
SheetPreviewWindow::SheetPreviewWindow(const GlyphStore& glyphs, SampleSheets& samples, QWidget* parent)
    : QWidget(parent, Qt::Window), tables_(LoadGlyphTables(glyphs)), samples_(samples) {
  refresh_timer_.setSingleShot(true);
  refresh_timer_.setInterval(0);
  connect(&refresh_timer_, &QTimer::timeout, this, &SheetPreviewWindow::Refresh);
  Build();
}

SheetPreviewWindow::~SheetPreviewWindow() = default;

// The steps must stay in ascending order: zoomIn takes the first larger one, zoomOut searches from
// the end, and the first and last are the limits in SetZoom.
const std::vector<double>& SheetPreviewWindow::ZoomSteps() {
  static const std::vector<double> steps{0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0};
  return steps;
}

// Creates the widgets first, then connects them, and calls UpdateTexts last, since that writes to
// the labels and buttons made here.
void SheetPreviewWindow::Build() {
  setObjectName(QStringLiteral("sheetPreviewWindow"));
  // The desktop's own font and colours, not the main window's navy and its
  // small captions, which a window of its own would otherwise take over.
  setFont(QApplication::font());
  setPalette(QApplication::palette());
  setWindowTitle(tr("Print preview"));
  setAccessibleName(tr("Print preview"));

  const auto make_button = [this](const char* name, const QString& text, const QString& accessible_name,
                                  const QString& toolTip) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setAccessibleName(accessible_name);
    button->setToolTip(toolTip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
  };
  // A label's text is what a screen reader reads as its name; the
  // description says what the text is about.
  const auto make_label = [this](const char* name, const QString& description) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleDescription(description);
    return label;
  };

  previous_sample_button_ = make_button("previousSampleButton", tr("< Previous sample"), tr("Previous sample sheet"),
                                        tr("Show the sample sheet before this one"));
  sample_label_ = make_label("sampleLabel", tr("Which sample sheet is shown"));
  next_sample_button_ = make_button("nextSampleButton", tr("Next sample >"), tr("Next sample sheet"),
                                    tr("Show the next of the 36 sample sheets"));
  paper_label_ = make_label("paperLabel", tr("The paper GO prints on"));
  zoom_out_button_ =
      make_button("zoomOutButton", tr("Zoom out"), tr("Zoom out"), tr("Show the sheet smaller (Ctrl+-)"));
  zoom_label_ = make_label("zoomLabel", tr("The size of the sheet on the screen"));
  // Room for four digits keeps the buttons beside the label from moving when the number grows, as
  // from 75 % to 100 %.
  zoom_label_->setMinimumWidth(zoom_label_->fontMetrics().horizontalAdvance(QStringLiteral("0000 %")));
  zoom_label_->setAlignment(Qt::AlignCenter);
  zoom_in_button_ = make_button("zoomInButton", tr("Zoom in"), tr("Zoom in"), tr("Show the sheet larger (Ctrl++)"));
  fit_button_ =
      make_button("fitButton", tr("Fit"), tr("Fit the sheet to the window"), tr("Show the whole sheet in the window"));
  // A click toggles a checkable button by itself. UpdateTexts then sets the state again from fit_,
  // so a second click on Fit leaves it checked.
  fit_button_->setCheckable(true);
  actual_size_button_ = make_button("actualSizeButton", tr("100 %"), tr("Actual size"),
                                    tr("Show the sheet at the size it is printed (Ctrl+0)"));
  actual_size_button_->setCheckable(true);

  auto* tools = new QHBoxLayout;
  tools->addWidget(previous_sample_button_);
  tools->addWidget(sample_label_);
  tools->addWidget(next_sample_button_);
  tools->addStretch(1);
  tools->addWidget(paper_label_);
  tools->addStretch(1);
  tools->addWidget(zoom_out_button_);
  tools->addWidget(zoom_label_);
  tools->addWidget(zoom_in_button_);
  tools->addWidget(fit_button_);
  tools->addWidget(actual_size_button_);

  scroll_area_ = new QScrollArea(this);
  scroll_area_->setObjectName(QStringLiteral("paperScrollArea"));
  scroll_area_->setAccessibleName(tr("Sample sheet"));
  scroll_area_->setAccessibleDescription(tr("The sample sheet as GO prints it with the current settings and paper."));
  scroll_area_->setAlignment(Qt::AlignCenter);
  // The scroll area must leave the paper at the size PaperView fixes for itself; that size is the
  // zoom.
  scroll_area_->setWidgetResizable(false);
  scroll_area_->setFocusPolicy(Qt::StrongFocus);
  QPalette navy = scroll_area_->palette();
  // Paper smaller than the viewport leaves room around it, which gets the same navy as PaperView's
  // margin.
  navy.setColor(QPalette::Window, kNavy);
  scroll_area_->setPalette(navy);
  scroll_area_->setBackgroundRole(QPalette::Window);
  paper_view_ = new PaperView(scroll_area_);
  paper_view_->setObjectName(QStringLiteral("paperView"));
  scroll_area_->setWidget(paper_view_);
  // Wheel and resize events of the scrolled area arrive at its viewport, not at this window, so
  // eventFilter has to watch there.
  scroll_area_->viewport()->installEventFilter(this);

  sample_note_ = make_label("sampleNote", tr("Note"));
  sample_note_->setText(tr("This is a sample. GO prints new problems with these settings."));
  sample_note_->setWordWrap(true);

  overlap_bar_ = new QWidget(this);
  overlap_bar_->setObjectName(QStringLiteral("overlapBar"));
  auto* warning_icon = new QLabel(overlap_bar_);
  const int icon_size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
  warning_icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(icon_size));
  warning_icon->setAccessibleName(tr("Warning"));
  overlap_note_ = new QLabel(overlap_bar_);
  overlap_note_->setObjectName(QStringLiteral("overlapNote"));
  overlap_note_->setTextFormat(Qt::PlainText);
  overlap_note_->setWordWrap(true);
  overlap_note_->setAccessibleDescription(tr("Warning"));
  QFont bold = overlap_note_->font();
  bold.setBold(true);
  overlap_note_->setFont(bold);
  QPalette red = overlap_note_->palette();
  red.setColor(QPalette::WindowText, QColor(176, 0, 0));
  overlap_note_->setPalette(red);
  auto* overlap_row = new QHBoxLayout(overlap_bar_);
  overlap_row->setContentsMargins(0, 0, 0, 0);
  overlap_row->addWidget(warning_icon, 0, Qt::AlignTop);
  overlap_row->addWidget(overlap_note_, 1);
  // Hidden until UpdateTexts has overlap results that call for it.
  overlap_bar_->hide();

  close_button_ = new QPushButton(tr("Close"), this);
  close_button_->setObjectName(QStringLiteral("closeButton"));
  close_button_->setAccessibleName(tr("Close the preview"));
  close_button_->setAutoDefault(false);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(sample_note_, 1);
  bottom->addWidget(close_button_, 0, Qt::AlignBottom);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(scroll_area_, 1);
  layout->addWidget(overlap_bar_);
  layout->addLayout(bottom);

  connect(previous_sample_button_, &QToolButton::clicked, this, &SheetPreviewWindow::showPreviousSample);
  connect(next_sample_button_, &QToolButton::clicked, this, &SheetPreviewWindow::showNextSample);
  connect(zoom_out_button_, &QToolButton::clicked, this, &SheetPreviewWindow::zoomOut);
  connect(zoom_in_button_, &QToolButton::clicked, this, &SheetPreviewWindow::zoomIn);
  connect(fit_button_, &QToolButton::clicked, this, &SheetPreviewWindow::fitToWindow);
  connect(actual_size_button_, &QToolButton::clicked, this, &SheetPreviewWindow::showActualSize);
  connect(close_button_, &QPushButton::clicked, this, &QWidget::close);

  const auto shortcut = [this](const QKeySequence& keys, void (SheetPreviewWindow::*slot)()) {
    // The window owns each shortcut, and with Qt's default context it works whichever child has
    // the focus.
    connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
  };
  shortcut(QKeySequence::ZoomIn, &SheetPreviewWindow::zoomIn);
  // On keyboards where plus is Shift and the equals key, this zooms in without Shift.
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), &SheetPreviewWindow::zoomIn);
  shortcut(QKeySequence::ZoomOut, &SheetPreviewWindow::zoomOut);
  shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), &SheetPreviewWindow::showActualSize);
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

  // Each call links one pair, so the next must begin with the widget the last one ended with. The
  // order follows the window from left to right and top to bottom.
  setTabOrder(previous_sample_button_, next_sample_button_);
  setTabOrder(next_sample_button_, zoom_out_button_);
  setTabOrder(zoom_out_button_, zoom_in_button_);
  setTabOrder(zoom_in_button_, fit_button_);
  setTabOrder(fit_button_, actual_size_button_);
  setTabOrder(actual_size_button_, scroll_area_);
  setTabOrder(scroll_area_, close_button_);

  // Wide enough for an A4 sheet at 100 %, as tall as the screen allows.
  QSize size(880, 940);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // With 1280 by 800 available the limit is 1152 by 720, so the window opens at 880 by 720.
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  }
  resize(size);
  UpdateTexts();
}

void SheetPreviewWindow::setSetup(const SheetSetup& setup) {
  // An equal setup must not get past here: clearing the results means checking all 36 sheets
  // again.
  if (setup == setup_) return;
  setup_ = setup;
  // An empty list tells Refresh to check again and UpdateTexts to leave the overlap note as it is
  // until then.
  overlaps_.clear();
  ScheduleRefresh();
}

void SheetPreviewWindow::setSampleIndex(int index) {
  index = std::clamp(index, 0, kSheets - 1);
  if (index == sample_) return;
  sample_ = index;
  ScheduleRefresh();
  // Sent after the new index is stored, so a slot that sets the same index again returns early
  // above and no loop arises. The picture is still waiting to be drawn at this point.
  emit sampleChanged(sample_);
}

// Wraps around: after index 35 comes 0.
void SheetPreviewWindow::showNextSample() { setSampleIndex((sample_ + 1) % kSheets); }

// Adding kSheets first keeps the remainder from going negative: from 0 it gives 35 % 36, the last
// sheet.
void SheetPreviewWindow::showPreviousSample() { setSampleIndex((sample_ + kSheets - 1) % kSheets); }

// While fitting, the zoom is worked out on each call, so it follows the window's size; zoom_ then
// keeps an older value that does not count.
double SheetPreviewWindow::zoom() const { return fit_ ? FitZoom() : zoom_; }

QSize SheetPreviewWindow::PaperSize() const { return paper_view_->PaperRect().size(); }

QSizeF SheetPreviewWindow::TruePaperSize() const {
  // The paper's true size at the screen's resolution.
  const QSize pixels = PaperPixels(setup_.Paper);
  // Printer pixels divided by printer dots per inch give inches, and the screen's logical dpi
  // turns those into screen pixels. A width of twice kPrinterDpi is two inches, or 192 pixels at
  // 96 dpi. The double keeps the fraction.
  return {pixels.width() * logicalDpiX() / double{kPrinterDpi}, pixels.height() * logicalDpiY() / double{kPrinterDpi}};
}

double SheetPreviewWindow::FitZoom() const {
  const QSizeF paper = TruePaperSize();
  // The viewport's size as if no scroll bars were shown. With the present size, a scroll bar left
  // from a larger zoom would make the fitted paper too small.
  const QSize room = scroll_area_->maximumViewportSize() - QSize(2 * kPaperMargin, 2 * kPaperMargin);
  // Without any room there is no ratio to take, so the smallest step stands in.
  if (paper.isEmpty() || room.isEmpty()) return ZoomSteps().front();
  // The tighter direction decides: a room of 400 by 600 for paper of 800 by 1000 gives min(0.5,
  // 0.6) = 0.5. The result may lie between the steps or beyond them.
  return std::min(room.width() / paper.width(), room.height() / paper.height());
}

void SheetPreviewWindow::SetZoom(double zoom) {
  // Choosing a zoom ends fitting; from here on a resize of the window leaves the paper's size
  // alone.
  fit_ = false;
  zoom_ = std::clamp(zoom, ZoomSteps().front(), ZoomSteps().back());
  ScheduleRefresh();
}

void SheetPreviewWindow::zoomIn() {
  const double now = zoom();
  for (double step : ZoomSteps()) {
    // The one per cent skips a step that would hardly show. From a fitted 0.6 the next step is
    // 0.75, but from 0.745 it is 1.0, because 0.75 is below 0.745 * 1.01.
    if (step > now * 1.01) return SetZoom(step);
  }
  SetZoom(ZoomSteps().back());
}

void SheetPreviewWindow::zoomOut() {
  const double now = zoom();
  const std::vector<double>& steps = ZoomSteps();
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    // The same slack downwards: from 0.755 the next step is 0.5, because 0.75 is not below 0.755 *
    // 0.99.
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
  // Changes made while the window was hidden started no timer; they are drawn from here.
  ScheduleRefresh();
}

bool SheetPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scroll_area_->viewport()) {
    // At a fixed zoom a resize only changes how much of the paper is seen, so nothing is drawn
    // again.
    if (event->type() == QEvent::Resize && fit_) ScheduleRefresh();
    if (event->type() == QEvent::Wheel) {
      const auto* wheel = static_cast<QWheelEvent*>(event);
      if (wheel->modifiers() & Qt::ControlModifier) {
        if (wheel->angleDelta().y() > 0) zoomIn();
        if (wheel->angleDelta().y() < 0) zoomOut();
        // Stops the event here, so that the scroll area does not scroll as well as zoom.
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void SheetPreviewWindow::ScheduleRefresh() {
  picture_stale_ = true;
  // The sample number and the zoom change at once, ahead of the slower drawing.
  UpdateTexts();
  // A hidden window only stays stale, until showEvent or RefreshNow.
  if (isVisible() && !refresh_timer_.isActive()) refresh_timer_.start();
}

void SheetPreviewWindow::RefreshNow() {
  // Works while the window is hidden too, and does nothing when the picture is up to date.
  if (picture_stale_) Refresh();
}

void SheetPreviewWindow::Refresh() {
  // After a call from RefreshNow the timer may still be running and would draw the same picture
  // twice.
  refresh_timer_.stop();
  picture_stale_ = false;
  // Has to come before the marks below, which index the results by sample.
  if (overlaps_.empty()) CheckOverlaps();

  const QSizeF paper = TruePaperSize() * zoom();
  // At least one pixel each way, however small the zoom makes the paper.
  const QSize paper_size = paper.toSize().expandedTo(QSize(1, 1));
  paper_view_->SetPaperSize(paper_size);
  const qreal ratio = devicePixelRatioF();
  // The sample's label, when sheets carry one, names the sample shown.
  SheetSetup setup = setup_;
  // Labels count from 1 and samples from 0. Only the copy gets the number, so setSetup's
  // comparison is not upset.
  if (setup.Options.SheetNumber) setup.Options.SheetIndex = sample_ + 1;
  // Drawn in device pixels: paper of 800 by 1000 at a ratio of 2 makes a picture of 1600 by 2000,
  // which stays sharp.
  QImage picture =
      DrawPaperImage(tables_, setup, samples_.At(setup.Options.Focus, sample_), (QSizeF(paper_size) * ratio).toSize());
  picture.setDevicePixelRatio(ratio);

  std::vector<QRectF> marks;
  // Takes the size without the pixel ratio, because PaperView paints the marks in logical pixels.
  const QTransform to_paper = SheetToPicture(setup_.Paper, QSizeF(paper_size));
  for (const DeviceRect& place : overlaps_[static_cast<std::size_t>(sample_)].Places) {
    marks.push_back(to_paper.mapRect(QRectF(QPointF(place.Left, place.Top), QPointF(place.Right, place.Bottom))));
  }
  paper_view_->SetPicture(picture, marks);
  // Called again because the overlap results may only now be there for the note.
  UpdateTexts();
}

// Draws each sample with the same DrawSheet onto a canvas that records the operations, and looks
// for overlaps among those. This goes through all 36 sheets, and so happens once per setup and not
// at each zoom or step.
void SheetPreviewWindow::CheckOverlaps() {
  const PageMetrics metrics = SetupMetrics(setup_);
  overlaps_.clear();
  RecordingCanvas canvas;
  for (int s = 0; s < kSheets; ++s) {
    // One canvas serves all sheets; what the last sheet left on it would count as part of this
    // one.
    canvas.Clear();
    SheetOptions options = setup_.Options;
    // Each sheet is checked with the number it shows in the preview.
    if (options.SheetNumber) options.SheetIndex = s + 1;
    DrawSheet(canvas, tables_, metrics, samples_.At(options.Focus, s), options);
    // Added in sample order, so that overlaps_[sample_] belongs to the sheet shown.
    overlaps_.push_back(FindSheetOverlaps(canvas.Ops(), metrics));
  }
}

void SheetPreviewWindow::UpdateTexts() {
  sample_label_->setText(tr("Sample sheet %1 of %2").arg(sample_ + 1).arg(kSheets));
  const QString size = setup_.Paper.pageSize().name();
  paper_label_->setText(setup_.Paper.orientation() == QPageLayout::Landscape ? tr("%1, landscape").arg(size)
                                                                             : tr("%1, portrait").arg(size));
  zoom_label_->setText(tr("%1 %").arg(qRound(zoom() * 100)));
  fit_button_->setChecked(fit_);
  // The 100 % button stays off while fitting, even if the fitted zoom happens to be 1.0.
  actual_size_button_->setChecked(!fit_ && std::abs(zoom_ - 1.0) < 1e-9);
  // The slack matches the zoom steps: at 2.0 the button is off, since 2.0 is not below 1.98.
  zoom_in_button_->setEnabled(zoom() < ZoomSteps().back() * 0.99);
  zoom_out_button_->setEnabled(zoom() > ZoomSteps().front() * 1.01);

  if (overlaps_.empty()) {
    // Not checked yet: the note follows with the picture.
    return;
  }
  // Gathers every kind of overlap found on any sheet, for advice when the sheet shown has none of
  // its own.
  SheetOverlaps found;
  int sheets_affected = 0;
  for (const SheetOverlaps& o : overlaps_) {
    if (!o.Any()) continue;
    ++sheets_affected;
    found.Problems |= o.Problems;
    found.Answers |= o.Answers;
    found.FramesOverProblems |= o.FramesOverProblems;
    found.FramesOverFrames |= o.FramesOverFrames;
    found.SheetNumber |= o.SheetNumber;
  }
  const SheetOverlaps& here = overlaps_[static_cast<std::size_t>(sample_)];
  // The sheet shown goes first: the advice then speaks of what is marked on it, not of other
  // sheets.
  if (here.Any()) found = here;
  if (sheets_affected == 0) {
    overlap_note_->clear();
    overlap_bar_->hide();
    return;
  }
  // What helps: a smaller digit size for what runs together, or no boxes.
  const bool problems = found.Problems || found.FramesOverProblems;
  QString advice;
  // The order matters, as the first match wins. Frames over problems together with answers land
  // here too, while problems with frames over them, but no answers, get the next advice.
  if (problems && found.Answers) {
    advice = tr("Choose a smaller problem digit size and answer digit size.");
  } else if (found.Problems) {
    advice = tr("Choose a smaller problem digit size.");
  } else if (found.FramesOverProblems) {
    advice = tr("Choose a smaller problem digit size, or turn the answer boxes off.");
  } else if (found.Answers) {
    advice = tr("Choose a smaller answer digit size.");
  } else if (found.SheetNumber && !found.FramesOverFrames) {
    // The label is drawn in the answers' digits.
    advice = tr("Choose a smaller answer digit size, or turn the sheet numbers off.");
  } else {
    advice = tr("Turn the answer boxes off, or choose other paper.");
  }
  // The count is given only when the sheet shown has no overlaps itself; tr puts sheets_affected
  // in place of %n.
  const QString where =
      here.Any()
          ? tr("Parts of this sheet run into each other (marked in red).")
          : tr("Parts of %n of the 36 sample sheets run into each other, though not on this one.", "", sheets_affected);
  overlap_note_->setText(where + QLatin1Char(' ') + advice);
  overlap_bar_->show();
}

}  // namespace numoria
