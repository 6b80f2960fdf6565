// SPDX-License-Identifier: MIT
// The notes as iCalendar (RFC 5545) all-day events, and iCalendar events as notes.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/event_store.h"

namespace morvisto::app {

// The private property that keeps a repetition's own count and unit ("17.day") beside its RRULE.
inline constexpr const char* kTypeProperty = "X-MORVISTO-TYPE";

// Every record as an all-day VEVENT of one VCALENDAR: lines ended by CRLF and folded at 75
// octets (never inside a UTF-8 sequence; a byte of a note that is not UTF-8 is written as
// U+FFFD, so the text is UTF-8 throughout), DTSTAMP from `now`, a UID made from the date and the
// note (so that the same note exports with the same UID every time), and a repetition as an
// RRULE of the same number of days (FREQ=WEEKLY for weeks, else FREQ=DAILY) beside the record's
// own count and unit in the private property X-MORVISTO-TYPE ("17.day"). Records that
// cannot be read (Unreadable) are left out and counted in `*leftOut`.
std::string ExportIcs(const EventStore& store, std::time_t now, int* leftOut);
// The same text, given to `write` in pieces of about kIcsPiece bytes as it is made: nothing is
// kept per record but an 8-byte mark of its UID (to leave out a second event of the same UID).
inline constexpr size_t kIcsPiece = size_t{1} << 20;
void WriteIcs(const EventStore& store, std::time_t now, int* leftOut,
              const std::function<void(std::string_view)>& write);

// The UID of a note on a day: the same for the same day and note text.
std::string EventUid(int day, std::string_view note);

// One VEVENT read from an iCalendar text.
struct IcsEvent {
  Date date;                 // DTSTART's date; a date-time in a zone taken to the local date
  std::string note;          // SUMMARY on one line, cut (FitNote) to what a note holds
  bool noteCut = false;      // the SUMMARY was longer than a note holds
  std::string type;          // the record's Type: "0", or "1<count>.<unit>"
  bool ruleDropped = false;  // it repeats in a way a note cannot, and is taken as one-time
};

struct IcsRead {
  bool parsed = false;  // a calendar was found (false for a text cut short before its end)
  // The text holds components, but neither a VCALENDAR nor a VEVENT at its top (what it holds
  // is not read).
  bool noCalendar = false;
  std::vector<IcsEvent> events;
  // Events left out, each as "<what>: <why>" in the user's language (no start date, a date
  // outside 1..9999, a repetition too long for a Type, ...).
  std::vector<std::string> unusable;
};

// Reads the VEVENTs of an iCalendar text: one VCALENDAR, several, or bare VEVENTs. The text is
// read in two passes, in time linear in its size: the first finds each calendar's VTIMEZONEs
// (wherever they stand) and whether every component is closed, the second gathers each event's
// own lines. libical reads one event at a time, and only what a note takes from it: its DTSTART,
// in an event of its own, with the VTIMEZONE its TZID names (each zone given to libical once,
// when an event first names it, and refused, leaving its events out, when its rules change the
// offset more often than daily or more often than can be read in bounded time), and its RRULE
// without the INTERVAL, which is read from the rule's own text (libical keeps 16 bits of it: 65700
// would read as 164). The SUMMARY is taken as written (libical would trim its blanks). Lines are
// kept to their first 64 KiB (a longer SUMMARY is cut as a note is; a longer DTSTART or RRULE is
// not read), so that libical's line reader, whose time grows with the square of a line's length,
// never sees a long one. A repetition is kept when it is FREQ=DAILY or WEEKLY with an
// interval and nothing else (no COUNT, UNTIL, BY... part except a weekly BYDAY of the start's
// own weekday, no RDATE or EXDATE); it keeps the count and unit of an X-MORVISTO-TYPE that
// makes the same number of days, else it becomes the largest unit that divides its days: year
// (365), month (30), week (7) or day. A repetition of more days than a Type holds (32 bits)
// leaves the event out. `progress`, when given, is told the number of events read now and then
// and at the end.
IcsRead ReadIcs(std::string_view text, const std::function<void(size_t)>& progress = {});

// The Type of a repetition of `days` days, as ReadIcs chooses it ("0" for 0 days).
std::string TypeForDays(long long days);

}  // namespace morvisto::app
