// Problems, answers and labels as text: a record of every type against the
// text the sheet shows, and every problem the review lists (and every unit
// deals) read back by exact arithmetic, which must give the answer written
// beside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_strip.h"
#include "render/bodies/bodies.h"
#include "render/bodies/column_cell.h"
#include "render/problem_text.h"
#include "render/recording_canvas.h"
#include "render/sheet_frame.h"
#include "render/sheet_label.h"
#include "support/pools.h"
#include "support/rational.h"
#include "support/render_support.h"
#include "types/generation.h"

namespace numoria::test {
namespace {

Problem Record(std::initializer_list<std::int32_t> fields) {
  Problem p;
  int i = 0;
  for (const std::int32_t f : fields) p[i++] = f;
  return p;
}

struct TextCase {
  int type;
  Problem record;
  const char* problem;
  const char* answer;
};

// Records as the rules list them (fields 0..5 the operands, 6..8 the
// answer; the units' a, b, answer and remainder in fields 0, 1, 6, 7).
const TextCase kCases[] = {
    {1, Record({7, 8, 5, 0, 0, 0, 12, 8}), "7.8 + 5", "12.8"},
    {1, Record({1, 2, 3, 0, 0, 0, 4, 2}), "1.2 + 3", "4.2"},
    {2, Record({5, 9, 2, 0, 0, 0, 3, 9}), "5.9 − 2", "3.9"},
    {2, Record({2, 4, 2, 0, 0, 0, 0, 4}), "2.4 − 2", "0.4"},
    {3, Record({3, 8, 3, 5, 0, 0, 0, 39, 40}), "3/8 + 3/5", "39/40"},
    {3, Record({5, 6, 4, 5, 0, 0, 1, 19, 30}), "5/6 + 4/5", "1 19/30"},
    {4, Record({7, 8, 5, 8, 0, 0, 0, 1, 4}), "7/8 − 5/8", "1/4"},
    {5, Record({2, 3, 2, 9, 0, 0, 0, 4, 9}), "2/3 − 2/9", "4/9"},
    {6, Record({8, 2, 7, 0, 0, 0, 7, 5, 7}), "8 − 2/7", "7 5/7"},
    {7, Record({3, 2, 2, 3, 0, 0, 4, 1, 11}), "3/22 × 30", "4 1/11"},
    {7, Record({7, 2, 7, 3, 3, 0, 8, 5, 9}), "7/27 × 33", "8 5/9"},
    {8, Record({1, 4, 9, 5, 7, 0, 1, 2, 63}), "1 4/9 × 5/7", "1 2/63"},
    {8, Record({2, 3, 5, 2, 7, 0, 0, 26, 35}), "2 3/5 × 2/7", "26/35"},
    {9, Record({4, 9, 3, 0, 0, 0, 0, 4, 27}), "4/9 ÷ 3", "4/27"},
    {10, Record({4, 3, 3, 8, 9, 0, 0, 3, 22}), "4/33 ÷ 8/9", "3/22"},
    {11, Record({1, 8, 2, 3, 0, 0, 27}), "18 ÷ 2 × 3", "27"},
    {12, Record({9, 1, 3, 5, 7, 0, 86}), "91 − 35 ÷ 7", "86"},
    {13, Record({8, 4, 1, 5, 8, 6, 6}), "84 ÷ (15 − 8) − 6", "6"},
    // Type 14's dividend has no leading zeros: hundreds in field 5, tens in 0.
    {14, Record({4, 4, 4, 2, 9, 0, 121}), "44 ÷ 4 × (2 + 9)", "121"},
    {14, Record({2, 6, 9, 1, 8, 1, 126}), "126 ÷ 9 × (1 + 8)", "126"},
    {14, Record({0, 8, 2, 1, 3, 0, 16}), "8 ÷ 2 × (1 + 3)", "16"},
    {15, Record({7, 3, 0, 0, 0, 0, 10}), "7 + 3", "10"},
    {16, Record({10, 4, 0, 0, 0, 0, 6}), "10 − 4", "6"},
    {17, Record({7, 5, 0, 0, 0, 0, 12}), "7 + 5", "12"},
    {18, Record({13, 8, 0, 0, 0, 0, 5}), "13 − 8", "5"},
    {19, Record({6, 7, 0, 0, 0, 0, 42}), "6 × 7", "42"},
    {20, Record({56, 8, 0, 0, 0, 0, 7}), "56 ÷ 8", "7"},
    {21, Record({38, 5, 0, 0, 0, 0, 7, 3}), "38 ÷ 5", "7 R 3"},
    {21, Record({9, 2, 0, 0, 0, 0, 4, 1}), "9 ÷ 2", "4 R 1"},
};

// The column units' records (a, b in fields 0, 1; the answer and the
// remainder in 6, 7), written on one line; their answers up to five digits.
const TextCase kColumnCases[] = {
    {22, Record({47, 38, 0, 0, 0, 0, 85}), "47 + 38", "85"},
    {22, Record({99, 99, 0, 0, 0, 0, 198}), "99 + 99", "198"},
    {23, Record({52, 17, 0, 0, 0, 0, 35}), "52 − 17", "35"},
    {23, Record({11, 10, 0, 0, 0, 0, 1}), "11 − 10", "1"},
    {24, Record({999, 999, 0, 0, 0, 0, 1998}), "999 + 999", "1998"},
    {24, Record({356, 478, 0, 0, 0, 0, 834}), "356 + 478", "834"},
    {25, Record({702, 358, 0, 0, 0, 0, 344}), "702 − 358", "344"},
    {25, Record({101, 100, 0, 0, 0, 0, 1}), "101 − 100", "1"},
    {26, Record({236, 4, 0, 0, 0, 0, 944}), "236 × 4", "944"},
    {26, Record({999, 9, 0, 0, 0, 0, 8991}), "999 × 9", "8991"},
    {27, Record({999, 99, 0, 0, 0, 0, 98901}), "999 × 99", "98901"},
    {27, Record({11, 11, 0, 0, 0, 0, 121}), "11 × 11", "121"},
    {28, Record({857, 6, 0, 0, 0, 0, 142, 5}), "857 ÷ 6", "142 R 5"},
    {28, Record({20, 2, 0, 0, 0, 0, 10, 0}), "20 ÷ 2", "10"},
    {29, Record({999, 11, 0, 0, 0, 0, 90, 9}), "999 ÷ 11", "90 R 9"},
    {29, Record({11, 11, 0, 0, 0, 0, 1, 0}), "11 ÷ 11", "1"},
};

TEST(ProblemText, EveryTypeReadsAsTheSheetPrintsIt) {
  for (const auto& cases : {std::span<const TextCase>(kCases), std::span<const TextCase>(kColumnCases)}) {
    for (const TextCase& c : cases) {
      SCOPED_TRACE(c.problem);
      EXPECT_EQ(ProblemText(c.type, c.record), QString::fromUtf8(c.problem)) << "type " << c.type;
      EXPECT_EQ(AnswerText(c.type, c.record, QStringLiteral("R")), QString::fromUtf8(c.answer)) << "type " << c.type;
    }
  }
  EXPECT_EQ(ProblemText(0, Problem{}), QString());
  EXPECT_EQ(ProblemText(kLastProblemType + 1, Problem{}), QString());
  EXPECT_EQ(AnswerText(kLastProblemType + 1, Problem{}, QStringLiteral("R")), QString());
}

// The remainder's word is the language's; a remainder of 0 has none.
TEST(ProblemText, ARemainderIsWrittenWithTheWordGiven) {
  EXPECT_EQ(AnswerText(21, Record({38, 5, 0, 0, 0, 0, 7, 3}), QStringLiteral("あまり")), QStringLiteral("7 あまり 3"));
  EXPECT_EQ(AnswerText(21, Record({35, 5, 0, 0, 0, 0, 7, 0}), QStringLiteral("あまり")), QStringLiteral("7"));
  EXPECT_EQ(AnswerText(20, Record({35, 5, 0, 0, 0, 0, 7, 0}), QStringLiteral("あまり")), QStringLiteral("7"));
  // Long division's too, by one digit and by two.
  EXPECT_EQ(AnswerText(28, Record({857, 6, 0, 0, 0, 0, 142, 5}), QStringLiteral("あまり")),
            QStringLiteral("142 あまり 5"));
  EXPECT_EQ(AnswerText(28, Record({856, 4, 0, 0, 0, 0, 214, 0}), QStringLiteral("あまり")), QStringLiteral("214"));
  EXPECT_EQ(AnswerText(29, Record({500, 23, 0, 0, 0, 0, 21, 17}), QStringLiteral("あまり")),
            QStringLiteral("21 あまり 17"));
  EXPECT_EQ(AnswerText(29, Record({506, 23, 0, 0, 0, 0, 22, 0}), QStringLiteral("あまり")), QStringLiteral("22"));
  // The other column units never carry a remainder's word.
  for (int type = kFirstColumnType; type <= kLastProblemType - 2; ++type) {
    EXPECT_EQ(AnswerText(type, Record({40, 5, 0, 0, 0, 0, 45, 3}), QStringLiteral("あまり")), QStringLiteral("45"))
        << "type " << type;
  }
}

// The label in text is the label's pictures, digit for digit.
TEST(ProblemText, TheLabelIsTheSheetsLabel) {
  EXPECT_EQ(SheetLabelText(482913, 12, Focus::All), QStringLiteral("482913-12"));
  EXPECT_EQ(SheetLabelText(482913, 12, Focus::FractionQuotients), QStringLiteral("482913-12-4"));
  EXPECT_EQ(SheetLabelText(100000, 1, Focus::DivideRemainder), QStringLiteral("100000-1-12"));
  for (const Focus focus : kFocuses) {
    const QString text = SheetLabelText(731001, 36, focus);
    const std::vector<GlyphId> glyphs = SheetLabelGlyphs(731001, 36, focus);
    ASSERT_EQ(text.size(), static_cast<qsizetype>(glyphs.size()));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
      const QChar expected = glyphs[i] == GlyphId::Minus
                                 ? QChar(u'-')
                                 : QChar(u'0' + static_cast<int>(glyphs[i]) - static_cast<int>(GlyphId::Digit0));
      EXPECT_EQ(text[static_cast<qsizetype>(i)], expected);
    }
  }
}

// The character a picture of a problem or an answer stands for in the text.
QString CharacterOf(GlyphId glyph) {
  const int id = static_cast<int>(glyph);
  if (id >= static_cast<int>(GlyphId::Digit0) && id <= static_cast<int>(GlyphId::Digit9)) {
    return QString(QChar(u'0' + id - static_cast<int>(GlyphId::Digit0)));
  }
  switch (glyph) {
    case GlyphId::Plus: return QStringLiteral("+");
    case GlyphId::Minus: return QStringLiteral("\u2212");
    case GlyphId::Times: return QStringLiteral("\u00D7");
    case GlyphId::Divide: return QStringLiteral("\u00F7");
    case GlyphId::Equals: return QStringLiteral("=");
    case GlyphId::OpenParen: return QStringLiteral("(");
    case GlyphId::CloseParen: return QStringLiteral(")");
    case GlyphId::DecimalMark: return QStringLiteral(".");
    case GlyphId::RemainderR: return QStringLiteral("R");
    case GlyphId::DivisionBracket: return QStringLiteral("厂");
    default: return QStringLiteral("?");
  }
}

// The pictures a drawing stamps, each once (a stamp is drawn several times
// over, in place), as characters: in drawing order, and sorted.
struct Stamped {
  QString InOrder;
  QString Sorted;
};
Stamped StampedCharacters(const RecordingCanvas& canvas) {
  Stamped s;
  const CanvasOp* last = nullptr;
  for (const CanvasOp& op : canvas.Ops()) {
    if (op.Op != CanvasOp::Kind::Stretch) continue;
    if (last != nullptr && last->Glyph == op.Glyph && last->Rect == op.Rect) continue;
    last = &op;
    s.InOrder += CharacterOf(op.Glyph);
  }
  std::u16string sorted = s.InOrder.toStdU16String();
  std::sort(sorted.begin(), sorted.end());
  s.Sorted = QString::fromStdU16String(sorted);
  return s;
}

// The characters of a text that a picture stands for, sorted.
QString SortedMarks(QString text) {
  text.remove(u' ').remove(u'/');
  std::u16string sorted = text.toStdU16String();
  std::sort(sorted.begin(), sorted.end());
  return QString::fromStdU16String(sorted);
}

// The text holds exactly the pictures the sheet draws for the problem and
// its answer (a bar is the fraction's slash); where a type's body stands on
// one line, in the order drawn, the equals sign after the units' facts.
TEST(ProblemText, EveryTypeWritesThePicturesTheSheetDraws) {
  FakeGlyphs glyphs;
  const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, 0, 0);
  for (const TextCase& c : kCases) {
    SCOPED_TRACE(c.problem);
    RecordingCanvas body;
    Renderer r(body, glyphs.Tables(), m);
    DrawProblemBody(r, c.type, 3, c.type > kProblemTypes ? 0 : (c.type - 1) % 2, c.record, SlotOriginY(m, 3));
    const Stamped drawn = StampedCharacters(body);
    const QString text = ProblemText(c.type, c.record) + (c.type > kProblemTypes ? QStringLiteral("=") : QString());
    EXPECT_EQ(drawn.Sorted, SortedMarks(text)) << "type " << c.type;
    const bool one_line = c.type <= 2 || c.type >= 11;
    if (one_line) {
      EXPECT_EQ(drawn.InOrder, QString(text).remove(u' ')) << "type " << c.type;
    }

    RecordingCanvas answer;
    Renderer a(answer, glyphs.Tables(), m);
    DrawAnswerValue(a, c.type, c.record, RemainderWord::R, AnswerRoom(m));
    const Stamped answered = StampedCharacters(answer);
    const QString answer_text = AnswerText(c.type, c.record, QStringLiteral("R"));
    EXPECT_EQ(answered.Sorted, SortedMarks(answer_text)) << "type " << c.type;
    if (one_line) {
      EXPECT_EQ(answered.InOrder, QString(answer_text).remove(u' ')) << "type " << c.type;
    }
  }
}

// A column problem's text holds the numbers and the operator its body
// writes out in columns, digit for digit; long division writes no ÷ but its
// bracket 厂 between divisor and dividend.
TEST(ProblemText, AColumnProblemsTextHoldsWhatItsBodyWrites) {
  FakeGlyphs glyphs;
  const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, 0, 0);
  for (const TextCase& c : kColumnCases) {
    SCOPED_TRACE(c.problem);
    const auto unit =
        std::find_if(kFocuses.begin(), kFocuses.end(), [&](Focus f) { return FocusTypes(f).front() == c.type; });
    ASSERT_NE(unit, kFocuses.end());
    RecordingCanvas body;
    Renderer r(body, glyphs.Tables(), m);
    DrawColumnProblem(r, c.type, c.record, ColumnCellOf(m, FocusProblemsPerSheet(*unit), 0));
    QString text = ProblemText(c.type, c.record);
    text.replace(QStringLiteral("\u00F7"), QStringLiteral("厂"));
    EXPECT_EQ(StampedCharacters(body).Sorted, SortedMarks(text)) << "type " << c.type;
  }
}

// A small reader of the text, independent of the program: numbers (whole,
// decimal N.D, fraction N/D, mixed W N/D), + − × ÷ with their precedence,
// left to right, and brackets.
class Reader {
 public:
  explicit Reader(const QString& text) : s_(text) {}

  std::optional<Rational> Whole() {
    Skip();
    if (!Digit()) return std::nullopt;
    std::int64_t n = 0;
    while (Digit()) n = n * 10 + (s_[at_++].unicode() - u'0');
    if (Peek(u'.')) {
      ++at_;
      if (!Digit()) return std::nullopt;
      const std::int64_t tenths = s_[at_++].unicode() - u'0';
      return Rational(n * 10 + tenths, 10);
    }
    if (Peek(u'/')) {
      ++at_;
      std::int64_t d = 0;
      if (!Digit()) return std::nullopt;
      while (Digit()) d = d * 10 + (s_[at_++].unicode() - u'0');
      return Rational(n, d);
    }
    // A mixed number: the whole part, a space, a fraction.
    if (at_ + 1 < s_.size() && s_[at_] == u' ' && s_[at_ + 1].isDigit()) {
      const qsizetype back = at_;
      ++at_;
      const std::optional<Rational> part = Whole();
      if (part && part->den != 1) return Rational(n) + *part;
      at_ = back;
    }
    return Rational(n);
  }

  std::optional<Rational> Expression() {
    std::optional<Rational> value = Term();
    while (value) {
      Skip();
      if (Peek(u'+') || Peek(u'\u2212')) {
        const bool plus = s_[at_++] == u'+';
        const std::optional<Rational> next = Term();
        if (!next) return std::nullopt;
        value = plus ? *value + *next : *value - *next;
      } else {
        break;
      }
    }
    return value;
  }

  bool AtEnd() {
    Skip();
    return at_ == s_.size();
  }

 private:
  std::optional<Rational> Term() {
    std::optional<Rational> value = Factor();
    while (value) {
      Skip();
      if (Peek(u'\u00D7') || Peek(u'\u00F7')) {
        const bool times = s_[at_++] == u'\u00D7';
        const std::optional<Rational> next = Factor();
        if (!next || (!times && next->num == 0)) return std::nullopt;
        value = times ? *value * *next : *value / *next;
      } else {
        break;
      }
    }
    return value;
  }
  std::optional<Rational> Factor() {
    Skip();
    if (Peek(u'(')) {
      ++at_;
      const std::optional<Rational> inside = Expression();
      Skip();
      if (!inside || !Peek(u')')) return std::nullopt;
      ++at_;
      return inside;
    }
    return Whole();
  }
  void Skip() {
    while (at_ < s_.size() && s_[at_] == u' ') ++at_;
  }
  bool Peek(char16_t c) const { return at_ < s_.size() && s_[at_] == c; }
  bool Digit() const { return at_ < s_.size() && s_[at_].isDigit(); }

  QString s_;
  qsizetype at_ = 0;
};

// The problem's text, read back, is worth its answer's text; a quotient with
// a remainder is worth q + r / b, with 0 < r < b.
void ExpectTheAnswerIsRight(int type, const Problem& p) {
  const QString problem = ProblemText(type, p);
  const QString answer = AnswerText(type, p, QStringLiteral("R"));
  SCOPED_TRACE("type " + std::to_string(type) + ": " + problem.toStdString() + " = " + answer.toStdString());
  Reader read_problem(problem);
  const std::optional<Rational> value = read_problem.Expression();
  ASSERT_TRUE(value && read_problem.AtEnd()) << "not read whole";
  const qsizetype r_at = answer.indexOf(QStringLiteral(" R "));
  if (r_at >= 0) {
    const Rational divisor(p[1]);
    const int remainder = answer.mid(r_at + 3).toInt();
    EXPECT_GT(remainder, 0);
    EXPECT_LT(remainder, divisor.num);
    EXPECT_EQ(*value, Rational(answer.left(r_at).toInt()) + Rational(remainder) / divisor);
    return;
  }
  Reader read_answer(answer);
  const std::optional<Rational> worth = read_answer.Expression();
  ASSERT_TRUE(worth && read_answer.AtEnd()) << "answer not read whole";
  EXPECT_EQ(*value, *worth);
}

TEST(ProblemText, EveryProblemOfTheReviewReadsBackAsItsAnswer) {
  for (int type = 1; type <= kProblemTypes; ++type) {
    const std::set<std::array<std::int32_t, 12>> problems = ProblemsOfType(type);
    ASSERT_FALSE(problems.empty()) << "type " << type;
    for (const auto& fields : problems) {
      Problem p;
      p.Field = fields;
      ExpectTheAnswerIsRight(type, p);
      if (HasFailure()) return;
    }
  }
}

// Every problem a unit's class set deals, for a few set numbers.
TEST(ProblemText, EveryProblemAUnitDealsReadsBackAsItsAnswer) {
  SeededRandom random(5);
  ProblemStore store(random);
  for (const Focus focus : kFocuses) {
    if (FocusTypes(focus).front() <= kProblemTypes) continue;
    for (const std::int32_t set : {100000, 482913, 999999}) {
      DealSet(store, set, focus);
      for (const Sheet& sheet : store.Sheets()) {
        for (int slot = 0; slot < FocusProblemsPerSheet(focus); ++slot) {
          ExpectTheAnswerIsRight(SlotType(focus, slot), SlotProblem(sheet, slot));
          if (HasFailure()) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace numoria::test
