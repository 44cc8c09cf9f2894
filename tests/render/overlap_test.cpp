// Where a drawn sheet runs into itself: marks and their areas from small
// recorded drawings, then whole sheets of real problems on real paper.

#include <gtest/gtest.h>

#include <QPageLayout>
#include <memory>

#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/overlap.h"
#include "render/paper_image.h"
#include "render/sheet.h"
#include "support/render_support.h"
#include "types/generation.h"

namespace numoria {
namespace {

using namespace numoria::test;

// Fixture for drawings of a few operations. The recorded operations are turned into marks, and the
// tests refer to marks by index, so the order of the Stamp, Bar and Box calls matters. The drawing
// methods are public because the lambdas in the sorting test reach them through a plain
// SmallDrawing reference, which protected access would not allow from a derived test class.
class SmallDrawing : public ::testing::Test {
 public:
  // Each repetition is an operation of its own, so `times` shifts the FirstOp of whatever is drawn
  // later, though the repeats add no marks.
  void Stamp(GlyphId glyph, DeviceRect rect, int times = 1) {
    for (int i = 0; i < times; ++i) canvas_.StretchDraw(rect, glyphs_.Store().Picture(glyph));
  }
  // Makes three operations: pen, move, line. `y` is the middle of the stroke, not its top, and x0
  // may lie right of x1 for a bar drawn leftwards.
  void Bar(std::int32_t pen, std::int32_t x0, std::int32_t x1, std::int32_t y) {
    canvas_.SetPenWidth(pen);
    canvas_.MoveTo(x0, y);
    canvas_.LineTo(x1, y);
  }
  // An answer box as the frame draws it: one move, four lines, closed.
  void Box(std::int32_t pen, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    // The path starts at the bottom right corner and the fourth line returns there. That return is
    // what closes the outline; without it the inside would count as free, as in the open-run test
    // below.
    canvas_.SetPenWidth(pen);
    canvas_.MoveTo(right, bottom);
    canvas_.LineTo(right, top);
    canvas_.LineTo(left, top);
    canvas_.LineTo(left, bottom);
    canvas_.LineTo(right, bottom);
  }
  // Looks at everything recorded so far, so a test that draws a second picture has to clear the
  // canvas first or the old marks take part again.
  std::vector<MarkOverlap> Overlaps() { return FindOverlaps(CollectMarks(canvas_.Ops())); }

 protected:
  FakeGlyphs glyphs_;
  RecordingCanvas canvas_;
};

TEST_F(SmallDrawing, AStampRepeatedIntoItsRectangleIsOneMark) {
  // As the layouts stamp: 4 times for a problem glyph, and the same picture
  // in the same place again later still lies on itself.
  Stamp(GlyphId::Digit7, {0, 0, 76, 106}, 4);
  // Starts at x 76, exactly where the 7 ends. Right and bottom edges are exclusive, so the two
  // share no unit.
  Stamp(GlyphId::Digit8, {76, 0, 152, 106}, 4);
  Stamp(GlyphId::Digit7, {0, 0, 76, 106}, 3);
  const std::vector<SheetMark> marks = CollectMarks(canvas_.Ops());
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].Glyph, GlyphId::Digit7);
  EXPECT_EQ(marks[0].FirstOp, 0u);
  // The four stamps of the 7 are operations 0 to 3, so the 8 begins at 4. The three late stamps of
  // the 7, operations 8 to 10, join mark 0 instead of making a third mark.
  EXPECT_EQ(marks[1].FirstOp, 4u);
  EXPECT_TRUE(FindOverlaps(marks).empty()) << "neighbours that touch, and one picture on itself, do not overlap";
}

TEST_F(SmallDrawing, PicturesOverlapOnlyWhereTheyShareArea) {
  struct Case {
    const char* name;
    DeviceRect second;
    GlyphId secondGlyph;
    bool overlap;
    DeviceRect shared;
  };
  // Covers x 100 to 175 and y 100 to 205, the right and bottom values being excluded. A second
  // picture from x 176 therefore only touches it, while one from x 175 shares a strip one unit
  // wide.
  const DeviceRect first{100, 100, 176, 206};
  // clang-format off
  const Case cases[] = {
      {"touching on the right",        {176, 100, 252, 206}, GlyphId::Digit2, false, {}},
      {"one unit into it",             {175, 100, 251, 206}, GlyphId::Digit2, true,  {175, 100, 176, 206}},
      {"touching below",               {100, 206, 176, 312}, GlyphId::Digit2, false, {}},
      {"one unit into it from below",  {120, 205, 196, 311}, GlyphId::Digit2, true,  {120, 205, 176, 206}},
      {"touching at a corner",         {176, 206, 252, 312}, GlyphId::Digit2, false, {}},
      {"another picture in its place", {100, 100, 176, 206}, GlyphId::Digit2, true,  {100, 100, 176, 206}},
      {"a cell of no width inside it", {120, 120, 120, 206}, GlyphId::DecimalMark, false, {}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts the mark indexes at 0 again for each case, which the First and Second checks below
    // depend on.
    canvas_.Clear();
    Stamp(GlyphId::Digit1, first, 4);
    Stamp(c.secondGlyph, c.second, 4);
    const std::vector<MarkOverlap> overlaps = Overlaps();
    ASSERT_EQ(overlaps.size(), c.overlap ? 1u : 0u);
    if (c.overlap) {
      // The pair names the earlier mark first, whichever of the two reaches into the other.
      EXPECT_EQ(overlaps[0].First, 0u);
      EXPECT_EQ(overlaps[0].Second, 1u);
      EXPECT_EQ(overlaps[0].Shared, c.shared);
    }
  }
}

// The expected strokes fix the rounding. An even pen of 6 at y 50 covers 47 to 53, three units
// each way; an odd pen of 5 covers 48 to 53, its spare unit falling below the line. A pen of width
// 0 still covers one unit, 50 to 51. A slanted line gets the rectangle around its ends, grown by
// half the pen on every side.
TEST(LineStroke, CoversThePensWidthAcrossAndRunsOnOnlyAtJoins) {
  struct Case {
    const char* name;
    std::int32_t x0, y0, x1, y1, width;
    // A joined end runs on by half the pen, an unjoined end stops flat. With pen 4 the edge from y
    // 90 to 10 becomes 8 to 92 when both ends are joined. Start and end follow the drawing
    // direction, so the bar drawn from x 100 to 10 and joined at its start grows on the right, to
    // 103.
    bool joinedAtStart, joinedAtEnd;
    DeviceRect stroke;
  };
  // clang-format off
  const Case cases[] = {
      {"bar, even pen",           10, 50, 100, 50, 6, false, false, {10, 47, 100, 53}},
      {"bar, odd pen",            10, 50, 100, 50, 5, false, false, {10, 48, 100, 53}},
      {"bar drawn leftwards",     100, 50, 10, 50, 6, false, false, {10, 47, 100, 53}},
      {"edge going up",           20, 90, 20, 10, 4, false, false, {18, 10, 22, 90}},
      {"edge joined at both",     20, 90, 20, 10, 4, true,  true,  {18, 8, 22, 92}},
      {"bar joined at its start", 100, 50, 10, 50, 6, true, false, {10, 47, 103, 53}},
      {"pen of no width",         10, 50, 100, 50, 0, false, false, {10, 50, 100, 51}},
      {"slanted",                 0, 0, 30, 40, 4, false, false, {-2, -2, 32, 42}},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(LineStroke(c.x0, c.y0, c.x1, c.y1, c.width, c.joinedAtStart, c.joinedAtEnd), c.stroke) << c.name;
  }
}

TEST_F(SmallDrawing, AnAnswersBarRunningIntoTheNextCircledNumber) {
  // The strip's fault at large answer sizes: a mixed answer's bar reaches
  // past the next answer's column, where that answer's circled number sits.
  Stamp(GlyphId::Circled7, {0, 0, 47, 66}, 3);
  Stamp(GlyphId::Circled8, {200, 0, 247, 66}, 3);
  // Pen 6 at y 33 covers rows 30 to 35, well within the height of the circled numbers, so only the
  // x range decides whether they meet.
  Bar(6, 60, 200, 33);
  EXPECT_TRUE(Overlaps().empty()) << "a flat end at the column only touches it";

  canvas_.Clear();
  Stamp(GlyphId::Circled7, {0, 0, 47, 66}, 3);
  Stamp(GlyphId::Circled8, {200, 0, 247, 66}, 3);
  // Now 15 units past the column at 200, which gives the shared area of x 200 to 215 and y 30 to
  // 36.
  Bar(6, 60, 215, 33);
  const std::vector<MarkOverlap> overlaps = Overlaps();
  ASSERT_EQ(overlaps.size(), 1u);
  EXPECT_EQ(overlaps[0].First, 1u);   // the circled 8
  EXPECT_EQ(overlaps[0].Second, 2u);  // the bar
  EXPECT_EQ(overlaps[0].Shared, (DeviceRect{200, 30, 215, 36}));
}

TEST_F(SmallDrawing, ABarPassingAboveAPictureByItsHalfPen) {
  // A bar at y 50 with a pen 6 wide covers rows 47..52.
  Stamp(GlyphId::Digit3, {0, 53, 50, 120});
  Bar(6, 0, 50, 50);
  EXPECT_TRUE(Overlaps().empty());
  canvas_.Clear();
  // One unit higher than before, so the picture's top row, 52, is also the last row the bar
  // covers.
  Stamp(GlyphId::Digit3, {0, 52, 50, 120});
  Bar(6, 0, 50, 50);
  EXPECT_EQ(Overlaps().size(), 1u);
}

// Long division's 厂: the curved stroke (its own picture, stretched)
// and the line over the dividend that starts on its top edge are one shape;
// the same line elsewhere, or any other picture under it, still overlaps.
TEST_F(SmallDrawing, LongDivisionsStrokeAndLineAreOneShape) {
  struct Case {
    const char* what;
    GlyphId picture;
    DeviceRect rect;
    // The line may be drawn either way: 600 to 140 ends on the stroke's right edge and still
    // counts as starting from its top.
    std::int32_t x0, x1, y;
    bool overlaps;
  };
  // clang-format off
  const Case cases[] = {
      {"the line from the stroke's top left corner",  GlyphId::DivisionBracket,  {100, 200, 140, 400}, 100, 600, 200, false},
      {"the line from inside the stroke's top edge",  GlyphId::DivisionBracket,  {100, 200, 140, 400}, 120, 600, 200, false},
      {"the line drawn towards the stroke",           GlyphId::DivisionBracket,  {100, 200, 140, 400}, 600, 140, 200, false},
      {"the line a row below the stroke's top",       GlyphId::DivisionBracket,  {100, 200, 140, 400}, 100, 600, 201, true},
      {"the line crossing the stroke",                GlyphId::DivisionBracket,  {100, 200, 140, 400}, 50, 600, 200, true},
      {"a digit in the stroke's place",               GlyphId::Digit1,           {100, 200, 140, 400}, 100, 600, 200, true},
      {"a parenthesis in the stroke's place",         GlyphId::CloseParen,       {100, 200, 140, 400}, 100, 600, 200, true},
  };
  // clang-format on
  for (const Case& c : cases) {
    canvas_.Clear();
    Stamp(c.picture, c.rect, 4);
    // Pen 8 at y 200 covers 196 to 204 and so reaches four units into a picture whose top is at
    // 200. By area alone the first three cases would be overlaps too; only the rule for the joined
    // shape lets them pass.
    Bar(8, c.x0, c.x1, c.y);
    EXPECT_EQ(!Overlaps().empty(), c.overlaps) << c.what;
  }
  // The join hides nothing else: a digit under the line still runs into it.
  canvas_.Clear();
  Stamp(GlyphId::DivisionBracket, {100, 200, 140, 400}, 4);
  // The digit's top at 198 lies within the line's rows 196 to 204, and its x range is far from the
  // stroke's, so it can meet nothing but the line.
  Stamp(GlyphId::Digit7, {300, 198, 376, 304}, 4);
  Bar(8, 100, 600, 200);
  const std::vector<MarkOverlap> overlaps = Overlaps();
  ASSERT_EQ(overlaps.size(), 1u);
  EXPECT_EQ(overlaps[0].First, 1u);
  EXPECT_EQ(overlaps[0].Second, 2u);
}

TEST_F(SmallDrawing, AnAnswerBoxIsOneMarkThatKeepsItsInsideFree) {
  Box(4, 100, 100, 200, 150);
  const std::vector<SheetMark> box = CollectMarks(canvas_.Ops());
  ASSERT_EQ(box.size(), 1u) << "the four edges are one outline and do not overlap each other";
  EXPECT_EQ(box[0].Shape, SheetMark::Kind::Outline);
  // Operation 0 sets the pen and belongs to no mark.
  EXPECT_EQ(box[0].FirstOp, 1u);  // the move
  // The corners are covered (mitre joins) and the pen is centred on the edges.
  EXPECT_EQ(box[0].Bounds, (DeviceRect{98, 98, 202, 152}));

  struct Case {
    const char* name;
    // With pen 4 the left edge covers x 98 to 102, so a picture ending at 98 touches it and one
    // ending at 101 is three units into it. The picture wholly inside meets no edge at all, yet
    // counts, because a closed box claims its whole area against pictures.
    DeviceRect picture;
    bool overlap;
  };
  // clang-format off
  const Case cases[] = {
      {"wholly inside",            {120, 110, 150, 140}, true},
      {"across the left edge",     {80, 110, 101, 140},  true},
      {"against the edge outside", {60, 110, 98, 140},   false},
      {"below, touching the pen",  {120, 152, 150, 200}, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas_.Clear();
    Box(4, 100, 100, 200, 150);
    Stamp(GlyphId::Digit5, c.picture, 4);
    EXPECT_EQ(Overlaps().size(), c.overlap ? 1u : 0u);
  }
}

TEST_F(SmallDrawing, AnOpenRunOfLinesCoversOnlyItsStrokes) {
  // Three sides of a box, not closed: what is inside them is free.
  canvas_.SetPenWidth(4);
  // The same corners as the box in the test above and the same picture as its inside case; only
  // the closing bottom edge is absent.
  canvas_.MoveTo(200, 150);
  canvas_.LineTo(200, 100);
  canvas_.LineTo(100, 100);
  canvas_.LineTo(100, 150);
  Stamp(GlyphId::Digit5, {120, 110, 150, 140});
  const std::vector<SheetMark> marks = CollectMarks(canvas_.Ops());
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0].Shape, SheetMark::Kind::Outline);
  // One part for each line drawn. Overlaps are looked for against these strokes, not against the
  // bounds around them, which do contain the digit.
  EXPECT_EQ(marks[0].Parts.size(), 3u);
  EXPECT_TRUE(FindOverlaps(marks).empty());
}

TEST_F(SmallDrawing, OverlapsAreSortedByThePartOfTheSheet) {
  // OddPitchMetrics: seven rows of 50 from the top, so the grid ends at 350;
  // what begins below it is the answer strip.
  const PageMetrics m = OddPitchMetrics();
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and must draw
    // through the fixture passed to them.
    void (*draw)(SmallDrawing&);
    bool problems, answers, framesOverProblems, framesOverFrames;
  };
  // clang-format off
  const Case cases[] = {
      {"two problem digits", [](SmallDrawing& d) {
         // They share x 12 to 17 and y 45 to 49. Both begin above 350, so this is a matter between
         // problems.
         d.Stamp(GlyphId::Digit1, {10, 40, 17, 49}); d.Stamp(GlyphId::Digit2, {12, 45, 19, 54}); },
       true, false, false, false},
      {"two answers", [](SmallDrawing& d) {
         // Both begin below 350. Pen 1 at y 403 covers that single row, and the bar reaches two
         // units into the circled 3.
         d.Stamp(GlyphId::Circled3, {10, 400, 15, 407}); d.Bar(1, 0, 12, 403); },
       false, true, false, false},
      {"a problem into the strip", [](SmallDrawing& d) {
         // The digit begins at 345, in the grid, but the circled number begins at 351. One mark in
         // the strip is enough for the overlap to count under answers and not under problems.
         d.Stamp(GlyphId::Digit4, {10, 345, 17, 354}); d.Stamp(GlyphId::Circled4, {12, 351, 17, 358}); },
       false, true, false, false},
      {"a problem in a box", [](SmallDrawing& d) {
         // The digit lies across the box's right edge at x 90. A picture against a frame has a
         // flag of its own and does not set the problems flag.
         d.Box(1, 50, 20, 90, 45); d.Stamp(GlyphId::Digit9, {85, 30, 92, 39}); },
       false, false, true, false},
      {"two boxes", [](SmallDrawing& d) {
         // The second box begins at y 40, before the first ends at 45.
         d.Box(1, 50, 20, 90, 45); d.Box(1, 50, 40, 90, 95); },
       false, false, false, true},
      {"nothing", [](SmallDrawing& d) {
         d.Stamp(GlyphId::Digit1, {10, 40, 17, 49}); d.Box(1, 50, 20, 90, 45); },
       false, false, false, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    canvas_.Clear();
    c.draw(*this);
    const SheetOverlaps found = FindSheetOverlaps(canvas_.Ops(), m);
    EXPECT_EQ(found.Problems, c.problems);
    EXPECT_EQ(found.Answers, c.answers);
    EXPECT_EQ(found.FramesOverProblems, c.framesOverProblems);
    EXPECT_EQ(found.FramesOverFrames, c.framesOverFrames);
    // Any() has to agree with the four flags in each case, the one without overlaps included.
    EXPECT_EQ(found.Any(), c.problems || c.answers || c.framesOverProblems || c.framesOverFrames);
  }
}

// Whole sheets of real problems, on the papers a printer offers.
class SheetsOnPaper : public ::testing::Test {
 protected:
  struct Paper {
    const char* name;
    QPageSize::PageSizeId size;
    QPageLayout::Orientation orientation;
  };
  static constexpr Paper kPapers[] = {
      {"A4 portrait", QPageSize::A4, QPageLayout::Portrait},
      {"A4 landscape", QPageSize::A4, QPageLayout::Landscape},
      {"Letter portrait", QPageSize::Letter, QPageLayout::Portrait},
      {"Letter landscape", QPageSize::Letter, QPageLayout::Landscape},
  };

  // The seed alone chooses the problems, so a test gets the same sheets on each run. The table is
  // returned by value and stays usable after the store is gone.
  static SheetTable Generate(std::uint32_t seed) {
    SeededRandom random(seed);
    auto store = std::make_unique<ProblemStore>(random);
    GenerateProblems(*store);
    return store->Sheets();
  }
  // The sheets of `table` on which anything overlaps, and what.
  std::vector<int> Overlapping(const SheetTable& table, const SheetSetup& setup, SheetOverlaps* what = nullptr) {
    std::vector<int> sheets;
    // The same metrics serve for drawing and for sorting the overlaps. Sorting depends on where
    // the grid ends, so metrics of another setup would put marks in the wrong part of the sheet.
    const PageMetrics metrics = SetupMetrics(setup);
    for (int s = 0; s < kSheets; ++s) {
      RecordingCanvas canvas;
      DrawSheet(canvas, glyphs_.Tables(), metrics, table[static_cast<std::size_t>(s)], setup.Options);
      const SheetOverlaps found = FindSheetOverlaps(canvas.Ops(), metrics);
      if (!found.Any()) continue;
      sheets.push_back(s);
      if (what) {
        // The flags are gathered over all the sheets and never reset here, so a caller should pass
        // a fresh SheetOverlaps. A set flag means at least one sheet, not each of them.
        what->Problems |= found.Problems;
        what->Answers |= found.Answers;
        what->FramesOverProblems |= found.FramesOverProblems;
        what->FramesOverFrames |= found.FramesOverFrames;
      }
    }
    return sheets;
  }
  static SheetSetup Setup(const Paper& paper, double marginPoints, std::int32_t glyphTune, std::int32_t answerTune,
                          SheetOptions options) {
    // QPageLayout takes margins in points unless it is given another unit.
    return {QPageLayout(QPageSize(paper.size), paper.orientation,
                        QMarginsF(marginPoints, marginPoints, marginPoints, marginPoints)),
            glyphTune, answerTune, options};
  }

  FakeGlyphs glyphs_;
};

TEST_F(SheetsOnPaper, NothingOverlapsAtTheDefaultFineTunes) {
  for (std::uint32_t seed : {1u, 2u, 1234u}) {
    const SheetTable table = Generate(seed);
    for (const Paper& paper : kPapers) {
      for (double margin : {0.0, 10.0}) {
        for (bool strip : {false, true}) {
          for (bool boxes : {false, true}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << paper.name << ", margins " << margin
                                            << " pt, strip " << strip << ", boxes " << boxes);
            // Comparing with an empty list, rather than asking whether it is empty, makes a
            // failure print the indexes of the sheets concerned.
            EXPECT_EQ(Overlapping(table, Setup(paper, margin, 0, 0, {strip, boxes})), std::vector<int>{});
          }
        }
      }
    }
  }
}

TEST_F(SheetsOnPaper, LargestProblemDigitsRunIntoTheNextRowInLandscapeOnly) {
  const SheetTable table = Generate(1);
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.name);
    SheetOverlaps what;
    // Glyph fine-tune 16 with answers at 0, strip on and boxes off, so any overlap comes from the
    // problem digits and not from the answers or frames.
    const std::vector<int> sheets = Overlapping(table, Setup(paper, 10, 16, 0, {true, false}), &what);
    if (paper.orientation == QPageLayout::Landscape) {
      // That is each sheet of the table, so the overlap does not hang on particular numbers in the
      // problems.
      EXPECT_EQ(sheets.size(), 36u);
      EXPECT_TRUE(what.Problems);
      EXPECT_FALSE(what.Answers);
    } else {
      EXPECT_EQ(sheets, std::vector<int>{});
    }
  }
  // With the answer boxes on, problems reach into the boxes as well.
  SheetOverlaps what;
  // Index 1 is A4 landscape, so this depends on the order of kPapers. The list of sheets is not
  // needed here, only the flags.
  Overlapping(table, Setup(kPapers[1], 10, 16, 0, {true, true}), &what);
  EXPECT_TRUE(what.Problems);
  EXPECT_TRUE(what.FramesOverProblems);
  EXPECT_FALSE(what.FramesOverFrames);
}

TEST_F(SheetsOnPaper, LargestAnswersRunIntoEachOtherWhenTheStripIsPrinted) {
  const SheetTable table = Generate(1);
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.name);
    SheetOverlaps what;
    EXPECT_EQ(Overlapping(table, Setup(paper, 10, 0, 16, {true, false}), &what).size(), 36u);
    EXPECT_TRUE(what.Answers);
    EXPECT_FALSE(what.Problems);
    // The same answer size with the strip off and the boxes on leaves all sheets clear: the large
    // answers matter only once they are printed.
    EXPECT_EQ(Overlapping(table, Setup(paper, 10, 0, 16, {false, true})), std::vector<int>{});
  }
}

}  // namespace
}  // namespace numoria
