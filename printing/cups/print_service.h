#pragma once
// Handing PDF documents to the print service (CUPS) as jobs, with a deadline.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "printing/run/print_problem.h"
#include "printing/run/print_target.h"
#include "printing/run/printer_list.h"
#include "printing/walk_away/sheet_on_its_way.h"

namespace numoria {

// The jobs of one run, one at a time, each with one deadline: the reply
// limit from the moment it is sent. Everything a hand-over does (connecting,
// a round of authentication, asking the scheduler to make the queue of a
// printer only announced on the network) happens on a thread of its own that
// owns copies of what it needs, so that the run can walk away from it at the
// deadline or on Cancel whatever libcups is waiting for; that thread then
// ends by itself once libcups returns. A sheet walked away from has an
// unknown outcome: the scheduler may still print it once it replies again.
// Nothing is ever sent twice. Used on the run's thread.
class PrintService {
 public:
  // `interrupt`, when given, is a flag that something outside the run (a
  // stop signal on the command line) sets to a non-zero value: the wait for
  // the sheet on its way then ends soon, as at the deadline.
  explicit PrintService(std::chrono::milliseconds reply_limit, const std::atomic<int>* interrupt = nullptr);
  ~PrintService();  // never waits for a sheet on its way
  PrintService(const PrintService&) = delete;
  PrintService& operator=(const PrintService&) = delete;

  // Starts handing `pdf` to the target's queue as one job named `title`, with
  // the paper, orientation, copies, sides and properties of the target. A
  // problem when it could not be started (no thread for it).
  PrintProblem Send(const PrintTarget& target, const QByteArray& pdf, const QString& title);
  // Whether a sheet is on its way (sent and not yet collected).
  bool Sending() const { return sheet_.Sending(); }
  // Waits for the reply about the sheet on its way, until its deadline at
  // most: none when the scheduler accepted it, its refusal otherwise. Nothing
  // when no reply came by the deadline: the sheet's outcome is then
  // unknown, and the connection is left to the thread. Cancel does not cut
  // this wait short: a run stops after the sheet being handed over, and the
  // deadline bounds how long that takes.
  std::optional<PrintProblem> Collect();

  // Send, then Collect: ServiceNotReplying when no reply came in time.
  PrintProblem Print(const PrintTarget& target, const QByteArray& pdf, const QString& title);

  // The print service's printers ("queue", or "queue/instance" for a set of
  // saved options), its default printer, and what went wrong asking
  // (ServiceNotRunning when the service could not be asked). These wait as
  // long as the service takes: call them where the caller can walk away
  // (printer_directory.h bounds them).
  static PrinterList ListQueues();
  // Only the default printer's name, without looking for printers on the
  // network: one question to the service (or none, when the user's own
  // settings name the default). Empty, without a problem, when there is none.
  static QString DefaultQueue(PrintProblem& problem);
  // Whether the scheduler takes a connection: ServiceNotRunning, with the
  // system's words, when it does not; none when it does.
  static PrintProblem ConnectionProblem();

  // The connection and the deadline of the request under way (public for
  // libcups's callback).
  struct Session;

 private:
  std::shared_ptr<Session> session_;  // shared with the thread of the sheet on its way
  SheetOnItsWay sheet_;
};

}  // namespace numoria
