/*
 * Turns the result of a print run, and its progress, into sentences for the teacher. Failure picks
 * a sentence and a piece of advice by the cause of the problem, then puts the quoted detail and
 * the count of sheets that went through between them; Cancelled words such counts for a run that
 * was stopped. The others give short texts for a run that is still going on. Nothing here keeps
 * state: a text depends on the arguments and on the translation tr finds at the time of the call.
 */
#include "printing/print_messages.h"

namespace numoria {
namespace {

using Kind = PrintProblem::Kind;

// Gives text rather than an int because the form of arg that fills several places at once takes
// strings. QString::number ignores the locale: 1200 stays 1200, without a group separator.
QString Number(int n) { return QString::number(n); }

}  // namespace

// The switch has no default, so a Kind without a case would leave both texts empty, and the
// message would begin and end with an empty paragraph.
QString PrintMessages::Failure(const RunResult& result) {
  const PrintProblem& p = result.Problem;
  QString what;
  QString todo;
  switch (p.Cause) {
    // None is worded like NoPrinter, so a result without a cause still gives a full message.
    case Kind::None:
    case Kind::NoPrinter:
      what = tr("There is no printer to print on.");
      todo = tr("Choose a printer in printersetup, or choose printing to a PDF file there, then press GO again.");
      break;
    case Kind::ServiceNotRunning:
      what = p.Where.isEmpty()
                 ? tr("The print service of this computer is not running, or it stopped.")
                 : tr("The print service of this computer is not running, or it stopped, so nothing can be "
                      "printed on \"%1\".")
                       .arg(p.Where);
      todo = tr("Restart the computer (or start its print service), then press GO again.");
      break;
    case Kind::ServiceNotAnswering:
      // Where is empty when the question was not about one queue: AskBounded, for one, fills in
      // only the Cause when its time runs out.
      what = p.Where.isEmpty()
                 ? tr("The print service of this computer does not answer.")
                 : tr("The print service of this computer does not answer about the printer \"%1\".").arg(p.Where);
      // After a timeout it is unknown whether the scheduler has the job (see
      // PrintService::SendPrintJob), so the advice mentions a sheet that may still come out.
      todo = tr("Wait a little and press GO again. The sheet that was on its way may still come out later.");
      break;
    case Kind::QueueGone:
      what = tr("The printer \"%1\" no longer exists.").arg(p.Where);
      todo = tr("Choose a printer in printersetup, then press GO again.");
      break;
    case Kind::QueueNotAccepting:
      what = tr("The printer \"%1\" is not accepting print jobs at the moment.").arg(p.Where);
      todo =
          tr("Check that the printer is switched on and ready, or choose another printer in printersetup, "
             "then press GO again.");
      break;
    case Kind::NotAllowed:
      what = tr("The print service does not allow printing on \"%1\".").arg(p.Where);
      todo = tr("Ask the person who looks after this computer, or choose another printer in printersetup.");
      break;
    case Kind::JobRefused:
      what = tr("The printer \"%1\" did not take the worksheet.").arg(p.Where);
      todo = tr("Check the printer, or choose another printer in printersetup, then press GO again.");
      break;
    case Kind::HttpError:
      what = tr("The print service gave an answer Numoria does not understand when it handed a sheet to \"%1\".")
                 .arg(p.Where);
      todo =
          tr("Check the printer's settings in the print service, or choose another printer in printersetup, "
             "then press GO again.");
      break;
    case Kind::FileNotWritable:
      what = tr("The file \"%1\" cannot be saved there.").arg(p.Where);
      todo = tr("Choose a folder you can save in with printersetup, then press GO again.");
      break;
    case Kind::DiskFull:
      what = tr("There is not enough free space on the disk to save \"%1\".").arg(p.Where);
      todo = tr("Free some disk space, or choose another place in printersetup, then press GO again.");
      break;
    case Kind::FileWriteFailed:
      what = tr("Saving \"%1\" failed.").arg(p.Where);
      todo = tr("Choose another place in printersetup, then press GO again.");
      break;
    case Kind::OutOfMemory:
      what = tr("The computer ran out of memory.");
      todo = tr("Close other programs, then press GO again.");
      break;
    case Kind::InternalError:
      what = tr("Numoria ran into a fault of its own while printing.");
      todo = tr("Press GO again. If it happens again, please tell the makers of Numoria.");
      break;
  }

  // The print service's or the system's own words, as they are.
  QString said;
  if (!p.Detail.isEmpty() && p.Cause != Kind::NoPrinter && p.Cause != Kind::None) {
    // For a queue the words count as the print service's, except for two causes that PrintRun also
    // sets from a caught exception; for InternalError the detail is then the exception's own text.
    const bool from_service = !result.ToFile && p.Cause != Kind::InternalError && p.Cause != Kind::OutOfMemory;
    said = from_service ? tr("The print service said: %1").arg(p.Detail) : tr("The system said: %1").arg(p.Detail);
  }

  QString outcome;
  if (result.ToFile) {
    outcome = tr("Nothing was saved; a file of that name from before is unchanged.");
  } else if (p.Cause != Kind::NoPrinter && result.Requested > 0) {
    // PrintRun sets Requested once the page metrics and glyph tables are ready; with no total from
    // it, a failure before that leaves this line out.
    outcome = tr("Sheets handed to the print queue before this: %1 of %2.")
                  .arg(Number(result.HandedOver), Number(result.Requested));
  }
  QStringList parts{what};
  if (!said.isEmpty()) parts << said;
  if (!outcome.isEmpty()) parts << outcome;
  parts << todo;
  return parts.join(QStringLiteral("\n\n"));
}

QString PrintMessages::Cancelled(const RunResult& result, const QString& file) {
  if (result.ToFile) {
    // With no sheet through there is no file to name, so `file` goes unused here.
    if (result.HandedOver == 0) return tr("Saving was stopped before the first sheet. Nothing was saved.");
    // One arg call fills all three places together, so a file name that itself contains "%2" is
    // kept as it is; chained calls would put a number into it. With 4 of 36 through, the file is
    // said to hold the first 4 of the 36 sheets.
    return tr("Saving was stopped. The file \"%1\" holds the first %2 of the %3 sheets.")
        .arg(file, Number(result.HandedOver), Number(result.Requested));
  }
  return tr("Printing was stopped. Sheets handed to the print queue: %1 of %2.")
      .arg(Number(result.HandedOver), Number(result.Requested));
}

// Each case is a whole sentence for tr, so a translation can order its words freely.
QString PrintMessages::Progress(int current, int count, bool to_file) {
  return to_file ? tr("Saving sheet %1 of %2…").arg(Number(current), Number(count))
                 : tr("Printing sheet %1 of %2…").arg(Number(current), Number(count));
}

QString PrintMessages::AnswerKeyProgress(bool to_file) {
  return to_file ? tr("Saving the answer key…") : tr("Printing the answer key…");
}

// PrintRun's loop looks for a cancel before it begins a sheet, so one already begun is drawn and
// ended first.
QString PrintMessages::Stopping() { return tr("Stopping after this sheet…"); }

QString PrintMessages::WaitingForPrintService() { return tr("Waiting for the print service…"); }

QString PrintMessages::ProgressTitle() { return tr("Printing"); }

QString PrintMessages::CancelButton() { return tr("Cancel"); }

}  // namespace numoria
