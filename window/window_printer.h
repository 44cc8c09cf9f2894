#pragma once
// The window's one printer object, and the paper in force.

#include <QObject>
#include <QPageLayout>
#include <chrono>
#include <memory>

#include "printing/run/print_target.h"

class QPageSize;
class QPrinter;

namespace numoria {

// Holds the QPrinter that printer setup edits and every run prints with.
//
// Making a QPrinter asks the print service for its printers, which can take
// as long as the service takes to reply (tens of seconds when it hangs), so
// the printer is made on a walk-away thread when the window starts; the
// window works meanwhile and is told through ready(). A window that goes
// while the printer is still being made does not wait for it: the thread
// throws its printers away itself, and counts among WalkAwayThreads until it
// has, so that the program ends at once rather than tidy up Qt under it. A
// second QPrinter, made
// with it, draws the PDF documents of runs (PdfDocument); a run never makes a
// printer of its own.
//
// The paper in force: the default paper of the printer in use (on CUPS the
// queue's default, including the user's own lpoptions default), in portrait,
// with the printer's margins; a paper or orientation the teacher confirmed in
// printer setup instead, for the rest of the session. With no printer at all,
// A4. Everything that lays out a sheet (the print run, the miniature) reads it
// here.
class WindowPrinter : public QObject {
  Q_OBJECT

 public:
  explicit WindowPrinter(QObject* parent = nullptr);
  ~WindowPrinter() override;  // never waits for the printer being made

  // Starts making the printer (once).
  void Start();
  bool Ready() const { return printer_ != nullptr; }
  // Waits, without handling events, until the printer is made or `limit`
  // has passed; returns Ready().
  bool WaitUntilReady(std::chrono::milliseconds limit);
  // The printer; waits for it to be made if need be. Ready() says whether
  // that can take long.
  QPrinter& Get();

  // The paper in force (PaperWithoutPrinter() until the printer is made).
  QPageLayout Paper() const;
  // Where and how a run started now would print.
  PrintTarget Target() const;

  // Printer setup confirmed new settings: tells everyone who shows the paper.
  void SettingsConfirmed();

 signals:
  void ready();
  void paperChanged(const QPageLayout& paper);

 private:
  struct Making;
  // Takes the printers once they are made.
  void Adopt();

  std::unique_ptr<Making> making_;  // from Start until the printers are taken
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPrinter> pdf_engine_;  // draws the PDF documents of runs
};

}  // namespace numoria
