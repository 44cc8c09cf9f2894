#include "render/answer_strip.h"

namespace numoria {
namespace {

// Stamps the digit v in an answer cell at the cursor.
void StampAnswerDigit(Renderer& r, std::int32_t v) {
  r.StampGlyph(r.Tables().Digit(v), CellKind::Answer, StampCount::Answer);
}

// Stamps the digits of m (2 or 3 of them) left to right, one answer width
// apart; the cursor ends on the last digit.
void StampAnswerNumber(Renderer& r, std::int32_t m, int digits) {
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

std::int32_t AnswerColumn(const PageMetrics& m, int k) {
  if (k == 1) return m.Margin;
  if (k == 2) return (m.PageWidth - m.Margin) / 13 + m.Margin;
  // Thirteen equal steps for fourteen answers; the quotient before the product.
  return (k - 1) * ((m.PageWidth - 2 * m.Margin) / 13) + m.Margin;
}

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
  if (whole >= 1) {
    StampAnswerDigit(r, whole % 10);
    r.CursorX += aw + g;
  }

  // The numerator row lies ah / 2 + g above the top line, the denominator row
  // ah + 2 g below the numerator row; the bar runs g above the denominator.
  auto toNumeratorRow = [&] { r.CursorY = r.CursorY - ah / 2 - g; };
  auto toDenominatorRow = [&] { r.CursorY = r.CursorY + ah + 2 * g; };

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

  r.CursorY -= g;
  r.SetPenWidth(m.BarWidth);
  r.MoveTo(r.CursorX, r.CursorY);
  r.CursorX += barLength;
  r.LineTo(r.CursorX, r.CursorY);
}

void DrawIntegerAnswer(Renderer& r, std::int32_t value) {
  const std::int32_t aw = r.Metrics().AnswerGlyphWidth;
  if (value >= 100) {
    StampAnswerDigit(r, value / 100);
    r.CursorX += aw;
  }
  if (value >= 10) {
    StampAnswerDigit(r, (value / 10) % 10);
    r.CursorX += aw;
  }
  StampAnswerDigit(r, value % 10);
}

void DrawAnswerValue(Renderer& r, int type, const Problem& problem) {
  if (type <= 2) {
    DrawDecimalAnswer(r, problem[6], problem[7]);
  } else if (type <= 10) {
    DrawMixedAnswer(r, problem[6], problem[7], problem[8]);
  } else {
    DrawIntegerAnswer(r, problem[6]);
  }
}

void DrawAnswer(Renderer& r, int k, int type, const Problem& problem) {
  const PageMetrics& m = r.Metrics();
  const std::int32_t aw = m.AnswerGlyphWidth;

  r.CursorX = AnswerColumn(m, k);
  r.CursorY = m.PageHeight - m.Margin;
  r.StampGlyph(r.Tables().Circled(k), CellKind::Answer, StampCount::Answer);
  r.CursorX = r.CursorX + aw + aw / 2;
  DrawAnswerValue(r, type, problem);
}

void DrawAnswerStrip(Renderer& r, const Sheet& sheet, Focus focus) {
  for (int k = 1; k <= kProblemTypes; ++k) DrawAnswer(r, k, SlotType(focus, k - 1), SlotProblem(sheet, k - 1));
}

}  // namespace numoria
