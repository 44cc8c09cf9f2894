#pragma once
// The language a test program speaks: Japanese, the window's own, whatever
// the caller's locale, unless a test asks for another for a while; and what
// the program and Qt then say.

#include <QLocale>
#include <QString>
#include <ostream>

#include "app/language.h"

namespace numoria::test {

inline QLocale Japanese() { return QLocale(QLocale::Japanese, QLocale::Japan); }
inline QLocale English() { return QLocale(QLocale::English, QLocale::UnitedStates); }

// The program's and Qt's translations of the test program, made Japanese on
// first use (after the QApplication).
Translations& TestTranslations();

// Speaks `locale` while it lives, then Japanese again.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(const QLocale& locale) { TestTranslations().Use(locale); }
  ~ScopedLanguage() { TestTranslations().Use(Japanese()); }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
};

// A few texts that show which translations are installed: the window's
// sheet-count caption (the program's), a message box's Cancel button (Qt's),
// and the printer setup dialog's Cancel button (Qt's), title and confirming
// button (the program's).
struct SpokenTexts {
  QString SheetsCaption;
  QString MessageBoxCancel;
  QString PrintDialogCancel;
  QString PrintDialogTitle;
  QString PrintDialogConfirm;
  friend bool operator==(const SpokenTexts&, const SpokenTexts&) = default;
};
void PrintTo(const SpokenTexts& t, std::ostream* os);

// What the program and Qt say now: a window is made, and the real message
// box and printer setup dialog are opened and closed.
SpokenTexts Speak();
// What they say in Japanese and in English.
SpokenTexts JapaneseTexts();
SpokenTexts EnglishTexts();

}  // namespace numoria::test
