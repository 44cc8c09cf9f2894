/*
 * Chooses the device a run prints to from the target's destination, and for a queue also from the
 * print path.
 */
#include "printing/printers/make_device.h"

#include "printing/engine/engine_queue_device.h"
#include "printing/pdf/pdf_file_device.h"
#include "printing/pdf/pdf_folder_device.h"
#if NUMORIA_PRINTS_THROUGH_CUPS
#include "printing/cups/queue_device.h"
#endif

namespace numoria {
namespace {

std::unique_ptr<PrintDevice> MakeQueueDevice(const PrintTarget& target, std::chrono::milliseconds reply_limit,
                                             const std::atomic<int>* interrupt, PrintPath path) {
#if NUMORIA_PRINTS_THROUGH_CUPS
  // Without libcups this line is not compiled, and even PrintPath::Cups gets the engine device.
  if (path == PrintPath::Cups) return std::make_unique<QueueDevice>(target, reply_limit, interrupt);
#endif
  (void)path;
  return std::make_unique<EngineQueueDevice>(target, reply_limit, interrupt);
}

}  // namespace

// Null means there is nowhere to print, so check the result before use. The reply limit and
// `interrupt` reach queue devices only.
std::unique_ptr<PrintDevice> MakePrintDevice(const PrintTarget& target, std::chrono::milliseconds reply_limit,
                                             const std::atomic<int>* interrupt, PrintPath path) {
  switch (target.Destination) {
    case PrintTarget::Kind::Queue: return MakeQueueDevice(target, reply_limit, interrupt, path);
    case PrintTarget::Kind::PdfFile: return std::make_unique<PdfFileDevice>(target);
    // For this destination File holds the folder. No answer key name is passed, so the device
    // falls back on AnswerKeyFileName.
    case PrintTarget::Kind::PdfFolder: return std::make_unique<PdfFolderDevice>(target, target.File);
    case PrintTarget::Kind::None: break;
  }
  return nullptr;
}

}  // namespace numoria
