// What the spin edits make of what is typed into them, and what GO reads.

#include <gtest/gtest.h>

#include <ostream>

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QTest>

#include "printing/run/typed_numbers.h"
#include "render/page_metrics.h"
#include "support/app_fakes.h"
#include "window/spin_edit.h"

namespace numoria::test {
namespace {

// What a Japanese input method does once a text is converted: commits it
// to the widget that has the focus.
void CommitFromInputMethod(const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  ASSERT_NE(QGuiApplication::focusObject(), nullptr);
  QCoreApplication::sendEvent(QGuiApplication::focusObject(), &commit);
}

// Replaces the field's text by typing, as the user does: ASCII on the
// keyboard, anything else (full-width digits and signs) through the input
// method.
void Type(SpinEdit* spin, const QString& text) {
  spin->setFocus(Qt::MouseFocusReason);
  QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(spin, Qt::Key_Backspace);
  QString converted;
  for (const QChar c : text) {
    if (c.unicode() >= 0x80) {
      converted += c;
      continue;
    }
    if (!converted.isEmpty()) CommitFromInputMethod(std::exchange(converted, QString()));
    QTest::keyClick(spin, c.toLatin1());
  }
  if (!converted.isEmpty()) CommitFromInputMethod(converted);
  ASSERT_EQ(spin->text(), text) << "the field refused a keystroke";
}

struct TextCase {
  const char* name;
  QString typed;
  int sheets;           // what GO prints with this text in the sheet count
  QString sheets_text;  // the sheet count's text once the focus has left
  int tune;             // what GO reads with this text in a fine-tune
  QString tune_text;    // the fine-tune's text once the focus has left
};

// Test names show the case by its name only.
inline void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

// Not a whole number (a lone sign, a decimal, nothing) reads as the minimum.
// A sign and blanks around the digits are part of a whole number. A number
// too long for 32 bits is a whole number far out of range: it becomes the
// maximum, as a teacher asking for "as many as possible" would mean. What a
// Japanese input method types (full-width digits and signs, the minus sign
// U+2212, the long-vowel mark of the minus key in kana mode, the ideographic
// space) reads as its ASCII form. Once the focus leaves, the field shows the
// value GO reads.
// clang-format off
const TextCase kCases[] = {
    {"Zero",                "0",            1,  "1",  0,   "0"},
    {"Fifty",               "50",           36, "36", 16,  "16"},
    {"LoneMinus",           "-",            1,  "1",  -16, "-16"},
    {"Decimal",             "1.5",          1,  "1",  -16, "-16"},
    {"Empty",               "",             1,  "1",  -16, "-16"},
    {"PlusSign",            "+3",           3,  "3",  3,   "3"},
    {"LeadingBlank",        " 7",           7,  "7",  7,   "7"},
    {"UpperBound",          "36",           36, "36", 16,  "16"},
    {"BelowBoth",           "-17",          1,  "1",  -16, "-16"},
    {"Huge",                "99999999999",  36, "36", 16,  "16"},
    {"HugeNegative",        "-99999999999", 1,  "1",  -16, "-16"},
    {"FullWidthThree",      "３",           3,  "3",  3,   "3"},
    {"FullWidthTwelve",     "１２",         12, "12", 12,  "12"},
    {"FullWidthFifty",      "５０",         36, "36", 16,  "16"},
    {"FullWidthMinus",      "－５",         1,  "1",  -5,  "-5"},
    {"MinusSign",           "−５",          1,  "1",  -5,  "-5"},
    {"MinusSignAsciiDigit", "−5",           1,  "1",  -5,  "-5"},
    {"LongVowelMinus",      "ー２",         1,  "1",  -2,  "-2"},
    {"FullWidthPlus",       "＋７",         7,  "7",  7,   "7"},
    {"MixedWidths",         "１5",          15, "15", 15,  "15"},
    {"IdeographicSpace",    "\u3000８",     8,  "8",  8,   "8"},
    {"FullWidthLoneMinus",  "－",           1,  "1",  -16, "-16"},
    {"FullWidthDecimal",    "１．５",       1,  "1",  -16, "-16"},
    {"FullWidthHuge",       "９９９９９９９９９９９", 36, "36", 16, "16"},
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

TEST_P(SpinEditText, LeavingAFieldShowsTheValueGoReads) {
  const TextCase& c = GetParam();
  for (const char* name : {"sheetCountEdit", "glyphTuneEdit", "answerTuneEdit"}) {
    SCOPED_TRACE(name);
    TestWindow t;
    t.ShowActive();
    auto* spin = t.Control<SpinEdit>(name);
    const bool sheets = std::string(name) == "sheetCountEdit";
    Type(spin, c.typed);
    QTest::keyClick(spin, Qt::Key_Tab);
    EXPECT_FALSE(spin->hasFocus());
    EXPECT_EQ(spin->text(), sheets ? c.sheets_text : c.tune_text);
    EXPECT_EQ(spin->value(), sheets ? c.sheets : c.tune);
    EXPECT_TRUE(t.Device->Log.empty()) << "leaving a field prints nothing";
  }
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

TEST(SpinEdit, AnInputMethodCommitLandsInTheField) {
  TestWindow t;
  t.ShowActive();
  const std::pair<const char*, QString> commits[] = {{"sheetCountEdit", "３６"}, {"glyphTuneEdit", "－５"}};
  for (const auto& [name, text] : commits) {
    SCOPED_TRACE(name);
    auto* spin = t.Control<SpinEdit>(name);
    spin->setFocus(Qt::MouseFocusReason);
    spin->selectAll();
    CommitFromInputMethod(text);
    EXPECT_EQ(spin->text(), text);
  }
  QTest::keyClick(t.Control<SpinEdit>("glyphTuneEdit"), Qt::Key_Tab);
  EXPECT_EQ(t.Window->Settings().Sheets, 36);
  EXPECT_EQ(t.Window->Settings().GlyphTune, -5);
  EXPECT_EQ(t.Control<SpinEdit>("sheetCountEdit")->text(), QStringLiteral("36"));
  EXPECT_EQ(t.Control<SpinEdit>("glyphTuneEdit")->text(), QStringLiteral("-5"));
}

TEST(SpinEdit, AsksTheInputMethodForNumbers) {
  TestWindow t;
  t.ShowActive();
  // The sheet count takes digits only; the fine-tunes take a sign as well.
  const std::pair<const char*, Qt::InputMethodHints> fields[] = {{"sheetCountEdit", Qt::ImhDigitsOnly},
                                                                 {"glyphTuneEdit", Qt::ImhFormattedNumbersOnly},
                                                                 {"answerTuneEdit", Qt::ImhFormattedNumbersOnly}};
  for (const auto& [name, hints] : fields) {
    SCOPED_TRACE(name);
    t.Control<SpinEdit>(name)->setFocus(Qt::TabFocusReason);
    // What the platform's input method asks the widget with the focus.
    QInputMethodQueryEvent query(Qt::ImHints | Qt::ImEnabled);
    ASSERT_NE(QGuiApplication::focusObject(), nullptr);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
    EXPECT_TRUE(query.value(Qt::ImEnabled).toBool());
    EXPECT_EQ(Qt::InputMethodHints(query.value(Qt::ImHints).toInt()) & hints, hints);
  }
}

TEST(SpinEdit, WholeNumbers) {
  // clang-format off
  const std::pair<QString, std::optional<std::int32_t>> cases[] = {
      {"12", 12},        {"-12", -12},       {" 7 ", 7},          {"+0", 0},
      {"-", {}},         {"+", {}},          {"", {}},            {"1.5", {}},
      {"1e3", {}},       {"- 3", {}},        {"3-", {}},          {"２", 2},
      {"－１２", -12},   {"＋０", 0},        {"−３", -3},         {"ー３", -3},
      {"３－", {}},      {"－－３", {}},     {"①", {}},           {"²", {}},
      {"2147483647", 2147483647}, {"2147483648", 2147483647}, {"-99999999999", -2147483647 - 1},
      {"２１４７４８３６４８", 2147483647},
  };
  // clang-format on
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(ParseWholeNumber(text), expected) << '"' << text.toStdString() << '"';
  }
}

}  // namespace
}  // namespace numoria::test
