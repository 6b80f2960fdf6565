// SPDX-License-Identifier: MIT
#include "app/ical_zones.h"

#include <algorithm>
#include <ctime>

namespace morvisto::app {
namespace {

// At most this many changes are read for one zone: a zone of the world changes a few times a
// year, and 20,000 changes are 50 years of a rule that changes daily.
constexpr long long kMaxZoneChanges = 20'000;
// libical reads a zone's changes up to a few years past the latest year it was asked for, or
// past this year; counting to here covers whatever it reads.
constexpr int kZoneYearsPast = 6;

struct ComponentDeleter {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

bool Empty(const short* by) { return by[0] == ICAL_RECURRENCE_ARRAY_MAX; }

int ThisYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) != nullptr ? local.tm_year + 1900 : 2037;
}

// How many BY... values a rule part lists.
int Listed(const short* by, int size) {
  int n = 0;
  while (n < size && by[n] != ICAL_RECURRENCE_ARRAY_MAX) ++n;
  return n;
}

// At most how many times a year a rule without parts of a day (one occurrence a day at most)
// occurs.
long long ChangesAYear(const icalrecurrencetype& r) {
  const long long interval = std::max<short>(r.interval, 1);
  const int months = Listed(r.by_month, ICAL_BY_MONTH_SIZE);
  const int monthDays = Listed(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
  const int days = Listed(r.by_day, ICAL_BY_DAY_SIZE);
  const int yearDays = Listed(r.by_year_day, ICAL_BY_YEARDAY_SIZE);
  const int weeks = Listed(r.by_week_no, ICAL_BY_WEEKNO_SIZE);
  // A weekday without a position is every such weekday: five a month, 53 a year.
  long long weekdays = 0;
  for (int i = 0; i < days; ++i) {
    weekdays += icalrecurrencetype_day_position(r.by_day[i]) == 0 ? 53 : 1;
  }
  long long perPeriod = 1, periods = 1;
  switch (r.freq) {
    case ICAL_DAILY_RECURRENCE:
      periods = 366;
      break;
    case ICAL_WEEKLY_RECURRENCE:
      periods = 53;
      perPeriod = std::max(days, 1);
      break;
    case ICAL_MONTHLY_RECURRENCE:
      periods = 12;
      perPeriod = std::max<long long>({weekdays, monthDays, 1});
      break;
    default:  // yearly
      perPeriod =
          std::max<long long>({weekdays * std::max(months, 1), monthDays * std::max(months, 12),
                               yearDays, weeks * 7LL, months, 1});
      break;
  }
  return std::min<long long>(366, (periods + interval - 1) / interval * perPeriod);
}

}  // namespace

ZoneTable::ZoneTable(long long* budget) : m_budget(budget), m_thisYear(ThisYear()) {}

void ZoneTable::Add(std::string tzid, std::string text) {
  Zone& z = m_zones.try_emplace(std::move(tzid)).first->second;
  if (z.text.empty()) z.text = std::move(text);
}

ZoneTable::Found ZoneTable::Find(const std::string& tzid, int year) {
  const auto at = m_zones.find(tzid);
  if (at == m_zones.end()) return {};
  Zone& z = at->second;
  if (!z.built) Build(z);
  if (z.refused == 0) Cover(z, std::max(year, m_thisYear) + kZoneYearsPast);
  if (z.refused != 0) return {nullptr, z.refused};
  return {z.zone.get(), 0};
}

void ZoneTable::Build(Zone& z) {
  z.built = true;
  Component component(icalparser_parse_string(z.text.c_str()));
  std::string().swap(z.text);
  if (!component || icalcomponent_isa(component.get()) != ICAL_VTIMEZONE_COMPONENT) return;
  icalcomponent* vtimezone = component.get();
  for (icalcomponent* part = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT);
       part != nullptr; part = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
    const icalcomponent_kind kind = icalcomponent_isa(part);
    if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT) continue;
    const icaltimetype start = icalcomponent_get_dtstart(part);
    for (icalproperty* p = icalcomponent_get_first_property(part, ICAL_RRULE_PROPERTY);
         p != nullptr; p = icalcomponent_get_next_property(part, ICAL_RRULE_PROPERTY)) {
      const icalrecurrencetype r = icalproperty_get_rrule(p);
      if (r.freq == ICAL_SECONDLY_RECURRENCE || r.freq == ICAL_MINUTELY_RECURRENCE ||
          r.freq == ICAL_HOURLY_RECURRENCE || !Empty(r.by_second) || !Empty(r.by_minute) ||
          !Empty(r.by_hour)) {
        z.refused = kZoneChangesTooOften;
        return;
      }
      if (r.freq == ICAL_NO_RECURRENCE || icaltime_is_null_time(start)) continue;
      z.rules.push_back({start.year, ChangesAYear(r), r.count});
    }
  }
  z.zone.reset(icaltimezone_new());
  if (!z.zone || icaltimezone_set_component(z.zone.get(), vtimezone) == 0) {
    z.zone.reset();
    return;  // not a zone libical can use: the times in it are read without a zone
  }
  component.release();  // the zone owns it now
}

void ZoneTable::Cover(Zone& z, int year) {
  if (year <= z.coveredYear) return;
  long long changes = 0;
  for (const Rule& rule : z.rules) {
    long long n = std::max(0, year - rule.startYear + 1) * rule.aYear;
    if (rule.count > 0) n = std::min<long long>(n, rule.count);
    changes += n;
  }
  const long long more = changes - z.counted;
  if (changes > kMaxZoneChanges || more > *m_budget) {
    z.refused = kZoneTooManyChanges;
    z.zone.reset();
    return;
  }
  *m_budget -= more;
  z.counted = changes;
  z.coveredYear = year;
}

}  // namespace morvisto::app
