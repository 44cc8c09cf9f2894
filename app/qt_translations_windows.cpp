/*
 * Derives the folder from the executable's location, so the application object must exist first.
 */
#include "app/qt_translations.h"

#include <QCoreApplication>

namespace numoria {

QString QtTranslationsFolder() { return QCoreApplication::applicationDirPath() + QStringLiteral("/translations"); }

}  // namespace numoria
