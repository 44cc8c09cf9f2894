#pragma once
// Where Qt's own translations (qtbase_ja.qm) are on this system: Qt's folder
// for them on Linux (qt_translations_linux.cpp); on Windows the program
// carries them, in translations/ beside it (qt_translations_windows.cpp).
// app/CMakeLists.txt builds one of the two.

#include <QString>

namespace numoria {

QString QtTranslationsFolder();

}  // namespace numoria
