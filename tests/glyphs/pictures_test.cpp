// The pictures themselves: size, grey, white border, real ink, placement.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "ink.h"
#include "render/glyphs.h"

namespace numoria {
namespace {

using test::InkBox;

// Checks the glyph pictures as files and as a GlyphStore holds them. The file tests load each PNG
// from the Qt resources and test its size, depth, border and tones, and then that the store's copy
// is the same picture in 8-bit grey. The remaining tests measure where the ink lies, mostly
// through InkBox, and compare the pictures with one another. One store serves the whole suite: it
// is built before the first test and deleted after the last, and the tests only read it, so their
// order does not matter.
class PicturesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { store_ = new GlyphStore(); }
  static void TearDownTestSuite() {
    delete store_;
    store_ = nullptr;
  }
  // The reference points into the shared store, so it must not outlive the suite.
  static const QImage& Image(GlyphId id) { return store_->Picture(id).Image; }
  static QString Name(GlyphId id) { return QString::fromLatin1(GlyphStore::ResourceName(id)); }
  static GlyphStore* store_;
};
GlyphStore* PicturesTest::store_ = nullptr;

TEST_F(PicturesTest, EveryPictureIsBlackOnWhiteGreyWithAWhiteBorder) {
  // Every file by name, with the size the sheet's cells are designed for.
  struct Stated {
    QString file;
    QSize size;
  };
  std::vector<Stated> stated;
  for (int d = 0; d <= 9; ++d) stated.push_back({QStringLiteral("digit-%1").arg(d), {101, 142}});
  for (const char* op : {"plus", "minus", "times", "divide", "equals"})
    stated.push_back({QString::fromLatin1(op), {101, 142}});
  stated.push_back({QStringLiteral("paren-open"), {35, 113}});
  stated.push_back({QStringLiteral("paren-close"), {35, 113}});
  stated.push_back({QStringLiteral("name"), {264, 106}});
  stated.push_back({QStringLiteral("decimal-mark"), {34, 142}});
  for (int n = 1; n <= 15; ++n) stated.push_back({QStringLiteral("circled-%1").arg(n), {101, 142}});
  stated.push_back({QStringLiteral("remainder-amari"), {242, 142}});
  stated.push_back({QStringLiteral("remainder-r"), {101, 142}});
  stated.push_back({QStringLiteral("division-bracket"), {50, 180}});

  for (const Stated& s : stated) {
    SCOPED_TRACE(s.file.toStdString());
    const QImage file(QStringLiteral(":/glyphs/") + s.file + QStringLiteral(".png"));
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.size(), s.size);

    // 8 bits, grey only (a grey channel or a grey palette).
    EXPECT_EQ(file.depth(), 8);
    EXPECT_TRUE(file.allGray());
    EXPECT_FALSE(file.hasAlphaChannel());

    const QImage grey = file.convertToFormat(QImage::Format_Grayscale8);
    const int w = grey.width(), h = grey.height();
    for (int x = 0; x < w; ++x) {
      ASSERT_EQ(grey.constScanLine(0)[x], 255) << "top edge at x " << x;
      ASSERT_EQ(grey.constScanLine(h - 1)[x], 255) << "bottom edge at x " << x;
    }
    for (int y = 0; y < h; ++y) {
      ASSERT_EQ(grey.constScanLine(y)[0], 255) << "left edge at y " << y;
      ASSERT_EQ(grey.constScanLine(y)[w - 1], 255) << "right edge at y " << y;
    }

    // Black strokes with grey anti-aliased edges on a mostly white ground.
    int black = 0, edge = 0, white = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int v = grey.constScanLine(y)[x];
        black += v <= 16;
        edge += v > 48 && v < 208;
        white += v == 255;
      }
    EXPECT_GT(black, 20);
    EXPECT_GT(edge, 10);
    EXPECT_GT(white, w * h / 2);
  }
}

TEST_F(PicturesTest, StoreHoldsEachFileConvertedToGrey) {
  for (int i = 0; i < kGlyphCount; ++i) {
    const auto id = static_cast<GlyphId>(i);
    SCOPED_TRACE(Name(id).toStdString());
    const QImage file(QStringLiteral(":/glyphs/%1.png").arg(Name(id)));
    EXPECT_EQ(Image(id).format(), QImage::Format_Grayscale8);
    // QImage compares pixels here, not cache keys, so two separately loaded images can be equal.
    EXPECT_EQ(Image(id), file.convertToFormat(QImage::Format_Grayscale8));
    EXPECT_EQ(store_->Picture(id).Id, id);
  }
}

TEST_F(PicturesTest, DigitsFillTheMiddleThreeQuartersCentred) {
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    // The cast relies on the digits having the ids 0 to 9 in order.
    const QImage& img = Image(static_cast<GlyphId>(d));
    const QRect ink = InkBox(img);
    const int h = img.height();
    // Inside the band from one eighth to seven eighths of the height, give or
    // take the anti-aliased fringe, and filling most of it.
    EXPECT_GE(ink.top(), h / 8 - 3);
    // For a height of 142, h / 8 is 17: the ink may start no higher than row 14 and end no lower
    // than row 128, and must be at least 94 rows high.
    EXPECT_LE(ink.bottom(), h - h / 8 + 3);
    EXPECT_GE(ink.height(), h * 2 / 3);
    // The half turns a pixel index into the middle of that pixel. With a height of 142 the middle
    // is 71.0, so centre rows 68 to 73 pass.
    EXPECT_NEAR(ink.center().y() + 0.5, h / 2.0, 3.0);
    EXPECT_NEAR(ink.center().x() + 0.5, img.width() / 2.0, 3.0);
  }
}

TEST_F(PicturesTest, OperatorsStandOnTheDigitsMiddle) {
  // The 8 stands for all digits. Its picture has the operators' size, so the coordinates compare
  // directly.
  const QRect digits = InkBox(Image(GlyphId::Digit8));
  for (GlyphId id : {GlyphId::Plus, GlyphId::Minus, GlyphId::Times, GlyphId::Divide, GlyphId::Equals}) {
    SCOPED_TRACE(Name(id).toStdString());
    const QRect ink = InkBox(Image(id));
    EXPECT_NEAR(ink.center().y(), digits.center().y(), 3);
    EXPECT_NEAR(ink.center().x(), digits.center().x(), 3);
    EXPECT_LT(ink.height(), digits.height());  // an operator is lower than a digit
    EXPECT_GT(ink.width(), Image(id).width() / 2);
  }
}

TEST_F(PicturesTest, DecimalMarkInkOnlyInTheLowestFifth) {
  const QImage& img = Image(GlyphId::DecimalMark);
  const QRect ink = InkBox(img);
  ASSERT_FALSE(ink.isEmpty());
  // Multiplying both sides avoids a truncating division: 5 * top must reach 4 * 142 = 568, so row
  // 114 passes and row 113 does not.
  EXPECT_GE(ink.top() * 5, img.height() * 4);
  // A short mark, not a smear along the bottom.
  EXPECT_LT(ink.width(), img.width() * 3 / 4);
  EXPECT_LT(ink.height(), img.height() / 5);
}

TEST_F(PicturesTest, ParenthesesAndNameFillTheirPictures) {
  for (GlyphId id : {GlyphId::OpenParen, GlyphId::CloseParen, GlyphId::Name}) {
    SCOPED_TRACE(Name(id).toStdString());
    const QImage& img = Image(id);
    const QRect ink = InkBox(img);
    // The product comes before the division to keep the precision: a parenthesis 113 high needs
    // 113 * 85 / 100 = 96 rows of ink.
    EXPECT_GE(ink.height(), img.height() * 85 / 100);
    EXPECT_GE(ink.width(), img.width() * 70 / 100);
  }
  // Each parenthesis bows outwards: its ink at mid-height lies on the side
  // its middle faces away from.
  auto midInk = [](const QImage& img) {
    // The strip is one row high and starts at column 0, so its x values are still those of the
    // full picture.
    const QRect row = InkBox(img.copy(0, img.height() / 2, img.width(), 1));
    return row.center().x();
  };
  const QImage& open = Image(GlyphId::OpenParen);
  EXPECT_LT(midInk(open), open.width() / 2);
  const QImage& close = Image(GlyphId::CloseParen);
  EXPECT_GT(midInk(close), close.width() / 2);
}

// The words of a remainder answer read beside the digits: on their middle,
// あまり lower than a digit but not much, filling its wide picture; R as
// tall as a digit.
TEST_F(PicturesTest, RemainderWordsStandOnTheDigitsMiddle) {
  const QRect digits = InkBox(Image(GlyphId::Digit8));
  const QImage& amari = Image(GlyphId::RemainderAmari);
  const QRect word = InkBox(amari);
  EXPECT_NEAR(word.center().y(), digits.center().y(), 3);
  EXPECT_LT(word.height(), digits.height());
  EXPECT_GT(word.height(), digits.height() * 2 / 3);
  EXPECT_GE(word.width(), amari.width() * 90 / 100);
  // Three characters: two white columns part the ink.
  int gaps = 0;
  bool in_gap = false;
  for (int x = word.left(); x <= word.right(); ++x) {
    const bool white = InkBox(amari.copy(x, 0, 1, amari.height())).isEmpty();
    if (white && !in_gap) ++gaps;
    in_gap = white;
  }
  EXPECT_EQ(gaps, 2);

  const QRect r = InkBox(Image(GlyphId::RemainderR));
  EXPECT_NEAR(r.center().y(), digits.center().y(), 3);
  EXPECT_NEAR(r.center().x() + 0.5, Image(GlyphId::RemainderR).width() / 2.0, 3.0);
  EXPECT_NEAR(r.height(), digits.height(), 4);
}

TEST_F(PicturesTest, TheDivisionBracketBowsRightFromItsTopToItsBottom) {
  // One stroke as heavy as a digit's, from the top of the picture to its
  // bottom, its ends at the left, its middle at the right; the upper end's
  // centre about 9 px in, where a problem starts the line over the dividend.
  const QImage& img = Image(GlyphId::DivisionBracket);
  const QRect ink = InkBox(img);
  EXPECT_LE(ink.top(), 4);
  EXPECT_GE(ink.bottom(), img.height() - 5);
  const QRect top = InkBox(img.copy(0, ink.top(), img.width(), 3));
  EXPECT_NEAR(top.center().x(), 9, 3);
  const QRect bottom = InkBox(img.copy(0, ink.bottom() - 2, img.width(), 3));
  EXPECT_NEAR(bottom.center().x(), 9, 3);
  const QRect middle = InkBox(img.copy(0, img.height() / 2, img.width(), 1));
  EXPECT_GT(middle.left(), top.right());
  EXPECT_GT(middle.left(), bottom.right());
  EXPECT_GE(middle.center().x(), top.center().x() + 15);
  EXPECT_NEAR(middle.width(), 12, 2);
}

TEST_F(PicturesTest, AllPicturesDiffer) {
  // Starting j after i compares each pair once and never a picture with itself.
  for (int i = 0; i < kGlyphCount; ++i)
    for (int j = i + 1; j < kGlyphCount; ++j)
      EXPECT_NE(Image(static_cast<GlyphId>(i)), Image(static_cast<GlyphId>(j)))
          << Name(static_cast<GlyphId>(i)).toStdString() << " equals " << Name(static_cast<GlyphId>(j)).toStdString();
}

}  // namespace
}  // namespace numoria
