#include "app/caption_fitting.h"

#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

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
  return QFontMetrics(font).tightBoundingRect(text).right() + 1 + InkOverhang(font, text);
}

}  // namespace

void FitCaption(QLabel* label, const QString& text, QRect home, const QFont& font, int leftmost) {
  QFont fitted = font;
  QRect box = home;
  const int overrun = InkWidth(font, text) - home.width();
  if (overrun > 0 && overrun <= kSqueezablePixels) {
    for (qreal spacing = -0.25; spacing >= -1.0 && InkWidth(fitted, text) > box.width(); spacing -= 0.25) {
      fitted.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    }
  }
  if (InkWidth(fitted, text) > box.width()) {
    fitted = font;
    const int room = home.right() + 1 - leftmost;
    while (InkWidth(fitted, text) > room && fitted.pixelSize() > kSmallestCaptionPixels) {
      fitted.setPixelSize(fitted.pixelSize() - 1);
    }
    box.setLeft(home.right() + 1 - std::max(home.width(), std::min(InkWidth(fitted, text), room)));
  }
  label->setText(text);
  label->setGeometry(box);
  label->setFont(fitted);
  label->setContentsMargins(InkOverhang(fitted, text), 0, 0, 0);
}

QRect CaptionInk(const QLabel& label) {
  // A label without a frame draws its text from the left of its contents;
  // an indent of -1 means none.
  const int start = label.contentsRect().left() + std::max(label.indent(), 0);
  return QFontMetrics(label.font()).tightBoundingRect(label.text()).translated(start, 0);
}

}  // namespace numoria
