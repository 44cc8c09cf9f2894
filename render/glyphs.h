#pragma once
// The glyph pictures and the tables through which layouts pick them.

#include <QImage>
#include <array>
#include <cstdint>
#include <vector>

namespace numoria {

// Every picture of the set, by what it shows.
enum class GlyphId : std::uint8_t {
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Plus, Minus, Times, Divide, Equals,
  OpenParen, CloseParen,
  Name,         // 名前
  DecimalMark,
  Circled1, Circled2, Circled3, Circled4, Circled5, Circled6, Circled7, Circled8,
  Circled9, Circled10, Circled11, Circled12, Circled13, Circled14, Circled15,
};
inline constexpr int kGlyphCount = static_cast<int>(GlyphId::Circled15) + 1;

// One picture: 8-bit grey, black strokes on white. The image is converted
// once, when the store is made, and shared by every stamp (same cacheKey), so
// a PDF job embeds it once however often it is stamped.
struct GlyphPicture {
  GlyphId Id{};
  QImage Image;
};

// Holds every picture for the whole run; the pictures are compiled into the
// program as resources (":/glyphs/<name>.png").
class GlyphStore {
 public:
  GlyphStore();  // loads and converts every picture
  const GlyphPicture& Picture(GlyphId id) const { return pictures_[static_cast<std::size_t>(id)]; }
  // The resource file name of a picture, e.g. "digit-7", "circled-12".
  static const char* ResourceName(GlyphId id);
  // The stated pixel size of a picture (width, height).
  static QSize PictureSize(GlyphId id);

 private:
  std::array<GlyphPicture, kGlyphCount> pictures_;
};

// Non-owning references into a store.
//   GlyphTable[0..9]  digits,  [10] decimal mark, [11] plus, [12] minus,
//   [13] times, [14] divide, [15] equals, [16] opening parenthesis.
//   CircledTable[i]   the circled number i + 1.
struct GlyphTables {
  std::array<const GlyphPicture*, 17> GlyphTable{};
  const GlyphPicture* CloseParenGlyph = nullptr;
  const GlyphPicture* NameGlyph = nullptr;
  std::array<const GlyphPicture*, 15> CircledTable{};
};

GlyphTables LoadGlyphTables(const GlyphStore& store);

}  // namespace numoria
