// SPDX-License-Identifier: MIT
// The program's commands that work on the data file without a window: the agenda of the coming
// days, iCalendar export and import. They read and write the file through the same store as the
// window (one write per command, under the folder lock).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace morvisto::cli {

// What a command line asks for. One parser reads it for the commands and the window alike.
struct Request {
  enum class Action {
    Window,  // open the month window (Qt's own options stay in argv for QApplication)
    Exit,    // print `output` and `errors` and end with `exitCode` (--help, --version, errors)
    Agenda,
    Export,
    Import,
    Notify  // today's notes as a desktop notification
  } action = Action::Window;
  int exitCode = 0;
  std::string output;  // for standard output
  std::string errors;  // for standard error
  std::string file;    // of --export-ics / --import-ics
  std::optional<std::string> date;
  std::optional<int> days;
  std::optional<std::string> dataFile;  // --data-file
};

// Reads the arguments (without the program's name). Needs no QCoreApplication and no display.
// --version anywhere prints the version; an unknown option or a stray argument prints the reason
// and the whole usage on standard error (exit 2); a bad value of a command's option one line.
Request ParseArguments(const std::vector<std::string>& args);

// The data file the program works on: `given` (--data-file), else the environment variable
// MORVISTO_DATA_FILE, else beside the program or in the user's data folder (StartStore, which
// also runs the store's start-up; needs a QCoreApplication).
std::string DataFilePath(const std::optional<std::string>& given);

// Runs a request that is not the window and answers its exit status: 0 when done, 1 when the
// data file or another file cannot be read or written, 2 for a bad argument (one line on `err`).
int RunRequest(const Request& request, std::ostream& out, std::ostream& err);

// ParseArguments and RunRequest in one; answers nothing when the arguments ask for the window.
std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err);

// For main(): runs a request that is not the window with a QCoreApplication (no display needed)
// on the standard streams and answers its exit status; answers nothing for the window.
std::optional<int> RunFromMain(int argc, char* argv[], const Request& request);

// The usage text of --help.
std::string UsageText();

}  // namespace morvisto::cli
