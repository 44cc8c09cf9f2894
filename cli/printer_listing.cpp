#include "cli/printer_listing.h"

#include <chrono>

#include "cli/command_line_parser.h"
#include "printing/print_messages.h"
#include "printing/print_run.h"
#include "printing/printer_directory.h"
#include "printing/walk_away.h"

namespace numoria {

Ending ListPrinterNames(PrinterListing what, QTextStream& out, QTextStream& err, const CommandLineServices& services) {
  const bool default_only = what == PrinterListing::DefaultOnly;
  WalkAwayCall<PrinterList> asking([default_only] {
    if (!default_only) return ListPrinters();
    PrinterList queues;
    queues.Default = DefaultPrinter(queues.Problem);
    return queues;
  });
  const auto deadline = std::chrono::steady_clock::now() + services.AnswerLimit;
  PrinterList queues;
  using Outcome = WalkAwayCall<PrinterList>::Outcome;
  switch (asking.Wait(deadline, services.StopSignal)) {
    case Outcome::Done: queues = asking.Take(); break;
    case Outcome::Failed: queues.Problem = asking.Problem(); break;
    case Outcome::Stopped:
      err << CommandLine::tr("Stopped.") << Qt::endl;
      return {kExitInterrupted + services.StopSignal->load(), /*WalkedAway=*/true};
    case Outcome::TimedOut:
      err << PrintMessages::WhatWentWrong({PrintProblem::Kind::ServiceNotAnswering, {}, {}}) << Qt::endl;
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
      err << CommandLine::tr("There is no default printer.") << Qt::endl;
    } else {
      out << queues.Default << Qt::endl;
    }
    return {kExitOk};
  }
  if (queues.Names.isEmpty()) err << CommandLine::tr("There is no printer.") << Qt::endl;
  for (const QString& name : queues.Names) out << name << Qt::endl;
  return {kExitOk};
}

}  // namespace numoria
