// SPDX-License-Identifier: MIT
#include "sync/mapping.h"

#include <libical/ical.h>

#include <QString>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "ics/ics_text.h"
#include "store/date_text.h"
#include "store/ini_value.h"
#include "store/record_values.h"
#include "store/snapshot.h"

namespace morvisto::sync {
namespace {

// Translates between a note (day, text, Type) and an iCalendar event. Outward, NoteEvent writes a
// new event and EditedEvent changes one from the server; both take the note's lines from
// NoteLines, so the two forms agree. Inward, ReadServerEvent uses libical for structure and
// RawLines for exact text, and gives either a note or the reason why the event cannot be one.
// FieldsHash fingerprints both sides alike so that they can be compared. Parsed trees are owned by
// Component, which frees them through this deleter.
struct FreeComponent {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, FreeComponent>;
using ics::AppendEscapedText;
using ics::AppendLine;
using ics::DateValue;
using ics::Unescaped;

// Valid UTF-8 with control characters as blanks: what a TEXT value may hold.
std::string CleanText(std::string_view note) {
  // Invalid bytes become U+FFFD here, so what is written back is valid UTF-8.
  QString text = QString::fromUtf8(note.data(), static_cast<qsizetype>(note.size()));
  for (QChar& c : text) {
    // Line breaks and tabs count as controls too, so the SUMMARY made from a note is a single
    // line.
    if (c.unicode() < 0x20 || c.unicode() == 0x7f || (c.unicode() >= 0x80 && c.unicode() < 0xa0))
      c = QLatin1Char(' ');
  }
  return text.toUtf8().toStdString();
}

// The lines a note decides in its event.
std::string NoteLines(int day, std::string_view note, std::string_view type) {
  std::string out;
  AppendLine(out, "DTSTART;VALUE=DATE:" + DateValue(day));
  // DTEND is exclusive: the day after makes an all-day event of exactly one day.
  AppendLine(out, "DTEND;VALUE=DATE:" + DateValue(day + 1));
  // Type "0" gives no rule and neither line. X-MORVISTO-TYPE keeps the unit that the rule loses:
  // 60 days and 2 months both become INTERVAL=60.
  if (const std::string rule = RuleOfType(type); !rule.empty()) {
    AppendLine(out, "RRULE:" + rule);
    AppendLine(out, "X-MORVISTO-TYPE:" + TypePropertyOf(type));
  }
  std::string summary = "SUMMARY:";
  AppendEscapedText(summary, CleanText(note));
  AppendLine(out, summary);
  return out;
}

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// The content lines of a body, unfolded, each with the names of the components it stands in.
struct RawLine {
  std::string name;       // upper case, without parameters
  std::string value;      // after the first ':' outside quotes
  int depth = 0;          // components open around it (1: the VCALENDAR)
  std::string component;  // the innermost one
};
std::vector<RawLine> RawLines(std::string_view body) {
  std::vector<RawLine> lines;
  std::vector<std::string> open;
  std::string line;
  auto finish = [&] {
    if (line.empty()) return;
    bool quoted = false;
    size_t colon = std::string::npos, nameEnd = std::string::npos;
    for (size_t i = 0; i < line.size(); ++i) {
      // Inside quotes ':' and ';' belong to a parameter value: in
      // DTSTART;TZID="a:b":20260115T090000 the value starts after the second colon outside the
      // name, not within "a:b".
      if (line[i] == '"') quoted = !quoted;
      if (!quoted && line[i] == ';' && nameEnd == std::string::npos) nameEnd = i;
      if (!quoted && line[i] == ':') {
        colon = i;
        break;
      }
    }
    // A line without a colon is no content line and is dropped.
    if (colon != std::string::npos) {
      RawLine r;
      r.name = line.substr(0, std::min(colon, nameEnd));
      for (char& c : r.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      r.value = line.substr(colon + 1);
      std::string upper = r.value;
      for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // END closes before the depth is taken and BEGIN opens after, so both stand in their parent:
      // BEGIN:VEVENT has depth 1, a SUMMARY of the event 2, and one inside its alarm 3.
      if (r.name == "END" && !open.empty()) open.pop_back();
      r.depth = static_cast<int>(open.size());
      r.component = open.empty() ? "" : open.back();
      if (r.name == "BEGIN") open.push_back(upper);
      lines.push_back(std::move(r));
    }
    line.clear();
  };
  for (size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    // Dropping CR lets bodies with CRLF and with bare LF read the same.
    if (c == '\r') continue;
    if (c == '\n') {
      const char next = i + 1 < body.size() ? body[i + 1] : '\0';
      // Unfolding removes the break and one blank after it; further blanks are part of the value.
      if (next == ' ' || next == '\t') {
        ++i;  // a folded line goes on
        continue;
      }
      finish();
      continue;
    }
    line.push_back(c);
  }
  // The last line may lack a line break.
  finish();
  return lines;
}

// The days of an RRULE value that a Type holds, 0 when none does (weekday: DTSTART's, 1 = Sunday).
long long RuleDays(std::string_view rule, int weekday) {
  std::string freq;
  long long interval = 1;
  bool seenInterval = false;
  std::string byDay;
  size_t at = 0;
  while (at <= rule.size()) {
    size_t end = rule.find(';', at);
    if (end == std::string_view::npos) end = rule.size();
    const std::string_view part = rule.substr(at, end - at);
    at = end + 1;
    if (part.empty()) continue;
    const size_t equals = part.find('=');
    // Anything not understood gives 0, which makes the event unfit. Guessing would let a later
    // write replace a rule that the note does not express.
    if (equals == std::string_view::npos) return 0;
    std::string key(part.substr(0, equals)), value(part.substr(equals + 1));
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (char& c : value) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (key == "FREQ" && freq.empty()) {
      freq = value;
    } else if (key == "INTERVAL" && !seenInterval) {
      seenInterval = true;
      // Digits alone, so no sign gets through, and at most 12 of them, so neither stoll nor the
      // later times 7 can overflow.
      if (value.empty() || value.size() > 12 ||
          value.find_first_not_of("0123456789") != std::string::npos)
        return 0;
      interval = std::stoll(value);
      if (interval < 1) return 0;
    } else if (key == "BYDAY" && byDay.empty()) {
      byDay = value;
    } else {
      return 0;  // COUNT, UNTIL, WKST, BYMONTH ... or a part given twice
    }
  }
  static constexpr const char* kDays[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
  if (freq == "DAILY" && byDay.empty()) return interval;
  // BYDAY is accepted if it names just the weekday of the start, where it adds nothing. For a
  // Monday, FREQ=WEEKLY;INTERVAL=2;BYDAY=MO gives 14, while BYDAY=MO,TH gives 0. `weekday` must be
  // 1 to 7.
  if (freq == "WEEKLY" && (byDay.empty() || byDay == kDays[weekday - 1])) return interval * 7;
  return 0;
}

// Reads the first eight characters and ignores the rest, so a time after the date does no harm.
// EncodeDate throws for a date that does not exist, which becomes no date.
std::optional<int> DateOf(std::string_view value) {
  if (value.size() < 8) return std::nullopt;
  for (size_t i = 0; i < 8; ++i) {
    if (value[i] < '0' || value[i] > '9') return std::nullopt;
  }
  const int y = std::stoi(std::string(value.substr(0, 4)));
  const int m = std::stoi(std::string(value.substr(4, 2)));
  const int d = std::stoi(std::string(value.substr(6, 2)));
  try {
    return EncodeDate(y, m, d);
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

// Depends on the day alone: a repeated attempt to create a day's event meets the same name instead
// of making a second event.
std::string EventName(int day) { return "morvisto-" + DateValue(day) + ".ics"; }

std::string EventUid(int day) { return "morvisto-" + DateValue(day) + "@morvisto"; }

std::optional<int> DayOfEventName(std::string_view name) {
  constexpr std::string_view kPrefix = "morvisto-", kSuffix = ".ics";
  // The exact length, 9 + 8 + 4 characters, is checked first so that the eight in the middle can
  // be nothing but the date.
  if (name.size() != kPrefix.size() + 8 + kSuffix.size() || !name.starts_with(kPrefix) ||
      !name.ends_with(kSuffix))
    return std::nullopt;
  const std::optional<int> day = DateOf(name.substr(kPrefix.size(), 8));
  // Writing the name again and comparing accepts just the form that EventName produces.
  if (!day || EventName(*day) != name) return std::nullopt;
  return day;
}

bool TypeTravels(std::string_view type) {
  return type.empty() || type == "0" || PeriodDays(type) > 0;
}

std::string RuleOfType(std::string_view type) {
  const int32_t days = PeriodDays(type);
  if (days <= 0) return {};
  // Weeks keep their own frequency; other units are written in days, because a Type's month or
  // year has a fixed length and a calendar's does not. "12.week" gives WEEKLY with INTERVAL=2,
  // "12.month" gives DAILY with INTERVAL=60.
  if (SplitType(type).unit == "week") return "FREQ=WEEKLY;INTERVAL=" + std::to_string(days / 7);
  return "FREQ=DAILY;INTERVAL=" + std::to_string(days);
}

std::string TypePropertyOf(std::string_view type) {
  const int32_t days = PeriodDays(type);
  if (days <= 0) return {};
  const std::string_view unit = SplitType(type).unit;
  // The count is worked out from the period, without the Type's leading "1": "12.week" gives
  // "2.week", and ReadServerEvent puts the "1" back.
  return std::to_string(days / UnitDays(unit)) + "." + std::string(unit);
}

std::string NoteEvent(int day, std::string_view note, std::string_view type, int64_t stamp) {
  std::string out =
      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Morvisto//Morvisto//EN\r\n"
      "BEGIN:VEVENT\r\n";
  AppendLine(out, "UID:" + EventUid(day));
  const std::time_t t = static_cast<std::time_t>(stamp);
  std::tm utc{};
  // The Z at the end of DTSTAMP means UTC, hence gmtime_r and not local time.
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "DTSTAMP:%Y%m%dT%H%M%SZ", &utc);
  AppendLine(out, text);
  out += NoteLines(day, note, type);
  // TRANSPARENT keeps a note from marking its day as busy.
  out += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
  return out;
}

// Keeps what the note does not decide, such as UID, description and alarms. Gives nothing when the
// body is not one calendar with exactly one event, since it would be unclear which to edit.
std::optional<std::string> EditedEvent(std::string_view body, int day, std::string_view note,
                                       std::string_view type) {
  // libical needs a terminated string, which a string_view does not promise.
  const std::string text(body);
  Component calendar(icalparser_parse_string(text.c_str()));
  if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT) {
    return std::nullopt;
  }
  if (icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT) != 1) {
    return std::nullopt;
  }
  icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
  // Every property the note decides goes, in whatever number the body holds it.
  std::vector<icalproperty*> gone;
  // Collected first and removed afterwards, because removal during the walk would disturb the
  // iterator libical keeps in the component.
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); p != nullptr;
       p = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY)) {
    const icalproperty_kind kind = icalproperty_isa(p);
    const char* xname = kind == ICAL_X_PROPERTY ? icalproperty_get_x_name(p) : nullptr;
    // DURATION goes too, since an event may not have it beside the DTEND that NoteLines writes.
    if (kind == ICAL_SUMMARY_PROPERTY || kind == ICAL_DTSTART_PROPERTY ||
        kind == ICAL_DTEND_PROPERTY || kind == ICAL_DURATION_PROPERTY ||
        kind == ICAL_RRULE_PROPERTY || (xname != nullptr && SameWord(xname, "X-MORVISTO-TYPE"))) {
      gone.push_back(p);
    }
  }
  for (icalproperty* p : gone) {
    // Removal only detaches the property; it then belongs to this code, which has to free it.
    icalcomponent_remove_property(event, p);
    icalproperty_free(p);
  }
  // The _r form hands over a buffer of its own, to be released with free.
  char* written = icalcomponent_as_ical_string_r(calendar.get());
  if (written == nullptr) return std::nullopt;
  std::string out(written);
  free(written);
  // The note's lines go first in the event, before any alarm it holds (properties come before
  // components).
  const size_t begin = out.find("BEGIN:VEVENT");
  const size_t after = begin == std::string::npos ? begin : out.find('\n', begin);
  if (after == std::string::npos) return std::nullopt;
  out.insert(after + 1, NoteLines(day, note, type));
  return out;
}

ServerEvent ReadServerEvent(std::string_view body) {
  ServerEvent e;
  // Even a body that does not parse gets a fingerprint, so a later change of it shows. It is
  // replaced below by better ones as more becomes known.
  e.fields = FieldsHash(0, body, "");
  const std::string text(body);
  Component calendar(icalparser_parse_string(text.c_str()));
  if (!calendar || icalcomponent_isa(calendar.get()) != ICAL_VCALENDAR_COMPONENT) return e;
  // What libical read stands for the server's fields of an event that is no note.
  if (char* written = icalcomponent_as_ical_string_r(calendar.get())) {
    e.fields = FieldsHash(0, written, "");
    free(written);
  }
  const int events = icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT);
  const int others = icalcomponent_count_components(calendar.get(), ICAL_VTODO_COMPONENT) +
                     icalcomponent_count_components(calendar.get(), ICAL_VJOURNAL_COMPONENT);
  // The raw lines of the event(s): libical keeps an INTERVAL in 16 bits, so rules are read from
  // the text.
  std::vector<std::string> rules;
  int starts = 0, ends = 0, durations = 0, summaries = 0, exceptions = 0;
  std::string end, duration, typeProperty, summary;
  bool startIsDate = false, endIsDate = false;
  for (const RawLine& l : RawLines(body)) {
    // Leaves out what stands deeper or elsewhere: an alarm's DURATION or SUMMARY and the RRULEs of
    // a time zone.
    if (l.component != "VEVENT" || l.depth != 2) continue;
    if (l.name == "RRULE") rules.push_back(l.value);
    if (l.name == "RDATE" || l.name == "EXDATE" || l.name == "RECURRENCE-ID" || l.name == "EXRULE")
      ++exceptions;
    // The last value is kept and the count tells whether there were several; the checks below
    // refuse repeated ones.
    if (l.name == "DURATION") ++durations, duration = l.value;
    if (l.name == "SUMMARY") ++summaries, summary = Unescaped(l.value);
    if (l.name == "X-MORVISTO-TYPE") typeProperty = l.value;
  }
  // A task or journal entry, for example: its summary and day are still read, so that there is
  // something to show for it.
  if (events == 0) {
    e.unfit = Unfit::NotAnEvent;
    if (icalcomponent* other =
            icalcomponent_get_first_component(calendar.get(), ICAL_ANY_COMPONENT)) {
      if (const char* s = icalcomponent_get_summary(other)) e.summary = s;
      const icaltimetype t = icalcomponent_get_dtstart(other);
      if (!icaltime_is_null_time(t) && t.year >= 1 && t.year <= 9999) {
        e.day = DateOf(DateValue(EncodeDate(t.year, t.month, t.day)));
      }
    }
    return e;
  }
  icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
  if (const char* uid = icalcomponent_get_uid(event)) e.uid = uid;
  // The SUMMARY as written: libical would trim its blanks.
  e.summary =
      summaries == 1
          ? summary
          : std::string(icalcomponent_get_summary(event) ? icalcomponent_get_summary(event) : "");
  if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY)) {
    ++starts;
    const icaltimetype t = icalproperty_get_dtstart(p);
    startIsDate = t.is_date != 0;
    if (!startIsDate && t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60) {
      int hour = t.hour, minute = t.minute;
      // Times in UTC are converted; a time with a zone or none keeps the hour it was written with.
      if (icaltime_is_utc(t)) {
        // Said in the user's own time, as a calendar shows it.
        const std::time_t at = icaltime_as_timet(t);
        std::tm local{};
        if (localtime_r(&at, &local) != nullptr) hour = local.tm_hour, minute = local.tm_min;
      }
      char text[8];
      std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
      e.time = text;
    }
    // An impossible date leaves e.day empty, which ends in NoStart below.
    if (t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.day >= 1) {
      try {
        e.day = EncodeDate(t.year, t.month, t.day);
      } catch (...) {
      }
    }
  }
  if (icalproperty* p = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
    ++ends;
    const icaltimetype t = icalproperty_get_dtend(p);
    endIsDate = t.is_date != 0;
    end = icaltime_is_null_time(t) ? "" : DateValue(EncodeDate(t.year, t.month, t.day));
  }
  // Returns what has been read so far, so an unfit event still carries its uid, summary, day and
  // time, and the fingerprint of its whole text.
  auto unfit = [&](Unfit why) {
    e.unfit = why;
    return e;
  };
  // The first reason that applies is the one reported. The order also matters for the code: the
  // check for a missing day must precede the DTEND check, which uses *e.day.
  if (events > 1) return unfit(Unfit::SeveralEvents);
  if (others > 0) return unfit(Unfit::NotAnEvent);
  if (starts == 0 || !e.day) return unfit(Unfit::NoStart);
  if (!startIsDate) return unfit(Unfit::Timed);
  if (exceptions > 0) return unfit(Unfit::Exceptions);
  // A start on 20260115 needs the end 20260116. Without DTEND and DURATION an event that starts on
  // a date lasts that one day.
  if (ends > 0 && (!endIsDate || end != DateValue(*e.day + 1))) return unfit(Unfit::MultiDay);
  if (durations > 0 && (ends > 0 || durations > 1 || (duration != "P1D" && duration != "PT24H")))
    return unfit(Unfit::MultiDay);
  if (rules.size() > 1) return unfit(Unfit::Rule);
  e.type = "0";
  if (rules.size() == 1) {
    const Date d = DecodeDate(*e.day);
    const long long days = RuleDays(rules[0], DayOfWeek(d.year, d.month, d.day));
    // A period has to fit in the 32 bits that PeriodDays returns.
    if (days <= 0 || days > INT32_MAX) return unfit(Unfit::Rule);
    const std::string own = "1" + typeProperty;
    // The property counts while it agrees with the rule. "60.day" with INTERVAL=60 gives
    // "160.day"; if another client has made it INTERVAL=90, the property is stale and the units
    // below give "13.month".
    if (!typeProperty.empty() && PeriodDays(own) == days) {
      e.type = own;
    } else {
      // Largest unit first: 730 days give "12.year", 14 give "12.week" and 10 give "110.day". The
      // day divides any number, so a Type is always found.
      static constexpr std::pair<int, const char*> kUnits[] = {
          {365, "year"}, {30, "month"}, {7, "week"}, {1, "day"}};
      for (const auto& [length, unit] : kUnits) {
        if (days % length == 0) {
          e.type = "1" + std::to_string(days / length) + "." + unit;
          break;
        }
      }
    }
  }
  // A SUMMARY of one line that a note holds whole (no SUMMARY: an empty note is no note).
  if (summaries != 1 || e.summary.empty() || e.summary.find_first_of("\r\n") != std::string::npos)
    return unfit(Unfit::Text);
  bool cut = false;
  const std::string_view fitted = FitNote(e.summary, &cut);
  // A text that would be cut stays read-only on the server, because sending the shortened note
  // back would lose its end.
  if (cut || fitted.find_first_not_of(' ') == std::string_view::npos) return unfit(Unfit::Text);
  e.note = e.summary;
  e.unfit = Unfit::Fit;
  // Now the note's three fields alone, as Run::List hashes the local ones: equal notes match, and
  // a change to an alarm does not count as a change of the note.
  e.fields = FieldsHash(*e.day, e.note, e.type);
  return e;
}

uint64_t FieldsHash(int day, std::string_view note, std::string_view type) {
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&](std::string_view text) {
    for (const char c : text) {
      // Through unsigned char, so that the result is the same whether or not char is signed on the
      // platform.
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
    // Closes each field with a byte that UTF-8 text does not contain. Without it day 1 with the
    // note "2x" and day 12 with "x" would hash alike.
    hash ^= 0xff;
    hash *= 1099511628211ull;
  };
  mix(std::to_string(day));
  mix(note);
  mix(type.empty() ? "0" : type);
  return hash;
}

// The local text comes first: "a" and "b" give "a | b". The length is not checked here, so the
// caller has to see whether the result fits a note.
std::string BothTexts(std::string_view local, std::string_view server) {
  return std::string(local) + " | " + std::string(server);
}

}  // namespace morvisto::sync
