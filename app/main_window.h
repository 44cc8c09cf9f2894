#pragma once
// MainWindow: the program's one window, its five settings and its commands.

#include <QPageLayout>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/dialogs.h"
#include "app/print_device.h"
#include "app/print_run.h"
#include "app/printer_device.h"
#include "app/sample_sheets.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/glyphs.h"
#include "render/paper_image.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numoria {

class PictureButton;
class SheetMiniature;
class SheetPreviewWindow;
class SpinEdit;

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  // What the window works with. Left empty, it makes its own: a random source
  // seeded from the clock, the real modal dialogs, and the application's
  // printer as the print device. Tests put in their own.
  struct Services {
    std::unique_ptr<RandomSource> Random;
    std::unique_ptr<Dialogs> DialogBox;
    std::function<std::unique_ptr<PrintDevice>(AppPrinter&)> MakeDevice;
    SheetDrawer Draw;  // DrawSheet when empty
  };

  explicit MainWindow(const GlyphStore& glyphs, Services services = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The settings as GO reads them.
  PrintSettings Settings() const;
  // The sheet as GO would print it now: the paper in force, and the settings
  // as GO would read them (a value being typed counts as leaving its field
  // would make it).
  SheetSetup CurrentSheetSetup() const;
  // The paper the pictures of the sheet show until onPaperChanged is called:
  // A4 portrait with the margins of a high-resolution QPrinter printing to a
  // PDF file (10 points on every side).
  static QPageLayout StartingPaper();

  ProblemStore& Store() { return *store_; }
  AppPrinter& Printer() { return printer_; }

 public slots:
  // GO: the generation pass, then the print run.
  void onGo();
  // printersetup: the system's print dialog on the application's printer.
  void onPrinterSetup();
  // The paper GO prints on changed (a printer or paper chosen, or the
  // printer's own paper learned): its size, orientation and printable
  // margins. The miniature and an open preview show it from now on. A layout
  // that is not valid is ignored.
  void onPaperChanged(const QPageLayout& paper);
  // Opens the preview of the sheet (or brings it to the front).
  void onShowPreview();

  // The hidden developer panel's operations.
  void onGenerate();    // the generation pass
  void onPrint();       // the print run
  void onClassify();    // classifies the pair in counter fields 1 and 2 into fields 3..5
  void onShuffle();     // shuffles the pool
  void onClear();       // clears the pool
  void onSampleFill();  // fills the sheet table with sample values

 private:
  void Build();
  void BuildDeveloperPanel();
  void Generate();
  void Print();
  void RunCommand(const std::function<void()>& command);
  void RefreshCounters();
  PrintDevice& Device();
  // Hands the sheet's setup to the miniature and the preview.
  void OnSheetSetupChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  const GlyphStore& glyphs_;
  Services services_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<ProblemStore> store_;
  AppPrinter printer_;
  std::unique_ptr<PrintDevice> device_;

  // The settings and commands, top to bottom.
  QLabel* sheetCountLabel_ = nullptr;
  SpinEdit* sheetCountEdit_ = nullptr;
  PictureButton* goButton_ = nullptr;
  QCheckBox* answerStripBox_ = nullptr;
  QLabel* answerStripLabel_ = nullptr;
  QCheckBox* answerBoxesBox_ = nullptr;
  QLabel* answerBoxesLabel_ = nullptr;
  QPushButton* printerSetupButton_ = nullptr;
  QLabel* glyphTuneLabel_ = nullptr;
  SpinEdit* glyphTuneEdit_ = nullptr;
  QLabel* answerTuneLabel_ = nullptr;
  SpinEdit* answerTuneEdit_ = nullptr;
  QLabel* infoLabel_ = nullptr;
  // Below the information line: one sample sheet as GO would print it now;
  // it opens the preview.
  SheetMiniature* sheetMiniature_ = nullptr;
  SheetPreviewWindow* previewWindow_ = nullptr;  // made when first opened
  SampleSheets samples_;
  QPageLayout paper_ = StartingPaper();
  // The hidden developer panel: the running count of each problem type
  // (type 14 shares the field of type 13).
  std::array<QLineEdit*, ProblemStore::kCounterBoxes> typeCounterFields_{};
};

}  // namespace numoria
