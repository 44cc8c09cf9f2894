#pragma once
// What a print run needs from a printer: the page, and jobs of one page.

#include <QSize>
#include <QString>
#include <stdexcept>

namespace numoria {

class Canvas;

// One printer as the print run sees it. Every sheet is a job of its own:
// BeginJob opens it and hands out the canvas of its one page, EndJob hands it
// to the printer, AbortJob throws it away. A false or null result means the
// job failed; LastError() then says, in words for the user, what went wrong
// and what to do about it.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // The printable area in device pixels: the coordinate space of the canvas.
  virtual QSize PageSize() = 0;
  // Opens the job of sheet `sheet` (0-based) of `count`. The canvas lives
  // until EndJob or AbortJob.
  virtual Canvas* BeginJob(int sheet, int count) = 0;
  virtual bool EndJob() = 0;
  // Throws away the open job (if any), so that nothing of it is printed.
  virtual void AbortJob() noexcept = 0;
  virtual QString LastError() const = 0;
};

// A failed print command, with the message for the user.
class PrintFailure : public std::runtime_error {
 public:
  explicit PrintFailure(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

}  // namespace numoria
