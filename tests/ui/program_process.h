// SPDX-License-Identifier: MIT
// The program run as a process by the window tests, the way a user runs its commands.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace morvisto::test {

struct ProcessRun {
  int exitCode = -1;  // -1 when it crashed or did not end within 30 s
  QString out, err;
};

// This process's environment without a display, the user's language or data file: the
// program speaks English (LC_ALL=C.UTF-8) and finds no window system.
inline QProcessEnvironment PlainEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LANG",
                           "LC_MESSAGES", "MORVISTO_DATA_FILE"}) {
    env.remove(name);
  }
  env.insert("LC_ALL", "C.UTF-8");
  return env;
}

// Runs the program with `args` in `env`; its output is read as UTF-8 (the tests' locales are).
inline ProcessRun RunProgram(const QProcessEnvironment& env, const QStringList& args) {
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(MORVISTO_PROGRAM, args);
  ProcessRun run;
  if (!process.waitForFinished(30000)) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  if (process.exitStatus() == QProcess::NormalExit) run.exitCode = process.exitCode();
  run.out = QString::fromUtf8(process.readAllStandardOutput());
  run.err = QString::fromUtf8(process.readAllStandardError());
  return run;
}

}  // namespace morvisto::test
