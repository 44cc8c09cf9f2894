// The sheet's label in its header: which pictures, where, how large, that a
// sheet without it is drawn as it always was, and that it runs into nothing
// on the papers a printer offers.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QRect>
#include <memory>
#include <string>
#include <vector>

#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/overlap.h"
#include "render/paper_image.h"
#include "render/sheet.h"
#include "render/sheet_label.h"
#include "support/render_support.h"
#include "types/generation.h"

namespace numoria {
namespace {

using namespace numoria::test;

// The label's pictures spelt as text: digits and '-'.
std::string Spelt(const std::vector<GlyphId>& glyphs) {
  std::string out;
  for (GlyphId g : glyphs) {
    if (g == GlyphId::Minus) {
      out += '-';
    } else if (g >= GlyphId::Digit0 && g <= GlyphId::Digit9) {
      out += static_cast<char>('0' + static_cast<int>(g) - static_cast<int>(GlyphId::Digit0));
    } else {
      out += '?';
    }
  }
  return out;
}

TEST(SheetLabel, SetNumberMinusSheetNumber) {
  struct Case {
    std::int32_t set_number;
    int sheet_index;
    const char* spelt;
  };
  // clang-format off
  const Case cases[] = {
      {482913, 12, "482913-12"},
      {100000, 1,  "100000-1"},
      {999999, 36, "999999-36"},
      {205070, 10, "205070-10"},
      {0,      0,  "0-0"},
      {-5,     -1, "0-0"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Spelt(SheetLabelGlyphs(c.set_number, c.sheet_index)), c.spelt);
}

class SheetWithNumber : public ::testing::Test {
 protected:
  std::vector<CanvasOp> Draw(const SheetOptions& options, std::int32_t glyph_tune = 0, std::int32_t answer_tune = 0) {
    RecordingCanvas canvas;
    DrawSheet(canvas, glyphs_.Tables(), ComputePageMetrics(kA4Width, kA4Height, glyph_tune, answer_tune), BusySheet(),
              options);
    return canvas.Ops();
  }

  FakeGlyphs glyphs_;
};

// On A4 at 600 dpi: the label's answer cells (47 x 66) stand at the left
// margin, 330, with their foot at the name cell's foot, 330 + 159.
TEST_F(SheetWithNumber, TheLabelStandsAtTheLeftMarginOfTheHeader) {
  const std::vector<std::string> trace = Trace(Draw({.SheetNumber = true, .SetNumber = 482913, .SheetIndex = 12}));
  const GlyphId spelt[] = {Digit(4), Digit(8),       Digit(2), Digit(9), Digit(1),
                           Digit(3), GlyphId::Minus, Digit(1), Digit(2)};
  ASSERT_GT(trace.size(), std::size(spelt));
  for (std::size_t i = 0; i < std::size(spelt); ++i)
    EXPECT_EQ(trace[i], Stamp(spelt[i], 3, 330 + 47 * static_cast<std::int32_t>(i), 423, 47, 66)) << i;
  // The header follows: the name a third into the page.
  EXPECT_EQ(trace[std::size(spelt)], Stamp(GlyphId::Name, 3, 1653, 369, 342, 120));
}

// Without the label a sheet is drawn operation for operation as with the
// options it always had, whatever number it is given; with it, the label's
// stamps come first and then exactly the same drawing.
TEST_F(SheetWithNumber, OnlyTheLabelIsAdded) {
  struct Tunes {
    std::int32_t glyph, answer;
  };
  for (const Tunes tunes : {Tunes{0, 0}, Tunes{16, 16}, Tunes{-16, -16}}) {
    for (bool strip : {false, true}) {
      for (bool boxes : {false, true}) {
        SCOPED_TRACE(testing::Message() << "tunes " << tunes.glyph << "/" << tunes.answer << ", strip " << strip
                                        << ", boxes " << boxes);
        const std::vector<CanvasOp> plain =
            Draw({.AnswerStrip = strip, .AnswerBoxes = boxes}, tunes.glyph, tunes.answer);
        const std::vector<CanvasOp> off = Draw(
            {.AnswerStrip = strip, .AnswerBoxes = boxes, .SheetNumber = false, .SetNumber = 482913, .SheetIndex = 12},
            tunes.glyph, tunes.answer);
        EXPECT_EQ(off, plain);
        const std::vector<CanvasOp> on = Draw(
            {.AnswerStrip = strip, .AnswerBoxes = boxes, .SheetNumber = true, .SetNumber = 482913, .SheetIndex = 12},
            tunes.glyph, tunes.answer);
        const std::size_t label_ops = 9 * 3;
        ASSERT_EQ(on.size(), plain.size() + label_ops);
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), on.begin() + label_ops));
        for (std::size_t i = 0; i < label_ops; ++i) EXPECT_EQ(on[i].Op, CanvasOp::Kind::Stretch) << i;
      }
    }
  }
}

// Every sheet of a class set, labelled, on the six papers: nothing overlaps
// at the default fine-tunes, and the label stays clear even at the largest.
class LabelledSheetsOnPaper : public ::testing::Test {
 protected:
  struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
  };
  static constexpr Paper kPapers[] = {
      {"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
      {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
      {"JIS B5 portrait", QPageSize::JisB5, QPageLayout::Portrait},
      {"JIS B5 landscape", QPageSize::JisB5, QPageLayout::Landscape},
      {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait},
      {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
  };
  static constexpr std::int32_t kSet = 482913;

  void SetUp() override {
    SeededRandom own(1);
    auto store = std::make_unique<ProblemStore>(own);
    DealSet(*store, kSet);
    table_ = store->Sheets();
  }

  // What overlaps on any of the 36 sheets, each labelled with its number.
  SheetOverlaps Overlaps(const Paper& paper, double margin_points, std::int32_t glyph_tune, std::int32_t answer_tune,
                         bool strip, bool boxes) {
    const SheetSetup setup{QPageLayout(QPageSize(paper.size), paper.orientation,
                                       QMarginsF(margin_points, margin_points, margin_points, margin_points)),
                           glyph_tune, answer_tune, SheetOptions{strip, boxes, true, kSet, 0}};
    return OverlapsOnEverySheet(glyphs_.Tables(), SetupMetrics(setup), table_, setup.Options);
  }

  FakeGlyphs glyphs_;
  SheetTable table_{};
};

TEST_F(LabelledSheetsOnPaper, NothingOverlapsAtTheDefaultFineTunes) {
  for (const Paper& paper : kPapers) {
    for (double margin : {0.0, 10.0}) {
      for (bool strip : {false, true}) {
        for (bool boxes : {false, true}) {
          SCOPED_TRACE(testing::Message()
                       << paper.name << ", margins " << margin << " pt, strip " << strip << ", boxes " << boxes);
          EXPECT_FALSE(Overlaps(paper, margin, 0, 0, strip, boxes).Any());
        }
      }
    }
  }
}

TEST_F(LabelledSheetsOnPaper, TheLabelStaysClearAtEveryFineTune) {
  for (const Paper& paper : kPapers) {
    for (std::int32_t glyph_tune : {-16, 16}) {
      for (std::int32_t answer_tune : {-16, 16}) {
        SCOPED_TRACE(testing::Message() << paper.name << ", tunes " << glyph_tune << "/" << answer_tune);
        EXPECT_FALSE(Overlaps(paper, 10, glyph_tune, answer_tune, true, true).SheetNumber);
      }
    }
  }
}

// Whatever runs into the label is put down to the label, not to the
// problems: here the name, or a problem digit, drawn over its first digit.
TEST_F(SheetWithNumber, WhatRunsIntoTheLabelIsTheLabels) {
  const PageMetrics metrics = ComputePageMetrics(kA4Width, kA4Height, 0, 0);
  const DeviceRect first_digit{330, 423, 377, 489};
  struct Case {
    const char* name;
    GlyphId intruder;
    DeviceRect where;
  };
  const Case cases[] = {
      {"the name", GlyphId::Name, {340, 400, 682, 520}},
      {"a problem digit", GlyphId::Digit7, {350, 440, 426, 546}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingCanvas canvas;
    DrawSheet(canvas, glyphs_.Tables(), metrics, BusySheet(),
              {.AnswerStrip = true, .AnswerBoxes = true, .SheetNumber = true, .SetNumber = 482913, .SheetIndex = 12});
    EXPECT_FALSE(FindSheetOverlaps(canvas.Ops(), metrics).Any());
    canvas.StretchDraw(c.where, glyphs_.Store().Picture(c.intruder));
    const SheetOverlaps found = FindSheetOverlaps(canvas.Ops(), metrics);
    EXPECT_TRUE(found.SheetNumber);
    EXPECT_FALSE(found.Problems);
    EXPECT_FALSE(found.Answers);
    ASSERT_FALSE(found.Places.empty());
    for (const DeviceRect& place : found.Places) {
      EXPECT_GE(place.Top, first_digit.Top);
      EXPECT_LE(place.Bottom, first_digit.Bottom);
    }
  }
}

// Every paper the program offers, both ways round.
struct OfferedPaper {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
};
constexpr OfferedPaper kEveryPaper[] = {
    {"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
    {"JIS B5 portrait", QPageSize::JisB5, QPageLayout::Portrait},
    {"JIS B5 landscape", QPageSize::JisB5, QPageLayout::Landscape},
    {"JIS B4 portrait", QPageSize::JisB4, QPageLayout::Portrait},
    {"JIS B4 landscape", QPageSize::JisB4, QPageLayout::Landscape},
    {"A3 portrait", QPageSize::A3, QPageLayout::Portrait},
    {"A3 landscape", QPageSize::A3, QPageLayout::Landscape},
    {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait},
    {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
    {"Legal portrait", QPageSize::Legal, QPageLayout::Portrait},
    {"Legal landscape", QPageSize::Legal, QPageLayout::Landscape},
};

QPageLayout Layout(const OfferedPaper& paper, double margin_points) {
  return QPageLayout(QPageSize(paper.size), paper.orientation,
                     QMarginsF(margin_points, margin_points, margin_points, margin_points));
}

// The metrics a print run takes from the printable area at `dpi`.
PageMetrics MetricsAt(const QPageLayout& layout, int dpi, std::int32_t glyph_tune, std::int32_t answer_tune) {
  const QRect area = layout.paintRectPixels(dpi);
  return ComputePageMetrics(area.width(), area.height(), glyph_tune, answer_tune);
}

// The smallest label cell that still reads, in device pixels at `dpi`: 2 mm.
// The smallest print commonly set is 6 point, whose figures (some 0.7 em)
// stand about 1.5 mm tall; a digit's ink fills three quarters of its
// picture's height (glyphs/README.md), so a 2 mm cell carries digits as tall.
// 2 mm is 20/254 inch, rounded up to whole pixels.
std::int32_t ReadableLabelPixels(int dpi) { return (20 * dpi + 253) / 254; }

class SheetLabelSize : public ::testing::Test {
 protected:
  // The label's cells, one per picture in writing order, as the sheet stamps
  // them (482913-36: the widest label a class set has).
  std::vector<DeviceRect> LabelCells(const PageMetrics& metrics) {
    RecordingCanvas canvas;
    Renderer r(canvas, glyphs_.Tables(), metrics);
    DrawSheetNumber(r, 482913, 36);
    std::vector<DeviceRect> cells;
    for (const CanvasOp& op : canvas.Ops()) {
      EXPECT_EQ(op.Op, CanvasOp::Kind::Stretch);
      if (cells.empty() || !(cells.back() == op.Rect)) cells.push_back(op.Rect);
    }
    return cells;
  }

  FakeGlyphs glyphs_;
};

// At the smallest answers the label is drawn exactly as at answer size 0 (the
// same cells in the same places), at least 2 mm high on every paper at every
// resolution a printer reports; above 0 its cell is the answer cell.
TEST_F(SheetLabelSize, NeverSmallerThanAtAnswerSizeZero) {
  for (const OfferedPaper& paper : kEveryPaper) {
    for (double margin : {0.0, 10.0}) {
      for (int dpi : {300, 600, 1200}) {
        for (std::int32_t glyph_tune : {-16, 0, 16}) {
          SCOPED_TRACE(testing::Message()
                       << paper.name << ", margins " << margin << " pt, " << dpi << " dpi, glyph tune " << glyph_tune);
          const QPageLayout layout = Layout(paper, margin);
          const PageMetrics at_zero = MetricsAt(layout, dpi, glyph_tune, 0);
          const std::vector<DeviceRect> label = LabelCells(at_zero);
          ASSERT_EQ(label.size(), 9u);
          EXPECT_EQ(label[0].Bottom - label[0].Top, at_zero.AnswerGlyphHeight);
          EXPECT_GE(label[0].Bottom - label[0].Top, ReadableLabelPixels(dpi));
          for (std::int32_t answer_tune = -16; answer_tune <= 16; ++answer_tune) {
            SCOPED_TRACE(testing::Message() << "answer tune " << answer_tune);
            const PageMetrics metrics = MetricsAt(layout, dpi, glyph_tune, answer_tune);
            const std::vector<DeviceRect> cells = LabelCells(metrics);
            if (answer_tune <= 0) {
              EXPECT_EQ(cells, label);
              continue;
            }
            ASSERT_EQ(cells.size(), label.size());
            for (std::size_t i = 0; i < cells.size(); ++i) {
              EXPECT_EQ(cells[i].Right - cells[i].Left, metrics.AnswerGlyphWidth) << i;
              EXPECT_EQ(cells[i].Bottom - cells[i].Top, metrics.AnswerGlyphHeight) << i;
              EXPECT_EQ(cells[i].Bottom, label[i].Bottom) << "the foot stays on the name's foot";
              if (i > 0) {
                EXPECT_EQ(cells[i].Left, cells[i - 1].Right) << i;
              }
            }
          }
        }
      }
    }
  }
}

// The label runs into nothing, and stays in the header band above the grid
// (what the overlap check takes as the label), on every paper both ways round
// at every pair of fine-tunes, on the sheet with the widest answers and the
// widest label, with the strip and the answer boxes.
TEST_F(SheetLabelSize, RunsIntoNothingOnEveryPaperAtEveryFineTune) {
  const Sheet sheet = BusySheet();
  const SheetOptions options{
      .AnswerStrip = true, .AnswerBoxes = true, .SheetNumber = true, .SetNumber = 482913, .SheetIndex = 36};
  for (const OfferedPaper& paper : kEveryPaper) {
    const QPageLayout layout = Layout(paper, 10);
    for (std::int32_t glyph_tune = -16; glyph_tune <= 16; ++glyph_tune) {
      for (std::int32_t answer_tune = -16; answer_tune <= 16; ++answer_tune) {
        SCOPED_TRACE(testing::Message() << paper.name << ", tunes " << glyph_tune << "/" << answer_tune);
        const PageMetrics metrics = MetricsAt(layout, kPrinterDpi, glyph_tune, answer_tune);
        const std::vector<DeviceRect> label = LabelCells(metrics);
        ASSERT_EQ(label.size(), 9u);
        EXPECT_GE(label.front().Top, 0);
        EXPECT_GE(label.front().Left, 0);
        EXPECT_LE(label.back().Bottom, metrics.GridTop);
        RecordingCanvas canvas;
        DrawSheet(canvas, glyphs_.Tables(), metrics, sheet, options);
        const SheetOverlaps found = FindSheetOverlaps(canvas.Ops(), metrics);
        ASSERT_FALSE(found.SheetNumber);
      }
    }
  }
}

}  // namespace
}  // namespace numoria
