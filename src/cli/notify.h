// SPDX-License-Identifier: MIT
// The reminder: today's notes as one desktop notification, sent over the session bus to the
// desktop's notification service (org.freedesktop.Notifications).
#pragma once

#include <optional>
#include <string>

#include "app/reminder.h"
#include "store/event_store.h"

namespace morvisto::cli {

// Sends the reminder of `day` and answers the exit status (0). Sends nothing when the day has
// no note. When the service offers actions, the notification's default action starts the
// window (with `dataFile` when given) and the command waits until the notification is acted on
// or closed, at most 15 minutes: then it closes the notification and ends without opening
// anything. Throws std::runtime_error with a one-line reason when no service answers.
int SendReminder(const EventStore& store, int day, const std::optional<std::string>& dataFile);

}  // namespace morvisto::cli
