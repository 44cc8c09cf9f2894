/*
 * Asks the Qt library in use where its translation files are kept.
 */
#include "app/qt_translations.h"

#include <QLibraryInfo>

namespace numoria {

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

}  // namespace numoria
