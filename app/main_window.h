#pragma once
// MainWindow: the program's one window, its five settings and its commands.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/dialogs.h"
#include "app/print_device.h"
#include "app/print_run.h"
#include "app/printer_device.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/glyphs.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace numoria {

class PictureButton;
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

  ProblemStore& Store() { return *store_; }
  AppPrinter& Printer() { return printer_; }

 public slots:
  // GO: the generation pass, then the print run.
  void onGo();
  // printersetup: the system's print dialog on the application's printer.
  void onPrinterSetup();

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
  // The hidden developer panel: the running count of each problem type
  // (type 14 shares the field of type 13).
  std::array<QLineEdit*, ProblemStore::kCounterBoxes> typeCounterFields_{};
};

}  // namespace numoria
