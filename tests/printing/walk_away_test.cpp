// Work the program may walk away from: counted process-wide from before its
// thread starts until the thread has let go of everything, its failures told
// in their own words, and waits that end at the deadline or after a stop
// signal while the work goes on.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

#include "printing/walk_away/walk_away.h"

namespace numoria::test {
namespace {

using namespace std::chrono_literals;
using Kind = PrintProblem::Kind;
using Outcome = WalkAwayCall<int>::Outcome;

// Work waits here until the test opens it.
class Latch {
 public:
  void Open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// Something the work holds: tells how many walk-away threads there were when
// it went.
struct Held {
  explicit Held(std::shared_ptr<int> running_when_gone) : RunningWhenGone(std::move(running_when_gone)) {}
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() { *RunningWhenGone = WalkAwayThreads::Running(); }
  std::shared_ptr<int> RunningWhenGone;
};

class WalkAway : public ::testing::Test {
 protected:
  // Threads of an earlier test end first: the counts below are this test's.
  void SetUp() override { ASSERT_TRUE(WalkAwayThreads::WaitUntilNone(1min)); }
};

// Counted from the start, while the work waits, and until what the work
// holds is gone; then no more.
TEST_F(WalkAway, ACallCountsUntilItsWorkHasEndedAndLetGoOfWhatItHeld) {
  auto latch = std::make_shared<Latch>();
  auto running_when_gone = std::make_shared<int>(-1);
  auto held = std::make_shared<Held>(running_when_gone);
  WalkAwayCall<int> call([latch, held = std::move(held)] {
    latch->Wait();
    return 42;
  });
  EXPECT_EQ(WalkAwayThreads::Running(), 1);
  EXPECT_EQ(call.Wait(std::chrono::steady_clock::now(), nullptr), Outcome::TimedOut);
  EXPECT_EQ(WalkAwayThreads::Running(), 1) << "a call walked away from no longer counts";
  EXPECT_FALSE(WalkAwayThreads::WaitUntilNone(0ms));

  latch->Open();
  ASSERT_EQ(call.Wait(), Outcome::Done);
  EXPECT_EQ(call.Take(), 42);
  ASSERT_TRUE(WalkAwayThreads::WaitUntilNone(1min)) << "the thread never ended";
  EXPECT_EQ(WalkAwayThreads::Running(), 0);
  EXPECT_EQ(*running_when_gone, 1) << "the thread stopped counting before it let go of what the work held";
}

// A call walked away from, and its caller gone: the thread still counts, and
// ends by itself once its work does.
TEST_F(WalkAway, AThreadWhoseCallerWentCountsUntilItEnds) {
  auto latch = std::make_shared<Latch>();
  {
    WalkAwayCall<int> call([latch] {
      latch->Wait();
      return 1;
    });
    EXPECT_EQ(call.Wait(std::chrono::steady_clock::now(), nullptr), Outcome::TimedOut);
  }
  EXPECT_EQ(WalkAwayThreads::Running(), 1);
  latch->Open();
  EXPECT_TRUE(WalkAwayThreads::WaitUntilNone(1min));
}

// A stop signal ends the wait within the grace, long before the deadline,
// while the work still waits; a later wait gets the answer all the same.
TEST_F(WalkAway, AStopSignalEndsTheWaitWhileTheWorkGoesOn) {
  auto latch = std::make_shared<Latch>();
  WalkAwayCall<int> call([latch] {
    latch->Wait();
    return 7;
  });
  const std::atomic<int> stop{2};
  EXPECT_EQ(call.Wait(std::chrono::steady_clock::now() + 24h, &stop), Outcome::Stopped);
  EXPECT_EQ(WalkAwayThreads::Running(), 1);
  latch->Open();
  const std::atomic<int> no_stop{0};
  ASSERT_EQ(call.Wait(std::chrono::steady_clock::now() + 24h, &no_stop), Outcome::Done);
  EXPECT_EQ(call.Take(), 7);
  EXPECT_TRUE(WalkAwayThreads::WaitUntilNone(1min));
}

struct FailureCase {
  const char* Name;
  void (*Throw)();
  Kind Cause;
  QString Detail;
};

std::ostream& operator<<(std::ostream& os, const FailureCase& c) { return os << c.Name; }

class WorkThatFails : public WalkAway, public ::testing::WithParamInterface<FailureCase> {};

// A failure inside the work comes back as one, in its own words, and never
// as a time-out; the thread ends all the same.
TEST_P(WorkThatFails, ComesBackAsAFailureInItsOwnWords) {
  const FailureCase& c = GetParam();
  WalkAwayCall<int> call(
      [&c]() -> int {
        c.Throw();
        return 0;
      },
      QStringLiteral("classroom"));
  ASSERT_EQ(call.Wait(std::chrono::steady_clock::now() + 24h, nullptr), Outcome::Failed);
  const PrintProblem problem = call.Problem();
  EXPECT_EQ(problem.Cause, c.Cause);
  EXPECT_EQ(problem.Where, QStringLiteral("classroom"));
  EXPECT_EQ(problem.Detail, c.Detail) << problem.Detail.toStdString();
  EXPECT_TRUE(WalkAwayThreads::WaitUntilNone(1min));
}

INSTANTIATE_TEST_SUITE_P(
    WalkAway, WorkThatFails,
    ::testing::Values(FailureCase{"NoMemory", [] { throw std::bad_alloc(); }, Kind::OutOfMemory, {}},
                      FailureCase{"NoMemoryForTheSystem",
                                  [] { throw std::system_error(std::make_error_code(std::errc::not_enough_memory)); },
                                  Kind::OutOfMemory,
                                  {}},
                      FailureCase{"AnException", [] { throw std::runtime_error("the printer object broke"); },
                                  Kind::InternalError, QStringLiteral("the printer object broke")},
                      FailureCase{"SomethingElse", [] { throw 3; }, Kind::InternalError,
                                  QStringLiteral("unknown failure")}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.Name); });

// A body started directly that throws still ends its thread, and the thread
// counts until the body's captures are gone.
TEST_F(WalkAway, AThreadWhoseBodyThrowsCountsUntilItsCapturesAreGone) {
  auto latch = std::make_shared<Latch>();
  auto running_when_gone = std::make_shared<int>(-1);
  WalkAwayThreads::Start([latch, held = std::make_shared<Held>(running_when_gone)] {
    latch->Wait();
    throw std::runtime_error("lost");
  });
  EXPECT_EQ(WalkAwayThreads::Running(), 1);
  latch->Open();
  ASSERT_TRUE(WalkAwayThreads::WaitUntilNone(1min));
  EXPECT_EQ(WalkAwayThreads::Running(), 0);
  EXPECT_EQ(*running_when_gone, 1) << "the thread stopped counting before its captures were gone";
}

}  // namespace
}  // namespace numoria::test
