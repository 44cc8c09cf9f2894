// How a caption of the window is fitted to its text: whatever the face, all
// its ink shows inside its box, the box keeps its top and right edge, and it
// grows left, squeezes or shrinks only as much as the text needs.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <ostream>

#include "window/caption_fitting.h"

namespace numoria::test {
namespace {

QFont Bold(const char* family, int pixels) {
  QFont f;
  f.setFamilies({QString::fromLatin1(family), QStringLiteral("DejaVu Sans")});
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

// The columns the ink of `text` needs from its leftmost pixel to its
// rightmost.
int InkColumns(const QFont& font, const QString& text) { return QFontMetrics(font).tightBoundingRect(text).width(); }

enum class Expect { Unchanged, Squeezed, GrownLeft, Shrunk };

struct FitCase {
  const char* name;
  QString text;
  // The home box's width, from the ink's own width in the home font.
  int extra_columns;
  // How far left of the home box the caption may reach.
  int room_left;
  Expect expect;
};

inline void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class CaptionFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(CaptionFit, ShowsAllItsInkInsideItsBox) {
  const FitCase& c = GetParam();
  const QFont font = Bold("DejaVu Sans", 19);
  const int ink_left = QFontMetrics(font).tightBoundingRect(c.text).left();
  const QRect home(120, 50, std::max(1, std::max(0, ink_left) + InkColumns(font, c.text) + c.extra_columns), 23);
  const int leftmost = home.left() - c.room_left;

  QWidget window;
  auto* label = new QLabel(&window);
  FitCaption(label, c.text, home, font, leftmost);

  const QRect box = label->geometry();
  EXPECT_EQ(label->text(), c.text);
  EXPECT_EQ(box.top(), home.top());
  EXPECT_EQ(box.height(), home.height());
  EXPECT_EQ(box.right(), home.right());
  EXPECT_GE(box.left(), leftmost);
  EXPECT_GE(label->font().pixelSize(), kSmallestCaptionPixels);
  const QRect ink = CaptionInk(*label);
  EXPECT_GE(ink.left(), 0) << "the first letter is cut off";
  EXPECT_LT(ink.right(), box.width()) << "the last letter is cut off";

  const bool squeezed = label->font().letterSpacing() < 0;
  const bool smaller = label->font().pixelSize() < font.pixelSize();
  switch (c.expect) {
    case Expect::Unchanged:
      EXPECT_EQ(box, home);
      EXPECT_FALSE(squeezed || smaller);
      break;
    case Expect::Squeezed:
      EXPECT_EQ(box, home);
      EXPECT_TRUE(squeezed);
      EXPECT_FALSE(smaller);
      break;
    case Expect::GrownLeft:
      EXPECT_LT(box.left(), home.left());
      EXPECT_FALSE(squeezed || smaller);
      break;
    case Expect::Shrunk:
      EXPECT_LT(box.left(), home.left());
      EXPECT_TRUE(smaller);
      break;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Captions, CaptionFit, ::testing::Values(
    FitCase{"FitsAsItIs",              QStringLiteral("Sheets"),        2,   80, Expect::Unchanged},
    FitCase{"FitsToTheLastColumn",     QStringLiteral("Sheets"),        0,   80, Expect::Unchanged},
    FitCase{"APixelOverIsSqueezed",    QStringLiteral("Answer boxes"), -1,   80, Expect::Squeezed},
    FitCase{"ALongerTextGrowsLeft",    QStringLiteral("Answer boxes"), -40, 80, Expect::GrownLeft},
    FitCase{"NoRoomLeftShrinksTheFont", QStringLiteral("Answer boxes"), -40, 10, Expect::Shrunk},
    FitCase{"AFirstLetterLeftOfTheOrigin", QStringLiteral("jog"),       0,   80, Expect::Unchanged},
    FitCase{"OverhangingAndTooLong",   QStringLiteral("just a longer caption"), -60, 80, Expect::GrownLeft}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// A button keeps its font while its caption fits inside its frame, and takes
// the largest smaller size that does where it would not: the first and the
// last letter both show. No caption gets smaller than can be read. The
// buttons are made as wide as the caption needs at a given size, with
// whatever face this machine has.
TEST(ButtonCaptionFit, ShrinksOnlyACaptionWiderThanItsRoom) {
  constexpr int kOwnSize = 14;
  const struct {
    const char* name;
    const char* text;
    int fits_at;       // the size the button is made wide enough for
    int extra_columns; // and this many columns more
    int expect;        // the size it ends with
  } cases[] = {
      {"room to spare", "OK", kOwnSize, 10, kOwnSize},
      {"room to the last column", "printersetup", kOwnSize, 0, kOwnSize},
      {"a wide caption in a narrow button", "printersetup", 11, 0, 11},
      {"no room at all", "a caption far too long for any button", kSmallestCaptionPixels, -20,
       kSmallestCaptionPixels},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.setFont(Bold("DejaVu Sans", kOwnSize));
    auto* button = new QPushButton(QString::fromLatin1(c.text), &window);
    button->setGeometry(10, 10, 200, 40);
    const int frame = button->width() - ButtonCaptionRoom(*button).width();
    QFont sized = button->font();
    sized.setPixelSize(c.fits_at);
    button->setFont(sized);
    const int columns = ButtonCaptionColumns(*button);
    button->setFont(QFont());  // back to the window's
    button->resize(columns + c.extra_columns + frame, 40);

    FitButtonCaption(button, QString::fromLatin1(c.text));

    EXPECT_EQ(button->text(), QString::fromLatin1(c.text));
    EXPECT_TRUE(button->font().bold()) << "the rest of the font stays";
    EXPECT_EQ(button->font().pixelSize(), c.expect);
    if (c.extra_columns >= 0) {
      EXPECT_LE(ButtonCaptionColumns(*button), ButtonCaptionRoom(*button).width());
    }
  }
}

}  // namespace
}  // namespace numoria::test

namespace numoria::test {
namespace {

// The set number's label keeps its font where the text fits, and otherwise
// takes the largest smaller one in which every line fits its width and the
// lines its height, never smaller than the smallest caption.
TEST(LargestFittingFont, IsTheLargestInWhichEveryLineFits) {
  QWidget window;
  QLabel label(&window);
  label.setGeometry(0, 0, 124, 31);
  const QFont home = Bold("DejaVu Sans", 14);
  struct Case {
    const char* name;
    QString text;
  };
  const Case cases[] = {
      {"OneShortLine", QStringLiteral("Set 482913")},
      {"TwoShortLines", QStringLiteral("Set 482913\nAdding")},
      {"AWideLine", QStringLiteral("Set 482913\nFractions: multiplying and dividing")},
      {"ThreeLines", QStringLiteral("Set 482913\nFractions\nDecimals")},
      {"TooWideForAnySize", QStringLiteral("Set 482913 · fractions, decimals and whole numbers, all of them")},
  };
  const auto fits = [&](const QFont& f, const QString& text) {
    const QFontMetrics metrics(f);
    const QStringList lines = text.split(u'\n');
    for (const QString& line : lines) {
      if (metrics.horizontalAdvance(line) > label.width()) return false;
    }
    return metrics.lineSpacing() * lines.size() <= label.height() + metrics.leading();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QFont font = LargestFittingFont(label, c.text, home);
    EXPECT_EQ(font.family(), home.family());
    EXPECT_TRUE(font.bold());
    EXPECT_LE(font.pixelSize(), home.pixelSize());
    EXPECT_GE(font.pixelSize(), kSmallestCaptionPixels);
    if (fits(home, c.text)) {
      EXPECT_EQ(font.pixelSize(), home.pixelSize());
      continue;
    }
    // One size larger does not fit; this one does, unless it is the smallest.
    QFont larger = font;
    larger.setPixelSize(font.pixelSize() + 1);
    EXPECT_FALSE(fits(larger, c.text));
    if (font.pixelSize() > kSmallestCaptionPixels) {
      EXPECT_TRUE(fits(font, c.text));
    }
  }
  EXPECT_EQ(LargestFittingFont(label, QStringLiteral("Set 482913 · fractions, decimals and whole numbers, all of them"),
                               home)
                .pixelSize(),
            kSmallestCaptionPixels);
}

}  // namespace
}  // namespace numoria::test
