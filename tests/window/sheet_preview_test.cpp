// The preview window: the sample sheets one after another, zoom, the notes
// about GO and about overlaps, following the main window's settings.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "problems/problem_store.h"
#include "render/recording_canvas.h"
#include "support/app_fakes.h"
#include "types/generation.h"
#include "window/sheet_miniature.h"
#include "window/sheet_preview_window.h"
#include "window/spin_edit.h"

namespace numoria::test {
namespace {

// The 10 is in points on each side, about 3.5 mm. Only size and orientation differ between the
// papers these tests use.
QPageLayout Paper(QPageSize::PageSizeId size, QPageLayout::Orientation orientation) {
  return QPageLayout(QPageSize(size), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

// A shown window with its preview open and drawn.
struct OpenPreview {
  // Owns the windows. The preview is found among this window's children, so the pointer below is
  // good only as long as this member lives.
  TestWindow t;
  // Stays null when the click opened no preview. A constructor cannot use gtest's fatal
  // assertions, so each test checks this with ASSERT_NE before it calls Part, Click, Note or
  // NoteShown, which all go through the pointer.
  SheetPreviewWindow* preview = nullptr;

  OpenPreview() {
    t.ShowActive();
    // Opens the preview the way a user does, by a click in the middle of the paper drawn in the
    // miniature.
    QTest::mouseClick(Miniature(), Qt::LeftButton, {}, Miniature()->PaperRect().center());
    preview = t.Window->findChild<SheetPreviewWindow*>();
    if (preview) preview->RefreshNow();
  }
  SheetMiniature* Miniature() const { return t.Control<SheetMiniature>("sheetMiniature"); }
  template <typename T>
  T* Part(const char* name) const {
    // Searches the whole tree below the preview, not the main window, and gives null unless both
    // the name and the type T match.
    return preview->findChild<T*>(QString::fromLatin1(name));
  }
  void Click(const char* button) {
    // Without a position the click lands in the button's centre. A disabled button ignores it,
    // which the zoom test relies on at the ends of the range. The refresh brings the preview up to
    // date before the caller checks anything.
    QTest::mouseClick(Part<QAbstractButton>(button), Qt::LeftButton);
    preview->RefreshNow();
  }
  QString Note() const { return Part<QLabel>("overlapNote")->text(); }
  // Qt calls a widget visible only if its ancestors are shown too, so this is also false while the
  // preview itself is closed. The note's text can be read either way.
  bool NoteShown() const { return Part<QWidget>("overlapBar")->isVisible(); }
};

TEST(Preview, StepsThroughTheSampleSheetsAndTheMiniatureFollows) {
  OpenPreview p;
  ASSERT_NE(p.preview, nullptr);
  ASSERT_TRUE(p.preview->isVisible());
  auto* label = p.Part<QLabel>("sampleLabel");
  // The label counts from 1 while sampleIndex() counts from 0. The expected text goes through the
  // window's own tr() so that it matches in whatever language is loaded.
  EXPECT_EQ(label->text(), SheetPreviewWindow::tr("Sample sheet %1 of %2").arg(1).arg(36));
  // Kept for two comparisons: the next sheet must look different, and coming back to this one
  // after going round must give exactly the same pixels.
  const QImage first = p.Part<QWidget>("paperView")->grab().toImage();

  p.Click("nextSampleButton");
  EXPECT_EQ(p.preview->sampleIndex(), 1);
  EXPECT_EQ(label->text(), SheetPreviewWindow::tr("Sample sheet %1 of %2").arg(2).arg(36));
  EXPECT_NE(p.Part<QWidget>("paperView")->grab().toImage(), first) << "another sheet, other problems";
  EXPECT_EQ(p.Miniature()->sampleIndex(), 1);

  // Round the 36 sheets, both ways.
  p.Click("previousSampleButton");
  // The first click back went from index 1 to 0; this one wraps from 0 to 35.
  p.Click("previousSampleButton");
  EXPECT_EQ(p.preview->sampleIndex(), 35);
  EXPECT_EQ(label->text(), SheetPreviewWindow::tr("Sample sheet %1 of %2").arg(36).arg(36));
  p.Click("nextSampleButton");
  EXPECT_EQ(p.preview->sampleIndex(), 0);
  EXPECT_EQ(p.Part<QWidget>("paperView")->grab().toImage(), first);
  EXPECT_EQ(p.Miniature()->sampleIndex(), 0);
}

TEST(Preview, ZoomsFromFittingTheWindowToTrueSizeAndLarger) {
  OpenPreview p;
  ASSERT_NE(p.preview, nullptr);
  auto* scroll = p.Part<QAbstractScrollArea>("paperScrollArea");
  // Fitting: the whole paper in view, touching two opposite sides but for
  // the navy margin, in its true proportions.
  EXPECT_TRUE(p.preview->fitsWindow());
  EXPECT_TRUE(p.Part<QToolButton>("fitButton")->isChecked());
  // The viewport is the area inside the scroll area's frame and scroll bars. It is measured once,
  // and the later comparisons count on the window keeping its size.
  const QSize room = scroll->viewport()->size();
  QSize paper = p.preview->PaperSize();
  EXPECT_LE(paper.width(), room.width());
  EXPECT_LE(paper.height(), room.height());
  // At least one side must come within 40 pixels of the room. With a paper of 400 x 566 in a room
  // of 700 x 600, the width gives -260 but the height gives 6, so the larger value passes.
  EXPECT_GE(std::max(paper.width() + 40 - room.width(), paper.height() + 40 - room.height()), 0);
  // The size is in whole pixels, so the ratio can only be close to that of A4.
  EXPECT_NEAR(paper.width() / double(paper.height()), 210.0 / 297.0, 0.005);

  // 100 %: A4 at the screen's resolution.
  p.Click("actualSizeButton");
  EXPECT_DOUBLE_EQ(p.preview->zoom(), 1.0);
  EXPECT_FALSE(p.Part<QToolButton>("fitButton")->isChecked());
  EXPECT_TRUE(p.Part<QToolButton>("actualSizeButton")->isChecked());
  const double dpi = p.preview->logicalDpiX();
  // Millimetres to inches to pixels: at 96 dpi the width is 210 / 25.4 * 96 = 793.7, hence the
  // tolerance of one pixel.
  EXPECT_NEAR(p.preview->PaperSize().width(), 210 / 25.4 * dpi, 1.0);
  EXPECT_NEAR(p.preview->PaperSize().height(), 297 / 25.4 * dpi, 1.0);

  // Larger, step by step, up to the largest step.
  std::vector<double> zooms;
  for (int i = 0; i < 5; ++i) {
    p.Click("zoomInButton");
    zooms.push_back(p.preview->zoom());
  }
  // Starting from 1.0, three clicks reach the largest step; the last two must leave it unchanged.
  EXPECT_EQ(zooms, (std::vector<double>{1.25, 1.5, 2.0, 2.0, 2.0}));
  EXPECT_FALSE(p.Part<QToolButton>("zoomInButton")->isEnabled());
  EXPECT_NEAR(p.preview->PaperSize().width(), 2 * 210 / 25.4 * dpi, 1.0);
  EXPECT_GT(p.preview->PaperSize().width(), room.width()) << "larger than the window: it scrolls";

  // Smaller from there, down to the smallest step, and the keyboard too.
  zooms.clear();
  for (int i = 0; i < 6; ++i) {
    p.Click("zoomOutButton");
    zooms.push_back(p.preview->zoom());
  }
  // Six clicks from 2.0 land exactly on the smallest step, so the button has to be disabled right
  // after the last one.
  EXPECT_EQ(zooms, (std::vector<double>{1.5, 1.25, 1.0, 0.75, 0.5, 0.25}));
  EXPECT_FALSE(p.Part<QToolButton>("zoomOutButton")->isEnabled());
  // Shortcuts go by the active window, so the preview must be active before the keys are sent.
  QApplication::setActiveWindow(p.preview);
  QTest::keyClick(p.preview, Qt::Key_0, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(p.preview->zoom(), 1.0);
  QTest::keyClick(p.preview, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(p.preview->zoom(), 1.25);
  QTest::keyClick(p.preview, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(p.preview->zoom(), 1.0);

  // Back to fitting, also in landscape: the paper's true proportions.
  p.Click("fitButton");
  EXPECT_TRUE(p.preview->fitsWindow());
  // Still the size measured at the start: zooming in and out must leave no trace in the fitted
  // size.
  EXPECT_EQ(p.preview->PaperSize(), paper);
  p.t.Window->onPaperChanged(Paper(QPageSize::Letter, QPageLayout::Landscape));
  p.preview->RefreshNow();
  paper = p.preview->PaperSize();
  EXPECT_NEAR(paper.width() / double(paper.height()), 11.0 / 8.5, 0.005);
  EXPECT_LE(paper.width(), room.width());
}

TEST(Preview, SaysThatGoPrintsNewProblems) {
  OpenPreview p;
  ASSERT_NE(p.preview, nullptr);
  auto* note = p.Part<QLabel>("sampleNote");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), SheetPreviewWindow::tr("This is a sample. GO prints new problems with these settings."));
}

struct OverlapCase {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
  const char* glyphTune;
  const char* answerTune;
  bool strip, boxes;
  // English source text, passed to tr() at run time, so it must match the window's own string
  // letter for letter.
  const char* advice;  // null: no note
};
// gtest finds this through the namespace of OverlapCase; without it a failure would print the
// struct's raw bytes.
void PrintTo(const OverlapCase& c, std::ostream* os) { *os << c.name; }

class PreviewOverlapNote : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(PreviewOverlapNote, SaysWhereTheSheetRunsIntoItselfAndWhatHelps) {
  const OverlapCase& c = GetParam();
  OpenPreview p;
  ASSERT_NE(p.preview, nullptr);
  // The settings change while the preview is open; it follows them.
  p.t.Window->onPaperChanged(Paper(c.size, c.orientation));
  p.t.TypeInto("glyphTuneEdit", QString::fromLatin1(c.glyphTune));
  p.t.TypeInto("answerTuneEdit", QString::fromLatin1(c.answerTune));
  p.t.Control<QCheckBox>("answerStripBox")->setChecked(c.strip);
  p.t.Control<QCheckBox>("answerBoxesBox")->setChecked(c.boxes);
  p.preview->RefreshNow();
  if (c.advice == nullptr) {
    EXPECT_FALSE(p.NoteShown()) << p.Note().toStdString();
    // Nothing to take back here: these cases never showed a note.
    return;
  }
  ASSERT_TRUE(p.NoteShown());
  // Only the start and the end are compared, so the text between them is free to vary with the
  // case.
  EXPECT_TRUE(p.Note().startsWith(SheetPreviewWindow::tr("Parts of this sheet run into each other (marked in red).")))
      << p.Note().toStdString();
  EXPECT_TRUE(p.Note().endsWith(SheetPreviewWindow::tr(c.advice))) << p.Note().toStdString();
  EXPECT_EQ(p.Note().count(u'\n'), 0) << "one line";

  // Back to the defaults, and the note goes.
  p.t.TypeInto("glyphTuneEdit", QStringLiteral("0"));
  p.t.TypeInto("answerTuneEdit", QStringLiteral("0"));
  // The two check boxes stay as the case set them; digit sizes and paper alone must be enough to
  // clear the note.
  p.t.Window->onPaperChanged(Paper(QPageSize::A4, QPageLayout::Portrait));
  p.preview->RefreshNow();
  EXPECT_FALSE(p.NoteShown()) << p.Note().toStdString();
}

// clang-format off
const OverlapCase kOverlapCases[] = {
    {"DefaultsA4Portrait",      QPageSize::A4,     QPageLayout::Portrait,  "0",  "0",  true,  true,  nullptr},
    {"DefaultsA4Landscape",     QPageSize::A4,     QPageLayout::Landscape, "0",  "0",  true,  false, nullptr},
    {"DefaultsLetterLandscape", QPageSize::Letter, QPageLayout::Landscape, "0",  "0",  true,  true,  nullptr},
    {"LargestGlyphsPortrait",   QPageSize::A4,     QPageLayout::Portrait,  "16", "0",  true,  false, nullptr},
    {"LargestGlyphsLandscape",  QPageSize::A4,     QPageLayout::Landscape, "16", "0",  true,  false, "Choose a smaller problem digit size."},
    {"LargestGlyphsLetter",     QPageSize::Letter, QPageLayout::Landscape, "16", "0",  false, false, "Choose a smaller problem digit size."},
    {"LargerGlyphsIntoBoxes",   QPageSize::A4,     QPageLayout::Landscape, "8",  "0",  true,  true,  "Choose a smaller problem digit size, or turn the answer boxes off."},
    {"LargestAnswers",          QPageSize::A4,     QPageLayout::Portrait,  "0",  "16", true,  false, "Choose a smaller answer digit size."},
    {"LargestAnswersLetter",    QPageSize::Letter, QPageLayout::Landscape, "0",  "16", true,  true,  "Choose a smaller answer digit size."},
    {"LargestAnswersNotPrinted",QPageSize::A4,     QPageLayout::Portrait,  "0",  "16", false, false, nullptr},
    {"LargestOfBoth",           QPageSize::A4,     QPageLayout::Landscape, "16", "16", true,  false, "Choose a smaller problem digit size and answer digit size."},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Settings, PreviewOverlapNote, ::testing::ValuesIn(kOverlapCases),
                         [](const ::testing::TestParamInfo<OverlapCase>& info) {
                           // This becomes part of the test's name, so the names in the table must
                           // be unique and free of blanks and punctuation.
                           return std::string(info.param.name);
                         });

TEST(Preview, CountsTheSampleSheetsThatRunIntoThemselvesWhenThisOneDoesNot) {
  // At answer fine-tune +2 only a few answers are long enough to reach the
  // next circled number, so only some sample sheets overlap.
  OpenPreview p;
  ASSERT_NE(p.preview, nullptr);
  p.t.TypeInto("answerTuneEdit", QStringLiteral("2"));
  p.preview->RefreshNow();

  // Which sheets overlap, found here from the sample sheets themselves.
  SeededRandom random(SampleSheets::kSeed);
  auto store = std::make_unique<ProblemStore>(random);
  GenerateProblems(*store);
  // Read after the fine-tune was typed, so that the sheets drawn here have the same digit sizes as
  // those in the preview.
  const SheetSetup setup = p.t.Window->CurrentSheetSetup();
  std::vector<int> overlapping;
  for (int s = 0; s < kSheets; ++s) {
    // A fresh canvas for each sheet, since the overlaps are looked for among all recorded
    // operations and those of two sheets must not mix.
    RecordingCanvas canvas;
    DrawSheet(canvas, LoadGlyphTables(Glyphs()), SetupMetrics(setup), store->SheetAt(s), setup.Options);
    if (FindSheetOverlaps(canvas.Ops(), SetupMetrics(setup)).Any()) overlapping.push_back(s);
  }
  ASSERT_FALSE(overlapping.empty());
  // Together with the check above, this makes sure that both wordings of the note are met in the
  // loop below.
  ASSERT_LT(overlapping.size(), 36u);

  for (int s = 0; s < kSheets; ++s) {
    SCOPED_TRACE(testing::Message() << "sample sheet " << s + 1);
    p.preview->setSampleIndex(s);
    p.preview->RefreshNow();
    ASSERT_TRUE(p.NoteShown());
    const bool here = std::find(overlapping.begin(), overlapping.end(), s) != overlapping.end();
    // If sheets 4 and 20 (counted from 0) overlapped, index 4 would get the first wording and
    // index 5 the second, with %n replaced by 2. The count also selects the plural form in a
    // translation.
    const QString where = here ? SheetPreviewWindow::tr("Parts of this sheet run into each other (marked in red).")
                               : SheetPreviewWindow::tr(
                                     "Parts of %n of the 36 sample sheets run into each other, though not on this one.",
                                     "", static_cast<int>(overlapping.size()));
    EXPECT_TRUE(p.Note().startsWith(where)) << p.Note().toStdString();
    EXPECT_TRUE(p.Note().endsWith(SheetPreviewWindow::tr("Choose a smaller answer digit size.")));
  }
}

TEST(Preview, EveryControlHasAnAccessibleName) {
  OpenPreview p;
  ASSERT_NE(p.preview, nullptr);
  p.t.TypeInto("answerTuneEdit", QStringLiteral("16"));  // so that the warning shows too
  p.preview->RefreshNow();
  ASSERT_TRUE(p.NoteShown());
  std::vector<QWidget*> controls;
  for (QWidget* w : p.preview->findChildren<QWidget*>()) {
    const bool control =
        qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractScrollArea*>(w);
    // Hidden controls are skipped, which is why the overlap note has to be showing before the list
    // is made.
    if (control && w->isVisible()) controls.push_back(w);
  }
  // A lower bound, so that the loop below cannot pass merely because few or no controls were
  // found.
  EXPECT_GE(controls.size(), 13u);
  for (QWidget* w : controls) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << w->metaObject()->className() << " " << w->objectName().toStdString();
  }
  // findChildren does not return the preview itself, so its name is checked separately.
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(p.preview)->text(QAccessible::Name).isEmpty());
}

TEST(Preview, ClosesWithEscapeAndWithTheMainWindow) {
  OpenPreview p;
  ASSERT_NE(p.preview, nullptr);
  QApplication::setActiveWindow(p.preview);
  QTest::keyClick(p.preview, Qt::Key_Escape);
  // Escape hides the window but must not delete it: the same pointer is read here and again after
  // reopening.
  EXPECT_FALSE(p.preview->isVisible());

  // Opened again it is the same window, and it goes when the program's
  // window is closed.
  p.t.Window->onShowPreview();
  // Counts the previews below the main window: a second one would mean that reopening built a new
  // window instead of showing the old one.
  EXPECT_EQ(p.t.Window->findChildren<SheetPreviewWindow*>().size(), 1u);
  EXPECT_TRUE(p.preview->isVisible());
  // The main window object still exists after closing, held by the fixture, so the preview can
  // still be asked whether it is visible.
  p.t.Window->close();
  EXPECT_FALSE(p.preview->isVisible());
}

}  // namespace
}  // namespace numoria::test
