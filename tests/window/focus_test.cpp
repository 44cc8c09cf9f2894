// Focus sets in the window: the drop-down of the focuses, the pictures of
// the sheet following it, and GO, print again and the rest of a run dealing
// and printing the set of the focus chosen.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/answer_strip.h"
#include "render/sheet.h"
#include "support/app_fakes.h"
#include "support/languages.h"
#include "types/generation.h"
#include "window/caption_fitting.h"
#include "window/focus_box.h"
#include "window/print_again_dialog.h"
#include "window/sheet_miniature.h"

namespace numoria::test {
namespace {

// Sheet `index` (0-based) of a set as a run of `s` draws it, a remainder's
// word in the language in use.
std::vector<CanvasOp> Drawn(const Sheet& sheet, QSize page, const RunSettings& s, int index) {
  RecordingCanvas canvas;
  DrawSheet(canvas, LoadGlyphTables(Glyphs()),
            ComputePageMetrics(page.width(), page.height(), s.GlyphTune, s.AnswerTune), sheet,
            SheetOptions{.AnswerStrip = s.AnswerStrip,
                         .AnswerBoxes = s.AnswerBoxes,
                         .SheetNumber = s.SheetNumbers,
                         .SetNumber = s.SetNumber,
                         .SheetIndex = index + 1,
                         .Focus = s.Focus,
                         .Remainder = RemainderWordOf(QLocale())});
  return canvas.Ops();
}

// The set `number` of `focus`, dealt here.
SheetTable Dealt(std::int32_t number, Focus focus) {
  SeededRandom random(99);
  ProblemStore store(random);
  DealSet(store, number, focus);
  return store.Sheets();
}

// The place of `focus` among the focuses a teacher is offered.
int OfferedPlace(Focus focus) {
  return static_cast<int>(std::find(kOfferedFocuses.begin(), kOfferedFocuses.end(), focus) - kOfferedFocuses.begin());
}

// Chooses `focus` in `box` as the teacher does: the box takes the keyboard
// focus, and the arrow keys walk its entries from the first, passing over
// the grades' headings.
void ChooseWithKeys(QComboBox* box, Focus focus) {
  box->setFocus(Qt::TabFocusReason);
  QTest::keyClick(box, Qt::Key_Home);
  for (int i = 0; i < OfferedPlace(focus); ++i) QTest::keyClick(box, Qt::Key_Down);
}

// Jobs `first`..`first + count - 1` of the device hold sheets `sheet`.. of
// `sheets` as a run of `s` draws them.
void ExpectSheets(const FakeDevice& device, std::size_t first, int count, const SheetTable& sheets,
                  const RunSettings& s, int sheet) {
  ASSERT_GE(device.Jobs.size(), first + static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int index = sheet + i;
    EXPECT_TRUE(device.Jobs[first + static_cast<std::size_t>(i)].Ops() ==
                Drawn(sheets[static_cast<std::size_t>(index)], device.Page, s, index))
        << "job " << first + static_cast<std::size_t>(i) << " is not sheet " << index + 1 << " of the focus set";
  }
}

class FocusBoxIn : public ::testing::TestWithParam<const char*> {};

// Every focus in the order a teacher is offered them, each unit under the
// heading of its grade, named in the language in force; the fourteen kinds
// chosen at every start; the box named by its caption.
TEST_P(FocusBoxIn, OffersEveryUnitUnderItsGradeAndStartsAtTheFourteenKinds) {
  const bool english = std::string(GetParam()) == "English";
  std::optional<ScopedLanguage> language;
  if (english) language.emplace(English());
  TestWindow t;
  t.Window->show();
  auto* box = t.Control<FocusBox>("focusBox");
  ASSERT_NE(box, nullptr);
  // An entry, or a heading (which names no focus).
  struct Entry {
    QString japanese;
    QString english;
    std::optional<Focus> focus;
  };
  const Entry expected[] = {
      {QStringLiteral("14種類"), QStringLiteral("All fourteen kinds"), Focus::All},
      {QStringLiteral("1年"), QStringLiteral("Grade 1"), std::nullopt},
      {QStringLiteral("たし算（10まで）"), QStringLiteral("Adding within 10"), Focus::AddTo10},
      {QStringLiteral("ひき算（10まで）"), QStringLiteral("Subtracting within 10"), Focus::SubtractTo10},
      {QStringLiteral("くり上がりのあるたし算"), QStringLiteral("Adding with carrying"), Focus::AddCarry},
      {QStringLiteral("くり下がりのあるひき算"), QStringLiteral("Subtracting with borrowing"), Focus::SubtractBorrow},
      {QStringLiteral("2年"), QStringLiteral("Grade 2"), std::nullopt},
      {QStringLiteral("かけ算九九"), QStringLiteral("Times tables"), Focus::TimesTables},
      {QStringLiteral("2けたのたし算の筆算"), QStringLiteral("Column adding, 2 digits"), Focus::ColumnAdd2},
      {QStringLiteral("2けたのひき算の筆算"), QStringLiteral("Column subtracting, 2 digits"), Focus::ColumnSubtract2},
      {QStringLiteral("3年"), QStringLiteral("Grade 3"), std::nullopt},
      {QStringLiteral("わり算（九九）"), QStringLiteral("Dividing by the tables"), Focus::DivideExact},
      {QStringLiteral("あまりのあるわり算"), QStringLiteral("Dividing with a remainder"), Focus::DivideRemainder},
      {QStringLiteral("3けたのたし算の筆算"), QStringLiteral("Column adding, 3 digits"), Focus::ColumnAdd3},
      {QStringLiteral("3けたのひき算の筆算"), QStringLiteral("Column subtracting, 3 digits"), Focus::ColumnSubtract3},
      {QStringLiteral("かけ算の筆算（×1けた）"), QStringLiteral("Column multiplying by 1 digit"),
       Focus::ColumnMultiply1},
      {QStringLiteral("かけ算の筆算（×2けた）"), QStringLiteral("Column multiplying by 2 digits"),
       Focus::ColumnMultiply2},
      {QStringLiteral("4年"), QStringLiteral("Grade 4"), std::nullopt},
      {QStringLiteral("小数のたし算・ひき算"), QStringLiteral("Decimals: + and −"), Focus::Decimals},
      {QStringLiteral("整数の計算"), QStringLiteral("Whole numbers"), Focus::WholeNumbers},
      {QStringLiteral("わり算の筆算（÷1けた）"), QStringLiteral("Long division by 1 digit"), Focus::LongDivision1},
      {QStringLiteral("わり算の筆算（÷2けた）"), QStringLiteral("Long division by 2 digits"), Focus::LongDivision2},
      {QStringLiteral("5年"), QStringLiteral("Grade 5"), std::nullopt},
      {QStringLiteral("分数のたし算・ひき算"), QStringLiteral("Fractions: + and −"), Focus::FractionSums},
      {QStringLiteral("6年"), QStringLiteral("Grade 6"), std::nullopt},
      {QStringLiteral("分数のかけ算"), QStringLiteral("Fractions: ×"), Focus::FractionProducts},
      {QStringLiteral("分数のわり算"), QStringLiteral("Fractions: ÷"), Focus::FractionQuotients},
  };
  ASSERT_EQ(box->count(), static_cast<int>(std::size(expected)));
  auto* entries = qobject_cast<QStandardItemModel*>(box->model());
  ASSERT_NE(entries, nullptr);
  for (int i = 0; i < box->count(); ++i) {
    const Entry& e = expected[i];
    const QString text = english ? e.english : e.japanese;
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(box->itemText(i), text);
    EXPECT_EQ(box->itemData(i, Qt::AccessibleTextRole).toString(), text);
    EXPECT_EQ(box->IsHeading(i), !e.focus.has_value());
    const Qt::ItemFlags flags = entries->item(i)->flags();
    EXPECT_EQ(flags.testFlag(Qt::ItemIsEnabled), e.focus.has_value());
    EXPECT_EQ(flags.testFlag(Qt::ItemIsSelectable), e.focus.has_value());
  }
  EXPECT_EQ(box->currentIndex(), 0);
  EXPECT_EQ(t.Window->Settings().Focus, Focus::All);
  // Named by its caption, which labels it for a screen reader too.
  const QString caption = english ? QStringLiteral("Problems") : QStringLiteral("問題");
  EXPECT_EQ(box->accessibleName(), caption);
  EXPECT_EQ(t.Control<QLabel>("focusLabel")->text(), caption);
  EXPECT_EQ(t.Control<QLabel>("focusLabel")->buddy(), box);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
  EXPECT_FALSE(a->text(QAccessible::Description).isEmpty());
  for (const Focus focus : kFocuses) {
    SCOPED_TRACE(FocusName(focus).data());
    box->Choose(focus);
    EXPECT_EQ(box->Chosen(), focus);
    EXPECT_EQ(t.Window->Settings().Focus, focus);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, FocusBoxIn, ::testing::Values("Japanese", "English"),
                         [](const auto& info) { return std::string(info.param); });

// By keyboard: Down walks every focus in the order offered, passing over
// each heading, and stops at the last; Up walks back to the fourteen kinds,
// End and Home jump to the ends. The box never shows a heading as chosen,
// not even one chosen in code.
TEST(FocusBox, TheArrowKeysWalkTheUnitsAndPassOverTheHeadings) {
  TestWindow t;
  t.ShowActive();
  auto* box = t.Control<FocusBox>("focusBox");
  box->setFocus(Qt::TabFocusReason);
  const auto expect_chosen = [&](Focus focus) {
    EXPECT_EQ(box->Chosen(), focus);
    EXPECT_FALSE(box->IsHeading(box->currentIndex()));
    EXPECT_EQ(t.Window->Settings().Focus, focus);
  };
  for (std::size_t i = 1; i < kOfferedFocuses.size(); ++i) {
    SCOPED_TRACE(FocusName(kOfferedFocuses[i]).data());
    QTest::keyClick(box, Qt::Key_Down);
    expect_chosen(kOfferedFocuses[i]);
  }
  QTest::keyClick(box, Qt::Key_Down);
  expect_chosen(kOfferedFocuses.back());
  for (std::size_t i = kOfferedFocuses.size() - 1; i-- > 0;) {
    SCOPED_TRACE(FocusName(kOfferedFocuses[i]).data());
    QTest::keyClick(box, Qt::Key_Up);
    expect_chosen(kOfferedFocuses[i]);
  }
  QTest::keyClick(box, Qt::Key_End);
  expect_chosen(kOfferedFocuses.back());
  QTest::keyClick(box, Qt::Key_Home);
  expect_chosen(Focus::All);

  // A heading chosen in code gives way to the first unit under it.
  for (int i = 0; i < box->count(); ++i) {
    if (!box->IsHeading(i)) continue;
    box->setCurrentIndex(i);
    EXPECT_EQ(box->currentIndex(), i + 1);
    EXPECT_FALSE(box->IsHeading(box->currentIndex()));
  }
}

// The closed box shows every entry whole, in both languages: on one line
// where a font no smaller than the smallest caption fits it (every title of
// the window from before), else on two lines broken at a space.
TEST(FocusBox, ShowsEveryTitleWhole) {
  for (const bool english : {false, true}) {
    std::optional<ScopedLanguage> language;
    if (english) language.emplace(English());
    TestWindow t;
    t.ShowActive();
    auto* box = t.Control<FocusBox>("focusBox");
    QStyleOptionComboBox option;
    option.initFrom(box);
    const QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    for (const Focus focus : kOfferedFocuses) {
      box->Choose(focus);
      const FocusBox::ShownCaption shown = box->Shown();
      SCOPED_TRACE(shown.Text.toStdString());
      const QStringList lines = shown.Text.split(u'\n');
      EXPECT_EQ(lines.join(u' '), box->currentText()) << "not shown whole";
      EXPECT_GE(shown.Font.pixelSize(), kSmallestCaptionPixels);
      EXPECT_LE(shown.Font.pixelSize(), QFontInfo(box->font()).pixelSize());
      const QFontMetrics metrics(shown.Font);
      for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), room.width());
      if (lines.size() > 1) {
        EXPECT_LE(metrics.lineSpacing() * lines.size(), room.height());
      }
      if (FocusNumber(focus) <= static_cast<int>(Focus::WholeNumbers)) {
        EXPECT_EQ(lines.size(), 1);
      }
    }
    box->Choose(Focus::SubtractBorrow);
    EXPECT_EQ(box->Shown().Text.count(u'\n'), english ? 1 : 0);
  }
}

// What a screen reader hears of the open list: every entry and heading by
// its name, a heading said to be one and not to be chosen; an entry found
// by its name is chosen, a heading is not; the entry chosen by keyboard is
// said as the box's value.
TEST(FocusBox, TheListIsReadEntryByEntry) {
  const ScopedLanguage english(English());
  TestWindow t;
  t.ShowActive();
  auto* box = t.Control<FocusBox>("focusBox");
  box->showPopup();
  QAccessibleInterface* list = QAccessible::queryAccessibleInterface(box->view());
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->childCount(), box->count());
  for (int i = 0; i < box->count(); ++i) {
    QAccessibleInterface* row = list->child(i);
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(box->itemText(i).toStdString());
    EXPECT_EQ(row->text(QAccessible::Name), box->itemText(i));
    EXPECT_EQ(row->state().selectable, !box->IsHeading(i));
    EXPECT_EQ(row->text(QAccessible::Description).isEmpty(), !box->IsHeading(i));
  }
  // The entry found by its name is chosen with a click; a heading found by
  // its name is not.
  const auto row_named = [&](const QString& name) {
    for (int i = 0; i < list->childCount(); ++i) {
      if (list->child(i)->text(QAccessible::Name) == name) return i;
    }
    return -1;
  };
  const int heading = row_named(QStringLiteral("Grade 3"));
  ASSERT_GE(heading, 0);
  QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {},
                    box->view()->visualRect(box->model()->index(heading, 0)).center());
  EXPECT_EQ(box->Chosen(), Focus::All);
  const int entry = row_named(QStringLiteral("Dividing by the tables"));
  ASSERT_EQ(entry, heading + 1);
  if (!box->view()->isVisible()) box->showPopup();
  QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {},
                    box->view()->visualRect(box->model()->index(entry, 0)).center());
  EXPECT_EQ(box->Chosen(), Focus::DivideExact);
  EXPECT_EQ(t.Window->Settings().Focus, Focus::DivideExact);
  box->hidePopup();
  ChooseWithKeys(box, Focus::DivideRemainder);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
  EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("Dividing with a remainder"));
  EXPECT_EQ(box->Chosen(), Focus::DivideRemainder);

  // The column units under their grades: the last of grade 3 just above
  // grade 4's heading, long division the last of grade 4, found by name and
  // by keyboard alike.
  box->showPopup();
  list = QAccessible::queryAccessibleInterface(box->view());
  const int multiply = row_named(QStringLiteral("Column multiplying by 2 digits"));
  ASSERT_GE(multiply, 0);
  EXPECT_EQ(row_named(QStringLiteral("Grade 4")), multiply + 1);
  const int division = row_named(QStringLiteral("Long division by 2 digits"));
  EXPECT_EQ(row_named(QStringLiteral("Grade 5")), division + 1);
  EXPECT_EQ(row_named(QStringLiteral("Column adding, 2 digits")), row_named(QStringLiteral("Times tables")) + 1);
  QTest::mouseClick(box->view()->viewport(), Qt::LeftButton, {},
                    box->view()->visualRect(box->model()->index(multiply, 0)).center());
  EXPECT_EQ(box->Chosen(), Focus::ColumnMultiply2);
  EXPECT_EQ(t.Window->Settings().Focus, Focus::ColumnMultiply2);
  box->hidePopup();
  for (const auto& [focus, name] : {std::pair{Focus::LongDivision1, "Long division by 1 digit"},
                                    std::pair{Focus::ColumnAdd2, "Column adding, 2 digits"},
                                    std::pair{Focus::ColumnSubtract3, "Column subtracting, 3 digits"}}) {
    SCOPED_TRACE(name);
    ChooseWithKeys(box, focus);
    EXPECT_EQ(box->Chosen(), focus);
    EXPECT_EQ(a->text(QAccessible::Value), QString::fromLatin1(name));
  }
}

// The miniature draws the sample of the focus chosen: a picture for each
// focus, each with the focus's types in the slots; back at the fourteen
// kinds it is the picture it started with.
TEST(FocusBox, TheMiniatureFollowsIt) {
  TestWindow t;
  t.ShowActive();
  auto* box = t.Control<QComboBox>("focusBox");
  auto* miniature = t.Control<SheetMiniature>("sheetMiniature");
  const QImage start = miniature->PaperImage();
  std::vector<QImage> pictures;
  for (const Focus focus : kFocuses) {
    SCOPED_TRACE(FocusName(focus).data());
    ChooseWithKeys(box, focus);
    ASSERT_EQ(qobject_cast<FocusBox*>(box)->Chosen(), focus);
    EXPECT_EQ(miniature->setup().Options.Focus, focus);
    const QImage picture = miniature->PaperImage();
    for (const QImage& other : pictures) EXPECT_NE(picture, other) << "two focuses show the same sheet";
    pictures.push_back(picture);
  }
  EXPECT_EQ(pictures.front(), start);
  ChooseWithKeys(box, Focus::All);
  EXPECT_EQ(miniature->PaperImage(), start);
}

// The pictures of a unit with remainders say them in the window's
// language, as its printed sheets do.
TEST(FocusBox, TheMiniatureSaysTheRemainderInTheWindowsLanguage) {
  QImage pictures[2];
  for (const bool english : {false, true}) {
    std::optional<ScopedLanguage> language;
    if (english) language.emplace(English());
    TestWindow t;
    t.ShowActive();
    ChooseWithKeys(t.Control<QComboBox>("focusBox"), Focus::DivideRemainder);
    auto* miniature = t.Control<SheetMiniature>("sheetMiniature");
    EXPECT_EQ(miniature->setup().Options.Remainder, english ? RemainderWord::R : RemainderWord::Amari);
    pictures[english ? 1 : 0] = miniature->PaperImage();
  }
  EXPECT_NE(pictures[0], pictures[1]);
}

// GO deals the set of the focus chosen and prints its sheets; the window
// names the set with its focus. Print again starts at that focus and prints
// the same sheets; another focus there prints that focus's set of the same
// number. The fourteen-type set is named as it always was.
TEST(FocusGo, DealsPrintsAndPrintsAgainTheFocusSet) {
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  ChooseWithKeys(t.Control<QComboBox>("focusBox"), Focus::FractionQuotients);
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_NE(set, 0);
  EXPECT_EQ(t.Window->LastFocus(), Focus::FractionQuotients);
  const SheetTable sheets = Dealt(set, Focus::FractionQuotients);
  EXPECT_TRUE(t.Window->Store().Sheets() == sheets) << "GO's store holds another deal";
  EXPECT_FALSE(sheets == Dealt(set, Focus::All));
  RunSettings go = t.Window->Settings();
  go.SetNumber = set;
  ASSERT_EQ(go.Focus, Focus::FractionQuotients);
  ASSERT_EQ(t.Device->Jobs.size(), 3u);
  ExpectSheets(*t.Device, 0, 3, sheets, go, 0);
  EXPECT_EQ(t.Device->SetFocus, Focus::FractionQuotients) << "the device names the jobs without the focus";

  auto* label = t.Control<QLabel>("setNumberLabel");
  const QString named = QStringLiteral("セット %1・分数のわり算").arg(set);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), named);
  EXPECT_EQ(label->text().remove(u'\n'), named);
  // Every line of it shows whole, above the sheet numbers' box.
  for (const QString& line : label->text().split(u'\n')) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
  }
  EXPECT_LE(label->geometry().bottom(), t.Control<QWidget>("sheetNumbersBox")->y());

  // The teacher sets the drop-down back meanwhile: print again still offers
  // the set as GO dealt it.
  ChooseWithKeys(t.Control<QComboBox>("focusBox"), Focus::All);
  Focus offered = Focus::All;
  t.Dialogs->OnPrintAgain = [&](PrintAgainDialog& dialog) {
    auto* box = dialog.findChild<FocusBox*>(QStringLiteral("focusBox"));
    ASSERT_NE(box, nullptr);
    offered = box->Chosen();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("printSheetsButton")), Qt::LeftButton);
  };
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));
  EXPECT_EQ(offered, Focus::FractionQuotients);
  ASSERT_EQ(t.Device->Jobs.size(), 6u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(t.Device->Jobs[3 + i].Ops() == t.Device->Jobs[i].Ops()) << "sheet " << i + 1 << " printed again";
  }

  // Another focus in the dialog: that focus's set of the same number.
  t.Dialogs->OnPrintAgain = [&](PrintAgainDialog& dialog) {
    ChooseWithKeys(dialog.findChild<FocusBox*>(QStringLiteral("focusBox")), Focus::Decimals);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("printSheetsButton")), Qt::LeftButton);
  };
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 3));
  RunSettings decimals = go;
  decimals.Focus = Focus::Decimals;
  ExpectSheets(*t.Device, 6, 3, Dealt(set, Focus::Decimals), decimals, 0);
  EXPECT_EQ(t.Window->LastFocus(), Focus::FractionQuotients) << "print again is no GO";

  // GO at the fourteen kinds: the set named as before focuses existed.
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 4));
  EXPECT_EQ(t.Window->LastFocus(), Focus::All);
  EXPECT_EQ(label->text(), QStringLiteral("セット %1").arg(t.Window->LastSetNumber()));
  EXPECT_EQ(label->height(), 18);
  EXPECT_TRUE(t.Window->Store().Sheets() == Dealt(t.Window->LastSetNumber(), Focus::All));
}

// A column unit's set through the window: GO deals it by position and prints
// its sheets of fewer, taller problems; the window names it with the unit,
// whole; print again prints the same sheets, and another column unit of the
// same number is that unit's set.
TEST(FocusGo, DealsPrintsAndPrintsAgainAColumnUnitsSet) {
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "2");
  ChooseWithKeys(t.Control<QComboBox>("focusBox"), Focus::ColumnAdd2);
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_NE(set, 0);
  EXPECT_EQ(t.Window->LastFocus(), Focus::ColumnAdd2);
  const SheetTable sheets = Dealt(set, Focus::ColumnAdd2);
  EXPECT_TRUE(t.Window->Store().Sheets() == sheets) << "GO's store holds another deal";
  RunSettings go = t.Window->Settings();
  go.SetNumber = set;
  ASSERT_EQ(t.Device->Jobs.size(), 2u);
  ExpectSheets(*t.Device, 0, 2, sheets, go, 0);
  EXPECT_EQ(t.Device->SetFocus, Focus::ColumnAdd2);

  auto* label = t.Control<QLabel>("setNumberLabel");
  const QString named = QStringLiteral("セット %1・2けたのたし算の筆算").arg(set);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), named);
  EXPECT_EQ(label->text().remove(u'\n'), named);
  for (const QString& line : label->text().split(u'\n')) {
    EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
  }
  EXPECT_LE(label->geometry().bottom(), t.Control<QWidget>("sheetNumbersBox")->y());

  Focus offered = Focus::All;
  t.Dialogs->OnPrintAgain = [&](PrintAgainDialog& dialog) {
    auto* box = dialog.findChild<FocusBox*>(QStringLiteral("focusBox"));
    ASSERT_NE(box, nullptr);
    offered = box->Chosen();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("printSheetsButton")), Qt::LeftButton);
  };
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));
  EXPECT_EQ(offered, Focus::ColumnAdd2);
  ASSERT_EQ(t.Device->Jobs.size(), 4u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(t.Device->Jobs[2 + i].Ops() == t.Device->Jobs[i].Ops()) << "sheet " << i + 1 << " printed again";
  }

  t.Dialogs->OnPrintAgain = [&](PrintAgainDialog& dialog) {
    ChooseWithKeys(dialog.findChild<FocusBox*>(QStringLiteral("focusBox")), Focus::LongDivision1);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("printSheetsButton")), Qt::LeftButton);
  };
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 3));
  RunSettings division = go;
  division.Focus = Focus::LongDivision1;
  ExpectSheets(*t.Device, 4, 2, Dealt(set, Focus::LongDivision1), division, 0);
  EXPECT_EQ(t.Window->LastFocus(), Focus::ColumnAdd2) << "print again is no GO";
}

// After GO the window names the set with its unit, whichever unit, in
// either language: every line of the name whole, above the sheet numbers'
// box, and the name read out whole.
TEST(FocusGo, NamesTheSetWithAnyUnitWhole) {
  for (const bool english : {false, true}) {
    std::optional<ScopedLanguage> language;
    if (english) language.emplace(English());
    TestWindow t;
    t.ShowActive();
    auto* box = t.Control<FocusBox>("focusBox");
    auto* label = t.Control<QLabel>("setNumberLabel");
    QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
    int runs = 0;
    for (const Focus focus : kOfferedFocuses) {
      if (focus == Focus::All) continue;
      SCOPED_TRACE(FocusName(focus).data());
      box->Choose(focus);
      QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
      ASSERT_TRUE(TestWindow::WaitForRuns(finished, ++runs));
      const QString named = (english ? QStringLiteral("Set %1 · %2") : QStringLiteral("セット %1・%2"))
                                .arg(QString::number(t.Window->LastSetNumber()), box->currentText());
      EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), named);
      for (const QString& line : label->text().split(u'\n')) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
      }
      EXPECT_LE(label->geometry().bottom(), t.Control<QWidget>("sheetNumbersBox")->y());
    }
  }
}

// The developer panel's print draws the store's sheets for the focus they
// were dealt for, whatever the drop-down says by then; after its generation
// pass they are fourteen-type sheets again.
TEST(FocusGo, TheDeveloperPrintDrawsTheStoresSheetsForTheirFocus) {
  TestWindow t;
  t.ShowActive();
  ChooseWithKeys(t.Control<QComboBox>("focusBox"), Focus::Decimals);
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
  ChooseWithKeys(t.Control<QComboBox>("focusBox"), Focus::WholeNumbers);
  t.Window->Developer().onPrint();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));
  RunSettings settings = t.Window->Settings();
  settings.Focus = Focus::Decimals;
  ExpectSheets(*t.Device, 1, 1, t.Window->Store().Sheets(), settings, 0);

  t.Window->Developer().onGenerate();
  t.Window->Developer().onPrint();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 3));
  settings.Focus = Focus::All;
  ExpectSheets(*t.Device, 2, 1, t.Window->Store().Sheets(), settings, 0);
}

// GO of eight sheets of `focus`, sheet 5 refused: the rest chosen prints
// sheets 5 to 8 of the same set, though the drop-down says another unit by then.
void ExpectTheRestOfTheSameFocusSet(Focus focus) {
  const ScopedLanguage english(English());
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "8");
  ChooseWithKeys(t.Control<QComboBox>("focusBox"), focus);
  t.Device->FailEndAt = 4;   // sheet 5 is refused
  t.Device->EndGate.At = 1;  // the run stands at sheet 2 while the teacher works on
  t.Dialogs->OnAction = [](const QString&) { return true; };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("goButton"), Qt::LeftButton);
  ASSERT_TRUE(t.Device->EndGate.WaitUntilHeld());
  const std::int32_t set = t.Window->LastSetNumber();
  RunSettings run = t.Window->Settings();
  run.SetNumber = set;
  ChooseWithKeys(t.Control<QComboBox>("focusBox"), Focus::FractionSums);
  t.Device->EndGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));

  ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
  EXPECT_EQ(t.Dialogs->Actions, std::vector<QString>{QStringLiteral("Print the rest")});
  EXPECT_EQ(t.Window->LastSetNumber(), set) << "the rest dealt a new set";
  ASSERT_EQ(run.Focus, focus);
  // Five jobs of the run (the fifth refused), then sheets 5 to 8.
  ASSERT_EQ(t.Device->Jobs.size(), 5u + 4u);
  const SheetTable sheets = Dealt(set, focus);
  ExpectSheets(*t.Device, 0, 5, sheets, run, 0);
  ExpectSheets(*t.Device, 5, 4, sheets, run, 4);
  EXPECT_EQ(t.Device->SetFocus, focus);
}

// A sheet of a focus set is refused part-way: the rest is the rest of the
// same focus set, though the drop-down has changed meanwhile; a unit of the
// review's kinds and a column unit alike.
TEST(FocusRest, IsTheRestOfTheSameFocusSet) {
  for (const Focus focus : {Focus::WholeNumbers, Focus::LongDivision2}) {
    SCOPED_TRACE(FocusName(focus).data());
    ExpectTheRestOfTheSameFocusSet(focus);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace numoria::test
