// SPDX-License-Identifier: MIT
// The program's command line: what it asks for, read by one parser for the commands and the
// window alike, and the usage text of --help.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace morvisto::app {

// What a command line asks for. One parser reads it for the commands and the window alike.
struct Request {
  enum class Action {
    Window,  // open the month window (Qt's own options stay in argv for QApplication)
    Exit,    // print `output` and `errors` and end with `exitCode` (--help, --version, errors)
    Agenda,
    Export,
    Import,
    Notify,     // today's notes as a desktop notification
    PrintPdf,   // one month as a PDF page
    Search,     // the notes that hold `text`
    CaldavSync  // two-way sync with a CalDAV calendar
  } action = Action::Window;
  int exitCode = 0;
  std::string output;       // for standard output
  std::string errors;       // for standard error
  std::string file;         // of --export-ics / --import-ics / --print-pdf
  int year = 0, month = 0;  // of --print-pdf
  std::optional<std::string> date;
  std::optional<int> days;
  std::optional<std::string> dataFile;  // --data-file
  std::string text;                     // of --search
  // A file given to the window (FILE.ics, as a file manager opens it): its notes are offered
  // for import.
  std::optional<std::string> open;
  // --caldav-sync's options
  std::optional<std::string> caldavUrl;
  std::optional<std::string> caldavUser;
  std::optional<std::string> caldavPasswordFile;
  bool confirmDeletes = false;
};

// Reads the arguments (without the program's name). Needs no QCoreApplication and no display.
// --version anywhere prints the version; an unknown option or a stray argument prints the reason
// and the whole usage on standard error (exit 2); a bad value of a command's option one line.
Request ParseArguments(const std::vector<std::string>& args);

// How a command opens the data file: ReadOnly for one that only reads, which then creates no
// folder, lock file or backup (FindStore in place of StartStore).
enum class StoreAccess { ReadWrite, ReadOnly };

// The data file the program works on: `given` (--data-file), else the environment variable
// MORVISTO_DATA_FILE, else beside the program or in the user's data folder (StartStore, which
// also runs the store's start-up, or FindStore for ReadOnly; needs a QCoreApplication).
std::string DataFilePath(const std::optional<std::string>& given,
                         StoreAccess access = StoreAccess::ReadWrite);

// The usage text of --help.
std::string UsageText();

// A bad argument of a command: `why` is the one line written to standard error.
struct Usage {
  std::string why;
};

// A bad argument's line, which points to the usage text.
std::string SeeHelp(const std::string& why);

}  // namespace morvisto::app
