/*
 * Asks for the printers with a reply limit and a stop signal, then turns the answer into an
 * ending. A stop, a missing reply, another problem and success are told apart in that order. Names
 * alone go to `out` and messages to `err`, so a script can read standard output as it is.
 */
#include "cli/printer_listing.h"

#include "cli/command_line_messages.h"
#include "printing/printers/printer_directory.h"
#include "printing/run/print_messages.h"
#include "printing/run/print_run.h"

namespace numoria {

Ending ListPrinterNames(PrinterListing what, QTextStream& out, QTextStream& err, const CommandLineServices& services) {
  const bool default_only = what == PrinterListing::DefaultOnly;
  const PrinterList queues = default_only ? AskDefaultPrinter(services.ReplyLimit, services.StopSignal)
                                          : AskPrinters(services.ReplyLimit, services.StopSignal);
  if (queues.Stopped) {
    err << CommandLineMessages::tr("Stopped.") << Qt::endl;
    // SIGINT (2) gives status 130; the stop signal must not be null here.
    return {kExitInterrupted + services.StopSignal->load(), /*WalkedAway=*/true};
  }
  // Tested before the general problem below, which ends without WalkedAway.
  if (queues.Problem.Cause == PrintProblem::Kind::ServiceNotReplying) {
    // The question is still under way on its thread: the program does not
    // wait for it again.
    err << PrintMessages::WhatWentWrong(queues.Problem) << Qt::endl;
    return {kExitFailed, /*WalkedAway=*/true};
  }
  if (queues.Problem) {
    RunResult result;
    result.Problem = queues.Problem;
    err << PrintMessages::FailureFacts(result).join(u'\n') << Qt::endl;
    return {kExitFailed};
  }
  if (default_only) {
    if (queues.Default.isEmpty()) {
      err << CommandLineMessages::tr("There is no default printer.") << Qt::endl;
    } else {
      out << queues.Default << Qt::endl;
    }
    return {kExitOk};
  }
  // An empty list still ends with kExitOk, and `out` gets nothing.
  if (queues.Names.isEmpty()) err << CommandLineMessages::tr("There is no printer.") << Qt::endl;
  for (const QString& name : queues.Names) out << name << Qt::endl;
  return {kExitOk};
}

}  // namespace numoria
