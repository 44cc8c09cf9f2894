#pragma once
// A spin edit that takes any text and reads the whole number in it.

#include <QAbstractSpinBox>
#include <cstdint>
#include <optional>

namespace numoria {

// The field accepts every keystroke. Its value is the whole number in its
// text; text that is not a whole number (a lone sign, "1.5", nothing) reads as
// the minimum. While the field has the focus the value may stand outside the
// range; when the focus leaves, the text is rewritten to the value GO reads:
// within the range, in ASCII digits ("３" shows as "3", "50" in the sheet
// count as "36", a lone "-" in a fine-tune as "-16").
//
// A whole number (ParseWholeNumber) is an optional sign and decimal digits, with blanks around
// them allowed: "+3" and " 7" are 3 and 7. What a Japanese input method types
// counts as its ASCII form: the full-width digits ０..９ and signs ＋ and －,
// the minus sign − (U+2212), the long-vowel mark ー that the minus key gives in
// kana mode, and the ideographic space as a blank. A run of digits too long
// for 32 bits is still a whole number, only far out of range, so
// "99999999999" reads as the largest int and becomes the maximum when the
// focus leaves.
class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  SpinEdit(int minimum, int maximum, int value, QWidget* parent = nullptr);

  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

  // The whole number in the text (minimum for no number); may be out of range
  // until the field is committed.
  int value() const;
  // Sets the value, limited to the range, and writes it as the text.
  void setValue(int v);
  // What leaving the field does: the text becomes the value GO reads (a value
  // outside the range the nearer bound). Returns that value.
  int Commit();
  // The value leaving the field would give, without touching the text: the
  // value limited to the range.
  int BoundedValue() const;

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  // The text changed, by typing, stepping or being rewritten.
  void textChanged(const QString& text);

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int minimum_;
  int maximum_;
};

}  // namespace numoria
