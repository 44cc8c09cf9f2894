/*
 * Picks the device for a print target: the queue device also gets the answer limit and the
 * interrupt pointer, the PDF device gets the target alone, and no destination yields null.
 */
#include "printing/make_device.h"

#include "printing/pdf_file_device.h"
#include "printing/queue_device.h"

namespace numoria {

std::unique_ptr<PrintDevice> MakePrintDevice(const PrintTarget& target, std::chrono::milliseconds answer_limit,
                                             const std::atomic<int>* interrupt) {
  switch (target.Destination) {
    case PrintTarget::Kind::Queue: return std::make_unique<QueueDevice>(target, answer_limit, interrupt);
    case PrintTarget::Kind::PdfFile: return std::make_unique<PdfFileDevice>(target);
    case PrintTarget::Kind::None: break;
  }
  return nullptr;
}

}  // namespace numoria
