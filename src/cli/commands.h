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

// Runs the command the arguments (without the program's name) ask for and answers its exit
// status: 0 when done, 1 when the data file or another file cannot be read or written, 2 for a
// bad argument (one line on `err`). Answers nothing when the arguments ask for the window.
//
// The data file is the one named by --data-file PATH or the environment variable
// MORVISTO_DATA_FILE, else the window's (which needs a QCoreApplication to find it).
std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err);

// For main(): when the arguments ask for a command, runs it with a QCoreApplication (no display
// needed) on the standard streams and answers its exit status; otherwise answers nothing.
std::optional<int> RunFromMain(int argc, char* argv[]);

// The usage text of --help.
std::string UsageText();

}  // namespace morvisto::cli
