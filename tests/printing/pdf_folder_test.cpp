// Printing to a folder: one PDF file a sheet, named by the sheet's number in
// the class set, each written whole or not at all; the answer key beside
// them; and the names, and the files a run would write over.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "printing/pdf/pdf_file_device.h"
#include "printing/pdf/pdf_file_names.h"
#include "printing/pdf/pdf_folder_device.h"
#include "printing/run/job_names.h"
#include "printing/run/print_run.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "support/app_fakes.h"
#include "support/cancel_after.h"
#include "support/file_bytes.h"
#include "support/languages.h"
#include "types/generation.h"

namespace numoria::test {
namespace {

constexpr std::int32_t kSet = 482913;

// The pages of a whole PDF (one that ends with its end-of-file marker), as
// its page objects count them; -1 when it is not whole.
int WholePdfPages(const QByteArray& pdf) {
  if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF")) return -1;
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
  return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// The document's title, as a PDF reader shows it; empty without pdfinfo.
QString PdfTitle(const QString& file) {
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  if (pdfinfo.isEmpty()) return {};
  QProcess run;
  run.start(pdfinfo, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file});
  if (!run.waitForFinished(60000)) return {};
  const QString out = QString::fromUtf8(run.readAllStandardOutput());
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("^Title:\\s*(.*)$"), QRegularExpression::MultilineOption).match(out);
  return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

bool HavePoppler() {
  return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// Every page of `file` as a grey picture at a low resolution, in order.
std::vector<QByteArray> PagePictures(const QString& file) {
  QTemporaryDir out;
  QProcess run;
  run.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
            {QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-gray"), file, out.filePath("p")});
  std::vector<QByteArray> pages;
  if (!run.waitForFinished(120000) || run.exitCode() != 0) return pages;
  // The page numbers are padded to the same width: the names sort in order.
  for (const QString& name : QDir(out.path()).entryList(QDir::Files, QDir::Name)) {
    pages.push_back(Contents(out.filePath(name)));
  }
  return pages;
}

class PdfFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    DealSet(store_, kSet);
  }
  QString In(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  PrintTarget Target() {
    PrintTarget t;
    t.Destination = PrintTarget::Kind::PdfFile;
    t.Layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
    t.Resolution = 300;
    t.PdfEngine = &engine_;
    return t;
  }
  static RunSettings Sheets(int first, int sheets) {
    return RunSettings{.Sheets = sheets,
                       .FirstSheet = first,
                       .SetNumber = kSet,
                       .AnswerStrip = true,
                       .AnswerBoxes = true,
                       .SheetNumbers = true};
  }
  RunResult PrintToFolder(const QString& folder, int first, int sheets, const SheetDrawer& draw = {},
                          RunControl* control = nullptr) {
    PdfFolderDevice device(Target(), folder);
    return PrintRun(device, Glyphs(), store_.Sheets(), Sheets(first, sheets), draw, control);
  }
  // The whole set as the one-file device saves it.
  QString PrintOneFile() {
    PrintTarget target = Target();
    target.File = one_file_.filePath(SetFileName(kSet));
    PdfFileDevice device(target);
    EXPECT_FALSE(PrintRun(device, Glyphs(), store_.Sheets(), Sheets(0, 36)).Problem);
    return target.File;
  }
  QStringList Files(const QString& folder) const {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  }
  QStringList Files() const { return Files(dir_.path()); }
  // The names of sheets first+1..first+sheets, written out here rather than
  // made by the code under test.
  static QStringList SheetNames(int first, int sheets) {
    QStringList names;
    for (int n = first + 1; n <= first + sheets; ++n) names << QString::asprintf("numoria-482913-%02d.pdf", n);
    return names;
  }

  QTemporaryDir dir_;
  QTemporaryDir one_file_;
  SeededRandom random_{7};
  ProblemStore store_{random_};
  QPrinter engine_{QPrinter::HighResolution};
};

struct RangeCase {
  const char* Name;
  int First;  // 0-based
  int Sheets;
  friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.Name; }
};

class PdfFolderRange : public PdfFolder, public ::testing::WithParamInterface<RangeCase> {};

// Each sheet of the run is a one-page file of its own, named by its number
// in the set: a rest keeps the numbers of the set.
TEST_P(PdfFolderRange, EverySheetIsAOnePageFileNamedByItsNumberInTheSet) {
  const RangeCase c = GetParam();
  const RunResult result = PrintToFolder(dir_.path(), c.First, c.Sheets);
  EXPECT_FALSE(result.Problem) << result.Problem.Where.toStdString() << ": " << result.Problem.Detail.toStdString();
  EXPECT_EQ(result.HandedOver, c.Sheets);
  EXPECT_TRUE(result.ToFile);
  ASSERT_EQ(Files(), SheetNames(c.First, c.Sheets));
  for (int s = 0; s < c.Sheets; ++s) {
    const QString file = In(SheetNames(c.First, c.Sheets)[s]);
    SCOPED_TRACE(file.toStdString());
    EXPECT_EQ(WholePdfPages(Contents(file)), 1);
    if (HavePoppler()) {
      EXPECT_EQ(PdfTitle(file), SheetJobName(c.First + s, c.First + c.Sheets, kSet));
    }
  }
}

// And its page is exactly the page of that sheet in the one file of the set.
TEST_P(PdfFolderRange, EachFileHoldsThePageTheOneFileHasForItsSheet) {
  if (!HavePoppler()) GTEST_SKIP() << "needs pdftoppm and pdfinfo";
  const RangeCase c = GetParam();
  ASSERT_FALSE(PrintToFolder(dir_.path(), c.First, c.Sheets).Problem);
  const std::vector<QByteArray> set = PagePictures(PrintOneFile());
  ASSERT_EQ(set.size(), 36U);
  for (int s = 0; s < c.Sheets; ++s) {
    const QString file = In(SheetNames(c.First, c.Sheets)[s]);
    SCOPED_TRACE(file.toStdString());
    const std::vector<QByteArray> page = PagePictures(file);
    ASSERT_EQ(page.size(), 1U);
    const std::size_t sheet = static_cast<std::size_t>(c.First + s);
    EXPECT_TRUE(page[0] == set[sheet]);
    // The pictures tell the sheets apart.
    EXPECT_FALSE(page[0] == set[(sheet + 1) % set.size()]);
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, PdfFolderRange,
                         ::testing::Values(RangeCase{"WholeSet", 0, 36}, RangeCase{"RestFrom13", 12, 24},
                                           RangeCase{"LastSheet", 35, 1}),
                         [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.Name; });

TEST_F(PdfFolder, CancelKeepsTheFilesOfTheSheetsDone) {
  CancelAfter cancel(3);
  const RunResult result = PrintToFolder(dir_.path(), 0, 36, {}, &cancel);
  EXPECT_TRUE(result.Cancelled);
  EXPECT_FALSE(result.Problem);
  EXPECT_EQ(result.HandedOver, 3);
  EXPECT_EQ(Files(), SheetNames(0, 3));
}

// The answer key is one file of all its pages beside the sheets, named in
// the language the program speaks unless a name is given.
TEST_F(PdfFolder, TheAnswerKeyIsOneFileBesideTheSheets) {
  PrintTarget target = Target();
  target.File = one_file_.filePath(QStringLiteral("key.pdf"));
  PdfFileDevice one_file(target);
  ASSERT_FALSE(PrintAnswerKey(one_file, Glyphs(), store_.Sheets(), Sheets(0, 36)).Problem);
  const int pages = WholePdfPages(Contents(target.File));
  ASSERT_GT(pages, 1);

  struct KeyCase {
    const char* Name;
    QLocale Language;
    QString Given;     // the name passed to the device
    QString Expected;  // the file's name in the folder
  };
  const KeyCase cases[] = {
      {"Japanese", Japanese(), {}, QStringLiteral("numoria-482913-解答.pdf")},
      {"English", English(), {}, QStringLiteral("numoria-482913-answers.pdf")},
      {"Given", Japanese(), QStringLiteral("5年2組 解答.pdf"), QStringLiteral("5年2組 解答.pdf")},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QTemporaryDir folder;
    const ScopedLanguage language(c.Language);
    PdfFolderDevice device(Target(), folder.path(), c.Given);
    const RunResult result = PrintAnswerKey(device, Glyphs(), store_.Sheets(), Sheets(0, 36));
    EXPECT_FALSE(result.Problem);
    EXPECT_EQ(result.HandedOver, 36);
    ASSERT_EQ(Files(folder.path()), QStringList{c.Expected});
    const QString file = QDir(folder.path()).filePath(c.Expected);
    EXPECT_EQ(device.SavedFiles(), QStringList{file});
    EXPECT_EQ(WholePdfPages(Contents(file)), pages);
    if (HavePoppler()) {
      EXPECT_EQ(PdfTitle(file), AnswerKeyJobName(kSet, 0, 35));
      EXPECT_EQ(PagePictures(file), PagePictures(target.File));
    }
  }
}

// A folder the sheets cannot go to stops the run at the first sheet, and
// nothing is left behind.
TEST_F(PdfFolder, AFolderThatCannotBeWrittenStopsAtTheFirstSheet) {
  Write(In("a-file"), "not a folder");
  struct FolderCase {
    const char* Name;
    QString Folder;
    bool NeedsPermissions;  // root writes anywhere
  };
  const FolderCase cases[] = {
      {"BelowAFile", In("a-file"), false},
      {"Missing", In("missing/folder"), false},
      {"ReadOnly", In("read-only"), true},
  };
  ASSERT_TRUE(QDir().mkpath(In("read-only")));
  ASSERT_TRUE(QFile::setPermissions(In("read-only"), QFile::ReadOwner | QFile::ExeOwner));
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.NeedsPermissions && QFileInfo(In("read-only")).isWritable()) continue;
    const RunResult result = PrintToFolder(c.Folder, 0, 3);
    EXPECT_EQ(result.Problem.Cause, PrintProblem::Kind::FileNotWritable);
    EXPECT_EQ(result.Problem.Where, QDir::toNativeSeparators(QDir(c.Folder).filePath(SheetNames(0, 1)[0])));
    EXPECT_EQ(result.HandedOver, 0);
  }
  ASSERT_TRUE(QFile::setPermissions(In("read-only"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
  EXPECT_EQ(Files(), (QStringList{QStringLiteral("a-file"), QStringLiteral("read-only")}));
  EXPECT_EQ(Contents(In("a-file")), QByteArray("not a folder"));
  EXPECT_TRUE(Files(In("read-only")).isEmpty());
}

// A sheet that fails stops the run there: the sheets before it are saved
// and count as through, nothing of the failed sheet is left.
TEST_F(PdfFolder, ASheetThatFailsLeavesTheSheetsBeforeItAndNothingOfIt) {
  struct FailureCase {
    const char* Name;
    std::function<void(const QString& in_the_way)> Prepare;
    bool ThrowsWhileDrawn;
    PrintProblem::Kind Expected;
    bool NamesTheFile;
  };
  const FailureCase cases[] = {
      {"AFolderOfItsName", [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); }, false,
       PrintProblem::Kind::FileNotWritable, true},
      {"ItsDrawingFails", [](const QString&) {}, true, PrintProblem::Kind::InternalError, false},
  };
  constexpr int kFailing = 5;  // the sheet's number
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const QTemporaryDir folder;
    const QString failing = QDir(folder.path()).filePath(SheetNames(kFailing - 1, 1)[0]);
    c.Prepare(failing);
    int drawn = 0;
    const SheetDrawer draw = [&](Canvas& canvas, const GlyphTables& tables, const PageMetrics& m, const Sheet& sheet,
                                 const SheetOptions& o) {
      DrawSheet(canvas, tables, m, sheet, o);
      if (c.ThrowsWhileDrawn && ++drawn == kFailing) throw std::runtime_error("interrupted");
    };
    const RunResult result = PrintToFolder(folder.path(), 0, 8, draw);
    EXPECT_EQ(result.Problem.Cause, c.Expected);
    if (c.NamesTheFile) {
      EXPECT_EQ(result.Problem.Where, QDir::toNativeSeparators(failing));
    }
    EXPECT_EQ(result.HandedOver, kFailing - 1);
    QStringList expected = SheetNames(0, kFailing - 1);
    if (QFileInfo(failing).isDir()) {
      expected << QFileInfo(failing).fileName();
      EXPECT_TRUE(Files(failing).isEmpty());
    }
    EXPECT_EQ(Files(folder.path()), expected);
    for (int s = 0; s < kFailing - 1; ++s) {
      EXPECT_EQ(WholePdfPages(Contents(QDir(folder.path()).filePath(expected[s]))), 1) << s;
    }
  }
}

// A sheet's file from before is replaced whole by the new sheet.
TEST_F(PdfFolder, AnEarlierFileOfTheSheetsNameIsReplaced) {
  Write(In("numoria-482913-02.pdf"), "an earlier sheet");
  ASSERT_FALSE(PrintToFolder(dir_.path(), 0, 2).Problem);
  EXPECT_EQ(WholePdfPages(Contents(In("numoria-482913-02.pdf"))), 1);
  EXPECT_EQ(Files(), SheetNames(0, 2));
}

// The one file of a set is titled with the set, in the teacher's language.
TEST_F(PdfFolder, TheOneFileIsTitledWithTheSetInTheTeachersLanguage) {
  if (!HavePoppler()) GTEST_SKIP() << "needs pdfinfo";
  const struct {
    QLocale Language;
    const char* Title;
  } cases[] = {{English(), "Numoria worksheets, set 482913"}, {Japanese(), "Numoria 算数プリント セット 482913"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Title);
    const ScopedLanguage language(c.Language);
    EXPECT_EQ(PdfTitle(PrintOneFile()), QString::fromUtf8(c.Title));
  }
}

TEST(PdfFileNames, NameTheSetsFiles) {
  EXPECT_EQ(SheetFileName(kSet, 1), QStringLiteral("numoria-482913-01.pdf"));
  EXPECT_EQ(SheetFileName(kSet, 9), QStringLiteral("numoria-482913-09.pdf"));
  EXPECT_EQ(SheetFileName(kSet, 36), QStringLiteral("numoria-482913-36.pdf"));
  EXPECT_EQ(SheetFileName(100000, 12), QStringLiteral("numoria-100000-12.pdf"));
  EXPECT_EQ(SetFileName(kSet), QStringLiteral("numoria-482913.pdf"));
  {
    const ScopedLanguage japanese(Japanese());
    EXPECT_EQ(AnswerKeyFileName(kSet), QStringLiteral("numoria-482913-解答.pdf"));
  }
  const ScopedLanguage english(English());
  EXPECT_EQ(AnswerKeyFileName(kSet), QStringLiteral("numoria-482913-answers.pdf"));
}

// The files a run would write over: those of its sheets and key that exist,
// whatever else is in the folder.
TEST(PdfFileNames, ExistingFilesAreThoseARunWouldWriteOver) {
  const QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const ScopedLanguage japanese(Japanese());
  for (const char* name :
       {"numoria-482913-03.pdf", "numoria-482913-13.pdf", "numoria-482913-36.pdf", "numoria-482913-解答.pdf",
        "numoria-482913.pdf", "numoria-111111-04.pdf", "numoria-111111-解答.pdf", "numoria-482913-3.pdf"}) {
    Write(dir.filePath(QString::fromUtf8(name)), "x");
  }
  const auto in = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
  struct ExistingCase {
    const char* Name;
    int First;
    int Count;
    bool WithKey;
    QStringList Expected;
  };
  const ExistingCase cases[] = {
      {"WholeSetAndKey",
       0,
       36,
       true,
       {in("numoria-482913-03.pdf"), in("numoria-482913-13.pdf"), in("numoria-482913-36.pdf"),
        in("numoria-482913-解答.pdf")}},
      {"Rest", 12, 24, false, {in("numoria-482913-13.pdf"), in("numoria-482913-36.pdf")}},
      {"FirstTwoAndKey", 0, 2, true, {in("numoria-482913-解答.pdf")}},
      {"NoneOfThem", 3, 9, false, {}},
      // One sheet of the set: its own file, not its neighbours'.
      {"TheThirdSheetAlone", 2, 1, false, {in("numoria-482913-03.pdf")}},
      {"TheSheetsBeside", 1, 1, false, {}},
      {"TheSheetAfter", 3, 1, false, {}},
      {"TheLastSheetAlone", 35, 1, false, {in("numoria-482913-36.pdf")}},
  };
  for (const ExistingCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ExistingFiles(dir.path(), kSet, c.First, c.Count, c.WithKey), c.Expected);
  }
  EXPECT_EQ(ExistingFiles(dir.path(), 111111, 0, 36, true),
            (QStringList{in("numoria-111111-04.pdf"), in("numoria-111111-解答.pdf")}));
}

}  // namespace
}  // namespace numoria::test
