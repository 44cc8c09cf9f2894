#pragma once
// The device a run prints on, from where the printer settings point.

#include <chrono>
#include <memory>

#include "printing/print_device.h"
#include "printing/print_target.h"

namespace numoria {

// A queue of the print service (each request answered within
// `answer_limit`), or a PDF file; null when the target has neither.
std::unique_ptr<PrintDevice> MakePrintDevice(const PrintTarget& target, std::chrono::milliseconds answer_limit);

}  // namespace numoria
