// SPDX-License-Identifier: MIT
#include "store/data_file.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <unordered_map>

#include "store/data_file_staged.h"
#include "store/file_io.h"
#include "store/ini_doc.h"

namespace morvisto {
namespace {

// The key form of `Leads::to`: names that differ only in the case of ASCII letters must land on
// one entry.
std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = LowerAscii(c);
  return out;
}

// A name is written as it is given, so one that would read back as something else (another
// section, another key, a comment) is refused before anything is staged.
[[noreturn]] void RefuseName(const char* what, std::string_view name, const char* why) {
  throw std::invalid_argument(std::string(what) + " name \"" + std::string(name) + "\" " + why);
}

bool HasLineBreak(std::string_view name) {
  return name.find_first_of("\r\n") != std::string_view::npos;
}

// In a header "[name]" the name ends at the first "]" and the line at the first line break.
void RequireSectionName(std::string_view name) {
  if (HasLineBreak(name)) RefuseName("Section", name, "holds a line break");
  if (name.find(']') != std::string_view::npos) RefuseName("Section", name, "holds a \"]\"");
}

// A key line "key=value": the key ends at the first "=", a line that starts with "[" (after
// blanks) and holds a "]" is a section header, one that starts with ";" or "#" a comment.
void RequireKeyName(std::string_view key) {
  if (HasLineBreak(key)) RefuseName("Key", key, "holds a line break");
  if (key.find('=') != std::string_view::npos) RefuseName("Key", key, "holds a \"=\"");
  const std::string_view trimmed = TrimBlanks(key);
  // A "[" is refused even without a "]", since the value can bring one: key "[a" with value "b]"
  // would give "[a=b]", which reads as a header.
  if (!trimmed.empty() && trimmed[0] == '[') RefuseName("Key", key, "starts with \"[\"");
  if (!trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#')) {
    RefuseName("Key", key, "starts a comment");
  }
}

// Each break character becomes one blank, so "a\r\nb" turns into "a", two blanks, "b". Without
// this, the rest of the value would be read as a line of its own.
std::string OneLine(std::string_view value) {
  std::string out(value);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return out;
}

}  // namespace

struct DataFile::Leads {
  // Names whose section changed in this operation, and where each leads now: a name of a
  // section of the snapshot by that section's number, any other name lower-cased in `to`.
  std::vector<Lead> byBase;
  std::unordered_map<std::string, Lead> to;
  // Sections hidden behind an earlier one of the same name, by that first section; they are
  // erased and renamed with it so that they stay hidden.
  std::unordered_multimap<uint32_t, uint32_t> hiddenBehind;
  // A flag apart from the map, as a file without hidden sections leaves the map empty after the
  // scan too.
  bool hiddenKnown = false;
};

// m_doc refers into the snapshot that m_base keeps alive. m_base is declared before m_doc and so
// is set by the time Doc() is called on it.
DataFile::DataFile(std::shared_ptr<const Snapshot> base)
    : m_base(std::move(base)), m_doc(m_base->Doc()), m_leads(std::make_unique<Leads>()) {}

// Defined here because unique_ptr needs the complete Leads to delete it, and the header only
// declares that type.
DataFile::~DataFile() = default;

DataFile::Target DataFile::Follow(Lead lead) const {
  switch (lead.kind()) {
    case Lead::Kind::Staged:
      return {Target::Staged, lead.index()};
    case Lead::Kind::Renumbered: {
      const size_t b = lead.index();
      // Staging a renumbered section does not rewrite its lead, so the lead may still say
      // Renumbered when the current content is in a Staged entry.
      if (!m_stagedOf.empty() && m_stagedOf[b]) return {Target::Staged, *m_stagedOf[b]};
      return {Target::Base, b};
    }
    case Lead::Kind::Unchanged:
    case Lead::Kind::Nowhere:
      break;
  }
  return {};
}

// Leads come before m_stagedOf. After "A" (section 0) is renamed to a new name "B", m_stagedOf[0]
// is still set, but byBase[0] is Nowhere and `to` holds "b": "A" finds nothing and "B" finds the
// staged section.
DataFile::Target DataFile::Find(std::string_view name) const {
  const int b = m_doc.FindSection(name);
  if (b >= 0 && !m_leads->byBase.empty() && m_leads->byBase[b].kind() != Lead::Kind::Unchanged) {
    return Follow(m_leads->byBase[b]);
  }
  if (b < 0 && !m_leads->to.empty()) {
    const auto it = m_leads->to.find(Lowered(name));
    if (it != m_leads->to.end()) return Follow(it->second);
  }
  if (b < 0) return {};
  // Writing a key to a section of the snapshot sets m_stagedOf and no lead, so an unchanged name
  // can still have staged content.
  if (!m_stagedOf.empty() && m_stagedOf[b]) return {Target::Staged, *m_stagedOf[b]};
  return {Target::Base, static_cast<size_t>(b)};
}

// Puts the name together again from the shared prefix and the section's number, which must be
// present. The number fits in 32 bits, so it takes at most 10 of the 16 characters.
std::string DataFile::NumberedName(size_t section) const {
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, *m_numberOf[section]);
  std::string name(m_numberPrefix);
  name.append(digits, written.ptr);
  return name;
}

size_t DataFile::StageBaseIndex(size_t section) {
  if (m_stagedOf.empty()) m_stagedOf.assign(m_doc.SectionCount(), Maybe());
  if (!m_stagedOf[section]) {
    Staged st;
    // The number moves into the entry as a full name; with the old header name instead, staging a
    // value would undo the renumbering.
    if (!m_numberOf.empty() && m_numberOf[section]) {
      st.name = NumberedName(section);
      st.renamed = true;
    } else {
      st.name = m_doc.SectionName(section);
    }
    st.base = static_cast<int>(section);
    m_staged.push_back(std::move(st));
    // An index and not a pointer, since a growing m_staged moves its entries.
    m_stagedOf[section] = Maybe::Of(m_staged.size() - 1);
  }
  return *m_stagedOf[section];
}

// `name` counts only when the entry is made here; a section staged before keeps the name it has.
size_t DataFile::StageBaseAs(size_t section, std::string_view name) {
  if (m_stagedOf.empty()) m_stagedOf.assign(m_doc.SectionCount(), Maybe());
  if (m_stagedOf[section]) return *m_stagedOf[section];
  Staged& st = m_staged.emplace_back();
  st.name.assign(name);
  st.base = static_cast<int>(section);
  m_stagedOf[section] = Maybe::Of(m_staged.size() - 1);
  return m_staged.size() - 1;
}

// The reference holds until the next entry is added to m_staged; code that may stage more in
// between has to keep the index.
DataFile::Staged& DataFile::StageBase(size_t section) { return m_staged[StageBaseIndex(section)]; }

// A name that finds nothing gets a new entry with no section of the snapshot behind it. That
// includes a name erased earlier in the operation: the erased entry stays as it is, and the new
// lead replaces Nowhere.
DataFile::Staged& DataFile::StageFor(std::string_view name) {
  const Target found = Find(name);
  if (found.kind == Target::Staged) return m_staged[found.index];
  if (found.kind == Target::Base) return StageBase(found.index);
  Staged added;
  added.name = name;
  m_staged.push_back(std::move(added));
  SetLead(name, Lead::ToStaged(m_staged.size() - 1));
  return m_staged.back();
}

// Splits names just as Find does: those the snapshot knows go by section number, the others by
// lower-cased text. A lead stored on the other side would not be found.
void DataFile::SetLead(std::string_view name, Lead lead) {
  const int b = m_doc.FindSection(name);
  if (b < 0) {
    m_leads->to[Lowered(name)] = lead;
    return;
  }
  if (m_leads->byBase.empty()) m_leads->byBase.assign(m_doc.SectionCount(), Lead());
  m_leads->byBase[b] = lead;
}

// Looks from the newest layer to the oldest: values written one by one, the text of an appended
// section, then the snapshot's lines. The snapshot is asked by section number, so a renamed
// section still yields its old lines under the new name.
std::optional<std::string> DataFile::Value(std::string_view section, std::string_view key) const {
  const Target found = Find(section);
  int b = found.kind == Target::Base ? static_cast<int>(found.index) : -1;
  if (found.kind == Target::Staged) {
    const Staged& st = m_staged[found.index];
    for (const Staged::Value& v : st.values) {
      if (SameName(v.key, key)) return std::string(CleanValue(v.value));
    }
    std::optional<std::string> added;
    st.ForEachLine([&](std::string_view k, std::string_view value) {
      if (!added && SameName(k, key)) added = std::string(CleanValue(value));
    });
    if (added) return added;
    b = st.base;
  }
  if (b < 0) return std::nullopt;
  const auto value = m_doc.Value(static_cast<size_t>(b), key);
  return value ? std::optional(std::string(*value)) : std::nullopt;
}

std::string DataFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  return Value(section, key).value_or(std::string(def));
}

// The default also stands in for text that ParseInteger refuses; `value` is read only after it
// succeeded.
int DataFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const auto text = Value(section, key);
  int value;
  return text && ParseInteger(*text, &value) ? value : def;
}

bool DataFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void DataFile::ReadSectionValues(std::string_view section, std::vector<std::string>& list) const {
  const Target found = Find(section);
  const Staged* st = found.kind == Target::Staged ? &m_staged[found.index] : nullptr;
  int b = found.kind == Target::Base ? static_cast<int>(found.index) : -1;
  if (st != nullptr) b = st->base;
  KeyEntries entries = b >= 0 ? SectionEntries(m_doc, static_cast<size_t>(b)) : KeyEntries();
  if (st != nullptr) {
    st->ForEachLine([&entries](std::string_view key, std::string_view value) {
      entries.emplace_back(key, CleanValue(value));
    });
    // Staged values take the place of the file's, in its order; new keys follow, or stand
    // right after the key they were written after.
    auto find = [&entries](std::string_view name) {
      return std::find_if(entries.begin(), entries.end(),
                          [name](const auto& e) { return SameName(e.first, name); });
    };
    for (const Staged::Value& v : st->values) {
      auto it = find(v.key);
      if (it == entries.end()) {
        // With entries a, b, writing c after a gives a, c, b; writing d after a next gives a, d,
        // c, b. An `after` that is empty or not found puts the key at the end.
        auto at = v.after.empty() ? entries.end() : find(v.after);
        it = entries.insert(at == entries.end() ? at : at + 1, {v.key, {}});
      }
      it->second = CleanValue(v.value);
    }
  }
  FillKeyList(entries, list);
}

void DataFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  WriteStringAfter(section, key, value, {});
}

void DataFile::WriteStringAfter(std::string_view section, std::string_view key,
                                std::string_view value, std::string_view after) {
  // Both names are checked before StageFor, which may add a section: a refused key must not leave
  // an empty one behind.
  RequireSectionName(section);
  RequireKeyName(key);
  Staged& st = StageFor(section);
  // Set even when the value equals the one already there; nothing is compared.
  m_changed = true;
  // The search below sees only `values`, so a key still held in the text of an appended section
  // would be missed and staged a second time.
  if (!st.lines.empty()) st.Unfold();
  for (Staged::Value& v : st.values) {
    if (SameName(v.key, key)) {
      // A key staged before keeps its first `after`; the one given now is ignored.
      v.value = OneLine(value);
      return;
    }
  }
  st.values.push_back({std::string(key), OneLine(value), std::string(after)});
}

void DataFile::AppendSection(std::string_view section, std::initializer_list<KeyValue> keys) {
  RequireSectionName(section);
  // All keys are checked first, so a bad last key leaves nothing staged.
  for (const auto& kv : keys) RequireKeyName(kv.first);
  Staged added;
  added.name = section;
  const std::string_view nl = m_doc.Newline();
  for (const auto& [key, value] : keys) {
    added.lines.append(key).append("=").append(OneLine(value)).append(nl);
  }
  m_staged.push_back(std::move(added));
  m_changed = true;
  SetLead(section, Lead::ToStaged(m_staged.size() - 1));
}

void DataFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void DataFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

// The section is marked and its entry stays in m_staged, so indices held in leads and in
// m_stagedOf remain valid.
void DataFile::EraseSection(std::string_view section) {
  const Target found = Find(section);
  if (found.kind == Target::None) return;
  const size_t s = found.kind == Target::Staged ? found.index : StageBaseIndex(found.index);
  m_staged[s].erased = true;
  m_changed = true;
  SetLead(section, Lead::Nowhere());
  // Left in place, the next section of that name would become the first one and its old values
  // would show up again.
  ForHidden(m_staged[s].base, [](Staged& hidden) { hidden.erased = true; });
}

// The table is built by one scan on first use. With sections A, B, a, numbered 0 to 2, it holds 0
// -> 2, so erasing or renaming A reaches the last one too. A section that exists only as staged
// has a negative `first` and hides nothing.
void DataFile::ForHidden(int first, const std::function<void(Staged&)>& apply) {
  if (first < 0) return;
  Leads& leads = *m_leads;
  if (!leads.hiddenKnown) {
    leads.hiddenKnown = true;
    for (size_t i = 1; i < m_doc.SectionCount(); ++i) {
      if (m_doc.IsHidden(i)) {
        leads.hiddenBehind.emplace(m_doc.FindSection(m_doc.SectionName(i)),
                                   static_cast<uint32_t>(i));
      }
    }
  }
  const auto [from, to] = leads.hiddenBehind.equal_range(static_cast<uint32_t>(first));
  for (auto it = from; it != to; ++it) apply(StageBase(it->second));
}

void DataFile::RenameSection(std::string_view from, std::string_view to) {
  RequireSectionName(to);
  const Target found = Find(from);
  if (found.kind == Target::None) return;
  // A change of case alone, "notes" to "Notes", finds the section itself under `to`; erasing it
  // would lose what is being renamed.
  if (!SameName(from, to) && Find(to).kind != Target::None) EraseSection(to);
  const size_t s = found.kind == Target::Staged ? found.index : StageBaseIndex(found.index);
  m_changed = true;
  m_staged[s].name = std::string(to);
  m_staged[s].renamed = true;
  // The order matters when only the case changes: both calls then set the same lead, and the one
  // to the staged section must win.
  SetLead(from, Lead::Nowhere());
  SetLead(to, Lead::ToStaged(s));
  const std::string name(to);
  ForHidden(m_staged[s].base, [&](Staged& hidden) {
    hidden.name = name;
    hidden.renamed = true;
  });
}

// Calls must come in an order that frees each name before it is taken. With N3 erased, N4 becomes
// N3 first, which sets the lead of N4 to Nowhere; then N5 can become N4, with `toBase` the section
// that was N4.
void DataFile::RenameFound(SectionRef from, std::string_view prefix, uint32_t number, int toBase) {
  RequireSectionName(prefix);
  m_changed = true;
  Leads& leads = *m_leads;
  if (leads.byBase.empty()) leads.byBase.assign(m_doc.SectionCount(), Lead());
  leads.byBase[from.index] = Lead::Nowhere();
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  const size_t digitCount = static_cast<size_t>(written.ptr - digits);
  if (m_doc.HiddenCount() != 0) {
    // Sections hidden behind it are renamed with it: staged, as any rename.
    std::string name(prefix);
    name.append(digits, digitCount);
    const size_t s = StageBaseAs(from.index, name);
    m_staged[s].renamed = true;
    if (toBase >= 0) {
      leads.byBase[static_cast<size_t>(toBase)] = Lead::ToStaged(s);
    } else {
      leads.to[Lowered(name)] = Lead::ToStaged(s);
    }
    ForHidden(static_cast<int>(from.index), [&](Staged& hidden) {
      // Read through the index each time, as staging the hidden sections can move the entries of
      // m_staged.
      hidden.name = m_staged[s].name;
      hidden.renamed = true;
    });
    return;
  }
  if (m_numberOf.empty()) {
    m_numberOf.assign(m_doc.SectionCount(), Maybe());
    m_numberNameOf.assign(m_doc.SectionCount(), Maybe());
  }
  // One prefix serves the whole table: a different one in a later call would also change the names
  // of the sections numbered before.
  m_numberPrefix.assign(prefix);
  m_numberOf[from.index] = Maybe::Of(number);
  if (toBase >= 0) m_numberNameOf[from.index] = Maybe::Of(static_cast<size_t>(toBase));
  // Room for the output: what the new header is longer than the old one's text.
  const std::string_view header = m_doc.Bytes().substr(
      m_doc.HeaderBegin(from.index), m_doc.BodyBegin(from.index) - m_doc.HeaderBegin(from.index));
  const size_t oldText = header.size() - LineEndOf(header).size();
  // The 2 is for the brackets. "[N9]" becoming "[N10]" has 4 old and 1 + 2 + 2 = 5 new characters,
  // so the growth is 1. Headers that get shorter are not deducted, which keeps the sum an upper
  // bound.
  const size_t newText = prefix.size() + digitCount + 2;
  if (newText > oldText) m_numberGrowth += newText - oldText;
  const Lead lead = Lead::ToRenumbered(from.index);
  if (toBase >= 0) {
    leads.byBase[static_cast<size_t>(toBase)] = lead;
  } else {
    std::string name(prefix);
    name.append(digits, digitCount);
    leads.to[Lowered(name)] = lead;
  }
}

}  // namespace morvisto
