// The miniature below the window's settings: the sheet DrawSheet draws, made
// small; following every setting GO reads and the paper in force; opening
// the preview; leaving GO's problems alone.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QPainter>
#include <QPrinter>
#include <QTest>
#include <cmath>
#include <functional>
#include <memory>

#include "problems/problem_store.h"
#include "render/painter_canvas.h"
#include "render/sheet.h"
#include "support/app_fakes.h"
#include "types/generation.h"
#include "window/sheet_miniature.h"
#include "window/sheet_preview_window.h"
#include "window/spin_edit.h"

namespace numoria::test {
namespace {

QPageLayout Paper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation) {
  return QPageLayout(QPageSize(size), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

// The sample sheets, made here as the window is meant to make them: one
// generation pass on a fresh store seeded with SampleSheets::kSeed.
const SheetTable& ExpectedSamples() {
  static const SheetTable table = [] {
    SeededRandom random(SampleSheets::kSeed);
    auto store = std::make_unique<ProblemStore>(random);
    GenerateProblems(*store);
    return store->Sheets();
  }();
  return table;
}

// The sheet as a printer at 300 dpi would put it on the whole paper, then
// scaled down smoothly to `size`: the print run's own steps (metrics from the
// printable area at 1200 dpi, DrawSheet onto a painter), written out here.
QImage PrintedThenShrunk(const QPageLayout& paper, int glyphTune, int answerTune, SheetOptions options,
                         const Sheet& sheet, QSize size) {
  constexpr int kShrink = 4;  // 1200 dpi to 300 dpi
  const QRect full = paper.fullRectPixels(1200);
  const QRect area = paper.paintRectPixels(1200);
  QImage page(full.size() / kShrink, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    painter.scale(1.0 / kShrink, 1.0 / kShrink);
    painter.translate(area.topLeft());
    PainterCanvas canvas(painter);
    const GlyphTables tables = LoadGlyphTables(Glyphs());
    DrawSheet(canvas, tables, ComputePageMetrics(area.width(), area.height(), glyphTune, answerTune), sheet, options);
  }
  return page.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How far apart two pictures of one size are: the largest mean difference
// in grey (0..255) over any 4 x 4 block, so that a difference in one small
// part of the sheet (the strip, a box) is not averaged away by the page.
double LargestBlockDifference(const QImage& a, const QImage& b) {
  constexpr int kBlock = 4;
  double largest = 0;
  for (int by = 0; by + kBlock <= a.height(); by += kBlock) {
    for (int bx = 0; bx + kBlock <= a.width(); bx += kBlock) {
      double sum = 0;
      for (int y = by; y < by + kBlock; ++y) {
        for (int x = bx; x < bx + kBlock; ++x) sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
      }
      largest = std::max(largest, sum / (kBlock * kBlock));
    }
  }
  return largest;
}

struct Look {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
  int glyphTune, answerTune;
  bool strip, boxes;
};
void PrintTo(const Look& look, std::ostream* os) { *os << look.name; }

class MiniatureLook : public ::testing::TestWithParam<Look> {};

TEST_P(MiniatureLook, IsThePrintedSheetMadeSmall) {
  const Look& look = GetParam();
  TestWindow t;
  t.ShowActive();
  const QPageLayout paper = Paper(look.size, look.orientation);
  t.Window->onPaperChanged(paper);
  t.TypeInto("glyphTuneEdit", QString::number(look.glyphTune));
  t.TypeInto("answerTuneEdit", QString::number(look.answerTune));
  t.Control<QCheckBox>("answerStripBox")->setChecked(look.strip);
  t.Control<QCheckBox>("answerBoxesBox")->setChecked(look.boxes);

  auto* miniature = t.Control<SheetMiniature>("sheetMiniature");
  miniature->PaperImage();  // draws what is waiting
  const QRect where = miniature->PaperRect();
  // The paper in its true proportions, as large as the miniature allows.
  const QSizeF full = paper.fullRectPixels(1200).size();
  EXPECT_NEAR(where.width() / double(where.height()), full.width() / full.height(), 0.015);
  // Portrait paper stands nearly the miniature's height; landscape paper,
  // held by the miniature's width, a little under it.
  EXPECT_GT(std::max(where.width(), where.height()), 130);

  // What the screen shows, inside the paper's thin frame.
  const QRect inside = where.adjusted(1, 1, -1, -1);
  const QImage shown = miniature->grab(inside).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage printed = PrintedThenShrunk(paper, look.glyphTune, look.answerTune, {look.strip, look.boxes},
                                           ExpectedSamples()[0], where.size())
                             .copy(QRect(QPoint(1, 1), inside.size()));
  // The two are drawn at different sizes and shrunk differently, so they
  // differ by a few grey levels along every edge of ink; a sheet of another
  // look differs by far more (see the second check).
  constexpr double kTolerance = 25.0;
  EXPECT_LT(LargestBlockDifference(shown, printed), kTolerance);
  // The same paper with the glyph fine-tune and both switches the other way
  // would not pass.
  const QImage other = PrintedThenShrunk(paper, look.glyphTune == 16 ? 0 : 16, look.answerTune,
                                         {!look.strip, !look.boxes}, ExpectedSamples()[0], where.size())
                           .copy(QRect(QPoint(1, 1), inside.size()));
  EXPECT_GT(LargestBlockDifference(shown, other), kTolerance);
}

// clang-format off
const Look kLooks[] = {
    {"A4PortraitDefaults",        QPageSize::A4,     QPageLayout::Portrait,    0,   0,   true,  false},
    {"A4PortraitSmallestBoxes",   QPageSize::A4,     QPageLayout::Portrait,  -16, -16,   false, true},
    {"A4PortraitLargest",         QPageSize::A4,     QPageLayout::Portrait,   16,  16,   true,  true},
    {"A4LandscapeDefaults",       QPageSize::A4,     QPageLayout::Landscape,   0,   0,   true,  false},
    {"A4LandscapeSmallestBoxes",  QPageSize::A4,     QPageLayout::Landscape,-16, -16,   false, true},
    {"A4LandscapeLargest",        QPageSize::A4,     QPageLayout::Landscape, 16,  16,   true,  true},
    {"LetterPortraitDefaults",    QPageSize::Letter, QPageLayout::Portrait,    0,   0,   true,  false},
    {"LetterPortraitMixed",       QPageSize::Letter, QPageLayout::Portrait,   16, -16,   false, false},
    {"LetterPortraitLargest",     QPageSize::Letter, QPageLayout::Portrait,   16,  16,   true,  true},
    {"LetterLandscapeDefaults",   QPageSize::Letter, QPageLayout::Landscape,   0,   0,   true,  false},
    {"LetterLandscapeMixed",      QPageSize::Letter, QPageLayout::Landscape, -16,  16,   true,  false},
    {"LetterLandscapeLargest",    QPageSize::Letter, QPageLayout::Landscape, 16,  16,   true,  true},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Looks, MiniatureLook, ::testing::ValuesIn(kLooks),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numoria::test

namespace numoria::test {
namespace {

TEST(Miniature, FollowsEverySettingGoReadsAndThePaperInForce) {
  TestWindow t;
  t.ShowActive();
  auto* miniature = t.Control<SheetMiniature>("sheetMiniature");
  SheetSetup expected{MainWindow::StartingPaper(), 0, 0, {true, false}};
  EXPECT_EQ(miniature->setup(), expected);
  QImage before = miniature->PaperImage();

  struct Step {
    const char* what;
    std::function<void()> act;
    std::function<void()> change;  // what it does to the expected setup
  };
  const Step steps[] = {
      {"typing 7 into the glyph fine-tune", [&] { t.TypeInto("glyphTuneEdit", "7"); }, [&] { expected.GlyphTune = 7; }},
      {"typing 40 there, beyond its range", [&] { t.TypeInto("glyphTuneEdit", "40"); },
       [&] {
         expected.GlyphTune = 16;
         // While typing, nothing is rewritten: the field says what was typed.
         EXPECT_EQ(t.Control<SpinEdit>("glyphTuneEdit")->text(), QStringLiteral("40"));
       }},
      {"a lone minus in the answer fine-tune", [&] { t.TypeInto("answerTuneEdit", "-"); },
       [&] { expected.AnswerTune = -16; }},
      {"typing -3 there", [&] { t.TypeInto("answerTuneEdit", "-3"); }, [&] { expected.AnswerTune = -3; }},
      {"answers off", [&] { QTest::mouseClick(t.Control<QCheckBox>("answerStripBox"), Qt::LeftButton); },
       [&] { expected.Options.AnswerStrip = false; }},
      {"answer boxes on", [&] { QTest::mouseClick(t.Control<QCheckBox>("answerBoxesBox"), Qt::LeftButton); },
       [&] { expected.Options.AnswerBoxes = true; }},
      {"Letter landscape in force", [&] { t.Window->onPaperChanged(Paper(QPageSize::Letter, QPageLayout::Landscape)); },
       [&] { expected.Paper = Paper(QPageSize::Letter, QPageLayout::Landscape); }},
      {"the same paper with wide margins",
       [&] {
         t.Window->onPaperChanged(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                              QMarginsF(72, 72, 72, 72), QPageLayout::Point));
       },
       [&] {
         expected.Paper = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(72, 72, 72, 72),
                                      QPageLayout::Point);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    step.change();
    EXPECT_EQ(miniature->setup(), expected);
    const QImage after = miniature->PaperImage();
    EXPECT_NE(after, before) << "the miniature did not change";
    before = after;
  }
  // The number of sheets changes nothing on a sheet; a layout that is no
  // paper is ignored.
  t.TypeInto("sheetCountEdit", "12");
  t.Window->onPaperChanged(QPageLayout());
  EXPECT_EQ(miniature->setup(), expected);
  EXPECT_EQ(miniature->PaperImage(), before);
}

TEST(Miniature, StartsOnThePaperOfAPdfPrinter) {
  TestWindow t;
  t.ShowActive();
  t.Control<SheetMiniature>("sheetMiniature")->PaperImage();
  EXPECT_EQ(t.Window->CurrentSheetSetup().Paper, MainWindow::StartingPaper());

  // What a high-resolution printer printing to a PDF file starts with, and
  // the page a print run would measure on it.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  EXPECT_TRUE(printer.pageLayout().isEquivalentTo(MainWindow::StartingPaper()));
  EXPECT_EQ(QSize(printer.width(), printer.height()), PrintableArea(MainWindow::StartingPaper()).size());
}

TEST(Miniature, OpensThePreviewOnAClickOrEnterOrSpace) {
  struct Way {
    const char* name;
    void (*open)(SheetMiniature*);
    bool opens;
  };
  // clang-format off
  const Way ways[] = {
      {"a click on the paper", [](SheetMiniature* m) { QTest::mouseClick(m, Qt::LeftButton, {}, m->PaperRect().center()); }, true},
      {"Return",               [](SheetMiniature* m) { QTest::keyClick(m, Qt::Key_Return); }, true},
      {"Enter on the keypad",  [](SheetMiniature* m) { QTest::keyClick(m, Qt::Key_Enter, Qt::KeypadModifier); }, true},
      {"Space",                [](SheetMiniature* m) { QTest::keyClick(m, Qt::Key_Space); }, true},
      {"a click on the navy beside the paper", [](SheetMiniature* m) { QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(2, 2)); }, false},
      {"another key",          [](SheetMiniature* m) { QTest::keyClick(m, Qt::Key_A); }, false},
  };
  // clang-format on
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    TestWindow t;
    t.ShowActive();
    auto* miniature = t.Control<SheetMiniature>("sheetMiniature");
    miniature->setFocus(Qt::TabFocusReason);
    way.open(miniature);
    auto* preview = t.Window->findChild<SheetPreviewWindow*>();
    EXPECT_EQ(preview != nullptr && preview->isVisible(), way.opens);
    if (preview) {
      EXPECT_EQ(preview->sampleIndex(), miniature->sampleIndex());
    }
  }
}

TEST(Miniature, TellsAssistiveTechnologyWhatItIsAndWhatItDoes) {
  TestWindow t;
  t.ShowActive();
  auto* miniature = t.Control<SheetMiniature>("sheetMiniature");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(miniature);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Button);
  EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
  EXPECT_FALSE(accessible->text(QAccessible::Description).isEmpty());
  ASSERT_NE(accessible->actionInterface(), nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // The press is animated: the button clicks once it has shown itself down.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    auto* preview = t.Window->findChild<SheetPreviewWindow*>();
    return preview != nullptr && preview->isVisible();
  })) << "pressing it through the accessibility interface opens the preview";
}

TEST(Miniature, LeavesGosProblemsAndRandomSourceAlone) {
  // GO deals its set from the set's number alone; the samples have a store
  // and a random source of their own.
  TestWindow t;
  t.ShowActive();
  t.Control<SheetMiniature>("sheetMiniature")->PaperImage();
  t.Window->onShowPreview();
  t.Window->findChild<SheetPreviewWindow*>()->RefreshNow();
  t.ClickGo();

  SeededRandom random(1234);
  auto store = std::make_unique<ProblemStore>(random);
  DealSet(*store, t.Window->LastSetNumber());
  EXPECT_EQ(t.Window->Store().Sheets(), store->Sheets());
  ASSERT_EQ(t.Device->Jobs.size(), 1u);
  RecordingCanvas expected;
  const QSize page = t.Device->Page;
  DrawSheet(expected, LoadGlyphTables(Glyphs()), ComputePageMetrics(page.width(), page.height(), 0, 0),
            store->SheetAt(0), {true, false});
  EXPECT_EQ(t.Device->Jobs[0].Ops(), expected.Ops());
}

}  // namespace
}  // namespace numoria::test
