/*
 * Keeps the number only as the line edit's text: reads parse that text afresh, and writes replace
 * it, so no stored copy can go stale. value() may lie outside the range, while setValue, stepBy,
 * Commit and BoundedValue clamp. Typing is never blocked here; losing the focus runs Commit, which
 * brings the text into line.
 */
#include "window/spin_edit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>
#include <limits>

#include "printing/run/typed_numbers.h"

namespace numoria {
SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
  setKeyboardTracking(true);
  setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
  setAccelerated(false);
  // Ask the input method for numbers; the fine-tunes take a sign as well.
  setInputMethodHints(minimum < 0 ? Qt::ImhFormattedNumbersOnly : Qt::ImhDigitsOnly);
  setValue(value);
  // Connected after the first setValue, so filling in the initial text emits no textChanged.
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textChanged);
}

int SpinEdit::value() const { return ParseWholeNumber(text()).value_or(minimum_); }

void SpinEdit::setValue(int v) { lineEdit()->setText(QString::number(std::clamp(v, minimum_, maximum_))); }

int SpinEdit::Commit() {
  const int v = std::clamp(value(), minimum_, maximum_);
  const QString shown = QString::number(v);
  // A text already in its final form is left alone, because setText would move the cursor and
  // clear the undo history.
  if (text() != shown) lineEdit()->setText(shown);
  return v;
}

int SpinEdit::BoundedValue() const { return std::clamp(value(), minimum_, maximum_); }

void SpinEdit::stepBy(int steps) {
  // Added in 64 bits, because typed text can read as the largest int: 2147483647 plus 1 would
  // overflow an int, but here it simply clamps to the maximum.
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
