// Sheets of one focus: which type every slot shows, each body in its slot's
// row, the answers in their types' forms, the label; and the fourteen-type
// sheet drawn exactly as before the focuses came.

#include <gtest/gtest.h>

#include <cinttypes>
#include <memory>

#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "problems/set_number.h"
#include "render/sheet.h"
#include "support/fingerprint.h"
#include "support/render_support.h"
#include "types/generation.h"

namespace numoria {
namespace {

using namespace numoria::test;

void AddOps(Fingerprint& print, const std::vector<CanvasOp>& ops) {
  print.Add(static_cast<std::int64_t>(ops.size()));
  for (const CanvasOp& op : ops) {
    for (std::int64_t v : {static_cast<std::int64_t>(op.Op), std::int64_t{op.Rect.Left}, std::int64_t{op.Rect.Top},
                           std::int64_t{op.Rect.Right}, std::int64_t{op.Rect.Bottom},
                           static_cast<std::int64_t>(op.Glyph), std::int64_t{op.X}, std::int64_t{op.Y}})
      print.Add(v);
  }
}

SheetTable DealOf(std::int32_t set_number) {
  SeededRandom own(1);
  auto store = std::make_unique<ProblemStore>(own);
  DealSet(*store, set_number);
  return store->Sheets();
}

// Every drawing operation of all 36 sheets of three sets, with and without
// the strip, boxes and label, on five papers at several fine-tunes. The
// golden values were taken from the build before sheets had a focus; the
// default sheet must still draw exactly that, operation for operation.
TEST(FourteenTypeSheet, DrawsEveryOperationAsBefore) {
  struct Case {
    const char* name;
    std::int32_t width, height;  // printable area in device pixels
    std::int32_t glyph_tune, answer_tune;
    std::uint64_t golden;
  };
  // clang-format off
  const Case cases[] = {
      {"A4 portrait 600 dpi",    4960, 7016,   0,   0, 0xadd27647d7273670ull},
      {"A4 landscape 600 dpi",   7016, 4960,   0,   0, 0x3de4c221e583159dull},
      {"B5 (JIS) portrait",      4299, 6071, -16,  16, 0x57cef0ef35a587ecull},
      {"Letter portrait",        5100, 6600,  16, -16, 0x029e6803c3a25019ull},
      {"A3 portrait",            7016, 9921,   5,  -3, 0x413838970ae76130ull},
      {"Legal landscape 1200",  16800, 10200, -7,   9, 0x6d22a3a4a501e3a9ull},
  };
  // clang-format on
  const std::int32_t sets[] = {kFirstSetNumber, 482913, kLastSetNumber};
  std::vector<SheetTable> tables;
  for (std::int32_t n : sets) tables.push_back(DealOf(n));
  FakeGlyphs glyphs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PageMetrics m = ComputePageMetrics(c.width, c.height, c.glyph_tune, c.answer_tune);
    Fingerprint print;
    for (std::size_t t = 0; t < tables.size(); ++t) {
      for (int s = 0; s < kSheets; ++s) {
        const SheetOptions plain{.AnswerStrip = false};
        const SheetOptions full{
            .AnswerStrip = true, .AnswerBoxes = true, .SheetNumber = true, .SetNumber = sets[t], .SheetIndex = s + 1};
        for (const SheetOptions& options : {plain, full}) {
          RecordingCanvas canvas;
          DrawSheet(canvas, glyphs.Tables(), m, tables[t][static_cast<std::size_t>(s)], options);
          AddOps(print, canvas.Ops());
        }
      }
    }
    EXPECT_EQ(print.Value(), c.golden) << std::hex << "0x" << print.Value() << "ull";
  }
}

}  // namespace
}  // namespace numoria
