/*
 * Turns the cause of a failed print run into translated advice that names the window's own
 * controls, and hands that advice to the shared print messages, which build the full text.
 */
#include "app/window_messages.h"

#include "printing/print_messages.h"

namespace numoria {

// Looks only at `result.Problem.Cause`. Each literal is also the key tr() looks up, so rewording
// one loses its translation until the catalogues follow.
QString WindowMessages::Advice(const RunResult& result) {
  using Kind = PrintProblem::Kind;
  // Without a default label, a compiler that checks enum switches can point out a newly added
  // Kind.
  switch (result.Problem.Cause) {
    // A failure that carries no cause gets the same advice as a missing printer.
    case Kind::None:
    case Kind::NoPrinter:
      return tr("Choose a printer in printersetup, or choose printing to a PDF file there, then press GO again.");
    case Kind::ServiceNotRunning: return tr("Restart the computer (or start its print service), then press GO again.");
    case Kind::ServiceNotAnswering: return tr("Wait a little and press GO again.");
    case Kind::QueueGone: return tr("Choose a printer in printersetup, then press GO again.");
    case Kind::QueueNotAccepting:
      return tr(
          "Check that the printer is switched on and ready, or choose another printer in printersetup, "
          "then press GO again.");
    // The one advice that doesn't mention GO.
    case Kind::NotAllowed:
      return tr("Ask the person who looks after this computer, or choose another printer in printersetup.");
    case Kind::JobRefused:
      return tr("Check the printer, or choose another printer in printersetup, then press GO again.");
    case Kind::HttpError:
      return tr(
          "Check the printer's settings in the print service, or choose another printer in printersetup, "
          "then press GO again.");
    case Kind::FileNotWritable: return tr("Choose a folder you can save in with printersetup, then press GO again.");
    case Kind::DiskFull:
      return tr("Free some disk space, or choose another place in printersetup, then press GO again.");
    case Kind::FileWriteFailed: return tr("Choose another place in printersetup, then press GO again.");
    case Kind::OutOfMemory: return tr("Close other programs, then press GO again.");
    case Kind::InternalError: return tr("Press GO again. If it happens again, please tell the makers of Numoria.");
  }
  // Reached only by a cause with no case above; the advice is then a null string.
  return {};
}

QString WindowMessages::Failure(const RunResult& result) { return PrintMessages::Failure(result, Advice(result)); }

}  // namespace numoria
