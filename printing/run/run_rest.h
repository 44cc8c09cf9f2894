#pragma once
// What is left of a run, and what follows its sheets: one rule, which the
// window asks before it offers to print the rest, and the command line before
// it writes the commands that print it.

#include "printing/run/print_run.h"
#include "printing/run/run_settings.h"

namespace numoria {

// What is to be printed, in order: sheets of one set, then, when asked for,
// their answer key (one job of the same sheets).
struct RunPlan {
  SheetRange Sheets;              // 0-based in the set, within its 36 sheets
  bool AnswerKeyFollows = false;  // the key of the same sheets comes once they all went through

  // The sheets of a run of `settings` (FirstSheet, Sheets; cut short at the
  // 36th, as the run cuts them).
  static RunPlan Of(const RunSettings& settings, bool answer_key_follows = false);
};

// Which run of a plan ended: its sheets, or their answer key.
enum class RunPart { Sheets, AnswerKey };

// What is left of a plan once one of its runs ended, and what comes next.
class RunRest {
 public:
  enum class Step {
    Done,       // the run went through and nothing follows it
    AnswerKey,  // the sheets went through: their answer key comes next
    Stop,       // the run failed or was stopped: nothing more starts by itself
  };

  // After the run of `part` of `plan` ended with `result`. A run went
  // through when it neither failed nor was cancelled. The sheets that went
  // through stay done (handed to a queue, or each a file of its own in a
  // folder): the rest starts after them. When the sheets went to one PDF
  // file that was not written (`file_not_written`), none of them is done.
  static RunRest After(const RunPlan& plan, RunPart part, const RunResult& result, bool file_not_written = false);

  Step Next() const { return next_; }
  // The sheets left: after a run of the sheets that did not go through,
  // those after the ones that went through (all of them when none did);
  // none (Count 0) otherwise.
  SheetRange Sheets() const { return sheets_; }
  bool SheetsLeft() const { return sheets_.Count > 0; }
  // The answer key is left: it was to follow sheets that did not all go
  // through, or its own run did not go through.
  bool AnswerKey() const { return key_; }
  // Some of the run's sheets went through and some are left: the rest is
  // not the whole run.
  bool PartWay() const { return done_ > 0 && sheets_.Count > 0; }

 private:
  Step next_ = Step::Done;
  SheetRange sheets_{0, 0};
  int done_ = 0;  // sheets of the run that went through and stay done
  bool key_ = false;
};

}  // namespace numoria
