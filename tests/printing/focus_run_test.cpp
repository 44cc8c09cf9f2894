// A print run and an answer key of a focus set: the run's focus reaches
// every sheet and the key; and the names its jobs would carry.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include "printing/pdf/pdf_file_device.h"
#include "printing/run/job_names.h"
#include "printing/run/print_run.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_key.h"
#include "support/languages.h"
#include "support/render_support.h"
#include "types/generation.h"

namespace numoria {
namespace {

using namespace numoria::test;

// A device that keeps what every page was drawn with.
class PageRecorder final : public PrintDevice {
 public:
  // Owns the canvases through pointers, so an address handed out by NewPage stays valid while the
  // vector grows with later pages.
  std::vector<std::unique_ptr<RecordingCanvas>> Pages;
  // The same A4 size the test computes its metrics from; with another size here the run and the
  // expected drawings would be laid out differently.
  QSize PageSize() override { return {kA4Width, kA4Height}; }
  // A job starts with its first page already open, so a one-page job records one canvas without a
  // further NewPage call. Both arguments are ignored.
  Canvas* BeginJob(int, int) override { return NewPage(); }
  Canvas* NewPage() override {
    Pages.push_back(std::make_unique<RecordingCanvas>());
    return Pages.back().get();
  }
  // Counts jobs, not pages: a job of several pages adds one. SheetsThrough reports this count.
  bool EndJob() override {
    ++ended_;
    return true;
  }
  // Pages recorded before an abort stay in Pages, and the job is not counted as ended.
  void AbortJob() noexcept override {}
  bool Finish() override { return true; }
  int SheetsThrough() const override { return ended_; }
  PrintProblem Problem() const override { return {}; }

 private:
  int ended_ = 0;
};

// Deals the set into a store of its own and returns the sheets by value, since the store is gone
// on return. The fixed seed keeps the random source the same on each call.
SheetTable DealOf(std::int32_t set_number, Focus focus) {
  SeededRandom own(1);
  auto store = std::make_unique<ProblemStore>(own);
  DealSet(*store, set_number, focus);
  return store->Sheets();
}

TEST(FocusRun, EverySheetAndTheKeyAreDrawnForTheSetsFocus) {
  // One set of glyphs serves both the runs and the expected drawings, so a difference in the
  // recorded operations cannot come from the glyphs.
  FakeGlyphs glyphs;
  // The tunes 3 and -2 must equal GlyphTune and AnswerTune in the settings below, or the expected
  // pages are measured differently from the printed ones.
  const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, 3, -2);
  for (Focus focus : kFocuses) {
    SCOPED_TRACE(FocusName(focus));
    const SheetTable table = DealOf(482913, focus);
    RunSettings settings;
    // Counted from zero: 10 with three sheets covers table entries 10 to 12, numbered 11 to 13 on
    // paper.
    settings.FirstSheet = 10;
    settings.Sheets = 3;
    settings.SetNumber = 482913;
    settings.GlyphTune = 3;
    settings.AnswerTune = -2;
    settings.AnswerBoxes = true;
    settings.SheetNumbers = true;
    settings.Focus = focus;

    PageRecorder sheets;
    ASSERT_EQ(PrintRun(sheets, glyphs.Store(), table, settings).HandedOver, 3);
    // Must stop the test on a mismatch, because the loop below indexes Pages without a check of
    // its own.
    ASSERT_EQ(sheets.Pages.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      RecordingCanvas expected;
      // Draws the sheet directly, without the run, as the reference. For i = 0 it takes table
      // entry 10 and gives it the number 11; the focus is passed here explicitly, so a run that
      // dropped it would show up wherever the drawing depends on it.
      DrawSheet(expected, glyphs.Tables(), m, table[static_cast<std::size_t>(10 + i)],
                {.AnswerStrip = true,
                 .AnswerBoxes = true,
                 .SheetNumber = true,
                 .SetNumber = 482913,
                 .SheetIndex = 11 + i,
                 .Focus = focus});
      EXPECT_EQ(sheets.Pages[static_cast<std::size_t>(i)]->Ops(), expected.Ops()) << "sheet " << 11 + i;
    }

    PageRecorder key;
    // The result counts the sheets the key covers, not its pages: three sheets are handed over
    // while a single page is drawn.
    ASSERT_EQ(PrintAnswerKey(key, glyphs.Store(), table, settings).HandedOver, 3);
    ASSERT_EQ(key.Pages.size(), 1u);
    RecordingCanvas expected;
    // The range is zero-based and includes both ends: first sheet 10, last sheet 10 + 3 - 1 = 12.
    DrawAnswerKeyPage(expected, glyphs.Tables(), m, table, 482913, 10, 12, 0, focus);
    EXPECT_EQ(key.Pages[0]->Ops(), expected.Ops());
  }
}

TEST(FocusRun, JobNamesNameTheUnit) {
  struct Case {
    Focus focus;
    // Expected names are kept as UTF-8, because the minus, times and division signs lie outside
    // Latin-1 or ASCII; they are decoded with fromUtf8 when compared.
    const char* sheet;
    const char* key;
  };
  // clang-format off
  const Case cases[] = {
      {Focus::All, "Numoria worksheet 12 of 36, set 482913", "Numoria answer key, set 482913, sheets 1-36"},
      {Focus::Decimals, "Numoria worksheet 12 of 36, set 482913, decimals + and \u2212",
       "Numoria answer key, set 482913, sheets 1-36, decimals + and \u2212"},
      {Focus::FractionSums, "Numoria worksheet 12 of 36, set 482913, fractions + and \u2212",
       "Numoria answer key, set 482913, sheets 1-36, fractions + and \u2212"},
      {Focus::FractionProducts, "Numoria worksheet 12 of 36, set 482913, fractions \u00d7",
       "Numoria answer key, set 482913, sheets 1-36, fractions \u00d7"},
      {Focus::FractionQuotients, "Numoria worksheet 12 of 36, set 482913, fractions \u00f7",
       "Numoria answer key, set 482913, sheets 1-36, fractions \u00f7"},
      {Focus::WholeNumbers, "Numoria worksheet 12 of 36, set 482913, whole numbers",
       "Numoria answer key, set 482913, sheets 1-36, whole numbers"},
      {Focus::AddCarry, "Numoria worksheet 12 of 36, set 482913, adding with carrying",
       "Numoria answer key, set 482913, sheets 1-36, adding with carrying"},
      {Focus::DivideRemainder, "Numoria worksheet 12 of 36, set 482913, dividing with a remainder",
       "Numoria answer key, set 482913, sheets 1-36, dividing with a remainder"},
      {Focus::ColumnAdd2, "Numoria worksheet 12 of 36, set 482913, column adding, 2 digits",
       "Numoria answer key, set 482913, sheets 1-36, column adding, 2 digits"},
      {Focus::ColumnMultiply2, "Numoria worksheet 12 of 36, set 482913, column multiplying by 2 digits",
       "Numoria answer key, set 482913, sheets 1-36, column multiplying by 2 digits"},
      {Focus::LongDivision1, "Numoria worksheet 12 of 36, set 482913, long division by 1 digit",
       "Numoria answer key, set 482913, sheets 1-36, long division by 1 digit"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(FocusName(c.focus));
    // The sheet index is zero-based and the total is a plain count, so 11 and 36 give "12 of 36".
    EXPECT_EQ(SheetJobName(11, 36, 482913, c.focus), QString::fromUtf8(c.sheet));
    // Takes the first and last sheet, both zero-based and included: 0 and 35 give "sheets 1-36".
    EXPECT_EQ(AnswerKeyJobName(482913, 0, 35, c.focus), QString::fromUtf8(c.key));
  }
  // Without a set number, as before, and the unit after it.
  EXPECT_EQ(SheetJobName(2, 12), QStringLiteral("Numoria worksheet 3 of 12"));
  // A set number of 0 leaves the set out of the name, while the unit still follows the count.
  EXPECT_EQ(SheetJobName(2, 12, 0, Focus::FractionQuotients),
            QString::fromUtf8("Numoria worksheet 3 of 12, fractions \u00f7"));
  // Here too 0 drops the set number; the indexes 0 and 11 become "sheets 1-12".
  EXPECT_EQ(AnswerKeyJobName(0, 0, 11), QStringLiteral("Numoria answer key, sheets 1-12"));
}

// In Japanese the unit is named in Japanese, on the jobs and the PDF files'
// titles alike; the fourteen-type set's names stay as they were.
TEST(FocusRun, JobNamesNameTheUnitInJapaneseInJapanese) {
  // A named local, so that it lives until the test ends; a temporary would be destroyed before the
  // names in the loop are built.
  const ScopedLanguage japanese(Japanese());
  struct Case {
    Focus focus;
    const char* sheet;
    const char* key;
    // The PDF title, which carries the set and the unit but no sheet position or range.
    const char* file;
  };
  // clang-format off
  const Case cases[] = {
      {Focus::All, "Numoria 算数プリント 12/36 セット 482913", "Numoria 解答 セット 482913 プリント 1〜36",
       "Numoria 算数プリント セット 482913"},
      {Focus::FractionQuotients, "Numoria 算数プリント 12/36 セット 482913 分数のわり算",
       "Numoria 解答 セット 482913 プリント 1〜36 分数のわり算", "Numoria 算数プリント セット 482913 分数のわり算"},
      {Focus::Decimals, "Numoria 算数プリント 12/36 セット 482913 小数のたし算・ひき算",
       "Numoria 解答 セット 482913 プリント 1〜36 小数のたし算・ひき算",
       "Numoria 算数プリント セット 482913 小数のたし算・ひき算"},
      {Focus::AddTo10, "Numoria 算数プリント 12/36 セット 482913 たし算（10まで）",
       "Numoria 解答 セット 482913 プリント 1〜36 たし算（10まで）",
       "Numoria 算数プリント セット 482913 たし算（10まで）"},
      {Focus::DivideRemainder, "Numoria 算数プリント 12/36 セット 482913 あまりのあるわり算",
       "Numoria 解答 セット 482913 プリント 1〜36 あまりのあるわり算",
       "Numoria 算数プリント セット 482913 あまりのあるわり算"},
      {Focus::ColumnSubtract3, "Numoria 算数プリント 12/36 セット 482913 3けたのひき算の筆算",
       "Numoria 解答 セット 482913 プリント 1〜36 3けたのひき算の筆算",
       "Numoria 算数プリント セット 482913 3けたのひき算の筆算"},
      {Focus::LongDivision2, "Numoria 算数プリント 12/36 セット 482913 わり算の筆算（÷2けた）",
       "Numoria 解答 セット 482913 プリント 1〜36 わり算の筆算（÷2けた）",
       "Numoria 算数プリント セット 482913 わり算の筆算（÷2けた）"},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The expectations below let the loop go on after a failure, so the trace tells which focus a
    // message belongs to.
    SCOPED_TRACE(FocusName(c.focus));
    EXPECT_EQ(SheetJobName(11, 36, 482913, c.focus), QString::fromUtf8(c.sheet));
    EXPECT_EQ(AnswerKeyJobName(482913, 0, 35, c.focus), QString::fromUtf8(c.key));
    // Called on the class, without a device or an open file; it is given no sheet numbers, so one
    // title stands for the whole document.
    EXPECT_EQ(PdfFileDevice::DocumentTitle(482913, c.focus), QString::fromUtf8(c.file));
  }
}

}  // namespace
}  // namespace numoria
