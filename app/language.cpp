/*
 * Picks Japanese or English from a list of language tags and keeps the matching pair of
 * translators installed. Use() drops the old pair, sets the default locale, then loads and
 * installs the new pair; two flags record which installs worked, and Remove() takes out just
 * those.
 */
#include "app/language.h"

#include <QCoreApplication>

#include "app/qt_translations.h"

namespace numoria {
namespace {

// "ja-JP", "ja_JP" and "ja" all name Japanese.
QString PrimaryLanguageTag(const QString& ui_language) {
  // A tag without the separator passes a cut whole: "en_US" survives the first and becomes "en" at
  // the second.
  return ui_language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
}

// The suffix of the translation files: numoria_ja.qm, qtbase_ja.qm.
QString FileSuffix(const QLocale& locale) {
  return locale.language() == QLocale::English ? QStringLiteral("en") : QStringLiteral("ja");
}

}  // namespace

QLocale ChooseLocale(const QStringList& ui_languages) {
  for (const QString& ui_language : ui_languages) {
    const QString tag = PrimaryLanguageTag(ui_language);
    if (tag == u"ja") return QLocale(QLocale::Japanese, QLocale::Japan);
    if (tag == u"en") return QLocale(ui_language);
  }
  return QLocale(QLocale::Japanese, QLocale::Japan);
}

Translations::Translations(const QLocale& locale) { Use(locale); }

Translations::~Translations() { Remove(); }

void Translations::Use(const QLocale& locale) {
  // The old pair goes first, because the same two QTranslator objects are loaded again below.
  Remove();
  QLocale::setDefault(locale);
  const QString suffix = FileSuffix(locale);
  // A file that fails to load is not installed, and its flag stays false.
  program_installed_ = program_.load(QStringLiteral("numoria_") + suffix, QStringLiteral(":/i18n")) &&
                       QCoreApplication::installTranslator(&program_);
  qt_installed_ = qt_.load(QStringLiteral("qtbase_") + suffix, QtTranslationsFolder()) &&
                  QCoreApplication::installTranslator(&qt_);
}

void Translations::Remove() {
  // Nothing to remove from once the application has gone.
  if (QCoreApplication::instance()) {
    if (program_installed_) QCoreApplication::removeTranslator(&program_);
    if (qt_installed_) QCoreApplication::removeTranslator(&qt_);
  }
  program_installed_ = qt_installed_ = false;
}

}  // namespace numoria
