// SPDX-License-Identifier: MIT
#include "store/event_store.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "store/errors.h"
#include "store/ini_doc.h"
#include "store/messages.h"

namespace morvisto {
namespace {

constexpr std::string_view kGeneral = "General";
constexpr std::string_view kSunday = "Sunday";
constexpr std::string_view kDateFormat = "DateFormat";
constexpr std::string_view kRecords = "Records";
constexpr std::string_view kQuantity = "Quantity";
constexpr std::string_view kEventsPrefix = "Events";

std::string SectionName(int record) { return std::string(kEventsPrefix) + std::to_string(record); }

// The record number a section name stands for, or -1. Only the canonical spelling counts
// ("Events7", not "Events07"), as names are compared as text.
int RecordNumber(std::string_view name) {
  if (name.size() <= kEventsPrefix.size() ||
      !SameName(name.substr(0, kEventsPrefix.size()), kEventsPrefix)) {
    return -1;
  }
  const std::string_view digits = name.substr(kEventsPrefix.size());
  if (digits.size() > 10 || (digits.size() > 1 && digits[0] == '0')) return -1;
  int64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n > INT32_MAX ? -1 : static_cast<int>(n);
}

int64_t Key(int32_t period, int32_t residue) {
  return (int64_t{period} << 32) | static_cast<uint32_t>(residue);
}

int32_t Residue(int64_t day, int32_t period) {
  return static_cast<int32_t>(((day % period) + period) % period);
}

// The earliest day of each class of days (a period and a day modulo it): open addressing in
// one array, made in one pass without an allocation per class.
class FirstDays {
 public:
  // Room for `most` classes.
  void Reset(size_t most) {
    size_t capacity = 16;
    while (capacity < 2 * most) capacity *= 2;
    m_slots.assign(capacity, Slot{});
  }
  // Keeps `day` as the class's earliest when it is earlier than the one kept.
  void Add(int64_t key, int32_t day) {
    Slot& slot = Find(key);
    if (!slot.used || day < slot.day) slot = Slot{key, day, true};
  }
  // The class's earliest day, or nothing.
  std::optional<int32_t> Of(int64_t key) const {
    if (m_slots.empty()) return std::nullopt;
    const Slot& slot = const_cast<FirstDays*>(this)->Find(key);
    return slot.used ? std::optional(slot.day) : std::nullopt;
  }

 private:
  struct Slot {
    int64_t key = 0;
    int32_t day = 0;
    bool used = false;
  };
  Slot& Find(int64_t key) {
    uint64_t h = static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    h ^= h >> 31;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = h & mask;; i = (i + 1) & mask) {
      if (!m_slots[i].used || m_slots[i].key == key) return m_slots[i];
    }
  }
  std::vector<Slot> m_slots;
};

}  // namespace

// The records of one snapshot read in one format, made once per snapshot and kept small (16
// bytes a record): each record's number, section and own day; own days as a bit per day; and the
// repeating records as the first day of each class of days modulo each period, so that a question
// about a day costs one lookup per distinct period.
struct EventStore::Index : Derivation {
  struct Entry {
    int32_t number;
    uint32_t section;
    int32_t day;     // kNoDay when its Date reads as no day
    int32_t period;  // 0 when it does not repeat, kUnreadable when it cannot be read
  };
  static constexpr int32_t kNoDay = EventStore::kNoDay;
  DateFormat format;
  // Set when the file records no format and `format` was chosen for it under this locale's.
  std::optional<DateFormat> chosenFor;
  std::vector<Entry> entries;     // in number order
  int32_t firstOwnDay = 0;        // own days as bits from this day on
  std::vector<uint64_t> ownDays;  // at most 9999 years of bits: 460 KiB
  bool Own(int32_t day) const {
    const int64_t bit = int64_t{day} - firstOwnDay;
    return bit >= 0 && bit < static_cast<int64_t>(ownDays.size()) * 64 &&
           (ownDays[bit >> 6] >> (bit & 63) & 1) != 0;
  }
  Message firstError;  // of the first record in number order that cannot be read
  std::vector<int32_t> periods;
  FirstDays firstDay;  // (period, day mod period) -> earliest day

  // Reads the day and period of an entry from its record's lines.
  void Read(const IniDoc& doc, Entry& e) const;
  // Puts the entries in number order and makes what is kept beside them.
  void Finish(const IniDoc& doc);
};

namespace {

// The period of a record's repetition, 0 when it does not repeat; `error` is set when its
// count or (for a repetition) its Date cannot be read.
int32_t PeriodOf(std::string_view date, std::string_view type, bool hasDay, Message* error) {
  Message countError;
  const int32_t period = PeriodDays(type, &countError);
  if (!countError.empty()) {
    *error = std::move(countError);
    return 0;
  }
  // The date of a repetition must be read; a one-time record's date may not.
  if (period > 0 && !hasDay) {
    *error = Message(messages::kNotADate, std::string(date));
    return 0;
  }
  return period;
}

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
  bool hasDate = false, hasMessage = false;
  snapshot.ForEachKey(ref, [&](std::string_view key, std::string_view value) {
    if (!hasDate && SameName(key, "Date")) {
      r.date = CleanValue(value), hasDate = true;
    } else if (!hasMessage && SameName(key, "Message")) {
      r.message = CleanValue(value), hasMessage = true;
    } else if (!r.hasType && SameName(key, "Type")) {
      r.type = CleanValue(value), r.hasType = true;
    }
    return !(hasDate && hasMessage && r.hasType);
  });
  if (day != INT32_MIN) r.day = day;
  Message error;
  r.period = PeriodOf(r.date, r.type, r.day.has_value(), &error);
  if (!error.empty()) r.error = error.Text();
  return r;
}

// Whether the line (from its first byte) is a key line of that four-letter key: blanks, the
// key in any letter case, blanks, "=". Answers where its value begins, or null.
const char* ValueOfKey(const char* p, const char* end, const char (&key)[5]) {
  while (p < end && IsBlank(*p)) ++p;
  if (end - p < 5) return nullptr;
  for (int i = 0; i < 4; ++i) {
    if (LowerAscii(p[i]) != key[i]) return nullptr;
  }
  p += 4;
  while (p < end && IsBlank(*p)) ++p;
  return p < end && *p == '=' ? p + 1 : nullptr;
}

// The values of a record's first Date and Type keys, cleaned, in one pass over its lines, as
// IniDoc::ForEachLine reads key lines (the key is the text before the first "=", without
// blanks), but looking only at the lines' first letters.
void DateAndType(const IniDoc& doc, size_t section, std::optional<std::string_view>* date,
                 std::optional<std::string_view>* type) {
  const char* p = doc.Bytes().data() + doc.BodyBegin(section);
  const char* const end = doc.Bytes().data() + doc.End(section);
  const bool cr = doc.HasCr();
  while (p < end && !(*date && *type)) {
    const char* eol;
    if (cr) {
      eol = p;
      while (eol < end && *eol != '\n' && *eol != '\r') ++eol;
    } else {
      eol = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
      if (eol == nullptr) eol = end;
    }
    if (!*date) {
      if (const char* v = ValueOfKey(p, eol, "date")) {
        *date = CleanValue(std::string_view(v, static_cast<size_t>(eol - v)));
      }
    }
    if (!*type) {
      if (const char* v = ValueOfKey(p, eol, "type")) {
        *type = CleanValue(std::string_view(v, static_cast<size_t>(eol - v)));
      }
    }
    p = eol;
    if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
  }
}

}  // namespace

void EventStore::Index::Read(const IniDoc& doc, Entry& e) const {
  std::optional<std::string_view> date, type;
  DateAndType(doc, e.section, &date, &type);
  e.day = kNoDay;
  if (const auto d = format.TryParse(date.value_or(""))) {
    e.day = EncodeDate(d->year, d->month, d->day);
  }
  Message error;
  const int32_t period = PeriodOf(date.value_or(""), type.value_or(""), e.day != kNoDay, &error);
  e.period = error.empty() ? period : kUnreadable;
}

void EventStore::Index::Finish(const IniDoc& doc) {
  auto byNumber = [](const Entry& a, const Entry& b) { return a.number < b.number; };
  if (!std::is_sorted(entries.begin(), entries.end(), byNumber)) {
    std::sort(entries.begin(), entries.end(), byNumber);
  }
  firstError = Message();
  periods.clear();
  size_t repeating = 0;
  for (const Entry& e : entries) repeating += e.period > 0 ? 1 : 0;
  firstDay.Reset(repeating);
  ownDays.clear();
  firstOwnDay = 0;
  int32_t lowest = INT32_MAX, highest = INT32_MIN;
  for (const Entry& e : entries) {
    if (e.period == kUnreadable && firstError.empty()) {
      // Read again for its words: one record.
      std::optional<std::string_view> date, type;
      DateAndType(doc, e.section, &date, &type);
      PeriodOf(date.value_or(""), type.value_or(""), e.day != kNoDay, &firstError);
    }
    if (e.day != kNoDay) {
      lowest = std::min(lowest, e.day);
      highest = std::max(highest, e.day);
    }
    if (e.period <= 0) continue;
    firstDay.Add(Key(e.period, Residue(e.day, e.period)), e.day);
    if (std::find(periods.begin(), periods.end(), e.period) == periods.end()) {
      periods.push_back(e.period);
    }
  }
  if (lowest <= highest) {
    firstOwnDay = lowest;
    ownDays.assign(static_cast<size_t>(highest - lowest) / 64 + 1, 0);
    for (const Entry& e : entries) {
      if (e.day == kNoDay) continue;
      const uint32_t bit = static_cast<uint32_t>(e.day - lowest);
      ownDays[bit >> 6] |= uint64_t{1} << (bit & 63);
    }
  }
}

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
      const auto date = snapshot.Value(ref, "Date");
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

std::shared_ptr<const EventStore::Index> EventStore::IndexOf(const Snapshot& snapshot,
                                                             const DateFormat& format) const {
  if (auto kept = snapshot.Derived<Index>()) {
    if (kept->format == format) return kept;
  }
  auto index = std::make_shared<Index>();
  index->format = format;
  if (snapshot.ReadString(kRecords, kDateFormat, "").empty()) index->chosenFor = m_localeFormat;
  const IniDoc& doc = snapshot.Doc();
  // After a hand edit of one section's body lines, the entries of the index before serve, the
  // changed record's read again: the sections, their names and which are hidden are those of
  // the file before. Unless the section is the one of Quantity and DateFormat, or the format
  // was chosen from all the dates.
  size_t changed = 0;
  if (const auto before = snapshot.DerivedBefore<Index>(&changed)) {
    if (before->format == format && !before->chosenFor && !index->chosenFor &&
        static_cast<int>(changed) != doc.FindSection(kRecords)) {
      index->entries = before->entries;
      const int n =
          changed == 0 || doc.IsHidden(changed) ? -1 : RecordNumber(doc.SectionName(changed));
      const auto at =
          std::lower_bound(index->entries.begin(), index->entries.end(), n,
                           [](const Index::Entry& e, int number) { return e.number < number; });
      if (n >= 0 && at != index->entries.end() && at->number == n && at->section == changed) {
        index->Read(doc, *at);
      }
      index->Finish(doc);
      snapshot.KeepDerived(index);
      return index;
    }
  }
  const int quantity = snapshot.ReadInteger(kRecords, kQuantity, 0);
  // Walking the sections that exist, not the numbers below Quantity, keeps a huge hand-edited
  // Quantity cheap. The loops run on the parse itself: a record costs one look at its lines.
  if (quantity > 0) {
    index->entries.reserve(doc.SectionCount());  // filled without moving
    PreferHugePages(index->entries.data(), doc.SectionCount() * sizeof(Index::Entry));
    for (size_t i = 1; i < doc.SectionCount(); ++i) {
      if (doc.IsHidden(i)) continue;
      const int n = RecordNumber(doc.SectionName(i));
      if (n >= 0 && n < quantity) {
        index->entries.push_back({n, static_cast<uint32_t>(i), Index::kNoDay, 0});
      }
    }
  }
  for (Index::Entry& e : index->entries) index->Read(doc, e);
  index->Finish(doc);
  snapshot.KeepDerived(index);
  return index;
}

void EventStore::CarryIndex(const Snapshot& from, const Snapshot& written,
                            const SerializedLayout& layout) const {
  const auto old = from.Derived<Index>();
  if (!old) return;
  // The format the written file is read in must be the one the entries were read in: the one
  // it records (every write of records records it; a file that records none has its format
  // chosen from all its dates, and is read afresh).
  const std::string pattern = written.ReadString(kRecords, kDateFormat, "");
  const auto recorded = DateFormat::FromPattern(pattern, m_localeFormat.CurrentYear());
  if (!recorded || !(recorded->WithFullYear() == old->format)) return;
  auto index = std::make_shared<Index>();
  index->format = old->format;
  const IniDoc& doc = written.Doc();
  if (layout.origin.size() != doc.SectionCount()) return;
  const int quantity = written.ReadInteger(kRecords, kQuantity, 0);
  // A write that renamed and erased nothing (a record saved, records added, a setting): every
  // section of the old file keeps its number and name, so the entries stay in place; the
  // sections whose lines were written are read again, and those added after them read. Every
  // record number that comes into range must be one of those added, as it is when this program
  // adds records (it never adds one whose section exists).
  const IniDoc& oldDoc = from.Doc();
  const int oldQuantity = from.ReadInteger(kRecords, kQuantity, 0);
  bool inPlace = oldQuantity > 0 && quantity >= oldQuantity &&
                 doc.SectionCount() >= oldDoc.SectionCount() &&
                 doc.HiddenCount() == oldDoc.HiddenCount();
  for (size_t i = 1; inPlace && i < oldDoc.SectionCount(); ++i) {
    inPlace = layout.origin[i].base == static_cast<int32_t>(i) && !layout.origin[i].renamed;
  }
  for (int n = oldQuantity; inPlace && n < quantity; ++n) {
    inPlace = doc.FindSection(SectionName(n)) >= static_cast<int>(oldDoc.SectionCount());
  }
  if (inPlace) {
    index->entries.reserve(old->entries.size() + (doc.SectionCount() - oldDoc.SectionCount()));
    PreferHugePages(index->entries.data(), index->entries.capacity() * sizeof(Index::Entry));
    index->entries.assign(old->entries.begin(), old->entries.end());
    for (Index::Entry& e : index->entries) {
      if (layout.origin[e.section].rewritten) index->Read(doc, e);
    }
    for (size_t i = oldDoc.SectionCount(); i < doc.SectionCount(); ++i) {
      if (doc.IsHidden(i)) continue;
      const int n = RecordNumber(doc.SectionName(i));
      if (n < 0 || n >= quantity) continue;
      Index::Entry e{n, static_cast<uint32_t>(i), Index::kNoDay, 0};
      index->Read(doc, e);
      index->entries.push_back(e);
    }
    index->Finish(doc);
    written.KeepDerived(index);
    return;
  }
  if (quantity > 0) {
    // The entry of each section of the old file, by its section.
    std::vector<int32_t> entryOf;
    entryOf.reserve(from.Doc().SectionCount());
    PreferHugePages(entryOf.data(), from.Doc().SectionCount() * sizeof(int32_t));
    entryOf.assign(from.Doc().SectionCount(), -1);
    for (size_t k = 0; k < old->entries.size(); ++k) {
      entryOf[old->entries[k].section] = static_cast<int32_t>(k);
    }
    index->entries.reserve(old->entries.size() + 16);
    PreferHugePages(index->entries.data(), index->entries.capacity() * sizeof(Index::Entry));
    for (size_t i = 1; i < doc.SectionCount(); ++i) {
      if (doc.IsHidden(i)) continue;
      const SerializedLayout::Origin& o = layout.origin[i];
      const int32_t k = o.base >= 0 && !o.rewritten ? entryOf[static_cast<size_t>(o.base)] : -1;
      // A section kept as it was, name and lines, keeps its entry; one renamed keeps its
      // facts under the number of its new name; any other is read.
      const int n =
          k >= 0 && !o.renamed ? old->entries[k].number : RecordNumber(doc.SectionName(i));
      if (n < 0 || n >= quantity) continue;
      Index::Entry e{n, static_cast<uint32_t>(i), Index::kNoDay, 0};
      if (k >= 0) {
        e.day = old->entries[k].day;
        e.period = old->entries[k].period;
      } else {
        index->Read(doc, e);
      }
      index->entries.push_back(e);
    }
  }
  index->Finish(doc);
  written.KeepDerived(index);
}

const EventStore::Index& EventStore::TheIndex() const {
  if (!m_index) m_index = IndexOf(*m_snapshot, m_format);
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
  const IniDoc& doc = m_snapshot->Doc();
  const uint32_t section = TheIndex().entries[i].section;
  std::string_view message;
  doc.ForEachLine(doc.BodyBegin(section), doc.End(section), [&](const IniDoc::Line& line) {
    if (!line.isKey || !SameName(line.key, "Message")) return true;
    message = CleanValue(line.value);
    return false;
  });
  return message;
}

EventStore::RecordText EventStore::TextOf(size_t i) const {
  const IniDoc& doc = m_snapshot->Doc();
  const uint32_t section = TheIndex().entries[i].section;
  RecordText text;
  bool hasMessage = false;
  doc.ForEachLine(doc.BodyBegin(section), doc.End(section), [&](const IniDoc::Line& line) {
    if (!line.isKey) return true;
    if (!hasMessage && SameName(line.key, "Message")) {
      text.message = CleanValue(line.value), hasMessage = true;
    } else if (!text.hasType && SameName(line.key, "Type")) {
      text.type = CleanValue(line.value), text.hasType = true;
    }
    return !(hasMessage && text.hasType);
  });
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
      const SectionRef ref{it->section};
      return EventRecord{std::string(m_snapshot->Value(ref, "Message").value_or("")),
                         std::string(m_snapshot->Value(ref, "Type").value_or("0"))};
    }
  }
  return std::nullopt;
}

bool EventStore::OccursOn(int year, int month, int day) const {
  const int target = EncodeDate(year, month, day);
  const Index& index = TheIndex();
  if (!index.firstError.empty()) throw ConvertError(index.firstError);
  if (index.Own(target)) return true;
  for (const int32_t period : index.periods) {
    const auto first = index.firstDay.Of(Key(period, Residue(target, period)));
    if (first && *first < target) return true;
  }
  return false;
}

void EventStore::Change(const std::function<void(DataFile&, const Index&)>& change,
                        bool recordsDates) {
  Use(m_data->Change(
      [&](DataFile& file) {
        const Snapshot& base = file.Base();
        const DateFormat format = FormatOf(base);
        const std::shared_ptr<const Index> index = IndexOf(base, format);
        change(file, *index);
        if (recordsDates && file.Changed() && !base.Value(kRecords, kDateFormat)) {
          file.WriteStringAfter(kRecords, kDateFormat, format.Pattern(), kQuantity);
        }
      },
      [this](const Snapshot& from, const Snapshot& written, const SerializedLayout& layout) {
        CarryIndex(from, written, layout);
      }));
}

void EventStore::SaveRecord(int year, int month, int day, const std::vector<std::string>& lines,
                            std::string_view repeatFlag, std::string_view count,
                            std::string_view unit) {
  const int target = EncodeDate(year, month, day);  // an impossible date writes nothing
  const std::string message = StoredMessage(BuildMessage(lines));
  const std::string type = BuildType(repeatFlag, count, unit);
  Change([&](DataFile& file, const Index& index) {
    int record = -1;
    for (const Index::Entry& e : index.entries) {
      if (e.day == target) record = e.number;
    }
    if (record < 0) {
      const int quantity = file.Base().ReadInteger(kRecords, kQuantity, 0);
      record = NewRecordNumber(file.Base(), quantity, Path());
      file.WriteInteger(kRecords, kQuantity, quantity + 1);
      file.WriteString(SectionName(record), "Date", index.format.Format(year, month, day));
    }
    const std::string section = SectionName(record);
    file.WriteString(section, "Message", message);
    file.WriteString(section, "Type", type);
  });
}

void EventStore::DeleteRecord(int year, int month, int day) {
  const int target = EncodeDate(year, month, day);
  Change([&](DataFile& file, const Index& index) {
    int removed = 0;
    for (const Index::Entry& e : index.entries) removed += e.day == target ? 1 : 0;
    if (removed == 0) return;
    const int quantity = file.ReadInteger(kRecords, kQuantity, 0);
    // Each record moves down by the number of removed records before it; its lines move with
    // it unchanged, so no value is trimmed or cut on the way.
    // The index knows every section involved, so nothing is looked up by name: each new name
    // is that of a record erased or moved down before (records are taken in number order).
    // Numbers only go up along the entries: the entry of each new number is found by a
    // second walk that follows the first, and the names are made in one buffer.
    int before = 0;
    const auto& entries = index.entries;
    auto holder = entries.begin();  // the first entry whose number is not below `to`
    std::string name(kEventsPrefix);
    char digits[16];
    for (const Index::Entry& e : entries) {
      if (e.day == target) {
        file.EraseSection(SectionName(e.number));
        ++before;
      } else if (before > 0) {
        const int to = e.number - before;
        while (holder != entries.end() && holder->number < to) ++holder;
        const int toBase = holder != entries.end() && holder->number == to
                               ? static_cast<int>(holder->section)
                               : -1;
        const auto written = std::to_chars(digits, digits + sizeof digits, to);
        name.resize(kEventsPrefix.size());
        name.append(digits, written.ptr);
        file.RenameFound(SectionRef{e.section}, name, toBase);
      }
    }
    file.WriteInteger(kRecords, kQuantity, quantity - removed);
  });
}

bool EventStore::ReadSundayFirst() const { return m_snapshot->ReadBool(kGeneral, kSunday, false); }

void EventStore::WriteSundayFirst(bool sundayFirst) {
  Change([&](DataFile& file, const Index&) { file.WriteBool(kGeneral, kSunday, sundayFirst); },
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
    added.assign(records.size(), false);
    std::unordered_set<int32_t> used;
    for (const Index::Entry& e : index.entries) {
      if (e.day != Index::kNoDay) used.insert(e.day);
    }
    int quantity = file.Base().ReadInteger(kRecords, kQuantity, 0);
    for (size_t i = 0; i < records.size(); ++i) {
      if (used.contains(days[i])) continue;
      quantity = NewRecordNumber(file.Base(), quantity, Path());
      used.insert(days[i]);
      const std::string section = SectionName(quantity++);
      file.WriteInteger(kRecords, kQuantity, quantity);  // first, as SaveRecord writes it
      const NewRecord& r = records[i];
      file.AppendSection(section,
                         {{"Date", index.format.Format(r.date.year, r.date.month, r.date.day)},
                          {"Message", StoredNote(r.note)},
                          {"Type", r.type}});
      added[i] = true;
    }
  });
  return added;
}

}  // namespace morvisto
