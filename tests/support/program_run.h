#pragma once
// Running the program itself, as a script or a teacher at a terminal does.

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>
#include <ostream>

namespace numoria::test {

// How a run of the program ended, and what it said.
struct ProgramOutcome {
  int Status = -1;  // the exit status; -1 when it crashed or did not end
  QString Out;
  QString Err;
};

std::ostream& operator<<(std::ostream& os, const ProgramOutcome& o);

// `env` with the program speaking `language` (LANGUAGE; LANG is C.UTF-8 and
// neither LC_ALL nor LC_MESSAGES overrides it).
QProcessEnvironment SpeakingEnvironment(QProcessEnvironment env, const QString& language);

// `env` as the program is run with in tests (under the sanitizers, stacks
// that unwind fully, so that libcups's known leaks meet their suppressions).
// Every test that starts the program itself uses it.
QProcessEnvironment ForTheProgram(QProcessEnvironment env);

// Runs `program` with `args` in `env` and waits for it to end (`limit` at
// most, two minutes unless told: then it is killed, and Err says so).
ProgramOutcome RunExecutable(const QString& program, const QStringList& args, const QProcessEnvironment& env,
                             std::chrono::milliseconds limit = std::chrono::minutes(2));

// Starts `program` (numoria_cli_test_program) with `args` in `env`, told to
// hold after `sheets` sheets (see hold_after_sheet.h), and returns once it
// says it holds there:
// what it wrote on standard error until then. Empty when it ended, or said
// nothing for a minute, first.
QByteArray StartHeld(QProcess& p, const QString& program, const QStringList& args, QProcessEnvironment env, int sheets);

}  // namespace numoria::test
