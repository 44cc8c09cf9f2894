#include "printing/print_service.h"

#include <cups/cups.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace numoria {

// The end of the current request's wait, and whether it came.
struct PrintService::Deadline {
  std::chrono::steady_clock::time_point At;
  bool Expired = false;
};

namespace {

// libcups asks this after every second without an answer: 1 waits on.
int KeepWaiting(http_t*, void* data) {
  auto* deadline = static_cast<PrintService::Deadline*>(data);
  if (std::chrono::steady_clock::now() < deadline->At) return 1;
  deadline->Expired = true;
  return 0;
}

// The job's attributes: what Qt's own print engine sends for a QPrinter with
// the same settings, and monochrome printing, since a sheet is black on white.
class JobOptions {
 public:
  explicit JobOptions(const PrintTarget& t) {
    Add("document-format", "application/pdf");
    Add("media", t.Layout.pageSize().key().toUtf8());
    if (t.Copies > 1) {
      Add("copies", QByteArray::number(t.Copies));
      if (t.Collate) Add("Collate", "True");
    }
    const bool portrait = t.Layout.orientation() == QPageLayout::Portrait;
    switch (t.Duplex) {
      case QPrinter::DuplexNone: Add("sides", "one-sided"); break;
      case QPrinter::DuplexAuto: Add("sides", portrait ? "two-sided-long-edge" : "two-sided-short-edge"); break;
      case QPrinter::DuplexLongSide: Add("sides", "two-sided-long-edge"); break;
      case QPrinter::DuplexShortSide: Add("sides", "two-sided-short-edge"); break;
    }
    if (!portrait) Add("landscape", "");
    Add("print-color-mode", "monochrome");
    for (qsizetype i = 0; i + 1 < t.Options.size(); i += 2) Add(t.Options[i].toUtf8(), t.Options[i + 1].toUtf8());
  }
  ~JobOptions() { cupsFreeOptions(count_, options_); }
  JobOptions(const JobOptions&) = delete;
  JobOptions& operator=(const JobOptions&) = delete;

  void EncodeInto(ipp_t* request) const {
    cupsEncodeOptions2(request, count_, options_, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, count_, options_, IPP_TAG_JOB);
  }

 private:
  void Add(const QByteArray& name, const QByteArray& value) {
    count_ = cupsAddOption(name.constData(), value.constData(), count_, &options_);
  }
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

PrintProblem Problem(PrintProblem::Kind kind, const PrintTarget& t, const QString& detail = {}) {
  return {kind, t.Queue, detail};
}

// What an IPP status that is not a success means for the teacher.
PrintProblem StatusProblem(ipp_status_t status, const char* message, const PrintTarget& t) {
  const QString words = QString::fromUtf8(message != nullptr && *message != '\0' ? message : ippErrorString(status));
  switch (status) {
    case IPP_STATUS_ERROR_NOT_FOUND: return Problem(PrintProblem::Kind::QueueGone, t, words);
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return Problem(PrintProblem::Kind::QueueNotAccepting, t, words);
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED: return Problem(PrintProblem::Kind::NotAllowed, t, words);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE: return Problem(PrintProblem::Kind::ServiceNotRunning, t, words);
    default: return Problem(PrintProblem::Kind::JobRefused, t, words);
  }
}

}  // namespace

PrintService::PrintService(std::chrono::milliseconds answer_limit)
    : answer_limit_(answer_limit), deadline_(std::make_unique<Deadline>()) {}

PrintService::~PrintService() { Disconnect(); }

bool PrintService::Connect(PrintProblem& problem) {
  if (http_ != nullptr) return true;
  http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                       static_cast<int>(answer_limit_.count()), nullptr);
  if (http_ == nullptr) {
    problem.Cause = PrintProblem::Kind::ServiceNotRunning;
    problem.Detail = QString::fromUtf8(cupsLastErrorString());
    return false;
  }
  httpSetTimeout(http_, 1.0, KeepWaiting, deadline_.get());
  return true;
}

void PrintService::Disconnect() {
  if (http_ != nullptr) httpClose(http_);
  http_ = nullptr;
}

PrintProblem PrintService::Print(const PrintTarget& target, const QByteArray& pdf, const QString& title) {
  PrintProblem problem = SendPrintJob(target, pdf, title);
  if (problem.Cause != PrintProblem::Kind::QueueGone) return problem;
  // A printer found on the network may have no queue yet: the scheduler makes
  // one when asked about the printer. The scheduler turned the job away
  // before printing anything, so sending it again cannot print it twice.
  const QByteArray name = target.Queue.toUtf8();
  cups_dest_t* dest = cupsGetNamedDest(http_, name.constData(), nullptr);
  if (dest == nullptr) return problem;
  if (cups_dinfo_t* info = cupsCopyDestInfo(http_, dest)) {
    cupsFreeDestInfo(info);
    problem = SendPrintJob(target, pdf, title);
  }
  cupsFreeDests(1, dest);
  return problem;
}

PrintProblem PrintService::SendPrintJob(const PrintTarget& target, const QByteArray& pdf, const QString& title) {
  const QByteArray queue = target.Queue.toUtf8();
  const QByteArray job_name = title.toUtf8();
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   queue.constData());
  const QByteArray resource = "/printers/" + queue;
  const JobOptions options(target);

  // A second round only after the scheduler asked who we are: it read
  // nothing of the job then.
  for (int round = 0; round < 2; ++round) {
    PrintProblem problem;
    if (!Connect(problem)) {
      problem.Where = target.Queue;
      return problem;
    }
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job_name.constData());
    options.EncodeInto(request);

    deadline_->At = std::chrono::steady_clock::now() + answer_limit_;
    deadline_->Expired = false;
    http_status_t status =
        cupsSendRequest(http_, request, resource.constData(), ippLength(request) + static_cast<size_t>(pdf.size()));
    if (status == HTTP_STATUS_CONTINUE) status = cupsWriteRequestData(http_, pdf.constData(), pdf.size());
    ipp_t* response = status == HTTP_STATUS_CONTINUE ? cupsGetResponse(http_, resource.constData()) : nullptr;
    ippDelete(request);

    if (response == nullptr) {
      const int error = httpError(http_);
      const bool unauthorized = httpGetStatus(http_) == HTTP_STATUS_UNAUTHORIZED;
      const QString words = QString::fromUtf8(cupsLastErrorString());
      if (deadline_->Expired || error == ETIMEDOUT) {
        // The job may or may not be with the scheduler: nothing more is sent
        // on this connection.
        Disconnect();
        return Problem(PrintProblem::Kind::ServiceNotAnswering, target);
      }
      if (unauthorized && round == 0) continue;
      Disconnect();
      if (unauthorized) return Problem(PrintProblem::Kind::NotAllowed, target, words);
      return Problem(PrintProblem::Kind::ServiceNotRunning, target, words);
    }
    const ipp_status_t ipp_status = ippGetStatusCode(response);
    ipp_attribute_t* message = ippFindAttribute(response, "status-message", IPP_TAG_TEXT);
    const PrintProblem result =
        ipp_status <= IPP_STATUS_OK_CONFLICTING
            ? PrintProblem{}
            : StatusProblem(ipp_status, message ? ippGetString(message, 0, nullptr) : nullptr, target);
    ippDelete(response);
    return result;
  }
  return Problem(PrintProblem::Kind::NotAllowed, target);
}

}  // namespace numoria
