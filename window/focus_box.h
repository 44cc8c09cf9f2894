#pragma once
// The drop-down of the focuses: which problems the sheets of a set are made
// of, in the words of the language in use.

#include <QComboBox>
#include <QString>

#include "problems/focus.h"

namespace numoria {

// The six focuses in the order a teacher is offered them (kFocuses), the
// fourteen-type set first and chosen. The closed box shows its caption in as
// large a font as fits (down to kSmallestCaptionPixels), cut short only
// where even that does not.
class FocusBox : public QComboBox {
  Q_OBJECT

 public:
  explicit FocusBox(QWidget* parent = nullptr);

  // What the box offers for `focus`: "All fourteen kinds", "Fractions: ÷", …
  static QString Caption(Focus focus);
  // The caption that names the box wherever it stands: "Problems".
  static QString Label();

  Focus Chosen() const;
  void Choose(Focus focus);

 public:
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace numoria
