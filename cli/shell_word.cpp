/*
 * Passes plain words through and single-quotes the rest, the empty word included.
 */
#include "cli/shell_word.h"

#include <QRegularExpression>

namespace numoria {

QString ShellWord(const QString& word) {
  static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_./:=@%+,-]+$"));
  if (plain.match(word).hasMatch()) return word;
  QString quoted = word;
  // Closes, escapes, reopens: it's becomes 'it'\''s'.
  quoted.replace(u'\'', QStringLiteral("'\\''"));
  return u'\'' + quoted + u'\'';
}

}  // namespace numoria
