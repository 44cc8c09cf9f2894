/*
 * Names each job from the set number and focus held at that moment, so both must be set before a
 * job begins, and tallies the collected replies.
 */
#include "printing/walk_away/sheet_queue_device.h"

#include "printing/run/job_names.h"

namespace numoria {

Canvas* SheetQueueDevice::BeginJob(int sheet, int count) { return Open(SheetJobName(sheet, count, set_number_, focus_)); }

Canvas* SheetQueueDevice::BeginAnswerKeyJob(int first_sheet, int last_sheet) {
  return Open(AnswerKeyJobName(set_number_, first_sheet, last_sheet, focus_));
}

bool SheetQueueDevice::Collect() {
  // Nothing to wait for: a problem recorded earlier, by Fail or by Count, still gives false.
  if (!Sending()) return !tally_.Problem;
  return tally_.Count(CollectReply(), queue_);
}

}  // namespace numoria
