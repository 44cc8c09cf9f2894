#pragma once
// Words of a command as a POSIX shell reads them back.

#include <QString>

namespace numoria {

// `word` as it is when it is plain, else in single quotes.
QString ShellWord(const QString& word);

}  // namespace numoria
