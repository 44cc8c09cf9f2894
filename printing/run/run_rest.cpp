/*
 * Works out which sheets a run covers and, once its sheets or answer key have ended, whether the
 * key follows or what is left to print.
 */
#include "printing/run/run_rest.h"

#include <algorithm>

namespace numoria {

RunPlan RunPlan::Of(const RunSettings& settings, bool answer_key_follows) {
  const int first = std::clamp(settings.FirstSheet, 0, kSheets - 1);
  return {{first, std::clamp(settings.Sheets, 0, kSheets - first)}, answer_key_follows};
}

RunRest RunRest::After(const RunPlan& plan, RunPart part, const RunResult& result, bool file_not_written) {
  RunRest rest;
  if (!result.Problem && !result.Cancelled) {
    rest.next_ = part == RunPart::Sheets && plan.AnswerKeyFollows ? Step::AnswerKey : Step::Done;
    return rest;
  }
  rest.next_ = Step::Stop;
  if (part == RunPart::AnswerKey) {
    // The key is one job: all of it is left.
    rest.key_ = true;
    return rest;
  }
  rest.key_ = plan.AnswerKeyFollows;
  const int count = std::max(plan.Sheets.Count, 0);
  rest.done_ = file_not_written ? 0 : std::clamp(result.HandedOver, 0, count);
  // With First 4 and Count 10 planned and 3 sheets handed over, the rest is First 7, Count 7.
  rest.sheets_ = {plan.Sheets.First + rest.done_, count - rest.done_};
  return rest;
}

}  // namespace numoria
