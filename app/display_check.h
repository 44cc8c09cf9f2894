#pragma once
// The window needs a display to be shown on. Without one (over ssh, with
// DISPLAY unset or naming a display that is gone) Qt's platform plugin gives
// up while the application object is made and ends the program with its own
// advice about reinstalling; the program says instead, in the teacher's
// language, what is missing and what works without a window.

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace numoria {

class DisplayCheck {
  Q_DECLARE_TR_FUNCTIONS(DisplayCheck)

 public:
  // While this object lives, from before the QApplication is made (`window`:
  // for the window; for the command line it does nothing), a failure to
  // reach a display ends the program with status 1 and the message below;
  // Qt's other messages meanwhile are held back.
  explicit DisplayCheck(bool window);
  // The application object exists: Qt's messages held back are passed on.
  ~DisplayCheck();
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  // The message, in the language of `ui_languages` (most preferred first, as
  // for ChooseLocale), for the display `x_display` (DISPLAY) and
  // `wayland_display` (WAYLAND_DISPLAY), either of them empty when unset.
  static QString Message(const QStringList& ui_languages, const QString& x_display, const QString& wayland_display);

 private:
  struct HeldMessage {
    QtMsgType Type;
    QString Category;
    QString Text;
  };
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

  bool active_ = false;
  QString message_;
  QtMessageHandler previous_ = nullptr;
  std::vector<HeldMessage> held_;
};

}  // namespace numoria
