#pragma once
// Which way the program prints on a printer and asks for the printers: over
// libcups, or through Qt's own print engine.

// Whether this build has the libcups print service. The build says so with
// NUMORIA_HAVE_CUPS (1 or 0); a build that does not say has it everywhere
// but on Windows.
#if defined(NUMORIA_HAVE_CUPS)
#define NUMORIA_PRINTS_THROUGH_CUPS NUMORIA_HAVE_CUPS
#elif defined(_WIN32)
#define NUMORIA_PRINTS_THROUGH_CUPS 0
#else
#define NUMORIA_PRINTS_THROUGH_CUPS 1
#endif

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
