#include "cli/command_line.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/command_line_messages.h"
#include "cli/command_line_parser.h"
#include "cli/printer_listing.h"
#include "cli/request_run.h"
#include "cli/terminal.h"
#include "cli/text_listing.h"
#include "printing/walk_away/walk_away.h"
#include "version.h"

namespace numoria {
namespace {

using Request = CommandLineRequest;

// Why the last write failed, in the system's words (empty when it did not
// say).
QString LastSystemError() {
  const int error = errno;
  return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString();
}

// Does what the request asks for.
Ending Perform(const Request& r, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
               const CommandLineServices& services) {
  switch (r.What) {
    case Request::Action::Window: break;
    case Request::Action::Help: out << CommandLineParser::HelpText() << Qt::flush; return {kExitOk};
    case Request::Action::Version:
      out << QString::fromLatin1(kAppTitle) << ' ' << QString::fromLatin1(kAppVersion) << Qt::endl;
      return {kExitOk};
    case Request::Action::ListPrinters: return ListPrinterNames(PrinterListing::All, out, err, services);
    case Request::Action::DefaultPrinter: return ListPrinterNames(PrinterListing::DefaultOnly, out, err, services);
    case Request::Action::ListFocuses: return ListFocuses(out);
    case Request::Action::Print: {
      if (r.Text) return WriteSetText(r, out);
      if (!r.UsesPrinter()) LeavePrintServiceAlone();
      RequestRun run(r, glyphs, out, err, services);
      return run.Run();
    }
  }
  return {kExitBadArguments};
}

}  // namespace

int RunCommandLine(const QStringList& args, const GlyphStore& glyphs, QTextStream& out, QTextStream& err,
                   const CommandLineServices& services) {
  const ParsedCommandLine parsed = CommandLineParser::Parse(args);
  Ending ending{kExitBadArguments};
  if (!parsed.Request) {
    err << parsed.Error << Qt::endl;
  } else {
    ending = Perform(*parsed.Request, glyphs, out, err, services);
  }
  // A sheet's hand-over ends just after its sheet was replied to; one the run
  // walked away from may go on holding a printer object of Qt's, which must
  // not be torn down under it. A question the program walked away from is
  // not waited for again.
  if (!ending.WalkedAway) WalkAwayThreads::WaitUntilNone(std::chrono::seconds(5));
  int status = ending.Status;
  // What could not be written is a failure: the set's number may be in it.
  out.flush();
  if (out.status() != QTextStream::Ok) {
    const QString why = LastSystemError();
    err << CommandLineMessages::tr("Standard output could not be written%1.")
               .arg(why.isEmpty() ? QString() : QStringLiteral(": ") + why)
        << Qt::endl;
    status = kExitFailed;
  }
  err.flush();
  if (err.status() != QTextStream::Ok) status = kExitFailed;
  return status;
}

int RunCommandLineOnTerminal(const QStringList& args, const GlyphStore& glyphs, std::atomic<int>& stop_signal,
                             CommandLineServices services) {
  Terminal::InstallStopHandlers(stop_signal);
  Terminal::ShowUtf8();
  QTextStream out(stdout);
  QTextStream err(stderr);
  services.StopSignal = &stop_signal;
  services.ShowProgress = Terminal::IsTerminal(stderr);
  return RunCommandLine(args, glyphs, out, err, services);
}

void LeavePrintServiceAlone() {
  // Qt asks the print service about printers as soon as any printer object
  // is made, even one that only writes a PDF file; without its print support
  // plugins it makes PDF printers at once. The plugins are found on the
  // library paths when the first printer is made.
  QCoreApplication::setLibraryPaths({});
}

}  // namespace numoria
