/*
 * Builds the settings window at fixed pixel positions and runs its commands. A change to a tune
 * field, a check box or the paper is gathered into one SheetSetup and handed to the miniature and,
 * once it exists, the preview. GO commits the number fields, generates into the problem store and
 * prints from it; the store holds the problems between the two steps, so the hidden buttons can
 * run each step alone. Generating and printing go through RunCommand(), which turns exceptions
 * into error boxes.
 */
#include "app/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/picture_button.h"
#include "app/sheet_miniature.h"
#include "app/sheet_preview_window.h"
#include "app/spin_edit.h"
#include "app/version.h"
#include "problems/classifier.h"
#include "types/generation.h"

namespace numoria {
namespace {

const QColor kNavy(0, 0, 128);
const QColor kWhite(255, 255, 255);
const QColor kYellow(255, 255, 0);
const QColor kGreen(0, 128, 0);

// Faces with fallbacks: the Windows faces first, then the Debian ones that
// carry the Latin text (DejaVu Sans) and the Japanese captions (IPA Gothic;
// the proportional IPA P Gothic where the kana must be narrow to fit).
const QStringList kTahoma{QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic")};
const QStringList kGothic{QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                          QStringLiteral("DejaVu Sans")};
const QStringList kPGothic{QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"),
                           QStringLiteral("IPAPGothic"), QStringLiteral("DejaVu Sans")};

// The size is in pixels, not points, so the text keeps its proportion to the fixed pixel boxes
// whatever the screen's resolution in dots per inch.
QFont Face(const QStringList& families, int pixels, bool bold) {
  QFont f;
  f.setFamilies(families);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// Changes one role in a copy of the widget's own palette, so colours set earlier for other roles
// stay.
void Colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
                  const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  // Text starts at the box's top left corner, so the coordinates given in Build() place the
  // letters directly.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(geometry);
  // Where the fallback face runs a pixel or two wider than the box (the
  // emboldened kana of a caption), the letters move a little closer.
  QFont fitted = font;
  // The first test measures the font with its natural spacing, and text that fits is left alone.
  // Otherwise the spacing goes to -0.25, -0.5, -0.75 and at most -1.0 pixel, with a new
  // measurement before each further step. After -1.0 the loop ends even if the text is still too
  // wide.
  for (qreal spacing = -0.25;
       spacing >= -1.0 && QFontMetrics(fitted).tightBoundingRect(text).right() > geometry.width(); spacing -= 0.25) {
    fitted.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  }
  label->setFont(fitted);
  Colour(label, QPalette::WindowText, colour);
  return label;
}

SpinEdit* MakeSpinEdit(QWidget* parent, const char* name, int minimum, int maximum, QRect geometry, int pixels) {
  // The third argument is 0 for a range that reaches below zero and the minimum otherwise: -16 to
  // 16 gives 0, 1 to 36 gives 1.
  auto* spin = new SpinEdit(minimum, maximum, minimum < 0 ? 0 : minimum, parent);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setGeometry(geometry);
  spin->setFont(Face(kPGothic, pixels, true));
  QPalette p = spin->palette();
  p.setColor(QPalette::Base, kNavy);
  p.setColor(QPalette::Text, kWhite);
  spin->setPalette(p);
  return spin;
}

QPushButton* MakeHiddenButton(QWidget* parent, const char* name, const char* caption) {
  auto* b = new QPushButton(QString::fromLatin1(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  // An explicit hide() lasts: showing the main window later does not bring this child up with it.
  b->hide();
  return b;
}

}  // namespace

MainWindow::MainWindow(const GlyphStore& glyphs, Services services, QWidget* parent)
    : QWidget(parent), glyphs_(glyphs), services_(std::move(services)) {
  // Random and DialogBox are moved out of services_, which is left with null pointers there; use
  // random_ and dialogs_ from here on. MakeDevice and Draw stay in services_ for the print run.
  random_ = services_.Random ? std::move(services_.Random) : std::make_unique<SeededRandom>();
  dialogs_ = services_.DialogBox ? std::move(services_.DialogBox) : std::make_unique<QtDialogs>();
  // The store is built on *random_, so the random source must exist first. It is also declared
  // before store_, and so is destroyed after it.
  store_ = std::make_unique<ProblemStore>(*random_);
  Build();
}

MainWindow::~MainWindow() = default;

// The order matters: the fields come first, then the miniature, whose first setup is read from
// them, and the connections last. The initial setChecked() calls therefore cannot reach
// OnSheetSetupChanged() while sheetMiniature_ is still null.
void MainWindow::Build() {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QString::fromUtf8(kInfoLine));
  setWindowIcon(QIcon(QStringLiteral(":/app/numoria.png")));
  setFont(Face(kTahoma, 11, false));
  setAutoFillBackground(true);
  Colour(this, QPalette::Window, kNavy);
  // The controls stand where they stand; a larger frame only shows more navy.
  resize(296, 393);
  // Without a screen the position is left to the system. On a free area of 1920 by 1080 at the
  // origin the centres are (959, 539) and (147, 196), so the window goes to (812, 343).
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  const QFont caption = Face(kTahoma, 19, true);
  sheetCountLabel_ = MakeLabel(this, "sheetCountLabel", QStringLiteral("枚数"), {91, 20, 40, 23}, caption, kWhite);
  sheetCountEdit_ = MakeSpinEdit(this, "sheetCountEdit", 1, 36, {137, 15, 50, 31}, 21);

  goButton_ = new PictureButton(QStringLiteral("GO"), this);
  goButton_->setObjectName(QStringLiteral("goButton"));
  goButton_->setGeometry(203, 14, 73, 84);
  goButton_->setFont(Face(kTahoma, 21, false));
  Colour(goButton_, QPalette::ButtonText, kGreen);
  goButton_->setPicture(QPixmap(QStringLiteral(":/app/go.png")));

  answerStripBox_ = new QCheckBox(this);
  answerStripBox_->setObjectName(QStringLiteral("answerStripBox"));
  answerStripBox_->setGeometry(93, 59, 15, 17);
  answerStripBox_->setChecked(true);
  answerStripLabel_ =
      MakeLabel(this, "answerStripLabel", QStringLiteral("答えつき"), {114, 53, 67, 23}, caption, kWhite);

  answerBoxesBox_ = new QCheckBox(this);
  answerBoxesBox_->setObjectName(QStringLiteral("answerBoxesBox"));
  answerBoxesBox_->setGeometry(93, 84, 17, 17);
  answerBoxesBox_->setChecked(false);
  answerBoxesLabel_ = MakeLabel(this, "answerBoxesLabel", QStringLiteral("答え枠"), {116, 80, 56, 23}, caption, kWhite);

  printerSetupButton_ = new QPushButton(QStringLiteral("printersetup"), this);
  printerSetupButton_->setObjectName(QStringLiteral("printerSetupButton"));
  printerSetupButton_->setGeometry(203, 120, 73, 41);

  const QFont gothic = Face(kGothic, 12, true);
  glyphTuneLabel_ =
      MakeLabel(this, "glyphTuneLabel", QStringLiteral("文字サイズ微調整"), {19, 126, 104, 12}, gothic, kWhite);
  glyphTuneEdit_ = MakeSpinEdit(this, "glyphTuneEdit", -16, 16, {131, 119, 50, 26}, 16);
  answerTuneLabel_ =
      MakeLabel(this, "answerTuneLabel", QStringLiteral("答えサイズ微調整"), {21, 158, 104, 12}, gothic, kWhite);
  answerTuneEdit_ = MakeSpinEdit(this, "answerTuneEdit", -16, 16, {131, 151, 50, 26}, 16);
  infoLabel_ =
      MakeLabel(this, "infoLabel", QString::fromUtf8(kInfoLine), {33, 183, 249, 13}, Face(kTahoma, 11, false), kYellow);

  // No default button and no accelerators.
  for (QPushButton* b : {static_cast<QPushButton*>(goButton_), printerSetupButton_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  for (QLabel* l :
       {sheetCountLabel_, answerStripLabel_, answerBoxesLabel_, glyphTuneLabel_, answerTuneLabel_, infoLabel_}) {
    l->setFocusPolicy(Qt::NoFocus);
  }

  // The miniature fills the navy below the information line.
  sheetMiniature_ = new SheetMiniature(glyphs_, samples_, this);
  sheetMiniature_->setObjectName(QStringLiteral("sheetMiniature"));
  // The box leaves 8 pixels of navy on either side of the 296 pixel window and 4 below it: 200 +
  // 189 = 389 of 393.
  sheetMiniature_->setGeometry(8, 200, 280, 189);
  sheetMiniature_->setSetup(CurrentSheetSetup());

  QWidget* order[] = {sheetCountEdit_, printerSetupButton_, answerStripBox_, goButton_,
                      glyphTuneEdit_,  answerTuneEdit_,     answerBoxesBox_, sheetMiniature_};
  // setTabOrder() links two widgets at a time, so eight widgets take seven calls; the bound i + 1
  // keeps the last pair inside the array.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(goButton_, &QPushButton::clicked, this, &MainWindow::onGo);
  connect(printerSetupButton_, &QPushButton::clicked, this, &MainWindow::onPrinterSetup);
  // The pictures of the sheet follow every setting GO reads, while typing too.
  for (SpinEdit* spin : {glyphTuneEdit_, answerTuneEdit_}) {
    connect(spin, &SpinEdit::textChanged, this, &MainWindow::OnSheetSetupChanged);
  }
  for (QCheckBox* box : {answerStripBox_, answerBoxesBox_}) {
    connect(box, &QCheckBox::toggled, this, &MainWindow::OnSheetSetupChanged);
  }
  connect(sheetMiniature_, &SheetMiniature::clicked, this, &MainWindow::onShowPreview);

  BuildDeveloperPanel();
}

// Never shown, never reachable by the user: the program's internal steps as
// buttons, and a field per problem type that shows how many problems of that
// type the last generation pass listed.
void MainWindow::BuildDeveloperPanel() {
  connect(MakeHiddenButton(this, "generateButton", "mondai"), &QPushButton::clicked, this, &MainWindow::onGenerate);
  connect(MakeHiddenButton(this, "printButton", "print"), &QPushButton::clicked, this, &MainWindow::onPrint);
  connect(MakeHiddenButton(this, "classifyButton", "e"), &QPushButton::clicked, this, &MainWindow::onClassify);
  connect(MakeHiddenButton(this, "shuffleButton", "swap"), &QPushButton::clicked, this, &MainWindow::onShuffle);
  connect(MakeHiddenButton(this, "clearButton", "clear"), &QPushButton::clicked, this, &MainWindow::onClear);
  connect(MakeHiddenButton(this, "sampleFillButton", "samples"), &QPushButton::clicked, this,
          &MainWindow::onSampleFill);
  // The array is sized by kCounterBoxes. A smaller constant than the thirteen values here fails to
  // compile, while a larger one would place the extra fields at 0, so add a position with each new
  // box.
  constexpr int kTops[ProblemStore::kCounterBoxes] = {22, 49, 74, 99, 126, 153, 180, 207, 234, 261, 288, 315, 342};
  for (int k = 0; k < ProblemStore::kCounterBoxes; ++k) {
    auto* field = new QLineEdit(this);
    // Object names count from 1 and the array from 0: typeCounter1 is typeCounterFields_[0].
    field->setObjectName(QStringLiteral("typeCounter%1").arg(k + 1));
    field->setGeometry(42, kTops[k], 121, 21);
    field->setFocusPolicy(Qt::NoFocus);
    field->hide();
    typeCounterFields_[static_cast<std::size_t>(k)] = field;
    auto* label = new QLabel(QString::number(k + 1), this);
    label->setObjectName(QStringLiteral("typeCounterLabel%1").arg(k + 1));
    label->setGeometry(24, kTops[k] + 4, 16, 13);
    label->hide();
  }
}

// Reads value(), where CurrentSheetSetup() reads boundedValue() to follow unfinished typing.
// onGo() therefore commits the fields before the print run calls this.
PrintSettings MainWindow::Settings() const {
  return {.Sheets = sheetCountEdit_->value(),
          .GlyphTune = glyphTuneEdit_->value(),
          .AnswerTune = answerTuneEdit_->value(),
          .AnswerStrip = answerStripBox_->isChecked(),
          .AnswerBoxes = answerBoxesBox_->isChecked()};
}

SheetSetup MainWindow::CurrentSheetSetup() const {
  return {.Paper = paper_,
          .GlyphTune = glyphTuneEdit_->boundedValue(),
          .AnswerTune = answerTuneEdit_->boundedValue(),
          .Options = {.AnswerStrip = answerStripBox_->isChecked(), .AnswerBoxes = answerBoxesBox_->isChecked()}};
}

QPageLayout MainWindow::StartingPaper() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

void MainWindow::onPaperChanged(const QPageLayout& paper) {
  if (!paper.isValid()) return;
  // Stored before the update, which builds its setup from paper_.
  paper_ = paper;
  OnSheetSetupChanged();
}

void MainWindow::OnSheetSetupChanged() {
  // One snapshot serves both pictures, so they cannot show different settings. The preview is null
  // until it is first opened; onShowPreview() gives it the current setup then.
  const SheetSetup setup = CurrentSheetSetup();
  sheetMiniature_->setSetup(setup);
  if (previewWindow_) previewWindow_->setSetup(setup);
}

void MainWindow::onShowPreview() {
  // Made and placed on the first call alone; later calls leave it where the user has moved it.
  if (!previewWindow_) {
    previewWindow_ = new SheetPreviewWindow(glyphs_, samples_, this);
    previewWindow_->setWindowIcon(windowIcon());
    // Choosing another sample in the preview moves the miniature along; the other direction is
    // covered by setSampleIndex() below, on each opening.
    connect(previewWindow_, &SheetPreviewWindow::sampleChanged, sheetMiniature_, &SheetMiniature::setSampleIndex);
    // Beside the main window where the screen has room for it.
    const QRect frame = frameGeometry();
    if (const QScreen* screen = this->screen()) {
      const QRect available = screen->availableGeometry();
      QPoint at(frame.right() + 8, available.top() + (available.height() - previewWindow_->height()) / 2);
      // On a screen 1920 wide with a preview 700 wide, a main window whose right edge is at 600
      // puts it at 608. With the edge at 1500 it would reach 2208, so it is centred at 610
      // instead, over the main window if need be.
      if (at.x() + previewWindow_->width() > available.right()) {
        at.setX(available.left() + (available.width() - previewWindow_->width()) / 2);
      }
      previewWindow_->move(at);
    }
  }
  // Setup and sample are handed over before show(), so the window does not come up with an
  // outdated sheet.
  previewWindow_->setSetup(CurrentSheetSetup());
  previewWindow_->setSampleIndex(sheetMiniature_->sampleIndex());
  previewWindow_->show();
  previewWindow_->raise();
  previewWindow_->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Closing the window ends the program: the preview goes with it.
  if (previewWindow_) previewWindow_->close();
  QWidget::closeEvent(event);
}

void MainWindow::onGo() {
  // GO takes the focus first, so a field being edited is committed and every
  // value GO reads is within its range.
  goButton_->setFocus(Qt::OtherFocusReason);
  // Moving the focus can commit only the field being left, and in an inactive window it delivers
  // no focus event at all; this loop covers all three fields either way.
  for (SpinEdit* spin : {sheetCountEdit_, glyphTuneEdit_, answerTuneEdit_}) spin->commit();
  // Both steps run as one command: if generating throws, nothing is printed and a single error box
  // appears.
  RunCommand([this] {
    Generate();
    Print();
  });
}

// The result can be ignored, since a cancel leaves the printer as it was.
void MainWindow::onPrinterSetup() { dialogs_->SetupPrinter(this, printer_.Get()); }

void MainWindow::onGenerate() {
  RunCommand([this] { Generate(); });
}

// Prints what the store holds at this moment, without a new generation pass.
void MainWindow::onPrint() {
  RunCommand([this] { Print(); });
}

void MainWindow::onClassify() {
  const auto a = SpinEdit::ParseWholeNumber(typeCounterFields_[0]->text());
  const auto b = SpinEdit::ParseWholeNumber(typeCounterFields_[1]->text());
  // Text that does not parse, or a second number of zero, leaves the result fields untouched.
  if (!a || !b || *b == 0) return;
  const PairClass c = ClassifyPair(*a, *b);
  // These are the same fields that RefreshCounters() fills, so the next generation pass can write
  // over the results.
  typeCounterFields_[2]->setText(QString::number(c.Gcd));
  typeCounterFields_[3]->setText(QString::number(c.Lcm));
  typeCounterFields_[4]->setText(QString::number(c.ReductionClass));
}

// This and the next two operations change the store alone; the counter fields keep their text
// until the next generation pass.
void MainWindow::onShuffle() { store_->ShufflePool(); }

void MainWindow::onClear() { store_->ClearPool(); }

void MainWindow::onSampleFill() { store_->SampleFill(); }

void MainWindow::Generate() {
  GenerateProblems(*store_);
  RefreshCounters();
}

// Device() is called inside the command, so a failure while the device is being made is reported
// like any other print failure.
void MainWindow::Print() { PrintRun(Device(), glyphs_, store_->Sheets(), Settings(), services_.Draw); }

void MainWindow::RefreshCounters() {
  // A field shows the count of its type once the type has produced a record.
  for (int k = 0; k < ProblemStore::kCounterBoxes; ++k) {
    // Counter k belongs to field k, so Counters() must have at least kCounterBoxes entries.
    const std::int32_t n = store_->Counters()[static_cast<std::size_t>(k)];
    if (n > 0) typeCounterFields_[static_cast<std::size_t>(k)]->setText(QString::number(n));
  }
}

// Exceptions must not travel from a slot into Qt's event loop, so they end here as a message. The
// order of the handlers counts: std::bad_alloc is itself a std::exception and would lose its own
// text if the general handler stood first.
void MainWindow::RunCommand(const std::function<void()>& command) {
  try {
    command();
  } catch (const PrintFailure& failure) {
    dialogs_->ShowError(this, failure.Message());
  } catch (const std::bad_alloc&) {
    dialogs_->ShowError(this, QStringLiteral("Printing stopped: the computer ran out of memory.\n\n"
                                             "Close other programs, then press GO again."));
  } catch (const std::exception& e) {
    dialogs_->ShowError(
        this, QStringLiteral("Printing stopped: %1\n\nPress GO again to retry.").arg(QString::fromLocal8Bit(e.what())));
  }
}

// Makes the device on the first print and reuses it afterwards. If making it throws, device_ stays
// null and the next print tries again. MakeDevice must not return null, as the result is
// dereferenced at once. printer_ is declared before device_, so it outlives the device made on it.
PrintDevice& MainWindow::Device() {
  if (!device_) {
    device_ = services_.MakeDevice ? services_.MakeDevice(printer_) : std::make_unique<PrinterDevice>(printer_);
  }
  return *device_;
}

}  // namespace numoria
