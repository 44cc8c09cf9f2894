// Save as PDF from the window: a new class set saved in one file or one file
// a sheet, with its answer key, exactly as the command line's --pdf saves
// it; and every way out of its dialogs saving nothing and dealing nothing.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "printing/pdf/pdf_file_names.h"
#include "support/app_fakes.h"
#include "support/languages.h"
#include "support/program_run.h"

namespace numoria::test {
namespace {

constexpr std::int32_t kSet = 482913;

QByteArray Contents(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Write(const QString& file, const QByteArray& bytes) {
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
  ASSERT_EQ(f.write(bytes), bytes.size());
}

// Every page of `file` as a grey picture at a low resolution, in order;
// nothing when it is not a whole PDF.
std::vector<QByteArray> PagePictures(const QString& file) {
  QTemporaryDir out;
  QProcess run;
  run.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
            {QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-gray"), file, out.filePath("p")});
  std::vector<QByteArray> pages;
  if (!run.waitForFinished(120000) || run.exitCode() != 0) return pages;
  // The page numbers are padded to the same width: the names sort in order.
  for (const QString& name : QDir(out.path()).entryList(QDir::Files, QDir::Name)) {
    pages.push_back(Contents(out.filePath(name)));
  }
  return pages;
}

// How the teacher answers the save-as-PDF dialog.
std::function<void(PdfSaveDialog&)> Choose(bool each_sheet, bool with_key) {
  return [=](PdfSaveDialog& d) {
    if (each_sheet) QTest::mouseClick(d.findChild<QRadioButton*>(QStringLiteral("eachSheetButton")), Qt::LeftButton);
    if (with_key) QTest::mouseClick(d.findChild<QCheckBox*>(QStringLiteral("answerKeyBox")), Qt::LeftButton);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pdfSaveOkButton")), Qt::LeftButton);
  };
}

class SavePdf : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ASSERT_TRUE(QDir().mkpath(Saved()));
    ASSERT_TRUE(QDir().mkpath(Cli()));
  }
  QString In(const QString& name) const { return QDir(dir_.path()).filePath(name); }
  QString Saved() const { return In(QStringLiteral("saved")); }
  QString Cli() const { return In(QStringLiteral("cli")); }
  QStringList SavedFiles() const { return QDir(Saved()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
  static QString Documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

  // The pages the command line saves for the set's sheets and their key with
  // the window's first settings: {sheets, key}.
  std::pair<std::vector<QByteArray>, std::vector<QByteArray>> CommandLinePages(std::int32_t set, int first, int last) {
    const QString sheets = QDir(Cli()).filePath(QStringLiteral("sheets.pdf"));
    const QString key = QDir(Cli()).filePath(QStringLiteral("key.pdf"));
    const ProgramOutcome o = RunExecutable(QStringLiteral(NUMORIA_EXE),
                                           {QStringLiteral("--set"), QString::number(set), QStringLiteral("--sheets"),
                                            QStringLiteral("%1-%2").arg(first).arg(last), QStringLiteral("--pdf"),
                                            sheets, QStringLiteral("--answer-key"), key},
                                           ForTheProgram(QProcessEnvironment::systemEnvironment()));
    EXPECT_EQ(o.Status, 0) << o;
    return {PagePictures(sheets), PagePictures(key)};
  }

  QTemporaryDir dir_;
};

// The whole class set, with its key, both ways; the teacher is offered the
// set's file in the Documents folder, or that folder.
TEST_F(SavePdf, AClassSetSavedFromTheWindowHasThePagesOfThePdfOption) {
  const ScopedLanguage english(English());  // the key's file name is checked in English
  struct Case {
    const char* Name;
    bool EachSheet;
  };
  for (const Case& c : {Case{"one file", false}, Case{"one file a sheet", true}}) {
    SCOPED_TRACE(c.Name);
    for (const QString& f : SavedFiles()) ASSERT_TRUE(QFile::remove(QDir(Saved()).filePath(f)));
    TestWindow t(/*real_printer=*/true);
    t.ShowActive();
    t.TypeInto("sheetCountEdit", "36");
    t.Dialogs->OnPdfSave = Choose(c.EachSheet, /*with_key=*/true);
    t.Dialogs->OnPdfFile = [&](const QString& offered) {
      return QDir(Saved()).filePath(QFileInfo(offered).fileName());
    };
    t.Dialogs->OnFolder = [&](const QString&) { return Saved(); };
    QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
    QTest::mouseClick(t.Control<QPushButton>("savePdfButton"), Qt::LeftButton);
    ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));
    EXPECT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors.front().toStdString();
    EXPECT_TRUE(t.Dialogs->Notices.empty());

    const std::int32_t set = t.Window->LastSetNumber();
    ASSERT_NE(set, 0);
    EXPECT_EQ(t.Window->LastSheetCount(), 36);
    EXPECT_TRUE(t.Control<QLabel>("setNumberLabel")->text().contains(QString::number(set)));
    if (c.EachSheet) {
      EXPECT_EQ(t.Dialogs->FolderOffers, std::vector<QString>{Documents()});
      EXPECT_TRUE(t.Dialogs->PdfFileOffers.empty());
    } else {
      EXPECT_EQ(t.Dialogs->PdfFileOffers, std::vector<QString>{QDir(Documents()).filePath(SetFileName(set))});
      EXPECT_TRUE(t.Dialogs->FolderOffers.empty());
    }

    const auto [sheets, key] = CommandLinePages(set, 1, 36);
    ASSERT_EQ(sheets.size(), 36u);
    ASSERT_GT(key.size(), 1u);
    const QString key_file = QDir(Saved()).filePath(AnswerKeyFileName(set));
    EXPECT_EQ(PagePictures(key_file), key);
    if (c.EachSheet) {
      ASSERT_EQ(SavedFiles().size(), 37);
      for (int k = 1; k <= 36; ++k) {
        EXPECT_EQ(PagePictures(QDir(Saved()).filePath(SheetFileName(set, k))),
                  std::vector<QByteArray>{sheets[static_cast<std::size_t>(k - 1)]})
            << "sheet " << k;
      }
    } else {
      QStringList expected{SetFileName(set), AnswerKeyFileName(set)};
      expected.sort();
      EXPECT_EQ(SavedFiles(), expected);
      EXPECT_EQ(PagePictures(QDir(Saved()).filePath(SetFileName(set))), sheets);
    }
  }
}

// A place that cannot be written (a path below a regular file, which not
// even root can make): the message says so, nothing is left there, and
// the key is not tried.
TEST_F(SavePdf, APlaceThatCannotBeWrittenSaysSoAndLeavesNothing) {
  const ScopedLanguage english(English());  // the messages are checked in English
  Write(In("not-a-folder"), "");
  for (const bool each_sheet : {false, true}) {
    SCOPED_TRACE(each_sheet ? "one file a sheet" : "one file");
    TestWindow t(/*real_printer=*/true);
    t.ShowActive();
    t.TypeInto("sheetCountEdit", "3");
    t.Dialogs->OnPdfSave = Choose(each_sheet, /*with_key=*/true);
    t.Dialogs->OnPdfFile = [&](const QString&) { return In("not-a-folder/class.pdf"); };
    t.Dialogs->OnFolder = [&](const QString&) { return In("not-a-folder/class"); };
    QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
    QTest::mouseClick(t.Control<QPushButton>("savePdfButton"), Qt::LeftButton);
    ASSERT_TRUE(TestWindow::WaitForRuns(finished, 1));
    // Whatever else might come has had its chance.
    QCoreApplication::processEvents();
    EXPECT_FALSE(t.Window->Busy()) << "the key was started after its sheets failed";
    EXPECT_EQ(finished.count(), 1);
    ASSERT_EQ(t.Dialogs->Errors.size(), 1u);
    EXPECT_TRUE(t.Dialogs->Errors[0].contains(QStringLiteral("cannot be saved there")))
        << t.Dialogs->Errors[0].toStdString();
    EXPECT_TRUE(t.Dialogs->Errors[0].contains(QDir::toNativeSeparators(In("not-a-folder/class"))))
        << t.Dialogs->Errors[0].toStdString();
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("not-a-folder")});
  }
}

// One file a sheet stopped after two sheets: their files stay, the notice
// says so, and the rest goes beside them, into the same folder unasked.
TEST_F(SavePdf, TheRestOfAStoppedSaveOneFileASheetGoesBesideTheSheetsSaved) {
  const ScopedLanguage english(English());  // the messages are checked in English
  TestWindow::Setup setup;
  setup.RealPrinter = true;
  setup.ManualProgressDelay = true;
  TestWindow t(setup);
  t.ShowActive();
  t.TypeInto("sheetCountEdit", "5");
  t.RealGate.At = 1;
  t.Dialogs->OnPdfSave = Choose(/*each_sheet=*/true, /*with_key=*/false);
  t.Dialogs->OnFolder = [&](const QString&) { return Saved(); };
  t.Dialogs->OnAction = [](const QString&) { return true; };
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("savePdfButton"), Qt::LeftButton);
  ASSERT_TRUE(t.RealGate.WaitUntilHeld());
  ASSERT_TRUE(t.Delay->Fire());
  ASSERT_NE(t.Progress(), nullptr);
  QTest::keyClick(t.Progress(), Qt::Key_Escape);
  t.RealGate.Open();
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));

  const std::int32_t set = t.Window->LastSetNumber();
  ASSERT_EQ(t.Dialogs->Notices.size(), 1u);
  const QString& notice = t.Dialogs->Notices[0];
  EXPECT_TRUE(notice.contains(QStringLiteral("The files of the first 2 of the 5 sheets are saved in the folder")))
      << notice.toStdString();
  EXPECT_TRUE(notice.contains(QStringLiteral("save sheets 3–5 of set %1 beside them").arg(set)))
      << notice.toStdString();
  EXPECT_EQ(t.Dialogs->FolderOffers.size(), 1u) << "the rest asked for a folder again";
  EXPECT_TRUE(t.Dialogs->Errors.empty());
  QStringList expected;
  for (int k = 1; k <= 5; ++k) expected << SheetFileName(set, k);
  EXPECT_EQ(SavedFiles(), expected);
}

// Every way out, at every question: no set dealt (the set shown stays, the
// printer gets nothing), no file written.
TEST_F(SavePdf, EveryWayOutOfItsDialogsSavesAndDealsNothing) {
  struct Case {
    const char* Name;
    std::function<void(PdfSaveDialog&)> Answer;
    bool FileChosen;
  };
  const auto click = [](const char* name) {
    return [name](PdfSaveDialog& d) {
      QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    };
  };
  const Case cases[] = {
      {"Cancel in the small dialog", click("pdfSaveCancelButton"), true},
      {"Escape in the small dialog", [](PdfSaveDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, true},
      {"the small dialog closed", [](PdfSaveDialog& d) { d.close(); }, true},
      {"Cancel in the file dialog", Choose(false, true), false},
      {"Cancel in the folder dialog", Choose(true, true), false},
  };
  TestWindow t;  // the fake printer: GO's sheets are counted there
  t.ShowActive();
  t.ClickGo();
  const std::int32_t set = t.Window->LastSetNumber();
  const QString shown = t.Control<QLabel>("setNumberLabel")->text();
  const std::size_t jobs = t.Device->Jobs.size();
  ASSERT_GT(jobs, 0u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    t.Dialogs->OnPdfSave = c.Answer;
    t.Dialogs->OnPdfFile = [&](const QString&) -> std::optional<QString> {
      if (c.FileChosen) return In("class.pdf");
      return std::nullopt;
    };
    t.Dialogs->OnFolder = [&](const QString&) -> std::optional<QString> {
      if (c.FileChosen) return Saved();
      return std::nullopt;
    };
    const int asked = t.Dialogs->PdfSaveAsked;
    QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
    QTest::mouseClick(t.Control<QPushButton>("savePdfButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.Dialogs->PdfSaveAsked, asked + 1);
    EXPECT_FALSE(t.Window->Busy());
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(t.Window->LastSetNumber(), set);
    EXPECT_EQ(t.Control<QLabel>("setNumberLabel")->text(), shown);
    EXPECT_EQ(t.Device->Jobs.size(), jobs);
    EXPECT_TRUE(SavedFiles().empty());
    EXPECT_FALSE(QFileInfo::exists(In("class.pdf")));
  }
  EXPECT_TRUE(t.Dialogs->Errors.empty());
}

// Print again's Save as PDF for a range of a set: the same question, asked
// once for every file that would be written over: No writes nothing, Yes
// writes every file.
TEST_F(SavePdf, PrintAgainSavesARangeAndAsksOnceBeforeWritingOver) {
  const ScopedLanguage english(English());  // the key's file name is checked in English
  const QString earlier_sheet = QDir(Saved()).filePath(SheetFileName(kSet, 5));
  const QString earlier_key = QDir(Saved()).filePath(AnswerKeyFileName(kSet));
  const QString unrelated = QDir(Saved()).filePath(SheetFileName(kSet, 9));
  Write(earlier_sheet, "sheet 5 from before");
  Write(earlier_key, "a key from before");
  Write(unrelated, "sheet 9, outside the range");
  TestWindow t(/*real_printer=*/true);
  t.ShowActive();
  t.Dialogs->OnPrintAgain = [](PrintAgainDialog& d) {
    auto* set = d.findChild<QLineEdit*>(QStringLiteral("setNumberEdit"));
    set->setText(QString::number(kSet));
    d.findChild<QLineEdit*>(QStringLiteral("firstSheetEdit"))->setText(QStringLiteral("4"));
    d.findChild<QLineEdit*>(QStringLiteral("lastSheetEdit"))->setText(QStringLiteral("7"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("savePdfButton")), Qt::LeftButton);
  };
  t.Dialogs->OnPdfSave = Choose(/*each_sheet=*/true, /*with_key=*/true);
  t.Dialogs->OnFolder = [&](const QString&) { return Saved(); };

  // No: nothing at all is written.
  t.Dialogs->WriteOverFiles = false;
  QSignalSpy finished(t.Window.get(), &MainWindow::runFinished);
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(finished.count(), 0);
  ASSERT_EQ(t.Dialogs->WriteOverFilesAsked.size(), 1u);
  EXPECT_EQ(t.Dialogs->WriteOverFilesAsked[0], (QStringList{earlier_sheet, earlier_key}));
  EXPECT_EQ(SavedFiles().size(), 3);
  EXPECT_EQ(Contents(earlier_sheet), QByteArray("sheet 5 from before"));
  EXPECT_EQ(Contents(earlier_key), QByteArray("a key from before"));
  EXPECT_EQ(t.Window->LastSetNumber(), 0) << "print again takes no new set";

  // Yes: every file of the range and the key, the same pages as --pdf.
  t.Dialogs->WriteOverFiles = true;
  QTest::mouseClick(t.Control<QPushButton>("printAgainButton"), Qt::LeftButton);
  ASSERT_TRUE(TestWindow::WaitForRuns(finished, 2));
  EXPECT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors.front().toStdString();
  EXPECT_EQ(t.Dialogs->WriteOverFilesAsked.size(), 2u);
  QStringList expected{SheetFileName(kSet, 4), SheetFileName(kSet, 5), SheetFileName(kSet, 6),
                       SheetFileName(kSet, 7), SheetFileName(kSet, 9), AnswerKeyFileName(kSet)};
  expected.sort();
  EXPECT_EQ(SavedFiles(), expected);
  EXPECT_EQ(Contents(unrelated), QByteArray("sheet 9, outside the range"));
  const auto [sheets, key] = CommandLinePages(kSet, 4, 7);
  ASSERT_EQ(sheets.size(), 4u);
  for (int k = 4; k <= 7; ++k) {
    EXPECT_EQ(PagePictures(QDir(Saved()).filePath(SheetFileName(kSet, k))),
              std::vector<QByteArray>{sheets[static_cast<std::size_t>(k - 4)]})
        << "sheet " << k;
  }
  EXPECT_EQ(PagePictures(earlier_key), key);
}

}  // namespace
}  // namespace numoria::test
