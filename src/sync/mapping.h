// SPDX-License-Identifier: MIT
// A note as a CalDAV event and a server's event as a note: the exact mapping both ways and the
// rule of which events a note can hold. Pure functions over texts; libical reads the bodies.
//
// A note's day is its identity: the event of a day has the href "morvisto-yyyymmdd.ics" and a
// UID made from the day alone, so that an edit keeps both and a lost sync state finds the event
// again. A note becomes an all-day event (DTSTART;VALUE=DATE, DTEND the next day), its text the
// SUMMARY, its repetition an RRULE of the same number of days (FREQ=WEEKLY for weeks, else
// FREQ=DAILY, never MONTHLY or YEARLY) beside X-MORVISTO-TYPE with its own count and unit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace morvisto::sync {

// The file name of a day's event ("morvisto-20270115.ics") and its UID.
std::string EventName(int day);
std::string EventUid(int day);
// The day an href's last segment names when it is EventName of one, else nothing.
std::optional<int> DayOfEventName(std::string_view name);

// Whether a Type can travel: "0" (or empty), or a repetition whose period is above 0 days.
bool TypeTravels(std::string_view type);

// The RRULE value of a Type ("" for one that does not repeat), and X-MORVISTO-TYPE's value.
// REQUIRES: TypeTravels(type).
std::string RuleOfType(std::string_view type);
std::string TypePropertyOf(std::string_view type);

// A whole calendar object holding the note's event. A note's bytes that are not UTF-8 are
// written as U+FFFD, control characters as blanks (as the export writes them).
std::string NoteEvent(int day, std::string_view note, std::string_view type, int64_t stamp);

// `body` with SUMMARY, DTSTART, DTEND (and DURATION), RRULE and X-MORVISTO-TYPE of its one VEVENT
// replaced by the note's; every other property and component stays. Nothing when libical
// cannot read the body or it holds no single VEVENT.
std::optional<std::string> EditedEvent(std::string_view body, int day, std::string_view note,
                                       std::string_view type);

// Why a server's event is not a note (Fit when it is one).
enum class Unfit {
  Fit,
  Unreadable,     // libical cannot read it as a calendar
  NotAnEvent,     // a VTODO, VJOURNAL, or no VEVENT
  SeveralEvents,  // overrides (RECURRENCE-ID) or several VEVENTs in one object
  Timed,          // DTSTART a DATE-TIME
  NoStart,        // no DTSTART, or a day outside 1..9999
  MultiDay,       // DTEND not the next day, or a DURATION other than one day
  Rule,           // a repetition a Type cannot hold (MONTHLY, COUNT, UNTIL, BY..., several)
  Exceptions,     // RDATE, EXDATE or RECURRENCE-ID
  Text,           // a SUMMARY of several lines, or longer than a note holds
};

struct ServerEvent {
  Unfit unfit = Unfit::Unreadable;
  std::optional<int> day;  // DTSTART's date as written (also for a timed one)
  std::string uid;
  std::string summary;  // as written (UTF-8), for a listing
  std::string time;     // a timed event's start as "HH:MM" in its own zone (UTC ones: local)
  std::string note;     // when it fits: the note
  std::string type;     // when it fits: the Type ("0", or "1<count>.<unit>")
  uint64_t fields = 0;  // FieldsHash of what a note holds of it; of the body when unfit
  bool fits() const { return unfit == Unfit::Fit; }
};

// Reads a server's calendar object. A fitting event's Type keeps the count and unit of its
// X-MORVISTO-TYPE when they make the same days, else the largest unit dividing them: year
// (365 days), month (30), week (7) or day.
ServerEvent ReadServerEvent(std::string_view body);

// The hash (FNV-1a, 64 bits) that stands for a note as last synced: its day, text and Type.
uint64_t FieldsHash(int day, std::string_view note, std::string_view type);

// The note a conflict leaves: both texts, "local | server".
std::string BothTexts(std::string_view local, std::string_view server);

}  // namespace morvisto::sync
