#pragma once
// The language the program speaks: its own texts and Qt's dialogs.

#include <QLocale>
#include <QStringList>
#include <QTranslator>

namespace numoria {

// The locale of the program's language, chosen from the system's
// user-interface languages, most preferred first (QLocale::uiLanguages()):
// the first of them that is Japanese or English wins, with its region
// ("en-GB" gives British English). Any other language, the plain C/POSIX
// locale and an empty list give Japanese, the window's own language.
QLocale ChooseLocale(const QStringList& ui_languages);

// The program's translation (compiled in) and Qt's own (qtbase_<lang>.qm from
// Qt's translations folder, Debian's qt6-translations-l10n) for one language,
// installed in the application while this object lives; the language's
// locale becomes the application's default, so Qt's dialogs and number
// formats agree with the texts. Make it after the QApplication and before
// any window. A missing Qt translation leaves Qt's texts in English and
// stops nothing.
class Translations {
 public:
  explicit Translations(const QLocale& locale);
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Removes the current translations and installs those of `locale`.
  void Use(const QLocale& locale);

  // Whether the program's and Qt's translation files for the language were
  // found and installed.
  bool ProgramInstalled() const { return program_installed_; }
  bool QtInstalled() const { return qt_installed_; }

 private:
  void Remove();

  QTranslator program_;
  QTranslator qt_;
  bool program_installed_ = false;
  bool qt_installed_ = false;
};

}  // namespace numoria
