// SPDX-License-Identifier: MIT
// Reading iCalendar events as notes: the text's own line and component reader, libical for
// each event's start and repetition.

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ical.h"
#include "app/ical_zones.h"
#include "app/translate.h"
#include "ics/ics_text.h"
#include "store/record_values.h"

namespace morvisto::app {
namespace {

using ics::Unescaped;

// The part of a content line that is kept: no property read here needs more (a note holds
// 2,047 bytes), and what libical is given stays short, as its line reader takes time with the
// square of a line's length.
constexpr size_t kKeptOctets = 64 * 1024;

struct ContentLine {
  std::string text;     // unfolded, its first kKeptOctets octets
  bool longer = false;  // the line went on past them
};

// The content lines of an iCalendar text, unfolded, one by one, in a single pass over it.
// Lines end with LF or CRLF; a line that begins with a blank or a tab continues the one before.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : m_text(text) {}

  bool Next(ContentLine& line) {
    if (m_at >= m_text.size()) return false;
    line.text.clear();
    line.longer = false;
    bool first = true;
    do {
      size_t end = m_text.find('\n', m_at);
      if (end == std::string_view::npos) end = m_text.size();
      std::string_view piece = m_text.substr(m_at, end - m_at);
      if (piece.ends_with('\r')) piece.remove_suffix(1);
      if (!first) piece.remove_prefix(1);
      first = false;
      const size_t room = kKeptOctets - line.text.size();
      if (piece.size() > room) line.longer = true;
      line.text.append(piece.substr(0, room));
      m_at = end + 1;
    } while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t'));
    return true;
  }

 private:
  std::string_view m_text;
  size_t m_at = 0;
};

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A content line split into its name and its value: the name ends at the first ':' or ';', the
// value begins after the first ':' outside a quoted parameter value.
struct Property {
  std::string_view name;
  std::string_view value;
};

std::optional<Property> SplitLine(std::string_view line) {
  const size_t nameEnd = line.find_first_of(":;");
  if (nameEnd == std::string_view::npos) return std::nullopt;
  size_t colon = nameEnd;
  for (bool quoted = false; colon < line.size() && (quoted || line[colon] != ':'); ++colon) {
    if (line[colon] == '"') quoted = !quoted;
  }
  if (colon >= line.size()) return std::nullopt;
  return Property{line.substr(0, nameEnd), line.substr(colon + 1)};
}

// Line breaks (CRLF, CR or LF) become one blank each: a note is one line.
std::string OneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    out.push_back(text[i] == '\r' || text[i] == '\n' ? ' ' : text[i]);
  }
  return out;
}

struct ComponentDeleter {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

// What an event says that a note can take, gathered from its own lines (the properties of
// components inside it, such as an alarm's, are not its own).
struct EventLines {
  std::optional<std::string> summary;  // unescaped, as written: libical would trim its blanks
  bool summaryLonger = false;          // the SUMMARY line went on past kKeptOctets
  std::optional<ContentLine> start;    // the DTSTART line
  std::vector<ContentLine> rules;      // RRULE lines
  bool moreDates = false;              // an RDATE or an EXDATE
  std::vector<std::string> ownTypes;   // X-MORVISTO-TYPE values
};

void TakeLine(const ContentLine& line, EventLines& event) {
  const auto property = SplitLine(line.text);
  if (!property) return;
  const std::string_view name = property->name;
  if (SameWord(name, "SUMMARY")) {
    if (event.summary) return;
    event.summary = Unescaped(property->value);
    event.summaryLonger = line.longer;
  } else if (SameWord(name, "DTSTART")) {
    if (!event.start) event.start = line;
  } else if (SameWord(name, "RRULE")) {
    event.rules.push_back(line);
  } else if (SameWord(name, "RDATE") || SameWord(name, "EXDATE")) {
    event.moreDates = true;
  } else if (SameWord(name, kTypeProperty) && !line.longer) {
    event.ownTypes.emplace_back(property->value);
  }
}

// DTSTART's date as seen here: a date as written, a floating time on its own date, a time in
// a zone (or UTC) on the local date of that moment. Years 1 to 9999 are taken (libical calls
// years past 3000 invalid but reads them).
bool LocalDate(icaltimetype t, Date* date) {
  if (!t.is_date && t.zone != nullptr) {
    const time_t moment = icaltime_as_timet_with_zone(t, t.zone);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return false;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
  }
  if (!IsValidDate(t.year, t.month, t.day)) return false;
  *date = Date{t.year, t.month, t.day};
  return true;
}

// The start of an event: its DTSTART line read by libical in an event of its own. A TZID that
// the event's calendar defines is taken from `zones` (which says when that zone cannot be
// used); any other is resolved by libical alone, as a time without a zone when it knows none.
std::optional<icaltimetype> StartOf(const ContentLine& line, ZoneTable* zones, int* refusedZone) {
  *refusedZone = 0;
  if (line.longer) return std::nullopt;
  const std::string text = "BEGIN:VEVENT\r\n" + line.text + "\r\nEND:VEVENT\r\n";
  Component event(icalparser_parse_string(text.c_str()));
  if (!event || icalcomponent_isa(event.get()) != ICAL_VEVENT_COMPONENT) return std::nullopt;
  icaltimetype start = icalcomponent_get_dtstart(event.get());
  if (icaltime_is_null_time(start)) return std::nullopt;
  if (zones != nullptr && !start.is_date && !icaltime_is_utc(start)) {
    icalproperty* property = icalcomponent_get_first_property(event.get(), ICAL_DTSTART_PROPERTY);
    icalparameter* tzid =
        property ? icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER) : nullptr;
    if (tzid != nullptr && icalparameter_get_tzid(tzid) != nullptr) {
      const ZoneTable::Found found = zones->Find(icalparameter_get_tzid(tzid), start.year);
      if (found.refused != 0) {
        *refusedZone = found.refused;
        return std::nullopt;
      }
      if (found.zone != nullptr) start.zone = found.zone;
    }
  }
  Date date;
  if (!LocalDate(start, &date)) return std::nullopt;
  // The date as this program reads it; the zone is no longer needed.
  start.year = date.year, start.month = date.month, start.day = date.day;
  start.is_date = 1;
  start.zone = nullptr;
  return start;
}

bool Empty(const short* by) { return by[0] == ICAL_RECURRENCE_ARRAY_MAX; }

struct RuleDays {
  long long days = 0;    // between repetitions; 0 when a note cannot follow the rule exactly
  bool tooLong = false;  // a rule a note could follow, but its period does not fit a Type
};

// The days between repetitions of an RRULE value. The INTERVAL is read from the rule's own
// text (libical keeps it in 16 bits: INTERVAL=65700 would read as 164); the other parts by
// libical. A rule is followed when it is FREQ=DAILY or WEEKLY with an interval and nothing else
// (no COUNT, UNTIL, BY... part except a weekly BYDAY of the start's own weekday).
RuleDays DaysOf(std::string_view value, const icaltimetype& start) {
  std::string rest;           // the rule without its INTERVAL
  std::string_view interval;  // the INTERVAL's digits
  int intervals = 0;
  for (size_t at = 0; at <= value.size();) {
    size_t end = value.find(';', at);
    if (end == std::string_view::npos) end = value.size();
    const std::string_view part = value.substr(at, end - at);
    const size_t equals = part.find('=');
    if (equals != std::string_view::npos && SameWord(part.substr(0, equals), "INTERVAL")) {
      interval = part.substr(equals + 1);
      ++intervals;
    } else if (!part.empty()) {
      if (!rest.empty()) rest.push_back(';');
      rest.append(part);
    }
    at = end + 1;
  }
  long long count = 1;
  if (intervals > 1) return {};
  if (intervals == 1) {
    if (interval.empty() || interval.find_first_not_of("0123456789") != std::string_view::npos)
      return {};
    while (interval.size() > 1 && interval[0] == '0') interval.remove_prefix(1);
    if (interval == "0") return {};
    if (interval.size() > 12) return {0, true};
    count = std::stoll(std::string(interval));
  }
  const icalrecurrencetype r = icalrecurrencetype_from_string(rest.c_str());
  if (r.freq == ICAL_NO_RECURRENCE || r.count != 0 || !icaltime_is_null_time(r.until) ||
      r.rscale != nullptr) {
    return {};
  }
  if (!Empty(r.by_second) || !Empty(r.by_minute) || !Empty(r.by_hour) || !Empty(r.by_month_day) ||
      !Empty(r.by_year_day) || !Empty(r.by_week_no) || !Empty(r.by_month) || !Empty(r.by_set_pos)) {
    return {};
  }
  long long days = 0;
  if (r.freq == ICAL_DAILY_RECURRENCE && Empty(r.by_day)) {
    days = count;
  } else if (r.freq == ICAL_WEEKLY_RECURRENCE) {
    // A weekly rule on the start's own weekday only says what a weekly rule means anyway.
    if (!Empty(r.by_day)) {
      if (r.by_day[1] != ICAL_RECURRENCE_ARRAY_MAX ||
          icalrecurrencetype_day_position(r.by_day[0]) != 0 ||
          static_cast<int>(icalrecurrencetype_day_day_of_week(r.by_day[0])) !=
              icaltime_day_of_week(start)) {
        return {};
      }
    }
    days = count * 7;
  } else {
    return {};
  }
  // The Type of a period longer than 32 bits of days cannot be stored.
  if (days > INT32_MAX) return {0, true};
  return {days, false};
}

// The Type of an exported record's own count and unit ("17.day" in X-MORVISTO-TYPE) when they
// make `days` days, else nothing.
std::optional<std::string> OwnType(const std::vector<std::string>& values, long long days) {
  for (const std::string& value : values) {
    const std::string type = "1" + value;
    if (days > 0 && PeriodDays(type) == days) return type;
  }
  return std::nullopt;
}

void ReadEvent(const EventLines& lines, ZoneTable* zones, IcsRead& read) {
  const std::string note = OneLine(lines.summary.value_or(""));
  if (note.find_first_not_of(" \t") == std::string::npos) {
    read.unusable.push_back(
        Say(QT_TRANSLATE_NOOP("morvisto::cli", "an event without a summary: nothing to note")));
    return;
  }
  IcsEvent e;
  e.note = FitNote(note, &e.noteCut);
  if (lines.summaryLonger) e.noteCut = true;
  int refusedZone = 0;
  const std::optional<icaltimetype> start =
      lines.start ? StartOf(*lines.start, zones, &refusedZone) : std::nullopt;
  if (refusedZone != 0) {
    read.unusable.push_back(
        refusedZone == kZoneChangesTooOften
            ? Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                    "%1: its time zone changes more often than once a day"),
                  {e.note})
            : Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                    "%1: its time zone has more changes than can be read"),
                  {e.note}));
    return;
  }
  if (!start) {
    read.unusable.push_back(
        Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1: no start date that can be read"), {e.note}));
    return;
  }
  e.date = Date{start->year, start->month, start->day};
  RuleDays rule;
  if (lines.rules.size() == 1 && !lines.moreDates && !lines.rules[0].longer) {
    if (const auto property = SplitLine(lines.rules[0].text)) {
      rule = DaysOf(property->value, *start);
    }
  }
  if (rule.tooLong) {
    read.unusable.push_back(
        Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1: repetition too long"), {e.note}));
    return;
  }
  e.type = OwnType(lines.ownTypes, rule.days).value_or(TypeForDays(rule.days));
  e.ruleDropped = rule.days == 0 && !lines.rules.empty();
  read.events.push_back(std::move(e));
}

// The structure of an iCalendar text: for each top-level VCALENDAR, in order, its VTIMEZONEs
// by TZID (wherever they stand in it); false when a component is not closed by the end.
bool Zones(std::string_view text, std::vector<ZoneTable>* zones, long long* budget) {
  LineReader reader(text);
  ContentLine line;
  std::vector<std::string> open;
  size_t zoneDepth = 0;  // depth of the VTIMEZONE being copied, 0 when none
  std::string zone, tzid;
  while (reader.Next(line)) {
    const auto property = SplitLine(line.text);
    const bool begin = property && SameWord(property->name, "BEGIN");
    const bool end = property && SameWord(property->name, "END");
    if (begin) {
      open.push_back(Upper(property->value));
      if (open.size() == 1 && open[0] == "VCALENDAR") zones->emplace_back(budget);
      if (open.size() == 2 && open[0] == "VCALENDAR" && open[1] == "VTIMEZONE") {
        zoneDepth = 2;
        zone.clear();
        tzid.clear();
      }
    }
    if (zoneDepth > 0 && !line.longer) {
      zone.append(line.text).append("\r\n");
      if (open.size() == zoneDepth && property && SameWord(property->name, "TZID") &&
          tzid.empty()) {
        tzid = property->value;
      }
    }
    if (end) {
      const std::string name = Upper(property->value);
      const auto match = std::find(open.rbegin(), open.rend(), name);
      if (match != open.rend()) open.erase(std::prev(match.base()), open.end());
      if (zoneDepth > 0 && open.size() < zoneDepth) {
        zoneDepth = 0;
        if (!tzid.empty()) zones->back().Add(std::move(tzid), std::move(zone));
        zone.clear();
        tzid.clear();
      }
    }
  }
  return open.empty();
}

}  // namespace

std::string TypeForDays(long long days) {
  if (days <= 0) return "0";
  for (const char* unit : {"year", "month", "week", "day"}) {
    const int unitDays = UnitDays(unit);
    if (days % unitDays == 0) return "1" + std::to_string(days / unitDays) + "." + unit;
  }
  return "0";
}

IcsRead ReadIcs(std::string_view text, const std::function<void(size_t)>& progress) {
  IcsRead read;
  long long budget = kZoneBudget;
  std::vector<ZoneTable> zones;
  if (!Zones(text, &zones, &budget)) return read;  // cut short before its end
  LineReader reader(text);
  ContentLine line;
  std::vector<std::string> open;
  size_t calendars = 0;
  ZoneTable* calendar = nullptr;    // the current VCALENDAR's time zones
  std::optional<EventLines> event;  // the VEVENT being read, when one is
  size_t eventDepth = 0;
  size_t events = 0;
  bool calendarFound = false;  // a VCALENDAR or a VEVENT at the top
  while (reader.Next(line)) {
    const auto property = SplitLine(line.text);
    if (property && SameWord(property->name, "BEGIN")) {
      open.push_back(Upper(property->value));
      read.parsed = true;
      if (open.size() == 1 && open[0] == "VCALENDAR") {
        // One VCALENDAR, several, or a bare VEVENT.
        calendar = &zones[calendars++];
      }
      if (open.size() == 1 && (open[0] == "VCALENDAR" || open[0] == "VEVENT")) {
        calendarFound = true;
      }
      const bool topEvent = open.size() == 1 || (open.size() == 2 && open[0] == "VCALENDAR");
      if (!event && topEvent && open.back() == "VEVENT") {
        event.emplace();
        eventDepth = open.size();
      } else if (!event && open.back() == "VEVENT" && open[0] == "VCALENDAR") {
        // An event inside another component of a calendar is no event of that calendar.
        read.unusable.push_back(
            Say(QT_TRANSLATE_NOOP("morvisto::cli", "an event inside a %1 component: not read"),
                {open[open.size() - 2]}));
      }
      continue;
    }
    if (property && SameWord(property->name, "END")) {
      const std::string name = Upper(property->value);
      const auto match = std::find(open.rbegin(), open.rend(), name);
      if (match != open.rend()) open.erase(std::prev(match.base()), open.end());
      if (event && open.size() < eventDepth) {
        ReadEvent(*event, open.empty() ? nullptr : calendar, read);
        event.reset();
        if (progress && ++events % 1024 == 0) progress(events);
      }
      if (open.empty()) calendar = nullptr;
      continue;
    }
    if (event && open.size() == eventDepth) TakeLine(line, *event);
  }
  if (progress && events % 1024 != 0) progress(events);
  read.noCalendar = read.parsed && !calendarFound;
  return read;
}

}  // namespace morvisto::app
