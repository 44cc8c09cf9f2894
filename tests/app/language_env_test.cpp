// The language the program chooses from the environment it starts in. Run
// once per environment (tests/app.cmake), with the name of the locale the
// program should then use in NUMORIA_EXPECTED_LOCALE.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "app/language.h"
#include "support/app_fakes.h"
#include "support/languages.h"

namespace numoria::test {
namespace {

QString ExpectedLocale() { return qEnvironmentVariable("NUMORIA_EXPECTED_LOCALE"); }

TEST(LanguageFromTheEnvironment, IsTheExpectedOne) {
  ASSERT_FALSE(ExpectedLocale().isEmpty()) << "run through ctest, which names the expected locale";
  EXPECT_EQ(QLocale().name(), ExpectedLocale())
      << "the system's languages: " << QLocale::system().uiLanguages().join(u' ').toStdString();
}

TEST(LanguageFromTheEnvironment, WindowAndQtsDialogsSpeakIt) {
  const bool english = ExpectedLocale().startsWith(u"en");
  EXPECT_EQ(Speak(), english ? EnglishTexts() : JapaneseTexts());
}

// The dialogs after a failed GO: no printer at all, a job the printer turns
// down, a PDF file that cannot be written.
TEST(LanguageFromTheEnvironment, FailuresAreToldInIt) {
  const bool english = ExpectedLocale().startsWith(u"en");
  struct Failure {
    const char* name;
    QString english;
    QString japanese;
  };
  std::vector<std::pair<Failure, QString>> told;

  {
    TestWindow t(/*real_printer=*/true);
    t.ClickGo();
    told.push_back({{"no printer", "There is no printer", "印刷できるプリンタがありません"},
                    t.Dialogs->Errors.empty() ? QString() : t.Dialogs->Errors[0]});
  }
  {
    TestWindow t;
    t.Device->FailEndAt = 0;
    t.ClickGo();
    told.push_back({{"refused job", "did not take the worksheet", "プリントを受け付けませんでした"},
                    t.Dialogs->Errors.empty() ? QString() : t.Dialogs->Errors[0]});
  }
  {
    QTemporaryDir dir;
    QFile blocker(QDir(dir.path()).filePath(QStringLiteral("a-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TestWindow t(/*real_printer=*/true);
    t.Printer().setOutputFileName(QDir(dir.path()).filePath(QStringLiteral("a-file/worksheet.pdf")));
    t.ClickGo();
    told.push_back({{"unwritable file", "cannot be saved there", "その場所に保存できません"},
                    t.Dialogs->Errors.empty() ? QString() : t.Dialogs->Errors[0]});
  }
  for (const auto& [failure, message] : told) {
    SCOPED_TRACE(failure.name);
    EXPECT_TRUE(message.contains(english ? failure.english : failure.japanese)) << message.toStdString();
    EXPECT_FALSE(message.contains(english ? failure.japanese : failure.english)) << message.toStdString();
  }
}

}  // namespace
}  // namespace numoria::test

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the program sets itself up (app/main.cpp).
  const numoria::Translations translations(numoria::ChooseLocale(QLocale::system().uiLanguages()));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
