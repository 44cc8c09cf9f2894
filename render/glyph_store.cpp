#include <QtCore/qglobal.h>
#include <QString>
#include <cassert>
#include <stdexcept>
#include <string>

#include "render/glyphs.h"

// The pictures are compiled in from glyphs/glyphs.qrc. Registering them by
// name here, rather than only through the resource file's static initialiser,
// makes the linker keep them even when they reach a program inside a static
// library, where an unreferenced initialiser would be dropped. Registering
// twice is harmless.
static void RegisterGlyphResources() { Q_INIT_RESOURCE(glyphs); }

namespace numoria {
namespace {

struct GlyphEntry {
  const char* name;
  int width;
  int height;
};

// In GlyphId order.
// clang-format off
constexpr GlyphEntry kEntries[kGlyphCount] = {
    {"digit-0", 101, 142}, {"digit-1", 101, 142}, {"digit-2", 101, 142}, {"digit-3", 101, 142},
    {"digit-4", 101, 142}, {"digit-5", 101, 142}, {"digit-6", 101, 142}, {"digit-7", 101, 142},
    {"digit-8", 101, 142}, {"digit-9", 101, 142},
    {"plus", 101, 142},    {"minus", 101, 142},   {"times", 101, 142},   {"divide", 101, 142},
    {"equals", 101, 142},
    {"paren-open", 35, 113}, {"paren-close", 35, 113},
    {"name", 264, 106},
    {"decimal-mark", 34, 142},
    {"circled-1", 101, 142},  {"circled-2", 101, 142},  {"circled-3", 101, 142},
    {"circled-4", 101, 142},  {"circled-5", 101, 142},  {"circled-6", 101, 142},
    {"circled-7", 101, 142},  {"circled-8", 101, 142},  {"circled-9", 101, 142},
    {"circled-10", 101, 142}, {"circled-11", 101, 142}, {"circled-12", 101, 142},
    {"circled-13", 101, 142}, {"circled-14", 101, 142}, {"circled-15", 101, 142},
    {"remainder-amari", 242, 142}, {"remainder-r", 101, 142},
    {"division-bracket", 50, 180},
};
// clang-format on

}  // namespace

const char* GlyphStore::ResourceName(GlyphId id) { return kEntries[static_cast<int>(id)].name; }

QSize GlyphStore::PictureSize(GlyphId id) {
  const GlyphEntry& e = kEntries[static_cast<int>(id)];
  return {e.width, e.height};
}

GlyphStore::GlyphStore() {
  RegisterGlyphResources();
  for (int i = 0; i < kGlyphCount; ++i) {
    const auto id = static_cast<GlyphId>(i);
    const QString path = QStringLiteral(":/glyphs/%1.png").arg(QLatin1String(kEntries[i].name));
    QImage image(path);
    if (image.isNull() || image.size() != PictureSize(id)) {
      // The pictures are compiled in; a missing one is a broken build.
      throw std::runtime_error("glyph picture missing or of the wrong size: " + path.toStdString());
    }
    pictures_[static_cast<std::size_t>(i)] = GlyphPicture{id, image.convertToFormat(QImage::Format_Grayscale8)};
  }
}

GlyphStore::GlyphStore(const std::function<QImage(GlyphId)>& picture) {
  for (int i = 0; i < kGlyphCount; ++i) {
    const auto id = static_cast<GlyphId>(i);
    pictures_[static_cast<std::size_t>(i)] = GlyphPicture{id, picture(id).convertToFormat(QImage::Format_Grayscale8)};
  }
}

const GlyphPicture& GlyphTables::Digit(std::int32_t d) const {
  if (d < 0 || d > 9) {
    assert(!"a digit picture was asked for a value outside 0..9");
    throw std::out_of_range("no digit picture for " + std::to_string(d));
  }
  return Picture(static_cast<GlyphId>(static_cast<int>(GlyphId::Digit0) + d));
}

const GlyphPicture& GlyphTables::Circled(int n) const {
  if (n < 1 || n > 15) {
    assert(!"a circled number was asked for outside 1..15");
    throw std::out_of_range("no circled number " + std::to_string(n));
  }
  return Picture(static_cast<GlyphId>(static_cast<int>(GlyphId::Circled1) + n - 1));
}

GlyphTables LoadGlyphTables(const GlyphStore& store) {
  GlyphTables t;
  for (int i = 0; i < kGlyphCount; ++i)
    t.pictures_[static_cast<std::size_t>(i)] = &store.Picture(static_cast<GlyphId>(i));
  return t;
}

}  // namespace numoria
