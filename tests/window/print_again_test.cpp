// Every GO deals a set by its number; print again prints sheets of a set, or
// their answer key, exactly as GO printed them.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <optional>
#include <ostream>

#include "problems/problem_store.h"
#include "problems/set_number.h"
#include "support/app_fakes.h"
#include "support/languages.h"
#include "types/generation.h"
#include "window/print_again_dialog.h"

namespace numoria::test {
namespace {

using Field = PrintAgainDialog::Field;
using What = PrintAgainRequest::What;

// Matches a single character from the kana blocks (U+3040 to U+30FF) or the main ideograph block
// (U+4E00 to U+9FFF). It is unanchored, so one such character anywhere makes contains() true.
// Full-width digits and the ideographic space lie outside both ranges and do not count as Japanese
// here.
const QRegularExpression kJapanese(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"));

struct BadInput {
  const char* name;
  const char* set;
  const char* first;
  const char* last;
  // The one field the check must blame. Where two fields are bad the order matters: with 37 and 37
  // the first sheet is blamed, not the last, and a range turned round, such as 5 to 3, is also put
  // down to the first sheet.
  Field wrong;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.name; }

// clang-format off
const BadInput kBadInputs[] = {
    {"EmptySet",          "",         "1",  "3",  Field::SetNumber},
    {"FiveDigits",        "48291",    "1",  "3",  Field::SetNumber},
    {"SevenDigits",       "4829130",  "1",  "3",  Field::SetNumber},
    {"Letters",           "48a913",   "1",  "3",  Field::SetNumber},
    {"NegativeSet",       "-482913",  "1",  "3",  Field::SetNumber},
    {"FirstZero",         "482913",   "0",  "3",  Field::FirstSheet},
    {"FirstEmpty",        "482913",   "",   "3",  Field::FirstSheet},
    {"FirstThirtySeven",  "482913",   "37", "37", Field::FirstSheet},
    {"LastThirtySeven",   "482913",   "1",  "37", Field::LastSheet},
    {"LastLetters",       "482913",   "1",  "x",  Field::LastSheet},
    {"FirstAfterLast",    "482913",   "5",  "3",  Field::FirstSheet},
};
// clang-format on

QString CaptionOf(Field f) {
  // Any value other than the first two falls through to the last-sheet caption, Field::None
  // included, so call this only with a real field.
  return f == Field::SetNumber    ? PrintAgainDialog::SetNumberCaption()
         : f == Field::FirstSheet ? PrintAgainDialog::FirstSheetCaption()
                                  : PrintAgainDialog::LastSheetCaption();
}

class PrintAgainBadInput : public ::testing::TestWithParam<BadInput> {};

// Nothing is asked for; the message names the field, in either language.
TEST_P(PrintAgainBadInput, IsRefusedNamingTheField) {
  const BadInput& c = GetParam();
  for (const bool english : {false, true}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    // Left empty on the first pass, which therefore runs in the language already in force. The
    // optional ends with each turn of the loop, so the checks have to stay inside the loop body.
    std::optional<ScopedLanguage> language;
    if (english) language.emplace(English());
    const PrintAgainDialog::Checked checked = PrintAgainDialog::Check(
        QString::fromUtf8(c.set), QString::fromUtf8(c.first), QString::fromUtf8(c.last), What::Sheets);
    EXPECT_FALSE(checked.Request);
    EXPECT_EQ(checked.Wrong, c.wrong);
    EXPECT_TRUE(checked.Problem.contains(CaptionOf(c.wrong))) << checked.Problem.toStdString();
    // Holds both ways: the English message may contain no Japanese at all, and the Japanese one
    // must contain some. No input in the table has Japanese characters, so a message that quotes
    // the input cannot upset this.
    EXPECT_EQ(checked.Problem.contains(kJapanese), !english) << checked.Problem.toStdString();
  }
}

// Types over the field's text as the teacher does: ASCII from the keys, other
// text as an input method commits it.
void TypeOver(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  // With everything selected, the new text replaces the old instead of being added at the cursor.
  edit->selectAll();
  bool ascii = true;
  // One character outside ASCII sends the whole string down the input method path. An empty string
  // counts as ASCII and then types no keys, so it leaves the field's text as it was.
  for (const QChar ch : text) ascii = ascii && ch.unicode() < 0x80;
  if (ascii) {
    QTest::keyClicks(edit, text);
  } else {
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // sendEvent delivers before it returns and does not take ownership, so the event can live on
    // the stack and the field is already changed when the caller goes on.
    QApplication::sendEvent(edit, &commit);
  }
}

// The names become part of the test names, so each row needs a unique one made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, PrintAgainBadInput, ::testing::ValuesIn(kBadInputs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrintAgainCheck, TakesWhatAnInputMethodTypes) {
  struct Good {
    const char* name;
    QString set, first, last;
    What what;
    // The expected request counts the first sheet from 0 and holds a number of sheets, not a last
    // sheet: 2 to 3 becomes {1, 2}, 36 to 36 becomes {35, 1}, and 1 to 36 becomes {0, 36}.
    PrintAgainRequest request;
  };
  // Besides full-width digits, the rows cover a space before the number and one after it, and the
  // smallest and largest six-digit numbers, 100000 and 999999.
  const Good cases[] = {
      {"full-width digits and an ideographic space",
       QStringLiteral("　４８２９１３"),
       QStringLiteral("２"),
       QStringLiteral("３"),
       What::Sheets,
       {What::Sheets, 482913, 1, 2}},
      {"the whole set's key",
       QStringLiteral("100000"),
       QStringLiteral("1"),
       QStringLiteral("36"),
       What::AnswerKey,
       {What::AnswerKey, 100000, 0, 36}},
      {"one sheet",
       QStringLiteral("999999 "),
       QStringLiteral("36"),
       QStringLiteral("36"),
       What::Sheets,
       {What::Sheets, 999999, 35, 1}},
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(c.name);
    const PrintAgainDialog::Checked checked = PrintAgainDialog::Check(c.set, c.first, c.last, c.what);
    // Has to be an ASSERT, because the next line dereferences the optional. A failure here ends
    // the test, so the cases after it are not tried.
    ASSERT_TRUE(checked.Request) << checked.Problem.toStdString();
    EXPECT_EQ(*checked.Request, c.request);
    EXPECT_EQ(checked.Wrong, Field::None);
  }
}

TEST(PrintAgainDialogUse, AWrongFieldKeepsTheDialogAndWhatWasTyped) {
  // The two arguments fill the set number and the last sheet; the first sheet starts at 1 whatever
  // they are.
  PrintAgainDialog dialog(482913, 3);
  // A child widget reports itself visible only while its window is shown. Without this, the check
  // that the problem label is hidden would pass for the wrong reason.
  dialog.show();
  auto* last = dialog.findChild<QLineEdit*>(QStringLiteral("lastSheetEdit"));
  auto* problem = dialog.findChild<QLabel*>(QStringLiteral("printAgainProblem"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("setNumberEdit"))->text(), QStringLiteral("482913"));
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("firstSheetEdit"))->text(), QStringLiteral("1"));
  EXPECT_EQ(last->text(), QStringLiteral("3"));
  EXPECT_FALSE(problem->isVisible());

  TypeOver(last, QStringLiteral("37"));
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("printAnswerKeyButton")), Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.Request());
  EXPECT_TRUE(problem->isVisible());
  // No language is set in this test, so the message is expected in Japanese, the default.
  EXPECT_TRUE(problem->text().contains(QStringLiteral("最後のプリント"))) << problem->text().toStdString();
  EXPECT_EQ(last->text(), QStringLiteral("37"));

  // Put right, the same command goes through.
  TypeOver(last, QStringLiteral("３６"));
  QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("printAnswerKeyButton")), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_TRUE(dialog.Request());
  // The set number was never retyped, so it comes from the prefilled field. Sheets 1 to 36 become
  // first index 0 and count 36.
  EXPECT_EQ(*dialog.Request(), (PrintAgainRequest{What::AnswerKey, 482913, 0, 36}));
}

TEST(PrintAgainDialogUse, BeforeAnyGoTheSetFieldIsEmptyAndSaysSo) {
  // Set number 0 stands for "no set dealt yet" and must show as an empty field with a placeholder,
  // not as the digit 0.
  PrintAgainDialog dialog(0, 1);
  auto* set = dialog.findChild<QLineEdit*>(QStringLiteral("setNumberEdit"));
  EXPECT_TRUE(set->text().isEmpty());
  EXPECT_FALSE(set->placeholderText().isEmpty());
  EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("lastSheetEdit"))->text(), QStringLiteral("1"));
}

class PrintAgainDialogIn : public ::testing::TestWithParam<const char*> {};

// Every field is named by its caption, every button by its text, all in the
// language in force, and no text is cut.
TEST_P(PrintAgainDialogIn, SpeaksTheLanguageAndNamesEveryControl) {
  // Wrapped in std::string so that == compares the characters; on two const char pointers it would
  // compare addresses.
  const bool english = std::string(GetParam()) == "English";
  std::optional<ScopedLanguage> language;
  // Done before the dialog is built. By order of declaration the dialog is also destroyed first,
  // so the language outlives it.
  if (english) language.emplace(English());
  PrintAgainDialog dialog(482913, 12);
  dialog.show();
  const std::pair<const char*, QString> fields[] = {{"setNumberEdit", PrintAgainDialog::SetNumberCaption()},
                                                    {"firstSheetEdit", PrintAgainDialog::FirstSheetCaption()},
                                                    {"lastSheetEdit", PrintAgainDialog::LastSheetCaption()}};
  for (const auto& [name, caption] : fields) {
    SCOPED_TRACE(name);
    auto* field = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    // Qt keeps and owns the interface it returns, so it is not deleted here.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(field);
    EXPECT_EQ(a->text(QAccessible::Name), caption);
    EXPECT_FALSE(a->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(caption.contains(kJapanese), !english) << caption.toStdString();
  }
  // The loop above compares each caption with the very function that supplies it. This literal
  // pins the actual wording.
  EXPECT_EQ(PrintAgainDialog::SetNumberCaption(),
            english ? QStringLiteral("Set number") : QStringLiteral("セット番号"));
  for (const char* name : {"printSheetsButton", "printAnswerKeyButton", "closeButton"}) {
    SCOPED_TRACE(name);
    auto* button = dialog.findChild<QPushButton*>(QString::fromLatin1(name));
    EXPECT_EQ(button->text().contains(kJapanese), !english) << button->text().toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), button->text());
    // At least 8 pixels of the button's width must stay free of text: a button 100 wide may hold
    // text up to 92 wide.
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - 8);
  }
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    // A wrapping label may rightly be narrower than its text laid out on one line, and a hidden
    // one shows nothing that could be cut.
    if (!label->isVisible() || label->wordWrap()) continue;
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
  }
  EXPECT_EQ(dialog.windowTitle(), english ? QStringLiteral("Print again") : QStringLiteral("もう一度印刷"));
}

INSTANTIATE_TEST_SUITE_P(Languages, PrintAgainDialogIn, ::testing::Values("Japanese", "English"),
                         [](const auto& info) { return std::string(info.param); });

// ---- The window ----

SheetTable Dealt(std::int32_t set_number) {
  // The seed has nothing to do with the set number. Comparing this table with the window's
  // therefore also checks that a set's sheets follow from its number alone.
  SeededRandom random(1);
  ProblemStore store(random);
  DealSet(store, set_number);
  return store.Sheets();
}

TEST(SetNumbers, EachGoDealsANewSetAndTheWindowShowsIt) {
  TestWindow t;
  t.ShowActive();
  auto* label = t.Control<QLabel>("setNumberLabel");
  EXPECT_EQ(t.Window->LastSetNumber(), 0);
  t.TypeInto("sheetCountEdit", "2");
  t.ClickGo();
  const std::int32_t first = t.Window->LastSetNumber();
  EXPECT_TRUE(IsSetNumber(first));
  EXPECT_EQ(label->text(), QStringLiteral("セット %1").arg(first));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), label->text());
  EXPECT_EQ(t.Device->SetNumber, first);
  // Compares the full tables, not just the two sheets this run printed.
  EXPECT_EQ(t.Window->Store().Sheets(), Dealt(first)) << "GO's sheets are the set's";
  EXPECT_EQ(t.Window->LastSheetCount(), 2);

  t.ClickGo();
  const std::int32_t second = t.Window->LastSetNumber();
  EXPECT_TRUE(IsSetNumber(second));
  EXPECT_NE(second, first);
  EXPECT_EQ(label->text(), QStringLiteral("セット %1").arg(second));
  EXPECT_EQ(t.Window->Store().Sheets(), Dealt(second));
  {
    // Declared before the second window, so English is in force while that window is built, used
    // and destroyed.
    const ScopedLanguage english(English());
    TestWindow e;
    e.ClickGo();
    EXPECT_EQ(e.Control<QLabel>("setNumberLabel")->text(), QStringLiteral("Set %1").arg(e.Window->LastSetNumber()));
  }
}

// Print again asks through the dialog and waits for the run it starts.
void PrintAgain(TestWindow& t, std::function<void(PrintAgainDialog&)> answer) {
  t.Dialogs->OnPrintAgain = std::move(answer);
  // The spy must exist before the click, or a run that ends quickly could be missed. The answer
  // given has to start a run, since the wait below fails otherwise.
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  EXPECT_TRUE(TestWindow::WaitForRuns(finished, 1));
}

void Type(PrintAgainDialog& d, const char* field, const QString& text) {
  TypeOver(d.findChild<QLineEdit*>(QString::fromLatin1(field)), text);
}

TEST(PrintAgain, SheetsTwoToThreeComeOutOperationForOperationAsGoPrintedThem) {
  TestWindow t;
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "3");
  t.TypeInto("glyphTuneEdit", "4");
  // Together with the fine-tune above, these clicks move the settings off their defaults, so a
  // reprint that ignored the settings would draw different operations.
  QTest::mouseClick(t.Control<QCheckBox>("answerBoxesBox"), Qt::LeftButton);
  QTest::mouseClick(t.Control<QCheckBox>("sheetNumbersBox"), Qt::LeftButton);
  t.ClickGo();
  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_EQ(t.Device->Jobs.size(), 3u);
  // GO's sheets carry their labels.
  EXPECT_FALSE(t.Device->Jobs[1].Ops() == t.Device->Jobs[2].Ops());

  // The store changes meanwhile (the hidden generation pass): print again
  // deals the set again from its number.
  t.Window->Developer().onGenerate();
  // Only the log is cleared. The jobs keep piling up, so GO's three stay at 0 to 2 and the
  // reprinted sheets land at 3 and 4.
  t.Device->Log.clear();
  PrintAgain(t, [](PrintAgainDialog& d) {
    // Only the first sheet is typed; the last is already 3, the count of the GO before.
    Type(d, "firstSheetEdit", QStringLiteral("2"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("printSheetsButton")), Qt::LeftButton);
  });
  EXPECT_EQ(t.Dialogs->PrintAgainAsked, 1);
  EXPECT_TRUE(t.Dialogs->Errors.empty());
  // Sheets keep their own numbers when printed again: the run starts at 2/3, not at 1/2.
  EXPECT_EQ(t.Device->Log, (std::vector<std::string>{"page", "begin 2/3", "end", "begin 3/3", "end"}));
  EXPECT_EQ(t.Device->SetNumber, set);
  ASSERT_EQ(t.Device->Jobs.size(), 5u);
  EXPECT_TRUE(t.Device->Jobs[3].Ops() == t.Device->Jobs[1].Ops()) << "sheet 2 printed again differs";
  EXPECT_TRUE(t.Device->Jobs[4].Ops() == t.Device->Jobs[2].Ops()) << "sheet 3 printed again differs";
  EXPECT_EQ(t.Window->LastSetNumber(), set) << "print again is not a GO";

  // The key of the same sheets: one job.
  t.Device->Log.clear();
  PrintAgain(t, [](PrintAgainDialog& d) {
    Type(d, "firstSheetEdit", QStringLiteral("2"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("printAnswerKeyButton")), Qt::LeftButton);
  });
  // The dialog opens afresh with first sheet 1, which is why 2 is typed again. The key for both
  // sheets has a single end in the log.
  EXPECT_EQ(t.Device->Log, (std::vector<std::string>{"page", "key 2-3", "end"}));
  EXPECT_EQ(t.Device->SetNumber, set);
}

TEST(PrintAgain, AnotherSetTypedIsDealtFromItsNumberAndClosingPrintsNothing) {
  TestWindow t;
  t.ShowActive();
  // Before any GO: the dialog starts empty; a set typed prints.
  PrintAgain(t, [](PrintAgainDialog& d) {
    EXPECT_TRUE(d.findChild<QLineEdit*>(QStringLiteral("setNumberEdit"))->text().isEmpty());
    Type(d, "setNumberEdit", QStringLiteral("１１１１１１"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("printSheetsButton")), Qt::LeftButton);
  });
  ASSERT_EQ(t.Device->Jobs.size(), 1u);
  EXPECT_EQ(t.Device->SetNumber, 111111);
  // Printing a typed set leaves the last GO's number alone, here still 0.
  EXPECT_EQ(t.Window->LastSetNumber(), 0);
  // Sheet 1 of set 111111, as a GO that dealt 111111 would print it.
  SeededRandom random(9);
  ProblemStore store(random);
  DealSet(store, 111111);
  RecordingCanvas expected;
  const QSize page = t.Device->Page;
  // The zero fine-tunes and default options mirror a window whose settings nobody has touched. The
  // store above has another seed than Dealt uses, and the sheet must still match.
  DrawSheet(expected, LoadGlyphTables(Glyphs()), ComputePageMetrics(page.width(), page.height(), 0, 0),
            store.SheetAt(0), SheetOptions{});
  EXPECT_TRUE(t.Device->Jobs[0].Ops() == expected.Ops());

  // Closed, or wrong and then closed: nothing more is printed.
  t.Dialogs->OnPrintAgain = [](PrintAgainDialog& d) {
    Type(d, "setNumberEdit", QStringLiteral("12"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("printSheetsButton")), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
  };
  // Clicked directly rather than through PrintAgain, which would wait for a run that never starts.
  // Two digits are refused with the dialog still open, and closing it then leaves the job count at
  // 1.
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  EXPECT_EQ(t.Dialogs->PrintAgainAsked, 2);
  EXPECT_FALSE(t.Window->Busy());
  EXPECT_EQ(t.Device->Jobs.size(), 1u);
}

TEST(SheetNumbers, TheMiniatureShowsTheLabelOfTheLastGosSet) {
  TestWindow t;
  t.ShowActive();
  EXPECT_FALSE(t.Window->CurrentSheetSetup().Options.SheetNumber);
  EXPECT_FALSE(t.Window->Settings().SheetNumbers);
  QTest::mouseClick(t.Control<QCheckBox>("sheetNumbersBox"), Qt::LeftButton);
  EXPECT_TRUE(t.Window->Settings().SheetNumbers);
  SheetOptions options = t.Window->CurrentSheetSetup().Options;
  EXPECT_TRUE(options.SheetNumber);
  // Before any GO there is no real set number, so the miniature's label uses the sample one; after
  // GO it must switch to the set just dealt.
  EXPECT_EQ(options.SetNumber, MainWindow::kSampleSetNumber);
  t.ClickGo();
  options = t.Window->CurrentSheetSetup().Options;
  EXPECT_EQ(options.SetNumber, t.Window->LastSetNumber());
}

}  // namespace
}  // namespace numoria::test
