#pragma once
// Where and how a run prints: a copy of the application's printer settings,
// taken on the window's thread when a run starts, so that the run can go on
// in the background while the teacher changes the settings for the next one.

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace numoria {

struct PrintTarget {
  enum class Kind {
    None,     // no printer and no file to print to
    Queue,    // a printer's queue: over libcups, or through Qt's print engine
    PdfFile,  // one PDF document holding every sheet
  };
  Kind Destination = Kind::None;
  QString Queue;  // the queue's name, without an instance
  QString File;   // the PDF file chosen in printer setup
  // The paper in force: size, orientation and the printer's margins. The
  // sheet is laid out for its printable area in device pixels.
  QPageLayout Layout;
  int Resolution = 1200;  // device pixels per inch
  int Copies = 1;
  bool Collate = false;
  QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
  // Further options from the printer's properties, as name/value pairs.
  QStringList Options;
  // What draws the PDF documents of the run (a printer kept for that, not
  // the teacher's; see PdfDocument). Owned by the application's printer, and
  // used on the run's thread only: a hand-over thread gets the rest of the
  // target by value and never this (PrintService::Send, EnginePrinter).
  QPrinter* PdfEngine = nullptr;

  // The printable area in device pixels: the space a sheet is drawn in.
  QSize PrintableSize() const { return Layout.paintRectPixels(Resolution).size(); }
};

}  // namespace numoria
