// The real dialogs, answered by the test as soon as they open.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

#include "window/dialogs.h"

namespace numoria::test {
namespace {

// Runs `answer` on the modal dialog as soon as it is up.
template <typename Dialog>
void AnswerWhenOpen(std::function<void(Dialog*)> answer) {
  QTimer::singleShot(0, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "no dialog of the expected kind is open";
    answer(dialog);
  });
}

// A message that looks like markup (a file name, a printer's answer) is
// shown, and read to a screen reader, exactly as written.
TEST(QtDialogs, ErrorBoxShowsPlainTextToTheScreenReader) {
  const QString message = QStringLiteral("<b>/home/t/<i>worksheet</i>.pdf</b> cannot be written & <br>");
  QAccessible::Role role = QAccessible::NoRole;
  QString title, read;
  Qt::TextFormat format = Qt::AutoText;
  AnswerWhenOpen<QMessageBox>([&](QMessageBox* box) {
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(box);
    role = dialog->role();
    title = dialog->text(QAccessible::Name);
    for (int i = 0; i < dialog->childCount(); ++i) {
      if (dialog->child(i)->role() == QAccessible::StaticText) read += dialog->child(i)->text(QAccessible::Name);
    }
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) format = label->textFormat();
    box->accept();
  });
  QtDialogs().ShowError(nullptr, message);
  EXPECT_EQ(role, QAccessible::AlertMessage);
  EXPECT_EQ(title, QStringLiteral("Numoria"));
  EXPECT_EQ(read, message);
  EXPECT_EQ(format, Qt::PlainText);
}

TEST(QtDialogs, ErrorBoxIsCaptionedWithTheProgramsTitle) {
  QString title, text;
  AnswerWhenOpen<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    box->accept();
  });
  QtDialogs().ShowError(nullptr, QStringLiteral("There is no printer to print on."));
  EXPECT_EQ(title, QStringLiteral("Numoria"));
  EXPECT_EQ(text, QStringLiteral("There is no printer to print on."));
}

struct PrinterState {
  QPrinter::OutputFormat format;
  QString printer_name, file_name;
  QPageLayout layout;
  int copies;
  bool operator==(const PrinterState& o) const {
    return format == o.format && printer_name == o.printer_name && file_name == o.file_name &&
           layout.isEquivalentTo(o.layout) && layout.orientation() == o.layout.orientation() && copies == o.copies;
  }
};

PrinterState StateOf(const QPrinter& p) {
  return {p.outputFormat(), p.printerName(), p.outputFileName(), p.pageLayout(), p.copyCount()};
}

// What a user does in the print dialog: another file and three copies.
void ChangeEverything(QPrintDialog* dialog, const QString& file) {
  auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
  auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
  ASSERT_NE(name, nullptr);
  ASSERT_NE(copies, nullptr);
  name->setText(file);
  copies->setValue(3);
}

class PrintDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    printer_.setOutputFileName(QDir(dir_.path()).filePath(QStringLiteral("before.pdf")));
  }
  QTemporaryDir dir_;
  QPrinter printer_{QPrinter::HighResolution};
};

// The dialog confirms settings, it prints nothing; the choices it offers
// stay those of Qt's print dialog: printer (or a PDF file), paper and
// orientation (Properties), copies.
TEST_F(PrintDialog, ConfirmsSettingsAndKeepsEveryChoice) {
  QString title, confirm;
  QAbstractPrintDialog::PrintDialogOptions options;
  bool printers = false, properties = false, file = false, copies = false;
  QStringList range_shown;
  AnswerWhenOpen<QPrintDialog>([&](QPrintDialog* d) {
    // What would choose pages of a run whose every job is one page: the print
    // range (all, from-to, page ranges, the selection, the current page) and
    // the odd or even pages.
    for (const char* name : {"gbPrintRange", "printAll", "printRange", "pagesRadioButton", "pagesLineEdit",
                             "printSelection", "printCurrentPage", "pageSetCombo"}) {
      // Shown once its tab is chosen: nothing between it and the dialog is
      // hidden but a page of a tab widget.
      auto* w = d->findChild<QWidget*>(QString::fromLatin1(name));
      bool shown = w != nullptr;
      for (QWidget* at = w; shown && at != d; at = at->parentWidget()) {
        shown = !at->isHidden() || qobject_cast<QStackedWidget*>(at->parentWidget()) != nullptr;
      }
      if (shown) range_shown << QString::fromLatin1(name);
    }
    title = d->windowTitle();
    auto* buttons = d->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (buttons) confirm = buttons->button(QDialogButtonBox::Ok)->text();
    options = d->options();
    printers = d->findChild<QComboBox*>(QStringLiteral("printers")) != nullptr;
    properties = d->findChild<QPushButton*>(QStringLiteral("properties")) != nullptr;
    file = d->findChild<QLineEdit*>(QStringLiteral("filename")) != nullptr;
    copies = d->findChild<QSpinBox*>(QStringLiteral("copies")) != nullptr;
    d->reject();
  });
  QtDialogs().SetupPrinter(nullptr, printer_);
  EXPECT_EQ(title, QStringLiteral("プリンタの設定"));
  EXPECT_EQ(confirm, QStringLiteral("OK"));
  EXPECT_EQ(options, QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                         QAbstractPrintDialog::PrintCollateCopies);
  EXPECT_EQ(range_shown, QStringList()) << "shown though GO prints every sheet";
  EXPECT_TRUE(printers);
  EXPECT_TRUE(properties);
  EXPECT_TRUE(file);
  EXPECT_TRUE(copies);
}

TEST_F(PrintDialog, CancelLeavesThePrinterAsItWas) {
  const PrinterState before = StateOf(printer_);
  const QString other = QDir(dir_.path()).filePath(QStringLiteral("other.pdf"));
  AnswerWhenOpen<QPrintDialog>([&](QPrintDialog* d) {
    ChangeEverything(d, other);
    d->reject();
  });
  EXPECT_FALSE(QtDialogs().SetupPrinter(nullptr, printer_));
  EXPECT_TRUE(StateOf(printer_) == before)
      << printer_.outputFileName().toStdString() << " copies " << printer_.copyCount();
}

TEST_F(PrintDialog, ConfirmedChoicesStayWithThePrinter) {
  const QString other = QDir(dir_.path()).filePath(QStringLiteral("other.pdf"));
  AnswerWhenOpen<QPrintDialog>([&](QPrintDialog* d) {
    ChangeEverything(d, other);
    d->accept();
  });
  EXPECT_TRUE(QtDialogs().SetupPrinter(nullptr, printer_));
  EXPECT_EQ(printer_.outputFileName(), other);
  EXPECT_EQ(printer_.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer_.copyCount(), 3);
}

// The save dialog for a PDF file of its own (the answer key, the rest of a
// save): a save dialog with the offered name, which itself asks before an
// existing file is replaced; cancelled, it gives nothing.
TEST(QtDialogs, ThePdfFileDialogOffersTheNameAndCancelGivesNothing) {
  QTemporaryDir dir;
  const QString offered = QDir(dir.path()).filePath(QStringLiteral("class-解答.pdf"));
  for (const bool accept : {true, false}) {
    SCOPED_TRACE(accept ? "accepted" : "cancelled");
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    bool asks_before_replacing = false;
    QString title, selected;
    AnswerWhenOpen<QFileDialog>([&](QFileDialog* dialog) {
      mode = dialog->acceptMode();
      asks_before_replacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
      title = dialog->windowTitle();
      selected = dialog->selectedFiles().value(0);
      // As the dialog's Save and Cancel buttons do.
      QDialog* as_dialog = dialog;
      if (accept) {
        as_dialog->accept();
      } else {
        as_dialog->reject();
      }
    });
    const std::optional<QString> chosen =
        QtDialogs().AskPdfFile(nullptr, QStringLiteral("Save the answer key"), offered);
    EXPECT_EQ(mode, QFileDialog::AcceptSave);
    EXPECT_TRUE(asks_before_replacing);
    EXPECT_EQ(title, QStringLiteral("Save the answer key"));
    EXPECT_EQ(selected, offered);
    EXPECT_EQ(chosen, accept ? std::optional<QString>(offered) : std::nullopt);
  }
}

// Writing over sheets saved in this session takes the one button that says
// so; everything else keeps them.
TEST(QtDialogs, WritingOverSavedSheetsTakesItsOwnButton) {
  struct Way {
    const char* name;
    bool yes;
    std::function<void(QMessageBox*)> answer;
  };
  const Way ways[] = {
      {"WriteOver", true,
       [](QMessageBox* box) { box->findChild<QPushButton*>(QStringLiteral("writeOverButton"))->click(); }},
      {"ChooseAnother", false,
       [](QMessageBox* box) { box->findChild<QPushButton*>(QStringLiteral("chooseAnotherFileButton"))->click(); }},
      {"Enter", false, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
      {"Escape", false, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
  };
  const QString file = QStringLiteral("/home/t/<b>class</b>.pdf");
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    AnswerWhenOpen<QMessageBox>([&](QMessageBox* box) {
      text = box->text();
      format = box->textFormat();
      way.answer(box);
    });
    EXPECT_EQ(QtDialogs().AskWriteOverSavedSheets(nullptr, file), way.yes);
    // The file as the system writes it: backslashes on Windows.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(file))) << text.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
  }
}

}  // namespace
}  // namespace numoria::test
