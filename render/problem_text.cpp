#include "render/problem_text.h"

#include "render/sheet_label.h"

namespace numoria {
namespace {

constexpr char16_t kPlus = u'+';
constexpr char16_t kMinus = u'\u2212';
constexpr char16_t kTimes = u'\u00D7';
constexpr char16_t kDivide = u'\u00F7';

QString N(std::int32_t v) { return QString::number(v); }

// Two fields drawn as two digits side by side, whatever they are.
QString Digits(std::int32_t tens, std::int32_t units) { return N(tens) + N(units); }

// " + " and the like: an operator with a space either side.
QString Op(char16_t op) { return QStringLiteral(" %1 ").arg(QChar(op)); }

QString Fraction(std::int32_t numerator, std::int32_t denominator) { return N(numerator) + u'/' + N(denominator); }

QString Decimal(std::int32_t whole, std::int32_t tenths) { return N(whole) + u'.' + N(tenths); }

}  // namespace

QString ProblemText(int type, const Problem& p) {
  switch (type) {
    case 1: return Decimal(p[0], p[1]) + Op(kPlus) + N(p[2]);
    case 2: return Decimal(p[0], p[1]) + Op(kMinus) + N(p[2]);
    case 3: return Fraction(p[0], p[1]) + Op(kPlus) + Fraction(p[2], p[3]);
    case 4:
    case 5: return Fraction(p[0], p[1]) + Op(kMinus) + Fraction(p[2], p[3]);
    case 6: return N(p[0]) + Op(kMinus) + Fraction(p[1], p[2]);
    case 7: return N(p[0]) + u'/' + Digits(p[1], p[2]) + Op(kTimes) + Digits(p[3], p[4]);
    case 8: return N(p[0]) + u' ' + Fraction(p[1], p[2]) + Op(kTimes) + Fraction(p[3], p[4]);
    case 9: return Fraction(p[0], p[1]) + Op(kDivide) + N(p[2]);
    case 10: return N(p[0]) + u'/' + Digits(p[1], p[2]) + Op(kDivide) + Fraction(p[3], p[4]);
    case 11: return Digits(p[0], p[1]) + Op(kDivide) + N(p[2]) + Op(kTimes) + N(p[3]);
    case 12: return Digits(p[0], p[1]) + Op(kMinus) + Digits(p[2], p[3]) + Op(kDivide) + N(p[4]);
    case 13:
      return Digits(p[0], p[1]) + Op(kDivide) + u'(' + Digits(p[2], p[3]) + Op(kMinus) + N(p[4]) + u')' + Op(kMinus) +
             N(p[5]);
    case 14: {
      // The dividend without leading zeros: hundreds in field 5, tens in
      // field 0, units in field 1.
      QString dividend;
      if (p[5] > 0) dividend += N(p[5]);
      if (p[0] > 0 || p[5] > 0) dividend += N(p[0]);
      dividend += N(p[1]);
      return dividend + Op(kDivide) + N(p[2]) + Op(kTimes) + u'(' + N(p[3]) + Op(kPlus) + N(p[4]) + u')';
    }
    // The facts, and the column problems written on one line.
    case 15:
    case 17:
    case 22:
    case 24: return N(p[0]) + Op(kPlus) + N(p[1]);
    case 16:
    case 18:
    case 23:
    case 25: return N(p[0]) + Op(kMinus) + N(p[1]);
    case 19:
    case 26:
    case 27: return N(p[0]) + Op(kTimes) + N(p[1]);
    case 20:
    case 21:
    case 28:
    case 29: return N(p[0]) + Op(kDivide) + N(p[1]);
    default: return {};
  }
}

QString AnswerText(int type, const Problem& p, const QString& remainder_word) {
  if (type < 1 || type > kLastProblemType) return {};
  // Decimal: the whole part, the mark, the tenths.
  if (type <= 2) return Decimal(p[6], p[7]);
  // Mixed number: the whole part only when it is not 0, then the fraction.
  if (type <= 10) return (p[6] >= 1 ? N(p[6]) + u' ' : QString()) + Fraction(p[7], p[8]);
  const bool remainder_kept = type == 21 || type == 28 || type == 29;
  if (remainder_kept && p[7] != 0) return N(p[6]) + u' ' + remainder_word + u' ' + N(p[7]);
  return N(p[6]);
}

QString SheetLabelText(std::int32_t set_number, int sheet_index, Focus focus) {
  QString text;
  for (const GlyphId glyph : SheetLabelGlyphs(set_number, sheet_index, focus)) {
    text += glyph == GlyphId::Minus ? QChar(u'-')
                                    : QChar(u'0' + (static_cast<int>(glyph) - static_cast<int>(GlyphId::Digit0)));
  }
  return text;
}

}  // namespace numoria
