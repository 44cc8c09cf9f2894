#pragma once
// What went wrong in a print run, in terms the teacher can act on.

#include <QString>

namespace numoria {

struct PrintProblem {
  enum class Kind {
    None,                // nothing went wrong
    NoPrinter,           // no printer and no file to print to
    ServiceNotRunning,   // the print service cannot be reached, or went away
    ServiceNotReplying,  // the print service did not reply in time
    QueueGone,           // the printer's queue no longer exists
    QueueNotAccepting,   // the queue turns jobs away
    NotAllowed,          // the print service does not let this user print
    JobRefused,          // the print service turned the job down for another reason
    HttpError,           // the print service replied with an HTTP error and no IPP reply
    FileNotWritable,     // the PDF file cannot be made there
    DiskFull,            // no room on the disk for the PDF file
    FileWriteFailed,     // writing the PDF file failed otherwise
    OutOfMemory,         // the computer ran out of memory
    InternalError,       // a fault of the program itself
  };
  Kind Cause = Kind::None;
  QString Where;   // the queue or the file concerned
  QString Detail;  // the print service's or the system's own words, if any

  explicit operator bool() const { return Cause != Kind::None; }
};

}  // namespace numoria
