// Whatever a print device or the drawing throws, the run ends with a
// problem the teacher can be told of, the open job is thrown away, the
// program goes on, and the next run works.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "printing/run/print_task.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "render/recording_canvas.h"
#include "support/app_fakes.h"
#include "types/generation.h"

namespace numoria::test {
namespace {

using Kind = PrintProblem::Kind;

enum class Call { PageSize, BeginJob, Draw, EndJob, Settle, Finish, SheetsThrough, Problem };

// A device of three sheets that throws `thrown` from `call` (for the calls of
// each sheet: at the second sheet). With Problem, the second EndJob fails and
// asking why throws.
class ThrowingDevice final : public PrintDevice {
 public:
  ThrowingDevice(Call call, std::function<void()> thrown) : call_(call), throw_(std::move(thrown)) {}
  QSize PageSize() override {
    Maybe(Call::PageSize);
    return {4960, 7016};
  }
  Canvas* BeginJob(int sheet, int) override {
    sheet_ = sheet;
    Maybe(Call::BeginJob);
    canvas_.emplace();
    return &*canvas_;
  }
  bool EndJob() override {
    Maybe(Call::EndJob);
    if (call_ == Call::Problem && sheet_ == 1) return false;
    canvas_.reset();
    ++through_;
    return true;
  }
  void AbortJob() noexcept override {
    ++aborted_;
    canvas_.reset();
  }
  bool Settle() override {
    Maybe(Call::Settle);
    return true;
  }
  bool Finish() override {
    Maybe(Call::Finish);
    return true;
  }
  int SheetsThrough() const override {
    if (call_ == Call::SheetsThrough) throw_();
    return through_;
  }
  PrintProblem Problem() const override {
    if (call_ == Call::Problem) throw_();
    return {};
  }

  int sheet_ = 0;
  int aborted_ = 0;

 private:
  void Maybe(Call call) {
    const bool per_sheet = call == Call::BeginJob || call == Call::EndJob;
    if (call == call_ && (!per_sheet || sheet_ == 1)) throw_();
  }
  Call call_;
  std::function<void()> throw_;
  std::optional<RecordingCanvas> canvas_;
  int through_ = 0;
};

struct ThrowCase {
  const char* name;
  Call call;
  std::function<void()> thrown;
  Kind expected;
  int through;  // sheets the run reports as through
  bool aborts;  // the job open at the time is thrown away
};

inline void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }

void Runtime() { throw std::runtime_error("device broke"); }
void NoMemory() { throw std::bad_alloc(); }
void NoThread() { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }
void NotAnException() { throw 42; }

class RunFault : public ::testing::TestWithParam<ThrowCase> {
 protected:
  void SetUp() override { GenerateProblems(store_); }
  RunResult Run(PrintDevice& device, const SheetDrawer& draw = {}) {
    RunSettings settings;
    settings.Sheets = 3;
    return PrintRun(device, Glyphs(), store_.Sheets(), settings, draw);
  }
  SeededRandom random_{5};
  ProblemStore store_{random_};
};

TEST_P(RunFault, EndsTheRunWithAProblemAndTheNextRunWorks) {
  const ThrowCase& c = GetParam();
  ThrowingDevice device(c.call, c.thrown);
  int drawn = 0;
  const SheetDrawer draw = [&](Canvas& canvas, const GlyphTables& g, const PageMetrics& m, const Sheet& s,
                               const SheetOptions& o) {
    DrawSheet(canvas, g, m, s, o);
    if (c.call == Call::Draw && ++drawn == 2) c.thrown();
  };
  const RunResult result = Run(device, draw);
  EXPECT_EQ(result.Problem.Cause, c.expected);
  if (c.expected == Kind::InternalError) {
    EXPECT_FALSE(result.Problem.Detail.isEmpty()) << "the fault is not described";
  }
  EXPECT_EQ(result.HandedOver, c.through);
  EXPECT_EQ(device.aborted_, c.aborts ? 1 : 0);
  EXPECT_FALSE(result.Cancelled);

  ThrowingDevice fresh(Call::PageSize, [] {});
  const RunResult next = Run(fresh);
  EXPECT_FALSE(next.Problem);
  EXPECT_EQ(next.HandedOver, 3);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calls, RunFault,
    ::testing::Values(
        ThrowCase{"PageSize", Call::PageSize, Runtime, Kind::InternalError, 0, false},
        ThrowCase{"BeginJobOutOfMemory", Call::BeginJob, NoMemory, Kind::OutOfMemory, 1, false},
        ThrowCase{"Draw", Call::Draw, Runtime, Kind::InternalError, 1, true},
        ThrowCase{"DrawOutOfMemory", Call::Draw, NoMemory, Kind::OutOfMemory, 1, true},
        ThrowCase{"EndJobNoThread", Call::EndJob, NoThread, Kind::InternalError, 1, true},
        ThrowCase{"SettleOutOfMemory", Call::Settle, NoMemory, Kind::OutOfMemory, 3, false},
        ThrowCase{"Finish", Call::Finish, Runtime, Kind::InternalError, 3, false},
        ThrowCase{"FinishNotAnException", Call::Finish, NotAnException, Kind::InternalError, 3, false},
        ThrowCase{"SheetsThrough", Call::SheetsThrough, Runtime, Kind::InternalError, 0, false},
        ThrowCase{"ProblemOutOfMemory", Call::Problem, NoMemory, Kind::OutOfMemory, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// On the task's thread too: the task finishes with the problem, and the
// program is still there for the next task.
TEST(PrintTaskFault, AThrowingDeviceEndsTheTaskWithAProblem) {
  SeededRandom random(5);
  ProblemStore store(random);
  GenerateProblems(store);
  RunSettings settings;
  settings.Sheets = 3;
  for (const bool throws : {true, false}) {
    PrintTask task(std::make_unique<ThrowingDevice>(
                       Call::Settle, throws ? NoMemory : +[] {}),
                   Glyphs(), store.Sheets(), settings, {});
    QSignalSpy finished(&task, &PrintTask::finished);
    task.Start();
    ASSERT_TRUE(finished.wait(60000));
    const RunResult result = finished.at(0).at(0).value<RunResult>();
    EXPECT_EQ(result.Problem.Cause, throws ? Kind::OutOfMemory : Kind::None);
    EXPECT_EQ(result.HandedOver, 3);
  }
}

}  // namespace
}  // namespace numoria::test
