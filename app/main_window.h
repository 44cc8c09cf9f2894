#pragma once
// TForm1: the program's one window, its five settings and its commands.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "app/dialogs.h"
#include "app/print_device.h"
#include "app/print_run.h"
#include "app/printer_device.h"
#include "problems/classifier.h"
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

class TForm1 : public QWidget {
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

  explicit TForm1(const GlyphStore& glyphs, Services services = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The settings as GO reads them.
  PrintSettings Settings() const;

  ProblemStore& Store() { return *store_; }
  AppPrinter& Printer() { return printer_; }

  // GO: the generation pass, then the print run.
  void BitBtn4Click();
  // printersetup: the system's print dialog on the application's printer.
  void BitBtn3Click();

  // The developer panel's operations (hidden buttons).
  void Button1Click();  // generation pass
  void BitBtn1Click();  // print run
  void Button2Click();  // classify the pair in Edit1 and Edit2 into Edit3..Edit5
  void Button3Click();  // shuffle the pool
  void Button4Click();  // clear the pool
  void BitBtn2Click();  // sample fill of the sheet table

 private:
  void Build();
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

  // Visible controls.
  QLabel* Label14 = nullptr;
  SpinEdit* SpinEdit1 = nullptr;
  PictureButton* BitBtn4 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLabel* Label15 = nullptr;
  QCheckBox* CheckBox2 = nullptr;
  QLabel* Label19 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  QLabel* Label16 = nullptr;
  SpinEdit* SpinEdit2 = nullptr;
  QLabel* Label17 = nullptr;
  SpinEdit* SpinEdit3 = nullptr;
  QLabel* Label18 = nullptr;
  // The hidden developer panel.
  std::array<QLineEdit*, ProblemStore::kCounterBoxes> edits_{};
};

}  // namespace numoria
