/*
 * Measures captions by the ink their letters paint as well as by their advance, and changes letter
 * spacing, box, font size or line breaks until they fit. A label's caption is squeezed, then
 * widened leftward, then shrunk; a button's can only shrink, and text for a fixed label is shrunk
 * first and rebroken at its spaces after that. Shrinking goes pixel by pixel and stops at
 * kSmallestCaptionPixels, even if the text is still too large. Fonts passed in for labels need a
 * pixel size: one set in points reports -1, so the loops would leave it as it is.
 */
#include "window/caption_fitting.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <limits>

namespace numoria {
namespace {

constexpr int kSqueezablePixels = 2;

// How far the ink reaches left of where the text starts.
int InkOverhang(const QFont& font, const QString& text) {
  return std::max(0, -QFontMetrics(font).tightBoundingRect(text).left());
}

// How many columns of the box the ink needs, counted from the box's left
// edge once the text starts clear of the overhang.
int InkWidth(const QFont& font, const QString& text) {
  // QRect's right() is the last column inside, hence the + 1: ink in columns -2..57 gives 58 + 2 =
  // 60.
  return QFontMetrics(font).tightBoundingRect(text).right() + 1 + InkOverhang(font, text);
}

// The columns `text` takes where it is drawn from one point: its advance,
// widened by any ink that reaches past either end of it.
int TextColumns(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  const QRect ink = metrics.tightBoundingRect(text);
  return std::max(metrics.horizontalAdvance(text), ink.right() + 1) - std::min(0, ink.left());
}

}  // namespace

void FitCaption(QLabel* label, const QString& text, QRect home, const QFont& font, int leftmost) {
  QFont fitted = font;
  QRect box = home;
  const int overrun = InkWidth(font, text) - home.width();
  if (overrun > 0 && overrun <= kSqueezablePixels) {
    // Each round sets the spacing afresh from the same font, so the gentlest of the four steps
    // that fits is kept.
    for (qreal spacing = -0.25; spacing >= -1.0 && InkWidth(fitted, text) > box.width(); spacing -= 0.25) {
      fitted.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
  }
  if (InkWidth(fitted, text) > box.width()) {
    // Squeezing was not enough or not tried, so the normal spacing comes back before the box
    // grows.
    fitted = font;
    const int room = home.right() + 1 - leftmost;
    while (InkWidth(fitted, text) > room && fitted.pixelSize() > kSmallestCaptionPixels) {
      fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    // The right edge stays put and the box is never narrower than home. With home at 60..99,
    // leftmost 4 and ink 70 wide, room is 96 and the left edge goes to 100 - 70 = 30.
    box.setLeft(home.right() + 1 - std::max(home.width(), std::min(InkWidth(fitted, text), room)));
  }
  label->setText(text);
  label->setGeometry(box);
  label->setFont(fitted);
  // InkWidth has already counted this margin, so the shifted ink still ends inside a box that was
  // wide enough.
  label->setContentsMargins(InkOverhang(fitted, text), 0, 0, 0);
}

void FitButtonCaption(QPushButton* button, const QString& text) {
  // The text goes in first because ButtonCaptionRoom hands the button's current text to the style.
  button->setText(text);
  const int room = ButtonCaptionRoom(*button).width();
  QFont font = button->font();
  // A font set in points gets the pixel size it resolves to, so that the loop below can count down
  // from it.
  if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
  const int own_size = font.pixelSize();
  while (TextColumns(font, text) > room && font.pixelSize() > kSmallestCaptionPixels) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  if (font.pixelSize() != own_size) button->setFont(font);
}

QRect ButtonCaptionRoom(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  // A style may set aside frame space for default buttons, so both flags must match the button for
  // the room to be right.
  if (button.isDefault()) option.features |= QStyleOptionButton::DefaultButton;
  if (button.autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
  return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
}

int ButtonCaptionColumns(const QPushButton& button) { return TextColumns(button.font(), button.text()); }

void FitCheckBoxCaption(QLabel* label, QCheckBox* box, const QString& text, QRect home, const QFont& font) {
  // The gap is taken from where the box stands now, so it must be at its home place. With the box
  // at 20 and the caption at 40, the caption may reach 24, which puts the box at 4.
  const int gap = home.left() - box->x();
  FitCaption(label, text, home, font, kWindowMargin + gap);
  box->move(label->x() - gap, box->y());
}

void KeepInOneColumn(std::initializer_list<std::pair<QCheckBox*, QLabel*>> rows) {
  int column = std::numeric_limits<int>::max();
  for (const auto& [box, label] : rows) column = std::min(column, box->x());
  for (const auto& [box, label] : rows) {
    const int further = box->x() - column;
    box->move(column, box->y());
    label->setGeometry(label->geometry().adjusted(-further, 0, 0, 0));
  }
}

namespace {

// Whether every line of `text` fits the width of `label` and all of them its
// height, in `font`.
bool FitsLabel(const QLabel& label, const QString& text, const QFont& font) {
  const QStringList lines = text.split(u'\n');
  const QFontMetrics metrics(font);
  for (const QString& line : lines) {
    if (metrics.horizontalAdvance(line) > label.width()) return false;
  }
  // The last line needs no leading below it: two lines spaced 15 with leading 1 fit a height of
  // 29.
  return metrics.lineSpacing() * lines.size() <= label.height() + metrics.leading();
}

}  // namespace

QFont LargestFittingFont(const QLabel& label, const QString& text, QFont font) {
  while (!FitsLabel(label, text, font) && font.pixelSize() > kSmallestCaptionPixels) {
    font.setPixelSize(font.pixelSize() - 1);
  }
  return font;
}

FittedText FitInLabel(const QLabel& label, const QString& lines, const QString& words, const QFont& font) {
  const QFont largest = LargestFittingFont(label, lines, font);
  if (FitsLabel(label, lines, largest)) return {lines, largest};
  const QStringList parts = words.split(u' ');
  // Starts again from the full size, since new breaks may fit in a larger font than `lines` did. A
  // single word wider than the label fails FitsLabel and forces the next smaller size.
  for (QFont f = font; f.pixelSize() >= kSmallestCaptionPixels; f.setPixelSize(f.pixelSize() - 1)) {
    const QFontMetrics metrics(f);
    QStringList broken;
    for (const QString& word : parts) {
      if (!broken.isEmpty() && metrics.horizontalAdvance(broken.constLast() + u' ' + word) <= label.width()) {
        broken.last() += u' ' + word;
      } else {
        broken << word;
      }
    }
    const QString text = broken.join(u'\n');
    if (FitsLabel(label, text, f)) return {text, f};
  }
  return {lines, largest};
}

QRect CaptionInk(const QLabel& label) {
  // A label without a frame draws its text from the left of its contents;
  // an indent of -1 means none.
  const int start = label.contentsRect().left() + std::max(label.indent(), 0);
  // Only x is moved into the label's coordinates; y is still measured from the text's baseline.
  return QFontMetrics(label.font()).tightBoundingRect(label.text()).translated(start, 0);
}

}  // namespace numoria
