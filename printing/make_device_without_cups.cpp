// The device chooser of a build without libcups (Windows, for now): it has
// no queue device yet, so a printer target makes no device, which the window
// and the command line report as "no printer"; PDF files work as anywhere.
//
// Interim: replaced by make_device.cpp once a print service without libcups
// is in. queue_device.cpp (not built here: its device needs the libcups
// service) also holds the answer key's job name, the PDF file's title; it is
// repeated below until the job names live apart from the queue device.

#include <QCoreApplication>

#include "printing/make_device.h"
#include "printing/pdf_file_device.h"
#include "printing/queue_device.h"

namespace numoria {

std::unique_ptr<PrintDevice> MakePrintDevice(const PrintTarget& target, std::chrono::milliseconds /*answer_limit*/,
                                             const std::atomic<int>* /*interrupt*/) {
  if (target.Destination == PrintTarget::Kind::PdfFile) return std::make_unique<PdfFileDevice>(target);
  return nullptr;
}

QString QueueDevice::AnswerKeyJobName(std::int32_t set_number, int first_sheet, int last_sheet) {
  const QString first = QString::number(first_sheet + 1);
  const QString last = QString::number(last_sheet + 1);
  if (set_number == 0) {
    return QCoreApplication::translate("PrintJobs", "Numoria answer key, sheets %1-%2").arg(first, last);
  }
  return QCoreApplication::translate("PrintJobs", "Numoria answer key, set %1, sheets %2-%3")
      .arg(QString::number(set_number), first, last);
}

}  // namespace numoria
