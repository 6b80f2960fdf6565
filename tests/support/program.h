// SPDX-License-Identifier: MIT
// The program run as a process, the way a user runs it from a shell: every test that starts it
// starts it here, in one environment (ProgramEnvironmentWords): no display, English messages in
// a UTF-8 locale (LC_ALL=C.UTF-8), UTC, and the data file the test names (MORVISTO_DATA_FILE)
// or none of the user's. The program is MORVISTO_EXE, which the test's build defines.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_dir.h"

#ifdef QT_CORE_LIB
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#endif

namespace morvisto::test {

struct ProgramResult {
  int status = -1;  // the exit status; 124 when it was killed for taking too long
  std::string out, err;
};

// `s` as one word of a POSIX shell.
inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// What the test's own environment may carry and the program must not see: a display, the
// user's language and data file. Then what every run is pinned to.
inline const std::vector<std::string>& ProgramUnsetVariables() {
  static const std::vector<std::string> names = {
      "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE",
      "LANG",    "LC_ALL",          "LC_MESSAGES",     "MORVISTO_DATA_FILE"};
  return names;
}
inline const std::vector<std::pair<std::string, std::string>>& ProgramPinnedVariables() {
  // System messages (strerror) in English too, whatever the locale the tests run in.
  static const std::vector<std::pair<std::string, std::string>> pinned = {{"LC_ALL", "C.UTF-8"},
                                                                          {"TZ", "UTC"}};
  return pinned;
}

// The two lists as the words of env(1).
inline std::string ProgramEnvironmentWords() {
  std::string words;
  for (const std::string& name : ProgramUnsetVariables()) words += " -u " + name;
  for (const auto& [name, value] : ProgramPinnedVariables()) {
    words += " " + name + "=" + ShellQuoted(value);
  }
  return words;
}

// Runs the program with `args` on `dataFile` (MORVISTO_DATA_FILE; none when empty). Standard
// input is `input` (nothing when empty) and standard output goes to a file read back, unless
// `output` gives the shell's redirections for it. Standard output and error are kept in `dir`.
// `environment` adds NAME=VALUE words after the pinned ones, as the shell reads them (so that
// a test can set its own language or display). A run that takes longer than `seconds` is
// killed (status 124).
inline ProgramResult RunProgram(const TempDir& dir, const std::string& dataFile,
                                const std::vector<std::string>& args, const std::string& input = "",
                                const std::string& output = "", const std::string& environment = "",
                                int seconds = 60) {
  std::string command = "timeout " + std::to_string(seconds) + " env" + ProgramEnvironmentWords();
  if (!dataFile.empty()) command += " MORVISTO_DATA_FILE=" + ShellQuoted(dataFile);
  command += " " + (environment.empty() ? "" : environment + " ") + ShellQuoted(MORVISTO_EXE);
  for (const std::string& a : args) command += " " + ShellQuoted(a);
  WriteFile(dir.File("stdin"), input);
  command += " <" + ShellQuoted(dir.File("stdin"));
  WriteFile(dir.File("stdout"), "");
  command += (output.empty() ? " >" + ShellQuoted(dir.File("stdout")) : " " + output) + " 2>" +
             ShellQuoted(dir.File("stderr"));
  const int raw = std::system(command.c_str());
  ProgramResult r;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadFile(dir.File("stdout"));
  r.err = ReadFile(dir.File("stderr"));
  return r;
}

#ifdef QT_CORE_LIB
// The same for a Qt test: `environment` holds NAME=VALUE entries (each value taken as it is),
// the output is read as UTF-8 (the pinned locale's).
struct ProcessRun {
  int exitCode = -1;
  QString out, err;
};
inline ProcessRun RunProgram(const TempDir& dir, const QStringList& args,
                             const QStringList& environment = {}, int seconds = 60) {
  std::vector<std::string> words;
  for (const QString& a : args) words.push_back(a.toStdString());
  std::string assignments;
  for (const QString& entry : environment) {
    const qsizetype equals = entry.indexOf('=');
    assignments += (assignments.empty() ? "" : " ") + entry.left(equals).toStdString() + "=" +
                   ShellQuoted(entry.mid(equals + 1).toStdString());
  }
  const ProgramResult r = RunProgram(dir, "", words, "", "", assignments, seconds);
  return {r.status, QString::fromStdString(r.out), QString::fromStdString(r.err)};
}

// The pinned environment for a test that drives the process itself (QProcess: to kill it
// midway or to share the environment with a service it starts).
inline QProcessEnvironment ProgramEnvironment() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const std::string& name : ProgramUnsetVariables()) env.remove(QString::fromStdString(name));
  for (const auto& [name, value] : ProgramPinnedVariables()) {
    env.insert(QString::fromStdString(name), QString::fromStdString(value));
  }
  return env;
}
#endif

}  // namespace morvisto::test
