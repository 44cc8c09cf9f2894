#include "printing/engine/engine_queue_device.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <utility>

#include "printing/run/job_names.h"
#include "printing/walk_away/walk_away.h"

namespace numoria {

// The one job handed over and not yet taken, with the reply it waits for,
// and whether the run is over (the thread starts nothing more then).
// Guarded by Mutex; Changed wakes the thread.
struct EngineQueueDevice::HandOverLine {
  struct Sheet {
    Job Drawn;  // its name and recorded pages
    std::shared_ptr<SheetReply> Reply;
  };
  std::mutex Mutex;
  std::condition_variable Changed;
  std::optional<Sheet> Next;
  bool Closed = false;
};

namespace {

using HandOverLine = EngineQueueDevice::HandOverLine;
using Job = EngineQueueDevice::Job;

// The problem of a sink, in the printer's name, never an empty one.
PrintProblem Failed(PrintProblem problem, const TargetByValue& printer) {
  if (!problem) problem.Cause = PrintProblem::Kind::JobRefused;
  if (problem.Where.isEmpty()) problem.Where = printer.Queue;
  return problem;
}

// One job, on the hand-over thread: the printer made, the job opened, every
// page drawn again, the job ended. Nothing is begun once the run walked away.
PrintProblem PrintOne(const SheetReply& reply, const TargetByValue& printer, const PageSinkMaker& make_sink,
                      const Job& job) noexcept {
  try {
    PrintProblem problem;
    const std::unique_ptr<PageSink> sink = make_sink(printer, problem);
    if (!sink) return Failed(problem, printer);
    if (reply.WalkedAway()) return {PrintProblem::Kind::ServiceNotReplying, printer.Queue, {}};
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
  } catch (...) {
    return ProblemOfException(std::current_exception(), printer.Queue);
  }
}

// The hand-over thread: job after job, until the run is over or walked away
// from a job. It owns its copies of the printer and of the maker; the sink of
// a job lives and dies here.
void Deliver(HandOverLine& line, const TargetByValue& printer, const PageSinkMaker& make_sink) noexcept {
  for (;;) {
    std::optional<HandOverLine::Sheet> sheet;
    {
      std::unique_lock lock(line.Mutex);
      line.Changed.wait(lock, [&] { return line.Next.has_value() || line.Closed; });
      if (line.Closed) return;
      sheet = std::move(line.Next);
      line.Next.reset();
    }
    PrintProblem reply = PrintOne(*sheet->Reply, printer, make_sink, sheet->Drawn);
    sheet->Drawn = {};
    sheet->Reply->Give(std::move(reply));
    if (sheet->Reply->WalkedAway()) return;
  }
}

}  // namespace

EngineQueueDevice::EngineQueueDevice(const PrintTarget& target, std::chrono::milliseconds reply_limit,
                                     const std::atomic<int>* interrupt, PageSinkMaker make_sink)
    : SheetQueueDevice(target.Queue, target.PrintableSize()),
      printer_(target.ByValue()),
      make_sink_(make_sink ? std::move(make_sink) : PageSinkMaker(MakeEnginePageSink)),
      sheet_(reply_limit, interrupt) {}

EngineQueueDevice::~EngineQueueDevice() {
  if (!line_) return;
  {
    const std::lock_guard lock(line_->Mutex);
    line_->Closed = true;
  }
  line_->Changed.notify_all();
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
    if (!line_) {
      auto line = std::make_shared<HandOverLine>();
      WalkAwayThreads::Start(
          [line, printer = printer_, make_sink = make_sink_] { Deliver(*line, printer, make_sink); });
      line_ = std::move(line);
    }
    std::shared_ptr<SheetReply> reply = sheet_.Next();
    {
      const std::lock_guard lock(line_->Mutex);
      line_->Next.emplace(HandOverLine::Sheet{std::move(job), reply});
    }
    line_->Changed.notify_all();
    sheet_.Sent(std::move(reply));
    return true;
  } catch (...) {
    // No thread could be started: nothing was sent.
    Fail(ProblemOfException(std::current_exception(), printer_.Queue));
  }
  return false;
}

}  // namespace numoria
