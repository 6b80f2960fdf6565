// SPDX-License-Identifier: MIT
// Whether the window can be shown, asked before any window is made.
#pragma once

#include <QString>

namespace morvisto::ui {

// The reason the windows cannot be shown, or empty when a display (or a platform plugin given
// through QT_QPA_PLATFORM or -platform) is there to try: no DISPLAY nor WAYLAND_DISPLAY, or a
// local X display where no server answers (the one of -display when given).
QString MissingDisplay(int argc, char* argv[]);

}  // namespace morvisto::ui
