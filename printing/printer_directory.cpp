/*
 * Finds the printers and the default one, either through libcups or through Qt's QPrinterInfo, as
 * the path says. ListPrinters and DefaultPrinter ask directly and block until the system answers;
 * AskPrinters and AskDefaultPrinter run them through AskBounded, which stops waiting at a time
 * limit or a stop request.
 */
#include "printing/printer_directory.h"

#include <QPrinterInfo>
#include <functional>

#include "printing/print_spooler.h"
#include "printing/walk_away.h"

#if NUMORIA_PRINTS_THROUGH_CUPS
#include "printing/print_service.h"
#endif

namespace numoria {
namespace {

// `ask` on a walk-away thread, waited for until `answer_limit` or a stop.
PrinterList AskBounded(std::function<PrinterList()> ask, std::chrono::milliseconds answer_limit,
                       const std::atomic<int>* stop) {
  // The question may still be running when this function returns, so the callables passed in hold
  // `path` by value and refer to nothing of the caller's.
  WalkAwayCall<PrinterList> call(std::move(ask));
  PrinterList list;
  switch (call.Wait(std::chrono::steady_clock::now() + answer_limit, stop)) {
    case WalkAwayCall<PrinterList>::Outcome::Done: return call.Take();
    case WalkAwayCall<PrinterList>::Outcome::Failed: list.Problem = call.Problem(); break;
    // A stop also gets the ServiceNotAnswering cause; the Stopped flag is what tells it from a
    // timeout.
    case WalkAwayCall<PrinterList>::Outcome::Stopped: list.Stopped = true; [[fallthrough]];
    case WalkAwayCall<PrinterList>::Outcome::TimedOut: list.Problem.Cause = PrintProblem::Kind::ServiceNotAnswering;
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
  // QPrinterInfo reports no errors, so an empty list leads to a second question: is the spooler at
  // fault, or are there just no printers?
  if (list.Names.isEmpty()) list.Problem = PrintSpoolerProblem();
  return list;
}

QString DefaultPrinter(PrintProblem& problem, PrintPath path) {
#if NUMORIA_PRINTS_THROUGH_CUPS
  if (path == PrintPath::Cups) return PrintService::DefaultQueue(problem);
#endif
  (void)path;
  QString name = QPrinterInfo::defaultPrinterName();
  // `problem` is written here only when no name was found, so pass in a fresh one.
  if (name.isEmpty()) problem = PrintSpoolerProblem();
  return name;
}

PrinterList AskPrinters(std::chrono::milliseconds answer_limit, const std::atomic<int>* stop, PrintPath path) {
  return AskBounded([path] { return ListPrinters(path); }, answer_limit, stop);
}

PrinterList AskDefaultPrinter(std::chrono::milliseconds answer_limit, const std::atomic<int>* stop, PrintPath path) {
  return AskBounded(
      [path] {
        PrinterList list;
        list.Default = DefaultPrinter(list.Problem, path);
        return list;
      },
      answer_limit, stop);
}

}  // namespace numoria
