// The language the program chooses from the environment it starts in. Run
// once per environment (tests/app.cmake), with the name of the locale the
// program should then use in NUMORIA_EXPECTED_LOCALE.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/language.h"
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
