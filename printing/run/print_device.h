#pragma once
// What a print run needs from where it prints: the page, and one job a sheet.

#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

#include "printing/run/print_problem.h"
#include "problems/focus.h"

namespace numoria {

class Canvas;

// Where the sheets of one run go: a print queue, one job a sheet, or a PDF
// file holding them all. A device is made for one run and used on the run's
// thread only.
//
// BeginJob opens the job of a sheet and hands out the canvas of its one page;
// EndJob finishes the sheet and sends it on its way (a queue may still be
// taking it when EndJob returns; if it turns it away, the next EndJob or
// Settle says so); AbortJob throws the open sheet away, so that nothing of it
// is printed or saved. Settle waits until every sheet sent has arrived.
// Finish ends a run that went well or was cancelled: a PDF file is written
// there, whole, with the sheets that were finished. A null or false result
// means a failure, which Problem() then describes.
//
// A run tells the device first which class set it prints (SetSetNumber and
// SetFocus), for the names of its jobs and the title of its documents. A job of several
// pages (the answer key) opens with BeginAnswerKeyJob and gets each further
// page from NewPage; the canvas of a page lives until the next NewPage,
// EndJob or AbortJob.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // The printable area in device pixels: the coordinate space of the canvas.
  virtual QSize PageSize() = 0;
  // Opens the job of sheet `sheet` (0-based) of `count`. The canvas lives
  // until EndJob or AbortJob.
  virtual Canvas* BeginJob(int sheet, int count) = 0;
  // Opens the one job of the answer key of sheets first_sheet..last_sheet
  // (0-based, inclusive), with the canvas of its first page. A device that
  // names no jobs treats it as any other job.
  virtual Canvas* BeginAnswerKeyJob(int first_sheet, int last_sheet) { return BeginJob(first_sheet, last_sheet + 1); }
  // Another page of the open job; null when there is none to be had.
  virtual Canvas* NewPage() { return nullptr; }
  // The class set of the run's sheets (0: none), before the first job.
  virtual void SetSetNumber(std::int32_t set_number) { (void)set_number; }
  // The focus of that set (All, the fourteen-type set, unless told), with
  // the set number.
  virtual void SetFocus(Focus focus) { (void)focus; }
  virtual bool EndJob() = 0;
  virtual void AbortJob() noexcept = 0;
  virtual bool Settle() { return true; }
  virtual bool Finish() = 0;
  // Sheets that went through: taken by the queue, or saved in the file.
  virtual int SheetsThrough() const = 0;
  virtual PrintProblem Problem() const = 0;
  // Whether the sheets are saved to a file rather than handed to a queue.
  virtual bool SavesToFile() const { return false; }
  // Sheets whose outcome is unknown: sent, but no reply came before the
  // run stopped waiting (they may still be printed).
  virtual int SheetsUnsure() const { return 0; }
  // Whether SheetsThrough counts sheets handed to the printer's driver
  // rather than sheets the print queue took: a device that does not hear
  // from the queue (EngineQueueDevice).
  virtual bool HandsToDriver() const { return false; }
};

}  // namespace numoria
