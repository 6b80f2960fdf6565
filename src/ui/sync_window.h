// SPDX-License-Identifier: MIT
// The main window's part of the calendar sync: the context menu's "Sync now" and "Calendar
// account...", the status line under the buttons, the marks of days with calendar events (the
// rest of it is defined with TForm1's members in sync_window.cpp).
#pragma once

class QMenu;

namespace morvisto::ui {

class TForm1;

// Adds a separator, "Sync now" (while an account is set) and "Calendar account..." to the menu.
void AddSyncCommands(QMenu& menu, TForm1* form);

}  // namespace morvisto::ui
