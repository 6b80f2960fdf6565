// SPDX-License-Identifier: MIT
#include "cli/ical.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <unordered_set>

#include "cli/agenda.h"

namespace morvisto::cli {
namespace {

constexpr size_t kFoldOctets = 75;

// Appends one content line, folded: a line longer than 75 octets continues on lines that
// begin with a blank, each at most 75 octets with that blank, cut between UTF-8 sequences.
void AppendLine(std::string& out, std::string_view line) {
  size_t limit = kFoldOctets;
  while (line.size() > limit) {
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xc0) == 0x80) --cut;
    out.append(line.substr(0, cut)).append("\r\n ");
    line.remove_prefix(cut);
    limit = kFoldOctets - 1;
  }
  out.append(line).append("\r\n");
}

// TEXT value escaping; control characters, which TEXT may not hold, become blanks.
std::string EscapeText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '\\' || c == ';' || c == ',') {
      out.push_back('\\');
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
      out.push_back(' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string DateValue(int day) {
  const Date d = DecodeDate(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", d.year, d.month, d.day);
  return text;
}

struct ComponentDeleter {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

bool Empty(const short* by) { return by[0] == ICAL_RECURRENCE_ARRAY_MAX; }

// The days between repetitions when the rule is one a note can follow exactly, else 0.
long long RuleDays(icalcomponent* event, const icaltimetype& start) {
  icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
  if (rule == nullptr) return 0;
  if (icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY) != nullptr ||
      icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr ||
      icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY) != nullptr) {
    return 0;
  }
  const icalrecurrencetype r = icalproperty_get_rrule(rule);
  if (r.count != 0 || !icaltime_is_null_time(r.until) || r.rscale != nullptr) return 0;
  if (!Empty(r.by_second) || !Empty(r.by_minute) || !Empty(r.by_hour) || !Empty(r.by_month_day) ||
      !Empty(r.by_year_day) || !Empty(r.by_week_no) || !Empty(r.by_month) || !Empty(r.by_set_pos)) {
    return 0;
  }
  const long long interval = r.interval > 0 ? r.interval : 1;
  if (r.freq == ICAL_DAILY_RECURRENCE && Empty(r.by_day)) return interval;
  if (r.freq == ICAL_WEEKLY_RECURRENCE) {
    // A weekly rule on the start's own weekday only says what a weekly rule means anyway.
    if (!Empty(r.by_day)) {
      if (r.by_day[1] != ICAL_RECURRENCE_ARRAY_MAX ||
          icalrecurrencetype_day_position(r.by_day[0]) != 0 ||
          static_cast<int>(icalrecurrencetype_day_day_of_week(r.by_day[0])) !=
              icaltime_day_of_week(start)) {
        return 0;
      }
    }
    return interval * 7;
  }
  return 0;
}

// DTSTART's date as seen here: a date as written, a floating time on its own date, a time in
// a zone (or UTC) on the local date of that moment.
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

std::string OneLine(const char* text) {
  std::string out(text == nullptr ? "" : text);
  for (size_t i = 0; i < out.size(); ++i) {
    if (out[i] == '\r' && i + 1 < out.size() && out[i + 1] == '\n') out.erase(i + 1, 1);
    if (out[i] == '\r' || out[i] == '\n') out[i] = ' ';
  }
  return out;
}

// A repetition libical could not read leaves an X-LIC-ERROR in its place.
bool HasRuleError(icalcomponent* event) {
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY);
       p != nullptr; p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
    const char* text = icalproperty_get_xlicerror(p);
    if (text != nullptr &&
        (std::strstr(text, "RRULE") != nullptr || std::strstr(text, "RECUR") != nullptr)) {
      return true;
    }
  }
  return false;
}

constexpr const char* kTypeProperty = "X-MORVISTO-TYPE";

// The Type of an exported record's own count and unit ("17.day" in X-MORVISTO-TYPE) when they
// make `days` days, else nothing.
std::optional<std::string> OwnType(icalcomponent* event, long long days) {
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p != nullptr;
       p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
    const char* name = icalproperty_get_x_name(p);
    const char* value = icalproperty_get_x(p);
    if (name == nullptr || value == nullptr || std::strcmp(name, kTypeProperty) != 0) continue;
    const std::string type = std::string("1") + value;
    if (days > 0 && PeriodDays(type) == days) return type;
  }
  return std::nullopt;
}

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

std::string_view TrimmedBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The SUMMARY of each VEVENT as written, in the order of the text (nothing for an event
// without one): libical drops the blanks at a value's ends, which a note keeps.
std::vector<std::optional<std::string>> WrittenSummaries(std::string_view text) {
  std::vector<std::optional<std::string>> summaries;
  std::vector<bool> inEvent;  // per open component: is it a VEVENT
  std::string line;
  auto take = [&] {
    // The property's name ends at the first ':' or ';'; its value after the first ':' outside
    // a quoted parameter value.
    const size_t nameEnd = line.find_first_of(":;");
    if (nameEnd == std::string::npos) return;
    const std::string_view name = std::string_view(line).substr(0, nameEnd);
    size_t colon = nameEnd;
    for (bool quoted = false; colon < line.size() && (quoted || line[colon] != ':'); ++colon) {
      if (line[colon] == '"') quoted = !quoted;
    }
    if (colon >= line.size()) return;
    const std::string_view value = std::string_view(line).substr(colon + 1);
    if (SameWord(name, "BEGIN")) {
      inEvent.push_back(SameWord(value, "VEVENT"));
      if (inEvent.back()) summaries.emplace_back();
    } else if (SameWord(name, "END")) {
      if (!inEvent.empty()) inEvent.pop_back();
    } else if (SameWord(name, "SUMMARY") && !inEvent.empty() && inEvent.back() &&
               !summaries.back()) {
      std::string unescaped;
      for (size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
          const char next = value[++i];
          unescaped.push_back(next == 'n' || next == 'N' ? '\n' : next);
        } else {
          unescaped.push_back(value[i]);
        }
      }
      summaries.back() = std::move(unescaped);
    }
  };
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view piece = text.substr(at, end - at);
    if (piece.ends_with('\r')) piece.remove_suffix(1);
    const bool continued = !piece.empty() && (piece[0] == ' ' || piece[0] == '\t') && at > 0;
    if (continued) {
      line.append(piece.substr(1));
    } else {
      take();
      line.assign(piece);
    }
    at = end + 1;
  }
  take();
  return summaries;
}

void ReadEvent(icalcomponent* event, const std::optional<std::string>& written, IcsRead& read) {
  const char* summary = icalcomponent_get_summary(event);
  // The summary as written, when it is the one libical read.
  if (written && summary != nullptr && TrimmedBlanks(*written) == TrimmedBlanks(summary)) {
    summary = written->c_str();
  }
  std::string note = OneLine(summary);
  if (note.find_first_not_of(" \t") == std::string::npos) {
    read.unusable.push_back("an event without a summary: nothing to note");
    return;
  }
  const icaltimetype start = icalcomponent_get_dtstart(event);
  IcsEvent e;
  e.note = FitNote(note, &e.noteCut);
  if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start) ||
      !LocalDate(start, &e.date)) {
    read.unusable.push_back(e.note + ": no start date that can be read");
    return;
  }
  const long long days = RuleDays(event, start);
  e.type = OwnType(event, days).value_or(TypeForDays(days));
  e.ruleDropped =
      days == 0 && (icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) != nullptr ||
                    HasRuleError(event));
  read.events.push_back(std::move(e));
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

std::string EventUid(int day, std::string_view note) {
  // FNV-1a (64 bits) of the date and the note.
  uint64_t hash = 14695981039346656037ull;
  auto mix = [&](std::string_view text) {
    for (char c : text) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 1099511628211ull;
    }
  };
  const std::string date = DateValue(day);
  mix(date);
  mix("\n");
  mix(note);
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return date + "-" + text + "@morvisto";
}

std::string ExportIcs(const EventStore& store, std::time_t now, int* leftOut) {
  *leftOut = 0;
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "DTSTAMP:%Y%m%dT%H%M%SZ", &utc);
  std::string out;
  AppendLine(out, "BEGIN:VCALENDAR");
  AppendLine(out, "VERSION:2.0");
  AppendLine(out, "PRODID:-//Morvisto//Morvisto " MORVISTO_VERSION "//EN");
  AppendLine(out, "CALSCALE:GREGORIAN");
  std::unordered_set<std::string> uids;
  for (const RecordView& r : store.Records()) {
    if (!r.day || !r.error.empty()) {
      ++*leftOut;
      continue;
    }
    const std::string note = NoteText(r.message);
    std::string uid = EventUid(*r.day, note);
    // A file edited by hand may hold the same note twice on a day: one event is enough.
    if (!uids.insert(uid).second) continue;
    AppendLine(out, "BEGIN:VEVENT");
    AppendLine(out, "UID:" + uid);
    AppendLine(out, stamp);
    AppendLine(out, "DTSTART;VALUE=DATE:" + DateValue(*r.day));
    if (r.period > 0) {
      const Repetition rep = SplitType(r.type);
      if (rep.unit == "week") {
        AppendLine(out, "RRULE:FREQ=WEEKLY;INTERVAL=" + std::to_string(r.period / 7));
      } else {
        AppendLine(out, "RRULE:FREQ=DAILY;INTERVAL=" + std::to_string(r.period));
      }
      AppendLine(out, std::string(kTypeProperty) + ":" +
                          std::to_string(r.period / UnitDays(rep.unit)) + "." +
                          std::string(rep.unit));
    }
    AppendLine(out, "SUMMARY:" + EscapeText(note));
    AppendLine(out, "TRANSP:TRANSPARENT");
    AppendLine(out, "END:VEVENT");
  }
  AppendLine(out, "END:VCALENDAR");
  return out;
}

IcsRead ReadIcs(const std::string& text) {
  IcsRead read;
  std::unique_ptr<icalcomponent, ComponentDeleter> root(icalparser_parse_string(text.c_str()));
  if (!root) return read;
  read.parsed = true;
  const std::vector<std::optional<std::string>> written = WrittenSummaries(text);
  size_t next = 0;
  auto readEvent = [&](icalcomponent* e) {
    ReadEvent(e, next < written.size() ? written[next] : std::nullopt, read);
    ++next;
  };
  // One VCALENDAR, several (under an XROOT), or a bare VEVENT.
  std::vector<icalcomponent*> calendars;
  switch (icalcomponent_isa(root.get())) {
    case ICAL_VEVENT_COMPONENT:
      readEvent(root.get());
      return read;
    case ICAL_XROOT_COMPONENT:
      for (icalcomponent* c =
               icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
           c != nullptr;
           c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT)) {
        calendars.push_back(c);
      }
      break;
    default:
      calendars.push_back(root.get());
  }
  for (icalcomponent* calendar : calendars) {
    for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         e != nullptr; e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      readEvent(e);
    }
  }
  return read;
}

}  // namespace morvisto::cli
