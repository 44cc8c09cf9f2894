#pragma once
// Every dialog the window opens goes through here, so tests can answer them.

class QPrinter;
class QString;
class QWidget;

namespace numoria {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // An error box captioned with the program's title; the message is plain
  // text (a path or a server's words are never read as markup).
  virtual void ShowError(QWidget* parent, const QString& message) = 0;
  // An information box, likewise.
  virtual void ShowNotice(QWidget* parent, const QString& message) = 0;
  // The system's print dialog on `printer`. What is confirmed there stays
  // with the printer, except that a paper or orientation the teacher neither
  // saw nor changed stays as it was; a cancel leaves the printer exactly as
  // it was. Returns whether the user confirmed.
  virtual bool SetupPrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The real, modal dialogs.
class QtDialogs final : public Dialogs {
 public:
  void ShowError(QWidget* parent, const QString& message) override;
  void ShowNotice(QWidget* parent, const QString& message) override;
  bool SetupPrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace numoria
