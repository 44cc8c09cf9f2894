#pragma once
// Where and how a run prints: a copy of the application's printer settings,
// taken on the window's thread when a run starts, so that the run can go on
// in the background while the teacher changes the settings for the next one.

#include <QPageLayout>
#include <QPrinter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace numoria {

// The printer and paper of a run, names and numbers only: what a hand-over
// thread gets, by value. No printer object of the window's or the command
// line's is in it, so such a thread can go on after the run has walked away
// from it.
struct TargetByValue {
  enum class Kind {
    None,       // no printer and no file to print to
    Queue,      // a printer's queue: over libcups, or through Qt's print engine
    PdfFile,    // one PDF document holding every sheet
    PdfFolder,  // one PDF file a sheet, in the folder File (PdfFolderDevice)
  };
  Kind Destination = Kind::None;
  QString Queue;  // the queue's name, without an instance
  QString File;   // the PDF file chosen in printer setup, or the folder of PdfFolder
  // The paper in force: size, orientation and the printer's margins. The
  // sheet is laid out for its printable area in device pixels.
  QPageLayout Layout;
  int Resolution = 1200;  // device pixels per inch
  int Copies = 1;
  bool Collate = false;
  QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
  // Further options from the printer's properties, as name/value pairs (on
  // the Win32 engine the printer keeps its own instead).
  QStringList Options;

  // The printable area in device pixels: the space a sheet is drawn in.
  QSize PrintableSize() const { return Layout.paintRectPixels(Resolution).size(); }
};

struct PrintTarget : TargetByValue {
  // What draws the PDF documents of the run (a printer kept for that, not
  // the teacher's; see PdfDocument). Owned by the application's printer, and
  // used on the run's thread only: a hand-over thread gets ByValue() and
  // never this.
  QPrinter* PdfEngine = nullptr;

  // Everything but the PDF engine, by value.
  TargetByValue ByValue() const { return *this; }
};

}  // namespace numoria
