#pragma once
// What the hand-over thread of EngineQueueDevice prints on: a printer, one
// job at a time, and what it knows of that printer, by value.

#include <QString>
#include <functional>
#include <memory>

#include "printing/run/print_problem.h"
#include "printing/run/print_target.h"

namespace numoria {

class Canvas;

// One printer's jobs, driven by the hand-over thread and used on it alone.
// Any call may wait as long as the system's printing does.
//
// BeginJob opens the job `name` with the canvas of its first page; null when
// the printer could not be opened (nothing was sent then). NewPage is the
// canvas of a further page (null when it failed). EndJob ends the job and
// hands it to the printer's driver; false when the engine said so. AbortJob
// throws the open job away, as far as the engine can. Problem() says what
// failed, in the program's terms.
class PageSink {
 public:
  virtual ~PageSink() = default;
  virtual Canvas* BeginJob(const QString& name) = 0;
  virtual Canvas* NewPage() = 0;
  virtual bool EndJob() = 0;
  virtual void AbortJob() noexcept = 0;
  virtual PrintProblem Problem() const = 0;
};

// Makes the sink of one job for `printer`, on the hand-over thread (asking
// the system about the printer may wait). Null, with `problem` set, when
// there is no such printer or it cannot print on the paper.
using PageSinkMaker = std::function<std::unique_ptr<PageSink>(const TargetByValue& printer, PrintProblem& problem)>;

// The sink over Qt's print engine: a QPrinter in its native format for the
// named printer (QueueGone when the system lists no printer of that name).
std::unique_ptr<PageSink> MakeEnginePageSink(const TargetByValue& printer, PrintProblem& problem);

}  // namespace numoria
