// The tables through which layouts pick pictures by id.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <stdexcept>
#include <utility>

#include "render/glyphs.h"

namespace numoria {
namespace {

QImage FileImage(const QString& file) {
  return QImage(QStringLiteral(":/glyphs/") + file + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

class TablesTest : public ::testing::Test {
 protected:
  GlyphStore store_;
  GlyphTables tables_ = LoadGlyphTables(store_);
};

TEST_F(TablesTest, EachIdGivesItsPicture) {
  for (int i = 0; i < kGlyphCount; ++i) {
    const auto id = static_cast<GlyphId>(i);
    SCOPED_TRACE(GlyphStore::ResourceName(id));
    EXPECT_EQ(tables_.Picture(id).Id, id);
    EXPECT_EQ(tables_.Picture(id).Image, FileImage(QString::fromLatin1(GlyphStore::ResourceName(id))));
  }
  // clang-format off
  const std::pair<GlyphId, const char*> named[] = {
      {GlyphId::DecimalMark, "decimal-mark"}, {GlyphId::Plus, "plus"},     {GlyphId::Minus, "minus"},
      {GlyphId::Times, "times"},              {GlyphId::Divide, "divide"}, {GlyphId::Equals, "equals"},
      {GlyphId::OpenParen, "paren-open"},     {GlyphId::CloseParen, "paren-close"}, {GlyphId::Name, "name"},
  };
  // clang-format on
  for (const auto& [id, file] : named) {
    SCOPED_TRACE(file);
    EXPECT_EQ(tables_.Picture(id).Image, FileImage(QString::fromLatin1(file)));
  }
  for (int d = 0; d <= 9; ++d) {
    SCOPED_TRACE(d);
    EXPECT_EQ(tables_.Digit(d).Image, FileImage(QStringLiteral("digit-%1").arg(d)));
  }
  for (int n = 1; n <= 15; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(tables_.Circled(n).Image, FileImage(QStringLiteral("circled-%1").arg(n)));
  }
}

// A value outside 0..9 never reads past the digits (where the operators
// follow): it is a programming error, stopped where it happens.
TEST_F(TablesTest, OnlyDigitsHaveDigitPictures) {
  for (const std::int32_t bad : {-1, 10, 11, 99}) {
    SCOPED_TRACE(bad);
#ifdef NDEBUG
    EXPECT_THROW(tables_.Digit(bad), std::out_of_range);
#else
    EXPECT_DEATH(tables_.Digit(bad), "outside 0..9");
#endif
  }
  for (const int bad : {0, 16}) {
    SCOPED_TRACE(bad);
#ifdef NDEBUG
    EXPECT_THROW(tables_.Circled(bad), std::out_of_range);
#else
    EXPECT_DEATH(tables_.Circled(bad), "outside 1..15");
#endif
  }
}

TEST_F(TablesTest, LoadingAgainGivesTheSamePictures) {
  const GlyphTables again = LoadGlyphTables(store_);
  for (int i = 0; i < kGlyphCount; ++i) {
    const auto id = static_cast<GlyphId>(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(&again.Picture(id), &tables_.Picture(id));
    EXPECT_EQ(again.Picture(id).Image.cacheKey(), tables_.Picture(id).Image.cacheKey());
  }

  // The pictures are converted once: reading them through the store keeps
  // the one image (no detach, no new cache key).
  const qint64 key = store_.Picture(GlyphId::Digit7).Image.cacheKey();
  const GlyphPicture copy = store_.Picture(GlyphId::Digit7);
  EXPECT_EQ(copy.Image.cacheKey(), key);
  EXPECT_EQ(store_.Picture(GlyphId::Digit7).Image.cacheKey(), key);

  // A second store (a second run) holds the same pictures.
  const GlyphStore other;
  const GlyphTables otherTables = LoadGlyphTables(other);
  for (int i = 0; i < kGlyphCount; ++i) {
    const auto id = static_cast<GlyphId>(i);
    EXPECT_EQ(otherTables.Picture(id).Image, tables_.Picture(id).Image) << i;
  }
}

}  // namespace
}  // namespace numoria
