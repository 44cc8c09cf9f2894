#include "support/spooler.h"

#include <arpa/inet.h>
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace numoria::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kSystemBus = "/run/dbus/system_bus_socket";

// Starts `argv` with `env` added to this process's environment. Everything
// the child needs is made before the fork: the test process has other threads
// (a sheet's hand-over may still be talking to a print service), and one of
// them may hold a lock of the allocator at the moment of the fork, so the
// child calls nothing but async-signal-safe functions before exec.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, int out_fd) {
  std::vector<std::string> environment;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('=') + 1);
    const bool replaced =
        std::any_of(env.begin(), env.end(), [&](const std::string& v) { return v.starts_with(name); });
    if (!replaced) environment.push_back(entry);
  }
  environment.insert(environment.end(), env.begin(), env.end());
  std::vector<char*> envp;
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> arguments = argv;
  std::vector<char*> args;
  for (std::string& a : arguments) args.push_back(a.data());
  args.push_back(nullptr);
  const int null_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);

  const pid_t pid = fork();
  if (pid != 0) {
    if (null_fd >= 0) close(null_fd);
    return pid;
  }
  setpgid(0, 0);
  // Whatever becomes of the test, its daemons do not outlive it.
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (out_fd >= 0) {
    dup2(out_fd, 1);
    dup2(out_fd, 2);
  }
  if (null_fd >= 0) dup2(null_fd, 0);
  execvpe(args[0], args.data(), envp.data());
  _exit(127);
}

int FreeLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    throw std::runtime_error("no free loopback port");
  }
  close(fd);
  return ntohs(addr.sin_port);
}

bool Answers(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<std::uint16_t>(port));
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

bool SystemBusAnswers() {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", kSystemBus);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

template <typename Pred>
bool WaitFor(Pred pred, std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  while (std::chrono::steady_clock::now() < until) {
    if (pred()) return true;
    std::this_thread::sleep_for(50ms);
  }
  return pred();
}

// One private spooler at a time on the machine. The system D-Bus and the
// avahi-daemon a spooler starts (when none runs) go with it, and with avahi
// gone the emulated printer of any other spooler still running exits
// ("Avahi server crashed"): its jobs would never complete. So a spooler of
// a second test program started meanwhile (a sanitizer run beside a normal
// one, the Windows test beside either) waits its turn. The lock goes with
// the process, however it ends.
constexpr const char* kTurnLock = "/tmp/numoria-spooler.lock";
constexpr auto kLongestTurnWait = 90s;

int WaitForTurn() {
  const int fd = open(kTurnLock, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw std::runtime_error(std::string("cannot open ") + kTurnLock);
  if (!WaitFor([fd] { return flock(fd, LOCK_EX | LOCK_NB) == 0; }, kLongestTurnWait)) {
    char holder[32] = {};
    const ssize_t read_bytes = pread(fd, holder, sizeof holder - 1, 0);
    static_cast<void>(read_bytes);
    close(fd);
    throw std::runtime_error("another private print spooler (process " + std::string(holder) + ") has run for over " +
                             std::to_string(kLongestTurnWait.count()) + " s; one at a time on a machine");
  }
  // The holder's process id, for the message of a spooler left waiting.
  const std::string pid = std::to_string(getpid());
  if (ftruncate(fd, 0) == 0) {
    const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
    static_cast<void>(written);
  }
  return fd;
}

http_t* Connect(int port) {
  http_t* http = httpConnect2("127.0.0.1", port, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 1, 30000, nullptr);
  if (http == nullptr) throw std::runtime_error("the scheduler cannot be reached");
  return http;
}

// The queue's default paper as the scheduler has it: its media-default, and
// the DefaultPageSize of the PPD it hands out (what Qt reads). Empty where
// there is none yet.
struct QueuePaper {
  std::string Media;
  std::string PageSize;
};

QueuePaper PaperOf(int port, const std::string& queue, const fs::path& scratch) {
  QueuePaper paper;
  http_t* http = Connect(port);
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "127.0.0.1", port, "/printers/%s",
                   queue.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "media-default");
  if (ipp_t* response = cupsDoRequest(http, request, "/")) {
    if (ipp_attribute_t* a = ippFindAttribute(response, "media-default", IPP_TAG_ZERO)) {
      if (const char* media = ippGetString(a, 0, nullptr)) paper.Media = media;
    }
    ippDelete(response);
  }
  const std::string ppd = (scratch / (queue + ".ppd")).string();
  const int fd = open(ppd.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const http_status_t got = fd < 0 ? HTTP_STATUS_ERROR : cupsGetFd(http, ("/printers/" + queue + ".ppd").c_str(), fd);
  if (fd >= 0) close(fd);
  if (got == HTTP_STATUS_OK) {
    std::ifstream in(ppd);
    const std::string key = "*DefaultPageSize:";
    for (std::string line; std::getline(in, line);) {
      if (line.compare(0, key.size(), key) != 0) continue;
      const std::size_t at = line.find_first_not_of(" \t", key.size());
      if (at != std::string::npos) paper.PageSize = line.substr(at, line.find_last_not_of(" \t\r") + 1 - at);
    }
  }
  std::error_code ignored;
  fs::remove(ppd, ignored);
  httpClose(http);
  return paper;
}

void Write(const fs::path& file, const std::string& text) {
  std::ofstream out(file);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log) {
  const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_ = Spawn(argv, env, fd);
  if (fd >= 0) close(fd);
  if (pid_ < 0) throw std::runtime_error("cannot start " + argv[0]);
}

Child::~Child() { Stop(); }

bool Child::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    pid_ = -1;
    return false;
  }
  return true;
}

void Child::Signal(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

void Child::Stop() {
  if (!Running()) return;
  kill(pid_, SIGTERM);
  const bool gone = WaitFor([this] { return !Running(); }, 5000ms);
  if (!gone) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
}

int RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::string* output) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return -1;
  const pid_t pid = Spawn(argv, env, pipe_fds[1]);
  close(pipe_fds[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
  close(pipe_fds[0]);
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PrivateSpooler::PrivateSpooler() : turn_(WaitForTurn()) {
  try {
    // The scheduler's filters run as lp: the directory must be searchable.
    char name[] = "/tmp/numoria-spooler.XXXXXX";
    if (mkdtemp(name) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = name;
    chmod(dir_.c_str(), 0755);
    const fs::path d(dir_);
    for (const char* sub : {"etc", "spool", "cache", "state", "tmp", "log", "jobs"}) fs::create_directory(d / sub);
    // The scheduler's temporary files are written by its filters, as lp.
    RunTool({"chown", "root:lp", (d / "tmp").string()});
    chmod((d / "tmp").c_str(), 01770);

    const int cups_port = FreeLoopbackPort();
    printer_port_ = FreeLoopbackPort();
    server_ = "127.0.0.1:" + std::to_string(cups_port);
    const std::string bus_env = std::string("DBUS_SYSTEM_BUS_ADDRESS=unix:path=") + kSystemBus;

    // Multicast DNS on the loopback interface only: nothing leaves the machine.
    std::string link;
    RunTool({"ip", "link", "show", "lo"}, {}, &link);
    // The interface's flags are put back as they were when the spooler goes.
    if (link.find("MULTICAST") == std::string::npos) {
      restore_multicast_off_ = RunTool({"ip", "link", "set", "lo", "multicast", "on"}) == 0;
    }

    if (!SystemBusAnswers()) {
      // A bus that starts no services: no colord or others left behind.
      fs::create_directories("/run/dbus");
      fs::remove(kSystemBus);
      Write(d / "etc/dbus.conf",
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>system</type><listen>unix:path=" +
                std::string(kSystemBus) +
                "</listen>"
                "<auth>EXTERNAL</auth><policy context=\"default\"><allow user=\"*\"/><allow own=\"*\"/>"
                "<allow send_type=\"method_call\"/><allow send_type=\"signal\"/>"
                "<allow send_requested_reply=\"true\" send_type=\"method_return\"/>"
                "<allow send_requested_reply=\"true\" send_type=\"error\"/>"
                "<allow receive_type=\"method_call\"/><allow receive_type=\"method_return\"/>"
                "<allow receive_type=\"error\"/><allow receive_type=\"signal\"/>"
                "<allow send_destination=\"*\"/></policy></busconfig>\n");
      children_.push_back(
          new Child({"dbus-daemon", "--config-file=" + (d / "etc/dbus.conf").string(), "--nofork", "--nopidfile"}, {},
                    (d / "log/dbus.log").string()));
      if (!WaitFor(SystemBusAnswers, 10000ms)) throw std::runtime_error("the D-Bus system bus did not start");
    }
    if (RunTool({"avahi-daemon", "--check"}) != 0) {
      Write(d / "etc/avahi.conf", "[server]\nallow-interfaces=lo\nuse-ipv6=no\n[publish]\npublish-workstation=no\n");
      fs::create_directories("/run/avahi-daemon");
      children_.push_back(
          new Child({"avahi-daemon", "--no-drop-root", "--no-rlimits", "-f", (d / "etc/avahi.conf").string()},
                    {bus_env}, (d / "log/avahi.log").string()));
      if (!WaitFor([] { return RunTool({"avahi-daemon", "--check"}) == 0; }, 10000ms)) {
        throw std::runtime_error("avahi-daemon did not start");
      }
    }

    StartPrinter();

    // No limit on the jobs the scheduler keeps: a benchmark sends hundreds.
    Write(d / "etc/cupsd.conf", "Listen 127.0.0.1:" + std::to_string(cups_port) +
                                    "\nWebInterface No\nBrowsing No\nLogLevel warn\nMaxJobs 0\n"
                                    "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
                                    "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    Write(d / "etc/cups-files.conf", "ServerRoot " + dir_ + "/etc\nRequestRoot " + dir_ + "/spool\nCacheDir " + dir_ +
                                         "/cache\nStateDir " + dir_ + "/state\nTempDir " + dir_ + "/tmp\nErrorLog " +
                                         dir_ + "/log/error_log\nAccessLog " + dir_ + "/log/access_log\nPageLog " +
                                         dir_ + "/log/page_log\nPrintcap " + dir_ +
                                         "/etc/printcap\nUser lp\nGroup lp\n");
    cups_port_ = cups_port;
    StartScheduler();
  } catch (...) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) delete *it;
    children_.clear();
    if (restore_multicast_off_) RunTool({"ip", "link", "set", "lo", "multicast", "off"});
    close(turn_);
    throw;
  }
}

void PrivateSpooler::StartScheduler() {
  const fs::path d(dir_);
  const std::string bus_env = std::string("DBUS_SYSTEM_BUS_ADDRESS=unix:path=") + kSystemBus;
  scheduler_ =
      new Child({"cupsd", "-f", "-c", (d / "etc/cupsd.conf").string(), "-s", (d / "etc/cups-files.conf").string()},
                {bus_env}, (d / "log/cupsd.log").string());
  children_.push_back(scheduler_);
  const int port = cups_port_;
  if (!WaitFor([port] { return Answers(port); }, 15000ms)) {
    throw std::runtime_error("the scheduler did not start; see " + dir_ + "/log");
  }
}

void PrivateSpooler::StopScheduler() { scheduler_->Signal(SIGSTOP); }

void PrivateSpooler::ContinueScheduler() { scheduler_->Signal(SIGCONT); }

void PrivateSpooler::KillScheduler() {
  scheduler_->Signal(SIGKILL);
  WaitFor([this] { return !scheduler_->Running(); }, 5000ms);
}

void PrivateSpooler::RestartScheduler() {
  children_.erase(std::remove(children_.begin(), children_.end(), scheduler_), children_.end());
  delete scheduler_;
  StartScheduler();
  // A scheduler killed before it wrote its queues down has lost them.
  std::string queues;
  RunTool({"lpstat", "-p"}, ToolEnv(), &queues);
  if (queues.find(std::string("printer ") + kQueue + " ") == std::string::npos) AddQueue();
  if (letter_queue_ && queues.find(std::string("printer ") + kLetterQueue + " ") == std::string::npos) {
    AddLetterQueue();
  }
}

void PrivateSpooler::StartPrinter() {
  const fs::path d(dir_);
  const std::string bus_env = std::string("DBUS_SYSTEM_BUS_ADDRESS=unix:path=") + kSystemBus;
  printer_ =
      new Child({"ippeveprinter", "-p", std::to_string(printer_port_), "-n", "localhost", "-d", (d / "jobs").string(),
                 "-k", "-c", "/bin/true", "-f", "application/pdf,image/pwg-raster", "Numoria Test Printer"},
                {bus_env}, (d / "log/printer.log").string());
  children_.push_back(printer_);
}

PrivateSpooler::~PrivateSpooler() {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) delete *it;
  if (restore_multicast_off_) RunTool({"ip", "link", "set", "lo", "multicast", "off"});
  std::error_code ignored;
  if (std::getenv("NUMORIA_KEEP_SPOOLER") == nullptr) fs::remove_all(dir_, ignored);
  close(turn_);
}

std::vector<std::string> PrivateSpooler::ToolEnv() const { return {"CUPS_SERVER=" + server_}; }

void PrivateSpooler::Lp(const std::vector<std::string>& argv) {
  std::string out;
  if (RunTool(argv, ToolEnv(), &out) != 0) throw std::runtime_error(argv[0] + " failed: " + out);
}

std::string PrivateSpooler::PrinterUri() const {
  return "ipp://localhost:" + std::to_string(printer_port_) + "/ipp/print";
}

void PrivateSpooler::AddQueue() {
  const std::string uri = PrinterUri();
  // The queue must be made only once the printer answers, or it gets a
  // wrong description of the printer.
  auto answers = [&] { return RunTool({"ipptool", "-q", uri, "get-printer-attributes.test"}) == 0; };
  if (!WaitFor(answers, 10000ms)) {
    // Seen once in a while when the DNS-SD daemon was not quite ready: the
    // printer gives up at its start. A second start finds it ready.
    printer_->Stop();
    StartPrinter();
    if (!WaitFor(answers, 15000ms)) {
      std::ifstream log(fs::path(dir_) / "log/printer.log");
      const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
      throw std::runtime_error("the emulated printer does not answer:\n" + text);
    }
  }
  Lp({"lpadmin", "-p", kQueue, "-E", "-v", uri, "-m", "everywhere"});
  WaitForPaper(kQueue, kGeneratedPpd);
  Lp({"lpadmin", "-d", kQueue});
  Lp({"lpadmin", "-p", kQueue, "-o", "PageSize=A4"});
  Lp({"lpadmin", "-p", kQueue, "-v", uri + "?waitjob=false"});
  WaitForPaper(kQueue, kA4);
}

void PrivateSpooler::AddLetterQueue() {
  const std::string uri = PrinterUri();
  Lp({"lpadmin", "-p", kLetterQueue, "-E", "-v", uri, "-m", "everywhere"});
  WaitForPaper(kLetterQueue, kGeneratedPpd);
  Lp({"lpadmin", "-p", kLetterQueue, "-v", uri + "?waitjob=false"});
  WaitForPaper(kLetterQueue, kLetter);
  letter_queue_ = true;
}

// The scheduler answers `lpadmin -m everywhere` at once and writes the
// queue's PPD from the printer's answer on a thread of its own, later; until
// then the queue has no PPD (or, made again after the scheduler was killed,
// the one it had before, on A4). A PPD changed in between (-o PageSize=A4) is
// overwritten by the generated one, on the printer's own paper, and a device
// URI changed in between is read by that thread as it changes. So nothing
// more is done to a new queue until its PPD is there, and a queue is ready
// once the scheduler hands out the paper it was given, in its PPD and as its
// media-default alike.
void PrivateSpooler::WaitForPaper(const char* queue, const Paper& paper) {
  QueuePaper seen;
  const bool ready = WaitFor(
      [&] {
        seen = PaperOf(cups_port_, queue, fs::path(dir_));
        return seen.PageSize == paper.PageSize && (paper.Media == nullptr || seen.Media == paper.Media);
      },
      30000ms);
  if (!ready) {
    throw std::runtime_error(std::string("the queue ") + queue + " never came to its paper " + paper.PageSize +
                             ": its PPD says \"" + seen.PageSize + "\", its media-default \"" + seen.Media + "\"");
  }
}

void PrivateSpooler::RemoveQueue(const char* queue) {
  RunTool({"lpadmin", "-x", queue}, ToolEnv());
  if (std::string(queue) == kLetterQueue) letter_queue_ = false;
}

void PrivateSpooler::MakeDefault(const char* queue) { Lp({"lpadmin", "-d", queue}); }

void PrivateSpooler::Reject() { Lp({"cupsreject", kQueue}); }

void PrivateSpooler::Accept() { Lp({"cupsaccept", kQueue}); }

int PrivateSpooler::WaitForCompletedJobs(int n, int timeout_ms, const char* queue) {
  int completed = 0;
  WaitFor(
      [&] {
        std::string out;
        RunTool({"lpstat", "-W", "completed", "-o", queue}, ToolEnv(), &out);
        // One line per job, "numoria-test-12  root  1024  date"; errors go
        // to the same pipe and do not start so.
        completed = 0;
        const std::string prefix = std::string(queue) + "-";
        for (std::size_t at = 0; at < out.size();) {
          const std::size_t end = std::min(out.find('\n', at), out.size());
          if (out.compare(at, prefix.size(), prefix) == 0) ++completed;
          at = end + 1;
        }
        return completed >= n;
      },
      std::chrono::milliseconds(timeout_ms));
  return completed;
}

std::vector<PrivateSpooler::Job> PrivateSpooler::AllJobs() const {
  std::vector<Job> jobs;
  http_t* http = Connect(cups_port_);
  // The attributes are named rather than asked for as "all": the scheduler
  // drops the attributes of a finished job from memory about a second after
  // it ended, and answers "all" for such a job from what it keeps of it
  // beside them, which has no job-name (CUPS 2.4 never fills that in for a
  // job it was sent) and no media. Asked for by name, they are read back from
  // the job's control file. The scheduler then answers at most 500 jobs at
  // a time: the list is read on from the last job seen until none is left.
  static const char* const kAttributes[] = {"job-id", "job-name",       "job-state", "orientation-requested",
                                            "media",  "job-printer-uri"};
  for (int first = 1;;) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "127.0.0.1", cups_port_, "/");
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    // As the user who printed: the scheduler shows job names to their owner only.
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "first-job-id", first);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kAttributes)), nullptr, kAttributes);
    ipp_t* response = cupsDoRequest(http, request, "/");
    if (response == nullptr || ippGetStatusCode(response) > IPP_STATUS_OK_CONFLICTING) {
      ippDelete(response);
      httpClose(http);
      throw std::runtime_error("Get-Jobs failed");
    }
    const std::size_t before = jobs.size();
    Job job;
    auto flush = [&] {
      if (job.Id != 0) jobs.push_back(job);
      job = Job();
    };
    for (ipp_attribute_t* a = ippFirstAttribute(response); a != nullptr; a = ippNextAttribute(response)) {
      const char* name = ippGetName(a);
      if (name == nullptr) {
        flush();
        continue;
      }
      if (ippGetGroupTag(a) != IPP_TAG_JOB) continue;
      const std::string n = name;
      if (n == "job-id") job.Id = ippGetInteger(a, 0);
      if (n == "job-name") job.Name = ippGetString(a, 0, nullptr);
      if (n == "job-state") job.State = ippGetInteger(a, 0);
      if (n == "orientation-requested") job.Orientation = ippGetInteger(a, 0);
      if (n == "media") job.Media = ippGetString(a, 0, nullptr);
      if (n == "job-printer-uri") {
        const std::string u = ippGetString(a, 0, nullptr);
        job.Queue = u.substr(u.rfind('/') + 1);
      }
    }
    flush();
    ippDelete(response);
    if (jobs.size() == before) break;
    for (std::size_t j = before; j < jobs.size(); ++j) first = std::max(first, jobs[j].Id + 1);
  }
  httpClose(http);
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.Id < b.Id; });
  return jobs;
}

std::vector<std::string> PrivateSpooler::KeptJobFiles() const {
  std::vector<std::pair<long, std::string>> files;
  for (const auto& entry : fs::directory_iterator(fs::path(dir_) / "jobs")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".pdf") continue;
    files.emplace_back(std::strtol(name.c_str(), nullptr, 10), entry.path().string());
  }
  std::sort(files.begin(), files.end());
  std::vector<std::string> out;
  for (auto& f : files) out.push_back(f.second);
  return out;
}

std::unique_ptr<PrivateSpooler> StartSpoolerForBenchmarks() {
  try {
    auto spooler = std::make_unique<PrivateSpooler>();
    spooler->AddQueue();
    setenv("CUPS_SERVER", spooler->Server().c_str(), 1);
    return spooler;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "no private print spooler (%s): the benchmarks that print are skipped\n", e.what());
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    return nullptr;
  }
}

}  // namespace numoria::test
