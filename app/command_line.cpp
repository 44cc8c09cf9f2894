/*
 * Turns the program's arguments into a checked request and carries it out without a window,
 * answering with an exit status. RunCommandLine has CommandLine::Parse build the request, or an
 * error text, and then shows help or the version, lists the printers, or hands over to a PrintJob.
 * The job waits for the printer, settles where sheets and answer key go, deals the set once, and
 * runs the sheets before the key, so both show the same problems. Results go to `out`, failures
 * and stops to `err`. Stop signals merely set an atomic flag, which the waiting and printing steps
 * poll, and waits on the print service are bounded by the answer limit.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <array>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

#include "app/spin_edit.h"
#include "printing/app_printer.h"
#include "printing/make_device.h"
#include "printing/print_messages.h"
#include "printing/print_run.h"
#include "problems/problem_store.h"
#include "problems/random_source.h"
#include "problems/set_number.h"
#include "types/generation.h"
#include "version.h"

namespace numoria {
namespace {

// Bounds the size tunes in both directions, inclusive. The help texts of --glyph-size and
// --answer-size spell the 16 out, so a change here has to be made there too.
constexpr int kTuneLimit = 16;

using Request = CommandLineRequest;

// One row of the --paper table. The name is matched without regard to case, and shown as written
// here in the help and in the error for an unknown paper.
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

// Built from the table, so that the help and the error text name exactly the papers Parse accepts:
// "A4, B5, B4, A3, Letter, Legal".
QString PaperList() {
  QStringList names;
  for (const PaperName& p : kPapers) names << QString::fromLatin1(p.Name);
  return names.join(QStringLiteral(", "));
}

// The options, in the order --help lists them. Names are English; the
// descriptions speak the user's language.
struct Options {
  // The third argument, the value's name, is what makes an option take a value; those without it
  // are plain switches.
  QCommandLineOption Pdf{QStringLiteral("pdf"),
                         CommandLine::tr("Save the sheets as one PDF file FILE (written whole or not at all)."),
                         QStringLiteral("FILE")};
  // A switch to the parser: the =PRINTER form in its description works because Expanded rewrites
  // it before parsing.
  QCommandLineOption Print{
      QStringLiteral("print"),
      CommandLine::tr("Print the sheets on the default printer, one print job per sheet. --print=PRINTER prints on "
                      "PRINTER instead, like --printer.")};
  QCommandLineOption Printer{QStringLiteral("printer"),
                             CommandLine::tr("Print the sheets on the printer PRINTER (see --list-printers)."),
                             QStringLiteral("PRINTER")};
  // The value is read by ParseSheets, which checks against kSheets; the 36 in this text is written
  // out and has to follow it.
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
  QCommandLineOption ListPrinters{QStringLiteral("list-printers"),
                                  CommandLine::tr("List the printers, and which is the default, then exit.")};
  // An ordinary option, not Qt's built-in help option: Parse turns it into an action, and the
  // caller does the printing and exiting.
  QCommandLineOption Help{QStringLiteral("help"), CommandLine::tr("Show these options, then exit.")};
  QCommandLineOption Version{QStringLiteral("version"), CommandLine::tr("Show the version, then exit.")};

  void AddTo(QCommandLineParser& parser) const {
    parser.setApplicationDescription(
        CommandLine::tr("Numoria prints arithmetic worksheets. Without options it opens its window; with options it "
                        "prints or saves the sheets without a window, and exits."));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // A new option must be listed here as well as declared above; otherwise the parser rejects it
    // as unknown when a user gives it.
    for (const QCommandLineOption* o :
         {&Pdf, &Print, &Printer, &Sheets, &Set, &NoAnswers, &AnswerBoxes, &SheetNumbers, &GlyphSize, &AnswerSize,
          &AnswerKey, &PrintAnswerKey, &Paper, &Landscape, &ListPrinters, &Help, &Version}) {
      parser.addOption(*o);
    }
  }
};

// The option as the user types it, for error messages: "--" and its first name, such as
// "--sheets".
QString Dashed(const QCommandLineOption& o) { return QStringLiteral("--") + o.names().constFirst(); }

// `--print=NAME` is `--print --printer NAME`: the parser knows no option
// with a value that may be left out.
QStringList Expanded(const QStringList& args) {
  QStringList out;
  const QString prefix = QStringLiteral("--print=");
  for (const QString& a : args) {
    // With `--print=Office` the parser sees three arguments: `--print`, `--printer`, `Office`. The
    // name stays an argument of its own, so spaces in it do no harm.
    if (a.startsWith(prefix)) {
      out << QStringLiteral("--print");
      const QString name = a.mid(prefix.size());
      // A bare `--print=` names no printer and so means the same as `--print`: the default one.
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
  const std::optional<std::int32_t> n = SpinEdit::ParseWholeNumber(text);
  // Both bounds are allowed. `error` is written only on failure, so the caller can pass in the
  // same string again for the next option.
  if (n && *n >= minimum && *n <= maximum) return *n;
  error = CommandLine::tr("%1 %2: give a whole number from %3 to %4.")
              .arg(Dashed(option), text, QString::number(minimum), QString::number(maximum));
  return std::nullopt;
}

// "N" or "A-B" (with full-width digits and dash too).
bool ParseSheets(const QString& text, Request& r) {
  // Compatibility normalization turns full-width digits and the full-width hyphen into their ASCII
  // forms, so the search below needs to know one dash only.
  const QString t = text.normalized(QString::NormalizationForm_KC).trimmed();
  // The search starts at the second character, so a leading minus is not taken for the dash of a
  // range: "-3" goes on as a single number and fails the check against 1.
  const qsizetype dash = t.indexOf(u'-', 1);
  if (dash < 0) {
    const auto n = SpinEdit::ParseWholeNumber(t);
    if (!n || *n < 1 || *n > kSheets) return false;
    // "12" means sheets 1 to 12: FirstSheet 0, Sheets 12. FirstSheet counts from zero, though the
    // user counts from one.
    r.FirstSheet = 0;
    r.Sheets = *n;
    return true;
  }
  const auto a = SpinEdit::ParseWholeNumber(t.left(dash));
  const auto b = SpinEdit::ParseWholeNumber(t.mid(dash + 1));
  // Checking 1 <= A <= B <= kSheets in this chain bounds both ends, and makes the count below at
  // least 1. The request is left untouched when the text is refused.
  if (!a || !b || *a < 1 || *b < *a || *b > kSheets) return false;
  // "3-5" gives FirstSheet 2 and Sheets 3; "7-7" gives FirstSheet 6 and Sheets 1.
  r.FirstSheet = *a - 1;
  r.Sheets = *b - *a + 1;
  return true;
}

// The option's value as given, not trimmed; a blank one counts as missing. The failure shows only
// in `error`, so the caller has to look there before going on.
QString FileName(const QCommandLineParser& parser, const QCommandLineOption& option, QString& error) {
  const QString file = parser.value(option);
  if (file.trimmed().isEmpty()) error = CommandLine::tr("%1 needs the name of a file.").arg(Dashed(option));
  return file;
}

// A result without a request is how Parse reports an error; RunCommandLine then prints the text
// and exits with kExitBadArguments.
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
    // Qt's help starts with a usage line holding the path the program was started by. The path is
    // replaced only when found before the first line break, so the same text further down, in a
    // description, stays as it is.
    const qsizetype at = text.indexOf(args.constFirst());
    if (at >= 0 && at < text.indexOf(u'\n')) text.replace(at, args.constFirst().size(), QStringLiteral("numoria"));
  }
  return text;
}

// Stops at the first thing wrong and tells just that. Checks of single values come first, then
// those of options that exclude each other, so the latter can rely on fields already filled in.
ParsedCommandLine CommandLine::Parse(const QStringList& args) {
  Request r;
  // Just the program's own name: nothing to parse, and the default request goes back unchanged.
  if (args.size() <= 1) return {r, {}};
  QCommandLineParser parser;
  const Options o;
  o.AddTo(parser);
  // parse() reports a failure to us, where process() would print a message and end the program
  // itself.
  if (!parser.parse(Expanded(args))) {
    return Fail(parser.errorText() + u' ' + tr("See numoria --help for the options."));
  }
  if (!parser.positionalArguments().isEmpty()) {
    return Fail(tr("\"%1\" is not an option. See numoria --help for the options.")
                    .arg(parser.positionalArguments().constFirst()));
  }
  // Help, version and printer list win in this order and return before any other value is checked:
  // `--help --set 5` shows the help and does not complain about the 5.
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
  r.What = Request::Action::Print;

  QString error;
  // `error` is shared by the file options; it is tested right after each, so an error cannot be
  // overwritten by a later option.
  if (parser.isSet(o.Pdf)) r.PdfFile = FileName(parser, o.Pdf, error);
  if (!error.isEmpty()) return Fail(error);
  // Naming a printer is enough to ask for printing; `--printer X` needs no `--print` beside it.
  r.ToPrinter = parser.isSet(o.Print) || parser.isSet(o.Printer);
  if (parser.isSet(o.Printer)) {
    r.Printer = parser.value(o.Printer).trimmed();
    if (r.Printer.isEmpty()) return Fail(tr("--printer needs the name of a printer (see --list-printers)."));
  }
  if (parser.isSet(o.AnswerKey)) r.AnswerKeyFile = FileName(parser, o.AnswerKey, error);
  if (!error.isEmpty()) return Fail(error);
  r.PrintAnswerKey = parser.isSet(o.PrintAnswerKey);

  // ParseSheets runs only when the option was given; otherwise the request keeps its default
  // sheets.
  if (parser.isSet(o.Sheets) && !ParseSheets(parser.value(o.Sheets), r)) {
    return Fail(tr("--sheets %1: give a number of sheets from 1 to 36, or the sheets A-B of the set, with A and B "
                   "from 1 to 36 and A not above B.")
                    .arg(parser.value(o.Sheets)));
  }
  // Without --set the number keeps its default; PrintJob::Run takes 0 to mean that a new set is to
  // be dealt.
  if (parser.isSet(o.Set)) {
    const auto n = SpinEdit::ParseWholeNumber(parser.value(o.Set));
    if (!n || !IsSetNumber(*n)) {
      return Fail(tr("--set %1: a set number has six digits, from %2 to %3.")
                      .arg(parser.value(o.Set), QString::number(kFirstSetNumber), QString::number(kLastSetNumber)));
    }
    r.SetNumber = *n;
  }
  r.AnswerStrip = !parser.isSet(o.NoAnswers);
  r.AnswerBoxes = parser.isSet(o.AnswerBoxes);
  r.SheetNumbers = parser.isSet(o.SheetNumbers);
  // Each option is paired with the request field it fills, so both get the same range check. An
  // option not given leaves its field at the default.
  for (auto [option, tune] : {std::pair{&o.GlyphSize, &r.GlyphTune}, std::pair{&o.AnswerSize, &r.AnswerTune}}) {
    if (!parser.isSet(*option)) continue;
    const auto n = Number(parser, *option, -kTuneLimit, kTuneLimit, error);
    if (!n) return Fail(error);
    *tune = *n;
  }
  if (parser.isSet(o.Paper)) {
    const QString name = parser.value(o.Paper).trimmed();
    for (const PaperName& p : kPapers) {
      // No match leaves r.Paper empty, which the next line turns into the error; " b5 " matches
      // "B5" since the name was trimmed and case is ignored.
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
  // Compared as absolute paths, so that a relative and a full spelling of one file are recognized
  // as the same. The key is made after the sheets and would otherwise take their place in the
  // file.
  if (!r.PdfFile.isEmpty() && !r.AnswerKeyFile.isEmpty() &&
      QFileInfo(r.PdfFile).absoluteFilePath() == QFileInfo(r.AnswerKeyFile).absoluteFilePath()) {
    return Fail(tr("--pdf and --answer-key name the same file: give the answer key a file of its own."));
  }
  // From here on a print request has at least one destination, so PrintJob::Run always ends up
  // with a target for the sheets, the key or both.
  if (r.PdfFile.isEmpty() && !r.ToPrinter && r.AnswerKeyFile.isEmpty() && !r.PrintAnswerKey) {
    return Fail(
        tr("Nothing to do: give --pdf FILE or --print, or --answer-key FILE or --print-answer-key. See "
           "numoria --help for the options."));
  }
  return {r, {}};
}

namespace {

// 0 while no stop was asked for, otherwise the number of the last signal caught; StopStatus builds
// the exit status from it.
std::atomic<int> g_stop_signal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler stores into this atomic");

// Does nothing but store: a signal can arrive in the middle of any other code, where locking,
// allocating or writing to a stream is not allowed.
extern "C" void OnStopSignal(int signal_number) { g_stop_signal.store(signal_number); }

// The print service's printers and its default, asked on a thread of its own
// so that a print service that hangs keeps nobody waiting beyond the limit.
struct PrinterList {
  QStringList Names;
  QString Default;
};

std::optional<PrinterList> ListPrinters(std::chrono::milliseconds limit) {
  // Owned jointly by the caller and the thread, so a thread that answers after the caller has
  // given up still has a valid place to write to.
  struct Shared {
    std::mutex Mutex;
    std::condition_variable Done;
    std::optional<PrinterList> List;
  };
  auto shared = std::make_shared<Shared>();
  std::thread([shared] {
    // Asked before the lock is taken. If the mutex were held during a slow query, the caller's
    // timed wait could not get it back and would hang past its limit.
    PrinterList list{QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName()};
    const std::lock_guard lock(shared->Mutex);
    shared->List = std::move(list);
    shared->Done.notify_all();
  }).detach();
  std::unique_lock lock(shared->Mutex);
  // The predicate also covers an answer that came before the wait began. After a timeout the list
  // is still unset, which callers tell apart from an empty list: no answer is a failure, no
  // printers is not.
  shared->Done.wait_for(lock, limit, [&] { return shared->List.has_value(); });
  return shared->List;
}

// The window's words for a print service that did not answer in time.
QString NotAnswering() {
  // The result is filled in only to get the matching message; no run took place.
  RunResult result;
  result.Problem.Cause = PrintProblem::Kind::ServiceNotAnswering;
  return PrintMessages::Failure(result, {});
}

// `first` counts from zero and the text from one: first 2 and count 3 give "sheets 3-5".
QString SheetsText(int first, int count) {
  if (count == 1) return CommandLine::tr("sheet %1").arg(first + 1);
  return CommandLine::tr("sheets %1-%2").arg(QString::number(first + 1), QString::number(first + count));
}

// How a run hears of a stop signal; and the tests' hold (see
// kHoldAfterSheetVariable).
class StopControl final : public RunControl {
 public:
  // `stop` may be null; then nothing is ever cancelled and the hold is off. The stream and the
  // flag must outlive this object.
  StopControl(const std::atomic<int>* stop, QTextStream& err) : stop_(stop), err_(err) {
    bool ok = false;
    hold_after_ = qEnvironmentVariableIntValue(kHoldAfterSheetVariable, &ok);
    // An unset or non-numeric variable means no hold, marked by -1.
    if (!ok) hold_after_ = -1;
  }
  bool CancelRequested() const override { return stop_ != nullptr && stop_->load() != 0; }
  // Called with the number of sheets done so far. At the chosen number it blocks the run until a
  // stop signal comes, so a test can stop it at a known point.
  void SheetDone(int done, int /*count*/) override {
    if (done != hold_after_ || stop_ == nullptr) return;
    // endl flushes, so whoever waits for this word sees it before the loop below starts blocking.
    err_ << "held" << Qt::endl;
    // 10,000,000 ns, so the flag is looked at every 10 ms. A signal may cut a sleep short; the
    // loop simply tests the flag again.
    const timespec step{0, 10'000'000};
    while (stop_->load() == 0) nanosleep(&step, nullptr);
  }

 private:
  const std::atomic<int>* stop_;
  QTextStream& err_;
  int hold_after_ = -1;
};

// Runs the command line's print request; see RunCommandLine.
class PrintJob {
 public:
  // Keeps references to all its arguments, so they must outlive the job. RunCommandLine ensures
  // that by making the job on its own stack.
  PrintJob(const Request& r, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
           const CommandLineServices& services)
      : r_(r), glyphs_(glyphs), out_(out), err_(err), services_(services), control_(services.StopSignal, err) {}

  int Run();

 private:
  bool Stopped() const { return control_.CancelRequested(); }
  // Call only once a stop was seen: StopSignal may be null, but then Stopped() is false. SIGINT,
  // number 2, gives kExitInterrupted + 2.
  int StopStatus() const { return kExitInterrupted + services_.StopSignal->load(); }
  // Waits for the application's printer within the answer limit; false when
  // it did not come (the failure told) or a stop signal came.
  bool WaitForPrinter(int& status);
  // Points the printer at a queue (`queue`) or a PDF file, on the paper asked
  // for; the run's target, or nothing when the paper cannot be had (told).
  std::optional<PrintTarget> TargetFor(bool to_file, const QString& file, const QString& queue);
  // One run (sheets or key) over `target`; the exit status.
  int RunOnce(const PrintTarget& target, bool key);
  PrintSettings Settings() const;

  const Request& r_;
  const GlyphStore& glyphs_;
  QTextStream& out_;
  QTextStream& err_;
  const CommandLineServices& services_;
  StopControl control_;
  // Destroying it can take up to five seconds while the thread that makes the printers is still
  // busy, so a job that gave up waiting may end a little after its message.
  AppPrinter printer_;
  SeededRandom random_;
  // Made in Run from random_ and declared after it, so that it is destroyed first.
  std::unique_ptr<ProblemStore> store_;
  std::int32_t set_number_ = 0;
};

bool PrintJob::WaitForPrinter(int& status) {
  // Starts the making before the deadline is set. WaitUntilReady below takes the finished printers
  // over itself, so no event loop has to be running.
  printer_.Start();
  const auto deadline = std::chrono::steady_clock::now() + services_.AnswerLimit;
  // In short steps, so that a stop signal is heard meanwhile.
  while (!printer_.WaitUntilReady(std::chrono::milliseconds(50))) {
    // Tested before the deadline, so a stop that coincides with a timeout is reported as a stop.
    // `status` is written only where false is returned.
    if (Stopped()) {
      RunResult result;
      result.Requested = r_.Sheets;
      result.Cancelled = true;
      // Selects the wording. --pdf counts as a file; so does --answer-key alone; --print with
      // --answer-key does not, since the sheets go to a printer.
      result.ToFile = !r_.PdfFile.isEmpty() || (!r_.ToPrinter && !r_.AnswerKeyFile.isEmpty());
      err_ << PrintMessages::Cancelled(result, QString()) << Qt::endl;
      status = StopStatus();
      return false;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      err_ << NotAnswering() << Qt::endl;
      status = kExitFailed;
      return false;
    }
  }
  return true;
}

std::optional<PrintTarget> PrintJob::TargetFor(bool to_file, const QString& file, const QString& queue) {
  // Run has waited for the printer already, so Get returns at once here instead of blocking.
  QPrinter& p = printer_.Get();
  if (to_file) {
    // Set explicitly because Qt picks PDF from a file name only when it ends in .pdf.
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
  } else {
    p.setOutputFormat(QPrinter::NativeFormat);
    if (!queue.isEmpty()) p.setPrinterName(queue);
  }
  const QPageLayout::Orientation orientation = r_.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  if (r_.Paper) {
    // As printer setup does: the size on the printer, which brings the
    // printer's own margins with it.
    p.setPageOrientation(orientation);
    const QPageSize wanted(*r_.Paper);
    // The size is read back as well, since a printer may end up on another paper than the one
    // asked for; printing on that would be worse than stopping.
    if (!p.setPageSize(wanted) || !p.pageLayout().pageSize().isEquivalentTo(wanted)) {
      err_ << CommandLine::tr("The printer \"%1\" has no %2 paper.").arg(p.printerName(), wanted.name()) << Qt::endl;
      return std::nullopt;
    }
  } else {
    // The orientation has to come after this call: UseDefaultPaper sets portrait, which would undo
    // --landscape.
    UseDefaultPaper(p);
    p.setPageOrientation(orientation);
  }
  // A copy of the printer's present layout, queue and file name, so the next call may set the same
  // printer up differently without changing this target.
  return printer_.Target();
}

// Carries set_number_, so it gives the right answer only after Run has chosen the set.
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

int PrintJob::RunOnce(const PrintTarget& target, bool key) {
  const QString sheets = SheetsText(r_.FirstSheet, r_.Sheets);
  const QString set = QString::number(set_number_);
  RunResult result;
  // Each run gets a device of its own. None at all is reported like any other failed run, as a
  // missing printer.
  std::unique_ptr<PrintDevice> device = MakePrintDevice(target, services_.AnswerLimit);
  if (!device) {
    result.Problem.Cause = PrintProblem::Kind::NoPrinter;
  } else if (key) {
    // Key and sheets are drawn from the same store with the same settings, which keeps the answers
    // in step with the problems.
    result = PrintAnswerKey(*device, glyphs_, store_->Sheets(), Settings(), &control_);
  } else {
    result = PrintRun(*device, glyphs_, store_->Sheets(), Settings(), {}, &control_);
  }
  device.reset();
  const QString what = key ? CommandLine::tr("the answer key of %1").arg(sheets) : sheets;
  // Looked at before Cancelled: a run that both failed and was stopped is told as a failure and
  // exits with kExitFailed.
  if (result.Problem) {
    err_ << CommandLine::tr("Set %1, %2:").arg(set, what) << '\n' << PrintMessages::Failure(result, {}) << Qt::endl;
    return kExitFailed;
  }
  if (result.Cancelled) {
    err_ << CommandLine::tr("Set %1, %2:").arg(set, what) << '\n'
         << PrintMessages::Cancelled(result, target.File) << Qt::endl;
    return StopStatus();
  }
  if (target.Destination == PrintTarget::Kind::PdfFile) {
    out_ << CommandLine::tr("Set %1: %2 saved to %3").arg(set, what, target.File) << Qt::endl;
  } else {
    out_ << CommandLine::tr("Set %1: %2 handed to the printer \"%3\"").arg(set, what, target.Queue) << Qt::endl;
  }
  return kExitOk;
}

// Nothing is dealt or printed until the printer has answered, its name is checked and each target
// is settled; an early return therefore leaves no half-done output.
int PrintJob::Run() {
  int status = kExitOk;
  if (!WaitForPrinter(status)) return status;

  // A printer named must be one the print service has.
  QString queue = r_.Printer;
  if (!queue.isEmpty()) {
    const std::optional<PrinterList> list = ListPrinters(services_.AnswerLimit);
    if (!list) {
      err_ << NotAnswering() << Qt::endl;
      return kExitFailed;
    }
    // The name must match exactly, upper and lower case included. An unknown one counts as a bad
    // argument, unlike a service that does not answer.
    if (!list->Names.contains(queue)) {
      err_ << CommandLine::tr("--printer %1: there is no printer of that name. The printers: %2.")
                  .arg(queue, list->Names.isEmpty() ? CommandLine::tr("none") : list->Names.join(QStringLiteral(", ")))
           << Qt::endl;
      return kExitBadArguments;
    }
  } else if (printer_.Get().outputFormat() == QPrinter::NativeFormat) {
    // Read now, because TargetFor may switch this same printer to PDF; after that its name could
    // no longer be relied on.
    queue = printer_.Get().printerName();  // the default printer
  }

  // Both targets first: a paper that cannot be had stops everything before
  // anything is printed.
  std::optional<PrintTarget> sheets_target;
  std::optional<PrintTarget> key_target;
  if (r_.PrintAnswerKey) {
    key_target = TargetFor(false, {}, queue);
    if (!key_target) return kExitFailed;
  }
  if (!r_.PdfFile.isEmpty() || r_.ToPrinter) {
    sheets_target = TargetFor(!r_.PdfFile.isEmpty(), r_.PdfFile, queue);
    if (!sheets_target) return kExitFailed;
  }
  if (!r_.AnswerKeyFile.isEmpty()) {
    // On the paper of the sheets (or, with no sheets, the paper of a PDF).
    if (sheets_target) {
      // The copy keeps layout and resolution, so the key matches the sheets' paper even when those
      // go to a printer. It cannot replace the key target made above, as Parse refuses
      // --answer-key together with --print-answer-key.
      key_target = *sheets_target;
      key_target->Destination = PrintTarget::Kind::PdfFile;
      key_target->File = r_.AnswerKeyFile;
      key_target->Queue.clear();
    } else {
      key_target = TargetFor(true, r_.AnswerKeyFile, {});
      if (!key_target) return kExitFailed;
    }
  }

  // The number is fixed before dealing, since the settings and the closing message both use it;
  // that is how the user learns the number of a new set.
  set_number_ = r_.SetNumber != 0 ? r_.SetNumber : NewSetNumber();
  store_ = std::make_unique<ProblemStore>(random_);
  DealSet(*store_, set_number_);

  if (sheets_target) {
    status = RunOnce(*sheets_target, false);
    // If the sheets failed or were stopped, the key is not made, and the sheets' status is the one
    // returned.
    if (status != kExitOk) return status;
  }
  if (key_target) status = RunOnce(*key_target, true);
  return status;
}

// Having no printers is a valid answer and exits with kExitOk; only a service that stays silent
// beyond the limit is a failure.
int ListPrintersCommand(QTextStream& out, QTextStream& err, const CommandLineServices& services) {
  const std::optional<PrinterList> list = ListPrinters(services.AnswerLimit);
  if (!list) {
    err << NotAnswering() << Qt::endl;
    return kExitFailed;
  }
  if (list->Names.isEmpty()) out << CommandLine::tr("There is no printer.") << Qt::endl;
  for (const QString& name : list->Names) {
    out << (name == list->Default ? CommandLine::tr("%1 (default)").arg(name) : name) << Qt::endl;
  }
  return kExitOk;
}

}  // namespace

int RunCommandLine(const QStringList& args, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
                   const CommandLineServices& services) {
  const ParsedCommandLine parsed = CommandLine::Parse(args);
  if (!parsed.Request) {
    err << parsed.Error << Qt::endl;
    return kExitBadArguments;
  }
  // Refers into `parsed`, which lives to the end of the function and so outlasts the job that
  // keeps this reference.
  const Request& r = *parsed.Request;
  switch (r.What) {
    // Opening a window is not done here; such a request falls through to kExitBadArguments below.
    case Request::Action::Window: break;
    case Request::Action::Help: out << CommandLine::HelpText() << Qt::flush; return kExitOk;
    case Request::Action::Version:
      out << QString::fromLatin1(kAppTitle) << ' ' << QString::fromLatin1(kAppVersion) << Qt::endl;
      return kExitOk;
    case Request::Action::ListPrinters: return ListPrintersCommand(out, err, services);
    case Request::Action::Print: {
      PrintJob job(r, glyphs, out, err, services);
      return job.Run();
    }
  }
  return kExitBadArguments;
}

// A job reads its flag through services.StopSignal, so the installed handlers stop it only if that
// points to this one.
std::atomic<int>& StopSignalFlag() { return g_stop_signal; }

// Replaces the default action of ending the process at once, so a run can stop in order and report
// how far it got.
void InstallStopSignalHandlers() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // System calls that can be resumed carry on after the signal instead of failing with EINTR; the
  // stop is noticed by polling the flag, not through a broken call.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

}  // namespace numoria
