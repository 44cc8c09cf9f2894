// Saves pictures of what the teacher sees around a GO, for review:
//   numoria-dialog-shots OUT_DIR
// the window, Save as PDF's small dialog, the dialogs after a GO with no printer, with a printer that
// turns the job down and with a PDF file that cannot be written, the progress
// of a long GO, what Cancel says, and the printer setup dialog. It speaks the
// language the program would (LANG=ja_JP.UTF-8 or en_US.UTF-8). Nothing is
// printed: the printers here are stand-ins.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include "app/language.h"
#include "printing/run/print_device.h"
#include "render/glyphs.h"
#include "render/recording_canvas.h"
#include "window/main_window.h"
#include "window/pdf_save_dialog.h"
#include "window/sheet_miniature.h"
#include "window/spin_edit.h"

namespace {

using namespace numoria;

// A printer that takes `delay` a sheet and, if asked, turns the first job down.
class StandInPrinter final : public PrintDevice {
 public:
  StandInPrinter(std::chrono::milliseconds delay, bool refuse) : delay_(delay), refuse_(refuse) {}
  QSize PageSize() override { return {9583, 13433}; }
  Canvas* BeginJob(int, int) override { return &canvas_; }
  bool EndJob() override {
    std::this_thread::sleep_for(delay_);
    if (refuse_) return false;
    ++through_;
    return true;
  }
  void AbortJob() noexcept override {}
  bool Finish() override { return true; }
  int SheetsThrough() const override { return through_; }
  PrintProblem Problem() const override {
    return {PrintProblem::Kind::JobRefused, QStringLiteral("Classroom-Printer"),
            QStringLiteral("client-error-document-format-not-supported")};
  }

 private:
  RecordingCanvas canvas_;
  std::chrono::milliseconds delay_;
  bool refuse_;
  int through_ = 0;
};

QString g_dir;

bool Save(QWidget* widget, const char* name) {
  const QString path = QDir(g_dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
  const bool ok = widget->grab().save(path);
  std::printf("%s %s\n", ok ? "saved" : "could not save", qPrintable(path));
  return ok;
}

// Runs `then` on the next modal dialog once it is up (a message or the
// print dialog only, unless `progress_too`), if it is still there.
void OnNextModal(std::function<void(QWidget*)> then, bool progress_too = true) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, then, progress_too] {
    QWidget* modal = QApplication::activeModalWidget();
    // The progress of a run is not modal: it is found among the windows.
    if (modal == nullptr && progress_too) {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QProgressDialog*>(w) != nullptr && w->isVisible()) modal = w;
      }
    }
    if (modal != nullptr && (progress_too || qobject_cast<QProgressDialog*>(modal) == nullptr)) {
      poll->stop();
      poll->deleteLater();
      QTimer::singleShot(200, [shown = QPointer<QWidget>(modal), then] {
        if (shown) then(shown);
      });
    }
  });
  poll->start(50);
}

void SaveAndClose(const char* name) {
  OnNextModal(
      [name](QWidget* modal) {
        Save(modal, name);
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
      },
      false);
}

// A GO in a window whose runs go to `device` (null: the real printer).
void Go(const GlyphStore& glyphs, std::function<std::unique_ptr<PrintDevice>(const PrintTarget&)> device,
        std::function<void(MainWindow&)> before, const char* shot) {
  MainWindowServices services;
  services.MakeDevice = std::move(device);
  MainWindow window(glyphs, std::move(services));
  window.show();
  if (before) before(window);
  SaveAndClose(shot);
  QMetaObject::invokeMethod(&window, &MainWindow::onGo, Qt::QueuedConnection);
  QEventLoop loop;
  QObject::connect(&window, &MainWindow::runFinished, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: numoria-dialog-shots OUT_DIR\n");
    return 2;
  }
  g_dir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(g_dir);
  const Translations translations(ChooseLocale(QLocale::system().uiLanguages()));
  const GlyphStore glyphs;

  // With a print service that does not answer (start it with CUPS_SERVER
  // pointing at a port that takes connections and says nothing): the wait
  // for the printer, from GO and from printersetup.
  if (argc > 2 && QString::fromLatin1(argv[2]) == QStringLiteral("wait")) {
    MainWindow window(glyphs);
    window.show();
    OnNextModal([&window](QWidget* waiting) {
      Save(waiting, "printer-wait");
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(waiting, &escape);
      Save(&window, "printer-wait-over");
      QApplication::quit();
    });
    QMetaObject::invokeMethod(&window, &MainWindow::onPrinterSetup, Qt::QueuedConnection);
    QApplication::exec();
    return 0;
  }

  {
    MainWindow window(glyphs);
    window.show();
    QApplication::processEvents();
    window.findChild<SheetMiniature*>()->PaperImage();
    Save(&window, "window");
  }
  // Save as PDF's small dialog.
  {
    PdfSaveDialog save;
    save.show();
    QApplication::processEvents();
    Save(&save, "pdf-save");
  }
  // No printer at all (start it with CUPS_SERVER pointing at nothing).
  Go(glyphs, {}, {}, "error-no-printer");
  // A printer that turns the job down.
  Go(
      glyphs, [](const PrintTarget&) { return std::make_unique<StandInPrinter>(std::chrono::milliseconds(0), true); },
      {}, "error-refused");
  // A PDF file below a file, which cannot be made.
  Go(
      glyphs, {},
      [](MainWindow& w) {
        w.Printer().Get().setOutputFileName(QDir(g_dir).filePath(QStringLiteral("window.png/worksheets.pdf")));
      },
      "error-pdf-not-writable");
  // A long GO: its progress, then Cancel and what it says.
  {
    MainWindowServices services;
    services.MakeDevice = [](const PrintTarget&) {
      return std::make_unique<StandInPrinter>(std::chrono::milliseconds(150), false);
    };
    MainWindow window(glyphs, std::move(services));
    window.show();
    OnNextModal([](QWidget* progress) {
      Save(progress, "progress");
      if (auto* cancel = progress->findChild<QPushButton*>()) cancel->click();
      SaveAndClose("cancelled");
    });
    // 36 sheets.
    QMetaObject::invokeMethod(
        &window,
        [&window] {
          window.findChild<SpinEdit*>(QStringLiteral("sheetCountEdit"))->setValue(36);
          window.onGo();
        },
        Qt::QueuedConnection);
    QEventLoop loop;
    QObject::connect(&window, &MainWindow::runFinished, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // Closing the window during a long GO: the question, then the notice.
  {
    MainWindowServices services;
    services.MakeDevice = [](const PrintTarget&) {
      return std::make_unique<StandInPrinter>(std::chrono::milliseconds(150), false);
    };
    MainWindow window(glyphs, std::move(services));
    window.show();
    OnNextModal([&window](QWidget*) {
      auto* poll = new QTimer;
      QObject::connect(poll, &QTimer::timeout, [poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != QStringLiteral("stopAndCloseQuestion")) return;
        poll->stop();
        poll->deleteLater();
        Save(modal, "close-question");
        SaveAndClose("closed-notice");
        if (auto* stop = modal->findChild<QPushButton*>(QStringLiteral("stopAndCloseButton"))) stop->click();
      });
      poll->start(50);
      QMetaObject::invokeMethod(&window, &QWidget::close, Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(
        &window,
        [&window] {
          window.findChild<SpinEdit*>(QStringLiteral("sheetCountEdit"))->setValue(36);
          window.onGo();
        },
        Qt::QueuedConnection);
    QEventLoop loop;
    QObject::connect(&window, &MainWindow::runFinished, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // The window after a GO with sheet numbers: its set number; then print
  // again, as it opens and with a sheet number out of range.
  {
    MainWindowServices services;
    services.MakeDevice = [](const PrintTarget&) {
      return std::make_unique<StandInPrinter>(std::chrono::milliseconds(0), false);
    };
    MainWindow window(glyphs, std::move(services));
    window.show();
    window.findChild<QCheckBox*>(QStringLiteral("sheetNumbersBox"))->setChecked(true);
    QEventLoop loop;
    QObject::connect(&window, &MainWindow::runFinished, &loop, &QEventLoop::quit);
    QMetaObject::invokeMethod(&window, &MainWindow::onGo, Qt::QueuedConnection);
    loop.exec();
    window.findChild<SheetMiniature*>()->PaperImage();
    QApplication::processEvents();
    Save(&window, "window-after-go");
    OnNextModal([](QWidget* dialog) {
      Save(dialog, "print-again");
      dialog->findChild<QLineEdit*>(QStringLiteral("lastSheetEdit"))->setText(QStringLiteral("37"));
      dialog->findChild<QPushButton*>(QStringLiteral("printSheetsButton"))->click();
      QTimer::singleShot(200, [dialog] {
        Save(dialog, "print-again-problem");
        if (auto* d = qobject_cast<QDialog*>(dialog)) d->reject();
      });
    });
    window.onPrintAgain();
  }
  // Printer setup.
  {
    MainWindow window(glyphs);
    window.show();
    (void)window.Printer().Get();  // made, so the print dialog opens at once
    SaveAndClose("printersetup");
    window.onPrinterSetup();
  }
  return 0;
}
