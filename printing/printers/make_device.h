#pragma once
// The device a run prints on, from where the printer settings point.

#include <atomic>
#include <chrono>
#include <memory>

#include "printing/printers/print_path.h"
#include "printing/run/print_device.h"
#include "printing/run/print_target.h"

namespace numoria {

// A printer's queue (each sheet replied within `reply_limit`, or given up
// soon after `interrupt` is set, when given), or a PDF file; null when the
// target has neither. A queue is printed on along `path`: over libcups
// (QueueDevice) or through Qt's print engine (EngineQueueDevice); a build
// without libcups has the engine only.
std::unique_ptr<PrintDevice> MakePrintDevice(const PrintTarget& target, std::chrono::milliseconds reply_limit,
                                             const std::atomic<int>* interrupt = nullptr,
                                             PrintPath path = DefaultPrintPath());

}  // namespace numoria
