#pragma once
// Fitting a caption of the window to the text it has in the language in use,
// with whatever faces the machine has.

#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>
#include <utility>

class QCheckBox;
class QLabel;
class QPushButton;

namespace numoria {

// No caption shrinks below this pixel size, nor leaves less than this margin
// to the window's left edge.
inline constexpr int kSmallestCaptionPixels = 9;
inline constexpr int kWindowMargin = 4;

// Gives `label` the text, and the box and font in which all its ink shows,
// from its home box and font; the box may reach left to `leftmost`.
//
// A caption whose ink runs past its box by a pixel or two (a fallback face a
// little wider than the one the window was drawn for) has its letters moved
// a little closer. One that needs more room (a longer translation) keeps its
// top and its right edge (next to its field, or short of GO for a check
// box's caption) and grows to the left into the empty navy; only where it
// would then pass `leftmost` does its font shrink. A face that draws the
// first letter a pixel or two left of where the text starts (a bold stroke,
// a kana's tail) has the text start that much further right, inside the box.
void FitCaption(QLabel* label, const QString& text, QRect home, const QFont& font, int leftmost);

// The caption `label` of the check box `box`, which stands left of it:
// fitted as FitCaption fits it, growing only as far left as leaves the box
// room inside the window; the box moves with it.
void FitCheckBoxCaption(QLabel* label, QCheckBox* box, const QString& text, QRect home, const QFont& font);

// Check boxes that stood in one column stay in one: each row moves as far
// left as the row that moved furthest, its caption growing by as much.
void KeepInOneColumn(std::initializer_list<std::pair<QCheckBox*, QLabel*>> rows);

// `font` at the largest pixel size, down to kSmallestCaptionPixels, at which
// every line of `text` fits the width of `label` and all of them its height.
QFont LargestFittingFont(const QLabel& label, const QString& text, QFont font);

// `lines` in the largest font that fits `label` (LargestFittingFont). When
// even the smallest does not, `words` broken at its spaces into as few lines
// as the label's width takes, in as large a font as fits them; failing that
// too, `lines` at the smallest size.
struct FittedText {
  QString Text;
  QFont Font;
};
FittedText FitInLabel(const QLabel& label, const QString& lines, const QString& words, const QFont& font);

// Where the ink of `text` in `label`'s font falls in the label's own
// coordinates, as the label draws it (left-aligned in its contents).
QRect CaptionInk(const QLabel& label);

// Gives `button` the text, in its own font where the text fits the room the
// style leaves for it inside the button's frame, else in the largest smaller
// pixel size that does (down to kSmallestCaptionPixels): a wider face than
// the one the window was drawn for (Windows's own Tahoma) must not cut the
// caption's first and last letters off.
void FitButtonCaption(QPushButton* button, const QString& text);

// The room the style leaves for `button`'s caption, in the button's own
// coordinates, and how many columns its caption takes in its font.
QRect ButtonCaptionRoom(const QPushButton& button);
int ButtonCaptionColumns(const QPushButton& button);

}  // namespace numoria
