#pragma once
// Which way the program prints on a printer and asks for the printers: over
// libcups, or through Qt's own print engine.

// Whether this build has the libcups print service: NUMORIA_HAVE_CUPS (1 or
// 0), which printing/CMakeLists.txt gives everything built on this layer.
#if !defined(NUMORIA_HAVE_CUPS)
#error "NUMORIA_HAVE_CUPS comes from printing/CMakeLists.txt: link numoria_printing"
#endif
#define NUMORIA_PRINTS_THROUGH_CUPS NUMORIA_HAVE_CUPS

namespace numoria {

enum class PrintPath {
  Cups,    // IPP jobs over libcups (QueueDevice, PrintService)
  Engine,  // QPrinter in its native format (EngineQueueDevice): the Win32 engine on Windows
};

// The path of this program: Cups where the build has libcups, unless the
// environment variable NUMORIA_PRINT_ENGINE is "qt" when the program first
// asks (read once); Engine where the build has no libcups.
PrintPath DefaultPrintPath();

// `path`, or Engine when this build has no libcups.
PrintPath AvailablePrintPath(PrintPath path);

}  // namespace numoria
