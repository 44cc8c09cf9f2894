#include "printing/run/typed_numbers.h"

#include <algorithm>
#include <limits>

namespace numoria {
namespace {

// The ASCII character that `c` stands for in a number: the full-width digits
// and signs, the minus sign and the long-vowel mark; any other character is
// itself.
QChar AsciiForm(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'０' && u <= u'９') return QChar(u'0' + (u - u'０'));
  switch (u) {
    case u'＋': return u'+';
    case u'－':
    case u'−':  // U+2212 MINUS SIGN
    case u'ー': return u'-';
    default: return c;
  }
}

}  // namespace

std::optional<std::int32_t> ParseWholeNumber(const QString& text) {
  const QString t = text.trimmed();
  qsizetype i = 0;
  bool negative = false;
  if (i < t.size() && (AsciiForm(t[i]) == u'+' || AsciiForm(t[i]) == u'-')) {
    negative = AsciiForm(t[i]) == u'-';
    ++i;
  }
  if (i == t.size()) return std::nullopt;  // empty or a lone sign
  std::int64_t magnitude = 0;
  constexpr std::int64_t kCap = std::int64_t{1} << 40;  // far beyond 32 bits
  for (; i < t.size(); ++i) {
    const QChar c = AsciiForm(t[i]);
    if (c < u'0' || c > u'9') return std::nullopt;
    magnitude = std::min(kCap, magnitude * 10 + (c.unicode() - u'0'));
  }
  const std::int64_t v = negative ? -magnitude : magnitude;
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::optional<SheetRange> ParseSheetRange(const QString& text, int sheets) {
  QString t = text.normalized(QString::NormalizationForm_KC).trimmed();
  t.replace(QChar(0x301C), u'-').replace(u'~', u'-');
  const qsizetype dash = t.indexOf(u'-', 1);
  if (dash < 0) {
    const auto n = ParseWholeNumber(t);
    if (!n || *n < 1 || *n > sheets) return std::nullopt;
    return SheetRange{0, *n};
  }
  const auto a = ParseWholeNumber(t.left(dash));
  const auto b = ParseWholeNumber(t.mid(dash + 1));
  if (!a || !b || *a < 1 || *b < *a || *b > sheets) return std::nullopt;
  return SheetRange{*a - 1, *b - *a + 1};
}

}  // namespace numoria
