// Which language the program speaks, and that both its own texts and Qt's
// follow it.

#include <gtest/gtest.h>

#include <ostream>

#include "app/language.h"
#include "support/languages.h"

namespace numoria::test {
namespace {

struct ChoiceCase {
  const char* name;
  QStringList ui_languages;  // as QLocale::uiLanguages() lists them
  const char* locale;        // the locale chosen, by its name
};

inline void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

// The lists are those Qt makes of the environments in the names.
// clang-format off
const ChoiceCase kChoices[] = {
    {"LangJapan",               {"ja-JP", "ja-Jpan-JP", "ja"},                                "ja_JP"},
    {"LangC",                   {"C"},                                                         "ja_JP"},
    {"NoLanguageAtAll",         {},                                                            "ja_JP"},
    {"LangUnitedStates",        {"en-US", "en-Latn-US", "en"},                                 "en_US"},
    {"LangBritain",             {"en-GB", "en-Latn-GB"},                                       "en_GB"},
    {"LangFrance",              {"fr-FR", "fr-Latn-FR", "fr"},                                 "ja_JP"},
    {"LanguageEnglishThenJapanese", {"en", "en-Latn-US", "en-US", "ja", "ja-Jpan-JP", "ja-JP"}, "en_US"},
    {"LanguageJapaneseThenEnglish", {"ja", "ja-Jpan-JP", "ja-JP", "en", "en-Latn-US", "en-US"}, "ja_JP"},
    {"LanguageFrenchThenEnglish",   {"fr", "fr-Latn-FR", "fr-FR", "en", "en-Latn-US", "en-US"}, "en_US"},
    {"LanguageFrenchThenJapanese",  {"fr", "fr-Latn-FR", "fr-FR", "ja", "ja-Jpan-JP", "ja-JP"}, "ja_JP"},
    {"LanguageGermanBritishJapanese", {"de", "de-Latn-DE", "de-DE", "en-GB", "en-Latn-GB", "ja"}, "en_GB"},
    {"UnderscoredTag",          {"en_US"},                                                     "en_US"},
};
// clang-format on

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LanguageChoice, FirstJapaneseOrEnglishWinsElseJapanese) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(ChooseLocale(c.ui_languages).name(), QString::fromLatin1(c.locale));
}

INSTANTIATE_TEST_SUITE_P(Lists, LanguageChoice, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Translations, JapaneseIsTheProgramsAndQtsOwn) {
  // The test program speaks Japanese, as the program does under LANG=C.
  EXPECT_TRUE(TestTranslations().ProgramInstalled());
  EXPECT_TRUE(TestTranslations().QtInstalled()) << "qtbase_ja.qm (qt6-translations-l10n) is missing";
  EXPECT_EQ(QLocale().name(), QStringLiteral("ja_JP"));
  EXPECT_EQ(Speak(), JapaneseTexts());
}

TEST(Translations, EnglishReplacesJapaneseAndGivesItBack) {
  {
    const ScopedLanguage english(English());
    EXPECT_TRUE(TestTranslations().ProgramInstalled());
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
    EXPECT_EQ(Speak(), EnglishTexts());
  }
  EXPECT_EQ(QLocale().name(), QStringLiteral("ja_JP"));
  EXPECT_EQ(Speak(), JapaneseTexts());
}

}  // namespace
}  // namespace numoria::test
