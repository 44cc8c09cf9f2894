#include "cli/request_run.h"

#include <QDir>
#include <chrono>
#include <string_view>

#include "cli/command_line_messages.h"
#include "cli/options.h"
#include "cli/printer_choice.h"
#include "printing/printers/make_device.h"
#include "printing/run/abandonable_device.h"
#include "printing/run/print_messages.h"
#include "printing/run/print_run.h"
#include "printing/run/unit_titles.h"
#include "printing/walk_away/walk_away.h"
#include "problems/focus.h"
#include "problems/problem_store.h"
#include "problems/set_number.h"
#include "types/generation.h"

namespace numoria {
namespace {

// "sheet 5" or "sheets 1-36" of the set.
QString SheetsText(int first, int count) {
  if (count == 1) return CommandLineMessages::tr("sheet %1").arg(first + 1);
  return CommandLineMessages::tr("sheets %1-%2").arg(QString::number(first + 1), QString::number(first + count));
}

PrinterChoice ChoiceOf(const CommandLineRequest& r) {
  PrinterChoice c;
  c.Printer = r.Printer;
  c.SheetsToPrinter = r.ToPrinter;
  c.KeyToPrinter = r.PrintAnswerKey;
  c.SheetsFile = r.PdfFile;
  c.SheetsFolder = r.PdfFolder;
  c.KeyFile = r.AnswerKeyFile;
  c.Paper = r.Paper;
  c.Landscape = r.Landscape;
  return c;
}

}  // namespace

RequestRun::RequestRun(const CommandLineRequest& r, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
                       const CommandLineServices& services)
    : r_(r),
      glyphs_(glyphs),
      out_(out),
      err_(err),
      services_(services),
      progress_(services.StopSignal, err, services.ShowProgress, services.AfterSheet) {}

RequestRun::~RequestRun() = default;

RunSettings RequestRun::Settings() const {
  RunSettings s = r_.Settings;
  s.SetNumber = set_number_;
  return s;
}

QString RequestRun::SetName() const {
  const QString words = FocusInSentence(r_.Settings.Focus);
  const QString number = QString::number(set_number_);
  if (words.isEmpty()) return number;
  return CommandLineMessages::tr("%1, %2", "a set's number, then the unit it practises").arg(number, words);
}

QString RequestRun::What(bool key) const {
  const QString sheets = SheetsText(r_.Settings.FirstSheet, r_.Settings.Sheets);
  return key ? CommandLineMessages::tr("the answer key of %1").arg(sheets) : sheets;
}

QStringList RequestRun::RestCommands(const RunRest& rest) const {
  const RunSettings& s = r_.Settings;
  QStringList commands;
  if (rest.SheetsLeft()) {
    commands << RestCommand(OptionRole::Destination, {r_, set_number_, rest.Sheets(), queue_});
  }
  if (rest.AnswerKey()) {
    const QString key_command =
        RestCommand(OptionRole::KeyDestination, {r_, set_number_, {s.FirstSheet, s.Sheets}, queue_});
    if (!key_command.isEmpty()) commands << key_command;
  }
  return commands;
}

void RequestRun::Tell(bool key, const QStringList& lines) {
  progress_.ClearProgress();
  err_ << CommandLineMessages::tr("Set %1, %2:").arg(SetName(), What(key)) << '\n' << lines.join(u'\n') << Qt::endl;
}

void RequestRun::TellNotMade(const PrintProblem& problem) {
  RunResult result;
  result.Requested = r_.Settings.Sheets;
  result.Problem = problem;
  QStringList lines = PrintMessages::FailureFacts(result);
  lines << CommandLineMessages::Advice(result, Option(OptionId::Pdf).Dashed());
  if (problem.Cause != PrintProblem::Kind::NoPrinter) {
    lines << CommandLineMessages::RestIs(RestCommands(RunRest::After(plan_, RunPart::Sheets, result)));
  }
  Tell(false, lines);
}

RequestRun::RunEnd RequestRun::RunOnce(const PrintTarget& target, RunPart part) {
  const bool key = part == RunPart::AnswerKey;
  const bool to_folder = target.Destination == PrintTarget::Kind::PdfFolder;
  const bool to_file = target.Destination == PrintTarget::Kind::PdfFile || to_folder;
  const OptionId place = key ? OptionId::AnswerKey : to_folder ? OptionId::PdfEach : OptionId::Pdf;
  // --pdf-each names a folder that need not be there yet (a file in the
  // way, or no right to make it, is told by the sheet's file failing).
  if (to_folder) QDir().mkpath(target.File);
  RunResult result;
  std::unique_ptr<PrintDevice> device = MakePrintDevice(target, services_.ReplyLimit, services_.StopSignal);
  if (!device) {
    result.Problem.Cause = PrintProblem::Kind::NoPrinter;
  } else {
    // A PDF file of a run stopped by a signal is not written at all.
    AbandonableDevice run_device(std::move(device),
                                 [stop = services_.StopSignal] { return stop != nullptr && stop->load() != 0; });
    if (key) {
      progress_.Begin(PrintMessages::AnswerKeyProgress(to_file), to_file);
      result = PrintAnswerKey(run_device, glyphs_, store_->Sheets(), Settings(), &progress_);
    } else {
      progress_.Begin(PrintMessages::Progress(1, r_.Settings.Sheets, to_file), to_file);
      result = PrintRun(run_device, glyphs_, store_->Sheets(), Settings(), {}, &progress_);
    }
  }
  // A sheet whose reply never came is still on its way on a thread of its
  // own: the program does not wait for it again at its end.
  if (result.Unsure > 0) walked_away_ = true;
  // A signal stops the request, even one that came after the run's last
  // sheet. One file holds nothing of a run that failed or was stopped; in a
  // folder each sheet saved is a whole file, and the rest goes beside them.
  RunResult ended = result;
  if (Stopped()) ended.Cancelled = true;
  const RunRest rest = RunRest::After(plan_, part, ended, /*file_not_written=*/to_file && !to_folder);
  if (Stopped()) {
    // Stopped by a signal: what went through, and how to do the rest.
    QStringList lines{CommandLineMessages::Stopped(result, to_file ? target.File : QString(), progress_.Done())};
    lines << CommandLineMessages::RestIs(RestCommands(rest));
    Tell(key, lines);
    return {StopStatus(), rest};
  }
  if (result.Problem) {
    QStringList lines = PrintMessages::FailureFacts(result);
    lines << CommandLineMessages::Advice(result, Option(place).Dashed());
    if (result.Problem.Cause != PrintProblem::Kind::NoPrinter) {
      lines << CommandLineMessages::RestIs(RestCommands(rest));
    }
    Tell(key, lines);
    return {kExitFailed, rest};
  }
  progress_.ClearProgress();
  if (to_file) {
    out_ << CommandLineMessages::tr("Set %1: %2 saved to %3").arg(SetName(), What(key), target.File) << Qt::endl;
  } else {
    out_ << CommandLineMessages::tr("Set %1: %2 handed to the printer \"%3\"").arg(SetName(), What(key), target.Queue)
         << Qt::endl;
  }
  return {kExitOk, rest};
}

Ending RequestRun::Run() {
  // The set first, so that whatever happens next can name it.
  set_number_ = r_.Settings.SetNumber != 0 ? r_.Settings.SetNumber : NewSetNumber();
  plan_ = RunPlan::Of(r_.Settings, /*answer_key_follows=*/r_.PrintAnswerKey || !r_.AnswerKeyFile.isEmpty());

  const auto deadline = std::chrono::steady_clock::now() + services_.ReplyLimit;
  WalkAwayCall<MadePrinters> making([choice = ChoiceOf(r_)] { return MakePrinters(choice); }, r_.Printer);
  using Outcome = WalkAwayCall<MadePrinters>::Outcome;
  switch (making.Wait(deadline, services_.StopSignal)) {
    case Outcome::Done: break;
    case Outcome::Failed: TellNotMade(making.Problem()); return {kExitFailed};
    case Outcome::Stopped: {
      RunResult result;
      result.Requested = r_.Settings.Sheets;
      result.Cancelled = true;
      Tell(false, {CommandLineMessages::Stopped(result, QString(), 0)});
      return {StopStatus(), /*WalkedAway=*/true};
    }
    case Outcome::TimedOut:
      TellNotMade({PrintProblem::Kind::ServiceNotReplying, r_.Printer, {}});
      return {kExitFailed, /*WalkedAway=*/true};
  }
  MadePrinters made = making.Take();
  if (!made.Error.isEmpty()) {
    err_ << made.Error << Qt::endl;
    return {made.Status};
  }
  if (made.Problem) {
    TellNotMade(made.Problem);
    return {kExitFailed};
  }
  if (made.Sheets && made.Sheets->Destination == PrintTarget::Kind::Queue) queue_ = made.Sheets->Queue;
  if (made.Key && made.Key->Destination == PrintTarget::Kind::Queue) queue_ = made.Key->Queue;

  store_ = std::make_unique<ProblemStore>(random_);
  DealSet(*store_, set_number_, r_.Settings.Focus);

  // The sheets, then their key once they all went through.
  if (made.Sheets) {
    const RunEnd sheets = RunOnce(*made.Sheets, RunPart::Sheets);
    if (sheets.Rest.Next() != RunRest::Step::AnswerKey || !made.Key) return {sheets.Status, walked_away_};
  }
  if (!made.Key) return {kExitOk, walked_away_};
  return {RunOnce(*made.Key, RunPart::AnswerKey).Status, walked_away_};
}

}  // namespace numoria
