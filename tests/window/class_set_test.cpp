// A class set printed again and marked: a range of its sheets, each with its
// label, and the answer key of a range as one job.

#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "printing/cups/queue_device.h"
#include "printing/pdf/pdf_file_device.h"
#include "printing/pdf/pdf_folder_device.h"
#include "printing/run/job_names.h"
#include "printing/run/print_run.h"
#include "problems/problem_store.h"
#include "render/answer_key.h"
#include "render/sheet.h"
#include "support/app_fakes.h"
#include "support/cancel_after.h"
#include "support/languages.h"
#include "support/spooler.h"
#include "types/generation.h"

namespace numoria::test {
namespace {

// Prints parts of one dealt set and checks what reaches the device. The fixture's tests print to a
// fake that records a log of calls and the drawing operations. They compare those with pages drawn
// afresh from the same store, so the set must be dealt before anything is printed or drawn. The
// tests without the fixture write real PDF files and read the page count or title back with
// pdfinfo. Sheets are counted from 0 in the settings and from 1 in logs, labels and titles.
constexpr std::int32_t kSet = 482913;

// Cancels while the key's second page is due.
class CancelOnSecondPage final : public RunControl {
 public:
  // The first question is answered no, so the key gets under way; the second and later ones are
  // answered yes. This relies on the run asking once before it begins the job and again before the
  // next page.
  bool CancelRequested() const override { return ++asked_ >= 2; }
  void SheetDone(int, int) override {}

 private:
  // Mutable because CancelRequested is const in the interface yet has to count its calls.
  mutable int asked_ = 0;
};

class ClassSetPrinting : public ::testing::Test {
 protected:
  void SetUp() override { DealSet(store_, kSet); }

  // Uses the fake printer's own page size and the run's two tunes, so expected drawings are laid
  // out for the page the run prints on.
  PageMetrics Metrics(const RunSettings& s) const {
    return ComputePageMetrics(printer_.Page.width(), printer_.Page.height(), s.GlyphTune, s.AnswerTune);
  }
  // `labelled` is passed apart from the settings so that a test can also draw the sheet with the
  // opposite choice and show that the two differ. `index` counts from 0, while the label gets
  // index + 1: index 35 is labelled as sheet 36.
  std::vector<CanvasOp> SheetOps(int index, const RunSettings& s, bool labelled) const {
    RecordingCanvas canvas;
    DrawSheet(canvas, LoadGlyphTables(Glyphs()), Metrics(s), store_.SheetAt(index),
              SheetOptions{.AnswerStrip = s.AnswerStrip,
                           .AnswerBoxes = s.AnswerBoxes,
                           .SheetNumber = labelled,
                           .SetNumber = kSet,
                           .SheetIndex = index + 1});
    return canvas.Ops();
  }
  std::vector<CanvasOp> KeyPageOps(int first, int last, int page) const {
    RecordingCanvas canvas;
    DrawAnswerKeyPage(canvas, LoadGlyphTables(Glyphs()), Metrics({}), store_.Sheets(), kSet, first, last, page);
    return canvas.Ops();
  }

  // Must stay declared before store_, whose initializer uses it: members are initialized in the
  // order of their declaration.
  SeededRandom random_{5};
  ProblemStore store_{random_};
  FakeDevice printer_;
};

TEST_F(ClassSetPrinting, ARangePrintsExactlyThoseSheetsEachWithItsOwnLabel) {
  struct Case {
    const char* name;
    int first, sheets;
    bool labels;
    // The number after the slash is the last sheet of the range, not the count of sheets: first 1
    // with 2 sheets gives "begin 2/3" and "begin 3/3".
    std::vector<std::string> log;
    std::vector<int> printed;  // 0-based, in the set
  };
  // In the last case 34 + 5 would reach sheet 39. The run is cut at 36, so only indexes 34 and 35
  // are printed, and Requested is expected to be 2 rather than 5.
  const Case cases[] = {
      {"sheets 2 to 3, labelled", 1, 2, true, {"page", "begin 2/3", "end", "begin 3/3", "end"}, {1, 2}},
      {"sheet 36 alone, unlabelled", 35, 1, false, {"page", "begin 36/36", "end"}, {35}},
      {"a range past the 36th stops there",
       34,
       5,
       true,
       {"page", "begin 35/36", "end", "begin 36/36", "end"},
       {34, 35}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases print to the same fake, so what the case before left in it has to go first.
    printer_.Log.clear();
    printer_.Jobs.clear();
    const RunSettings s{.Sheets = c.sheets,
                          .FirstSheet = c.first,
                          .SetNumber = kSet,
                          .GlyphTune = 3,
                          .AnswerTune = -2,
                          .AnswerBoxes = true,
                          .SheetNumbers = c.labels};
    auto device = printer_.MakeRunDevice();
    const RunResult result = PrintRun(*device, Glyphs(), store_.Sheets(), s);
    EXPECT_FALSE(result.Problem);
    EXPECT_EQ(result.Requested, static_cast<int>(c.printed.size()));
    EXPECT_EQ(result.HandedOver, static_cast<int>(c.printed.size()));
    EXPECT_EQ(printer_.Log, c.log);
    EXPECT_EQ(printer_.SetNumber, kSet);
    ASSERT_EQ(printer_.Jobs.size(), c.printed.size());
    for (std::size_t j = 0; j < c.printed.size(); ++j) {
      EXPECT_EQ(printer_.Jobs[j].Ops(), SheetOps(c.printed[j], s, c.labels)) << "job " << j + 1;
      // The label is what tells the sheets apart on paper.
      EXPECT_FALSE(printer_.Jobs[j].Ops() == SheetOps(c.printed[j], s, !c.labels)) << "job " << j + 1;
    }
  }
}

TEST_F(ClassSetPrinting, TheAnswerKeyIsOneJobOfAsManyPagesAsItTakes) {
  // The two limits keep the cases below meaningful: a whole set has to spill over onto a further
  // page, while two sheets still fit on one.
  const int per_page = AnswerKeySheetsPerPage(Metrics({}));
  ASSERT_GE(per_page, 2);
  ASSERT_LT(per_page, 36) << "the key of a whole set should take more than one page here";
  struct Case {
    const char* name;
    int first, sheets;
  };
  for (const Case& c : {Case{"the whole set", 0, 36}, Case{"sheets 2 to 3", 1, 2}, Case{"the last sheet", 35, 1}}) {
    SCOPED_TRACE(c.name);
    printer_.Log.clear();
    printer_.Jobs.clear();
    // The last index is inclusive: first 1 with 2 sheets gives 1 + 2 - 1 = 2, which the log shows
    // as "key 2-3".
    const int last = c.first + c.sheets - 1;
    const int pages = AnswerKeyPages(Metrics({}), c.sheets);
    auto device = printer_.MakeRunDevice();
    // The key must not follow the digit tune. GlyphTune is 9 here, yet the expected pages are
    // drawn with the metrics of default settings.
    const RunResult result =
        PrintAnswerKey(*device, Glyphs(), store_.Sheets(),
                       RunSettings{.Sheets = c.sheets, .FirstSheet = c.first, .SetNumber = kSet, .GlyphTune = 9});
    EXPECT_FALSE(result.Problem);
    EXPECT_FALSE(result.Cancelled);
    EXPECT_EQ(result.Requested, c.sheets);
    EXPECT_EQ(result.HandedOver, c.sheets);
    std::vector<std::string> log{"page", "key " + std::to_string(c.first + 1) + "-" + std::to_string(last + 1)};
    // The first page comes with the start of the job, so a key of n pages logs n - 1 page breaks.
    for (int p = 1; p < pages; ++p) log.push_back("new page");
    log.push_back("end");
    EXPECT_EQ(printer_.Log, log);
    EXPECT_EQ(printer_.SetNumber, kSet);
    // For a key the fake keeps one recording a page, although the log shows a single job.
    ASSERT_EQ(printer_.Jobs.size(), static_cast<std::size_t>(pages));
    for (int p = 0; p < pages; ++p) {
      EXPECT_EQ(printer_.Jobs[static_cast<std::size_t>(p)].Ops(), KeyPageOps(c.first, last, p)) << "page " << p + 1;
    }
  }
}

TEST_F(ClassSetPrinting, AKeyThatFailsOrIsCancelledGoesNowhereWhole) {
  {
    SCOPED_TRACE("the queue refuses the job");
    printer_.FailEndAt = 0;
    auto device = printer_.MakeRunDevice();
    const RunResult result = PrintAnswerKey(*device, Glyphs(), store_.Sheets(), RunSettings{.Sheets = 36});
    EXPECT_EQ(result.Problem.Cause, PrintProblem::Kind::JobRefused);
    EXPECT_EQ(result.HandedOver, 0);
    // The refusal comes only when the finished job is ended, so "end" is still logged, but no
    // sheet counts as handed over.
    EXPECT_EQ(printer_.Log.back(), "end");
  }
  {
    SCOPED_TRACE("cancelled between pages");
    // The blocks share printer_, so the refusal set above has to be undone before cancelling is
    // tried.
    printer_.FailEndAt = -1;
    printer_.Log.clear();
    CancelOnSecondPage control;
    auto device = printer_.MakeRunDevice();
    const RunResult result = PrintAnswerKey(*device, Glyphs(), store_.Sheets(), RunSettings{.Sheets = 36}, &control);
    EXPECT_TRUE(result.Cancelled);
    EXPECT_FALSE(result.Problem);
    EXPECT_EQ(result.HandedOver, 0);
    // The job had been opened when the cancel was seen, so it is aborted: there is neither a "new
    // page" nor an "end".
    EXPECT_EQ(printer_.Log, (std::vector<std::string>{"page", "key 1-36", "abort"}));
  }
  {
    SCOPED_TRACE("cancelled before it began");
    printer_.Log.clear();
    CancelAfter control(0);
    auto device = printer_.MakeRunDevice();
    const RunResult result = PrintAnswerKey(*device, Glyphs(), store_.Sheets(), RunSettings{.Sheets = 3}, &control);
    EXPECT_TRUE(result.Cancelled);
    // No job was opened, so there is nothing to abort, unlike in the block above.
    EXPECT_EQ(printer_.Log, (std::vector<std::string>{"page"}));
  }
}

// The PDF file of a key: one document, its pages, its title.
TEST(ClassSetPdf, TheKeyToAFileIsOneDocumentTitledWithTheSet) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SeededRandom random(3);
  ProblemStore store(random);
  DealSet(store, kSet);
  // The target holds only a pointer to this printer, so it has to outlive the device that prints
  // through it.
  QPrinter engine(QPrinter::HighResolution);
  PrintTarget target;
  target.Destination = PrintTarget::Kind::PdfFile;
  target.File = QDir(dir.path()).filePath(QStringLiteral("key.pdf"));
  target.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
  target.PdfEngine = &engine;
  PdfFileDevice device(target);
  const RunSettings settings{.Sheets = 36, .SetNumber = kSet};
  const RunResult result = PrintAnswerKey(device, Glyphs(), store.Sheets(), settings);
  ASSERT_FALSE(result.Problem);
  EXPECT_TRUE(result.ToFile);
  EXPECT_EQ(result.HandedOver, 36);

  const QSize page = target.PrintableSize();
  // The expected page count is worked out from the target's printable size with both tunes at 0,
  // as the key is laid out.
  const int pages = AnswerKeyPages(ComputePageMetrics(page.width(), page.height(), 0, 0), 36);
  EXPECT_GT(pages, 1);
  std::string info;
  ASSERT_EQ(RunTool({"pdfinfo", target.File.toStdString()}, {}, &info), 0);
  const auto at = info.find("Pages:");
  ASSERT_NE(at, std::string::npos) << info;
  // Skips the six characters of "Pages:"; atoi then passes over the blanks and stops at the end of
  // the number.
  EXPECT_EQ(std::atoi(info.c_str() + at + 6), pages) << info;
  EXPECT_NE(info.find("482913"), std::string::npos) << "the title names the set: " << info;
}

// The title pdfinfo reads in a PDF file.
QString PdfTitle(const QString& file) {
  std::string info;
  // Asks for UTF-8 because a title may hold the ÷ sign. A failed tool gives an empty title, which
  // fails the caller's comparison.
  if (RunTool({"pdfinfo", "-enc", "UTF-8", file.toStdString()}, {}, &info) != 0) return {};
  // The multiline option lets ^ and $ match at each line, since the title is one line among
  // several.
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption)
          .match(QString::fromUtf8(info));
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// A focus set's files name its unit after the set: the one file of its
// sheets, the file of each sheet of a folder and the key's file; the
// fourteen-type set's are titled as they always were.
TEST(ClassSetPdf, AFocusSetsDocumentsNameItsUnit) {
  // The expected titles are English, so this language has to stay in force until the last document
  // is written.
  const ScopedLanguage english(English());
  struct Case {
    const char* name;
    Focus focus;
    const char* unit;
  };
  for (const Case& c : {Case{"fractions ÷", Focus::FractionQuotients, ", fractions \u00f7"},
                        Case{"whole numbers", Focus::WholeNumbers, ", whole numbers"},
                        Case{"column multiplying by 2 digits", Focus::ColumnMultiply2,
                             ", column multiplying by 2 digits"},
                        Case{"all", Focus::All, ""}}) {
    SCOPED_TRACE(c.name);
    const QString unit = QString::fromUtf8(c.unit);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SeededRandom random(3);
    ProblemStore store(random);
    DealSet(store, kSet, c.focus);
    QPrinter engine(QPrinter::HighResolution);
    PrintTarget target;
    target.Destination = PrintTarget::Kind::PdfFile;
    target.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    target.PdfEngine = &engine;
    // FirstSheet 10 with 2 sheets means indexes 10 and 11, which are sheets 11 and 12 in the
    // titles below.
    const RunSettings settings{.Sheets = 2, .FirstSheet = 10, .SetNumber = kSet, .Focus = c.focus};

    target.File = QDir(dir.path()).filePath(QStringLiteral("sheets.pdf"));
    {
      // The block ends this device before target.File changes and the next device takes up the
      // same QPrinter.
      PdfFileDevice device(target);
      ASSERT_FALSE(PrintRun(device, Glyphs(), store.Sheets(), settings).Problem);
    }
    EXPECT_EQ(PdfTitle(target.File), QStringLiteral("Numoria worksheets, set 482913") + unit);
    target.File = QDir(dir.path()).filePath(QStringLiteral("key.pdf"));
    {
      PdfFileDevice device(target);
      ASSERT_FALSE(PrintAnswerKey(device, Glyphs(), store.Sheets(), settings).Problem);
    }
    EXPECT_EQ(PdfTitle(target.File), QStringLiteral("Numoria answer key, set 482913, sheets 11-12") + unit);

    // A directory of its own, so that the listing below does not pick up sheets.pdf and key.pdf.
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("each"));
    ASSERT_TRUE(QDir().mkpath(folder));
    {
      PdfFolderDevice device(target, folder);
      ASSERT_FALSE(PrintRun(device, Glyphs(), store.Sheets(), settings).Problem);
    }
    // Sorting by name has to give sheet order, because the loop expects sheet 11 in the first file
    // and sheet 12 in the second.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 2);
    for (int s = 0; s < 2; ++s) {
      EXPECT_EQ(PdfTitle(QDir(folder).filePath(files[s])),
                QStringLiteral("Numoria worksheet %1 of 12, set 482913").arg(11 + s) + unit)
          << files[s].toStdString();
    }
  }
}

}  // namespace
}  // namespace numoria::test
