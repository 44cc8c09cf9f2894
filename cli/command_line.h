#pragma once
// Worksheets from the command line: `numoria` with arguments prints or saves
// sheets (and their answer key) without a window, and exits.

#include <QStringList>
#include <QTextStream>
#include <atomic>

#include "cli/command_line_services.h"
#include "cli/exit_status.h"

namespace numoria {

class GlyphStore;

// Carries out the arguments (the program's name first) that are not the
// window's: parses, deals, prints or saves, and tells on `out` what went
// where and on `err` what went wrong. Returns the exit status: a failed write
// to either stream is a failure too. Before it returns it waits a moment for
// the print service's threads to end, unless it walked away from one; what is
// left running then is for the program to end at once over
// (WalkAwayThreads::Running). Needs a QGuiApplication, and no more.
int RunCommandLine(const QStringList& args, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
                   const CommandLineServices& services = {});

// The command line as the program runs it at a terminal or in a script:
// stop signals (Ctrl+C and the like) set `stop_signal`, which outlives the
// program's handlers; the progress line shows when standard error is a
// terminal; standard output and error are the streams. `services` give the
// rest.
int RunCommandLineOnTerminal(const QStringList& args, const GlyphStore& glyphs, std::atomic<int>& stop_signal,
                             CommandLineServices services = {});

// Keeps the rest of this process from asking the print service anything:
// printer objects made from now on write PDF files only. For a run that
// only saves files.
void LeavePrintServiceAlone();

}  // namespace numoria
