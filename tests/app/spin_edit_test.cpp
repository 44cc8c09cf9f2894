// What the spin edits make of what is typed into them, and what GO reads.

#include <gtest/gtest.h>

#include <ostream>

#include <QTest>

#include "app/spin_edit.h"
#include "render/page_metrics.h"
#include "support/app_fakes.h"

namespace numoria::test {
namespace {

// Replaces the field's text by typing, as the user does.
void Type(SpinEdit* spin, const QString& text) {
  spin->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(spin, Qt::Key_Backspace);
  QTest::keyClicks(spin, text);
  ASSERT_EQ(spin->text(), text) << "the field refused a keystroke";
}

struct TextCase {
  const char* name;
  QString typed;
  int sheets;           // what GO prints with this text in the sheet count
  QString sheets_text;  // the sheet count's text after GO
  int tune;             // what GO reads with this text in a fine-tune
  QString tune_text;    // the fine-tune's text after GO
};

// Test names show the case by its name only.
inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Not a whole number (a lone sign, a decimal, nothing) reads as the minimum
// and is left as typed. A sign and blanks around the digits are part of a
// whole number. A number too long for 32 bits is a whole number far out of
// range: it becomes the maximum, as a teacher asking for "as many as
// possible" would mean.
// clang-format off
const TextCase kCases[] = {
    {"Zero", "0", 1, "1", 0, "0"},
    {"Fifty", "50", 36, "36", 16, "16"},
    {"LoneMinus", "-", 1, "-", -16, "-"},
    {"Decimal", "1.5", 1, "1.5", -16, "1.5"},
    {"Empty", "", 1, "", -16, ""},
    {"PlusSign", "+3", 3, "+3", 3, "+3"},
    {"LeadingBlank", " 7", 7, " 7", 7, " 7"},
    {"UpperBound", "36", 36, "36", 16, "16"},
    {"BelowBoth", "-17", 1, "1", -16, "-16"},
    {"Huge", "99999999999", 36, "36", 16, "16"},
};
// clang-format on

class SpinEditText : public ::testing::TestWithParam<TextCase> {};

TEST_P(SpinEditText, SheetCountGoPrints) {
  const TextCase& c = GetParam();
  TestWindow t;
  t.ShowActive();
  auto* spin = t.Control<SpinEdit>("sheetCountEdit");
  Type(spin, c.typed);
  t.ClickGo();
  EXPECT_EQ(static_cast<int>(t.Device->Jobs.size()), c.sheets);
  EXPECT_EQ(spin->text(), c.sheets_text);
  EXPECT_TRUE(t.Dialogs->Errors.empty());
}

TEST_P(SpinEditText, FineTunesGoReads) {
  const TextCase& c = GetParam();
  for (const char* name : {"glyphTuneEdit", "answerTuneEdit"}) {
    SCOPED_TRACE(name);
    TestWindow t;
    t.ShowActive();
    auto* spin = t.Control<SpinEdit>(name);
    Type(spin, c.typed);
    const bool glyph = std::string(name) == "glyphTuneEdit";
    t.ClickGo();
    EXPECT_EQ(spin->text(), c.tune_text);
    EXPECT_EQ(glyph ? t.Window->Settings().GlyphTune : t.Window->Settings().AnswerTune, c.tune);
    // What was printed was drawn with that fine-tune: the first circled
    // number's cell is one problem glyph wide, the strip's answers use the
    // answer cell.
    ASSERT_EQ(t.Device->Jobs.size(), 1u);
    const PageMetrics m =
        ComputePageMetrics(t.Device->Page.width(), t.Device->Page.height(), glyph ? c.tune : 0, glyph ? 0 : c.tune);
    bool saw_grid_number = false, saw_answer_cell = false;
    for (const CanvasOp& op : t.Device->Jobs[0].Ops()) {
      if (op.Op != CanvasOp::Kind::Stretch) continue;
      const int w = op.Rect.Right - op.Rect.Left, h = op.Rect.Bottom - op.Rect.Top;
      if (op.Glyph == GlyphId::Circled1 && op.Rect.Top == m.GridTop) {
        saw_grid_number = true;
        EXPECT_EQ(w, m.GlyphWidth);
        EXPECT_EQ(h, m.GlyphHeight);
      }
      if (w == m.AnswerGlyphWidth && h == m.AnswerGlyphHeight) saw_answer_cell = true;
    }
    EXPECT_TRUE(saw_grid_number);
    EXPECT_TRUE(saw_answer_cell);
  }
}

TEST_P(SpinEditText, LeavingTheFieldRewritesOnlyValuesOutOfRange) {
  const TextCase& c = GetParam();
  TestWindow t;
  t.ShowActive();
  auto* spin = t.Control<SpinEdit>("sheetCountEdit");
  Type(spin, c.typed);
  QTest::keyClick(spin, Qt::Key_Tab);
  EXPECT_FALSE(spin->hasFocus());
  EXPECT_EQ(spin->text(), c.sheets_text);
  EXPECT_EQ(spin->value(), c.sheets);
  EXPECT_TRUE(t.Device->Log.empty()) << "leaving a field prints nothing";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, SpinEditText, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(SpinEdit, ArrowsAndButtonsStepByOneWithinTheRange) {
  TestWindow t;
  t.ShowActive();
  auto* spin = t.Control<SpinEdit>("glyphTuneEdit");
  spin->setFocus();
  QTest::keyClick(spin, Qt::Key_Up);
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->text(), QStringLiteral("2"));
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(spin->value(), 1);
  spin->stepBy(100);
  EXPECT_EQ(spin->value(), 16);
  spin->stepBy(1);
  EXPECT_EQ(spin->value(), 16);

  // From text that is no number, a step starts at the minimum.
  Type(spin, QStringLiteral("-"));
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->text(), QStringLiteral("-15"));
  // From a value out of range, a step lands inside it.
  Type(spin, QStringLiteral("50"));
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->text(), QStringLiteral("16"));
}

TEST(SpinEdit, WholeNumbers) {
  // clang-format off
  const std::pair<QString, std::optional<std::int32_t>> cases[] = {
      {"12", 12},        {"-12", -12},       {" 7 ", 7},          {"+0", 0},
      {"-", {}},         {"+", {}},          {"", {}},            {"1.5", {}},
      {"1e3", {}},       {"- 3", {}},        {"3-", {}},          {"２", {}},
      {"2147483647", 2147483647}, {"2147483648", 2147483647}, {"-99999999999", -2147483647 - 1},
  };
  // clang-format on
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(SpinEdit::ParseWholeNumber(text), expected) << '"' << text.toStdString() << '"';
  }
}

}  // namespace
}  // namespace numoria::test
