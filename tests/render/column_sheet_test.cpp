// The sheets of the column units: fewer problems in taller rows, each drawn
// in its cell's room, the strip and the key with as many answers, and
// nothing running into anything on any paper.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_key.h"
#include "render/answer_strip.h"
#include "render/bodies/column_cell.h"
#include "render/overlap.h"
#include "render/paper_image.h"
#include "render/sheet.h"
#include "render/sheet_frame.h"
#include "render/sheet_label.h"
#include "support/render_support.h"
#include "types/generation.h"

namespace numoria {
namespace {

using namespace numoria::test;

constexpr Focus kColumnFocuses[] = {Focus::ColumnAdd2,      Focus::ColumnSubtract2, Focus::ColumnAdd3,
                                    Focus::ColumnSubtract3, Focus::ColumnMultiply1, Focus::ColumnMultiply2,
                                    Focus::LongDivision1,   Focus::LongDivision2};

SheetTable DealOf(std::int32_t set_number, Focus focus) {
  SeededRandom own(1);
  auto store = std::make_unique<ProblemStore>(own);
  DealSet(*store, set_number, focus);
  return store->Sheets();
}

template <typename Step>
std::vector<CanvasOp> OpsOf(const GlyphTables& tables, const PageMetrics& m, Step step) {
  RecordingCanvas canvas;
  Renderer r(canvas, tables, m);
  step(r);
  return canvas.Ops();
}

void Append(std::vector<CanvasOp>& to, const std::vector<CanvasOp>& ops) {
  to.insert(to.end(), ops.begin(), ops.end());
}

// A4 at 600 dpi: margin 330, grid from 825, seven rows of 813 (to 6516),
// columns of 2150, base glyph 76 x 106, answer cell 47 x 66, strip line 6686.
const PageMetrics kA4 = ComputePageMetrics(kA4Width, kA4Height, 0, 0);

struct GridCase {
  int per_sheet;
  int rows;
  std::int32_t row_height;
};
constexpr GridCase kGrids[] = {{10, 5, 1138}, {6, 3, 1897}};

TEST(ColumnSheetFrame, FewerTallerRowsOnA4WithoutBoxes) {
  FakeGlyphs glyphs;
  ASSERT_EQ(kA4.RowHeight, 813);
  const std::vector<std::string> fourteen =
      Trace(OpsOf(glyphs.Tables(), kA4, [](Renderer& r) { DrawSheetFrame(r, false); }));
  for (const GridCase& g : kGrids) {
    SCOPED_TRACE(g.per_sheet);
    EXPECT_EQ(GridRows(g.per_sheet), g.rows);
    EXPECT_EQ(GridRowHeight(kA4, g.per_sheet), g.row_height);
    // The grid ends where the seven rows end, or a unit above.
    EXPECT_LE(kA4.GridTop + g.rows * g.row_height, kA4.GridTop + 7 * kA4.RowHeight);
    EXPECT_GT(kA4.GridTop + g.rows * g.row_height, kA4.GridTop + 7 * kA4.RowHeight - g.rows);
    for (bool boxes : {false, true}) {
      const std::vector<std::string> trace =
          Trace(OpsOf(glyphs.Tables(), kA4, [&](Renderer& r) { DrawSheetFrame(r, boxes, g.per_sheet); }));
      ASSERT_EQ(trace.size(), 3u + static_cast<std::size_t>(g.per_sheet));
      // The header is the fourteen-type sheet's.
      EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 3),
                std::vector<std::string>(fourteen.begin(), fourteen.begin() + 3));
      for (int k = 1; k <= g.per_sheet; ++k) {
        const int row = (k - 1) / 2, column = (k - 1) % 2;
        EXPECT_EQ(trace[static_cast<std::size_t>(2 + k)],
                  Stamp(Circled(k), 5, 330 + 2150 * column, 825 + g.row_height * row, 76, 106))
            << "circled number " << k;
      }
    }
  }
  // Fourteen problems: the frame of old, boxes and all.
  for (bool boxes : {false, true})
    EXPECT_EQ(OpsOf(glyphs.Tables(), kA4, [&](Renderer& r) { DrawSheetFrame(r, boxes, 14); }),
              OpsOf(glyphs.Tables(), kA4, [&](Renderer& r) { DrawSheetFrame(r, boxes); }));
}

TEST(ColumnSheetFrame, EachCellsRoomOnA4) {
  for (const GridCase& g : kGrids) {
    for (int slot = 0; slot < g.per_sheet; ++slot) {
      SCOPED_TRACE(testing::Message() << g.per_sheet << " a sheet, slot " << slot);
      const ColumnCell cell = ColumnCellOf(kA4, g.per_sheet, slot);
      // Two base glyphs right of the cell's edge, one before the next one's.
      EXPECT_EQ(cell.Left, slot % 2 == 0 ? 482 : 2632);
      EXPECT_EQ(cell.Width, 1922);
      EXPECT_EQ(cell.Top, 825 + g.row_height * (slot / 2));
      EXPECT_EQ(cell.Height, g.row_height);
      // Neither fine-tune moves it, and the circled number at the largest
      // glyph fine-tune (116 wide) ends before it.
      for (std::int32_t tune : {-16, 16}) {
        const PageMetrics tuned = ComputePageMetrics(kA4Width, kA4Height, tune, tune);
        const ColumnCell moved = ColumnCellOf(tuned, g.per_sheet, slot);
        EXPECT_EQ(std::tie(moved.Left, moved.Top, moved.Width, moved.Height),
                  std::tie(cell.Left, cell.Top, cell.Width, cell.Height));
      }
      EXPECT_LT(330 + 2150 * (slot % 2) + ComputePageMetrics(kA4Width, kA4Height, 16, 0).GlyphWidth, cell.Left);
    }
  }
}

// A column sheet is its frame, each slot's problem drawn in its cell's room,
// and the strip of its k answers; the answer boxes add nothing.
TEST(ColumnSheet, EachProblemInItsCellThenTheStrip) {
  FakeGlyphs glyphs;
  const GlyphTables& tables = glyphs.Tables();
  const PageMetrics papers[] = {kA4, ComputePageMetrics(13200, 10200, 7, -5)};
  for (Focus focus : kColumnFocuses) {
    const int k = FocusProblemsPerSheet(focus);
    const int type = FocusTypes(focus)[0];
    const Sheet sheet = DealOf(731001, focus)[9];
    for (const PageMetrics& m : papers) {
      SCOPED_TRACE(testing::Message() << FocusName(focus) << ", page " << m.PageWidth);
      std::vector<CanvasOp> expected = OpsOf(tables, m, [&](Renderer& r) { DrawSheetFrame(r, false, k); });
      for (int slot = 0; slot < k; ++slot)
        Append(expected, OpsOf(tables, m, [&](Renderer& r) {
                 DrawColumnProblem(r, type, SlotProblem(sheet, slot), ColumnCellOf(m, k, slot));
               }));
      std::vector<CanvasOp> strip;
      for (int answer = 1; answer <= k; ++answer)
        Append(strip, OpsOf(tables, m, [&](Renderer& r) {
                 DrawAnswer(r, answer, type, SlotProblem(sheet, answer - 1), RemainderWord::R, k);
               }));
      for (bool boxes : {false, true}) {
        RecordingCanvas without_strip, with_strip;
        DrawSheet(without_strip, tables, m, sheet,
                  {.AnswerStrip = false, .AnswerBoxes = boxes, .Focus = focus, .Remainder = RemainderWord::R});
        EXPECT_EQ(without_strip.Ops(), expected) << "boxes " << boxes;
        DrawSheet(with_strip, tables, m, sheet,
                  {.AnswerStrip = true, .AnswerBoxes = boxes, .Focus = focus, .Remainder = RemainderWord::R});
        std::vector<CanvasOp> whole = expected;
        Append(whole, strip);
        EXPECT_EQ(with_strip.Ops(), whole) << "boxes " << boxes;
      }
      // The label comes first, the unit's number at its end.
      RecordingCanvas labelled;
      DrawSheet(labelled, tables, m, sheet,
                {.SheetNumber = true, .SetNumber = 731001, .SheetIndex = 10, .Focus = focus});
      const std::vector<CanvasOp> label = OpsOf(tables, m, [&](Renderer& r) { DrawSheetNumber(r, 731001, 10, focus); });
      ASSERT_GT(labelled.Ops().size(), label.size());
      EXPECT_TRUE(std::equal(label.begin(), label.end(), labelled.Ops().begin()));
      const std::vector<GlyphId> glyphs_of_label = SheetLabelGlyphs(731001, 10, focus);
      const int number = FocusNumber(focus);
      EXPECT_EQ(glyphs_of_label.back(), Digit(number % 10));
      EXPECT_EQ(glyphs_of_label[glyphs_of_label.size() - 2], Digit(number / 10));
    }
  }
}

Sheet SheetOf(std::initializer_list<Problem> problems) {
  Sheet sheet{};
  std::size_t slot = 0;
  for (const Problem& p : problems) {
    for (int f = 0; f < 12; ++f) sheet[slot][static_cast<std::size_t>(f)] = p[f];
    ++slot;
  }
  return sheet;
}

// The strip of six and of ten on A4: the answers in equal steps of the width
// inside the margins (716 and 430), each on the strip's line behind its
// circled number; a product of five digits, a quotient with a remainder in
// either word, and one without a remainder, which has no word.
TEST(ColumnStrip, AnswersInEqualStepsOnA4) {
  FakeGlyphs glyphs;
  const Sheet products = SheetOf({Record({999, 99, 0, 0, 0, 0, 98901}), Record({11, 11, 0, 0, 0, 0, 121}),
                                  Record({125, 80 + 1, 0, 0, 0, 0, 10125}), Record({12, 12, 0, 0, 0, 0, 144}),
                                  Record({100, 11, 0, 0, 0, 0, 1100}), Record({13, 13, 0, 0, 0, 0, 169})});
  RecordingCanvas canvas;
  Renderer r(canvas, glyphs.Tables(), kA4);
  DrawAnswerStrip(r, products, Focus::ColumnMultiply2);
  const std::vector<std::string> trace = Trace(canvas.Ops());
  std::vector<std::string> circled;
  for (const std::string& line : trace)
    if (line.find("circled") != std::string::npos) circled.push_back(line);
  ASSERT_EQ(circled.size(), 6u);
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(circled[static_cast<std::size_t>(k - 1)], Stamp(Circled(k), 3, 330 + 716 * (k - 1), 6686, 47, 66));
  // 98901 behind the first: from 330 + 47 + 23, a cell apart.
  const std::vector<std::string> first(trace.begin() + 1, trace.begin() + 6);
  EXPECT_EQ(first,
            (std::vector<std::string>{Stamp(Digit(9), 3, 400, 6686, 47, 66), Stamp(Digit(8), 3, 447, 6686, 47, 66),
                                      Stamp(Digit(9), 3, 494, 6686, 47, 66), Stamp(Digit(0), 3, 541, 6686, 47, 66),
                                      Stamp(Digit(1), 3, 588, 6686, 47, 66)}));
  EXPECT_EQ(trace[6], Stamp(Circled(2), 3, 1046, 6686, 47, 66));

  // Ten answers, 430 apart.
  const Sheet sums = DealOf(482913, Focus::ColumnAdd3)[0];
  RecordingCanvas ten;
  Renderer r10(ten, glyphs.Tables(), kA4);
  DrawAnswerStrip(r10, sums, Focus::ColumnAdd3);
  int seen = 0;
  for (const CanvasOp& op : ten.Ops()) {
    const int g = static_cast<int>(op.Glyph) - static_cast<int>(GlyphId::Circled1);
    if (op.Op != CanvasOp::Kind::Stretch || g < 0 || g >= 15 || op.Rect.Left != 330 + 430 * g) continue;
    ++seen;
  }
  EXPECT_EQ(seen, 3 * 10);

  // Long division: 142 あまり 5, 142 R 5, and 71 with no remainder and no word.
  const Sheet quotients = SheetOf({Record({857, 6, 0, 0, 0, 0, 142, 5}), Record({426, 6, 0, 0, 0, 0, 71, 0})});
  for (RemainderWord word : {RemainderWord::Amari, RemainderWord::R}) {
    const GlyphId word_glyph = word == RemainderWord::Amari ? GlyphId::RemainderAmari : GlyphId::RemainderR;
    std::vector<CanvasOp> ops = OpsOf(glyphs.Tables(), kA4, [&](Renderer& rr) {
      DrawAnswer(rr, 1, 28, SlotProblem(quotients, 0), word, 6);
      DrawAnswer(rr, 2, 28, SlotProblem(quotients, 1), word, 6);
    });
    std::vector<GlyphId> shown;
    for (std::size_t i = 0; i < ops.size(); i += 3) shown.push_back(ops[i].Glyph);
    EXPECT_EQ(shown, (std::vector<GlyphId>{Circled(1), Digit(1), Digit(4), Digit(2), word_glyph, Digit(5), Circled(2),
                                           Digit(7), Digit(1)}));
    // In its natural size: the room of a step of six is far wider.
    EXPECT_EQ(ops[3].Rect, (DeviceRect{400, 6686, 447, 6752}));
  }
}

// The papers a teacher prints on, both ways round.
struct Paper {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
};
constexpr Paper kPapers[] = {
    {"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
    {"JIS B5 portrait", QPageSize::JisB5, QPageLayout::Portrait},
    {"JIS B5 landscape", QPageSize::JisB5, QPageLayout::Landscape},
    {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait},
    {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
    {"A3 portrait", QPageSize::A3, QPageLayout::Portrait},
    {"A3 landscape", QPageSize::A3, QPageLayout::Landscape},
    {"Legal portrait", QPageSize::Legal, QPageLayout::Portrait},
    {"Legal landscape", QPageSize::Legal, QPageLayout::Landscape},
};

// The widest answers each unit can have, then the set's own.
Sheet WidestAnswers(Focus focus) {
  switch (focus) {
    case Focus::ColumnAdd2: return SheetOf({Record({99, 99, 0, 0, 0, 0, 198})});
    case Focus::ColumnSubtract2: return SheetOf({Record({99, 10, 0, 0, 0, 0, 89})});
    case Focus::ColumnAdd3: return SheetOf({Record({999, 999, 0, 0, 0, 0, 1998})});
    case Focus::ColumnSubtract3: return SheetOf({Record({999, 100, 0, 0, 0, 0, 899})});
    case Focus::ColumnMultiply1: return SheetOf({Record({999, 9, 0, 0, 0, 0, 8991})});
    case Focus::ColumnMultiply2: return SheetOf({Record({999, 99, 0, 0, 0, 0, 98901})});
    case Focus::LongDivision1:
      return SheetOf({Record({999, 2, 0, 0, 0, 0, 499, 1}), Record({998, 9, 0, 0, 0, 0, 110, 8})});
    default: return SheetOf({Record({983, 41, 0, 0, 0, 0, 23, 40}), Record({989, 99, 0, 0, 0, 0, 9, 98})});
  }
}

// Every answer of every column unit keeps to its step of the strip, an
// eighth of a cell before the next circled number, and the last inside the
// right margin, on every paper in both orientations, in both words: at the
// fine-tunes 0, and at the smallest and largest answers too.
TEST(ColumnStrip, EveryAnswerKeepsToItsStepOnEveryPaper) {
  FakeGlyphs glyphs;
  for (const Paper& paper : kPapers) {
    for (const auto& [margin, answer_tune] :
         {std::pair{0.0, 0}, std::pair{10.0, 0}, std::pair{10.0, -16}, std::pair{10.0, 16}}) {
      const QPageLayout layout(QPageSize(paper.size), paper.orientation, QMarginsF(margin, margin, margin, margin));
      const PageMetrics m = SetupMetrics({layout, 0, answer_tune, {}});
      for (Focus focus : kColumnFocuses) {
        const int count = FocusProblemsPerSheet(focus);
        const int type = FocusTypes(focus)[0];
        std::vector<Sheet> sheets = {WidestAnswers(focus)};
        const SheetTable set = DealOf(482913, focus);
        sheets.insert(sheets.end(), set.begin(), set.end());
        for (RemainderWord word : {RemainderWord::Amari, RemainderWord::R}) {
          for (const Sheet& sheet : sheets) {
            for (int k = 1; k <= count; ++k) {
              const Problem p = SlotProblem(sheet, k - 1);
              if (p[0] == 0) continue;
              const std::vector<CanvasOp> ops =
                  OpsOf(glyphs.Tables(), m, [&](Renderer& r) { DrawAnswer(r, k, type, p, word, count); });
              std::int32_t right = 0;
              for (const CanvasOp& op : ops) right = std::max(right, op.Rect.Right);
              const std::int32_t limit =
                  k < count ? AnswerColumn(m, k + 1, count) - m.AnswerGlyphWidth / 8 : m.PageWidth - m.Margin;
              EXPECT_LE(right, limit) << paper.name << ", margins " << margin << ", answer fine-tune " << answer_tune
                                      << ", " << FocusName(focus) << ", answer " << k << ": "
                                      << testing::PrintToString(p.Field);
            }
          }
        }
      }
    }
  }
}

// Nothing of a column sheet runs into anything at fine-tunes 0, on every
// paper in both orientations (Legal landscape too: the rows are fewer), with
// margins and without, with the strip, boxes and label and with none, a
// remainder in either word.
TEST(ColumnSheet, NothingOverlapsOnAnyPaper) {
  FakeGlyphs glyphs;
  for (Focus focus : kColumnFocuses) {
    const SheetTable set = DealOf(482913, focus);
    for (const Paper& paper : kPapers) {
      for (double margin : {0.0, 10.0}) {
        const QPageLayout layout(QPageSize(paper.size), paper.orientation, QMarginsF(margin, margin, margin, margin));
        const PageMetrics m = SetupMetrics({layout, 0, 0, {}});
        for (bool everything : {false, true}) {
          for (RemainderWord word : {RemainderWord::Amari, RemainderWord::R}) {
            const SheetOverlaps found = OverlapsOnEverySheet(glyphs.Tables(), m, set,
                                                             SheetOptions{.AnswerStrip = everything,
                                                                          .AnswerBoxes = everything,
                                                                          .SheetNumber = everything,
                                                                          .SetNumber = 482913,
                                                                          .Focus = focus,
                                                                          .Remainder = word});
            EXPECT_FALSE(found.Any()) << FocusName(focus) << ", " << paper.name << ", margins " << margin
                                      << ", everything " << everything << ", word " << static_cast<int>(word);
          }
        }
      }
    }
  }
}

// The key of a column set: each band the sheet's label and its k answers,
// in the strip's forms, in two rows of k / 2 (steps of 860 and 1433 on A4)
// in the key's cells.
TEST(ColumnAnswerKey, EachBandHoldsTheSheetsAnswers) {
  FakeGlyphs glyphs;
  const GlyphTables& tables = glyphs.Tables();
  for (Focus focus : {Focus::ColumnAdd2, Focus::ColumnMultiply2, Focus::LongDivision1, Focus::LongDivision2}) {
    const int count = FocusProblemsPerSheet(focus);
    const int type = FocusTypes(focus)[0];
    const SheetTable table = DealOf(482913, focus);
    for (RemainderWord word : {RemainderWord::Amari, RemainderWord::R}) {
      SCOPED_TRACE(testing::Message() << FocusName(focus) << ", word " << static_cast<int>(word));
      RecordingCanvas key;
      DrawAnswerKeyPage(key, tables, kA4, table, 482913, 4, 4, 0, focus, word);
      const AnswerKeyLayout layout = ComputeAnswerKeyLayout(kA4);
      const std::int32_t aw = layout.Cells.AnswerGlyphWidth;
      std::vector<CanvasOp> expected = OpsOf(tables, layout.Cells, [&](Renderer& r) {
        r.CursorX = layout.Cells.Margin;
        r.CursorY = layout.Cells.Margin;
        StampSheetLabel(r, 482913, 5, focus);
      });
      const int per_row = count / 2;
      const std::int32_t step = count == 10 ? 860 : 1433;
      for (int k = 1; k <= count; ++k) {
        Append(expected, OpsOf(tables, layout.Cells, [&](Renderer& r) {
                 r.CursorX = layout.Cells.Margin + ((k - 1) % per_row) * step;
                 r.CursorY = layout.Cells.Margin + layout.FirstRow + ((k - 1) / per_row) * layout.RowStep;
                 r.StampGlyph(tables.Circled(k), CellKind::Answer, StampCount::Answer);
                 r.CursorX += aw + aw / 2;
                 DrawAnswerValue(r, type, SlotProblem(table[4], k - 1), word, step - aw - aw / 2 - aw / 8);
               }));
      }
      // Every answer in its natural size: no remainder answer is squeezed.
      for (const CanvasOp& op : key.Ops()) {
        if (op.Op == CanvasOp::Kind::Stretch && op.Glyph >= GlyphId::Digit0 && op.Glyph <= GlyphId::Digit9) {
          EXPECT_EQ(op.Rect.Right - op.Rect.Left, aw);
        }
      }
      EXPECT_EQ(key.Ops(), expected);
      // Whole pages of the key run into nothing on any paper.
      for (const Paper& paper : kPapers) {
        const PageMetrics m =
            SetupMetrics({QPageLayout(QPageSize(paper.size), paper.orientation, QMarginsF(10, 10, 10, 10)), 0, 0, {}});
        for (int page = 0; page < AnswerKeyPages(m, kSheets); ++page) {
          RecordingCanvas whole;
          DrawAnswerKeyPage(whole, tables, m, table, 482913, 0, kSheets - 1, page, focus, word);
          EXPECT_TRUE(FindOverlaps(CollectMarks(whole.Ops())).empty()) << paper.name << ", page " << page;
        }
      }
    }
  }
}

}  // namespace
}  // namespace numoria
