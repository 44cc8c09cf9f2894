#include "app/display_check.h"

namespace numoria {

// Windows always has a desktop to show the window on: nothing to check.

QString DisplayCheck::Message(const QStringList&, const QString&, const QString&) { return {}; }

DisplayCheck::DisplayCheck(bool) {}

DisplayCheck::~DisplayCheck() = default;

void DisplayCheck::Handle(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace numoria
