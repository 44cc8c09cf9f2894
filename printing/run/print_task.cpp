#include "printing/run/print_task.h"

#include <QPointer>
#include <new>

namespace numoria {

class PrintTask::Control final : public RunControl {
 public:
  explicit Control(PrintTask& task) : task_(&task) {}
  bool CancelRequested() const override { return task_->cancel_.load(); }
  void SheetDone(int done, int count) override {
    // Posted to the task's own thread (the window's); the task outlives its
    // thread, so it is there when the call arrives.
    QMetaObject::invokeMethod(
        task_, [task = task_, done, count] { emit task->progressed(done, count); }, Qt::QueuedConnection);
  }

 private:
  PrintTask* task_;
};

PrintTask::PrintTask(std::unique_ptr<PrintDevice> device, const GlyphStore& glyphs, const SheetTable& sheets,
                     const RunSettings& settings, SheetDrawer draw, QObject* parent)
    : PrintTask(What::Sheets, std::move(device), glyphs, sheets, settings, std::move(draw), parent) {}

PrintTask::PrintTask(What what, std::unique_ptr<PrintDevice> device, const GlyphStore& glyphs, const SheetTable& sheets,
                     const RunSettings& settings, SheetDrawer draw, QObject* parent)
    : QObject(parent),
      what_(what),
      device_(std::move(device)),
      glyphs_(glyphs),
      sheets_(sheets),
      settings_(settings),
      draw_(std::move(draw)),
      saves_to_file_(device_->SavesToFile()) {
  qRegisterMetaType<RunResult>();
}

PrintTask::~PrintTask() {
  if (thread_) {
    cancel_ = true;
    thread_->wait();
  }
}

void PrintTask::Start() {
  if (thread_) return;
  thread_.reset(QThread::create([this]() noexcept {
    // PrintRun lets nothing escape; this is the last line of defence of the
    // program, should anything around it fail all the same.
    try {
      Control control(*this);
      result_ = what_ == What::AnswerKey ? PrintAnswerKey(*device_, glyphs_, sheets_, settings_, &control)
                                         : PrintRun(*device_, glyphs_, sheets_, settings_, draw_, &control);
    } catch (const std::bad_alloc&) {
      result_.Problem.Cause = PrintProblem::Kind::OutOfMemory;
    } catch (...) {
      result_.Problem.Cause = PrintProblem::Kind::InternalError;
    }
    device_.reset();  // the run's device goes on the run's thread
  }));
  thread_->setObjectName(QStringLiteral("print run"));
  connect(thread_.get(), &QThread::finished, this, [this] { emit finished(result_); });
  thread_->start();
}

void PrintTask::Cancel() { cancel_ = true; }

}  // namespace numoria
