// SPDX-License-Identifier: MIT
// The program's command line: what a start asks for before any window is made.
#pragma once

#include <QString>

namespace morvisto::ui {

struct StartRequest {
  bool run = true;  // false: the program ends at once with exitCode
  int exitCode = 0;
  QString output;  // for standard output
  QString errors;  // for standard error
};

// Reads the options of argv. Needs no QCoreApplication and no display, so --help, --version
// and usage errors work anywhere; new options are declared and answered here.
StartRequest ParseCommandLine(int argc, char* argv[]);

// The reason the windows cannot be shown, or empty when a display (or a platform plugin given
// through QT_QPA_PLATFORM or -platform) is there to try: no DISPLAY nor WAYLAND_DISPLAY, or a
// local X display where no server answers.
QString MissingDisplay(int argc, char* argv[]);

}  // namespace morvisto::ui
