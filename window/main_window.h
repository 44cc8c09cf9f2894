#pragma once
// MainWindow: the program's one window, its five settings and its commands.

#include <QPageLayout>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "printing/run/print_device.h"
#include "printing/run/print_run.h"
#include "printing/run/print_target.h"
#include "printing/run/print_task.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/glyphs.h"
#include "render/paper_image.h"
#include "window/developer_panel.h"
#include "window/dialogs.h"
#include "window/pdf_save_plan.h"
#include "window/press_guard.h"
#include "window/print_run_controller.h"
#include "window/progress_delay.h"
#include "window/sample_sheets.h"
#include "window/window_printer.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace numoria {

class FocusBox;
class PictureButton;
class SheetMiniature;
class SheetPreviewWindow;
class SpinEdit;

// What the window works with. Left empty, it makes its own: a random source
// seeded from the clock, the real modal dialogs, and a print device for
// the queue or the PDF file chosen in printer setup. Tests put in their own.
struct MainWindowServices {
  std::unique_ptr<RandomSource> Random;
  std::unique_ptr<Dialogs> DialogBox;
  // The device of one run; null when there is nothing to print on.
  std::function<std::unique_ptr<PrintDevice>(const PrintTarget&)> MakeDevice;
  SheetDrawer Draw;  // DrawSheet when empty
  // How long the print service may keep the window waiting for a reply.
  std::chrono::milliseconds ReplyLimit{std::chrono::seconds(30)};
  // What shows a run's progress after half a second (a QTimer when empty).
  std::unique_ptr<ProgressDelay> ShowDelay;
  // The time of a press of GO, on a monotonic clock (std::chrono::steady_clock
  // when empty): a press within the double-click interval of the one that
  // started the last GO is not a new GO.
  std::function<std::chrono::milliseconds()> Clock;
};

class MainWindow : public QWidget {
  Q_OBJECT

 public:
  using Services = MainWindowServices;

  explicit MainWindow(const GlyphStore& glyphs, Services services = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The settings as GO reads them.
  RunSettings Settings() const;
  // The sheet as GO would print it now: the paper in force, and the settings
  // as GO would read them (a value being typed counts as leaving its field
  // would make it).
  SheetSetup CurrentSheetSetup() const;
  // The paper the pictures of the sheet show until the printer is made
  // (PaperWithoutPrinter): A4 portrait with the margins of a
  // high-resolution QPrinter printing to a PDF file (10 points on every side).
  static QPageLayout StartingPaper();

  ProblemStore& Store() { return *store_; }
  // The set number the last GO dealt and printed (0 before the first GO),
  // and how many sheets it printed.
  std::int32_t LastSetNumber() const { return last_set_number_; }
  int LastSheetCount() const { return last_sheet_count_; }
  // The focus of the last GO's set (All before the first GO).
  Focus LastFocus() const { return last_focus_; }
  // The set number the pictures of the sheet label their sheets with, while
  // no GO has dealt one.
  static constexpr std::int32_t kSampleSetNumber = 123456;
  WindowPrinter& Printer() { return printer_; }
  // Whether a print run is in progress (or a run or printer setup is
  // waiting for the printer).
  bool Busy() const;
  // The hidden developer panel on this window.
  DeveloperPanel& Developer() { return *developer_panel_; }

 signals:
  // A GO (or print again, or the developer panel's print) has ended: printed, failed or
  // cancelled, and its message, if any, has been shown.
  void runFinished();

 public slots:
  // GO: a new set number, its class set dealt (DealSet), then the print run
  // of its first sheets. Ignored while a run is in progress: one GO, one run.
  // (A click of the GO button comes here through OnGoPressed.)
  void onGo();
  // Print again: sheets of a set, or their answer key, as the teacher asks
  // in the print-again dialog; the set is dealt again from its number, so
  // every sheet comes out as GO first printed it. Ignored while a run is in
  // progress.
  void onPrintAgain();
  // Save as PDF: a new set dealt as GO deals it, with the window's settings,
  // saved as PDF instead of printed: one file, or one file a sheet, and the
  // answer key beside them, as the teacher chooses. Nothing is dealt when a
  // dialog on the way is cancelled. Ignored while a run is in progress.
  void onSavePdf();
  // printersetup: the system's print dialog on the application's printer;
  // while the printer is still being made, the waiting dialog first (the
  // window goes on working). Ignored while busy.
  void onPrinterSetup();
  // The paper GO prints on changed (a printer or paper chosen, or the
  // printer's own paper learned): its size, orientation and printable
  // margins. The miniature and an open preview show it from now on. A layout
  // that is not valid is ignored.
  void onPaperChanged(const QPageLayout& paper);
  // Opens the preview of the sheet (or brings it to the front).
  void onShowPreview();

 private:
  void Build();
  // The GO button was clicked: GO, unless the click comes within the
  // system's double-click interval (QStyleHints::mouseDoubleClickInterval)
  // of the click that started the last GO; the second click of a
  // double-click deals no second set. (A key held down on GO clicks it once:
  // QAbstractButton lets a key repeat press nothing, and Enter is not GO's.)
  void OnGoPressed();
  // The developer panel's generation pass over the window's store.
  void Generate();
  // Runs `deal`; false, with the teacher told, when memory runs out on the
  // way.
  bool Dealt(const std::function<void()>& deal);
  // Which deal a command asks for.
  enum class Deal {
    NewSet,  // GO and Save as PDF: a new set, the window's last from now on
    Again,   // print again: a set dealt again from its number
  };
  // The one deal of GO, Save as PDF and print again: the set
  // settings.SetNumber of settings.Focus (DealSet). A new set is dealt into
  // the window's store and becomes the last set (shown beside the
  // miniature, offered by print again with settings.Sheets); a set dealt
  // again goes on a store of its own, so the last GO's sheets stay as they
  // are. Nothing when memory runs out: the teacher is told, and the command
  // is over (runFinished).
  std::optional<SheetTable> DealSheets(const RunSettings& settings, Deal deal);
  // What GO and Save as PDF deal: the settings as GO reads them, once the
  // field being edited is committed (`pressed` takes the focus, so every
  // value is within its range), with a new set number.
  RunSettings NewSetSettings(QWidget* pressed);
  // The developer panel's print: the store's sheets with the window's settings.
  void StartPrintRun();
  // Saves `sheets` as `plan` says: the sheets' run, then, when they all went
  // through, the key's.
  void StartPdfSave(const RunSettings& settings, const SheetTable& sheets, const PdfSavePlan& plan);
  // The teacher chose to print the rest of a run: the same sheets and
  // settings through the same printer; a run that saved to a file asks for
  // the file first (a new one after a cancelled save).
  void OnRestChosen(const PrintRunController::Rest& rest);
  void ShowSetNumber();
  // The switches as the pictures of the sheet draw them.
  SheetOptions SampleOptions() const;
  void OpenPrinterSetup();
  void OnBusyChanged(bool busy);
  void OnRunFinished();
  // Hands the sheet's setup to the miniature and the preview.
  void OnSheetSetupChanged();

 protected:
  // Closing while sheets are going out asks whether to stop after the sheet
  // on its way and close, or to keep printing.
  void closeEvent(QCloseEvent* event) override;

 private:
  const GlyphStore& glyphs_;
  Services services_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Dialogs> dialogs_;
  std::unique_ptr<ProblemStore> store_;
  Focus store_focus_ = Focus::All;  // the focus of the sheets in the store
  WindowPrinter printer_;

  // The print runs, one at a time, and their dialogs.
  std::unique_ptr<PrintRunController> runs_;
  // The teacher chose to stop the run and close: the window closes once the
  // run has stopped and its notice has been shown.
  bool close_when_stopped_ = false;
  // Where saves as PDF go, and the files GO, print again or a rest saved
  // sheets to since the window was made.
  PdfSavePlanner pdf_saves_;
  // The answer key a save as PDF saves once its sheets went through.
  std::optional<PrintRunController::Order> pending_key_;
  // The last GO's set, its focus and sheet count.
  std::int32_t last_set_number_ = 0;
  Focus last_focus_ = Focus::All;
  int last_sheet_count_ = 1;

  // Which clicks of GO are new GOs, and the clock they are timed by.
  PressGuard go_presses_;
  std::function<std::chrono::milliseconds()> clock_;

  // The settings and commands, top to bottom.
  QLabel* sheet_count_label_ = nullptr;
  SpinEdit* sheet_count_edit_ = nullptr;
  PictureButton* go_button_ = nullptr;
  QCheckBox* answer_strip_box_ = nullptr;
  QLabel* answer_strip_label_ = nullptr;
  QCheckBox* answer_boxes_box_ = nullptr;
  QLabel* answer_boxes_label_ = nullptr;
  QPushButton* printer_setup_button_ = nullptr;
  QLabel* glyph_tune_label_ = nullptr;
  SpinEdit* glyph_tune_edit_ = nullptr;
  QLabel* answer_tune_label_ = nullptr;
  SpinEdit* answer_tune_edit_ = nullptr;
  QLabel* info_label_ = nullptr;
  // Below the information line: one sample sheet as GO would print it now;
  // it opens the preview.
  SheetMiniature* sheet_miniature_ = nullptr;
  // Beside the miniature: the last GO's set number, whether sheets carry
  // their label, and print again.
  QLabel* set_number_label_ = nullptr;
  QCheckBox* sheet_numbers_box_ = nullptr;
  QLabel* sheet_numbers_label_ = nullptr;
  QPushButton* print_again_button_ = nullptr;
  QPushButton* save_pdf_button_ = nullptr;
  // At the bottom: which problems GO's sets are made of (the fourteen kinds
  // at every start).
  QLabel* focus_label_ = nullptr;
  FocusBox* focus_box_ = nullptr;
  SheetPreviewWindow* preview_window_ = nullptr;  // made when first opened
  SampleSheets samples_;
  QPageLayout paper_ = StartingPaper();
  std::unique_ptr<DeveloperPanel> developer_panel_;
};

}  // namespace numoria
