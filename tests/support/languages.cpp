/*
 * Keeps the one Translations object of a test program and samples what the program and Qt say
 * under it. Speak reads live widgets, so its result follows the language in use when it is called;
 * the two fixed sets of texts are there to compare it with. A QApplication must exist first, since
 * Speak makes widgets.
 */
#include "support/languages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "support/app_fakes.h"
#include "window/dialogs.h"

namespace numoria::test {

Translations& TestTranslations() {
  static Translations translations(Japanese());
  return translations;
}

void PrintTo(const SpokenTexts& t, std::ostream* os) {
  *os << '{' << t.SheetsCaption.toStdString() << " | " << t.MessageBoxCancel.toStdString() << " | "
      << t.PrintDialogCancel.toStdString() << " | " << t.PrintDialogTitle.toStdString() << " | "
      << t.PrintDialogConfirm.toStdString() << '}';
}

SpokenTexts Speak() {
  SpokenTexts spoken;
  const TestWindow t;
  spoken.SheetsCaption = t.Control<QLabel>("sheetCountLabel")->text();
  const QMessageBox box(QMessageBox::Question, QStringLiteral("Numoria"), QStringLiteral("?"),
                        QMessageBox::Ok | QMessageBox::Cancel);
  spoken.MessageBoxCancel = box.button(QMessageBox::Cancel)->text();
  // Queued before the dialog opens, because SetupPrinter returns only once the dialog has closed:
  // the dialog's own event loop runs this lambda, which finds it as the active modal widget.
  QTimer::singleShot(0, [&spoken] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "the printer setup dialog did not open";
    // Direct children only, so a button box nested deeper in the dialog is not taken for its own.
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(buttons, nullptr);
    spoken.PrintDialogCancel = buttons->button(QDialogButtonBox::Cancel)->text();
    spoken.PrintDialogConfirm = buttons->button(QDialogButtonBox::Ok)->text();
    spoken.PrintDialogTitle = dialog->windowTitle();
    // Closes the dialog, so that SetupPrinter returns and Speak can go on.
    dialog->reject();
  });
  QPrinter printer;
  QtDialogs().SetupPrinter(nullptr, printer);
  return spoken;
}

SpokenTexts JapaneseTexts() {
  return {.SheetsCaption = QStringLiteral("枚数"),
          .MessageBoxCancel = QStringLiteral("キャンセル"),
          .PrintDialogCancel = QStringLiteral("キャンセル"),
          .PrintDialogTitle = QStringLiteral("プリンタの設定"),
          .PrintDialogConfirm = QStringLiteral("OK")};
}

SpokenTexts EnglishTexts() {
  return {.SheetsCaption = QStringLiteral("Sheets"),
          .MessageBoxCancel = QStringLiteral("Cancel"),
          .PrintDialogCancel = QStringLiteral("Cancel"),
          .PrintDialogTitle = QStringLiteral("Printer setup"),
          .PrintDialogConfirm = QStringLiteral("OK")};
}

}  // namespace numoria::test
