#pragma once
// What the command line writes as text for scripts and screen readers:
// --list-focuses, the units one a line, and --text, a set's problems and
// answers one a line; both on standard output, whose failure the caller
// reports.

#include <QTextStream>

#include "cli/command_line_parser.h"
#include "cli/exit_status.h"

namespace numoria {

// One line a unit, in the order the window offers them (kOfferedFocuses),
// fields separated by tabs: the --focus name, the grade (1..6; empty for the
// fourteen-type review) and the title in the language in use:
//   add-carry<TAB>1<TAB>くり上がりのあるたし算
Ending ListFocuses(QTextStream& out);

// The set r.Settings.SetNumber of r.Settings.Focus (a new one, as for a PDF
// file, when none is named), dealt here, its sheets r.Settings.FirstSheet ..
// as SetTextLines writes them, one a line.
Ending WriteSetText(const CommandLineRequest& r, QTextStream& out);

}  // namespace numoria
