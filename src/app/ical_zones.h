// SPDX-License-Identifier: MIT
// The time zones (VTIMEZONE) of one calendar, as the import reads its events' start times.
//
// A time zone's rules are read by libical as far as an event needs them, one change after the
// other from each rule's start: a rule that changes the offset every second from 2026 takes
// hours and gigabytes to read to 2031. So a zone is checked before libical sees it: rules more
// frequent than daily (SECONDLY, MINUTELY, HOURLY, or BY parts of hours, minutes or seconds)
// are refused, and the changes its rules make up to the year libical reads to are counted
// from the rules (a bound, never by stepping through them), at most 20,000 for one
// zone and kZoneBudget for all the zones of one text. A zone of the world changes a few times
// a year: 20,000 changes are 50 years of a rule that changes daily, and reading 400,000 takes
// libical about two seconds.
#pragma once

#include <libical/ical.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace morvisto::app {

// The changes read for all the zones of one text.
inline constexpr long long kZoneBudget = 400'000;

enum ZoneRefusal {
  kZoneChangesTooOften = 1,  // a rule more frequent than a day
  kZoneTooManyChanges = 2,   // more changes than are read for one zone, or for all of them
};

// The VTIMEZONEs of one calendar by TZID (the first of a TZID counts). Each is parsed by
// libical on its own, once, when an event first names it: the time taken grows with the zones
// used, not with the square of the zones defined.
class ZoneTable {
 public:
  // `budget`: the changes still to be read for this text, shared by its calendars' tables.
  explicit ZoneTable(long long* budget);
  ZoneTable(const ZoneTable&) = delete;
  ZoneTable& operator=(const ZoneTable&) = delete;
  ZoneTable(ZoneTable&&) = default;

  // The zone of `tzid`, its text BEGIN:VTIMEZONE ... END:VTIMEZONE (unfolded); a TZID already
  // added keeps its first text.
  void Add(std::string tzid, std::string text);

  struct Found {
    icaltimezone* zone = nullptr;  // nullptr: the calendar does not define the TZID
    int refused = 0;               // a ZoneRefusal when the zone cannot be used
  };
  // The zone `tzid`, checked for a time in `year`.
  Found Find(const std::string& tzid, int year);

 private:
  struct ZoneDeleter {
    void operator()(icaltimezone* zone) const { icaltimezone_free(zone, 1); }
  };
  struct Rule {
    int startYear;
    long long aYear;  // changes a year at most
    int count;        // the rule's COUNT, 0 when none
  };
  struct Zone {
    std::string text;  // BEGIN:VTIMEZONE ... END:VTIMEZONE, unfolded
    bool built = false;
    int refused = 0;
    std::unique_ptr<icaltimezone, ZoneDeleter> zone;
    std::vector<Rule> rules;
    long long counted = 0;  // changes counted so far, up to coveredYear
    int coveredYear = 0;
  };

  void Build(Zone& z);
  // Counts the changes of the zone's rules up to `year` against the limits, refusing the zone
  // when they are too many.
  void Cover(Zone& z, int year);

  std::unordered_map<std::string, Zone> m_zones;
  long long* m_budget;
  int m_thisYear;
};

}  // namespace morvisto::app
