#include "printing/walk_away/walk_away.h"

#include <system_error>
#include <thread>

namespace numoria {
namespace {

// The walk-away threads that have not ended.
struct LiveThreads {
  std::mutex Mutex;
  std::condition_variable Ended;
  int Count = 0;
};

LiveThreads& TheLiveThreads() {
  static LiveThreads* live = new LiveThreads;  // never destroyed: threads may outlive main()
  return *live;
}

// Counts a thread from before it starts until it has let go of everything.
class CountedThread {
 public:
  CountedThread() {
    const std::lock_guard lock(TheLiveThreads().Mutex);
    ++TheLiveThreads().Count;
  }
  ~CountedThread() {
    LiveThreads& c = TheLiveThreads();
    const std::lock_guard lock(c.Mutex);
    --c.Count;
    c.Ended.notify_all();
  }
  CountedThread(const CountedThread&) = delete;
  CountedThread& operator=(const CountedThread&) = delete;
};

}  // namespace

void WalkAwayThreads::Start(std::function<void()> body) {
  auto counted = std::make_unique<CountedThread>();
  std::thread([body = std::move(body), counted = std::move(counted)]() mutable {
    try {
      body();
    } catch (...) {
      // The body tells its own failures; nothing may end the program here.
    }
    body = nullptr;  // its captures first, then the thread no longer counts
    counted.reset();
  }).detach();
}

int WalkAwayThreads::Running() {
  const std::lock_guard lock(TheLiveThreads().Mutex);
  return TheLiveThreads().Count;
}

bool WalkAwayThreads::WaitUntilNone(std::chrono::milliseconds limit) {
  LiveThreads& c = TheLiveThreads();
  std::unique_lock lock(c.Mutex);
  return c.Ended.wait_for(lock, limit, [&] { return c.Count == 0; });
}

PrintProblem ProblemOfException(std::exception_ptr error, const QString& where) {
  if (!error) return {PrintProblem::Kind::InternalError, where, QStringLiteral("no answer and no failure")};
  try {
    std::rethrow_exception(error);
  } catch (const std::bad_alloc&) {
    return {PrintProblem::Kind::OutOfMemory, where, {}};
  } catch (const std::system_error& e) {
    if (e.code() == std::errc::not_enough_memory) return {PrintProblem::Kind::OutOfMemory, where, {}};
    return {PrintProblem::Kind::InternalError, where, QString::fromLocal8Bit(e.what())};
  } catch (const std::exception& e) {
    return {PrintProblem::Kind::InternalError, where, QString::fromLocal8Bit(e.what())};
  } catch (...) {
    return {PrintProblem::Kind::InternalError, where, QStringLiteral("unknown failure")};
  }
}

}  // namespace numoria
