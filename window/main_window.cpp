#include "window/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <iterator>
#include <new>

#include "printing/printers/paper_in_force.h"
#include "printing/run/print_task.h"
#include "printing/run/run_rest.h"
#include "printing/run/run_settings.h"
#include "printing/run/unit_titles.h"
#include "problems/set_number.h"
#include "types/generation.h"
#include "version.h"
#include "window/caption_fitting.h"
#include "window/focus_box.h"
#include "window/picture_button.h"
#include "window/sheet_miniature.h"
#include "window/sheet_preview_window.h"
#include "window/spin_edit.h"
#include "window/window_messages.h"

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

QFont Face(const QStringList& families, int pixels, bool bold) {
  QFont f;
  f.setFamilies(families);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

void Colour(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

// A caption: plain text, in its colour.
QLabel* NewLabel(QWidget* parent, const char* name, const QColor& colour) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Colour(label, QPalette::WindowText, colour);
  return label;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry, const QFont& font,
                  const QColor& colour, int leftmost = kWindowMargin) {
  QLabel* label = NewLabel(parent, name, colour);
  FitCaption(label, text, geometry, font, leftmost);
  return label;
}

QLabel* MakeCheckBoxCaption(QCheckBox* box, const char* name, const QString& text, QRect geometry, const QFont& font,
                            const QColor& colour) {
  QLabel* label = NewLabel(box->parentWidget(), name, colour);
  FitCheckBoxCaption(label, box, text, geometry, font);
  return label;
}

SpinEdit* MakeSpinEdit(QWidget* parent, const char* name, int minimum, int maximum, QRect geometry, int pixels) {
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

}  // namespace

MainWindow::MainWindow(const GlyphStore& glyphs, Services services, QWidget* parent)
    : QWidget(parent),
      glyphs_(glyphs),
      services_(std::move(services)),
      random_(services_.Random ? std::move(services_.Random) : std::make_unique<SeededRandom>()),
      dialogs_(services_.DialogBox ? std::move(services_.DialogBox) : std::make_unique<QtDialogs>()),
      pdf_saves_(*dialogs_, *this) {
  clock_ = services_.Clock ? std::move(services_.Clock) : [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  };
  store_ = std::make_unique<ProblemStore>(*random_);
  Build();

  // The printer is made in the background; a run (or printer setup) waiting
  // for it goes on as soon as it is there, or gives up when the print service
  // takes too long.
  runs_ = std::make_unique<PrintRunController>(*this, printer_, *dialogs_, glyphs_, services_.MakeDevice,
                                               services_.Draw, services_.ReplyLimit, std::move(services_.ShowDelay));
  connect(runs_.get(), &PrintRunController::busyChanged, this, &MainWindow::OnBusyChanged);
  connect(runs_.get(), &PrintRunController::runFinished, this, &MainWindow::OnRunFinished);
  connect(runs_.get(), &PrintRunController::sheetsSaved, this,
          [this](const QString& file) { pdf_saves_.SheetsSaved(file); });
  connect(runs_.get(), &PrintRunController::restChosen, this, &MainWindow::OnRestChosen);
  // The miniature and the preview show the paper in force, as it comes.
  connect(&printer_, &WindowPrinter::paperChanged, this, &MainWindow::onPaperChanged);
  printer_.Start();
}

// A run still going ends first (its thread waited for), while the window's
// parts are all still there.
MainWindow::~MainWindow() { runs_.reset(); }

bool MainWindow::Busy() const { return runs_->Busy(); }

void MainWindow::Build() {
  setObjectName(QStringLiteral("mainWindow"));
  setWindowTitle(QString::fromUtf8(kInfoLine));
  setWindowIcon(QIcon(QStringLiteral(":/app/numoria.png")));
  setFont(Face(kTahoma, 11, false));
  setAutoFillBackground(true);
  Colour(this, QPalette::Window, kNavy);
  // The controls stand where they stand; a larger frame only shows more navy.
  resize(296, 393);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }

  // The captions are the accessible names of their fields (each caption is
  // its field's buddy, with no accelerator); GO, printersetup and the
  // information line keep their own words in every language.
  const QFont caption = Face(kTahoma, 19, true);
  sheet_count_label_ = MakeLabel(this, "sheetCountLabel", tr("Sheets"), {91, 20, 40, 23}, caption, kWhite);
  sheet_count_edit_ = MakeSpinEdit(this, "sheetCountEdit", 1, kSheets, {137, 15, 50, 31}, 21);
  sheet_count_edit_->setAccessibleDescription(tr("How many sheets GO prints, from 1 to %1").arg(kSheets));
  sheet_count_label_->setBuddy(sheet_count_edit_);

  go_button_ = new PictureButton(QStringLiteral("GO"), this);
  go_button_->setObjectName(QStringLiteral("goButton"));
  go_button_->setGeometry(203, 14, 73, 84);
  go_button_->setFont(Face(kTahoma, 21, false));
  Colour(go_button_, QPalette::ButtonText, kGreen);
  go_button_->setPicture(QPixmap(QStringLiteral(":/app/go.png")));
  go_button_->setAccessibleDescription(tr("Makes new problems and prints as many sheets as set"));

  answer_strip_box_ = new QCheckBox(this);
  answer_strip_box_->setObjectName(QStringLiteral("answerStripBox"));
  answer_strip_box_->setGeometry(93, 59, 15, 17);
  answer_strip_box_->setChecked(true);
  answer_strip_box_->setAccessibleDescription(tr("Prints the answers along the bottom of every sheet"));
  answer_strip_label_ = MakeCheckBoxCaption(answer_strip_box_, "answerStripLabel", tr("With answers"),
                                            {114, 53, 67, 23}, caption, kWhite);
  answer_strip_label_->setBuddy(answer_strip_box_);

  answer_boxes_box_ = new QCheckBox(this);
  answer_boxes_box_->setObjectName(QStringLiteral("answerBoxesBox"));
  answer_boxes_box_->setGeometry(93, 84, 17, 17);
  answer_boxes_box_->setChecked(false);
  answer_boxes_box_->setAccessibleDescription(tr("Draws a box beside every problem for the pupil's answer"));
  answer_boxes_label_ = MakeCheckBoxCaption(answer_boxes_box_, "answerBoxesLabel", tr("Answer boxes"),
                                            {116, 80, 56, 23}, caption, kWhite);
  answer_boxes_label_->setBuddy(answer_boxes_box_);
  KeepInOneColumn({{answer_strip_box_, answer_strip_label_}, {answer_boxes_box_, answer_boxes_label_}});

  printer_setup_button_ = new QPushButton(this);
  printer_setup_button_->setObjectName(QStringLiteral("printerSetupButton"));
  printer_setup_button_->setGeometry(203, 120, 73, 41);
  printer_setup_button_->setAutoDefault(false);
  FitButtonCaption(printer_setup_button_, QStringLiteral("printersetup"));
  printer_setup_button_->setAccessibleDescription(tr("Chooses the printer, the paper size and the orientation"));

  const QFont gothic = Face(kGothic, 12, true);
  glyph_tune_label_ = MakeLabel(this, "glyphTuneLabel", tr("Problem digit size"), {19, 126, 104, 12}, gothic, kWhite);
  glyph_tune_edit_ = MakeSpinEdit(this, "glyphTuneEdit", -kTuneLimit, kTuneLimit, {131, 119, 50, 26}, 16);
  glyph_tune_edit_->setAccessibleDescription(
      tr("Makes the digits of the problems smaller or larger, from −%1 to %1").arg(kTuneLimit));
  glyph_tune_label_->setBuddy(glyph_tune_edit_);
  answer_tune_label_ = MakeLabel(this, "answerTuneLabel", tr("Answer digit size"), {21, 158, 104, 12}, gothic, kWhite);
  answer_tune_edit_ = MakeSpinEdit(this, "answerTuneEdit", -kTuneLimit, kTuneLimit, {131, 151, 50, 26}, 16);
  answer_tune_edit_->setAccessibleDescription(
      tr("Makes the digits of the answers smaller or larger, from −%1 to %1").arg(kTuneLimit));
  answer_tune_label_->setBuddy(answer_tune_edit_);
  info_label_ =
      MakeLabel(this, "infoLabel", QString::fromUtf8(kInfoLine), {33, 183, 249, 13}, Face(kTahoma, 11, false), kYellow);

  // No default button and no accelerators.
  for (QPushButton* b : {static_cast<QPushButton*>(go_button_), printer_setup_button_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  for (QLabel* l : {sheet_count_label_, answer_strip_label_, answer_boxes_label_, glyph_tune_label_, answer_tune_label_,
                    info_label_}) {
    l->setFocusPolicy(Qt::NoFocus);
  }

  // The miniature stands below the information line, at the left: portrait
  // paper needs no more of the width than this.
  sheet_miniature_ = new SheetMiniature(glyphs_, samples_, this);
  sheet_miniature_->setObjectName(QStringLiteral("sheetMiniature"));
  sheet_miniature_->setGeometry(8, 200, 150, 189);

  // Beside it: the last GO's set number, the sheet numbers and print again.
  set_number_label_ = new QLabel(this);
  set_number_label_->setObjectName(QStringLiteral("setNumberLabel"));
  set_number_label_->setTextFormat(Qt::PlainText);
  set_number_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  set_number_label_->setGeometry(164, 204, 124, 18);
  set_number_label_->setFont(Face(kTahoma, 14, true));
  Colour(set_number_label_, QPalette::WindowText, kYellow);
  set_number_label_->setAccessibleDescription(
      tr("The number of the set the last GO printed: the same number prints the same sheets again"));
  ShowSetNumber();

  sheet_numbers_box_ = new QCheckBox(this);
  sheet_numbers_box_->setObjectName(QStringLiteral("sheetNumbersBox"));
  sheet_numbers_box_->setGeometry(164, 236, 15, 17);
  sheet_numbers_box_->setChecked(false);
  sheet_numbers_box_->setAccessibleDescription(
      tr("Prints the set number and the sheet's number, such as 482913-12, at the top of every sheet"));
  // The caption keeps clear of the miniature: it may only get a smaller font.
  sheet_numbers_label_ =
      MakeLabel(this, "sheetNumbersLabel", tr("Sheet numbers"), {184, 237, 104, 14}, gothic, kWhite, 184);
  sheet_numbers_label_->setBuddy(sheet_numbers_box_);
  sheet_numbers_label_->setFocusPolicy(Qt::NoFocus);

  print_again_button_ = new QPushButton(this);
  print_again_button_->setObjectName(QStringLiteral("printAgainButton"));
  print_again_button_->setGeometry(164, 266, 124, 30);
  print_again_button_->setAutoDefault(false);
  print_again_button_->setDefault(false);
  FitButtonCaption(print_again_button_, tr("Print again…"));
  print_again_button_->setAccessibleDescription(
      tr("Prints sheets of a set again, or their answer key, by the set number"));
  save_pdf_button_ = new QPushButton(this);
  save_pdf_button_->setObjectName(QStringLiteral("savePdfButton"));
  save_pdf_button_->setGeometry(164, 302, 124, 30);
  save_pdf_button_->setAutoDefault(false);
  save_pdf_button_->setDefault(false);
  FitButtonCaption(save_pdf_button_, tr("Save as PDF…"));
  save_pdf_button_->setAccessibleDescription(
      tr("Deals a new set as GO does and saves it as PDF: one file, or one file a sheet"));

  focus_box_ = new FocusBox(this);
  focus_box_->setObjectName(QStringLiteral("focusBox"));
  focus_box_->setGeometry(164, 352, 124, 24);
  focus_box_->setFont(Face(kPGothic, 12, false));
  focus_box_->setAccessibleDescription(tr("Which problems the sheets of the sets GO deals practise"));
  // Above the box, as wide as it: the caption may only get a smaller font.
  focus_label_ = MakeLabel(this, "focusLabel", FocusBox::Label(), {164, 336, 124, 14}, gothic, kWhite, 164);
  focus_label_->setBuddy(focus_box_);
  focus_label_->setFocusPolicy(Qt::NoFocus);
  focus_box_->setAccessibleName(focus_label_->text());
  sheet_miniature_->setSetup(CurrentSheetSetup());

  QWidget* order[] = {sheet_count_edit_,  printer_setup_button_, answer_strip_box_, go_button_,
                      glyph_tune_edit_,   answer_tune_edit_,     answer_boxes_box_, sheet_miniature_,
                      sheet_numbers_box_, print_again_button_,   save_pdf_button_, focus_box_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(go_button_, &QPushButton::clicked, this, &MainWindow::OnGoPressed);
  connect(printer_setup_button_, &QPushButton::clicked, this, &MainWindow::onPrinterSetup);
  // The pictures of the sheet follow every setting GO reads, while typing too.
  for (SpinEdit* spin : {glyph_tune_edit_, answer_tune_edit_}) {
    connect(spin, &SpinEdit::textChanged, this, &MainWindow::OnSheetSetupChanged);
  }
  connect(print_again_button_, &QPushButton::clicked, this, &MainWindow::onPrintAgain);
  connect(save_pdf_button_, &QPushButton::clicked, this, &MainWindow::onSavePdf);
  for (QCheckBox* box : {answer_strip_box_, answer_boxes_box_, sheet_numbers_box_}) {
    connect(box, &QCheckBox::toggled, this, &MainWindow::OnSheetSetupChanged);
  }
  connect(focus_box_, &QComboBox::currentIndexChanged, this, &MainWindow::OnSheetSetupChanged);
  connect(sheet_miniature_, &SheetMiniature::clicked, this, &MainWindow::onShowPreview);

  // The developer panel's generation pass and print, ignored while busy as
  // GO is.
  DeveloperPanel::WindowCommands commands;
  commands.Generate = [this] {
    if (!Busy()) Generate();
  };
  commands.Print = [this] {
    if (!Busy()) StartPrintRun();
  };
  developer_panel_ = std::make_unique<DeveloperPanel>(*this, *store_, std::move(commands));
}

RunSettings MainWindow::Settings() const {
  return {.Sheets = sheet_count_edit_->value(),
          .GlyphTune = glyph_tune_edit_->value(),
          .AnswerTune = answer_tune_edit_->value(),
          .AnswerStrip = answer_strip_box_->isChecked(),
          .AnswerBoxes = answer_boxes_box_->isChecked(),
          .SheetNumbers = sheet_numbers_box_->isChecked(),
          .Focus = focus_box_->Chosen()};
}

SheetSetup MainWindow::CurrentSheetSetup() const {
  return {.Paper = paper_,
          .GlyphTune = glyph_tune_edit_->BoundedValue(),
          .AnswerTune = answer_tune_edit_->BoundedValue(),
          .Options = SampleOptions()};
}

SheetOptions MainWindow::SampleOptions() const {
  SheetOptions options{.AnswerStrip = answer_strip_box_->isChecked(),
                       .AnswerBoxes = answer_boxes_box_->isChecked(),
                       .Focus = focus_box_->Chosen(),
                       .Remainder = RemainderWordOf(QLocale())};
  if (sheet_numbers_box_->isChecked()) {
    // The label of the last GO's set, or of a sample number; each picture
    // puts in the number of the sample it shows.
    options.SheetNumber = true;
    options.SetNumber = last_set_number_ != 0 ? last_set_number_ : kSampleSetNumber;
    options.SheetIndex = 1;
  }
  return options;
}

QPageLayout MainWindow::StartingPaper() { return PaperWithoutPrinter(); }

void MainWindow::onPaperChanged(const QPageLayout& paper) {
  // The same paper again (the printer made with the paper shown until then,
  // a printer setup that changed something else) changes nothing.
  if (!paper.isValid() || paper.isEquivalentTo(paper_)) return;
  paper_ = paper;
  OnSheetSetupChanged();
}

void MainWindow::OnSheetSetupChanged() {
  const SheetSetup setup = CurrentSheetSetup();
  sheet_miniature_->setSetup(setup);
  if (preview_window_) preview_window_->setSetup(setup);
}

void MainWindow::onShowPreview() {
  if (!preview_window_) {
    preview_window_ = new SheetPreviewWindow(glyphs_, samples_, this);
    preview_window_->setWindowIcon(windowIcon());
    connect(preview_window_, &SheetPreviewWindow::sampleChanged, sheet_miniature_, &SheetMiniature::setSampleIndex);
    // Beside the main window where the screen has room for it.
    const QRect frame = frameGeometry();
    if (const QScreen* screen = this->screen()) {
      const QRect available = screen->availableGeometry();
      QPoint at(frame.right() + 8, available.top() + (available.height() - preview_window_->height()) / 2);
      if (at.x() + preview_window_->width() > available.right()) {
        at.setX(available.left() + (available.width() - preview_window_->width()) / 2);
      }
      preview_window_->move(at);
    }
  }
  preview_window_->setSetup(CurrentSheetSetup());
  preview_window_->setSampleIndex(sheet_miniature_->sampleIndex());
  preview_window_->show();
  preview_window_->raise();
  preview_window_->activateWindow();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (runs_->Running()) {
    // Asked once: a window already stopping closes when the run has stopped.
    if (close_when_stopped_ || !dialogs_->AskStopAndClose(this)) {
      event->ignore();
      return;
    }
    // The run may have ended by itself while the question was up.
    if (runs_->Running()) {
      close_when_stopped_ = true;
      runs_->StopForClosing();
      event->ignore();
      return;
    }
  } else if (runs_->Busy()) {
    runs_->RequestStop();  // printer setup waiting for the printer
  }
  // Closing the window ends the program: the preview goes with it.
  if (preview_window_) preview_window_->close();
  QWidget::closeEvent(event);
}

void MainWindow::OnRunFinished() {
  // The key of a save as PDF follows its sheets when they all went through.
  std::optional<PrintRunController::Order> key = std::move(pending_key_);
  pending_key_.reset();
  emit runFinished();
  if (close_when_stopped_) {
    close_when_stopped_ = false;
    close();
    return;
  }
  if (!key || Busy()) return;
  const RunRest after =
      RunRest::After(RunPlan::Of(key->Settings, /*answer_key_follows=*/true), RunPart::Sheets, runs_->LastResult());
  if (after.Next() == RunRest::Step::AnswerKey) runs_->Start(std::move(*key));
}

RunSettings MainWindow::NewSetSettings(QWidget* pressed) {
  // The button takes the focus first, so a field being edited is committed
  // and every value read is within its range.
  pressed->setFocus(Qt::OtherFocusReason);
  for (SpinEdit* spin : {sheet_count_edit_, glyph_tune_edit_, answer_tune_edit_}) spin->Commit();
  RunSettings settings = Settings();
  settings.SetNumber = NewSetNumber();
  return settings;
}

void MainWindow::OnGoPressed() {
  if (Busy()) return;
  const std::chrono::milliseconds interval(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  if (!go_presses_.Accept(clock_(), interval)) return;
  onGo();
}

void MainWindow::onGo() {
  if (Busy()) return;
  const RunSettings settings = NewSetSettings(go_button_);
  const std::optional<SheetTable> sheets = DealSheets(settings, Deal::NewSet);
  if (!sheets) return;
  runs_->Start({.What = PrintTask::What::Sheets, .Settings = settings, .Sheets = *sheets});
}

void MainWindow::onSavePdf() {
  if (Busy()) return;
  // As GO, but nothing is dealt when a dialog on the way is cancelled.
  const RunSettings settings = NewSetSettings(save_pdf_button_);
  const std::optional<PdfSavePlan> plan = pdf_saves_.Ask(settings);
  if (!plan || Busy()) return;
  const std::optional<SheetTable> sheets = DealSheets(settings, Deal::NewSet);
  if (!sheets) return;
  StartPdfSave(settings, *sheets, *plan);
}

void MainWindow::StartPdfSave(const RunSettings& settings, const SheetTable& sheets, const PdfSavePlan& plan) {
  if (plan.Key) {
    pending_key_ = PrintRunController::Order{
        .What = PrintTask::What::AnswerKey, .Settings = settings, .Sheets = sheets, .SaveAs = *plan.Key};
  }
  runs_->Start({.What = PrintTask::What::Sheets, .Settings = settings, .Sheets = sheets, .SaveAs = plan.Sheets});
}

void MainWindow::onPrintAgain() {
  if (Busy()) return;
  for (SpinEdit* spin : {glyph_tune_edit_, answer_tune_edit_}) spin->Commit();
  const std::optional<PrintAgainRequest> request =
      dialogs_->AskPrintAgain(this, last_set_number_, last_sheet_count_, last_focus_);
  if (!request || Busy()) return;
  RunSettings settings = Settings();
  settings.Sheets = request->Sheets;
  settings.FirstSheet = request->FirstSheet;
  settings.SetNumber = request->SetNumber;
  settings.Focus = request->Focus;
  std::optional<PdfSavePlan> plan;
  if (request->Print == PrintAgainRequest::What::SavePdf) {
    plan = pdf_saves_.Ask(settings);
    if (!plan || Busy()) return;
  }
  // The answer key never takes the sheets' file: with a PDF file chosen in
  // printer setup, it is saved in a file of its own.
  const bool key = request->Print == PrintAgainRequest::What::AnswerKey;
  std::optional<QString> key_file;
  if (key && printer_.Ready()) {
    const PrintTarget target = printer_.Target();
    if (target.Destination == PrintTarget::Kind::PdfFile) {
      key_file = pdf_saves_.AskFile(WindowMessages::AnswerKeyFileTitle(), WindowMessages::AnswerKeyFile(target.File));
      if (!key_file || Busy()) return;
    }
  }
  const std::optional<SheetTable> sheets = DealSheets(settings, Deal::Again);
  if (!sheets) return;
  if (plan) {
    StartPdfSave(settings, *sheets, *plan);
    return;
  }
  runs_->Start({.What = key ? PrintTask::What::AnswerKey : PrintTask::What::Sheets,
                .Settings = settings,
                .Sheets = *sheets,
                .File = key_file});
}

void MainWindow::OnRestChosen(const PrintRunController::Rest& rest) {
  if (Busy()) return;
  PrintRunController::Order order{.What = PrintTask::What::Sheets, .Settings = rest.Settings, .Sheets = rest.Sheets};
  if (rest.SaveAs && rest.SaveAs->Kind == PrintTarget::Kind::PdfFolder) {
    // The sheets' files are named by their numbers: the rest goes beside
    // those saved.
    order.SaveAs = rest.SaveAs;
    runs_->Start(std::move(order));
    return;
  }
  std::optional<QString> file;
  if (!rest.File.isEmpty()) {
    // After a cancelled save the file holds the first sheets: the rest goes
    // to another, never over it. A file that failed holds nothing of the
    // run and is offered again.
    file = rest.FileHoldsFirstSheets ? pdf_saves_.AskFile(WindowMessages::RestFileTitle(),
                                                          WindowMessages::RestFile(rest.File, rest.Settings), rest.File)
                                     : pdf_saves_.AskFile(WindowMessages::RestFileTitle(), rest.File);
    if (!file || Busy()) return;
  }
  if (rest.SaveAs) {
    order.SaveAs = PrintRunController::PdfSave{rest.SaveAs->Kind, *file};
  } else {
    order.File = std::move(file);
  }
  runs_->Start(std::move(order));
}

void MainWindow::ShowSetNumber() {
  const QFont home = Face(kTahoma, 14, true);
  QString text;
  QString shown;
  if (last_set_number_ != 0 && last_focus_ == Focus::All) {
    text = shown = tr("Set %1").arg(last_set_number_);
  } else if (last_set_number_ != 0) {
    // "Set 482913 · Fractions: ÷", the focus on a line of its own where the
    // whole does not fit on one.
    const QString number = QString::number(last_set_number_);
    const QString focus = FocusTitle(last_focus_);
    text = shown = tr("Set %1 · %2").arg(number, focus);
    const QString head = tr("Set %1 · %2").arg(number, QString());
    if (QFontMetrics(home).horizontalAdvance(text) > set_number_label_->width() && text.startsWith(head)) {
      shown = head.trimmed() + u'\n' + focus;
    }
  }
  // A second line takes the room down to the sheet numbers' box.
  const bool two_lines = shown.contains(u'\n');
  set_number_label_->resize(set_number_label_->width(), two_lines ? 31 : 18);
  // A focus's lines in as large a font as fits the label.
  QFont font = home;
  if (last_focus_ != Focus::All) {
    const FittedText fitted = FitInLabel(*set_number_label_, shown, text, home);
    shown = fitted.Text;
    font = fitted.Font;
  }
  set_number_label_->setFont(font);
  set_number_label_->setText(shown);
  set_number_label_->setAccessibleName(text.isEmpty() ? tr("No set printed yet") : text);
}

void MainWindow::onPrinterSetup() {
  // Until the printer is made there is nothing to set up; it normally is by
  // the time the teacher gets here.
  if (!Busy()) runs_->WhenPrinterReady([this] { OpenPrinterSetup(); });
}

void MainWindow::OpenPrinterSetup() {
  if (dialogs_->SetupPrinter(this, printer_.Get())) printer_.SettingsConfirmed();
}

bool MainWindow::Dealt(const std::function<void()>& deal) {
  try {
    deal();
  } catch (const std::bad_alloc&) {
    RunResult result;
    result.Problem.Cause = PrintProblem::Kind::OutOfMemory;
    dialogs_->ShowError(this, WindowMessages::Failure(result));
    return false;
  }
  return true;
}

void MainWindow::Generate() {
  if (!Dealt([this] { GenerateProblems(*store_); })) return;
  store_focus_ = Focus::All;
  developer_panel_->ShowCounters();
}

std::optional<SheetTable> MainWindow::DealSheets(const RunSettings& settings, Deal deal) {
  std::optional<SheetTable> sheets;
  const bool dealt = Dealt([&] {
    if (deal == Deal::NewSet) {
      DealSet(*store_, settings.SetNumber, settings.Focus);
      sheets = store_->Sheets();
      return;
    }
    ProblemStore store(*random_);
    DealSet(store, settings.SetNumber, settings.Focus);
    sheets = store.Sheets();
  });
  if (!dealt) {
    emit runFinished();
    return std::nullopt;
  }
  if (deal == Deal::NewSet) {
    store_focus_ = settings.Focus;
    developer_panel_->ShowCounters();
    last_set_number_ = settings.SetNumber;
    last_focus_ = settings.Focus;
    last_sheet_count_ = settings.Sheets;
    ShowSetNumber();
    OnSheetSetupChanged();
  }
  return sheets;
}

// The settings and sheets of the command that asked for the run are used,
// whatever the teacher does meanwhile.
// The sheets are drawn for the focus they were dealt for, whatever the
// drop-down says now.
void MainWindow::StartPrintRun() {
  RunSettings settings = Settings();
  settings.Focus = store_focus_;
  runs_->Start({.What = PrintTask::What::Sheets, .Settings = settings, .Sheets = store_->Sheets()});
}

void MainWindow::OnBusyChanged(bool busy) {
  const bool had_focus = go_button_->hasFocus();
  go_button_->setEnabled(!busy);
  printer_setup_button_->setEnabled(!busy);
  print_again_button_->setEnabled(!busy);
  save_pdf_button_->setEnabled(!busy);
  if (!busy && (had_focus || QApplication::focusWidget() == nullptr) && isActiveWindow()) {
    go_button_->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace numoria
