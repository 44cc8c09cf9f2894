/*
 * Words print problems, results and progress for the user, in the language in use. WhatWentWrong
 * names the cause; FailureFacts starts with that sentence and adds the system's own words and what
 * became of the sheets; Failure joins these facts and the advice into one text. The remaining
 * functions word counts, ranges and progress.
 */
#include "printing/run/print_messages.h"

namespace numoria {
namespace {

using Kind = PrintProblem::Kind;

// Plain digits, without the grouping marks a locale might add.
QString Number(int n) { return QString::number(n); }

}  // namespace

// The switch has no default, so a compiler can warn when a new Kind has no sentence here.
QString PrintMessages::WhatWentWrong(const PrintProblem& p) {
  switch (p.Cause) {
    case Kind::None:
    case Kind::NoPrinter: return tr("There is no printer to print on.");
    case Kind::ServiceNotRunning:
      return p.Where.isEmpty()
                 ? tr("The print service of this computer is not running, or it stopped.")
                 : tr("The print service of this computer is not running, or it stopped, so nothing can be "
                      "printed on \"%1\".")
                       .arg(p.Where);
    case Kind::ServiceNotReplying:
      return p.Where.isEmpty()
                 ? tr("The print service of this computer does not answer.")
                 : tr("The print service of this computer does not answer about the printer \"%1\".").arg(p.Where);
    case Kind::QueueGone: return tr("The printer \"%1\" no longer exists.").arg(p.Where);
    case Kind::QueueNotAccepting:
      return tr("The printer \"%1\" is not accepting print jobs at the moment.").arg(p.Where);
    case Kind::NotAllowed: return tr("The print service does not allow printing on \"%1\".").arg(p.Where);
    case Kind::JobRefused: return tr("The printer \"%1\" did not take the worksheet.").arg(p.Where);
    case Kind::HttpError:
      return tr("The print service gave an answer Numoria does not understand when it handed a sheet to \"%1\".")
          .arg(p.Where);
    case Kind::FileNotWritable: return tr("The file \"%1\" cannot be saved there.").arg(p.Where);
    case Kind::DiskFull: return tr("There is not enough free space on the disk to save \"%1\".").arg(p.Where);
    case Kind::FileWriteFailed: return tr("Saving \"%1\" failed.").arg(p.Where);
    case Kind::OutOfMemory: return tr("The computer ran out of memory.");
    case Kind::InternalError: return tr("Numoria ran into a fault of its own while printing.");
  }
  // Reached only by a value that is none of the kinds listed above.
  return {};
}

QStringList PrintMessages::FailureFacts(const RunResult& result) {
  const PrintProblem& p = result.Problem;
  QStringList parts{WhatWentWrong(p)};
  // The print service's or the system's own words, as they are.
  if (!p.Detail.isEmpty() && p.Cause != Kind::NoPrinter && p.Cause != Kind::None) {
    // Decides whom the words are credited to: a run to a file never asked the print service, and a
    // fault of the program or a lack of memory is not the service's reply either.
    const bool from_service = !result.ToFile && p.Cause != Kind::InternalError && p.Cause != Kind::OutOfMemory;
    parts << (from_service ? tr("The print service said: %1").arg(p.Detail) : tr("The system said: %1").arg(p.Detail));
  }
  // With 3 handed over of 12 requested, this says that the first 3 of the 12 sheets are saved. A
  // file run with none handed over takes the next branch, and a queue run the last.
  if (result.ToFile && result.HandedOver > 0) {
    // Only one file a sheet keeps sheets of a run that failed.
    parts << tr("The files of the first %1 of the %2 sheets are saved, each whole; the file that failed is as it "
                "was before.")
                 .arg(Number(result.HandedOver), Number(result.Requested));
  } else if (result.ToFile) {
    parts << tr("Nothing was saved; a file of that name from before is unchanged.");
  } else if (p.Cause != Kind::NoPrinter && result.Requested > 0) {
    // Skipped without a printer or with no sheets requested, where a count would say nothing.
    parts << (result.ToDriver ? tr("Sheets handed to the printer's driver before this: %1 of %2.")
                              : tr("Sheets handed to the print queue before this: %1 of %2."))
                 .arg(Number(result.HandedOver), Number(result.Requested));
    // QueueDevice leaves a sheet without a reply out of its accepted count, so the numbers above
    // do not cover it and it gets a sentence of its own.
    if (p.Cause == Kind::ServiceNotReplying && result.Unsure > 0) {
      parts << tr("The sheet that was on its way may still come out later.");
    }
  }
  return parts;
}

QString PrintMessages::Failure(const RunResult& result, const QString& advice) {
  QStringList parts = FailureFacts(result);
  if (!advice.isEmpty()) parts << advice;
  // A blank line between the parts makes each fact, and the advice at the end, a paragraph of its
  // own.
  return parts.join(QStringLiteral("\n\n"));
}

QString PrintMessages::SheetsHanded(const RunResult& result) {
  // The choice is between two whole texts, and the numbers are filled into whichever was picked.
  return (result.ToDriver ? tr("Sheets handed to the printer's driver: %1 of %2.")
                          : tr("Sheets handed to the print queue: %1 of %2."))
      .arg(Number(result.HandedOver), Number(result.Requested));
}

QString PrintMessages::SheetRange(int first, int count) {
  // `first` is 0-based, so first 4 with count 3 gives "sheets 5–7": 4 + 1 and 4 + 3. A count of 1
  // or less names the single sheet 5.
  if (count <= 1) return tr("sheet %1").arg(Number(first + 1));
  return tr("sheets %1–%2").arg(Number(first + 1), Number(first + count));
}

QString PrintMessages::JoinSentences(const QStringList& sentences) {
  QString text;
  for (const QString& sentence : sentences) {
    if (sentence.isEmpty()) continue;
    // No space goes before the first sentence, nor after a Japanese full stop, which is written
    // without one. Empty sentences were skipped above, so they leave no double space.
    if (!text.isEmpty() && !text.endsWith(u'。')) text += QLatin1Char(' ');
    text += sentence;
  }
  return text;
}

// `current` is shown as it is, with nothing added, so the caller counts from 1 here, unlike in
// SheetRange.
QString PrintMessages::Progress(int current, int count, bool to_file) {
  return to_file ? tr("Saving sheet %1 of %2…").arg(Number(current), Number(count))
                 : tr("Printing sheet %1 of %2…").arg(Number(current), Number(count));
}

QString PrintMessages::AnswerKeyProgress(bool to_file) {
  return to_file ? tr("Saving the answer key…") : tr("Printing the answer key…");
}

}  // namespace numoria
