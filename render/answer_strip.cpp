/*
 * Draws the answers of one sheet as a numbered row along the bottom of the page. DrawAnswerStrip
 * visits the slots in order, DrawAnswer sets the cursor and stamps the circled number, and
 * DrawAnswerValue picks the form that suits the problem's type. The forms share the renderer's
 * cursor: a digit stamp leaves it on that digit, so the code that wants more to follow must
 * advance it first. Since the forms do not return the cursor to its start, DrawAnswer sets both
 * coordinates afresh for each answer.
 */
#include "render/answer_strip.h"

#include <algorithm>

namespace numoria {
namespace {

// Stamps the digit v in an answer cell at the cursor.
void StampAnswerDigit(Renderer& r, std::int32_t v) {
  // v must be a single digit, 0..9; the callers split longer numbers first.
  r.StampGlyph(r.Tables().Digit(v), CellKind::Answer, StampCount::Answer);
}

// Stamps the digits of m (2 or 3 of them) left to right, one answer width
// apart; the cursor ends on the last digit.
void StampAnswerNumber(Renderer& r, std::int32_t m, int digits) {
  // The caller states the digit count and it is not checked against m: 305 with digits 3 gives 3,
  // 0, 5.
  const std::int32_t aw = r.Metrics().AnswerGlyphWidth;
  if (digits == 3) {
    StampAnswerDigit(r, m / 100);
    r.CursorX += aw;
    StampAnswerDigit(r, (m / 10) % 10);
    r.CursorX += aw;
    StampAnswerDigit(r, m % 10);
  } else if (digits == 2) {
    StampAnswerDigit(r, m / 10);
    r.CursorX += aw;
    StampAnswerDigit(r, m % 10);
  } else {
    StampAnswerDigit(r, m);
  }
}

}  // namespace

// Compares the language alone, so every English locale gets R whatever its territory.
RemainderWord RemainderWordOf(const QLocale& language) {
  return language.language() == QLocale::English ? RemainderWord::R : RemainderWord::Amari;
}

// With PageWidth 1400 and Margin 50, answers 1, 2 and 3 stand at 50, 153 and 250: the step to
// answer 2 is 103, the next one 97. AnswerRoom depends on that narrower step.
std::int32_t AnswerColumn(const PageMetrics& m, int k) {
  if (k == 1) return m.Margin;
  if (k == 2) return (m.PageWidth - m.Margin) / 13 + m.Margin;
  // Thirteen equal steps for fourteen answers; the quotient before the product.
  return (k - 1) * ((m.PageWidth - 2 * m.Margin) / 13) + m.Margin;
}

// With 1300 inside the margins and count 6, the step truncates to 216 and answer 6 starts at 1130,
// leaving it a full step of its own.
std::int32_t AnswerColumn(const PageMetrics& m, int k, int count) {
  if (count >= kProblemTypes) return AnswerColumn(m, k);
  return (k - 1) * ((m.PageWidth - 2 * m.Margin) / count) + m.Margin;
}

// A whole part of 0 is stamped as 0, unlike in a mixed answer. The mark takes a third of a cell,
// so the tenths digit follows after aw / 3.
void DrawDecimalAnswer(Renderer& r, std::int32_t whole, std::int32_t tenths) {
  const std::int32_t aw = r.Metrics().AnswerGlyphWidth;
  if (whole >= 10) {
    StampAnswerDigit(r, whole / 10);
    r.CursorX += aw;
    StampAnswerDigit(r, whole % 10);
  } else {
    StampAnswerDigit(r, whole);
  }
  r.CursorX += aw;
  r.StampGlyph(r.Tables().Picture(GlyphId::DecimalMark), CellKind::NarrowAnswer, StampCount::Answer);
  r.CursorX += aw / 3;
  StampAnswerDigit(r, tenths);
}

void DrawMixedAnswer(Renderer& r, std::int32_t whole, std::int32_t numerator, std::int32_t denominator) {
  const PageMetrics& m = r.Metrics();
  const std::int32_t aw = m.AnswerGlyphWidth;
  const std::int32_t ah = m.AnswerGlyphHeight;
  const std::int32_t h = aw / 2;
  const std::int32_t g = m.FractionGap;
  const std::int32_t n = numerator;
  const std::int32_t d = denominator;

  if (whole >= 10) {
    StampAnswerDigit(r, whole / 10);
    r.CursorX += aw;
  }
  // A whole part of 0 leaves the cursor where it is, so the fraction starts at once; 20 still gets
  // its 0, because the test is on whole and not on its last digit.
  if (whole >= 1) {
    StampAnswerDigit(r, whole % 10);
    r.CursorX += aw + g;
  }

  // The numerator row lies ah / 2 + g above the top line, the denominator row
  // ah + 2 g below the numerator row; the bar runs g above the denominator.
  auto toNumeratorRow = [&] { r.CursorY = r.CursorY - ah / 2 - g; };
  auto toDenominatorRow = [&] { r.CursorY = r.CursorY + ah + 2 * g; };

  // The denominator's length picks the branch and the bar, one cell longer than the denominator.
  // Each branch centres both numbers on the bar and brings the cursor back to its left end. For
  // 5/12 the 5 starts one cell in and the 12 half a cell in, under a bar of three cells. A
  // numerator longer than its denominator has no branch.
  std::int32_t barLength = 0;
  if (d >= 100) {
    if (n >= 100) {
      r.CursorX += h;
      toNumeratorRow();
      StampAnswerNumber(r, n, 3);
      r.CursorX -= 2 * aw;
      toDenominatorRow();
      StampAnswerNumber(r, d, 3);
      r.CursorX = r.CursorX - 2 * aw - h;
    } else if (n >= 10) {
      r.CursorX += aw;
      toNumeratorRow();
      StampAnswerNumber(r, n, 2);
      r.CursorX = r.CursorX - aw - h;
      toDenominatorRow();
      StampAnswerNumber(r, d, 3);
      r.CursorX = r.CursorX - 2 * aw - h;
    } else {
      r.CursorX += aw + h;
      toNumeratorRow();
      StampAnswerNumber(r, n, 1);
      r.CursorX -= aw;
      toDenominatorRow();
      StampAnswerNumber(r, d, 3);
      r.CursorX = r.CursorX - 2 * aw - h;
    }
    barLength = 4 * aw;
  } else if (d >= 10) {
    if (n >= 10) {
      r.CursorX += h;
      toNumeratorRow();
      StampAnswerNumber(r, n, 2);
      r.CursorX -= aw;
      toDenominatorRow();
      StampAnswerNumber(r, d, 2);
      r.CursorX = r.CursorX - aw - h;
    } else {
      r.CursorX += aw;
      toNumeratorRow();
      StampAnswerNumber(r, n, 1);
      r.CursorX -= h;
      toDenominatorRow();
      StampAnswerNumber(r, d, 2);
      r.CursorX = r.CursorX - aw - h;
    }
    barLength = 3 * aw;
  } else {
    r.CursorX += h;
    toNumeratorRow();
    StampAnswerNumber(r, n, 1);
    toDenominatorRow();
    StampAnswerNumber(r, d, 1);
    r.CursorX -= h;
    barLength = 2 * aw;
  }

  // From the denominator row, g up is also g below the numerators, so the bar has equal gaps. The
  // cursor ends at the bar's right end.
  r.CursorY -= g;
  r.SetPenWidth(m.BarWidth);
  r.MoveTo(r.CursorX, r.CursorY);
  r.CursorX += barLength;
  r.LineTo(r.CursorX, r.CursorY);
}

// Each test looks at the whole value, not at the digit, so inner zeros are kept: 1005 gives 1, 0,
// 0, 5. The last stamp is unconditional, so 0 shows as 0.
void DrawIntegerAnswer(Renderer& r, std::int32_t value) {
  const std::int32_t aw = r.Metrics().AnswerGlyphWidth;
  if (value >= 10000) {
    StampAnswerDigit(r, value / 10000);
    r.CursorX += aw;
  }
  if (value >= 1000) {
    StampAnswerDigit(r, (value / 1000) % 10);
    r.CursorX += aw;
  }
  if (value >= 100) {
    StampAnswerDigit(r, (value / 100) % 10);
    r.CursorX += aw;
  }
  if (value >= 10) {
    StampAnswerDigit(r, (value / 10) % 10);
    r.CursorX += aw;
  }
  StampAnswerDigit(r, value % 10);
}

namespace {

int DigitCount(std::int32_t v) { return v >= 100 ? 3 : v >= 10 ? 2 : 1; }

// The digits of v (0..999) in cells w x h from the cursor, one cell width
// apart; the cursor ends on the last digit.
void StampCellNumber(Renderer& r, std::int32_t v, std::int32_t w, std::int32_t h) {
  // i is the decimal place, highest first; no step follows the units digit.
  for (int i = DigitCount(v) - 1; i >= 0; --i) {
    const std::int32_t d = i == 2 ? v / 100 : i == 1 ? (v / 10) % 10 : v % 10;
    r.StampGlyph(r.Tables().Digit(d), w, h, StampCount::Answer);
    if (i > 0) r.CursorX += w;
  }
}

}  // namespace

void DrawRemainderAnswer(Renderer& r, std::int32_t quotient, std::int32_t remainder, RemainderWord word,
                         std::int32_t room) {
  const PageMetrics& m = r.Metrics();
  const std::int32_t aw = m.AnswerGlyphWidth;
  // The width in fortieths of an answer cell: the digits, the word (あまり
  // 2.4 cells with a gap of an eighth on either side, R one cell with a
  // quarter on either side).
  const bool amari = word == RemainderWord::Amari;
  const std::int64_t digits = DigitCount(quotient) + (remainder == 0 ? 0 : DigitCount(remainder));
  // Fortieths keep 2.4 cells (96), two eighths (10) and two quarters (20) whole. For 12 あまり 3 the
  // sum is 120 + 106 = 226, so aw 40 gives a natural width of 226.
  const std::int64_t width_40 = 40 * digits + (remainder == 0 ? 0 : amari ? 96 + 10 : 40 + 20);
  const std::int64_t natural = (width_40 * aw) / 40;
  // Shrinks only when the answer exceeds a positive room: natural 226 in room 200 turns aw 40 into
  // 35.
  std::int32_t w = aw;
  if (natural > room && room > 0)
    w = std::max<std::int32_t>(static_cast<std::int32_t>((aw * std::int64_t{room}) / natural), 1);
  // An unshrunk answer takes the metrics' own height, so it matches the other forms exactly.
  const std::int32_t h = w == aw ? m.AnswerGlyphHeight : (142 * w) / 101;
  const std::int32_t top = r.CursorY;
  r.CursorY = top + (m.AnswerGlyphHeight - h) / 2;

  StampCellNumber(r, quotient, w, h);
  if (remainder != 0) {
    if (amari) {
      const std::int32_t width = (12 * w) / 5;
      r.CursorX += w + w / 8;
      r.StampGlyph(r.Tables().Picture(GlyphId::RemainderAmari), width, h, StampCount::Answer);
      r.CursorX += width + w / 8;
    } else {
      r.CursorX += w + w / 4;
      r.StampGlyph(r.Tables().Picture(GlyphId::RemainderR), w, h, StampCount::Answer);
      r.CursorX += w + w / 4;
    }
    StampCellNumber(r, remainder, w, h);
  }
  // Undoes the centring shift; CursorX stays on the last digit.
  r.CursorY = top;
}

// Deducts the same aw + aw / 2 that DrawAnswer moves past the circled number; change both
// together.
std::int32_t AnswerRoom(const PageMetrics& m) {
  std::int32_t closest = AnswerColumn(m, kProblemTypes) - AnswerColumn(m, kProblemTypes - 1);
  for (int k = 1; k < kProblemTypes; ++k) closest = std::min(closest, AnswerColumn(m, k + 1) - AnswerColumn(m, k));
  const std::int32_t aw = m.AnswerGlyphWidth;
  return closest - aw / 8 - aw - aw / 2;
}

// Short strips have equal steps, so the first pair stands for all.
std::int32_t AnswerRoom(const PageMetrics& m, int count) {
  if (count >= kProblemTypes) return AnswerRoom(m);
  const std::int32_t aw = m.AnswerGlyphWidth;
  return AnswerColumn(m, 2, count) - AnswerColumn(m, 1, count) - aw / 8 - aw - aw / 2;
}

// Fields 6 to 8 mean what the type says: 4 and 5 are 4.5 for type 2, but quotient 4 and remainder
// 5 for type 21. Types 21, 28 and up must be tested before the integer fallback.
void DrawAnswerValue(Renderer& r, int type, const Problem& problem, RemainderWord word, std::int32_t room) {
  if (type <= 2) {
    DrawDecimalAnswer(r, problem[6], problem[7]);
  } else if (type <= 10) {
    DrawMixedAnswer(r, problem[6], problem[7], problem[8]);
  } else if (type == 21 || type >= 28) {
    DrawRemainderAnswer(r, problem[6], problem[7], word, room);
  } else {
    DrawIntegerAnswer(r, problem[6]);
  }
}

void DrawAnswer(Renderer& r, int k, int type, const Problem& problem, RemainderWord word) {
  DrawAnswer(r, k, type, problem, word, kProblemTypes);
}

void DrawAnswer(Renderer& r, int k, int type, const Problem& problem, RemainderWord word, int count) {
  const PageMetrics& m = r.Metrics();
  const std::int32_t aw = m.AnswerGlyphWidth;

  r.CursorX = AnswerColumn(m, k, count);
  r.CursorY = m.PageHeight - m.Margin;
  r.StampGlyph(r.Tables().Circled(k), CellKind::Answer, StampCount::Answer);
  r.CursorX = r.CursorX + aw + aw / 2;
  DrawAnswerValue(r, type, problem, word, AnswerRoom(m, count));
}

// Answers count from 1 and slots from 0; slots past count are not drawn.
void DrawAnswerStrip(Renderer& r, const Sheet& sheet, Focus focus, RemainderWord word) {
  const int count = FocusProblemsPerSheet(focus);
  for (int k = 1; k <= count; ++k) DrawAnswer(r, k, SlotType(focus, k - 1), SlotProblem(sheet, k - 1), word, count);
}

}  // namespace numoria
