// The tables through which layouts pick pictures by index.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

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

TEST_F(TablesTest, EachIndexGivesItsPicture) {
  struct Case {
    int index;
    const char* file;
  };
  const Case glyphCases[] = {
      {0, "digit-0"},  {1, "digit-1"},        {2, "digit-2"}, {3, "digit-3"},  {4, "digit-4"},
      {5, "digit-5"},  {6, "digit-6"},        {7, "digit-7"}, {8, "digit-8"},  {9, "digit-9"},
      {10, "decimal-mark"}, {11, "plus"},     {12, "minus"},  {13, "times"},   {14, "divide"},
      {15, "equals"},  {16, "paren-open"},
  };
  for (const Case& c : glyphCases) {
    SCOPED_TRACE(c.file);
    const GlyphPicture* picture = tables_.GlyphTable[static_cast<std::size_t>(c.index)];
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Image, FileImage(QString::fromLatin1(c.file)));
  }
  ASSERT_NE(tables_.CloseParenGlyph, nullptr);
  EXPECT_EQ(tables_.CloseParenGlyph->Image, FileImage(QStringLiteral("paren-close")));
  ASSERT_NE(tables_.NameGlyph, nullptr);
  EXPECT_EQ(tables_.NameGlyph->Image, FileImage(QStringLiteral("name")));
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(i);
    const GlyphPicture* picture = tables_.CircledTable[static_cast<std::size_t>(i)];
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Image, FileImage(QStringLiteral("circled-%1").arg(i + 1)));
  }
}

TEST_F(TablesTest, LoadingAgainGivesTheSamePictures) {
  const GlyphTables again = LoadGlyphTables(store_);
  for (std::size_t i = 0; i < tables_.GlyphTable.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(again.GlyphTable[i], tables_.GlyphTable[i]);
    EXPECT_EQ(again.GlyphTable[i]->Image.cacheKey(), tables_.GlyphTable[i]->Image.cacheKey());
  }
  for (std::size_t i = 0; i < tables_.CircledTable.size(); ++i) {
    EXPECT_EQ(again.CircledTable[i], tables_.CircledTable[i]);
    EXPECT_EQ(again.CircledTable[i]->Image.cacheKey(), tables_.CircledTable[i]->Image.cacheKey());
  }
  EXPECT_EQ(again.CloseParenGlyph, tables_.CloseParenGlyph);
  EXPECT_EQ(again.NameGlyph, tables_.NameGlyph);

  // The pictures are converted once: reading them through the store keeps
  // the one image (no detach, no new cache key).
  const qint64 key = store_.Picture(GlyphId::Digit7).Image.cacheKey();
  const GlyphPicture copy = store_.Picture(GlyphId::Digit7);
  EXPECT_EQ(copy.Image.cacheKey(), key);
  EXPECT_EQ(store_.Picture(GlyphId::Digit7).Image.cacheKey(), key);

  // A second store (a second run) holds the same pictures.
  const GlyphStore other;
  const GlyphTables otherTables = LoadGlyphTables(other);
  for (std::size_t i = 0; i < tables_.GlyphTable.size(); ++i)
    EXPECT_EQ(otherTables.GlyphTable[i]->Image, tables_.GlyphTable[i]->Image) << i;
}

}  // namespace
}  // namespace numoria
