// What the window says after a run: plain words, the names and the print
// service's own words exactly as they are, and the truth about the count.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <ostream>

#include "app/dialogs.h"
#include "app/window_messages.h"
#include "printing/print_messages.h"
#include "support/languages.h"

namespace numoria::test {
namespace {

using Kind = PrintProblem::Kind;

RunResult Failed(Kind kind, const QString& where, const QString& detail, bool to_file = false) {
  RunResult r;
  r.Requested = 3;
  r.HandedOver = to_file ? 0 : 1;
  r.ToFile = to_file;
  r.Problem = {kind, where, detail};
  return r;
}

struct MessageCase {
  const char* name;
  Kind kind;
  bool to_file;
  const char* says;  // a part of what went wrong
  bool names_where;  // the queue or file concerned is named
  bool quotes;       // the service's or the system's own words are quoted
};

inline void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.name; }

class FailureMessage : public ::testing::TestWithParam<MessageCase> {};

// A queue or a file name with what looks like a placeholder and markup in it,
// and a service message of the same kind.
const QString kWhere = QStringLiteral("<h1>Class 5b</h1> %1 %2");
const QString kDetail = QStringLiteral("%1 is <b>busy</b>");

TEST_P(FailureMessage, SaysWhatFailedWhatWentThroughAndWhatToDo) {
  const ScopedLanguage english(English());  // checked in English; the Japanese is checked by language.*
  const MessageCase& c = GetParam();
  const QString text = WindowMessages::Failure(Failed(c.kind, kWhere, kDetail, c.to_file));
  EXPECT_TRUE(text.contains(QString::fromLatin1(c.says))) << text.toStdString();
  // Names and the service's words appear exactly as they are.
  EXPECT_EQ(text.contains(kWhere), c.names_where) << text.toStdString();
  EXPECT_EQ(text.contains(kDetail), c.quotes) << text.toStdString();
  // What went through: a file is all or nothing; a queue has its count.
  if (c.to_file) {
    EXPECT_TRUE(text.contains(QStringLiteral("Nothing was saved"))) << text.toStdString();
  } else if (c.kind != Kind::NoPrinter) {
    EXPECT_TRUE(text.contains(QStringLiteral("handed to the print queue before this: 1 of 3"))) << text.toStdString();
  }
  // What to do next, and no doubled punctuation.
  EXPECT_TRUE(text.contains(QStringLiteral("GO again")) || text.contains(QStringLiteral("printersetup")))
      << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral(".."))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("No such file"))) << text.toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Kinds, FailureMessage,
    ::testing::Values(
        MessageCase{"NoPrinter", Kind::NoPrinter, false, "no printer", false, false},
        MessageCase{"ServiceNotRunning", Kind::ServiceNotRunning, false, "print service of this computer is not running", true, true},
        MessageCase{"ServiceNotAnswering", Kind::ServiceNotAnswering, false, "does not answer", true, true},
        MessageCase{"QueueGone", Kind::QueueGone, false, "no longer exists", true, true},
        MessageCase{"QueueNotAccepting", Kind::QueueNotAccepting, false, "is not accepting print jobs", true, true},
        MessageCase{"NotAllowed", Kind::NotAllowed, false, "does not allow printing", true, true},
        MessageCase{"JobRefused", Kind::JobRefused, false, "did not take the worksheet", true, true},
        MessageCase{"HttpError", Kind::HttpError, false, "answer Numoria does not understand", true, true},
        MessageCase{"FileNotWritable", Kind::FileNotWritable, true, "cannot be saved there", true, true},
        MessageCase{"DiskFull", Kind::DiskFull, true, "not enough free space", true, true},
        MessageCase{"FileWriteFailed", Kind::FileWriteFailed, true, "failed", true, true},
        MessageCase{"OutOfMemory", Kind::OutOfMemory, false, "ran out of memory", false, true},
        MessageCase{"InternalError", Kind::InternalError, false, "fault of its own", false, true}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The words of the service, with an HTTP status, and who said them.
TEST(FailureMessage, QuotesTheServiceOrTheSystemAsTheSourceOfItsWords) {
  const ScopedLanguage english(English());
  const QString http =
      WindowMessages::Failure(Failed(Kind::HttpError, kWhere, QStringLiteral("413 Request Entity Too Large")));
  EXPECT_TRUE(http.contains(QStringLiteral("The print service said: 413 Request Entity Too Large")))
      << http.toStdString();
  const QString fault =
      WindowMessages::Failure(Failed(Kind::InternalError, kWhere, QStringLiteral("memfd_create: Too many open files")));
  EXPECT_TRUE(fault.contains(QStringLiteral("The system said: memfd_create: Too many open files")))
      << fault.toStdString();
  // Without a queue (the printer could not even be made), no empty name.
  RunResult unanswered = Failed(Kind::ServiceNotAnswering, QString(), QString());
  unanswered.Unsure = 1;
  const QString bare = WindowMessages::Failure(unanswered);
  EXPECT_FALSE(bare.contains(QStringLiteral("\"\""))) << bare.toStdString();
  EXPECT_TRUE(bare.contains(QStringLiteral("may still come out later"))) << bare.toStdString();
}

TEST(CancelledMessage, CountsWhatWentThrough) {
  const ScopedLanguage english(English());  // checked in English; the Japanese is checked by language.*
  RunResult queue;
  queue.Requested = 36;
  queue.HandedOver = 7;
  queue.Cancelled = true;
  EXPECT_TRUE(PrintMessages::Cancelled(queue, {}).contains(QStringLiteral("handed to the print queue: 7 of 36")));
  RunResult file = queue;
  file.ToFile = true;
  const QString text = PrintMessages::Cancelled(file, kWhere);
  EXPECT_TRUE(text.contains(kWhere)) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("7 of the 36"))) << text.toStdString();
  file.HandedOver = 0;
  EXPECT_TRUE(PrintMessages::Cancelled(file, kWhere).contains(QStringLiteral("Nothing was saved")));
}

// The message boxes show text as text: markup in a name is not obeyed.
TEST(QtDialogsBox, ShowsMessagesAsPlainText) {
  for (const bool error : {true, false}) {
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      format = box->textFormat();
      shown = box->text();
      box->accept();
    });
    const QString text = QStringLiteral("The file \"%1\" cannot be saved there.").arg(kWhere);
    if (error) {
      QtDialogs().ShowError(nullptr, text);
    } else {
      QtDialogs().ShowNotice(nullptr, text);
    }
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
  }
}

}  // namespace
}  // namespace numoria::test
