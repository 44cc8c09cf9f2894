#include "printing/cups/print_service.h"

#include <cups/cups.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>

#include "printing/walk_away/walk_away.h"

namespace numoria {

using Clock = std::chrono::steady_clock;

// The connection of the run, used by one hand-over at a time, and the
// deadline of the hand-over under way. Closed by whoever lets go of it last:
// the run, or the thread of a sheet the run walked away from.
struct PrintService::Session {
  http_t* Http = nullptr;
  Clock::time_point At;
  bool Expired = false;

  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() { Disconnect(); }
  void Disconnect() {
    if (Http != nullptr) httpClose(Http);
    Http = nullptr;
  }
};

namespace {

using Session = PrintService::Session;

// libcups asks this after every second without a reply: 1 waits on.
int KeepWaiting(http_t*, void* data) {
  auto* session = static_cast<Session*>(data);
  if (Clock::now() < session->At) return 1;
  session->Expired = true;
  return 0;
}

// No password is ever asked for: libcups would otherwise ask on the terminal
// the program was started from, and wait there.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// The job's attributes: what Qt's own print engine sends for a QPrinter with
// the same settings, and monochrome printing, since a sheet is black on white.
class JobOptions {
 public:
  explicit JobOptions(const TargetByValue& t) {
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
    // 4 is landscape in IPP. (An empty "landscape" option would be encoded
    // as landscape=false, and the printer would turn the page upright.)
    Add("orientation-requested", portrait ? "3" : "4");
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

PrintProblem Problem(PrintProblem::Kind kind, const TargetByValue& t, const QString& detail = {}) {
  return {kind, t.Queue, detail};
}

// A status keyword as words: "client-error-document-format-not-supported"
// becomes "document format not supported".
QString KeywordWords(ipp_status_t status) {
  QString words = QString::fromUtf8(ippErrorString(status));
  for (const char* prefix : {"client-error-", "server-error-", "successful-"}) {
    if (words.startsWith(QLatin1String(prefix))) words.remove(0, static_cast<qsizetype>(std::strlen(prefix)));
  }
  return words.replace(QLatin1Char('-'), QLatin1Char(' '));
}

// What an IPP status that is not a success means for the teacher, in the
// service's own words where it gave some.
PrintProblem StatusProblem(ipp_status_t status, ipp_t* response, const TargetByValue& t) {
  QString words;
  if (ipp_attribute_t* message = ippFindAttribute(response, "status-message", IPP_TAG_ZERO)) {
    words = QString::fromUtf8(ippGetString(message, 0, nullptr)).trimmed();
  }
  if (words.isEmpty()) words = KeywordWords(status);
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

// Nothing is started once the run walked away from the sheet, or its
// deadline has passed.
bool Connect(Session& s, const SheetReply& h, PrintProblem& problem) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(s.At - Clock::now()).count();
  if (h.WalkedAway() || left <= 0) {
    s.Disconnect();
    problem.Cause = PrintProblem::Kind::ServiceNotReplying;
    return false;
  }
  if (s.Http != nullptr) return true;
  // The connection itself waits no longer than the deadline either.
  errno = 0;
  s.Http =
      httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, static_cast<int>(left), nullptr);
  const int error = errno;
  if (s.Http == nullptr) {
    const bool timed_out = error == ETIMEDOUT || Clock::now() >= s.At;
    problem.Cause = timed_out ? PrintProblem::Kind::ServiceNotReplying : PrintProblem::Kind::ServiceNotRunning;
    problem.Detail = QString::fromUtf8(cupsLastErrorString());
    return false;
  }
  httpSetTimeout(s.Http, 1.0, KeepWaiting, &s);
  return true;
}

PrintProblem SendPrintJob(Session& s, const SheetReply& h, const TargetByValue& target, const QByteArray& pdf,
                          const QString& title) {
  const QByteArray queue = target.Queue.toUtf8();
  const QByteArray job_name = title.toUtf8();
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   queue.constData());
  const QByteArray resource = "/printers/" + queue;
  const JobOptions options(target);

  // A second round only after the scheduler asked who we are: it read
  // nothing of the job then. Both rounds share the sheet's one deadline.
  for (int round = 0; round < 2; ++round) {
    PrintProblem problem;
    if (!Connect(s, h, problem)) {
      problem.Where = target.Queue;
      return problem;
    }
    ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, job_name.constData());
    options.EncodeInto(request);

    s.Expired = false;
    http_status_t status =
        cupsSendRequest(s.Http, request, resource.constData(), ippLength(request) + static_cast<size_t>(pdf.size()));
    if (status == HTTP_STATUS_CONTINUE) status = cupsWriteRequestData(s.Http, pdf.constData(), pdf.size());
    ipp_t* response = status == HTTP_STATUS_CONTINUE ? cupsGetResponse(s.Http, resource.constData()) : nullptr;
    ippDelete(request);

    if (response == nullptr) {
      const int error = httpError(s.Http);
      const http_status_t http_status =
          status >= HTTP_STATUS_BAD_REQUEST && status != HTTP_STATUS_ERROR ? status : httpGetStatus(s.Http);
      const QString words = QString::fromUtf8(cupsLastErrorString());
      if (s.Expired || error == ETIMEDOUT || Clock::now() >= s.At) {
        // The job may or may not be with the scheduler: nothing more is sent
        // on this connection.
        s.Disconnect();
        return Problem(PrintProblem::Kind::ServiceNotReplying, target);
      }
      const bool unauthorized = http_status == HTTP_STATUS_UNAUTHORIZED;
      if (unauthorized && round == 0) continue;
      s.Disconnect();
      if (unauthorized || http_status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED) {
        return Problem(PrintProblem::Kind::NotAllowed, target, words);
      }
      if (http_status >= HTTP_STATUS_BAD_REQUEST && http_status < HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED) {
        // A reply, but not one in IPP: what the web server of the service said.
        return Problem(PrintProblem::Kind::HttpError, target,
                       QStringLiteral("%1 %2").arg(QString::number(static_cast<int>(http_status)),
                                                   QString::fromUtf8(httpStatus(http_status))));
      }
      return Problem(PrintProblem::Kind::ServiceNotRunning, target, words);
    }
    const ipp_status_t ipp_status = ippGetStatusCode(response);
    const PrintProblem result =
        ipp_status <= IPP_STATUS_OK_CONFLICTING ? PrintProblem{} : StatusProblem(ipp_status, response, target);
    ippDelete(response);
    return result;
  }
  return Problem(PrintProblem::Kind::NotAllowed, target);
}

PrintProblem PrintWithin(Session& s, const SheetReply& h, const TargetByValue& target, const QByteArray& pdf,
                         const QString& title) {
  PrintProblem problem = SendPrintJob(s, h, target, pdf, title);
  if (problem.Cause != PrintProblem::Kind::QueueGone || h.WalkedAway()) return problem;
  // A printer found on the network may have no queue yet: the scheduler makes
  // one when asked about the printer. The scheduler turned the job away
  // before printing anything, so sending it again cannot print it twice.
  // These calls may wait on the network far longer than the deadline; the
  // run does not wait for them, and nothing is sent once it stopped waiting.
  PrintProblem connecting;
  if (!Connect(s, h, connecting)) return problem;
  const QByteArray name = target.Queue.toUtf8();
  cups_dest_t* dest = cupsGetNamedDest(s.Http, name.constData(), nullptr);
  if (dest == nullptr) return problem;
  if (cups_dinfo_t* info = cupsCopyDestInfo(s.Http, dest)) {
    cupsFreeDestInfo(info);
    problem = SendPrintJob(s, h, target, pdf, title);
  }
  cupsFreeDests(1, dest);
  return problem;
}

// The thread of one sheet on its way. It owns its copies of everything.
void HandOver(const std::shared_ptr<Session>& session, SheetReply& reply, const TargetByValue& target,
              const QByteArray& pdf, const QString& title) noexcept {
  PrintProblem problem;
  try {
    cupsSetPasswordCB2(NoPassword, nullptr);
    session->At = reply.Deadline();
    problem = PrintWithin(*session, reply, target, pdf, title);
  } catch (...) {
    problem = ProblemOfException(std::current_exception(), target.Queue);
  }
  reply.Give(std::move(problem));
}

}  // namespace

PrintService::PrintService(std::chrono::milliseconds reply_limit, const std::atomic<int>* interrupt)
    : sheet_(reply_limit, interrupt) {}

// A sheet still on its way is left to its thread: the run does not wait.
PrintService::~PrintService() = default;

PrintProblem PrintService::Send(const PrintTarget& target, const QByteArray& pdf, const QString& title) {
  try {
    if (!session_) session_ = std::make_shared<Session>();
    std::shared_ptr<SheetReply> reply = sheet_.Next();
    // The thread draws nothing: it gets the settings without the PDF engine.
    WalkAwayThreads::Start([session = session_, reply, settings = target.ByValue(), pdf, title] {
      HandOver(session, *reply, settings, pdf, title);
    });
    sheet_.Sent(std::move(reply));
    return {};
  } catch (...) {
    // No thread could be started: nothing was sent.
    return ProblemOfException(std::current_exception(), target.Queue);
  }
}

std::optional<PrintProblem> PrintService::Collect() {
  std::optional<PrintProblem> reply = sheet_.Collect();
  // The thread keeps the connection; a later sheet would get one of its own.
  if (!reply) session_.reset();
  return reply;
}

namespace {

QString DestName(const cups_dest_t& d) {
  const QString name = QString::fromUtf8(d.name);
  return d.instance != nullptr ? name + u'/' + QString::fromUtf8(d.instance) : name;
}

// What went wrong with the last request of this thread, if the service
// could not be asked at all.
PrintProblem LastRequestProblem() {
  const ipp_status_t status = cupsLastError();
  if (status <= IPP_STATUS_OK_CONFLICTING || status == IPP_STATUS_ERROR_NOT_FOUND) return {};
  return {PrintProblem::Kind::ServiceNotRunning, QString(), QString::fromUtf8(cupsLastErrorString())};
}

// A connection to the scheduler of this user's settings, or null with
// ServiceNotRunning in `problem` when it takes none.
http_t* ConnectToScheduler(PrintProblem& problem) {
  errno = 0;
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
  if (http == nullptr) {
    const int error = errno;
    problem = {PrintProblem::Kind::ServiceNotRunning, QString(),
               error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString::fromUtf8(cupsLastErrorString())};
  }
  return http;
}

}  // namespace

PrinterList PrintService::ListQueues() {
  cupsSetPasswordCB2(NoPassword, nullptr);
  PrinterList queues;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    queues.Names << DestName(dests[i]);
    if (dests[i].is_default) queues.Default = DestName(dests[i]);
  }
  cupsFreeDests(count, dests);
  if (count == 0) queues.Problem = LastRequestProblem();
  return queues;
}

QString PrintService::DefaultQueue(PrintProblem& problem) {
  cupsSetPasswordCB2(NoPassword, nullptr);
  // Connected first: "no default" and "no service to ask" look alike
  // afterwards.
  http_t* http = ConnectToScheduler(problem);
  if (http == nullptr) return {};
  cups_dest_t* dest = cupsGetNamedDest(http, nullptr, nullptr);
  QString name;
  if (dest != nullptr) {
    name = DestName(*dest);
    cupsFreeDests(1, dest);
  } else {
    problem = LastRequestProblem();
  }
  httpClose(http);
  return name;
}

PrintProblem PrintService::ConnectionProblem() {
  PrintProblem problem;
  if (http_t* http = ConnectToScheduler(problem)) httpClose(http);
  return problem;
}

PrintProblem PrintService::Print(const PrintTarget& target, const QByteArray& pdf, const QString& title) {
  if (PrintProblem problem = Send(target, pdf, title)) return problem;
  if (std::optional<PrintProblem> reply = Collect()) return *reply;
  return Problem(PrintProblem::Kind::ServiceNotReplying, target);
}

}  // namespace numoria
