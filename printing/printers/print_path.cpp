/*
 * Picks between libcups and Qt's print engine; a build without libcups gives Engine whatever is
 * asked.
 */
#include "printing/printers/print_path.h"

#include <QString>
#include <QtGlobal>

namespace numoria {

PrintPath DefaultPrintPath() {
#if NUMORIA_PRINTS_THROUGH_CUPS
  // Initialised once, even when several threads ask first together.
  static const PrintPath path =
      qEnvironmentVariable("NUMORIA_PRINT_ENGINE") == QLatin1String("qt") ? PrintPath::Engine : PrintPath::Cups;
  return path;
#else
  return PrintPath::Engine;
#endif
}

PrintPath AvailablePrintPath(PrintPath path) {
#if NUMORIA_PRINTS_THROUGH_CUPS
  return path;
#else
  (void)path;
  return PrintPath::Engine;
#endif
}

}  // namespace numoria
