#pragma once
// Handing PDF documents to the print service (CUPS) as jobs, with a time limit.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <memory>

#include "printing/print_problem.h"
#include "printing/print_target.h"

typedef struct _http_s http_t;

namespace numoria {

// One connection to the scheduler for the jobs of a run. Every request
// carries a time limit: a scheduler that does not answer within it ends the
// request (its outcome is then unknown: the scheduler may still print the job
// once it answers again). Used on one thread.
class PrintService {
 public:
  explicit PrintService(std::chrono::milliseconds answer_limit);
  ~PrintService();
  PrintService(const PrintService&) = delete;
  PrintService& operator=(const PrintService&) = delete;

  // Sends `pdf` to the target's queue as one job named `title`, with the
  // paper, copies, sides and properties of the target. None when the
  // scheduler accepted the job.
  PrintProblem Print(const PrintTarget& target, const QByteArray& pdf, const QString& title);

  // The end of the current request's wait (public for libcups's callback).
  struct Deadline;

 private:
  bool Connect(PrintProblem& problem);
  void Disconnect();
  PrintProblem SendPrintJob(const PrintTarget& target, const QByteArray& pdf, const QString& title);

  std::chrono::milliseconds answer_limit_;
  std::unique_ptr<Deadline> deadline_;
  http_t* http_ = nullptr;
};

}  // namespace numoria
