// The paper a sheet is laid out for and printed on: the printer's own default,
// the teacher's choice in printer setup for the rest of the session, and the
// paper in force when printing to a file. Printer setup is Qt's real dialog
// here, worked by the test as a teacher would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "support/app_fakes.h"
#include "support/spooler.h"
#include "through_spooler.h"

namespace numoria::test {
namespace {

constexpr QSizeF kLetterPoints(612, 792);
constexpr QSizeF kA4Points(595.276, 841.89);

bool Near(QSizeF a, QSizeF b) { return std::abs(a.width() - b.width()) < 1 && std::abs(a.height() - b.height()) < 1; }

std::string Describe(QSizeF s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); }

// Runs `act` on the next dialog of type D to open, as soon as it is up.
template <typename D>
void WhenOpen(std::function<void(D*)> act) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      act(dialog);
    }
  });
  poll->start(20);
}

// The printer setup of the window, worked by `act`, then confirmed.
void PrinterSetup(TestWindow& t, std::function<void(QPrintDialog*)> act) {
  WhenOpen<QPrintDialog>([act](QPrintDialog* d) {
    act(d);
    d->accept();
  });
  EXPECT_TRUE(t.ClickPrinterSetup()) << "the print dialog never opened";
}

void ChoosePrinter(QPrintDialog* d, const QString& name) {
  auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
  ASSERT_NE(printers, nullptr);
  const int index = printers->findText(name);
  ASSERT_GE(index, 0) << name.toStdString();
  printers->setCurrentIndex(index);
}

// Opens the printer's properties, runs `act` on them and confirms them.
void InProperties(QPrintDialog* d, std::function<void(QDialog*)> act) {
  WhenOpen<QDialog>([act](QDialog* properties) {
    act(properties);
    properties->accept();
  });
  auto* button = d->findChild<QPushButton*>(QStringLiteral("properties"));
  ASSERT_NE(button, nullptr);
  button->click();
}

QComboBox* PaperSizes(QDialog* properties) {
  return properties->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
}

void ChoosePaper(QDialog* properties, QPageSize::PageSizeId id) {
  QComboBox* sizes = PaperSizes(properties);
  ASSERT_NE(sizes, nullptr);
  for (int i = 0; i < sizes->count(); ++i) {
    if (sizes->itemData(i).value<QPageSize>().id() == id) {
      sizes->setCurrentIndex(i);
      return;
    }
  }
  FAIL() << "paper " << QPageSize(id).key().toStdString() << " is not offered";
}

class Paper : public ThroughSpooler {
 protected:
  void SetUp() override {
    ThroughSpooler::SetUp();
    g_spooler->AddQueue();
    g_spooler->AddLetterQueue();
  }
  void TearDown() override {
    g_spooler->MakeDefault(PrivateSpooler::kQueue);
    ThroughSpooler::TearDown();
  }

  // A window on the real printer and dialogs, its printer made.
  std::unique_ptr<TestWindow> Window() {
    TestWindow::Setup setup;
    setup.RealPrinter = true;
    setup.RealPrinterSetup = true;
    auto t = std::make_unique<TestWindow>(setup);
    t->ShowActive();
    EXPECT_TRUE(t->Window->Printer().WaitUntilReady(std::chrono::seconds(30)));
    return t;
  }

  // Prints one sheet and returns the size of the page the printer got.
  QSizeF PrintOne(TestWindow& t, std::size_t* kept = nullptr) {
    const std::size_t before = NewKeptFiles().size();
    t.ClickGo();
    EXPECT_TRUE(t.Dialogs->Errors.empty()) << t.Dialogs->Errors.front().toStdString();
    const std::vector<std::string> files = WaitForKeptFiles(before + 1);
    if (files.size() <= before) return {};
    if (kept != nullptr) *kept = files.size();
    last_file_ = files.back();
    return PageSizePoints(last_file_);
  }

  std::string last_file_;
};

TEST_F(Paper, ALetterQueuePrintsLetterPagesLaidOutForLetter) {
  g_spooler->MakeDefault(PrivateSpooler::kLetterQueue);
  auto t = Window();
  EXPECT_EQ(t->Window->Printer().Paper().pageSize().id(), QPageSize::Letter);
  const QSizeF page = PrintOne(*t);
  EXPECT_TRUE(Near(page, kLetterPoints)) << Describe(page);

  // Laid out for Letter's printable area: the page is the sheet drawn there.
  QTemporaryDir scratch;
  const QImage printed = Rendered(last_file_, scratch.path());
  ASSERT_FALSE(printed.isNull());
  const QPrinter& printer = t->Printer();
  EXPECT_LT(Mismatch(printed, Expected(printer.pageLayout(), printer.resolution(), t->Window->Store().SheetAt(0),
                                       RunSettings{}, printed.size())),
            0.02);
}

TEST_F(Paper, AnA4QueuePrintsA4Pages) {
  auto t = Window();
  EXPECT_EQ(t->Window->Printer().Paper().pageSize().id(), QPageSize::A4);
  const QSizeF page = PrintOne(*t);
  EXPECT_TRUE(Near(page, kA4Points)) << Describe(page);
}

TEST_F(Paper, ChoosingAnotherPrinterTakesItsDefaultPaper) {
  auto t = Window();
  QSignalSpy paper(&t->Window->Printer(), &WindowPrinter::paperChanged);
  PrinterSetup(*t, [](QPrintDialog* d) { ChoosePrinter(d, QString::fromLatin1(PrivateSpooler::kLetterQueue)); });
  EXPECT_EQ(t->Printer().printerName(), QString::fromLatin1(PrivateSpooler::kLetterQueue));
  EXPECT_EQ(t->Window->Printer().Paper().pageSize().id(), QPageSize::Letter);
  ASSERT_EQ(paper.count(), 1) << "the window was not told of the new paper";
  EXPECT_EQ(paper.last().at(0).value<QPageLayout>().pageSize().id(), QPageSize::Letter);
  EXPECT_TRUE(Near(PrintOne(*t), kLetterPoints));

  PrinterSetup(*t, [](QPrintDialog* d) { ChoosePrinter(d, QString::fromLatin1(PrivateSpooler::kQueue)); });
  EXPECT_EQ(t->Window->Printer().Paper().pageSize().id(), QPageSize::A4);
  EXPECT_TRUE(Near(PrintOne(*t), kA4Points));
}

TEST_F(Paper, ATeachersA4OnALetterQueueStaysForTheSession) {
  g_spooler->MakeDefault(PrivateSpooler::kLetterQueue);
  auto t = Window();
  PrinterSetup(*t, [](QPrintDialog* d) { InProperties(d, [](QDialog* p) { ChoosePaper(p, QPageSize::A4); }); });
  EXPECT_EQ(t->Window->Printer().Paper().pageSize().id(), QPageSize::A4);
  EXPECT_TRUE(Near(PrintOne(*t), kA4Points));
  EXPECT_TRUE(Near(PrintOne(*t), kA4Points));

  // Printer setup confirmed again without a look at the paper: still A4.
  PrinterSetup(*t, [](QPrintDialog*) {});
  EXPECT_EQ(t->Window->Printer().Paper().pageSize().id(), QPageSize::A4);
  // The paper page shows the paper in force, and confirming it keeps it.
  QString shown;
  PrinterSetup(*t, [&shown](QPrintDialog* d) {
    InProperties(d, [&shown](QDialog* p) {
      if (QComboBox* sizes = PaperSizes(p)) shown = sizes->currentData().value<QPageSize>().key();
    });
  });
  EXPECT_EQ(shown, QStringLiteral("A4"));
  EXPECT_EQ(t->Window->Printer().Paper().pageSize().id(), QPageSize::A4);
  EXPECT_TRUE(Near(PrintOne(*t), kA4Points));
}

TEST_F(Paper, PrintingToAFileKeepsThePaperInForce) {
  g_spooler->MakeDefault(PrivateSpooler::kLetterQueue);
  auto t = Window();
  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("worksheets.pdf"));
  PrinterSetup(*t, [&file](QPrintDialog* d) {
    auto* printers = d->findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    printers->setCurrentIndex(printers->count() - 1);  // printing to a file comes last
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(name, nullptr);
    name->setText(file);
  });
  ASSERT_EQ(t->Printer().outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(t->Window->Printer().Paper().pageSize().id(), QPageSize::Letter);
  t->ClickGo();
  EXPECT_TRUE(Near(PageSizePoints(file.toStdString()), kLetterPoints)) << Describe(PageSizePoints(file.toStdString()));
}

}  // namespace
}  // namespace numoria::test
