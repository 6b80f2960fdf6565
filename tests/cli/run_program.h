// SPDX-License-Identifier: MIT
// The program run as a process from a shell, the way a user runs its commands: on a data file
// given by MORVISTO_DATA_FILE, without a display, in English and in UTC.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace morvisto::test {

struct ProgramResult {
  int status = -1;
  std::string out, err;
};

// `s` as one word of a POSIX shell.
inline std::string ShellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the program with `args`; standard input is `input` (nothing when empty) and standard
// output goes to a file read back, unless `output` gives the shell's redirections for it.
// Standard output and error are kept in `dir`. `environment` adds NAME=VALUE words, as the
// shell reads them. A run that takes longer than `seconds` is killed (status 124).
inline ProgramResult RunProgram(const TempDir& dir, const std::string& dataFile,
                                const std::vector<std::string>& args, const std::string& input = "",
                                const std::string& output = "", const std::string& environment = "",
                                int seconds = 60) {
  // System messages (strerror) in English too, whatever the locale the tests run in.
  std::string command =
      "timeout " + std::to_string(seconds) +
      " env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LANGUAGE "
      "LC_MESSAGES=C TZ=UTC MORVISTO_DATA_FILE=" +
      ShellQuoted(dataFile) + " " + (environment.empty() ? "" : environment + " ") +
      ShellQuoted(MORVISTO_EXE);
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

}  // namespace morvisto::test
