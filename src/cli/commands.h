// SPDX-License-Identifier: MIT
// The program's commands that work on the data file without a window: the agenda of the coming
// days, iCalendar export and import. They read and write the file through the same store as the
// window (one write per command, under the folder lock).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/arguments.h"
#include "store/event_store.h"

namespace morvisto::cli {

// Runs a request that is not the window and answers its exit status: 0 when done, 1 when the
// data file or another file cannot be read or written, 2 for a bad argument (one line on `err`).
int RunRequest(const app::Request& request, std::ostream& out, std::ostream& err);

// ParseArguments and RunRequest in one; answers nothing when the arguments ask for the window.
std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err);

// For main(): runs a request that is not the window with a QCoreApplication (no display needed)
// on the standard streams and answers its exit status; answers nothing for the window.
std::optional<int> RunFromMain(int argc, char* argv[], const app::Request& request);

}  // namespace morvisto::cli
