#pragma once
// A command line's request to print or save: the sheets (and their answer
// key) of one set, dealt here, to a file or a printer; what it tells about
// the run, and the commands that do what is left after a failure or a stop.

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdint>
#include <memory>

#include "cli/command_line_request.h"
#include "cli/command_line_services.h"
#include "cli/exit_status.h"
#include "cli/progress_line.h"
#include "printing/run/print_target.h"
#include "printing/run/run_rest.h"
#include "problems/random_source.h"

namespace numoria {

class GlyphStore;
class ProblemStore;

class RequestRun {
 public:
  RequestRun(const CommandLineRequest& r, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
             const CommandLineServices& services);
  ~RequestRun();

  Ending Run();

 private:
  bool Stopped() const { return services_.StopSignal != nullptr && services_.StopSignal->load() != 0; }
  int StopStatus() const { return kExitInterrupted + services_.StopSignal->load(); }
  // The printers could not be made: what happened, what to do, and the
  // commands for the rest (but with no printer at all).
  void TellNotMade(const PrintProblem& problem);
  // How one run ended: its exit status, and what is left of the request.
  struct RunEnd {
    int Status;
    RunRest Rest;
  };
  // One run (the sheets or the key) over `target`.
  RunEnd RunOnce(const PrintTarget& target, RunPart part);
  // What is left to do, as commands: the rest of the sheets, then the key
  // (of the whole range, where it was asked for).
  QStringList RestCommands(const RunRest& rest) const;
  // A message about the run of the sheets or the key, with its heading.
  void Tell(bool key, const QStringList& lines);
  // The set as the messages name it: "482913", with a focus's words after
  // it in the language in use ("482913, fractions ÷", 「482913・分数のわり算」).
  QString SetName() const;
  // "sheets 1-36", or "the answer key of sheets 1-36".
  QString What(bool key) const;
  RunSettings Settings() const;

  const CommandLineRequest& r_;
  const GlyphStore& glyphs_;
  QTextStream& out_;
  QTextStream& err_;
  const CommandLineServices& services_;
  ProgressLine progress_;
  SeededRandom random_;
  std::unique_ptr<ProblemStore> store_;
  std::int32_t set_number_ = 0;
  RunPlan plan_;              // the sheets asked for, and whether their key follows
  QString queue_;             // the printer printed on, once known
  bool walked_away_ = false;  // a sheet was left on its way, with no reply
};

}  // namespace numoria
