#include "cli/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "printing/abandonable_device.h"
#include "printing/printer_settings.h"
#include "printing/engine_queue_device.h"
#include "printing/make_device.h"
#include "printing/print_messages.h"
#include "printing/print_run.h"
#include "printing/printer_directory.h"
#include "printing/printer_maker.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "problems/set_number.h"
#include "types/generation.h"
#include "version.h"

namespace numoria {
namespace {

using Request = CommandLineRequest;

struct PaperName {
  const char* Name;
  QPageSize::PageSizeId Id;
};
// B sizes are the JIS ones Japanese schools use (QPageSize::B5 is ISO).
constexpr std::array<PaperName, 6> kPapers{{{"A4", QPageSize::A4},
                                            {"B5", QPageSize::JisB5},
                                            {"B4", QPageSize::JisB4},
                                            {"A3", QPageSize::A3},
                                            {"Letter", QPageSize::Letter},
                                            {"Legal", QPageSize::Legal}}};

QString PaperList() {
  QStringList names;
  for (const PaperName& p : kPapers) names << QString::fromLatin1(p.Name);
  return names.join(QStringLiteral(", "));
}

// The options, in the order --help lists them. Names are English; the
// descriptions speak the user's language.
struct Options {
  QCommandLineOption Pdf{QStringLiteral("pdf"),
                         CommandLine::tr("Save the sheets as one PDF file FILE (written whole or not at all)."),
                         QStringLiteral("FILE")};
  QCommandLineOption Print{
      QStringLiteral("print"),
      CommandLine::tr("Print the sheets on the default printer, one print job per sheet. --print=PRINTER prints on "
                      "PRINTER instead, like --printer.")};
  QCommandLineOption Printer{QStringLiteral("printer"),
                             CommandLine::tr("Print the sheets on the printer PRINTER (see --list-printers)."),
                             QStringLiteral("PRINTER")};
  QCommandLineOption Sheets{
      QStringLiteral("sheets"),
      CommandLine::tr("How many sheets: N from 1 to 36 (sheets 1 to N of the set), or A-B: sheets A to B of the set. "
                      "Default: 1."),
      QStringLiteral("N|A-B")};
  QCommandLineOption Set{QStringLiteral("set"),
                         CommandLine::tr("Deal the set NUMBER (100000 to 999999) again. Default: a new set is dealt, "
                                         "and its number is told."),
                         QStringLiteral("NUMBER")};
  QCommandLineOption NoAnswers{QStringLiteral("no-answers"),
                               CommandLine::tr("Leave out the answers along the bottom edge of each sheet.")};
  QCommandLineOption AnswerBoxes{QStringLiteral("answer-boxes"),
                                 CommandLine::tr("Draw an answer box beside every problem.")};
  QCommandLineOption SheetNumbers{
      QStringLiteral("sheet-numbers"),
      CommandLine::tr("Print the set and sheet number (such as 482913-12) on every sheet.")};
  QCommandLineOption GlyphSize{QStringLiteral("glyph-size"),
                               CommandLine::tr("Size fine-tune of the problem digits, from -16 to 16. Default: 0."),
                               QStringLiteral("N")};
  QCommandLineOption AnswerSize{QStringLiteral("answer-size"),
                                CommandLine::tr("Size fine-tune of the answer digits, from -16 to 16. Default: 0."),
                                QStringLiteral("N")};
  QCommandLineOption AnswerKey{QStringLiteral("answer-key"),
                               CommandLine::tr("Also save the answer key of the same sheets as the PDF file FILE."),
                               QStringLiteral("FILE")};
  QCommandLineOption PrintAnswerKey{
      QStringLiteral("print-answer-key"),
      CommandLine::tr("Also print the answer key of the same sheets (on the printer of --print, or the default "
                      "printer).")};
  QCommandLineOption Paper{
      QStringLiteral("paper"),
      CommandLine::tr("The paper: %1 (B5 and B4 are the JIS sizes). Default: the printer's default paper; A4 for a "
                      "PDF file.")
          .arg(PaperList()),
      QStringLiteral("NAME")};
  QCommandLineOption Landscape{QStringLiteral("landscape"), CommandLine::tr("Print across the paper (landscape).")};
  QCommandLineOption ListPrinters{
      QStringLiteral("list-printers"),
      CommandLine::tr("List the names of the printers, one a line, then exit. Nothing is listed when there is no "
                      "printer.")};
  QCommandLineOption DefaultPrinter{
      QStringLiteral("default-printer"),
      CommandLine::tr("Show the name of the default printer, then exit. Nothing is shown when there is none.")};
  QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")},
                          CommandLine::tr("Show these options, then exit.")};
  QCommandLineOption Version{QStringLiteral("version"), CommandLine::tr("Show the version, then exit.")};

  void AddTo(QCommandLineParser& parser) const {
    parser.setApplicationDescription(
        CommandLine::tr("Numoria prints arithmetic worksheets. Without options it opens its window; with options it "
                        "prints or saves the sheets without a window, and exits."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    for (const QCommandLineOption* o :
         {&Pdf, &Print, &Printer, &Sheets, &Set, &NoAnswers, &AnswerBoxes, &SheetNumbers, &GlyphSize, &AnswerSize,
          &AnswerKey, &PrintAnswerKey, &Paper, &Landscape, &ListPrinters, &DefaultPrinter, &Help, &Version}) {
      parser.addOption(*o);
    }
  }

  // The first option given more than once, if any.
  std::optional<QString> Repeated(const QCommandLineParser& parser) const {
    const QStringList given = parser.optionNames();
    for (const QCommandLineOption* o :
         {&Pdf, &Print, &Printer, &Sheets, &Set, &NoAnswers, &AnswerBoxes, &SheetNumbers, &GlyphSize, &AnswerSize,
          &AnswerKey, &PrintAnswerKey, &Paper, &Landscape, &ListPrinters, &DefaultPrinter, &Help, &Version}) {
      qsizetype times = 0;
      for (const QString& name : o->names()) times += given.count(name);
      if (times > 1) return QStringLiteral("--") + o->names().constLast();
    }
    return std::nullopt;
  }
};

QString Dashed(const QCommandLineOption& o) { return QStringLiteral("--") + o.names().constLast(); }

// `--print=NAME` is `--print --printer NAME`: the parser knows no option
// with a value that may be left out.
QStringList Expanded(const QStringList& args) {
  QStringList out;
  const QString prefix = QStringLiteral("--print=");
  for (const QString& a : args) {
    if (a.startsWith(prefix)) {
      out << QStringLiteral("--print");
      const QString name = a.mid(prefix.size());
      if (!name.isEmpty()) out << QStringLiteral("--printer") << name;
    } else {
      out << a;
    }
  }
  return out;
}

// A whole number from `minimum` to `maximum` (full-width digits too, as in
// the window's fields), or the error.
std::optional<int> Number(const QCommandLineParser& parser, const QCommandLineOption& option, int minimum, int maximum,
                          QString& error) {
  const QString text = parser.value(option);
  const std::optional<std::int32_t> n = ParseWholeNumber(text);
  if (n && *n >= minimum && *n <= maximum) return *n;
  error = CommandLine::tr("%1 %2: give a whole number from %3 to %4.")
              .arg(Dashed(option), text, QString::number(minimum), QString::number(maximum));
  return std::nullopt;
}

bool ParseSheets(const QString& text, Request& r) {
  const std::optional<SheetRange> range = ParseSheetRange(text, kSheets);
  if (!range) return false;
  r.FirstSheet = range->First;
  r.Sheets = range->Count;
  return true;
}

QString FileName(const QCommandLineParser& parser, const QCommandLineOption& option, QString& error) {
  const QString file = parser.value(option);
  if (file.trimmed().isEmpty()) error = CommandLine::tr("%1 needs the name of a file.").arg(Dashed(option));
  return file;
}

ParsedCommandLine Fail(const QString& error) { return {std::nullopt, error}; }

}  // namespace

QString CommandLine::HelpText() {
  QCommandLineParser parser;
  const Options options;
  options.AddTo(parser);
  // "Usage: numoria [options]", however the program was started.
  QString text = parser.helpText();
  const QStringList args = QCoreApplication::arguments();
  if (!args.isEmpty()) {
    const qsizetype at = text.indexOf(args.constFirst());
    if (at >= 0 && at < text.indexOf(u'\n')) text.replace(at, args.constFirst().size(), QStringLiteral("numoria"));
  }
  return text;
}

ParsedCommandLine CommandLine::Parse(const QStringList& args) {
  Request r;
  if (args.size() <= 1) return {r, {}};
  QCommandLineParser parser;
  const Options o;
  o.AddTo(parser);
  if (!parser.parse(Expanded(args))) {
    return Fail(parser.errorText() + u' ' + tr("See numoria --help for the options."));
  }
  if (const std::optional<QString> repeated = o.Repeated(parser)) {
    return Fail(tr("%1 is given more than once: give it once.").arg(*repeated));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Fail(tr("\"%1\" is not an option. See numoria --help for the options.")
                    .arg(parser.positionalArguments().constFirst()));
  }
  if (parser.isSet(o.Help)) {
    r.What = Request::Action::Help;
    return {r, {}};
  }
  if (parser.isSet(o.Version)) {
    r.What = Request::Action::Version;
    return {r, {}};
  }
  if (parser.isSet(o.ListPrinters)) {
    r.What = Request::Action::ListPrinters;
    return {r, {}};
  }
  if (parser.isSet(o.DefaultPrinter)) {
    r.What = Request::Action::DefaultPrinter;
    return {r, {}};
  }
  r.What = Request::Action::Print;

  QString error;
  if (parser.isSet(o.Pdf)) r.PdfFile = FileName(parser, o.Pdf, error);
  if (!error.isEmpty()) return Fail(error);
  r.ToPrinter = parser.isSet(o.Print) || parser.isSet(o.Printer);
  if (parser.isSet(o.Printer)) {
    r.Printer = parser.value(o.Printer).trimmed();
    if (r.Printer.isEmpty()) return Fail(tr("--printer needs the name of a printer (see --list-printers)."));
  }
  if (parser.isSet(o.AnswerKey)) r.AnswerKeyFile = FileName(parser, o.AnswerKey, error);
  if (!error.isEmpty()) return Fail(error);
  r.PrintAnswerKey = parser.isSet(o.PrintAnswerKey);

  if (parser.isSet(o.Sheets) && !ParseSheets(parser.value(o.Sheets), r)) {
    return Fail(tr("--sheets %1: give a number of sheets from 1 to 36, or the sheets A-B of the set, with A and B "
                   "from 1 to 36 and A not above B.")
                    .arg(parser.value(o.Sheets)));
  }
  if (parser.isSet(o.Set)) {
    const auto n = ParseWholeNumber(parser.value(o.Set));
    if (!n || !IsSetNumber(*n)) {
      return Fail(tr("--set %1: a set number has six digits, from %2 to %3.")
                      .arg(parser.value(o.Set), QString::number(kFirstSetNumber), QString::number(kLastSetNumber)));
    }
    r.SetNumber = *n;
  }
  r.AnswerStrip = !parser.isSet(o.NoAnswers);
  r.AnswerBoxes = parser.isSet(o.AnswerBoxes);
  r.SheetNumbers = parser.isSet(o.SheetNumbers);
  for (auto [option, tune] : {std::pair{&o.GlyphSize, &r.GlyphTune}, std::pair{&o.AnswerSize, &r.AnswerTune}}) {
    if (!parser.isSet(*option)) continue;
    const auto n = Number(parser, *option, -kTuneLimit, kTuneLimit, error);
    if (!n) return Fail(error);
    *tune = *n;
  }
  if (parser.isSet(o.Paper)) {
    const QString name = parser.value(o.Paper).trimmed();
    for (const PaperName& p : kPapers) {
      if (name.compare(QLatin1String(p.Name), Qt::CaseInsensitive) == 0) r.Paper = p.Id;
    }
    if (!r.Paper) return Fail(tr("--paper %1: the papers are %2.").arg(parser.value(o.Paper), PaperList()));
  }
  r.Landscape = parser.isSet(o.Landscape);

  if (!r.PdfFile.isEmpty() && r.ToPrinter) {
    return Fail(tr("--pdf and --print (or --printer) cannot be used together: the sheets go to one place."));
  }
  if (!r.AnswerKeyFile.isEmpty() && r.PrintAnswerKey) {
    return Fail(tr("--answer-key and --print-answer-key cannot be used together: the answer key goes to one place."));
  }
  if (!r.PdfFile.isEmpty() && !r.AnswerKeyFile.isEmpty() &&
      QFileInfo(r.PdfFile).absoluteFilePath() == QFileInfo(r.AnswerKeyFile).absoluteFilePath()) {
    return Fail(tr("--pdf and --answer-key name the same file: give the answer key a file of its own."));
  }
  if (r.PdfFile.isEmpty() && !r.ToPrinter && r.AnswerKeyFile.isEmpty() && !r.PrintAnswerKey) {
    return Fail(
        tr("Nothing to do: give --pdf FILE or --print, or --answer-key FILE or --print-answer-key. See "
           "numoria --help for the options."));
  }
  return {r, {}};
}

QString CommandLineMessages::Advice(const RunResult& result, const QString& file_option) {
  using Kind = PrintProblem::Kind;
  switch (result.Problem.Cause) {
    case Kind::None:
    case Kind::NoPrinter:
      return tr("Name a printer with --printer (see --list-printers), or save the sheets with --pdf FILE.");
    case Kind::ServiceNotRunning: return tr("Start the print service (or restart the computer), then try again.");
    case Kind::ServiceNotAnswering: return tr("Wait a little, then try again.");
    case Kind::QueueGone: return tr("Name another printer with --printer (see --list-printers).");
    case Kind::QueueNotAccepting:
      return tr("Check that the printer is switched on and ready, or name another printer with --printer.");
    case Kind::NotAllowed:
      return tr("Ask the person who looks after this computer, or name another printer with --printer.");
    case Kind::JobRefused: return tr("Check the printer, or name another printer with --printer.");
    case Kind::HttpError:
      return tr("Check the printer's settings in the print service, or name another printer with --printer.");
    case Kind::FileNotWritable: return tr("Give %1 a file in a folder you can save in.").arg(file_option);
    case Kind::DiskFull: return tr("Free some disk space, or give %1 a file on another disk.").arg(file_option);
    case Kind::FileWriteFailed: return tr("Give %1 a file in another place.").arg(file_option);
    case Kind::OutOfMemory: return tr("Close other programs, then try again.");
    case Kind::InternalError: return tr("Try again. If it happens again, please tell the makers of Numoria.");
  }
  return {};
}

QString CommandLineMessages::Stopped(const RunResult& result, const QString& file, int drawn) {
  if (!file.isEmpty()) {
    // A stopped command writes no file: what is there stays as it was.
    return tr("Stopped. Nothing was saved: \"%1\" is as it was before (%2 of the %3 sheets were ready).")
        .arg(file, QString::number(drawn), QString::number(result.Requested));
  }
  QString text = (result.ToDriver ? tr("Stopped. Sheets handed to the printer's driver: %1 of %2.")
                                  : tr("Stopped. Sheets handed to the print queue: %1 of %2."))
                     .arg(QString::number(result.HandedOver), QString::number(result.Requested));
  if (result.Unsure > 0) text += u' ' + tr("The sheet that was on its way may still come out.");
  return text;
}

QString CommandLineMessages::RestIs(const QStringList& commands) {
  if (commands.isEmpty()) return {};
  return tr("To print what is left of the same set:") + QStringLiteral("\n  ") + commands.join(QStringLiteral("\n  "));
}

namespace {

// Something that asks the print service, done on a thread of its own so that
// the program can walk away from it at the answer limit or on a stop signal.
// The thread owns its copy of what it makes; a result nobody waits for any
// more is thrown away there.
template <typename T>
class OffThread {
 public:
  enum class Outcome { Done, TimedOut, Stopped };

  explicit OffThread(std::function<T()> work) : shared_(std::make_shared<Shared>()) {
    std::thread([shared = shared_, work = std::move(work)] {
      std::optional<T> result;
      try {
        result.emplace(work());
      } catch (...) {
        // Told as a print service that did not answer: the waiter sees no
        // result.
      }
      const std::lock_guard lock(shared->Mutex);
      shared->Result = std::move(result);
      shared->Finished = true;
      shared->Done.notify_all();
    }).detach();
  }

  // Waits until the work is done, `deadline` has passed or `stop` is set
  // (looked at in short steps).
  Outcome Wait(std::chrono::steady_clock::time_point deadline, const std::atomic<int>* stop) {
    std::unique_lock lock(shared_->Mutex);
    while (!shared_->Finished) {
      if (stop != nullptr && stop->load() != 0) return Outcome::Stopped;
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) return Outcome::TimedOut;
      shared_->Done.wait_until(lock, std::min(deadline, now + std::chrono::milliseconds(50)));
    }
    return shared_->Result ? Outcome::Done : Outcome::TimedOut;
  }
  T Take() {
    const std::lock_guard lock(shared_->Mutex);
    return std::move(*shared_->Result);
  }

 private:
  struct Shared {
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    std::optional<T> Result;
  };
  std::shared_ptr<Shared> shared_;
};

// Why the last write failed, in the system's words (empty when it did not
// say).
QString LastSystemError() {
  const int error = errno;
  return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

// "sheet 5" or "sheets 1-36" of the set.
QString SheetsText(int first, int count) {
  if (count == 1) return CommandLine::tr("sheet %1").arg(first + 1);
  return CommandLine::tr("sheets %1-%2").arg(QString::number(first + 1), QString::number(first + count));
}

// A word as a POSIX shell reads it back: as it is when it is plain, else in
// single quotes.
QString ShellWord(const QString& word) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=@%+,-]+$"));
  if (plain.match(word).hasMatch()) return word;
  QString quoted = word;
  quoted.replace(u'\'', QStringLiteral("'\\''"));
  return u'\'' + quoted + u'\'';
}

QString NameOfPaper(QPageSize::PageSizeId id) {
  for (const PaperName& p : kPapers) {
    if (p.Id == id) return QString::fromLatin1(p.Name);
  }
  return {};
}

// How a run hears of a stop signal, shows its progress on a terminal, and
// the tests' hold (see kHoldAfterSheetVariable).
class RunWatch final : public RunControl {
 public:
  RunWatch(const std::atomic<int>* stop, QTextStream& err, bool show_progress)
      : stop_(stop), err_(err), show_progress_(show_progress) {
    bool ok = false;
    hold_after_ = qEnvironmentVariableIntValue(kHoldAfterSheetVariable, &ok);
    if (!ok) hold_after_ = -1;
  }
  bool CancelRequested() const override { return stop_ != nullptr && stop_->load() != 0; }
  void SheetDone(int done, int count) override {
    done_ = done;
    if (done < count) Show(PrintMessages::Progress(done + 1, count, to_file_));
    if (done != hold_after_ || stop_ == nullptr) return;
    ClearProgress();
    err_ << "held" << Qt::endl;
    while (stop_->load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A new run starts: its first line of progress.
  void Begin(const QString& text, bool to_file) {
    done_ = 0;
    to_file_ = to_file;
    Show(text);
  }
  // The progress line goes before anything else is written.
  void ClearProgress() {
    if (shown_ == 0) return;
    err_ << '\r' << QString(shown_, u' ') << '\r' << Qt::flush;
    shown_ = 0;
  }
  int Done() const { return done_; }

 private:
  // One line that rewrites itself, on a terminal only.
  void Show(const QString& text) {
    if (!show_progress_) return;
    const qsizetype width = text.size();
    err_ << '\r' << text;
    if (width < shown_) err_ << QString(shown_ - width, u' ');
    err_ << Qt::flush;
    shown_ = std::max(shown_, width);
  }

  const std::atomic<int>* stop_;
  QTextStream& err_;
  bool show_progress_;
  bool to_file_ = false;
  int hold_after_ = -1;
  int done_ = 0;
  qsizetype shown_ = 0;
};

// The printers a run prints on, made together on a thread of their own: the
// print service is asked about the printer (its name, its default paper, the
// paper asked for) where the program can walk away from it.
struct MadePrinters {
  std::unique_ptr<QPrinter> Engine;  // draws the PDF documents of the runs
  std::optional<PrintTarget> Sheets;
  std::optional<PrintTarget> Key;
  // What went wrong: a problem of the print service, or words of our own
  // with their exit status.
  PrintProblem Problem;
  QString Error;
  int Status = kExitOk;
};

MadePrinters MakePrinters(const Request& r) {
  MadePrinters m;
  const auto fail = [&m](const QString& error, int status) {
    m.Error = error;
    m.Status = status;
    return std::move(m);
  };
  QPrinterInfo queue_info;
  if (r.UsesPrinter()) {
    QString queue = r.Printer;
    if (queue.isEmpty()) {
      queue = DefaultPrinter(m.Problem);
      if (m.Problem) return m;
      if (queue.isEmpty()) {
        // No default: as in the window, the first printer there is.
        const PrinterList queues = ListPrinters();
        m.Problem = queues.Problem;
        if (m.Problem) return m;
        if (queues.Names.isEmpty()) {
          m.Problem.Cause = PrintProblem::Kind::NoPrinter;
          return m;
        }
        queue = queues.Names.constFirst();
      }
    }
    queue_info = QPrinterInfo::printerInfo(queue);
    if (queue_info.isNull()) {
      const PrinterList queues = ListPrinters();
      m.Problem = queues.Problem;
      if (m.Problem) return m;
      if (r.Printer.isEmpty()) {
        m.Problem = {PrintProblem::Kind::QueueGone, queue, {}};
        return m;
      }
      return fail(
          CommandLine::tr("--printer %1: there is no printer of that name. The printers: %2.")
              .arg(queue, queues.Names.isEmpty() ? CommandLine::tr("none") : queues.Names.join(QStringLiteral(", "))),
          kExitBadArguments);
    }
  }
  // One printer object for everything: the queue's, then switched to PDF
  // output to draw the documents; without a queue, a PDF printer.
  m.Engine = MakePrinter(queue_info);
  QPrinter& p = *m.Engine;
  const QPageLayout::Orientation orientation = r.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // Points the printer at the queue or a PDF file, on the paper asked for.
  const auto target_for = [&](bool to_file, const QString& file) -> std::optional<PrintTarget> {
    if (to_file) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(file);
    } else if (p.outputFormat() != QPrinter::NativeFormat) {
      return std::nullopt;
    }
    if (r.Paper) {
      // As printer setup does: the size on the printer, which brings the
      // printer's own margins with it.
      p.setPageOrientation(orientation);
      const QPageSize wanted(*r.Paper);
      if (!p.setPageSize(wanted) || !p.pageLayout().pageSize().isEquivalentTo(wanted)) {
        m.Error = CommandLine::tr("The printer \"%1\" has no %2 paper.").arg(p.printerName(), wanted.name());
        m.Status = kExitFailed;
        return std::nullopt;
      }
    } else {
      UseDefaultPaper(p, to_file ? QPageSize() : queue_info.defaultPageSize());
      p.setPageOrientation(orientation);
    }
    return TargetOf(p, &p);
  };
  // The queue first: a paper it cannot have stops everything before anything
  // is printed.
  if (r.ToPrinter) m.Sheets = target_for(false, {});
  if (r.PrintAnswerKey && m.Status == kExitOk) m.Key = r.ToPrinter ? m.Sheets : target_for(false, {});
  if (m.Status != kExitOk) return m;
  if (!r.PdfFile.isEmpty()) {
    m.Sheets = target_for(true, r.PdfFile);
    if (!m.Sheets) return m;
  }
  if (!r.AnswerKeyFile.isEmpty()) {
    // On the paper of the sheets (or, with no sheets, the paper of a PDF).
    if (m.Sheets) {
      m.Key = *m.Sheets;
      m.Key->Destination = PrintTarget::Kind::PdfFile;
      m.Key->File = r.AnswerKeyFile;
      m.Key->Queue.clear();
    } else {
      m.Key = target_for(true, r.AnswerKeyFile);
      if (!m.Key) return m;
    }
  }
  // From here on the printer only draws documents.
  p.setOutputFormat(QPrinter::PdfFormat);
  return m;
}

// Runs the command line's print request; see RunCommandLine.
class PrintJob {
 public:
  PrintJob(const Request& r, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
           const CommandLineServices& services)
      : r_(r),
        glyphs_(glyphs),
        out_(out),
        err_(err),
        services_(services),
        watch_(services.StopSignal, err, services.ShowProgress) {}

  int Run();

 private:
  bool Stopped() const { return services_.StopSignal != nullptr && services_.StopSignal->load() != 0; }
  int StopStatus() const { return kExitInterrupted + services_.StopSignal->load(); }
  // One run (sheets or key) over `target`; the exit status.
  int RunOnce(const PrintTarget& target, bool key);
  // What is left to do once the run of the sheets (`key` false) or of the
  // key ended after `done` of its sheets went through, as commands: the rest
  // of the sheets, then the key; the key alone after the key failed.
  QStringList RestCommands(bool key, int done) const;
  // A message about the run of the sheets or the key, with its heading.
  void Tell(bool key, const QStringList& lines);
  PrintSettings Settings() const;

  const Request& r_;
  const GlyphStore& glyphs_;
  QTextStream& out_;
  QTextStream& err_;
  const CommandLineServices& services_;
  RunWatch watch_;
  SeededRandom random_;
  std::unique_ptr<ProblemStore> store_;
  std::int32_t set_number_ = 0;
  QString queue_;  // the printer printed on, once known
};

PrintSettings PrintJob::Settings() const {
  PrintSettings s;
  s.Sheets = r_.Sheets;
  s.FirstSheet = r_.FirstSheet;
  s.SetNumber = set_number_;
  s.GlyphTune = r_.GlyphTune;
  s.AnswerTune = r_.AnswerTune;
  s.AnswerStrip = r_.AnswerStrip;
  s.AnswerBoxes = r_.AnswerBoxes;
  s.SheetNumbers = r_.SheetNumbers;
  return s;
}

QStringList PrintJob::RestCommands(bool key, int done) const {
  // The switches that make the same sheets and key again.
  QStringList same{QStringLiteral("--set %1").arg(set_number_)};
  const auto range = [&same](int first, int count) {
    QStringList words = same;
    words << QStringLiteral("--sheets %1-%2").arg(first + 1).arg(first + count);
    return words;
  };
  QStringList switches;
  if (!r_.AnswerStrip) switches << QStringLiteral("--no-answers");
  if (r_.AnswerBoxes) switches << QStringLiteral("--answer-boxes");
  if (r_.SheetNumbers) switches << QStringLiteral("--sheet-numbers");
  if (r_.GlyphTune != 0) switches << QStringLiteral("--glyph-size %1").arg(r_.GlyphTune);
  if (r_.AnswerTune != 0) switches << QStringLiteral("--answer-size %1").arg(r_.AnswerTune);
  if (r_.Paper) switches << QStringLiteral("--paper ") + NameOfPaper(*r_.Paper);
  if (r_.Landscape) switches << QStringLiteral("--landscape");

  // The key of the whole range, where it was asked for: into its file, or
  // on the default printer (a named printer takes sheets too).
  QString key_option;
  if (!r_.AnswerKeyFile.isEmpty()) {
    key_option = QStringLiteral("--answer-key ") + ShellWord(r_.AnswerKeyFile);
  } else if (r_.PrintAnswerKey && r_.Printer.isEmpty()) {
    key_option = QStringLiteral("--print-answer-key");
  }
  const QString key_command =
      key_option.isEmpty()
          ? QString()
          : (QStringList{QStringLiteral("numoria"), key_option} + range(r_.FirstSheet, r_.Sheets) + switches)
                .join(u' ');
  if (key) return key_command.isEmpty() ? QStringList() : QStringList{key_command};

  const QString printer = queue_.isEmpty() ? r_.Printer : queue_;
  const QString to_printer = printer.isEmpty() ? QStringLiteral("--print") : QStringLiteral("--print=") + printer;
  const QString destination =
      r_.PdfFile.isEmpty() ? ShellWord(to_printer) : QStringLiteral("--pdf ") + ShellWord(r_.PdfFile);
  QStringList commands{
      (QStringList{QStringLiteral("numoria"), destination} + range(r_.FirstSheet + done, r_.Sheets - done) + switches)
          .join(u' ')};
  if (!key_command.isEmpty()) commands << key_command;
  return commands;
}

void PrintJob::Tell(bool key, const QStringList& lines) {
  watch_.ClearProgress();
  const QString what = key ? CommandLine::tr("the answer key of %1").arg(SheetsText(r_.FirstSheet, r_.Sheets))
                           : SheetsText(r_.FirstSheet, r_.Sheets);
  err_ << CommandLine::tr("Set %1, %2:").arg(QString::number(set_number_), what) << '\n'
       << lines.join(u'\n') << Qt::endl;
}

int PrintJob::RunOnce(const PrintTarget& target, bool key) {
  const bool to_file = target.Destination == PrintTarget::Kind::PdfFile;
  RunResult result;
  std::unique_ptr<PrintDevice> device = MakePrintDevice(target, services_.AnswerLimit, services_.StopSignal);
  if (!device) {
    result.Problem.Cause = PrintProblem::Kind::NoPrinter;
  } else {
    // A PDF file of a run stopped by a signal is not written at all.
    AbandonableDevice run_device(std::move(device),
                                 [stop = services_.StopSignal] { return stop != nullptr && stop->load() != 0; });
    if (key) {
      watch_.Begin(PrintMessages::AnswerKeyProgress(to_file), to_file);
      result = PrintAnswerKey(run_device, glyphs_, store_->Sheets(), Settings(), &watch_);
    } else {
      watch_.Begin(PrintMessages::Progress(1, r_.Sheets, to_file), to_file);
      result = PrintRun(run_device, glyphs_, store_->Sheets(), Settings(), {}, &watch_);
    }
  }
  const QString what = key ? CommandLine::tr("the answer key of %1").arg(SheetsText(r_.FirstSheet, r_.Sheets))
                           : SheetsText(r_.FirstSheet, r_.Sheets);
  const QString option = key ? QStringLiteral("--answer-key") : QStringLiteral("--pdf");
  if (Stopped()) {
    // Stopped by a signal: what went through, and how to do the rest.
    QStringList lines{CommandLineMessages::Stopped(result, to_file ? target.File : QString(), watch_.Done())};
    lines << CommandLineMessages::RestIs(RestCommands(key, to_file ? 0 : result.HandedOver));
    Tell(key, lines);
    return StopStatus();
  }
  if (result.Problem) {
    QStringList lines = PrintMessages::FailureFacts(result);
    lines << CommandLineMessages::Advice(result, option);
    if (result.Problem.Cause != PrintProblem::Kind::NoPrinter) {
      lines << CommandLineMessages::RestIs(RestCommands(key, to_file ? 0 : result.HandedOver));
    }
    Tell(key, lines);
    return kExitFailed;
  }
  watch_.ClearProgress();
  if (to_file) {
    out_ << CommandLine::tr("Set %1: %2 saved to %3").arg(QString::number(set_number_), what, target.File) << Qt::endl;
  } else {
    out_ << CommandLine::tr("Set %1: %2 handed to the printer \"%3\"")
                .arg(QString::number(set_number_), what, target.Queue)
         << Qt::endl;
  }
  return kExitOk;
}

int PrintJob::Run() {
  // The set first, so that whatever happens next can name it.
  set_number_ = r_.SetNumber != 0 ? r_.SetNumber : NewSetNumber();

  const auto deadline = std::chrono::steady_clock::now() + services_.AnswerLimit;
  OffThread<MadePrinters> making([r = r_] { return MakePrinters(r); });
  switch (making.Wait(deadline, services_.StopSignal)) {
    case OffThread<MadePrinters>::Outcome::Done: break;
    case OffThread<MadePrinters>::Outcome::Stopped: {
      RunResult result;
      result.Requested = r_.Sheets;
      result.Cancelled = true;
      Tell(false, {CommandLineMessages::Stopped(result, QString(), 0)});
      return -StopStatus();  // the thread is still asking: end at once
    }
    case OffThread<MadePrinters>::Outcome::TimedOut: {
      RunResult result;
      result.Requested = r_.Sheets;
      result.Problem.Cause = PrintProblem::Kind::ServiceNotAnswering;
      result.Problem.Where = r_.Printer;
      QStringList lines = PrintMessages::FailureFacts(result);
      lines << CommandLineMessages::Advice(result, QStringLiteral("--pdf"));
      lines << CommandLineMessages::RestIs(RestCommands(false, 0));
      Tell(false, lines);
      return -kExitFailed;
    }
  }
  MadePrinters made = making.Take();
  if (!made.Error.isEmpty()) {
    err_ << made.Error << Qt::endl;
    return made.Status;
  }
  if (made.Problem) {
    RunResult result;
    result.Requested = r_.Sheets;
    result.Problem = made.Problem;
    QStringList lines = PrintMessages::FailureFacts(result);
    lines << CommandLineMessages::Advice(result, QStringLiteral("--pdf"));
    if (made.Problem.Cause != PrintProblem::Kind::NoPrinter) {
      lines << CommandLineMessages::RestIs(RestCommands(false, 0));
    }
    Tell(false, lines);
    return kExitFailed;
  }
  if (made.Sheets && made.Sheets->Destination == PrintTarget::Kind::Queue) queue_ = made.Sheets->Queue;
  if (made.Key && made.Key->Destination == PrintTarget::Kind::Queue) queue_ = made.Key->Queue;

  store_ = std::make_unique<ProblemStore>(random_);
  DealSet(*store_, set_number_);

  int status = kExitOk;
  if (made.Sheets) {
    status = RunOnce(*made.Sheets, false);
    if (status != kExitOk) return status;
  }
  if (made.Key) status = RunOnce(*made.Key, true);
  return status;
}

int ListPrintersCommand(bool default_only, QTextStream& out, QTextStream& err, const CommandLineServices& services) {
  const PrinterList queues = default_only ? AskDefaultPrinter(services.AnswerLimit, services.StopSignal)
                                          : AskPrinters(services.AnswerLimit, services.StopSignal);
  if (queues.Stopped) {
    err << CommandLine::tr("Stopped.") << Qt::endl;
    return -(kExitInterrupted + services.StopSignal->load());
  }
  if (queues.Problem.Cause == PrintProblem::Kind::ServiceNotAnswering) {
    // The question is still under way on its thread: end at once.
    err << PrintMessages::WhatWentWrong(queues.Problem) << Qt::endl;
    return -kExitFailed;
  }
  if (queues.Problem) {
    RunResult result;
    result.Problem = queues.Problem;
    err << PrintMessages::FailureFacts(result).join(u'\n') << Qt::endl;
    return kExitFailed;
  }
  if (default_only) {
    if (queues.Default.isEmpty()) {
      err << CommandLine::tr("There is no default printer.") << Qt::endl;
    } else {
      out << queues.Default << Qt::endl;
    }
    return kExitOk;
  }
  if (queues.Names.isEmpty()) err << CommandLine::tr("There is no printer.") << Qt::endl;
  for (const QString& name : queues.Names) out << name << Qt::endl;
  return kExitOk;
}

// Carries out the request; a negative status when something is still asking
// the print service on a thread of its own, so the program must end at once.
int Carry(const Request& r, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
          const CommandLineServices& services) {
  switch (r.What) {
    case Request::Action::Window: break;
    case Request::Action::Help: out << CommandLine::HelpText() << Qt::flush; return kExitOk;
    case Request::Action::Version:
      out << QString::fromLatin1(kAppTitle) << ' ' << QString::fromLatin1(kAppVersion) << Qt::endl;
      return kExitOk;
    case Request::Action::ListPrinters: return ListPrintersCommand(false, out, err, services);
    case Request::Action::DefaultPrinter: return ListPrintersCommand(true, out, err, services);
    case Request::Action::Print: {
      if (!r.UsesPrinter()) LeavePrintServiceAlone();
      PrintJob job(r, glyphs, out, err, services);
      return job.Run();
    }
  }
  return kExitBadArguments;
}

}  // namespace

int RunCommandLine(const QStringList& args, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
                   const CommandLineServices& services, bool* end_at_once) {
  const ParsedCommandLine parsed = CommandLine::Parse(args);
  int status = kExitBadArguments;
  if (!parsed.Request) {
    err << parsed.Error << Qt::endl;
  } else {
    status = Carry(*parsed.Request, glyphs, out, err, services);
  }
  // A hand-over through Qt's print engine ends just after its sheet was
  // answered; one the run walked away from may go on holding a printer
  // object of Qt's, which must not be torn down under it.
  if (status >= 0) EngineQueueDevice::WaitForHandOvers(std::chrono::seconds(5));
  if (end_at_once != nullptr) *end_at_once = status < 0 || EngineQueueDevice::HandOversRunning() > 0;
  status = std::abs(status);
  // What could not be written is a failure: the set's number may be in it.
  out.flush();
  if (out.status() != QTextStream::Ok) {
    const QString why = LastSystemError();
    err << CommandLine::tr("Standard output could not be written%1.")
               .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why)
        << Qt::endl;
    status = kExitFailed;
  }
  err.flush();
  if (err.status() != QTextStream::Ok) status = kExitFailed;
  return status;
}

void LeavePrintServiceAlone() {
  // Qt asks the print service about printers as soon as any printer object
  // is made, even one that only writes a PDF file; without its print support
  // plugins it makes PDF printers at once. The plugins are found on the
  // library paths when the first printer is made.
  QCoreApplication::setLibraryPaths({});
}

}  // namespace numoria
