#include "support/program_run.h"

#include <QProcess>

#include "support/hold_after_sheet.h"

namespace numoria::test {

std::ostream& operator<<(std::ostream& os, const ProgramOutcome& o) {
  return os << "status " << o.Status << "\nstdout: " << o.Out.toStdString() << "\nstderr: " << o.Err.toStdString();
}

QProcessEnvironment SpeakingEnvironment(QProcessEnvironment env, const QString& language) {
  env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
  env.insert(QStringLiteral("LANGUAGE"), language);
  env.remove(QStringLiteral("LC_ALL"));
  env.remove(QStringLiteral("LC_MESSAGES"));
  return env;
}

QProcessEnvironment ForTheProgram(QProcessEnvironment env) {
  // Under the sanitizers: libcups is built without frame pointers, so the
  // fast unwinder cuts the stacks of its allocations short at libcups, and
  // the suppressions of its known leaks (tests/lsan.supp, which name frames
  // further up) cannot match them. The program's short runs unwind fully.
  const QString asan = QStringLiteral("ASAN_OPTIONS");
  if (env.contains(asan)) env.insert(asan, env.value(asan) + QStringLiteral(":fast_unwind_on_malloc=0"));
  return env;
}

ProgramOutcome RunExecutable(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                             std::chrono::milliseconds limit) {
  QProcess p;
  p.setProcessEnvironment(ForTheProgram(env));
  p.start(program, args);
  ProgramOutcome o;
  if (!p.waitForFinished(static_cast<int>(limit.count()))) {
    p.kill();
    p.waitForFinished();
    o.Err = QStringLiteral("the program did not end within %1 ms").arg(limit.count());
    return o;
  }
  o.Status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  o.Out = QString::fromUtf8(p.readAllStandardOutput());
  o.Err = QString::fromUtf8(p.readAllStandardError());
  return o;
}

QByteArray StartHeld(QProcess& p, const QString& program, const QStringList& args, QProcessEnvironment env,
                     int sheets) {
  env.insert(QString::fromLatin1(kHoldAfterSheetVariable), QString::number(sheets));
  p.setProcessEnvironment(ForTheProgram(env));
  p.start(program, args);
  if (!p.waitForStarted()) return {};
  p.setReadChannel(QProcess::StandardError);
  QByteArray err;
  while (!err.contains("held\n") && p.state() == QProcess::Running) {
    if (!p.waitForReadyRead(60000)) break;
    err += p.readAllStandardError();
  }
  return err.contains("held\n") ? err : QByteArray();
}

}  // namespace numoria::test
