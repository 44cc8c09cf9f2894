// What the window says after a run: plain words, the names and the print
// service's own words exactly as they are, and the truth about the count.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "printing/run/print_messages.h"
#include "support/languages.h"
#include "window/dialogs.h"
#include "window/print_run_controller.h"
#include "window/window_messages.h"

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
        MessageCase{"ServiceNotReplying", Kind::ServiceNotReplying, false, "does not answer", true, true},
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
  RunResult unanswered = Failed(Kind::ServiceNotReplying, QString(), QString());
  unanswered.Unsure = 1;
  const QString bare = WindowMessages::Failure(unanswered);
  EXPECT_FALSE(bare.contains(QStringLiteral("\"\""))) << bare.toStdString();
  EXPECT_TRUE(bare.contains(QStringLiteral("may still come out later"))) << bare.toStdString();
}

TEST(CancelledMessage, CountsWhatWentThrough) {
  const ScopedLanguage english(English());
  RunResult queue;
  queue.Requested = 36;
  queue.HandedOver = 7;
  queue.Cancelled = true;
  EXPECT_TRUE(WindowMessages::Cancelled(queue, {}).contains(QStringLiteral("handed to the print queue: 7 of 36")));
  RunResult file = queue;
  file.ToFile = true;
  const QString text = WindowMessages::Cancelled(file, kWhere);
  EXPECT_TRUE(text.contains(kWhere)) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("7 of the 36"))) << text.toStdString();
  file.HandedOver = 0;
  EXPECT_TRUE(WindowMessages::Cancelled(file, kWhere).contains(QStringLiteral("Nothing was saved")));
}

// The stop and the count are two sentences: a space between them in
// English, none after a Japanese full stop, in the window's words.
TEST(CancelledMessage, JoinsTheStopAndTheCountInEachLanguage) {
  struct Case {
    const char* name;
    QLocale locale;
    bool to_driver;
    QString says;
  };
  const Case cases[] = {
      {"EnglishQueue", English(), false,
       QStringLiteral("Printing was stopped. Sheets handed to the print queue: 7 of 36.")},
      {"EnglishDriver", English(), true,
       QStringLiteral("Printing was stopped. Sheets handed to the printer's driver: 7 of 36.")},
      {"JapaneseQueue", Japanese(), false,
       QStringLiteral("印刷を途中で止めました。印刷待ちに送ったプリント：36枚のうち7枚。")},
      {"JapaneseDriver", Japanese(), true,
       QStringLiteral("印刷を途中で止めました。プリンターのドライバーに渡したプリント：36枚のうち7枚。")},
  };
  for (const Case& c : cases) {
    const ScopedLanguage language(c.locale);
    RunResult stopped;
    stopped.Requested = 36;
    stopped.HandedOver = 7;
    stopped.Cancelled = true;
    stopped.ToDriver = c.to_driver;
    EXPECT_EQ(WindowMessages::Cancelled(stopped, {}), c.says) << c.name;
  }
}

// ---- After a run that got only part of its sheets through ----

// How far a run of the 36 sheets of set 482913 got before it failed.
enum class Through { Nothing, PartWay, File };

struct AfterwardsCase {
  Kind kind;
  Through through;
  const char* mend;  // part-way, in English: what to put right first (empty: nothing)
};

std::string NameOf(const AfterwardsCase& c) {
  static const char* const kKinds[] = {"None",        "NoPrinter",         "ServiceNotRunning", "ServiceNotReplying",
                                       "QueueGone",   "QueueNotAccepting", "NotAllowed",        "JobRefused",
                                       "HttpError",   "FileNotWritable",   "DiskFull",          "FileWriteFailed",
                                       "OutOfMemory", "InternalError"};
  static const char* const kThrough[] = {"NothingThrough", "PartWay", "File"};
  return std::string(kKinds[static_cast<int>(c.kind)]) + "_" + kThrough[static_cast<int>(c.through)];
}
inline void PrintTo(const AfterwardsCase& c, std::ostream* os) { *os << NameOf(c); }

constexpr std::int32_t kSet = 482913;

RunResult ResultOf(const AfterwardsCase& c) {
  RunResult r;
  r.Requested = 36;
  r.HandedOver = c.through == Through::PartWay ? 12 : 0;
  r.ToFile = c.through == Through::File;
  r.Problem = {c.kind, kWhere, kDetail};
  return r;
}

// What the window says, as the run's controller puts it together.
QString WindowSays(const RunResult& result, const RunSettings& settings) {
  const std::optional<RunSettings> rest = PrintRunController::RestOf(result, settings);
  return rest ? WindowMessages::Failure(result, *rest) : WindowMessages::Failure(result);
}

class AfterwardsMessage : public ::testing::TestWithParam<AfterwardsCase> {};

// Nothing through: mend it and press GO again (or choose in printersetup).
// Part of the set through: GO would deal another set, so the class would
// get sheets of two sets; the rest of the same set is printed with the
// message's button instead, and the message says which sheets those are. A
// PDF file that failed holds nothing: the rest is the whole set.
TEST_P(AfterwardsMessage, NamesTheWindowsControlsAndTheRest) {
  const AfterwardsCase& c = GetParam();
  const RunSettings settings{.Sheets = 36, .SetNumber = kSet};
  const RunResult result = ResultOf(c);
  struct Words {
    QLocale locale;
    QString rest_button, part_way_sheets, file_sheets;
  };
  const Words languages[] = {
      {English(), QStringLiteral("Print the rest"), QStringLiteral("sheets 13–36 of set 482913"),
       QStringLiteral("sheets 1–36 of set 482913")},
      {Japanese(), QStringLiteral("「残りを印刷」"), QStringLiteral("セット 482913 の 13〜36 枚目"),
       QStringLiteral("セット 482913 の 1〜36 枚目")},
  };
  for (const Words& words : languages) {
    SCOPED_TRACE(words.locale.name().toStdString());
    const ScopedLanguage language(words.locale);
    const QString text = WindowSays(result, settings);
    EXPECT_EQ(WindowMessages::RestButton(), QString(words.rest_button).remove(u'「').remove(u'」'));
    switch (c.through) {
      case Through::Nothing:
        EXPECT_TRUE(text.contains(QStringLiteral("GO")) || text.contains(QStringLiteral("printersetup")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(words.rest_button)) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("482913"))) << text.toStdString();
        break;
      case Through::PartWay:
      case Through::File:
        EXPECT_TRUE(text.contains(c.through == Through::File ? words.file_sheets : words.part_way_sheets))
            << text.toStdString();
        EXPECT_TRUE(text.contains(words.rest_button)) << text.toStdString();
        // Neither GO (a new set) nor printersetup (out of reach while the
        // message is up) is the way on.
        EXPECT_FALSE(text.contains(QStringLiteral("GO"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("printersetup"))) << text.toStdString();
        if (words.locale.language() == QLocale::English) {
          EXPECT_TRUE(text.contains(QString::fromLatin1(c.mend))) << text.toStdString();
        }
        break;
    }
    // Sentences follow each other as the language writes them.
    EXPECT_FALSE(text.contains(QStringLiteral("。 "))) << text.toStdString();
    // What happened and what went through come first, as they were.
    EXPECT_TRUE(text.startsWith(PrintMessages::FailureFacts(result).join(QStringLiteral("\n\n"))))
        << text.toStdString();
  }
}

std::vector<AfterwardsCase> AfterwardsCases() {
  struct QueueKind {
    Kind kind;
    const char* mend;
  };
  // clang-format off
  const QueueKind queue_kinds[] = {
      {Kind::ServiceNotRunning, "Start the print service"},
      {Kind::ServiceNotReplying, "Wait a little"},
      {Kind::QueueGone, "set the printer up again"},
      {Kind::QueueNotAccepting, "switched on and ready"},
      {Kind::NotAllowed, "Ask the person who looks after this computer"},
      {Kind::JobRefused, "Check the printer"},
      {Kind::HttpError, "printer's settings in the print service"},
      {Kind::OutOfMemory, "Close other programs"},
      {Kind::InternalError, "tell the makers of Numoria"},
  };
  const QueueKind file_kinds[] = {
      {Kind::FileNotWritable, "a folder you can save in"},
      {Kind::DiskFull, "Free some disk space"},
      {Kind::FileWriteFailed, "another place"},
  };
  // clang-format on
  std::vector<AfterwardsCase> cases{{Kind::NoPrinter, Through::Nothing, ""}};
  for (const QueueKind& k : queue_kinds) {
    cases.push_back({k.kind, Through::Nothing, k.mend});
    cases.push_back({k.kind, Through::PartWay, k.mend});
  }
  for (const QueueKind& k : file_kinds) cases.push_back({k.kind, Through::File, k.mend});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, AfterwardsMessage, ::testing::ValuesIn(AfterwardsCases()),
                         [](const auto& info) { return NameOf(info.param); });

// Which sheets are left: those after the ones that went through, of the
// run's own range; all of them in a file that was not written; none when the
// run went through or got nothing to a queue, nor without a set.
TEST(RestMessage, CoversWhatDidNotGoThroughOfTheRunsOwnRange) {
  struct Case {
    const char* name;
    RunSettings settings;
    int handed_over;
    bool to_file, cancelled, failed;
    std::optional<std::pair<int, int>> rest;  // first sheet (1-based), last sheet
  };
  const RunSettings go{.Sheets = 36, .SetNumber = kSet};
  const RunSettings again{.Sheets = 6, .FirstSheet = 4, .SetNumber = kSet};  // sheets 5..10
  const RunSettings no_set{.Sheets = 36};
  // clang-format off
  const Case cases[] = {
      {"FailedPartWay",              go,     12, false, false, true,  std::pair{13, 36}},
      {"CancelledPartWay",           go,     35, false, true,  false, std::pair{36, 36}},
      {"PrintAgainFailedPartWay",    again,  2,  false, false, true,  std::pair{7, 10}},
      {"FileFailed",                 again,  0,  true,  false, true,  std::pair{5, 10}},
      {"FileCancelledPartWay",       go,     12, true,  true,  false, std::pair{13, 36}},
      {"WentThrough",                go,     36, false, false, false, std::nullopt},
      {"FailedWithNothingThrough",   go,     0,  false, false, true,  std::nullopt},
      {"CancelledBeforeTheFirst",    go,     0,  true,  true,  false, std::nullopt},
      {"FailedAfterTheLastWentThrough", go,  36, false, false, true,  std::nullopt},
      {"SheetsWithoutASet",          no_set, 12, false, false, true,  std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunResult r;
    r.Requested = c.settings.Sheets;
    r.HandedOver = c.handed_over;
    r.ToFile = c.to_file;
    r.Cancelled = c.cancelled;
    if (c.failed) r.Problem.Cause = c.to_file ? Kind::DiskFull : Kind::QueueNotAccepting;
    const std::optional<RunSettings> rest = PrintRunController::RestOf(r, c.settings);
    ASSERT_EQ(rest.has_value(), c.rest.has_value());
    if (!rest) continue;
    EXPECT_EQ(rest->FirstSheet + 1, c.rest->first);
    EXPECT_EQ(rest->FirstSheet + rest->Sheets, c.rest->second);
    // Everything else is the run's.
    RunSettings same = *rest;
    same.FirstSheet = c.settings.FirstSheet;
    same.Sheets = c.settings.Sheets;
    EXPECT_EQ(same, c.settings);
  }
}

// A sheet that was on its way when the service stopped answering may still
// come out: it is the first of the rest, and the message says it may come
// out twice. A stopped run says how to print the rest.
TEST(RestMessage, SaysWhatTheRestHoldsAfterAnUnansweredSheetAndAfterCancel) {
  const ScopedLanguage english(English());
  RunResult unanswered = ResultOf({Kind::ServiceNotReplying, Through::PartWay, ""});
  unanswered.Unsure = 1;
  const QString text = WindowSays(unanswered, RunSettings{.Sheets = 36, .SetNumber = kSet});
  EXPECT_TRUE(text.contains(QStringLiteral("may still come out later"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("sheets 13–36 of set 482913"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("come out twice"))) << text.toStdString();

  RunResult stopped;
  stopped.Requested = 36;
  stopped.HandedOver = 35;
  stopped.Cancelled = true;
  const RunSettings last{.Sheets = 1, .FirstSheet = 35, .SetNumber = kSet};
  const QString queue = WindowMessages::Cancelled(stopped, {}, last);
  EXPECT_TRUE(queue.contains(QStringLiteral("handed to the print queue: 35 of 36"))) << queue.toStdString();
  EXPECT_TRUE(queue.contains(QStringLiteral("print sheet 36 of set 482913"))) << queue.toStdString();
  stopped.ToFile = true;
  const QString file = WindowMessages::Cancelled(stopped, kWhere, last);
  EXPECT_TRUE(file.contains(kWhere)) << file.toStdString();
  EXPECT_TRUE(file.contains(QStringLiteral("sheet 36 of set 482913 in a new file"))) << file.toStdString();
  {
    const ScopedLanguage japanese(Japanese());
    EXPECT_TRUE(WindowMessages::Cancelled(stopped, kWhere, last).contains(QStringLiteral("セット 482913 の 36 枚目")));
  }
}

// The files offered for the answer key and for the rest of a cancelled save
// stand beside the sheets' file, named after it.
TEST(RestMessage, OffersFileNamesBesideTheSheetsFile) {
  const QString sheets = QStringLiteral("/home/t/5年2組/class.pdf");
  const RunSettings rest{.Sheets = 24, .FirstSheet = 12, .SetNumber = kSet};
  const RunSettings last{.Sheets = 1, .FirstSheet = 35, .SetNumber = kSet};
  EXPECT_EQ(WindowMessages::AnswerKeyFile(sheets), QStringLiteral("/home/t/5年2組/class-解答.pdf"));
  EXPECT_EQ(WindowMessages::RestFile(sheets, rest), QStringLiteral("/home/t/5年2組/class-13-36.pdf"));
  EXPECT_EQ(WindowMessages::RestFile(sheets, last), QStringLiteral("/home/t/5年2組/class-36.pdf"));
  EXPECT_EQ(WindowMessages::RestFile(QStringLiteral("/t/class.PDF"), rest), QStringLiteral("/t/class-13-36.pdf"));
  EXPECT_EQ(WindowMessages::AnswerKeyFile(QStringLiteral("/t/class")), QStringLiteral("/t/class-解答.pdf"));
  const ScopedLanguage english(English());
  EXPECT_EQ(WindowMessages::AnswerKeyFile(sheets), QStringLiteral("/home/t/5年2組/class-answers.pdf"));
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

// With a button of its own: only that button says yes; the text is still
// plain text.
TEST(QtDialogsBox, WithAnActionOnlyItsButtonSaysYes) {
  struct Way {
    const char* name;
    bool yes;
    std::function<void(QMessageBox*)> leave;
  };
  const Way ways[] = {
      {"ActionButton", true,
       [](QMessageBox* box) { box->findChild<QPushButton*>(QStringLiteral("messageActionButton"))->click(); }},
      {"Ok", false, [](QMessageBox* box) { box->findChild<QPushButton*>(QStringLiteral("messageOkButton"))->click(); }},
      {"Enter", false, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
      {"Escape", false, [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
      {"Close", false, [](QMessageBox* box) { box->close(); }},
  };
  const QString text = QStringLiteral("The file \"%1\" cannot be saved there.").arg(kWhere);
  for (const bool error : {true, false}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(way.name) + (error ? " error" : " notice"));
      Qt::TextFormat format = Qt::AutoText;
      QString shown, action;
      QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        format = box->textFormat();
        shown = box->text();
        if (auto* button = box->findChild<QPushButton*>(QStringLiteral("messageActionButton"))) action = button->text();
        way.leave(box);
      });
      const QString offered = QStringLiteral("Print the rest");
      const bool chosen = error ? QtDialogs().ShowErrorWithAction(nullptr, text, offered)
                                : QtDialogs().ShowNoticeWithAction(nullptr, text, offered);
      EXPECT_EQ(chosen, way.yes);
      EXPECT_EQ(format, Qt::PlainText);
      EXPECT_EQ(shown, text);
      EXPECT_EQ(action, offered);
    }
  }
}

}  // namespace
}  // namespace numoria::test
