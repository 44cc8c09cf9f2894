#pragma once
// The glyph pictures and the tables through which layouts pick them.

#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

namespace numoria {

// Every picture of the set, by what it shows.
// clang-format off
enum class GlyphId : std::uint8_t {
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Plus, Minus, Times, Divide, Equals,
  OpenParen, CloseParen,
  Name,         // 名前
  DecimalMark,
  Circled1, Circled2, Circled3, Circled4, Circled5, Circled6, Circled7, Circled8,
  Circled9, Circled10, Circled11, Circled12, Circled13, Circled14, Circled15,
  RemainderAmari,  // あまり, between quotient and remainder in Japanese: 7 あまり 3
  RemainderR,      // R, the same in English: 7 R 3
  DivisionBracket,  // long division's curved stroke, the left side of its 厂
};
// clang-format on
inline constexpr int kGlyphCount = static_cast<int>(GlyphId::DivisionBracket) + 1;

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
  // A store of other pictures, one per id (stand-ins in tests).
  explicit GlyphStore(const std::function<QImage(GlyphId)>& picture);
  const GlyphPicture& Picture(GlyphId id) const { return pictures_[static_cast<std::size_t>(id)]; }
  // The resource file name of a picture, e.g. "digit-7", "circled-12".
  static const char* ResourceName(GlyphId id);
  // The stated pixel size of a picture (width, height).
  static QSize PictureSize(GlyphId id);

 private:
  std::array<GlyphPicture, kGlyphCount> pictures_;
};

// The pictures a sheet is drawn with, by id: non-owning references into a
// store, made by LoadGlyphTables.
class GlyphTables {
 public:
  const GlyphPicture& Picture(GlyphId id) const { return *pictures_[static_cast<std::size_t>(id)]; }
  // The picture of the digit d. Only 0..9 have one: anything else is a
  // programming error, which fails an assertion where assertions are
  // compiled in and throws std::out_of_range where they are not.
  const GlyphPicture& Digit(std::int32_t d) const;
  // The circled number n, 1..15 (checked like Digit).
  const GlyphPicture& Circled(int n) const;

 private:
  friend GlyphTables LoadGlyphTables(const GlyphStore& store);
  std::array<const GlyphPicture*, kGlyphCount> pictures_{};
};

GlyphTables LoadGlyphTables(const GlyphStore& store);

}  // namespace numoria
