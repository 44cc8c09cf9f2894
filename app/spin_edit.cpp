#include "app/spin_edit.h"

#include <QFocusEvent>
#include <QLineEdit>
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

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  setKeyboardTracking(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setAccelerated(false);
  // Ask the input method for numbers; the fine-tunes take a sign as well.
  setInputMethodHints(minimum < 0 ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
  setValue(value);
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textChanged);
}

std::optional<std::int32_t> SpinEdit::ParseWholeNumber(const QString& text) {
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

int SpinEdit::value() const { return ParseWholeNumber(text()).value_or(minimum_); }

void SpinEdit::setValue(int v) { lineEdit()->setText(QString::number(std::clamp(v, minimum_, maximum_))); }

int SpinEdit::Commit() {
  const int v = std::clamp(value(), minimum_, maximum_);
  const QString shown = QString::number(v);
  if (text() != shown) lineEdit()->setText(shown);
  return v;
}

int SpinEdit::BoundedValue() const { return std::clamp(value(), minimum_, maximum_); }

void SpinEdit::stepBy(int steps) {
  const std::int64_t next = std::int64_t{value()} + steps;
  setValue(static_cast<int>(std::clamp<std::int64_t>(next, minimum_, maximum_)));
  selectAll();
}

QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void SpinEdit::fixup(QString&) const {}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  StepEnabled e = StepNone;
  const int v = value();
  // A value out of range steps into it either way.
  if (v != maximum_) e |= StepUpEnabled;
  if (v != minimum_) e |= StepDownEnabled;
  return e;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  Commit();
  QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace numoria
