// SPDX-License-Identifier: MIT
// The reminder at login as the user's own choice: an autostart entry in the user's
// configuration folder ($XDG_CONFIG_HOME/autostart, ~/.config/autostart by default) that runs
// `morvisto --notify`, written or removed from the options dialog.
#pragma once

#include <QString>

namespace morvisto::ui {

// The user's autostart entry of the reminder: <config folder>/autostart/morvisto-notify.desktop.
QString ReminderEntryPath();

// Whether the user's entry is there and not turned off (Hidden=true, or
// X-GNOME-Autostart-enabled=false, as a desktop's own settings write).
bool RemindsAtLogin();

// Writes the entry (TryExec=morvisto, Exec=morvisto --notify), creating the autostart folder
// when needed, or removes it. The entry is replaced whole (written beside it and renamed).
// Throws a runtime_error, in the user's language, when it cannot be written or removed.
void SetRemindAtLogin(bool remind);

}  // namespace morvisto::ui
