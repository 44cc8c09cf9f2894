// numoria-sample-sheet: one sheet from a seeded generation pass or of a class
// set, or one page of a set's answer key, rendered to a PNG (the page in
// device pixels on white) and, if asked, to a PDF through the printer's PDF
// output, for review by eye.
//
//   numoria-sample-sheet --page A4 --orientation portrait --dpi 600
//       --glyph-tune 0 --answer-tune 0 --sheet 0 --seed 1 --png sheet.png --pdf sheet.pdf
//   numoria-sample-sheet --set 482913 --label --sheet 11 --png sheet.png
//   numoria-sample-sheet --set 482913 --key-page 0 --png key.png
//   numoria-sample-sheet --set 482913 --focus fraction-quotients --label --sheet 0 --png focus.png

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "problems/set_number.h"
#include "render/answer_key.h"
#include "render/glyphs.h"
#include "render/painter_canvas.h"
#include "render/sheet.h"
#include "types/generation.h"

namespace {

using namespace numoria;

// Prints to stderr and ends the process with status 2, so callers carry on after the check as if
// the value were good. std::exit does not unwind the stack: local objects in the calling
// functions, main's included, are not destroyed.
[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "numoria-sample-sheet: %s\n", qPrintable(message));
  std::exit(2);
}

// Reads a whole number within lo..hi, both ends included. value() falls back to the option's
// default, so an option left out goes through the same check. Empty text, "6x" or a number too big
// for int clears ok and ends the program; so does --dpi 71, because its lower bound is 72.
int IntOption(const QCommandLineParser& parser, const QString& name, int lo, int hi) {
  bool ok = false;
  const int v = parser.value(name).toInt(&ok);
  if (!ok || v < lo || v > hi)
    Fail(QStringLiteral("--%1 wants a whole number from %2 to %3").arg(name).arg(lo).arg(hi));
  return v;
}

// What main gathers from the command line and both writers read. Because the PNG and the PDF are
// drawn from the same Job, they show the same content on the same page layout.
struct Job {
  QPageLayout layout;
  int dpi = 600;
  std::int32_t glyphTune = 0, answerTune = 0;
  SheetOptions options;
  int keyPage = -1;  // a page of the answer key instead of a sheet
  // Borrowed from the ProblemStore in main, which has to outlive the Job. DrawJob dereferences it
  // without a check, so it must be set before a key page is drawn.
  const SheetTable* sheets = nullptr;
};

// The sheet, or the page of the key, in the page's device units.
void DrawJob(Canvas& canvas, const Job& job, const GlyphTables& tables, const PageMetrics& m, const Sheet& sheet) {
  // Page 0 is a real key page, hence -1 for none. Once a key page is chosen, the sheet argument is
  // ignored.
  if (job.keyPage >= 0) {
    DrawAnswerKeyPage(canvas, tables, m, *job.sheets, job.options.SetNumber, 0, kSheets - 1, job.keyPage,
                      job.options.Focus, job.options.Remainder);
  } else {
    DrawSheet(canvas, tables, m, sheet, job.options);
  }
}

// The whole page as an image; the sheet is drawn in the printable area's
// device units, offset by the unprintable border.
void WritePng(const Job& job, const GlyphTables& tables, const Sheet& sheet, const QString& path) {
  // Both rectangles are in pixels at the job's dpi. A border of 25.4 mm at 600 dpi puts the
  // printable area's corner about 600 pixels in from the page's left and top edges; with no border
  // the two rectangles coincide.
  const QRect full = job.layout.fullRectPixels(job.dpi);
  const QRect paint = job.layout.paintRectPixels(job.dpi);
  QImage image(full.size(), QImage::Format_Grayscale8);
  // A new QImage holds uninitialised pixels, so the paper has to be painted white first, border
  // included.
  image.fill(Qt::white);
  const PageMetrics m = ComputePageMetrics(paint.width(), paint.height(), job.glyphTune, job.answerTune);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&image);
    // Moves the origin to the printable area's corner, so DrawJob can count from 0,0 here just as
    // it does on the printer.
    painter.translate(paint.topLeft());
    PainterCanvas canvas(painter);
    DrawJob(canvas, job, tables, m, sheet);
  }
  if (!image.save(path, "PNG")) Fail(QStringLiteral("cannot write %1").arg(path));
  std::printf("%s: page %dx%d px, printable %dx%d at %d dpi; glyph %dx%d, answer %dx%d\n", qPrintable(path),
              full.width(), full.height(), paint.width(), paint.height(), job.dpi, m.GlyphWidth, m.GlyphHeight,
              m.AnswerGlyphWidth, m.AnswerGlyphHeight);
}

// A one-page PDF through the printer's PDF output, in grey; the page size
// comes from the printer's own device units.
void WritePdf(const Job& job, const GlyphTables& tables, const Sheet& sheet, const QString& path) {
  QPrinter printer(QPrinter::HighResolution);
  // Set explicitly so that a file name without a .pdf ending still gives a PDF.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  // Replaces the resolution that HighResolution mode picked. It has to be settled before painting
  // begins, since the width and height measured below depend on it.
  printer.setResolution(job.dpi);
  printer.setColorMode(QPrinter::GrayScale);
  printer.setDocName(QStringLiteral("Numoria sample sheet"));
  printer.setCreator(QStringLiteral("numoria-sample-sheet"));
  if (!printer.setPageLayout(job.layout)) Fail(QStringLiteral("the PDF output refused the page layout"));
  QPainter painter;
  if (!painter.begin(&printer)) Fail(QStringLiteral("cannot write %1").arg(path));
  // The printer is not in full-page mode, so its width, height and origin already belong to the
  // printable area; unlike the PNG, no translation is needed.
  const PageMetrics m = ComputePageMetrics(printer.width(), printer.height(), job.glyphTune, job.answerTune);
  PainterCanvas canvas(painter);
  DrawJob(canvas, job, tables, m, sheet);
  painter.end();
  std::printf("%s: printable %dx%d device units at %d dpi\n", qPrintable(path), printer.width(), printer.height(),
              printer.resolution());
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before QGuiApplication, whose constructor loads the platform plugin. With
  // offscreen no display is needed; a platform already set in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("numoria-sample-sheet"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Renders one Numoria worksheet to PNG and PDF for review."));
  parser.addHelpOption();
  parser.addOptions({
      {"page", "Paper size: A4, B5 (JIS), Letter, A3 or Legal.", "size", "A4"},
      {"orientation", "portrait or landscape.", "orientation", "portrait"},
      {"dpi", "Device resolution in dots per inch.", "dpi", "600"},
      {"border-mm", "Unprintable border on every side, in millimetres.", "mm", "0"},
      {"glyph-tune", "Problem glyph fine-tune, -16..16.", "n", "0"},
      {"answer-tune", "Answer glyph fine-tune, -16..16.", "n", "0"},
      {"no-answers", "Leave out the answer strip."},
      {"boxes", "Draw the answer boxes."},
      {"sheet", "Which of the 36 dealt sheets, 0..35.", "index", "0"},
      {"seed", "Seed of the generation pass.", "seed", "1"},
      {"set", "Deal the class set of this set number instead of a seeded pass.", "number"},
      {"focus", "The set's focus, by its command-line name (with --set).", "focus", "all"},
      {"english", "Write a remainder answer as 7 R 3, as the English program does (else 7 あまり 3)."},
      {"label", "Print the sheet's label (set number and sheet number) in its header."},
      {"key-page", "Render this page (from 0) of the set's answer key instead of a sheet.", "page"},
      {"png", "Write the page as a PNG to this file.", "file"},
      {"pdf", "Write the page as a PDF to this file.", "file"},
  });
  // Handles --help and unknown options itself by ending the process, so the code below sees only
  // options declared above.
  parser.process(app);

  Job job;
  // Lower-cased because the comparisons below are in lower case; the default "A4" matches only
  // this way.
  const QString page = parser.value("page").toLower();
  QPageSize size;
  if (page == "a4")
    size = QPageSize(QPageSize::A4);
  else if (page == "b5")
    size = QPageSize(QPageSize::JisB5);
  else if (page == "letter")
    size = QPageSize(QPageSize::Letter);
  else if (page == "a3")
    size = QPageSize(QPageSize::A3);
  else if (page == "legal")
    size = QPageSize(QPageSize::Legal);
  else
    Fail(QStringLiteral("--page is A4, B5, Letter, A3 or Legal"));
  const QString orientation = parser.value("orientation").toLower();
  if (orientation != "portrait" && orientation != "landscape")
    Fail(QStringLiteral("--orientation is portrait or landscape"));
  const double border = parser.value("border-mm").toDouble();
  job.layout = QPageLayout(size, orientation == "landscape" ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(border, border, border, border), QPageLayout::Millimeter);
  job.dpi = IntOption(parser, "dpi", 72, 2400);
  job.glyphTune = IntOption(parser, "glyph-tune", -16, 16);
  job.answerTune = IntOption(parser, "answer-tune", -16, 16);
  job.options.AnswerStrip = !parser.isSet("no-answers");
  job.options.AnswerBoxes = parser.isSet("boxes");
  const int sheetIndex = IntOption(parser, "sheet", 0, kSheets - 1);
  bool seedOk = false;
  // Checked even when --set makes the seed irrelevant to the branch taken, so a malformed seed
  // ends the program either way. Negative numbers are refused too.
  const uint seed = parser.value("seed").toUInt(&seedOk);
  if (!seedOk) Fail(QStringLiteral("--seed wants a whole number"));

  SeededRandom random(seed);
  ProblemStore store(random);
  // Either path fills the store before a sheet is taken from it. --focus is looked up only along
  // with --set; without it, even an unknown name goes unnoticed.
  if (parser.isSet("set")) {
    const std::int32_t set = IntOption(parser, "set", kFirstSetNumber, kLastSetNumber);
    const std::optional<Focus> focus = FocusFromName(parser.value("focus").toStdString());
    if (!focus) Fail(QStringLiteral("--focus is not the name of a focus"));
    DealSet(store, set, *focus);
    job.options.SetNumber = set;
    job.options.Focus = *focus;
  } else {
    GenerateProblems(store);
  }
  job.options.SheetNumber = parser.isSet("label");
  job.options.Remainder = parser.isSet("english") ? RemainderWord::R : RemainderWord::Amari;
  // The option counts from 0 but the drawing options take the number from 1: --sheet 11 becomes
  // 12.
  job.options.SheetIndex = sheetIndex + 1;
  job.sheets = &store.Sheets();
  if (parser.isSet("key-page")) job.keyPage = IntOption(parser, "key-page", 0, kSheets - 1);
  const Sheet& sheet = store.SheetAt(sheetIndex);

  const GlyphStore glyphs;
  const GlyphTables tables = LoadGlyphTables(glyphs);

  QString png = parser.value("png");
  const QString pdf = parser.value("pdf");
  // The fallback name applies only when neither output was asked for; --pdf alone writes no PNG.
  if (png.isEmpty() && pdf.isEmpty()) png = QStringLiteral("sample-sheet.png");
  // The PNG goes first, and a failure there exits before the PDF is started.
  if (!png.isEmpty()) WritePng(job, tables, sheet, png);
  if (!pdf.isEmpty()) WritePdf(job, tables, sheet, pdf);
  return 0;
}
