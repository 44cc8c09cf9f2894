#include "app/display_check.h"

#include <QLocale>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "app/language.h"

namespace numoria {
namespace {

// The check in force: Qt's message handler is a plain function, so it finds
// its object here. Set only while a DisplayCheck for the window lives.
DisplayCheck* g_check = nullptr;

}  // namespace

QString DisplayCheck::Message(const QStringList& ui_languages, const QString& x_display,
                              const QString& wayland_display) {
  // No application object exists yet to install a translation in: the
  // program's own is asked directly (English as written when it is missing).
  QTranslator translator;
  const bool english = ChooseLocale(ui_languages).language() == QLocale::English;
  (void)translator.load(english ? QStringLiteral("numoria_en") : QStringLiteral("numoria_ja"),
                        QStringLiteral(":/i18n"));
  const auto say = [&translator](const char* source) {
    const QString text = translator.translate("DisplayCheck", source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
  };
  const QString display = x_display.isEmpty() ? wayland_display : x_display;
  const QString missing =
      display.isEmpty()
          ? say(QT_TR_NOOP("Numoria cannot open its window: no display is set (neither DISPLAY nor WAYLAND_DISPLAY)."))
          : say(QT_TR_NOOP("Numoria cannot open its window: the display \"%1\" cannot be reached.")).arg(display);
  return missing + u'\n' +
         say(QT_TR_NOOP("Without a window, Numoria saves worksheets as a PDF file with --pdf FILE, or prints them "
                        "with --print; numoria --help tells all its options."));
}

DisplayCheck::DisplayCheck(bool window) : active_(window) {
  if (!active_) return;
  message_ = Message(QLocale::system().uiLanguages(), qEnvironmentVariable("DISPLAY"),
                     qEnvironmentVariable("WAYLAND_DISPLAY"));
  g_check = this;
  previous_ = qInstallMessageHandler(&DisplayCheck::Handle);
}

DisplayCheck::~DisplayCheck() {
  if (!active_) return;
  qInstallMessageHandler(previous_);
  g_check = nullptr;
  for (const HeldMessage& held : held_) {
    const QByteArray category = held.Category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr, category.isEmpty() ? nullptr : category.constData());
    qt_message_output(held.Type, context, held.Text);
  }
}

void DisplayCheck::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    g_check->held_.push_back({type, QString::fromUtf8(context.category), text});
    return;
  }
  // The only fatal message while the application object is made is the
  // platform plugin's: there is no display to show the window on.
  const QByteArray words = (g_check->message_ + u'\n').toLocal8Bit();
  std::fputs(words.constData(), stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

}  // namespace numoria
