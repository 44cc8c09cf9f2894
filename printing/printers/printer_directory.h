#pragma once
// The printers there are, and the default one, asked along the print path in
// use: the one place both front ends ask.

#include <QString>
#include <atomic>
#include <chrono>

#include "printing/printers/print_path.h"
#include "printing/run/printer_list.h"

namespace numoria {

// Over libcups: PrintService::ListQueues (queues and "queue/instance"
// names). Through Qt's print engine: QPrinterInfo's printer names and
// default; when it lists none, the system's print service is asked whether
// it is there at all (print_service_check.h), so that "no printer" and "no print service"
// are told apart as far as the system tells. Either may wait as long as the
// system takes: the caller must be able to walk away (AskPrinters does).
PrinterList ListPrinters(PrintPath path = DefaultPrintPath());
// Only the default printer's name (one question to the print service over
// libcups); empty, without a problem, when there is none.
QString DefaultPrinter(PrintProblem& problem, PrintPath path = DefaultPrintPath());

// ListPrinters, and only the default printer (in Default), asked on a thread
// the caller walks away from at `reply_limit` (ServiceNotReplying) or soon
// after `stop` (may be null) became non-zero (Stopped). Whenever either
// ended the wait, the question may still be under way on its thread
// (WalkAwayThreads::Running).
PrinterList AskPrinters(std::chrono::milliseconds reply_limit, const std::atomic<int>* stop,
                        PrintPath path = DefaultPrintPath());
PrinterList AskDefaultPrinter(std::chrono::milliseconds reply_limit, const std::atomic<int>* stop,
                              PrintPath path = DefaultPrintPath());

}  // namespace numoria
