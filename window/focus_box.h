#pragma once
// The drop-down of the focuses: which problems the sheets of a set are made
// of, in the words of the language in use, the units grouped by grade.

#include <QComboBox>
#include <QFont>
#include <QString>

#include "problems/focus.h"

namespace numoria {

// The focuses in the order a teacher is offered them (kOfferedFocuses), each
// by its title (FocusTitle): the fourteen-type set first and chosen, then
// the units under the heading of their grade ("Grade 1" / 「1年」). A heading
// is an entry of the list that cannot be chosen: disabled and not
// selectable, so the arrow keys, the wheel and the mouse pass over it, and
// the box never shows one as chosen. Every entry and heading carries its
// accessible name. The closed box shows its caption whole wherever it can
// (Shown).
class FocusBox : public QComboBox {
  Q_OBJECT

 public:
  explicit FocusBox(QWidget* parent = nullptr);

  // The caption that names the box wherever it stands: "Problems".
  static QString Label();

  // The focus of the entry chosen; Choose chooses `focus`'s entry.
  Focus Chosen() const;
  void Choose(Focus focus);
  // Whether the entry at `index` is a grade's heading.
  bool IsHeading(int index) const;

  // The caption of the entry chosen as the closed box shows it, in the room
  // the style leaves for it: on one line in as large a font as fits (from
  // the box's own down to kSmallestCaptionPixels); where even that does not
  // fit, on two lines broken at a space, in as large a font as fits them;
  // cut short only where neither does.
  struct ShownCaption {
    QString Text;  // its lines, separated by '\n'
    QFont Font;
  };
  ShownCaption Shown() const;

 public:
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace numoria
