/*
 * Asks for the printers or the default one, over libcups or through Qt. ListPrinters and
 * DefaultPrinter block the calling thread; AskPrinters and AskDefaultPrinter run them through
 * AskBounded, which turns each outcome of the wait into a PrinterList. On Qt's path an empty reply
 * leads to a second question, PrintServiceProblem, within the same wait.
 */
#include "printing/printers/printer_directory.h"

#include <QPrinterInfo>
#include <functional>

#include "printing/printers/print_service_check.h"
#include "printing/walk_away/walk_away.h"

#if NUMORIA_PRINTS_THROUGH_CUPS
#include "printing/cups/print_service.h"
#endif

namespace numoria {
namespace {

// `ask` on a walk-away thread, waited for until `reply_limit` or a stop.
PrinterList AskBounded(std::function<PrinterList()> ask, std::chrono::milliseconds reply_limit,
                       const std::atomic<int>* stop) {
  WalkAwayCall<PrinterList> call(std::move(ask));
  PrinterList list;
  // The limit becomes one fixed deadline on the steady clock, which a change of the system time
  // does not move.
  switch (call.Wait(std::chrono::steady_clock::now() + reply_limit, stop)) {
    case WalkAwayCall<PrinterList>::Outcome::Done: return call.Take();
    case WalkAwayCall<PrinterList>::Outcome::Failed: list.Problem = call.Problem(); break;
    // A stop falls through and so carries ServiceNotReplying too; only the Stopped flag tells it
    // from a timeout.
    case WalkAwayCall<PrinterList>::Outcome::Stopped: list.Stopped = true; [[fallthrough]];
    case WalkAwayCall<PrinterList>::Outcome::TimedOut: list.Problem.Cause = PrintProblem::Kind::ServiceNotReplying;
  }
  return list;
}

}  // namespace

PrinterList ListPrinters(PrintPath path) {
#if NUMORIA_PRINTS_THROUGH_CUPS
  if (path == PrintPath::Cups) return PrintService::ListQueues();
#endif
  (void)path;
  PrinterList list;
  list.Names = QPrinterInfo::availablePrinterNames();
  list.Default = QPrinterInfo::defaultPrinterName();
  if (list.Names.isEmpty()) list.Problem = PrintServiceProblem();
  return list;
}

QString DefaultPrinter(PrintProblem& problem, PrintPath path) {
#if NUMORIA_PRINTS_THROUGH_CUPS
  if (path == PrintPath::Cups) return PrintService::DefaultQueue(problem);
#endif
  (void)path;
  QString name = QPrinterInfo::defaultPrinterName();
  // On this path `problem` is written only when no name was found; otherwise it keeps what the
  // caller put in it.
  if (name.isEmpty()) problem = PrintServiceProblem();
  return name;
}

PrinterList AskPrinters(std::chrono::milliseconds reply_limit, const std::atomic<int>* stop, PrintPath path) {
  // `path` is captured by value because the question may outlive this call.
  return AskBounded([path] { return ListPrinters(path); }, reply_limit, stop);
}

PrinterList AskDefaultPrinter(std::chrono::milliseconds reply_limit, const std::atomic<int>* stop, PrintPath path) {
  return AskBounded(
      [path] {
        PrinterList list;
        // The problem travels inside the list, since a reference to a caller's variable could
        // dangle once the caller has walked away.
        list.Default = DefaultPrinter(list.Problem, path);
        return list;
      },
      reply_limit, stop);
}

}  // namespace numoria
