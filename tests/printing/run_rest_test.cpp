// What is left of a run, and what follows its sheets: the rule both front
// ends ask, without a print service.

#include <gtest/gtest.h>

#include <algorithm>

#include "printing/run/run_rest.h"

namespace numoria {
namespace {

using Kind = PrintProblem::Kind;
using Step = RunRest::Step;

struct Ending {
  int handed_over = 0;
  bool cancelled = false;
  bool failed = false;
};

RunResult ResultOf(const Ending& e, int requested) {
  RunResult r;
  r.Requested = requested;
  r.HandedOver = e.handed_over;
  r.Cancelled = e.cancelled;
  if (e.failed) r.Problem.Cause = Kind::QueueNotAccepting;
  return r;
}

// A table of runs: which sheets were asked for (1-based here, as the teacher
// says them), with or without the key, how the run ended, and what is left.
TEST(RunRest, LeavesTheSheetsAfterThoseThroughThenTheKey) {
  struct Case {
    const char* name;
    RunSettings settings;
    bool key_follows;
    RunPart part;
    Ending ending;
    bool file_not_written;
    Step next;
    int first_left, last_left;  // 1-based; last < first: no sheet left
    bool key_left, part_way;
  };
  const RunSettings go{.Sheets = 36, .SetNumber = 482913};
  const RunSettings again{.Sheets = 6, .FirstSheet = 4, .SetNumber = 482913};       // sheets 5..10
  const RunSettings past_end{.Sheets = 10, .FirstSheet = 30, .SetNumber = 482913};  // cut at 36: 31..36
  const RunPart sheets = RunPart::Sheets;
  const RunPart key = RunPart::AnswerKey;
  // clang-format off
  const Case cases[] = {
      {"WentThrough",                    go,       false, sheets, {36},              false, Step::Done,      1, 0,   false, false},
      {"WentThroughThenTheKey",          go,       true,  sheets, {36},              false, Step::AnswerKey, 1, 0,   false, false},
      {"FailedPartWay",                  go,       false, sheets, {12, false, true}, false, Step::Stop,      13, 36, false, true},
      {"FailedPartWayBeforeTheKey",      go,       true,  sheets, {12, false, true}, false, Step::Stop,      13, 36, true,  true},
      {"StoppedBeforeTheLast",           go,       false, sheets, {35, true},        false, Step::Stop,      36, 36, false, true},
      {"PrintAgainFailedPartWay",        again,    false, sheets, {2, false, true},  false, Step::Stop,      7, 10,  false, true},
      {"NothingThrough",                 again,    true,  sheets, {0, false, true},  false, Step::Stop,      5, 10,  true,  false},
      {"OneFileNotWritten",              again,    false, sheets, {3, true},         true,  Step::Stop,      5, 10,  false, false},
      {"FailedAfterTheLastWentThrough",  go,       true,  sheets, {36, false, true}, false, Step::Stop,      1, 0,   true,  false},
      {"CutAtTheSetsLastSheet",          past_end, false, sheets, {2, false, true},  false, Step::Stop,      33, 36, false, true},
      {"MoreThroughThanAskedFor",        again,    false, sheets, {9, false, true},  false, Step::Stop,      1, 0,   false, false},
      {"TheKeyWentThrough",              go,       true,  key,    {36},              false, Step::Done,      1, 0,   false, false},
      {"TheKeyFailed",                   go,       true,  key,    {0, false, true},  false, Step::Stop,      1, 0,   true,  false},
      {"TheKeyStopped",                  again,    true,  key,    {0, true},         false, Step::Stop,      1, 0,   true,  false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunPlan plan = RunPlan::Of(c.settings, c.key_follows);
    const RunRest rest = RunRest::After(plan, c.part, ResultOf(c.ending, plan.Sheets.Count), c.file_not_written);
    EXPECT_EQ(rest.Next(), c.next);
    const int left = c.last_left - c.first_left + 1;
    EXPECT_EQ(rest.SheetsLeft(), left > 0);
    EXPECT_EQ(rest.Sheets().Count, std::max(left, 0));
    if (left > 0) {
      EXPECT_EQ(rest.Sheets().First, c.first_left - 1);
    }
    EXPECT_EQ(rest.AnswerKey(), c.key_left);
    EXPECT_EQ(rest.PartWay(), c.part_way);
  }
}

// The plan holds the sheets as a run prints them: within the set's 36.
TEST(RunRest, PlansTheSheetsARunPrints) {
  struct Case {
    RunSettings settings;
    SheetRange sheets;
  };
  const Case cases[] = {
      {{.Sheets = 36}, {0, 36}},
      {{.Sheets = 1, .FirstSheet = 35}, {35, 1}},
      {{.Sheets = 40}, {0, 36}},
      {{.Sheets = 5, .FirstSheet = 34}, {34, 2}},
      {{.Sheets = 3, .FirstSheet = -2}, {0, 3}},
      {{.Sheets = 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RunPlan::Of(c.settings).Sheets, c.sheets) << c.settings.FirstSheet << " " << c.settings.Sheets;
    EXPECT_TRUE(RunPlan::Of(c.settings, true).AnswerKeyFollows);
  }
}

// A run that went through leaves nothing, whatever it counted: a cancel or a
// failure is what makes a rest, and the key counts as one job.
TEST(RunRest, ARunThatWentThroughLeavesNothing) {
  const RunPlan plan = RunPlan::Of({.Sheets = 12}, true);
  for (const int through : {0, 5, 12}) {
    SCOPED_TRACE(through);
    const RunRest rest = RunRest::After(plan, RunPart::Sheets, ResultOf({through}, 12), /*file_not_written=*/true);
    EXPECT_EQ(rest.Next(), Step::AnswerKey);
    EXPECT_FALSE(rest.SheetsLeft());
    EXPECT_FALSE(rest.AnswerKey());
  }
}

}  // namespace
}  // namespace numoria
