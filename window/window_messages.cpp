/*
 * Turns the outcome of a print or save run into translated text for the user, and supplies the
 * dialog titles, button labels and file names that go with it. A message has two halves:
 * PrintMessages words what happened to a failed run, and the cause of the problem selects the
 * advice that follows. Overloads taking the rest of a run add how to print or save the remaining
 * sheets, named through SheetsOfSet. The functions are static and keep no state here, so they can
 * be called in any order.
 */
#include "window/window_messages.h"

#include <QDir>
#include <QStringList>
#include <algorithm>

#include "printing/run/print_messages.h"

namespace numoria {

QString WindowMessages::Advice(const RunResult& result) {
  using Kind = PrintProblem::Kind;
  // The switch has no default, so a compiler that warns about unhandled enumerators can point to a
  // Kind added without advice.
  switch (result.Problem.Cause) {
    // A result with no recorded cause shares the advice for a missing printer, so the message
    // still ends with something to do.
    case Kind::None:
    case Kind::NoPrinter:
      return tr("Choose a printer in printersetup, or choose printing to a PDF file there, then press GO again.");
    case Kind::ServiceNotRunning: return tr("Restart the computer (or start its print service), then press GO again.");
    case Kind::ServiceNotReplying: return tr("Wait a little and press GO again.");
    case Kind::QueueGone: return tr("Choose a printer in printersetup, then press GO again.");
    case Kind::QueueNotAccepting:
      return tr(
          "Check that the printer is switched on and ready, or choose another printer in printersetup, "
          "then press GO again.");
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
  // Reached only by a value that matches no case; the advice is then an empty string.
  return {};
}

QString WindowMessages::Failure(const RunResult& result) { return PrintMessages::Failure(result, Advice(result)); }

QString WindowMessages::SheetsOfSet(const RunSettings& sheets) {
  // Both values go into one arg call, which fills the places in a single pass; a translation may
  // therefore put the set before the sheets.
  return tr("%1 of set %2", "%1: the sheets, as in \"sheets 13–36\"")
      .arg(PrintMessages::SheetRange(sheets.FirstSheet, sheets.Sheets), QString::number(sheets.SetNumber));
}

// The cause selects a first sentence and the rest supplies the second. Saving and printing have
// separate switches because the remedies differ: a file can go to another place, while a printer
// has to be put right.
QString WindowMessages::RestAdvice(const RunResult& result, const RunSettings& rest) {
  using Kind = PrintProblem::Kind;
  const QString sheets = SheetsOfSet(rest);
  // A file that failed was not written: its rest is saved anew, where the
  // teacher says.
  if (result.ToFile) {
    QString mend;
    switch (result.Problem.Cause) {
      case Kind::DiskFull: mend = tr("Free some disk space, or save them in another place."); break;
      case Kind::FileNotWritable: mend = tr("Save them in a folder you can save in."); break;
      default: mend = tr("Save them in another place."); break;
    }
    // The saving branch ends here, so the sentences below about a sheet coming out twice and about
    // repeated internal errors belong to printing alone.
    return PrintMessages::JoinSentences({mend, tr("Press \"Print the rest\" to save %1: it asks where.").arg(sheets)});
  }
  QString mend;
  switch (result.Problem.Cause) {
    case Kind::ServiceNotRunning:
      mend = tr("Start the print service of this computer, or ask the person who looks after it to.");
      break;
    case Kind::ServiceNotReplying: mend = tr("Wait a little."); break;
    case Kind::QueueGone: mend = tr("Ask the person who looks after this computer to set the printer up again."); break;
    case Kind::QueueNotAccepting: mend = tr("Check that the printer is switched on and ready."); break;
    case Kind::NotAllowed: mend = tr("Ask the person who looks after this computer."); break;
    case Kind::JobRefused: mend = tr("Check the printer."); break;
    case Kind::HttpError: mend = tr("Check the printer's settings in the print service."); break;
    case Kind::OutOfMemory: mend = tr("Close other programs."); break;
    // Causes without a remedy of their own, such as InternalError, leave mend empty, and that
    // selects the wording without "Then" below.
    default: break;
  }
  QStringList parts;
  if (mend.isEmpty()) {
    parts << tr("Press \"Print the rest\" to print %1.").arg(sheets);
  } else {
    parts << mend << tr("Then press \"Print the rest\" to print %1.").arg(sheets);
  }
  if (result.Unsure > 0) {
    parts << tr("The rest begins with the sheet that may still come out, so it may come out twice.");
  }
  // InternalError gave no opening sentence above, so its message starts with the button and this
  // request closes it.
  if (result.Problem.Cause == Kind::InternalError) {
    parts << tr("If it happens again, please tell the makers of Numoria.");
  }
  return PrintMessages::JoinSentences(parts);
}

QString WindowMessages::Failure(const RunResult& result, const RunSettings& rest) {
  return PrintMessages::Failure(result, RestAdvice(result, rest));
}

QString WindowMessages::Cancelled(const RunResult& result, const QString& file, const RunSettings& rest) {
  const QString sheets = SheetsOfSet(rest);
  const QString next = result.ToFile ? tr("Press \"Print the rest\" to save %1 in a new file.").arg(sheets)
                                     : tr("Press \"Print the rest\" to print %1 with the same settings.").arg(sheets);
  // The account of what went through comes from the overload without a rest, so both messages word
  // it alike; a blank line sets the next step apart.
  return Cancelled(result, file) + QStringLiteral("\n\n") + next;
}

QString WindowMessages::Cancelled(const RunResult& result, const QString& file) {
  if (result.ToFile) {
    // Tested first because the sentence below names a file and a first sheet count, which would
    // make no sense with nothing handed over.
    if (result.HandedOver == 0) return tr("Saving was stopped before the first sheet. Nothing was saved.");
    // With 12 of 36 sheets handed over this reads "the first 12 of the 36 sheets". The single arg
    // call matters for the file name: one that contains "%2" is shown as it is, where chained
    // calls would replace it.
    return tr("Saving was stopped. The file \"%1\" holds the first %2 of the %3 sheets.")
        .arg(file, QString::number(result.HandedOver), QString::number(result.Requested));
  }
  return PrintMessages::JoinSentences({tr("Printing was stopped."), PrintMessages::SheetsHanded(result)});
}

QString WindowMessages::CancelledInFolder(const RunResult& result, const QString& folder, const RunSettings& rest) {
  return CancelledInFolder(result, folder) + QStringLiteral("\n\n") +
         tr("Press \"Print the rest\" to save %1 beside them.").arg(SheetsOfSet(rest));
}

QString WindowMessages::CancelledInFolder(const RunResult& result, const QString& folder) {
  if (result.HandedOver == 0) return tr("Saving was stopped before the first sheet. Nothing was saved.");
  // The folder is converted for display only, with backslashes on Windows. As it is filled in
  // together with the counts, a percent sign in its name is left alone.
  return tr("Saving was stopped. The files of the first %1 of the %2 sheets are saved in the folder \"%3\".")
      .arg(QString::number(result.HandedOver), QString::number(result.Requested), QDir::toNativeSeparators(folder));
}

QString WindowMessages::RestButton() { return tr("Print the rest"); }

namespace {

// `file` without its .pdf, whole path and all.
QString WithoutPdf(const QString& file) {
  // The ending is matched in any case and is four characters long, so "Class.PDF" becomes "Class".
  // Another ending stays: "class.v2" is returned whole.
  return file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? file.chopped(4) : file;
}

}  // namespace

QString WindowMessages::AnswerKeyFile(const QString& sheets_file) {
  // The ending is removed before the suffix goes on, then written anew in lower case: "Class.PDF"
  // gives "Class-answers.pdf" when untranslated. This only builds the path and does not look at
  // the disk.
  return WithoutPdf(sheets_file) + tr("-answers", "added to the name of the sheets' file for the answer key's") +
         QStringLiteral(".pdf");
}

QString WindowMessages::RestFile(const QString& file, const RunSettings& rest) {
  // FirstSheet counts from zero, while the name shows sheets counted from one.
  const QString first = QString::number(rest.FirstSheet + 1);
  // The last sheet is (FirstSheet + 1) + (Sheets - 1), so the ones cancel: FirstSheet 12 with 24
  // sheets gives 13 and 36. Taking at least one sheet keeps the last number from falling below the
  // first.
  const QString last = QString::number(rest.FirstSheet + std::max(rest.Sheets, 1));
  // A single sheet is named once, as in "class-13.pdf". Only the ending is stripped, so an earlier
  // range stays in the name: "class-13-36.pdf" with sheets 21 to 36 left gives
  // "class-13-36-21-36.pdf".
  return WithoutPdf(file) + QLatin1Char('-') + (first == last ? first : first + QLatin1Char('-') + last) +
         QStringLiteral(".pdf");
}

QString WindowMessages::AnswerKeyFileTitle() { return tr("Save the answer key"); }

QString WindowMessages::RestFileTitle() { return tr("Save the rest of the sheets"); }

QString WindowMessages::SavePdfTitle() { return tr("Save as PDF"); }

QString WindowMessages::SavePdfFolderTitle() { return tr("The folder for one PDF file a sheet"); }

QString WindowMessages::ProgressTitle() { return tr("Printing"); }

QString WindowMessages::CancelButton() { return tr("Cancel"); }

QString WindowMessages::WaitingForPrintService() { return tr("Waiting for the print service…"); }

QString WindowMessages::Stopping() { return tr("Stopping after this sheet…"); }

// Only words the message; comparing the chosen file with the earlier one is up to the caller.
QString WindowMessages::FileHoldsFirstSheets(const QString& file) {
  return tr("The file \"%1\" holds the sheets saved before. Choose another file for the rest.")
      .arg(QDir::toNativeSeparators(file));
}

}  // namespace numoria
