// The window as it starts: where every control stands, what it says, how it
// looks, and the order the Tab key walks.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRawFont>
#include <QTest>

#include <optional>

#include "support/app_fakes.h"
#include "support/languages.h"
#include "version.h"
#include "window/caption_fitting.h"
#include "window/spin_edit.h"

namespace numoria::test {
namespace {

// Checks the main window against fixed expectations: geometry, captions, palettes, fonts, buddies
// and Tab order. Each test builds its own TestWindow, looks controls up by object name through
// Control, and compares them with a table, so renaming a control breaks its lookups here. Tests
// that depend on visibility or focus show the window first. The caption test runs once per
// language, while the last two tests click the hidden panel's buttons and read the results back
// from its counter boxes.
struct Placed {
  const char* name;
  // Position inside the parent and size, as QWidget::geometry gives them: {91, 20, 40, 23} covers
  // columns 91 to 130 and rows 20 to 42.
  QRect geometry;
};

TEST(Window, VisibleControlsStandAtTheirPlacesInAResizableWindow) {
  TestWindow t;
  // isVisible is true only once the window itself is shown, so the visibility check in the loop
  // depends on this call.
  t.Window->show();
  EXPECT_EQ(t.Window->size(), QSize(296, 393));
  // QWIDGETSIZE_MAX is Qt's default limit. Fixing the window's size would lower the maximum to
  // that size and fail here even though the size check above still passed.
  EXPECT_EQ(t.Window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)) << "the frame stays resizable";
  // clang-format off
  const Placed controls[] = {
      {"sheetCountLabel", {91, 20, 40, 23}},    {"sheetCountEdit", {137, 15, 50, 31}}, {"goButton", {203, 14, 73, 84}},
      {"answerStripBox", {93, 59, 15, 17}},  {"answerStripLabel", {114, 53, 67, 23}},   {"answerBoxesBox", {93, 84, 17, 17}},
      {"answerBoxesLabel", {116, 80, 56, 23}},   {"printerSetupButton", {203, 120, 73, 41}},  {"glyphTuneLabel", {19, 126, 104, 12}},
      {"glyphTuneEdit", {131, 119, 50, 26}}, {"answerTuneLabel", {21, 158, 104, 12}}, {"answerTuneEdit", {131, 151, 50, 26}},
      {"infoLabel", {33, 183, 249, 13}},     {"sheetMiniature", {8, 200, 150, 189}},
      {"setNumberLabel", {164, 204, 124, 18}}, {"sheetNumbersBox", {164, 236, 15, 17}},
      {"sheetNumbersLabel", {184, 237, 104, 14}}, {"printAgainButton", {164, 266, 124, 30}},
      {"savePdfButton", {164, 302, 124, 30}}, {"focusLabel", {164, 336, 124, 14}},   {"focusBox", {164, 352, 124, 24}},
  };
  // clang-format on
  for (const Placed& c : controls) {
    SCOPED_TRACE(c.name);
    auto* w = t.Control<QWidget>(c.name);
    // A missing control ends the test here, because the next lines use the pointer. The rest of
    // the table then goes unchecked.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(), c.geometry);
    EXPECT_TRUE(w->isVisible());
  }
}

TEST(Window, CaptionsAndDefaults) {
  TestWindow t;
  const QString info = t.Window->windowTitle();
  // The version follows the name with no space between them. Only the start is compared, so the
  // title may carry more text after the version.
  EXPECT_TRUE(info.startsWith(QStringLiteral("Numoria") + QString::fromLatin1(kAppVersion))) << info.toStdString();
  EXPECT_EQ(t.Control<QLabel>("infoLabel")->text(), info);

  // clang-format off
  const std::pair<const char*, QString> captions[] = {
      {"sheetCountLabel", QStringLiteral("枚数")},
      {"answerStripLabel", QStringLiteral("答えつき")},
      {"answerBoxesLabel", QStringLiteral("答え枠")},
      {"glyphTuneLabel", QStringLiteral("文字サイズ微調整")},
      {"answerTuneLabel", QStringLiteral("答えサイズ微調整")},
      {"sheetNumbersLabel", QStringLiteral("番号つき")},
      {"setNumberLabel", QString()},  // no set before the first GO
      {"focusLabel", QStringLiteral("問題")},
  };
  // clang-format on
  for (const auto& [name, text] : captions) EXPECT_EQ(t.Control<QLabel>(name)->text(), text) << name;
  EXPECT_EQ(t.Control<QPushButton>("goButton")->text(), QStringLiteral("GO"));
  EXPECT_EQ(t.Control<QPushButton>("printerSetupButton")->text(), QStringLiteral("printersetup"));
  EXPECT_EQ(t.Control<QPushButton>("printAgainButton")->text(), QStringLiteral("もう一度印刷…"));
  EXPECT_EQ(t.Control<QPushButton>("savePdfButton")->text(), QStringLiteral("PDFに保存…"));
  EXPECT_FALSE(t.Control<QCheckBox>("sheetNumbersBox")->isChecked());
  // The two boxes carry no text of their own. Their captions are separate labels, which is why the
  // labels need the buddies checked below.
  EXPECT_EQ(t.Control<QCheckBox>("answerStripBox")->text(), QString());
  EXPECT_EQ(t.Control<QCheckBox>("answerBoxesBox")->text(), QString());

  EXPECT_EQ(t.Control<SpinEdit>("sheetCountEdit")->text(), QStringLiteral("1"));
  EXPECT_EQ(t.Control<SpinEdit>("glyphTuneEdit")->text(), QStringLiteral("0"));
  EXPECT_EQ(t.Control<SpinEdit>("answerTuneEdit")->text(), QStringLiteral("0"));
  EXPECT_TRUE(t.Control<QCheckBox>("answerStripBox")->isChecked());
  EXPECT_FALSE(t.Control<QCheckBox>("answerBoxesBox")->isChecked());
  // Settings must agree with what the controls show: one sheet, strip on, boxes off. A member not
  // named here is expected at its default value.
  EXPECT_EQ(t.Window->Settings(), (RunSettings{.Sheets = 1, .AnswerStrip = true, .AnswerBoxes = false}));

  // No default button and no keyboard accelerator anywhere.
  for (QPushButton* b : t.Window->findChildren<QPushButton*>()) {
    EXPECT_FALSE(b->isDefault()) << b->objectName().toStdString();
    EXPECT_FALSE(b->autoDefault()) << b->objectName().toStdString();
    // Qt reads an ampersand in a button's text as the mark of an Alt shortcut, so its absence
    // proves that the caption defines none.
    EXPECT_FALSE(b->text().contains(u'&')) << b->objectName().toStdString();
  }
  // Each caption is the buddy of its field (so a screen reader names the
  // field by it), still without an accelerator; no other label has a buddy.
  const std::pair<const char*, const char*> buddies[] = {
      {"sheetCountLabel", "sheetCountEdit"},  {"answerStripLabel", "answerStripBox"},
      {"answerBoxesLabel", "answerBoxesBox"}, {"glyphTuneLabel", "glyphTuneEdit"},
      {"answerTuneLabel", "answerTuneEdit"},  {"sheetNumbersLabel", "sheetNumbersBox"},
      {"focusLabel", "focusBox"}};
  // The search is recursive and finds hidden labels too, so a label added anywhere in the window
  // is held to these rules.
  for (QLabel* l : t.Window->findChildren<QLabel*>()) {
    const std::string name = l->objectName().toStdString();
    EXPECT_FALSE(l->text().contains(u'&')) << name;
    // Stays null for a label missing from the table, so the comparison below then demands that it
    // has no buddy. infoLabel is such a case.
    QWidget* field = nullptr;
    for (const auto& [label, buddy] : buddies) {
      if (name == label) field = t.Control<QWidget>(buddy);
    }
    EXPECT_EQ(l->buddy(), field) << name;
  }
}

TEST(Window, ColoursAndFaces) {
  TestWindow t;
  const QColor navy(0, 0, 128);
  EXPECT_EQ(t.Window->palette().color(QPalette::Window), navy);
  // Without this flag the navy in the palette could be set and still not be painted by Qt before
  // the window's own drawing.
  EXPECT_TRUE(t.Window->autoFillBackground());

  struct Look {
    const char* name;
    QColor colour;
    int pixels;
    bool bold;
  };
  // clang-format off
  const Look looks[] = {
      {"sheetCountLabel", Qt::white, 19, true}, {"answerStripLabel", Qt::white, 19, true}, {"answerBoxesLabel", Qt::white, 19, true},
      {"glyphTuneLabel", Qt::white, 12, true}, {"answerTuneLabel", Qt::white, 12, true}, {"infoLabel", Qt::yellow, 11, false},
  };
  // clang-format on
  for (const Look& l : looks) {
    SCOPED_TRACE(l.name);
    auto* label = t.Control<QLabel>(l.name);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), l.colour);
    // pixelSize returns -1 for a font set in points, so this also requires the size to be given in
    // pixels, which keeps it independent of the screen's resolution.
    EXPECT_EQ(label->font().pixelSize(), l.pixels);
    EXPECT_EQ(label->font().bold(), l.bold);
  }

  auto* go = t.Control<QPushButton>("goButton");
  EXPECT_EQ(go->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
  EXPECT_EQ(go->font().pixelSize(), 21);
  // 11 px, or smaller where this machine's face is too wide for the button.
  const int setup_pixels = t.Control<QPushButton>("printerSetupButton")->font().pixelSize();
  EXPECT_LE(setup_pixels, 11);
  // Nine pixels is the same lower limit that the caption test sets for labels and buttons in both
  // languages.
  EXPECT_GE(setup_pixels, 9);
  // The first element fixes the list's type as a pair of name and int, and the bare braces after
  // it convert to that type.
  for (const auto& [name, pixels] : {std::pair{"sheetCountEdit", 21}, {"glyphTuneEdit", 16}, {"answerTuneEdit", 16}}) {
    SCOPED_TRACE(name);
    auto* spin = t.Control<SpinEdit>(name);
    EXPECT_EQ(spin->palette().color(QPalette::Base), navy);
    EXPECT_EQ(spin->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(spin->font().pixelSize(), pixels);
    EXPECT_TRUE(spin->font().bold());
  }
}

struct CaptionPlace {
  const char* name;
  QRect home;  // where it stands in Japanese
};

// clang-format off
const CaptionPlace kCaptionPlaces[] = {
    {"sheetCountLabel", {91, 20, 40, 23}},   {"answerStripLabel", {114, 53, 67, 23}},
    {"answerBoxesLabel", {116, 80, 56, 23}}, {"glyphTuneLabel", {19, 126, 104, 12}},
    {"answerTuneLabel", {21, 158, 104, 12}}, {"infoLabel", {33, 183, 249, 13}},
    {"sheetNumbersLabel", {184, 237, 104, 14}},
};
// clang-format on

class WindowIn : public ::testing::TestWithParam<const char*> {
 protected:
  // The parameter is a plain char pointer, so it is turned into a string first. Comparing pointers
  // would test addresses and not the text.
  bool English() const { return std::string(GetParam()) == "English"; }
};

// In either language every caption keeps its top and its right edge and
// grows to the left where its text needs more room; its ink fits its box,
// the box stays inside the window and clear of every other control, and a
// check box moves with its caption, the two staying in one column. The
// buttons' captions fit inside their frames.
TEST_P(WindowIn, CaptionsFitAndStayClearOfTheControls) {
  // Declared before the window and so destroyed after it: the language stays in force for the
  // window's whole life. Left empty, it runs the Japanese case.
  std::optional<ScopedLanguage> language;
  // The qualifier is needed because the fixture's own English() hides the function of the same
  // name in the namespace.
  if (English()) language.emplace(test::English());
  TestWindow t;
  t.Window->show();
  for (const CaptionPlace& c : kCaptionPlaces) {
    SCOPED_TRACE(c.name);
    auto* label = t.Control<QLabel>(c.name);
    const QRect box = label->geometry();
    EXPECT_EQ(box.top(), c.home.top());
    EXPECT_EQ(box.height(), c.home.height());
    // The right edge is the fixed one. sheetCountLabel ends at column 91 + 40 - 1 = 130; if its
    // text needed 60 columns, its left edge would move to 71 and its right edge would stay at 130.
    EXPECT_EQ(box.right(), c.home.right());
    EXPECT_GE(box.left(), 0);
    EXPECT_LE(box.left(), c.home.left());
    EXPECT_GE(label->font().pixelSize(), 9) << "too small to read";
    // Whatever faces this machine has, the ink of the caption, where the
    // label draws its text, fits its box and every character of it has a
    // face that draws it.
    const QRect ink = CaptionInk(*label);
    // QRect's right edge is the last column inside it, so the comparison is strict: in a label 40
    // wide the ink may reach column 39 but not 40.
    EXPECT_LT(ink.right(), label->width());
    EXPECT_GE(ink.left(), 0);
    // Two faces are asked because a caption may mix scripts and one face need not cover both. A
    // character passes when either of them has it.
    const QRawFont japanese = QRawFont::fromFont(label->font(), QFontDatabase::Japanese);
    const QRawFont latin = QRawFont::fromFont(label->font(), QFontDatabase::Latin);
    for (const QChar ch : label->text()) {
      if (ch.isSpace()) continue;
      EXPECT_TRUE(japanese.supportsCharacter(ch) || latin.supportsCharacter(ch))
          << "no face for U+" << std::hex << int{ch.unicode()};
    }
    // Only direct children are compared, since their geometry uses the same coordinates as the
    // label's. A widget nested deeper reports its place relative to its own parent.
    for (QWidget* other : t.Window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // Hidden widgets are skipped because they may lie under a caption without covering it on the
      // screen.
      if (other == label || !other->isVisible()) continue;
      EXPECT_FALSE(box.intersects(other->geometry())) << "over " << other->objectName().toStdString();
    }
  }
  for (const char* name : {"printerSetupButton", "printAgainButton", "savePdfButton"}) {
    SCOPED_TRACE(name);
    auto* button = t.Control<QPushButton>(name);
    // Compares the columns the caption takes with the width the button leaves for it. Equal widths
    // still fit.
    EXPECT_LE(ButtonCaptionColumns(*button), ButtonCaptionRoom(*button).width()) << "the caption is cut off";
    EXPECT_GE(button->font().pixelSize(), 9) << "too small to read";
  }
  auto* strip = t.Control<QCheckBox>("answerStripBox");
  auto* boxes = t.Control<QCheckBox>("answerBoxesBox");
  EXPECT_EQ(strip->x(), boxes->x()) << "the check boxes stand in one column";
  EXPECT_EQ(strip->y(), 59);
  EXPECT_EQ(boxes->y(), 84);
  EXPECT_GE(strip->x(), 0);
  for (const auto& [box, label] : {std::pair{strip, "answerStripLabel"}, {boxes, "answerBoxesLabel"}}) {
    // Counts from the check box's last column. In the Japanese places the strip gives 114 - 107 =
    // 7 and the boxes 116 - 109 = 7; a gap of 1 would mean that the two touch without overlapping.
    const int gap = t.Control<QLabel>(label)->x() - box->geometry().right();
    EXPECT_GT(gap, 0) << label;
    EXPECT_LE(gap, 10) << label << " stands away from its check box";
  }
}

// The parameter also becomes the end of the test's name, so it must be unique and hold only
// letters, digits or underscores. A value other than "English" would run as the Japanese case.
INSTANTIATE_TEST_SUITE_P(Languages, WindowIn, ::testing::Values("Japanese", "English"),
                         [](const auto& info) { return std::string(info.param); });

TEST(Window, InEnglishTheCaptionsAreEnglishAndTheCommandsKeepTheirNames) {
  // Must come before the window, so that the window is built, and later destroyed, while English
  // is in force.
  const ScopedLanguage english(English());
  TestWindow t;
  // clang-format off
  const std::pair<const char*, QString> captions[] = {
      {"sheetCountLabel", QStringLiteral("Sheets")},
      {"answerStripLabel", QStringLiteral("With answers")},
      {"answerBoxesLabel", QStringLiteral("Answer boxes")},
      {"glyphTuneLabel", QStringLiteral("Problem digit size")},
      {"answerTuneLabel", QStringLiteral("Answer digit size")},
      {"sheetNumbersLabel", QStringLiteral("Sheet numbers")},
      {"focusLabel", QStringLiteral("Problems")},
  };
  // clang-format on
  for (const auto& [name, text] : captions) EXPECT_EQ(t.Control<QLabel>(name)->text(), text) << name;
  EXPECT_EQ(t.Control<QPushButton>("goButton")->text(), QStringLiteral("GO"));
  EXPECT_EQ(t.Control<QPushButton>("printerSetupButton")->text(), QStringLiteral("printersetup"));
  EXPECT_EQ(t.Control<QLabel>("infoLabel")->text(), t.Window->windowTitle());
}

TEST(Window, TabWalksTheControlsInOrderAndSkipsTheHiddenPanel) {
  TestWindow t;
  // A widget has the keyboard focus only while its window is the active one, so just showing the
  // window would not be enough here.
  t.ShowActive();
  // The first control is listed again at the end, so the twelfth Tab must wrap round to the start.
  // A stop on a hidden control would show as a mismatch at that step.
  const char* order[] = {"sheetCountEdit",  "printerSetupButton", "answerStripBox", "goButton",
                         "glyphTuneEdit",   "answerTuneEdit",     "answerBoxesBox", "sheetMiniature",
                         "sheetNumbersBox", "printAgainButton",   "savePdfButton",  "focusBox",  "sheetCountEdit"};
  t.Control<QWidget>(order[0])->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(t.Control<QWidget>(order[0])->hasFocus());
  for (std::size_t i = 1; i < std::size(order); ++i) {
    // The key goes to the widget that really has the focus, not to the one the table expects.
    // After one wrong stop the later steps are therefore likely to fail too, and the first failure
    // is the one to read.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(t.Control<QWidget>(order[i])->hasFocus())
        << "after " << order[i - 1] << " the focus is on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
  }
}

TEST(Window, HiddenPanelCarriesTheOperationsAndCounters) {
  TestWindow t;
  t.Window->show();
  const std::pair<const char*, const char*> buttons[] = {{"generateButton", "mondai"}, {"printButton", "print"},
                                                         {"classifyButton", "e"},      {"shuffleButton", "swap"},
                                                         {"clearButton", "clear"},     {"sampleFillButton", "samples"}};
  for (const auto& [name, caption] : buttons) {
    auto* b = t.Control<QPushButton>(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->text(), QString::fromLatin1(caption));
    // The window is shown by now, so being invisible means that the button or a parent of it is
    // hidden, not merely that nothing has been shown yet.
    EXPECT_FALSE(b->isVisible()) << name;
  }
  for (int k = 1; k <= 13; ++k) {
    // The temporary byte array lives until the end of the whole expression, so the pointer stays
    // valid during the lookup. Storing the pointer in a variable first would leave it dangling.
    auto* edit = t.Control<QLineEdit>(QStringLiteral("typeCounter%1").arg(k).toLatin1().constData());
    ASSERT_NE(edit, nullptr) << k;
    EXPECT_FALSE(edit->isVisible());
    EXPECT_EQ(edit->text(), QString()) << "a type's counter is empty until a pass has counted it";
    EXPECT_EQ(t.Control<QLabel>(QStringLiteral("typeCounterLabel%1").arg(k).toLatin1().constData())->text(),
              QString::number(k));
  }

  // The generation button fills the counter boxes; type 14 writes into the
  // thirteenth box over type 13's count.
  t.Control<QPushButton>("generateButton")->click();
  // Index 0 belongs to box 1, hence k - 1 below. Exact counts hold only while generation repeats
  // itself from run to run, so a change in the order of random draws shows up here. The boxes are
  // read straight after the click, so generation must finish within it.
  const int expected[13] = {396, 324, 254, 7, 4, 152, 2190, 541, 133, 327, 24, 312, 4536};
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(t.Control<QLineEdit>(QStringLiteral("typeCounter%1").arg(k).toLatin1().constData())->text(),
              QString::number(expected[k - 1]))
        << "box " << k;
  }
  EXPECT_TRUE(t.Device->Log.empty()) << "generating alone prints nothing";

  // The print button prints what was generated, with the window's settings.
  QSignalSpy printed(t.Window.get(), &MainWindow::runFinished);
  t.Control<QPushButton>("printButton")->click();
  // The run may end after the click has returned, so the test waits for it. The spy was made
  // before the click and so counts a run that ends early as well.
  ASSERT_TRUE(TestWindow::WaitForRuns(printed, 1));
  // The sheet count still stands at its default of 1, and one job is expected for it.
  EXPECT_EQ(t.Device->Jobs.size(), 1u);

  // Sample fill writes 1..8 everywhere, from the window's random source.
  t.Control<QPushButton>("sampleFillButton")->click();
  for (const Sheet& sheet : t.Window->Store().Sheets()) {
    for (int slot = 0; slot < 14; ++slot) {
      for (int f = 0; f < 12; ++f) {
        const int v = sheet[static_cast<std::size_t>(slot)][static_cast<std::size_t>(f)];
        // Stops at the first bad value, since one sheet alone holds 14 x 12 = 168 of them and
        // could flood the output.
        ASSERT_TRUE(v >= 1 && v <= 8) << v;
      }
    }
  }
}

// The developer's classify command: fields 1 and 2 in, the divisor, the
// multiple and the class out; a pair whose arithmetic does not fit 32 bits
// (or divides by zero) leaves the results as they were, and the program runs
// on.
TEST(Window, ClassifyRefusesPairsThatDoNotFitAndKeepsTheLastResult) {
  TestWindow t;
  const auto field = [&](int k) {
    return t.Control<QLineEdit>(QStringLiteral("typeCounter%1").arg(k).toLatin1().constData());
  };
  // Types the pair into boxes 1 and 2, clicks, and returns boxes 3 to 5 at once, so the command
  // must finish within the click. Boxes 3 to 5 are not cleared between calls, which is what lets a
  // refusal be seen as unchanged text.
  const auto classify = [&](const char* a, const char* b) {
    field(1)->setText(QString::fromLatin1(a));
    field(2)->setText(QString::fromLatin1(b));
    t.Control<QPushButton>("classifyButton")->click();
    return QStringList{field(3)->text(), field(4)->text(), field(5)->text()};
  };
  // For 4 and 6 the divisor is 2 and the multiple is 4 x 6 / 2 = 12.
  const QStringList shared{QStringLiteral("2"), QStringLiteral("12"), QStringLiteral("2")};
  // Has to succeed before going on, because the refused pairs below are recognised by these values
  // still standing.
  ASSERT_EQ(classify("4", "6"), shared);
  const std::pair<const char*, const char*> refused[] = {
      {"-2147483648", "-1"}, {"-1", "-2147483648"}, {"65536", "65537"}, {"99999999999", "3"}, {"5", "0"}};
  // The limit is 2147483647. The first two pairs lead to 2147483648, one too many; 65536 x 65537
  // is 4295032832; 99999999999 does not fit even as input; and 0 cannot be divided by.
  for (const auto& [a, b] : refused) EXPECT_EQ(classify(a, b), shared) << a << ", " << b;
  // Shows that a refusal does not block later pairs, and that the divisor may be negative.
  // Euclid's steps with C++'s truncating remainder go -3, 5, -3, 2, -1, 0, so the divisor is -1
  // and the multiple is -15 / -1 = 15.
  EXPECT_EQ(classify("-3", "5"), (QStringList{QStringLiteral("-1"), QStringLiteral("15"), QStringLiteral("2")}));
}

}  // namespace
}  // namespace numoria::test
