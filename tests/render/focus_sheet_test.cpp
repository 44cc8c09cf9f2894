// Sheets of one focus: which type every slot shows, each body in its slot's
// row, the answers in their types' forms, the label; and the fourteen-type
// sheet drawn exactly as before the focuses came.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <QPageSize>
#include <cinttypes>
#include <memory>
#include <string>
#include <utility>

#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "problems/set_number.h"
#include "render/answer_key.h"
#include "render/answer_strip.h"
#include "render/bodies/bodies.h"
#include "render/overlap.h"
#include "render/paper_image.h"
#include "render/sheet.h"
#include "render/sheet_frame.h"
#include "render/sheet_label.h"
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

SheetTable DealOf(std::int32_t set_number, Focus focus = Focus::All) {
  SeededRandom own(1);
  auto store = std::make_unique<ProblemStore>(own);
  DealSet(*store, set_number, focus);
  return store->Sheets();
}

constexpr Focus kUnitFocuses[] = {Focus::Decimals, Focus::FractionSums, Focus::FractionProducts,
                                  Focus::FractionQuotients, Focus::WholeNumbers};
// The units of grades 1 to 3, each of one type of its own in all fourteen
// slots.
constexpr Focus kFactFocuses[] = {Focus::AddTo10,     Focus::SubtractTo10, Focus::AddCarry,       Focus::SubtractBorrow,
                                  Focus::TimesTables, Focus::DivideExact,  Focus::DivideRemainder};

// `ops` moved by (dx, dy): pictures and line ends; pen widths stay.
std::vector<CanvasOp> Shifted(std::vector<CanvasOp> ops, std::int32_t dx, std::int32_t dy) {
  for (CanvasOp& op : ops) {
    if (op.Op == CanvasOp::Kind::Stretch) {
      op.Rect = {op.Rect.Left + dx, op.Rect.Top + dy, op.Rect.Right + dx, op.Rect.Bottom + dy};
    } else if (op.Op != CanvasOp::Kind::PenWidth) {
      op.X += dx;
      op.Y += dy;
    }
  }
  return ops;
}

void Append(std::vector<CanvasOp>& to, const std::vector<CanvasOp>& ops) {
  to.reserve(to.size() + ops.size());
  for (const CanvasOp& op : ops) to.push_back(op);
}

// The ops a drawing step makes on a fresh renderer.
template <typename Step>
std::vector<CanvasOp> OpsOf(const GlyphTables& tables, const PageMetrics& m, Step step) {
  RecordingCanvas canvas;
  Renderer r(canvas, tables, m);
  step(r);
  return canvas.Ops();
}

// The label as text: digits and minuses.
std::string Spelt(const std::vector<GlyphId>& glyphs) {
  std::string text;
  for (GlyphId g : glyphs)
    text +=
        g == GlyphId::Minus ? '-' : static_cast<char>('0' + (static_cast<int>(g) - static_cast<int>(GlyphId::Digit0)));
  return text;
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

// Every drawing operation of the answer key of three sets, whole and of a
// range, on three papers at several fine-tunes; the golden values were taken
// from the build before sets had a focus.
TEST(FourteenTypeAnswerKey, DrawsEveryOperationAsBefore) {
  struct Case {
    const char* name;
    std::int32_t width, height;
    std::int32_t glyph_tune, answer_tune;
    std::uint64_t golden;
  };
  // clang-format off
  const Case cases[] = {
      {"A4 portrait 600 dpi",  4960, 7016,   0,   0, 0x79e6686ef869c647ull},
      {"Letter landscape",     6600, 5100,  16, -16, 0x1d16cf62d0501de4ull},
      {"B5 (JIS) portrait",    4299, 6071, -16,  16, 0xd3832318a1a0e7e5ull},
  };
  // clang-format on
  const std::int32_t sets[] = {kFirstSetNumber, 482913, kLastSetNumber};
  FakeGlyphs glyphs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const PageMetrics m = ComputePageMetrics(c.width, c.height, c.glyph_tune, c.answer_tune);
    Fingerprint print;
    for (std::int32_t set : sets) {
      const SheetTable table = DealOf(set);
      for (const auto& [first, last] : {std::pair{0, 35}, std::pair{5, 20}}) {
        for (int page = 0; page < AnswerKeyPages(m, last - first + 1); ++page) {
          RecordingCanvas canvas;
          DrawAnswerKeyPage(canvas, glyphs.Tables(), m, table, set, first, last, page);
          AddOps(print, canvas.Ops());
        }
      }
    }
    EXPECT_EQ(print.Value(), c.golden) << std::hex << "0x" << print.Value() << "ull";
  }
}

// A focus sheet is the fourteen-type sheet's frame, then in slot order each
// slot's type's body exactly as the fourteen-type sheet draws it, moved down
// or up by whole rows to the slot's row (type 8 still following type 7),
// then the strip: answer k the fourteen-type strip's answer of the slot's
// type, moved across to column k behind the circled number k.
TEST(FocusSheet, EachSlotIsItsTypesBodyMovedToTheSlotsRow) {
  FakeGlyphs glyphs;
  const GlyphTables& tables = glyphs.Tables();
  const PageMetrics papers[] = {ComputePageMetrics(kA4Width, kA4Height, 0, 0), ComputePageMetrics(13200, 10200, 7, -5),
                                OddPitchMetrics()};
  for (Focus focus : kUnitFocuses) {
    const SheetTable table = DealOf(482913, focus);
    for (const PageMetrics& m : papers) {
      for (int s : {0, 17, 35}) {
        SCOPED_TRACE(testing::Message() << FocusName(focus) << ", sheet " << s << ", page " << m.PageWidth);
        const Sheet& sheet = table[static_cast<std::size_t>(s)];
        for (bool boxes : {false, true}) {
          std::vector<CanvasOp> expected = OpsOf(tables, m, [&](Renderer& r) { DrawSheetFrame(r, boxes); });
          std::int32_t own_end = 0;  // where the body before ended in its own row
          for (int k = 0; k < kProblemTypes; ++k) {
            const int type = SlotType(focus, k);
            const std::int32_t dy = m.RowHeight * (k / 2 - (type - 1) / 2);
            std::int32_t end = 0;
            const std::vector<CanvasOp> own =
                OpsOf(tables, m, [&](Renderer& r) { end = DrawProblemBody(r, type, SlotProblem(sheet, k), own_end); });
            own_end = end;
            Append(expected, Shifted(own, 0, dy));
          }
          for (int k = 1; k <= kProblemTypes; ++k) {
            const int type = SlotType(focus, k - 1);
            std::vector<CanvasOp> own =
                OpsOf(tables, m, [&](Renderer& r) { DrawAnswer(r, type, type, SlotProblem(sheet, k - 1)); });
            for (int i = 0; i < 3; ++i) {
              ASSERT_EQ(own[static_cast<std::size_t>(i)].Glyph, Circled(type));
              own[static_cast<std::size_t>(i)].Glyph = Circled(k);
            }
            Append(expected, Shifted(own, AnswerColumn(m, k) - AnswerColumn(m, type), 0));
          }
          RecordingCanvas canvas;
          DrawSheet(canvas, tables, m, sheet, {.AnswerStrip = true, .AnswerBoxes = boxes, .Focus = focus});
          EXPECT_EQ(canvas.Ops(), expected) << "boxes " << boxes;
        }
      }
    }
  }
}

// Type 8 begins on the height where the type 7 beside it ends, in every row.
TEST(FocusSheet, MixedTimesFractionFollowsTheProductBesideIt) {
  FakeGlyphs glyphs;
  const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, 0, 0);
  const SheetTable table = DealOf(731001, Focus::FractionProducts);
  for (int row = 0; row < 7; ++row) {
    SCOPED_TRACE(row);
    const Sheet& sheet = table[5];
    std::int32_t type7_end = 0;
    const std::vector<CanvasOp> seven = OpsOf(glyphs.Tables(), m, [&](Renderer& r) {
      type7_end = DrawProblemBody(r, 7, row, 0, SlotProblem(sheet, 2 * row), 0);
    });
    const std::vector<CanvasOp> eight = OpsOf(glyphs.Tables(), m, [&](Renderer& r) {
      DrawProblemBody(r, 8, row, 1, SlotProblem(sheet, 2 * row + 1), type7_end);
    });
    ASSERT_FALSE(eight.empty());
    // Its whole part, the first stamp, stands on that height, in column 1.
    EXPECT_EQ(eight.front().Rect.Top, type7_end);
    EXPECT_EQ(eight.front().Rect.Left, SlotOriginX(m, 1));
    // The product itself stands in its row: its numerator centred on the
    // row's line.
    EXPECT_EQ(seven.front().Rect.Top, SlotOriginY(m, row) - m.GlyphHeight / 2);
  }
}

TEST(FocusSheet, TheLabelAddsTheFocusNumber) {
  struct Case {
    std::int32_t set_number;
    int sheet_index;
    Focus focus;
    const char* spelt;
  };
  const Case cases[] = {
      {482913, 12, Focus::All, "482913-12"},
      {482913, 12, Focus::Decimals, "482913-12-1"},
      {482913, 12, Focus::FractionSums, "482913-12-2"},
      {482913, 12, Focus::FractionProducts, "482913-12-3"},
      {482913, 12, Focus::FractionQuotients, "482913-12-4"},
      {100000, 1, Focus::WholeNumbers, "100000-1-5"},
      {482913, 12, Focus::AddTo10, "482913-12-6"},
      {482913, 12, Focus::TimesTables, "482913-12-10"},
      {999999, 36, Focus::DivideRemainder, "999999-36-12"},
  };
  for (const Case& c : cases) EXPECT_EQ(Spelt(SheetLabelGlyphs(c.set_number, c.sheet_index, c.focus)), c.spelt);

  // On the sheet: the fourteen-type sheet's label cells, and two more after
  // them, one label cell apart, then the sheet as without a label.
  FakeGlyphs glyphs;
  const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, 0, 0);
  const Sheet sheet = DealOf(482913, Focus::FractionQuotients)[11];
  const SheetOptions plain{.Focus = Focus::FractionQuotients};
  SheetOptions labelled = plain;
  labelled.SheetNumber = true;
  labelled.SetNumber = 482913;
  labelled.SheetIndex = 12;
  RecordingCanvas with, without;
  DrawSheet(with, glyphs.Tables(), m, sheet, labelled);
  DrawSheet(without, glyphs.Tables(), m, sheet, plain);
  const std::vector<CanvasOp> four_teen =
      OpsOf(glyphs.Tables(), m, [](Renderer& r) { DrawSheetNumber(r, 482913, 12); });
  ASSERT_EQ(with.Ops().size(), without.Ops().size() + four_teen.size() + 6);
  EXPECT_TRUE(std::equal(four_teen.begin(), four_teen.end(), with.Ops().begin()));
  const DeviceRect last = four_teen.back().Rect;
  const std::int32_t w = last.Right - last.Left;
  const GlyphId added[] = {GlyphId::Minus, GlyphId::Digit4};
  for (int i = 0; i < 6; ++i) {
    const CanvasOp& op = with.Ops()[four_teen.size() + static_cast<std::size_t>(i)];
    EXPECT_EQ(op.Glyph, added[i / 3]);
    EXPECT_EQ(op.Rect, (DeviceRect{last.Left + (1 + i / 3) * w, last.Top, last.Right + (1 + i / 3) * w, last.Bottom}));
  }
  EXPECT_TRUE(std::equal(without.Ops().begin(), without.Ops().end(), with.Ops().begin() + 6 + four_teen.size()));
}

// The papers a teacher prints on, both ways round, and whether the sheet
// stays clear there at both fine-tunes 0. Legal landscape is too short for
// the seven rows: the fourteen-type sheet's answer boxes run into each other
// there, and with margins a problem's bar into the next row, as they always
// have; a focus sheet, with the same frame and rows, may do as much there but
// nothing more.
struct Paper {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
  bool clear;
};
constexpr Paper kPapers[] = {
    {"A4 portrait", QPageSize::A4, QPageLayout::Portrait, true},
    {"A4 landscape", QPageSize::A4, QPageLayout::Landscape, true},
    {"JIS B5 portrait", QPageSize::JisB5, QPageLayout::Portrait, true},
    {"JIS B5 landscape", QPageSize::JisB5, QPageLayout::Landscape, true},
    {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait, true},
    {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape, true},
    {"A3 portrait", QPageSize::A3, QPageLayout::Portrait, true},
    {"A3 landscape", QPageSize::A3, QPageLayout::Landscape, true},
    {"Legal portrait", QPageSize::Legal, QPageLayout::Portrait, true},
    {"Legal landscape", QPageSize::Legal, QPageLayout::Landscape, false},
};

// What runs into what on any of the 36 sheets of set 482913 of `focus`.
SheetOverlaps OverlapsOfSet(const FakeGlyphs& glyphs, Focus focus, const PageMetrics& m, bool everything,
                            RemainderWord word = RemainderWord::Amari) {
  return OverlapsOnEverySheet(glyphs.Tables(), m, DealOf(482913, focus),
                              SheetOptions{.AnswerStrip = everything,
                                           .AnswerBoxes = everything,
                                           .SheetNumber = everything,
                                           .SetNumber = 482913,
                                           .Focus = focus,
                                           .Remainder = word});
}

// Every focus, and the remainder unit with each word.
std::vector<std::pair<Focus, RemainderWord>> FocusesAndWords() {
  std::vector<std::pair<Focus, RemainderWord>> out;
  for (Focus focus : kFocuses) out.push_back({focus, RemainderWord::Amari});
  out.push_back({Focus::DivideRemainder, RemainderWord::R});
  return out;
}

// At both fine-tunes 0 no sheet of any focus runs into itself on these
// papers, with margins and without, with the strip, the boxes and the label
// and with none of them; a remainder answer in either language.
TEST(FocusSheet, NothingOverlapsAtTheDefaultFineTunes) {
  FakeGlyphs glyphs;
  for (const Paper& paper : kPapers) {
    for (double margin : {0.0, 10.0}) {
      const QPageLayout layout(QPageSize(paper.size), paper.orientation, QMarginsF(margin, margin, margin, margin));
      const PageMetrics m = SetupMetrics({layout, 0, 0, {}});
      for (bool everything : {false, true}) {
        const SheetOverlaps fourteen = OverlapsOfSet(glyphs, Focus::All, m, everything);
        for (const auto& [focus, word] : FocusesAndWords()) {
          SCOPED_TRACE(testing::Message()
                       << FocusName(focus) << ", " << paper.name << ", margins " << margin
                       << " pt, strip, boxes and label " << everything << ", word " << static_cast<int>(word));
          const SheetOverlaps found = OverlapsOfSet(glyphs, focus, m, everything, word);
          if (paper.clear) {
            EXPECT_FALSE(found.Any());
            continue;
          }
          EXPECT_LE(found.Problems, fourteen.Problems);
          EXPECT_LE(found.FramesOverFrames, fourteen.FramesOverFrames);
          EXPECT_FALSE(found.Answers);
          EXPECT_FALSE(found.FramesOverProblems);
          EXPECT_FALSE(found.SheetNumber);
        }
      }
    }
  }
}

// The longer label of a focus sheet runs into nothing at any fine-tune, a
// unit's number of two digits included (482913-36-12).
TEST(FocusSheet, TheLabelStaysClearAtEveryFineTune) {
  FakeGlyphs glyphs;
  for (const Focus focus : {Focus::WholeNumbers, Focus::DivideRemainder}) {
    const Sheet sheet = DealOf(482913, focus)[35];
    for (const Paper& paper : kPapers) {
      const QPageLayout layout(QPageSize(paper.size), paper.orientation, QMarginsF(10, 10, 10, 10));
      for (std::int32_t glyph_tune : {-16, 0, 16}) {
        for (std::int32_t answer_tune = -16; answer_tune <= 16; ++answer_tune) {
          SCOPED_TRACE(testing::Message() << paper.name << ", tunes " << glyph_tune << "/" << answer_tune);
          const PageMetrics m = SetupMetrics({layout, glyph_tune, answer_tune, {}});
          const SheetOptions options{.AnswerStrip = true,
                                     .AnswerBoxes = true,
                                     .SheetNumber = true,
                                     .SetNumber = 482913,
                                     .SheetIndex = 36,
                                     .Focus = focus};
          RecordingCanvas canvas;
          DrawSheet(canvas, glyphs.Tables(), m, sheet, options);
          EXPECT_FALSE(FindSheetOverlaps(canvas.Ops(), m).SheetNumber) << FocusName(focus);
        }
      }
    }
  }
}

// The remainder answers never run into each other or into anything else on
// the strip, at any answer fine-tune, on any paper, in either language: one
// too wide for the strip's step is drawn smaller. At fine-tune 0 and below
// none is made smaller on any of these papers.
TEST(FocusSheet, RemainderAnswersStayClearAtEveryAnswerFineTune) {
  FakeGlyphs glyphs;
  const SheetTable table = DealOf(731001, Focus::DivideRemainder);
  for (const Paper& paper : kPapers) {
    const QPageLayout layout(QPageSize(paper.size), paper.orientation, QMarginsF(10, 10, 10, 10));
    for (std::int32_t answer_tune = -16; answer_tune <= 16; ++answer_tune) {
      const PageMetrics m = SetupMetrics({layout, 0, answer_tune, {}});
      for (RemainderWord word : {RemainderWord::Amari, RemainderWord::R}) {
        SCOPED_TRACE(testing::Message() << paper.name << ", answer tune " << answer_tune << ", word "
                                        << static_cast<int>(word));
        for (int s : {0, 13, 35}) {
          RecordingCanvas canvas;
          Renderer r(canvas, glyphs.Tables(), m);
          DrawAnswerStrip(r, table[static_cast<std::size_t>(s)], Focus::DivideRemainder, word);
          const std::vector<SheetMark> marks = CollectMarks(canvas.Ops());
          EXPECT_TRUE(FindOverlaps(marks).empty()) << "sheet " << s;
          if (answer_tune <= 0) {
            for (const CanvasOp& op : canvas.Ops()) {
              if (op.Op == CanvasOp::Kind::Stretch) {
                EXPECT_EQ(op.Rect.Bottom - op.Rect.Top, m.AnswerGlyphHeight);
              }
            }
          }
        }
      }
    }
  }
}

// A unit's sheet: its one type's fact in every slot's own cell, row k / 2
// and column k % 2, after the frame; then the strip with every slot's answer
// in its type's form. The same facts in the key, behind their circled
// numbers, in the key's own cells, never drawn smaller.
TEST(FactSheet, EverySlotInItsOwnCellAndItsAnswerOnStripAndKey) {
  FakeGlyphs glyphs;
  const GlyphTables& tables = glyphs.Tables();
  const PageMetrics papers[] = {ComputePageMetrics(kA4Width, kA4Height, 0, 0), ComputePageMetrics(13200, 10200, 7, -5)};
  for (Focus focus : kFactFocuses) {
    const SheetTable table = DealOf(482913, focus);
    const int type = FocusTypes(focus)[0];
    for (const PageMetrics& m : papers) {
      for (RemainderWord word : {RemainderWord::Amari, RemainderWord::R}) {
        SCOPED_TRACE(testing::Message() << FocusName(focus) << ", page " << m.PageWidth << ", word "
                                        << static_cast<int>(word));
        const Sheet& sheet = table[7];
        std::vector<CanvasOp> expected = OpsOf(tables, m, [&](Renderer& r) { DrawSheetFrame(r, true); });
        for (int k = 0; k < kProblemTypes; ++k) {
          ASSERT_EQ(SlotType(focus, k), type);
          Append(expected,
                 OpsOf(tables, m, [&](Renderer& r) { DrawFact(r, type, SlotProblem(sheet, k), k / 2, k % 2); }));
        }
        for (int k = 1; k <= kProblemTypes; ++k)
          Append(expected,
                 OpsOf(tables, m, [&](Renderer& r) { DrawAnswer(r, k, type, SlotProblem(sheet, k - 1), word); }));
        RecordingCanvas canvas;
        DrawSheet(canvas, tables, m, sheet,
                  {.AnswerStrip = true, .AnswerBoxes = true, .Focus = focus, .Remainder = word});
        EXPECT_EQ(canvas.Ops(), expected);

        // The key's band of this sheet: after the label, answer k from its
        // circled number on, drawn from the cursor behind it as the strip's
        // form draws it in the key's cells.
        RecordingCanvas key;
        DrawAnswerKeyPage(key, tables, m, table, 482913, 7, 7, 0, focus, word);
        const AnswerKeyLayout layout = ComputeAnswerKeyLayout(m);
        const std::int32_t aw = layout.Cells.AnswerGlyphWidth;
        std::vector<CanvasOp> answers;
        for (int k = 1; k <= kProblemTypes; ++k) {
          Append(answers, OpsOf(tables, layout.Cells, [&](Renderer& r) {
                   r.CursorX = layout.Cells.Margin + ((k - 1) % 7) * layout.ColumnStep;
                   r.CursorY = layout.Cells.Margin + layout.FirstRow + ((k - 1) / 7) * layout.RowStep;
                   r.StampGlyph(tables.Circled(k), CellKind::Answer, StampCount::Answer);
                   r.CursorX += aw + aw / 2;
                   DrawAnswerValue(r, type, SlotProblem(sheet, k - 1), word);
                 }));
        }
        ASSERT_GE(key.Ops().size(), answers.size());
        EXPECT_TRUE(
            std::equal(answers.begin(), answers.end(), key.Ops().end() - static_cast<std::ptrdiff_t>(answers.size())));
        EXPECT_TRUE(FindOverlaps(CollectMarks(key.Ops())).empty());
      }
    }
  }
}

// The key of a focus set: each sheet's label as the sheet carries it, and
// answer k in the form of slot k - 1's type: the fourteen-type key's answer
// of that type, moved to answer k's place behind the circled number k.
TEST(FocusAnswerKey, LabelsAndAnswersInTheirTypesForms) {
  FakeGlyphs glyphs;
  const PageMetrics m = ComputePageMetrics(kA4Width, kA4Height, 0, 0);
  for (Focus focus : kUnitFocuses) {
    const SheetTable table = DealOf(482913, focus);
    for (int s : {0, 20}) {
      SCOPED_TRACE(testing::Message() << FocusName(focus) << ", sheet " << s);
      // One sheet's band: the label, then fourteen answers, each from its
      // circled number on.
      const auto band = [&](const SheetTable& t, Focus f) {
        RecordingCanvas canvas;
        DrawAnswerKeyPage(canvas, glyphs.Tables(), m, t, 482913, s, s, 0, f);
        std::vector<std::vector<CanvasOp>> parts(1);
        for (const CanvasOp& op : canvas.Ops()) {
          const int g = static_cast<int>(op.Glyph) - static_cast<int>(GlyphId::Circled1);
          const bool circled = op.Op == CanvasOp::Kind::Stretch && g >= 0 && g < kProblemTypes;
          if (circled && (parts.back().empty() || parts.back().back().Glyph != op.Glyph)) parts.emplace_back();
          parts.back().push_back(op);
        }
        return parts;
      };
      const std::vector<std::vector<CanvasOp>> key = band(table, focus);
      ASSERT_EQ(key.size(), 15u);
      // Every picture of the label is stamped three times.
      std::vector<GlyphId> label;
      for (std::size_t i = 0; i < key[0].size(); i += 3) label.push_back(key[0][i].Glyph);
      EXPECT_EQ(label, SheetLabelGlyphs(482913, s + 1, focus));
      for (int k = 1; k <= kProblemTypes; ++k) {
        const int type = SlotType(focus, k - 1);
        SheetTable fourteen{};
        fourteen[static_cast<std::size_t>(s)][static_cast<std::size_t>(type - 1)] =
            table[static_cast<std::size_t>(s)][static_cast<std::size_t>(k - 1)];
        std::vector<CanvasOp> own = band(fourteen, Focus::All)[static_cast<std::size_t>(type)];
        const std::vector<CanvasOp>& got = key[static_cast<std::size_t>(k)];
        ASSERT_FALSE(got.empty());
        const std::int32_t dx = got.front().Rect.Left - own.front().Rect.Left;
        const std::int32_t dy = got.front().Rect.Top - own.front().Rect.Top;
        own = Shifted(own, dx, dy);
        for (CanvasOp& op : own)
          if (op.Glyph == Circled(type) && op.Op == CanvasOp::Kind::Stretch) op.Glyph = Circled(k);
        EXPECT_EQ(got, own) << "answer " << k;
      }
    }
  }
}

}  // namespace
}  // namespace numoria
