#include "printing/engine_queue_device.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "printing/answer_wait.h"
#include "printing/job_names.h"

namespace numoria {

using Clock = std::chrono::steady_clock;

// The one job handed over and not yet taken, the answer about the last one,
// and whether the run still waits for the thread. Guarded by Mutex; Changed
// wakes either side.
struct EngineQueueDevice::Courier {
  std::mutex Mutex;
  std::condition_variable Changed;
  std::optional<Job> Next;
  std::optional<PrintProblem> Answer;
  bool Closed = false;         // the run walked away or is over: the thread starts nothing more
  Clock::time_point Deadline;  // of the sheet on its way; the run's side only
};

namespace {

using Courier = EngineQueueDevice::Courier;
using Job = EngineQueueDevice::Job;

// The hand-over threads that have not ended, of every device.
struct Running {
  std::mutex Mutex;
  std::condition_variable Ended;
  int Threads = 0;
};

Running& HandOvers() {
  static Running* running = new Running;  // never destroyed: threads may outlive main()
  return *running;
}

// Counts a hand-over thread from before it starts until it has let go of
// everything of Qt's.
class Counted {
 public:
  Counted() {
    const std::lock_guard lock(HandOvers().Mutex);
    ++HandOvers().Threads;
  }
  ~Counted() {
    Running& r = HandOvers();
    const std::lock_guard lock(r.Mutex);
    --r.Threads;
    r.Ended.notify_all();
  }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
};

bool IsClosed(Courier& courier) {
  const std::lock_guard lock(courier.Mutex);
  return courier.Closed;
}

// The problem of a sink, in the printer's name, never an empty one.
PrintProblem Failed(PrintProblem problem, const EnginePrinter& printer) {
  if (!problem) problem.Cause = PrintProblem::Kind::JobRefused;
  if (problem.Where.isEmpty()) problem.Where = printer.Queue;
  return problem;
}

// One job, on the hand-over thread: the printer made, the job opened, every
// page drawn again, the job ended. Nothing is begun once the run walked away.
PrintProblem PrintOne(Courier& courier, const EnginePrinter& printer, const PageSinkMaker& make_sink,
                      const Job& job) noexcept {
  try {
    PrintProblem problem;
    const std::unique_ptr<PageSink> sink = make_sink(printer, problem);
    if (!sink) return Failed(problem, printer);
    if (IsClosed(courier)) return {PrintProblem::Kind::ServiceNotAnswering, printer.Queue, {}};
    Canvas* canvas = sink->BeginJob(job.Name);
    if (canvas == nullptr) return Failed(sink->Problem(), printer);
    for (std::size_t p = 0; p < job.Pages.size(); ++p) {
      if (p > 0 && (canvas = sink->NewPage()) == nullptr) {
        const PrintProblem failure = Failed(sink->Problem(), printer);
        sink->AbortJob();
        return failure;
      }
      job.Pages[p].DrawOn(*canvas);
    }
    if (!sink->EndJob()) return Failed(sink->Problem(), printer);
    return {};
  } catch (const std::bad_alloc&) {
    return {PrintProblem::Kind::OutOfMemory, printer.Queue, {}};
  } catch (const std::exception& e) {
    return {PrintProblem::Kind::InternalError, printer.Queue, QString::fromLocal8Bit(e.what())};
  } catch (...) {
    return {PrintProblem::Kind::InternalError, printer.Queue, QStringLiteral("unknown failure")};
  }
}

// The hand-over thread: job after job, until the run is over. It owns its
// copies of the printer and of the maker; the sink of a job lives and dies
// here.
void Deliver(const std::shared_ptr<Courier>& courier, const EnginePrinter& printer,
             const PageSinkMaker& make_sink) noexcept {
  for (;;) {
    std::optional<Job> job;
    {
      std::unique_lock lock(courier->Mutex);
      courier->Changed.wait(lock, [&] { return courier->Next.has_value() || courier->Closed; });
      if (courier->Closed) return;
      job = std::move(courier->Next);
      courier->Next.reset();
    }
    PrintProblem answer = PrintOne(*courier, printer, make_sink, *job);
    job.reset();
    {
      const std::lock_guard lock(courier->Mutex);
      courier->Answer = std::move(answer);
    }
    courier->Changed.notify_all();
  }
}

}  // namespace

EngineQueueDevice::EngineQueueDevice(const PrintTarget& target, std::chrono::milliseconds answer_limit,
                                     const std::atomic<int>* interrupt, PageSinkMaker make_sink)
    : printer_(EnginePrinter::From(target)),
      answer_limit_(answer_limit),
      interrupt_(interrupt),
      make_sink_(make_sink ? std::move(make_sink) : PageSinkMaker(MakeEnginePageSink)) {}

EngineQueueDevice::~EngineQueueDevice() {
  if (!courier_) return;
  {
    const std::lock_guard lock(courier_->Mutex);
    courier_->Closed = true;
  }
  courier_->Changed.notify_all();
}

Canvas* EngineQueueDevice::BeginJob(int sheet, int count) { return Open(SheetJobName(sheet, count, set_number_)); }

Canvas* EngineQueueDevice::BeginAnswerKeyJob(int first_sheet, int last_sheet) {
  return Open(AnswerKeyJobName(set_number_, first_sheet, last_sheet));
}

Canvas* EngineQueueDevice::NewPage() {
  if (!job_) return nullptr;
  return AddPage();
}

Canvas* EngineQueueDevice::Open(const QString& name) {
  recorder_.reset();
  job_.emplace();
  job_->Name = name;
  return AddPage();
}

Canvas* EngineQueueDevice::AddPage() {
  recorder_.reset();
  job_->Pages.emplace_back();
  recorder_.emplace(job_->Pages.back());
  return &*recorder_;
}

bool EngineQueueDevice::EndJob() {
  if (!job_) return false;
  recorder_.reset();
  Job job = std::move(*job_);
  job_.reset();
  if (!Collect()) return false;  // the sheet before failed: this one stays here
  return HandOver(std::move(job));
}

void EngineQueueDevice::AbortJob() noexcept {
  recorder_.reset();
  job_.reset();
}

bool EngineQueueDevice::HandOver(Job job) {
  try {
    if (!courier_) {
      auto courier = std::make_shared<Courier>();
      auto counted = std::make_shared<Counted>();
      std::thread([courier, counted, printer = printer_, make_sink = make_sink_]() mutable {
        Deliver(courier, printer, make_sink);
        // The thread's own copies go first, then it no longer counts.
        printer = {};
        make_sink = {};
        counted.reset();
      }).detach();
      courier_ = std::move(courier);
    }
    {
      const std::lock_guard lock(courier_->Mutex);
      courier_->Next = std::move(job);
      courier_->Answer.reset();
      courier_->Deadline = Clock::now() + answer_limit_;
    }
    courier_->Changed.notify_all();
    on_its_way_ = true;
    return true;
  } catch (const std::bad_alloc&) {
    problem_ = {PrintProblem::Kind::OutOfMemory, printer_.Queue, {}};
  } catch (const std::system_error& e) {
    // No thread could be started: nothing was sent.
    problem_ = e.code() == std::errc::not_enough_memory
                   ? PrintProblem{PrintProblem::Kind::OutOfMemory, printer_.Queue, {}}
                   : PrintProblem{PrintProblem::Kind::InternalError, printer_.Queue, QString::fromLocal8Bit(e.what())};
  }
  return false;
}

int EngineQueueDevice::HandOversRunning() {
  const std::lock_guard lock(HandOvers().Mutex);
  return HandOvers().Threads;
}

bool EngineQueueDevice::WaitForHandOvers(std::chrono::milliseconds limit) {
  Running& r = HandOvers();
  std::unique_lock lock(r.Mutex);
  return r.Ended.wait_for(lock, limit, [&] { return r.Threads == 0; });
}

bool EngineQueueDevice::Collect() {
  if (!on_its_way_) return !problem_;
  on_its_way_ = false;
  std::unique_lock lock(courier_->Mutex);
  const auto answered = [this] { return courier_->Answer.has_value(); };
  WaitForAnswer(lock, courier_->Changed, courier_->Deadline, interrupt_, answered);
  if (!answered()) {
    // The thread ends once the system lets it go; it starts nothing more.
    courier_->Closed = true;
    lock.unlock();
    courier_->Changed.notify_all();
    ++unsure_;
    problem_ = {PrintProblem::Kind::ServiceNotAnswering, printer_.Queue, {}};
    return false;
  }
  problem_ = *courier_->Answer;
  courier_->Answer.reset();
  if (problem_) return false;
  ++through_;
  return true;
}

}  // namespace numoria
