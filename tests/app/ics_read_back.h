// SPDX-License-Identifier: MIT
// What the tests of the iCalendar export and import share: a calendar read back with libical,
// a data file with every kind of record, a folder to keep it in, and calendars written out.
#pragma once

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "support/temp_dir.h"

namespace morvisto::app {

// One calendar event cut down to the values the tests compare; the UID stays outside, as the key
// of the map from Parse.
struct Event {
  std::string start;  // yyyymmdd, all-day
  std::string summary;
  std::string rule;  // as libical writes the RRULE, empty for none
  // Compares all three fields, so a lost or changed repetition fails a test as a wrong date does.
  bool operator==(const Event&) const = default;
};

// GoogleTest prints events through this when a comparison fails.
inline std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << "{" << e.start << ", '" << e.summary << "', " << e.rule << "}";
}

// The VEVENTs of a calendar as libical reads them, by UID.
inline std::map<std::string, Event> Parse(const std::string& text) {
  std::map<std::string, Event> events;
  icalcomponent* root = icalparser_parse_string(text.c_str());
  EXPECT_NE(root, nullptr);
  // EXPECT_NE records the failure but does not end the function, so a null root has to be turned
  // away here.
  if (root == nullptr) return events;
  EXPECT_EQ(icalcomponent_isa(root), ICAL_VCALENDAR_COMPONENT);
  // The position of this walk is kept inside root, so nothing in the loop may start another
  // component walk on root.
  for (icalcomponent* e = icalcomponent_get_first_component(root, ICAL_VEVENT_COMPONENT);
       e != nullptr; e = icalcomponent_get_next_component(root, ICAL_VEVENT_COMPONENT)) {
    const icaltimetype start = icalcomponent_get_dtstart(e);
    EXPECT_TRUE(start.is_date);
    char date[16];
    // Padding keeps the text eight digits wide: 5 March 2026 becomes 20260305.
    std::snprintf(date, sizeof date, "%04d%02d%02d", start.year, start.month, start.day);
    Event ev{date, icalcomponent_get_summary(e), ""};
    if (icalproperty* rule = icalcomponent_get_first_property(e, ICAL_RRULE_PROPERTY)) {
      const icalrecurrencetype r = icalproperty_get_rrule(rule);
      // The text belongs to libical; the assignment copies it into ev.
      ev.rule = icalrecurrencetype_as_string(const_cast<icalrecurrencetype*>(&r));
    }
    // libical records what it could not parse as error properties in the component, and these are
    // counted here.
    EXPECT_EQ(icalcomponent_count_errors(e), 0) << icalcomponent_as_ical_string(e);
    const std::string uid = icalcomponent_get_uid(e);
    // emplace keeps the first event of a repeated UID and returns false, which fails the test.
    EXPECT_TRUE(events.emplace(uid, ev).second) << "UID twice: " << uid;
  }
  // Frees every component under root too; the map holds its own strings by now.
  icalcomponent_free(root);
  return events;
}

inline std::vector<Event> Values(const std::map<std::string, Event>& events) {
  std::vector<Event> out;
  for (const auto& [uid, e] : events) out.push_back(e);
  // Dates as yyyymmdd sort by day when compared as text; the summary orders events of the same
  // day.
  std::sort(out.begin(), out.end(), [](const Event& a, const Event& b) {
    return std::tie(a.start, a.summary) < std::tie(b.start, b.summary);
  });
  return out;
}

// Quantity matches the sections Events0 to Events9. Among them are a day that does not exist
// (31/02/2026), a count that is no number (1x) and a long note with characters of two, three and
// four octets, which folding into lines must not split.
inline const char* const kEveryKind =
    "[Records]\nQuantity=10\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=15/12/2026\nMessage= Dentist at ten\nType=0\n"
    "[Events1]\nDate=01/12/2026\nMessage= Pills\nType=13.day\n"
    "[Events2]\nDate=02/12/2026\nMessage= Gym; bring towel, shoes\nType=12.week\n"
    "[Events3]\nDate=31/01/2024\nMessage= Rent\nType=11.month\n"
    "[Events4]\nDate=29/02/2024\nMessage= Leap birthday\nType=12.year\n"
    "[Events5]\nDate=03/03/2026\nMessage= Odd unit\nType=11.fortnight\n"
    "[Events6]\nDate=31/02/2026\nMessage= Bad date\nType=11.day\n"
    "[Events7]\nDate=04/03/2026\nMessage= Bad count\nType=1x.week\n"
    "[Events8]\nDate=05/03/2026\nMessage= First line second line \\ back\nType=0\n"
    "[Events9]\nDate=06/03/2026\nMessage= Caf\xc3\xa9 \xe2\x82\xac\xe2\x82\xac\xe2\x82\xac "
    "\xf0\x9f\x8e\x82 a long note that goes on and on past seventy-five octets of one line "
    "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 "
    "end\nType=0\n";

// GoogleTest builds a new fixture for each test, so no two tests share m_dir.
class IcsTest : public ::testing::Test {
 protected:
  std::string Path() const { return m_dir.File("MORVISTO.INI"); }
  test::TempDir m_dir;
};

// A calendar of `events`, and an all-day event on `start` (yyyyMMdd) with `more` properties.
inline std::string CalendarText(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\n" + events + "END:VCALENDAR\r\n";
}
inline std::string EventText(const std::string& start, const std::string& summary,
                             const std::string& more = "") {
  // Start and summary make the UID, such as 20261215Gym@t, so two events alike in both share one.
  // Each property in `more` must end with its own CRLF, since SUMMARY follows directly.
  return "BEGIN:VEVENT\r\nUID:" + start + summary + "@t\r\nDTSTAMP:20260101T000000Z\r\n" +
         "DTSTART;VALUE=DATE:" + start + "\r\n" + more + "SUMMARY:" + summary +
         "\r\nEND:VEVENT\r\n";
}

}  // namespace morvisto::app
