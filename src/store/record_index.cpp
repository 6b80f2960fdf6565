// SPDX-License-Identifier: MIT
#include "store/record_index.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include "store/fast_path_check.h"
#include "store/file_io.h"
#include "store/messages.h"
#include "store/record_values.h"

namespace morvisto {
namespace records {

std::string SectionName(int record) { return std::string(kEventsPrefix) + std::to_string(record); }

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

}  // namespace records

using namespace records;

namespace {

int64_t Key(int32_t period, int32_t residue) {
  return (int64_t{period} << 32) | static_cast<uint32_t>(residue);
}

int32_t Residue(int64_t day, int32_t period) {
  return static_cast<int32_t>(((day % period) + period) % period);
}

// The values of a record's first Date and Type keys, cleaned, in one pass over its lines.
void DateAndType(const IniDoc& doc, size_t section, std::optional<std::string_view>* date,
                 std::optional<std::string_view>* type) {
  std::optional<std::string_view> values[2];
  doc.FirstValues(section, {kDate, kType}, values);
  *date = values[0];
  *type = values[1];
}

}  // namespace

void RecordIndex::Read(const IniDoc& doc, Entry& e) const {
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

void RecordIndex::AddRepeating(const Entry& e) {
  firstDay.Add(Key(e.period, Residue(e.day, e.period)), e.day);
  if (std::find(periods.begin(), periods.end(), e.period) == periods.end()) {
    periods.push_back(e.period);
  }
}

void RecordIndex::Finish(const IniDoc& doc) {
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
    if (e.period > 0) AddRepeating(e);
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

bool RecordIndex::Extend(const RecordIndex& old, size_t from) {
  size_t repeating = 0;
  for (size_t k = from; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    if (e.period == kUnreadable || (k > 0 && entries[k - 1].number >= e.number)) return false;
    repeating += e.period > 0 ? 1 : 0;
  }
  if (repeating > 0 && !old.firstDay.HasRoomFor(repeating)) return false;
  firstError = old.firstError;
  periods = old.periods;
  firstDay = old.firstDay;
  firstOwnDay = old.firstOwnDay;
  ownDays = old.ownDays;
  for (size_t k = from; k < entries.size(); ++k) {
    const Entry& e = entries[k];
    if (e.day != kNoDay) {
      // The bits grow by whole words to take in a day before or after them.
      if (ownDays.empty()) {
        firstOwnDay = e.day;
        ownDays.assign(1, 0);
      }
      if (e.day < firstOwnDay) {
        const int64_t words = (int64_t{firstOwnDay} - e.day + 63) / 64;
        ownDays.insert(ownDays.begin(), static_cast<size_t>(words), 0);
        firstOwnDay = static_cast<int32_t>(firstOwnDay - words * 64);
      }
      const auto bit = static_cast<size_t>(int64_t{e.day} - firstOwnDay);
      if (bit / 64 >= ownDays.size()) ownDays.resize(bit / 64 + 1, 0);
      ownDays[bit >> 6] |= uint64_t{1} << (bit & 63);
    }
    if (e.period > 0) AddRepeating(e);
  }
  return true;
}

bool RecordIndex::RepeatsOn(int32_t day) const {
  for (const int32_t period : periods) {
    const auto first = firstDay.Of(Key(period, Residue(day, period)));
    if (first && *first < day) return true;
  }
  return false;
}

std::shared_ptr<const RecordIndex> RecordIndex::Of(const Snapshot& snapshot,
                                                   const DateFormat& format,
                                                   const DateFormat& localeFormat) {
  if (auto kept = snapshot.Derived<RecordIndex>()) {
    if (kept->format == format) return kept;
  }
  // After a hand edit of one section's body lines, the entries of the index before serve, the
  // changed record's read again. Unless the section is the one of Quantity and DateFormat, or
  // the format was chosen from all the dates.
  std::shared_ptr<RecordIndex> index;
  const SectionChanges* changes = nullptr;
  if (const auto before = snapshot.DerivedBefore<RecordIndex>(&changes)) {
    const int records = snapshot.Doc().FindSection(kRecords);
    if (before->format == format && !before->chosenFor &&
        !snapshot.ReadString(kRecords, kDateFormat, "").empty() &&
        (records < 0 || !changes->OriginOf(static_cast<size_t>(records)).rewritten)) {
      index =
          Update(before.get(), snapshot, *changes, format, localeFormat, "index after a hand edit");
    }
  }
  if (!index) index = Full(snapshot, format, localeFormat);
  snapshot.KeepDerived(index);
  return index;
}

std::shared_ptr<RecordIndex> RecordIndex::Full(const Snapshot& snapshot, const DateFormat& format,
                                               const DateFormat& localeFormat) {
  return Update(nullptr, snapshot, SectionChanges(), format, localeFormat, {});
}

std::shared_ptr<RecordIndex> RecordIndex::Update(const RecordIndex* old, const Snapshot& now,
                                                 const SectionChanges& changes,
                                                 const DateFormat& format,
                                                 const DateFormat& localeFormat,
                                                 std::string_view way) {
  if (changes.FromNothing()) old = nullptr;
  auto index = std::make_shared<RecordIndex>();
  index->format = format;
  if (now.ReadString(kRecords, kDateFormat, "").empty()) index->chosenFor = localeFormat;
  const IniDoc& doc = now.Doc();
  const int quantity = now.ReadInteger(kRecords, kQuantity, 0);
  index->quantity = quantity;
  index->sectionCount = static_cast<uint32_t>(doc.SectionCount());
  index->hiddenCount = static_cast<uint32_t>(doc.HiddenCount());
  // Every section of the old file in its place under its name (a record saved, records added,
  // a setting, a hand edit of one section): the entries stay in place; the sections whose
  // lines were written are read again, and those added after them read. Every record number
  // that comes into range must be one of those added, as it is when this program adds records
  // (it never adds one whose section exists).
  const size_t oldCount = old != nullptr ? old->sectionCount : 0;
  bool inPlace = old != nullptr && old->quantity > 0 && quantity >= old->quantity &&
                 doc.SectionCount() >= oldCount && doc.HiddenCount() == old->hiddenCount &&
                 changes.KeepsInPlace(oldCount);
  for (int n = inPlace ? old->quantity : quantity; n < quantity; ++n) {
    inPlace = doc.FindSection(SectionName(n)) >= static_cast<int>(oldCount);
    if (!inPlace) break;
  }
  if (inPlace) {
    index->entries.reserve(old->entries.size() + (doc.SectionCount() - oldCount));
    PreferHugePages(index->entries.data(), index->entries.capacity() * sizeof(RecordIndex::Entry));
    index->entries.assign(old->entries.begin(), old->entries.end());
    // Whether the records read again kept their days and periods (a note written over).
    bool same = true;
    auto readAgain = [&](RecordIndex::Entry& e) {
      const RecordIndex::Entry before = e;
      index->Read(doc, e);
      same = same && e.day == before.day && e.period == before.period && e.period != kUnreadable;
    };
    if (changes.Listed()) {
      for (RecordIndex::Entry& e : index->entries) {
        if (changes.origin[e.section].rewritten) readAgain(e);
      }
    } else {
      // A few sections rewritten: each one's entry found by its number.
      for (const uint32_t section : changes.rewritten) {
        if (section == 0 || section >= oldCount || doc.IsHidden(section)) continue;
        const int n = RecordNumber(doc.SectionName(section));
        const auto at = std::lower_bound(
            index->entries.begin(), index->entries.end(), n,
            [](const RecordIndex::Entry& e, int number) { return e.number < number; });
        if (n >= 0 && at != index->entries.end() && at->number == n && at->section == section) {
          readAgain(*at);
        }
      }
    }
    const size_t kept = index->entries.size();
    for (size_t i = oldCount; i < doc.SectionCount(); ++i) {
      if (doc.IsHidden(i)) continue;
      const int n = RecordNumber(doc.SectionName(i));
      if (n < 0 || n >= quantity) continue;
      RecordIndex::Entry e{n, static_cast<uint32_t>(i), RecordIndex::kNoDay, 0};
      index->Read(doc, e);
      index->entries.push_back(e);
    }
    if (!same || !index->Extend(*old, kept)) index->Finish(doc);
    if constexpr (kCheckFastPaths) index->CheckAgainstFull(way, now, localeFormat);
    return index;
  }
  // Walking the sections that exist, not the numbers below Quantity, keeps a huge hand-edited
  // Quantity cheap. The loops run on the parse itself: a record costs one look at its lines,
  // and none when its section is one of the old file kept as it was.
  if (quantity > 0) {
    // The entry of each section of the old file, by its section.
    std::vector<int32_t> entryOf;
    if (old != nullptr) {
      entryOf.reserve(oldCount);
      PreferHugePages(entryOf.data(), oldCount * sizeof(int32_t));
      entryOf.assign(oldCount, -1);
      for (size_t k = 0; k < old->entries.size(); ++k) {
        entryOf[old->entries[k].section] = static_cast<int32_t>(k);
      }
    }
    const size_t room = old != nullptr ? old->entries.size() + 16 : doc.SectionCount();
    index->entries.reserve(room);  // filled without moving, mostly
    PreferHugePages(index->entries.data(), room * sizeof(RecordIndex::Entry));
    for (size_t i = 1; i < doc.SectionCount(); ++i) {
      if (doc.IsHidden(i)) continue;
      const SectionChanges::Origin o =
          old != nullptr ? changes.OriginOf(i) : SectionChanges::Origin{};
      const bool known = o.base >= 0 && static_cast<size_t>(o.base) < oldCount && !o.rewritten;
      const int32_t k = known ? entryOf[static_cast<size_t>(o.base)] : -1;
      // A section kept as it was, name and lines, keeps its entry; one renamed keeps its
      // facts under the number of its new name (the number of the record whose name it took,
      // when the changes say which); any other is read.
      const int32_t nameOf = old != nullptr ? changes.NameOf(i) : -1;
      const int32_t named = nameOf > 0 && static_cast<size_t>(nameOf) < oldCount
                                ? entryOf[static_cast<size_t>(nameOf)]
                                : -1;
      const int n = k >= 0 && !o.renamed ? old->entries[k].number
                    : named >= 0         ? old->entries[named].number
                                         : RecordNumber(doc.SectionName(i));
      if (n < 0 || n >= quantity) continue;
      RecordIndex::Entry e{n, static_cast<uint32_t>(i), RecordIndex::kNoDay, 0};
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
  if constexpr (kCheckFastPaths) {
    if (old != nullptr)
      index->CheckAgainstFull(std::string(way) + ", renumbered", now, localeFormat);
  }
  return index;
}

void RecordIndex::CheckAgainstFull(std::string_view way, const Snapshot& snapshot,
                                   const DateFormat& localeFormat) const {
  const RecordIndex& made = *this;
  const std::shared_ptr<const RecordIndex> full = Full(snapshot, made.format, localeFormat);
  auto entry = [](const RecordIndex::Entry& e) {
    return "record " + std::to_string(e.number) + " in section " + std::to_string(e.section) +
           ", day " + std::to_string(e.day) + ", period " + std::to_string(e.period);
  };
  auto format = [](const std::optional<DateFormat>& f) {
    return f ? f->Pattern() : std::string("none");
  };
  if (!(made.format == full->format) || made.chosenFor != full->chosenFor) {
    FastPathDiffers(way, "the date format (chosen for)",
                    made.format.Pattern() + " (" + format(made.chosenFor) + ")",
                    full->format.Pattern() + " (" + format(full->chosenFor) + ")");
  }
  const size_t common = std::min(made.entries.size(), full->entries.size());
  for (size_t k = 0; k < common; ++k) {
    const RecordIndex::Entry &a = made.entries[k], &b = full->entries[k];
    if (a.number != b.number || a.section != b.section || a.day != b.day || a.period != b.period) {
      FastPathDiffers(way, "entry " + std::to_string(k), entry(a), entry(b));
    }
  }
  if (made.entries.size() != full->entries.size()) {
    auto extra = [&](const RecordIndex& index) {
      return std::to_string(index.entries.size()) + " entries" +
             (index.entries.size() > common ? ", the first more: " + entry(index.entries[common])
                                            : std::string());
    };
    FastPathDiffers(way, "the number of entries", extra(made), extra(*full));
  }
  if (made.firstError.Text() != full->firstError.Text()) {
    FastPathDiffers(way, "the first error", made.firstError.Text(), full->firstError.Text());
  }
  auto sorted = [](std::vector<int32_t> periods) {
    std::sort(periods.begin(), periods.end());
    std::string text;
    for (const int32_t p : periods) text += std::to_string(p) + " ";
    return text;
  };
  if (sorted(made.periods) != sorted(full->periods)) {
    FastPathDiffers(way, "the periods", sorted(made.periods), sorted(full->periods));
  }
  // The same classes (as many, each of the full one with its earliest day).
  if (made.firstDay.Size() != full->firstDay.Size()) {
    FastPathDiffers(way, "the number of classes of repeating days",
                    std::to_string(made.firstDay.Size()), std::to_string(full->firstDay.Size()));
  }
  for (const RecordIndex::Entry& e : full->entries) {
    if (e.period <= 0) continue;
    const int64_t key = Key(e.period, Residue(e.day, e.period));
    const auto a = made.firstDay.Of(key), b = full->firstDay.Of(key);
    if (a != b) {
      FastPathDiffers(way, "the earliest day of the class of " + entry(e),
                      a ? std::to_string(*a) : "none", b ? std::to_string(*b) : "none");
    }
  }
  // The own days as days, wherever each index's bits begin.
  auto days = [](const RecordIndex& index) {
    std::vector<int32_t> out;
    for (size_t w = 0; w < index.ownDays.size(); ++w) {
      for (int bit = 0; bit < 64; ++bit) {
        if (index.ownDays[w] >> bit & 1) {
          out.push_back(static_cast<int32_t>(index.firstOwnDay + int64_t(w) * 64 + bit));
        }
      }
    }
    return out;
  };
  const std::vector<int32_t> a = days(made), b = days(*full);
  if (a != b) {
    size_t k = 0;
    while (k < a.size() && k < b.size() && a[k] == b[k]) ++k;
    auto at = [k](const std::vector<int32_t>& d) {
      return std::to_string(d.size()) + " days, from the first difference: " +
             (k < d.size() ? std::to_string(d[k]) : std::string("none"));
    };
    FastPathDiffers(way, "the own days", at(a), at(b));
  }
}

void RecordIndex::Carry(const Snapshot& from, const Snapshot& written, const SectionLayout& layout,
                        const DateFormat& localeFormat) {
  const auto old = from.Derived<RecordIndex>();
  if (!old) return;
  // The format the written file is read in must be the one the entries were read in: the one
  // it records (every write of records records it; a file that records none has its format
  // chosen from all its dates, and is read afresh).
  const std::string pattern = written.ReadString(kRecords, kDateFormat, "");
  const auto recorded = DateFormat::FromPattern(pattern, localeFormat.CurrentYear());
  if (!recorded || !(recorded->WithFullYear() == old->format)) return;
  if (!layout.changes.Describes(written.Doc().SectionCount())) return;
  written.KeepDerived(Update(old.get(), written, layout.changes, old->format, localeFormat,
                             "index carried after a save"));
}

}  // namespace morvisto
