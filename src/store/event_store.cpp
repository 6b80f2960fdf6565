// SPDX-License-Identifier: MIT
#include "store/event_store.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "store/data_file_names.h"
#include "store/errors.h"
#include "store/messages.h"
#include "store/record_index.h"

namespace morvisto {

using namespace records;

namespace {

// The number of the record a write adds to the file: Quantity, when that can be read, is in
// range and names no section that exists, so that a new record never takes the place of
// another. Throws WriteError otherwise.
int NewRecordNumber(const Snapshot& base, int quantity, const std::string& path) {
  const auto text = base.Value(kRecords, kQuantity);
  int recorded = 0;
  const bool readable = !text || ParseInteger(*text, &recorded);
  if (!readable || quantity < 0 || quantity == INT32_MAX ||
      base.HasSection(SectionName(quantity))) {
    throw WriteError(Message(messages::kBadQuantity, std::string(text.value_or("")), path));
  }
  return quantity;
}

// Reads one record's values from its section.
RecordView ReadRecord(const Snapshot& snapshot, int number, SectionRef ref, int32_t day) {
  RecordView r;
  r.number = number;
  // The three keys in one pass over the section.
  std::optional<std::string_view> values[3];
  snapshot.Doc().FirstValues(ref.index, {kDate, kMessage, kType}, values);
  r.date = values[0].value_or("");
  r.message = values[1].value_or("");
  r.type = values[2].value_or("");
  r.hasType = values[2].has_value();
  if (day != INT32_MIN) r.day = day;
  Message error;
  r.period = PeriodOf(r.date, r.type, r.day.has_value(), &error);
  if (!error.empty()) r.error = error.Text();
  return r;
}

}  // namespace

EventStore::EventStore(std::shared_ptr<DataStore> data, const DateFormat& localeFormat)
    : m_data(std::move(data)), m_localeFormat(localeFormat.WithFullYear()) {
  Use(m_data->Take());
}

EventStore::EventStore(std::string dataFile, const DateFormat& localeFormat)
    : EventStore(std::make_shared<DataStore>(std::move(dataFile)), localeFormat) {}

DateFormat EventStore::FormatOf(const Snapshot& snapshot) const {
  const std::string pattern = snapshot.ReadString(kRecords, kDateFormat, "");
  if (!pattern.empty()) {
    if (auto recorded = DateFormat::FromPattern(pattern, m_localeFormat.CurrentYear())) {
      return recorded->WithFullYear();
    }
  }
  if (auto kept = snapshot.Derived<Index>()) {
    if (kept->chosenFor == m_localeFormat) return kept->format;
  }
  return ChooseFormat(snapshot);
}

// A file that records no format was written under some locale, maybe not this one: its dates
// are read in the locale's format when every one of them reads so, else in the first numeric
// format that reads them all, trying the locale's order and separator first. (When every day
// of a file is 12 or less, day and month cannot be told apart; the locale's order wins then.)
DateFormat EventStore::ChooseFormat(const Snapshot& snapshot) const {
  const int quantity = snapshot.ReadInteger(kRecords, kQuantity, 0);
  auto forEachDate = [&](const std::function<bool(std::string_view)>& visit) {
    if (quantity <= 0) return;
    bool going = true;
    snapshot.ForEachSection([&](std::string_view name, SectionRef ref) {
      const int n = RecordNumber(name);
      if (!going || n < 0 || n >= quantity) return;
      const auto date = snapshot.Value(ref, kDate);
      if (date && !date->empty()) going = visit(*date);
    });
  };
  bool localeReadsAll = true;
  forEachDate([&](std::string_view d) {
    localeReadsAll = m_localeFormat.TryParse(d).has_value();
    return localeReadsAll;
  });
  if (localeReadsAll) return m_localeFormat;
  std::vector<std::string> dates;
  forEachDate([&](std::string_view d) {
    dates.emplace_back(d);
    return true;
  });
  auto readsAll = [&](const DateFormat& f) {
    return std::all_of(dates.begin(), dates.end(),
                       [&](const std::string& d) { return f.TryParse(d).has_value(); });
  };
  // The order of a pattern's fields ("dMy") and its separator, to try the locale's first.
  auto fields = [](std::string_view pattern) {
    std::string order;
    for (const char c : pattern) {
      if (std::string_view("dMy").find(c) != std::string_view::npos &&
          order.find(c) == std::string::npos)
        order += c;
    }
    return order;
  };
  const std::string own = m_localeFormat.Pattern();  // e.g. "dd.MM.yyyy"
  const char ownSeparator = own[own.find_first_not_of("dMy")];
  struct Candidate {
    int rank;
    std::string pattern;
  };
  std::vector<Candidate> candidates;
  for (const char* order : {"dd?MM?yyyy", "MM?dd?yyyy", "yyyy?MM?dd"}) {
    for (const char separator : {'/', '.', '-'}) {
      std::string p = order;
      std::replace(p.begin(), p.end(), '?', separator);
      candidates.push_back(
          {(fields(p) == fields(own) ? 0 : 2) + (separator == ownSeparator ? 0 : 1), p});
    }
  }
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
  for (const Candidate& c : candidates) {
    const DateFormat f = *DateFormat::FromPattern(c.pattern, m_localeFormat.CurrentYear());
    if (readsAll(f)) return f;
  }
  return m_localeFormat;
}

void EventStore::Use(std::shared_ptr<const Snapshot> snapshot) {
  m_snapshot = std::move(snapshot);
  m_format = FormatOf(*m_snapshot);
  m_index.reset();
  m_records.reset();
}

const EventStore::Index& EventStore::TheIndex() const {
  if (!m_index) m_index = Index::Of(*m_snapshot, m_format, m_localeFormat);
  return *m_index;
}

const std::vector<RecordView>& EventStore::Records() const {
  if (!m_records) {
    auto records = std::make_shared<std::vector<RecordView>>();
    for (const Index::Entry& e : TheIndex().entries) {
      records->push_back(ReadRecord(*m_snapshot, e.number, SectionRef{e.section}, e.day));
    }
    m_records = std::move(records);
  }
  return *m_records;
}

size_t EventStore::RecordCount() const { return TheIndex().entries.size(); }

EventStore::RecordFacts EventStore::Facts(size_t i) const {
  const Index::Entry& e = TheIndex().entries[i];
  return {e.day, e.period};
}

std::string_view EventStore::MessageOf(size_t i) const {
  return m_snapshot->Doc().Value(TheIndex().entries[i].section, kMessage).value_or("");
}

EventStore::RecordText EventStore::TextOf(size_t i) const {
  return TextIn(*m_snapshot, SectionRef{TheIndex().entries[i].section});
}

EventStore::RecordText EventStore::TextIn(const Snapshot& snapshot, SectionRef ref) {
  std::optional<std::string_view> values[2];
  snapshot.Doc().FirstValues(ref.index, {kMessage, kType}, values);
  RecordText text;
  text.message = values[0].value_or("");
  text.type = values[1].value_or("");
  text.hasType = values[1].has_value();
  return text;
}

std::string EventStore::DateText(int year, int month, int day) const {
  return m_format.Format(year, month, day);
}

std::optional<EventRecord> EventStore::FindRecord(int year, int month, int day) const {
  const int target = EncodeDate(year, month, day);
  const Index& index = TheIndex();
  if (!index.Own(target)) return std::nullopt;  // no record is dated that day
  const auto& entries = index.entries;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (it->day == target) {
      std::optional<std::string_view> values[2];
      m_snapshot->Doc().FirstValues(it->section, {kMessage, kType}, values);
      return EventRecord{std::string(values[0].value_or("")), std::string(values[1].value_or("0"))};
    }
  }
  return std::nullopt;
}

bool EventStore::OccursOn(int year, int month, int day) const {
  const int target = EncodeDate(year, month, day);
  const Index& index = TheIndex();
  if (!index.firstError.empty()) throw ConvertError(index.firstError);
  return index.Own(target) || index.RepeatsOn(target);
}

void EventStore::Change(const std::function<void(DataFile&, const Index&)>& change,
                        bool recordsDates) {
  Use(m_data->Change(
      [&](DataFile& file) {
        const Snapshot& base = file.Base();
        const DateFormat format = FormatOf(base);
        const std::shared_ptr<const Index> index = Index::Of(base, format, m_localeFormat);
        change(file, *index);
        if (recordsDates && file.Changed() && !base.Value(kRecords, kDateFormat)) {
          file.WriteStringAfter(kRecords, kDateFormat, format.Pattern(), kQuantity);
        }
      },
      [this](const Snapshot& from, const Snapshot& written, const SectionLayout& layout) {
        Index::Carry(from, written, layout, m_localeFormat);
      }));
}

void EventStore::SaveRecord(int year, int month, int day, const std::vector<std::string>& lines,
                            std::string_view repeatFlag, std::string_view count,
                            std::string_view unit) {
  const int target = EncodeDate(year, month, day);  // an impossible date writes nothing
  const std::string message = StoredMessage(BuildMessage(lines));
  const std::string type = BuildType(repeatFlag, count, unit);
  Change([&](DataFile& file, const Index& index) {
    StageSave(file, index, target, message, type, Path());
  });
}

void EventStore::DeleteRecord(int year, int month, int day) {
  const int target = EncodeDate(year, month, day);
  Change([&](DataFile& file, const Index& index) { StageDelete(file, index, target); });
}

void EventStore::StageDelete(DataFile& file, const Index& index, int target) {
  int removed = 0;
  for (const Index::Entry& e : index.entries) removed += e.day == target ? 1 : 0;
  if (removed == 0) return;
  const int quantity = file.ReadInteger(kRecords, kQuantity, 0);
  // Each record moves down by the number of removed records before it; its lines move with
  // it unchanged, so no value is trimmed or cut on the way.
  // The index knows every section involved, so nothing is looked up by name: each new name
  // is that of a record erased or moved down before (records are taken in number order).
  // Numbers only go up along the entries: the entry of each new number is found by a
  // second walk that follows the first.
  int before = 0;
  const auto& entries = index.entries;
  auto holder = entries.begin();  // the first entry whose number is not below `to`
  for (const Index::Entry& e : entries) {
    if (e.day == target) {
      file.EraseSection(SectionName(e.number));
      ++before;
    } else if (before > 0) {
      const int to = e.number - before;
      while (holder != entries.end() && holder->number < to) ++holder;
      const int toBase =
          holder != entries.end() && holder->number == to ? static_cast<int>(holder->section) : -1;
      file.RenameFound(SectionRef{e.section}, kEventsPrefix, static_cast<uint32_t>(to), toBase);
    }
  }
  file.WriteInteger(kRecords, kQuantity, quantity - removed);
}

void EventStore::StageSave(DataFile& file, const Index& index, int target,
                           const std::string& message, const std::string& type,
                           const std::string& path) {
  int record = -1;
  for (const Index::Entry& e : index.entries) {
    if (e.day == target) record = e.number;
  }
  if (record < 0) {
    const int quantity = file.Base().ReadInteger(kRecords, kQuantity, 0);
    record = NewRecordNumber(file.Base(), quantity, path);
    file.WriteInteger(kRecords, kQuantity, quantity + 1);
    const Date d = DecodeDate(target);
    file.WriteString(SectionName(record), kDate, index.format.Format(d.year, d.month, d.day));
  }
  const std::string section = SectionName(record);
  file.WriteString(section, kMessage, message);
  file.WriteString(section, kType, type);
}

bool EventStore::ReplaceRecordIf(int year, int month, int day,
                                 const std::optional<EventRecord>& expected,
                                 const std::optional<EventRecord>& wanted) {
  // One conditional change of ApplyNotes: decided on the file as it is under the lock, so that
  // a copy or an editor that changed the record since is never overwritten.
  NoteChange change;
  change.date = Date{year, month, day};
  if (wanted) {
    change.note = NoteOf(wanted->message);
    change.type = wanted->type.empty() ? "0" : wanted->type;
  }
  change.expect = expected ? NoteChange::Expect::Note : NoteChange::Expect::NoNote;
  if (expected) {
    change.expectedNote = NoteOf(expected->message);
    change.expectedType = expected->type.empty() ? "0" : expected->type;
  }
  return ApplyNotes({change}).front();
}

bool EventStore::ReadSundayFirst() const { return m_snapshot->ReadBool(kGeneral, kSunday, false); }

void EventStore::WriteSundayFirst(bool sundayFirst) {
  Change([&](DataFile& file, const Index&) { file.WriteBool(kGeneral, kSunday, sundayFirst); },
         false);
}

int EventStore::ReadSyncMinutes() const {
  const int stored = m_snapshot->ReadInteger(kGeneral, kSyncMinutes, kSyncMinutesDefault);
  int nearest = kSyncMinutesDefault;
  for (const int choice : kSyncChoices) {
    if (choice > 0 && std::abs(static_cast<long long>(stored) - choice) <
                          std::abs(static_cast<long long>(stored) - nearest))
      nearest = choice;
  }
  return stored <= 0 ? 0 : nearest;
}

void EventStore::WriteSyncMinutes(int minutes) {
  Change([&](DataFile& file, const Index&) { file.WriteInteger(kGeneral, kSyncMinutes, minutes); },
         false);
}

std::vector<bool> EventStore::AddRecords(const std::vector<NewRecord>& records) {
  std::vector<int> days;
  days.reserve(records.size());
  for (const NewRecord& r : records)
    days.push_back(EncodeDate(r.date.year, r.date.month, r.date.day));
  std::vector<bool> added;
  Change([&](DataFile& file, const Index& index) {
    // Runs again when the file was replaced meanwhile: everything is decided afresh.
    added = NewDays(index, days);
    int quantity = file.Base().ReadInteger(kRecords, kQuantity, 0);
    for (size_t i = 0; i < records.size(); ++i) {
      if (!added[i]) continue;
      quantity = NewRecordNumber(file.Base(), quantity, Path());
      const std::string section = SectionName(quantity++);
      file.WriteInteger(kRecords, kQuantity, quantity);  // first, as SaveRecord writes it
      const NewRecord& r = records[i];
      file.AppendSection(section,
                         {{kDate, index.format.Format(r.date.year, r.date.month, r.date.day)},
                          {kMessage, StoredNote(r.note)},
                          {kType, r.type}});
    }
  });
  return added;
}

std::vector<bool> EventStore::NewDays(const Index& index, const std::vector<int>& days) {
  std::vector<bool> added(days.size(), false);
  std::unordered_set<int32_t> used;
  for (const Index::Entry& e : index.entries) {
    if (e.day != Index::kNoDay) used.insert(e.day);
  }
  for (size_t i = 0; i < days.size(); ++i) added[i] = used.insert(days[i]).second;
  return added;
}

std::vector<bool> EventStore::WouldAdd(const std::vector<NewRecord>& records) const {
  std::vector<int> days;
  days.reserve(records.size());
  for (const NewRecord& r : records)
    days.push_back(EncodeDate(r.date.year, r.date.month, r.date.day));
  return NewDays(TheIndex(), days);
}

std::vector<bool> EventStore::ApplyNotes(const std::vector<NoteChange>& changes) {
  std::vector<int32_t> days;
  days.reserve(changes.size());
  for (const NoteChange& c : changes)
    days.push_back(EncodeDate(c.date.year, c.date.month, c.date.day));
  std::vector<bool> applied;
  // The last change of each day that is made, with its value as written.
  struct Wanted {
    size_t change;
    std::string message;
  };
  std::unordered_map<int32_t, Wanted> wanted;
  std::vector<int32_t> order;  // days in the order of their first change
  Change([&](DataFile& file, const Index& index) {
    // Runs again when the file was replaced meanwhile: everything is decided afresh.
    applied.assign(changes.size(), true);
    wanted.clear();
    order.clear();
    std::unordered_map<int32_t, const Index::Entry*> lastEntry;  // day -> its last record
    for (const Index::Entry& e : index.entries) {
      if (e.day != Index::kNoDay) lastEntry[e.day] = &e;
    }
    for (size_t i = 0; i < changes.size(); ++i) {
      const NoteChange& c = changes[i];
      if (c.expect != NoteChange::Expect::Anything) {
        const auto it = lastEntry.find(days[i]);
        bool holds;
        if (it == lastEntry.end()) {
          holds = c.expect == NoteChange::Expect::NoNote;
        } else {
          const RecordText now = TextIn(file.Base(), SectionRef{it->second->section});
          const std::string_view type = now.hasType && !now.type.empty() ? now.type : "0";
          holds = c.expect == NoteChange::Expect::Note && NoteOf(now.message) == c.expectedNote &&
                  type == c.expectedType;
        }
        if (!holds) {
          applied[i] = false;
          continue;
        }
      }
      auto [it, added] = wanted.try_emplace(days[i], Wanted{i, {}});
      if (added) order.push_back(days[i]);
      it->second = Wanted{i, c.note ? StoredNote(*c.note) : std::string()};
    }
    if (wanted.empty()) return;
    const int quantity = file.ReadInteger(kRecords, kQuantity, 0);
    // Removals first, as DeleteRecord makes them: every record moves down by the number of
    // removed records before it, its lines unchanged. A day that is written keeps its last
    // record and loses the others (at most one record a day afterwards).
    std::unordered_map<int32_t, int> lastOf;  // day -> number of its last record before
    for (const Index::Entry& e : index.entries) {
      if (e.day != Index::kNoDay && wanted.contains(e.day)) lastOf[e.day] = e.number;
    }
    auto removes = [&](const Index::Entry& e) {
      if (e.day == Index::kNoDay) return false;
      const auto it = wanted.find(e.day);
      if (it == wanted.end()) return false;
      return !changes[it->second.change].note || lastOf[e.day] != e.number;
    };
    std::unordered_map<int32_t, int> numberOf;  // day written in place -> its new number
    int before = 0;
    const auto& entries = index.entries;
    auto holder = entries.begin();
    for (const Index::Entry& e : entries) {
      if (removes(e)) {
        file.EraseSection(SectionName(e.number));
        ++before;
        continue;
      }
      const int to = e.number - before;
      if (e.day != Index::kNoDay && wanted.contains(e.day)) numberOf[e.day] = to;
      if (before > 0) {
        while (holder != entries.end() && holder->number < to) ++holder;
        const int toBase = holder != entries.end() && holder->number == to
                               ? static_cast<int>(holder->section)
                               : -1;
        file.RenameFound(SectionRef{e.section}, kEventsPrefix, static_cast<uint32_t>(to), toBase);
      }
    }
    int count = quantity - before;
    // Then the notes: in place where the day keeps a record, else added at the end.
    for (const int32_t day : order) {
      const Wanted& w = wanted.at(day);
      const NoteChange& c = changes[w.change];
      if (!c.note) continue;
      if (const auto it = numberOf.find(day); it != numberOf.end()) {
        const std::string section = SectionName(it->second);
        file.WriteString(section, kMessage, w.message);
        file.WriteString(section, kType, c.type);
        continue;
      }
      // Numbers below Quantity that the removals freed were erased or renamed away.
      const int number = count < quantity ? count : NewRecordNumber(file.Base(), count, Path());
      ++count;
      file.WriteInteger(kRecords, kQuantity, count);
      file.AppendSection(SectionName(number),
                         {{kDate, index.format.Format(c.date.year, c.date.month, c.date.day)},
                          {kMessage, w.message},
                          {kType, c.type}});
    }
    if (count != quantity) file.WriteInteger(kRecords, kQuantity, count);
  });
  return applied;
}

}  // namespace morvisto
