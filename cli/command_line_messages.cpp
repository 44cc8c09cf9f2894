/*
 * Turns the outcome of a run into the sentences the command line shows after it. Advice picks by
 * the cause of the problem, Stopped by where the sheets were going and how far they got, and
 * RestIs lays out the commands that finish the set. They share no state, so they can be called in
 * any order.
 */
#include "cli/command_line_messages.h"

#include "printing/run/print_messages.h"

namespace numoria {

QString CommandLineMessages::Advice(const RunResult& result, const QString& file_option) {
  using Kind = PrintProblem::Kind;
  // There is no default case: a cause without a case of its own drops out of the switch and yields
  // an empty string.
  switch (result.Problem.Cause) {
    case Kind::None:
    case Kind::NoPrinter:
      return tr("Name a printer with --printer (see --list-printers), or save the sheets with --pdf FILE.");
    case Kind::ServiceNotRunning: return tr("Start the print service (or restart the computer), then try again.");
    case Kind::ServiceNotReplying: return tr("Wait a little, then try again.");
    case Kind::QueueGone: return tr("Name another printer with --printer (see --list-printers).");
    case Kind::QueueNotAccepting:
      return tr("Check that the printer is switched on and ready, or name another printer with --printer.");
    case Kind::NotAllowed:
      return tr("Ask the person who looks after this computer, or name another printer with --printer.");
    case Kind::JobRefused: return tr("Check the printer, or name another printer with --printer.");
    case Kind::HttpError:
      return tr("Check the printer's settings in the print service, or name another printer with --printer.");
    // The option is filled in after translation, so one translated sentence serves both --pdf and
    // --answer-key.
    case Kind::FileNotWritable: return tr("Give %1 a file in a folder you can save in.").arg(file_option);
    case Kind::DiskFull: return tr("Free some disk space, or give %1 a file on another disk.").arg(file_option);
    case Kind::FileWriteFailed: return tr("Give %1 a file in another place.").arg(file_option);
    case Kind::OutOfMemory: return tr("Close other programs, then try again.");
    case Kind::InternalError: return tr("Try again. If it happens again, please tell the makers of Numoria.");
  }
  return {};
}

QString CommandLineMessages::Stopped(const RunResult& result, const QString& file, int drawn) {
  if (!file.isEmpty() && result.ToFile && result.HandedOver > 0) {
    // One file a sheet: the sheets saved before the stop stay, each whole.
    return tr("Stopped. The files of the first %1 of the %2 sheets are saved in \"%3\".")
        .arg(QString::number(result.HandedOver), QString::number(result.Requested), file);
  }
  // A run of one file a sheet also comes here when it stopped before handing over any sheet. The
  // counts are turned into strings so that one arg call fills all the markers, and a "%2" inside
  // the file name is left as it is.
  if (!file.isEmpty()) {
    // A stopped command writes no file: what is there stays as it was.
    return tr("Stopped. Nothing was saved: \"%1\" is as it was before (%2 of the %3 sheets were ready).")
        .arg(file, QString::number(drawn), QString::number(result.Requested));
  }
  QStringList sentences{tr("Stopped."), PrintMessages::SheetsHanded(result)};
  if (result.Unsure > 0) sentences << tr("The sheet that was on its way may still come out.");
  return PrintMessages::JoinSentences(sentences);
}

QString CommandLineMessages::RestIs(const QStringList& commands) {
  // With nothing left to do, the heading must not stand alone.
  if (commands.isEmpty()) return {};
  return tr("To print what is left of the same set:") + QStringLiteral("\n  ") + commands.join(QStringLiteral("\n  "));
}

}  // namespace numoria
