#pragma once
// Printing on a printer through Qt's own print engine: one job a sheet.

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "printing/engine/page_sink.h"
#include "printing/engine/recorded_page.h"
#include "printing/run/print_target.h"
#include "printing/walk_away/sheet_on_its_way.h"
#include "printing/walk_away/sheet_queue_device.h"

namespace numoria {

// Where there is no libcups (Windows), and on request elsewhere, sheets go to
// the printer through a QPrinter in its native format: the Win32 (GDI)
// engine on Windows, Qt's CUPS engine on Linux. Each sheet is one job (one
// QPainter::begin and end), named as QueueDevice names its jobs; the answer
// key is one job of several pages.
//
// The run draws each sheet into a RecordedPage; a hand-over thread of the
// device's own, which owns the target's settings by value and makes
// its own QPrinter for every job, draws the recording again onto the
// printer. Everything that can wait on the system (finding the printer,
// begin, drawing, end) happens there, so the run can walk away from it. The
// run draws the next sheet meanwhile; a sheet is handed over only once the
// one before it was replied, so jobs stay in order and nothing is sent
// after a failure. The wait for one sheet's reply ends at the reply limit
// (or about half a second after `interrupt` is set): the run then fails with
// ServiceNotReplying, that sheet counts as unsure, and the thread starts no
// further job. Cancel stops the run after the sheet on its way.
//
// What the engine can tell: whether the printer exists and could be opened
// (QPainter::begin), and whether ending the job failed. It cannot tell
// whether the print queue took the job: QPainter::end() returns true on
// Qt's CUPS engine when the queue refused the job, and on the Win32 engine
// when EndDoc failed. So a sheet whose end() returned true counts as handed
// to the printer's driver (SheetsThrough, HandsToDriver()), never as taken
// by the queue. On the Win32 engine the printer's own properties from the
// system's print dialog (the driver's private settings) stay with the
// window's QPrinter: the jobs carry paper, orientation, resolution, copies,
// collation, duplex and grey only.
class EngineQueueDevice final : public SheetQueueDevice {
 public:
  // `make_sink` makes the printer of each job on the hand-over thread; by
  // default Qt's print engine (MakeEnginePageSink). `interrupt`: see
  // PrintService.
  EngineQueueDevice(const PrintTarget& target, std::chrono::milliseconds reply_limit,
                    const std::atomic<int>* interrupt = nullptr, PageSinkMaker make_sink = {});
  ~EngineQueueDevice() override;  // never waits for a sheet on its way
  EngineQueueDevice(const EngineQueueDevice&) = delete;
  EngineQueueDevice& operator=(const EngineQueueDevice&) = delete;

  Canvas* NewPage() override;
  bool EndJob() override;
  void AbortJob() noexcept override;
  bool HandsToDriver() const override { return true; }

  // One job as the hand-over thread gets it: its name and its pages.
  struct Job {
    QString Name;
    std::vector<RecordedPage> Pages;
  };
  // The jobs from the run to its hand-over thread.
  struct HandOverLine;

 private:
  Canvas* Open(const QString& name) override;
  Canvas* AddPage();
  // Hands `job` to the thread (started on the first job, a walk-away thread:
  // it may still be inside Qt's print engine when the program ends); false
  // when no thread could be started.
  bool HandOver(Job job);
  // A sheet walked away from ends its thread once the system lets it go; it
  // starts nothing more.
  bool Sending() const override { return sheet_.Sending(); }
  std::optional<PrintProblem> CollectReply() override { return sheet_.Collect(); }

  TargetByValue printer_;
  PageSinkMaker make_sink_;
  std::shared_ptr<HandOverLine> line_;
  SheetOnItsWay sheet_;
  std::optional<Job> job_;                // the job being drawn
  std::optional<PageRecorder> recorder_;  // the canvas of its last page
};

}  // namespace numoria
