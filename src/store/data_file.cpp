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
  if (!trimmed.empty() && trimmed[0] == '[') RefuseName("Key", key, "starts with \"[\"");
  if (!trimmed.empty() && (trimmed[0] == ';' || trimmed[0] == '#')) {
    RefuseName("Key", key, "starts a comment");
  }
}

std::string OneLine(std::string_view value) {
  std::string out(value);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return out;
}

}  // namespace

struct DataFile::Leads {
  // Names whose section changed in this operation: the staged section each leads to now, -1
  // for none. A name of a section of the snapshot is kept by that section's number (1 + the
  // staged section, -1 for none, 0 for unchanged, -2 - a base section renumbered there and not
  // staged), any other name lower-cased in `to` (the staged section, or -2 - a base section).
  std::vector<int> byBase;
  std::unordered_map<std::string, int> to;
  // Sections hidden behind an earlier one of the same name, by that first section; they are
  // erased and renamed with it so that they stay hidden.
  std::unordered_multimap<uint32_t, uint32_t> hiddenBehind;
  bool hiddenKnown = false;
};

DataFile::DataFile(std::shared_ptr<const Snapshot> base)
    : m_base(std::move(base)), m_doc(m_base->Doc()), m_leads(std::make_unique<Leads>()) {}

DataFile::~DataFile() = default;

int DataFile::Follow(int lead, int* baseSection) const {
  if (lead > -2) return lead;
  const auto b = static_cast<size_t>(-2 - lead);
  if (!m_stagedOf.empty() && m_stagedOf[b] != 0) return static_cast<int>(m_stagedOf[b] - 1);
  *baseSection = static_cast<int>(b);
  return -1;
}

int DataFile::Find(std::string_view name, int* baseSection) const {
  *baseSection = -1;
  const int b = m_doc.FindSection(name);
  if (b >= 0 && !m_leads->byBase.empty() && m_leads->byBase[b] != 0) {
    const int lead = m_leads->byBase[b];
    return Follow(lead > 0 ? lead - 1 : lead, baseSection);
  }
  if (b < 0 && !m_leads->to.empty()) {
    const auto it = m_leads->to.find(Lowered(name));
    if (it != m_leads->to.end()) return Follow(it->second, baseSection);
  }
  if (b < 0) return -1;
  if (!m_stagedOf.empty() && m_stagedOf[b] != 0) return static_cast<int>(m_stagedOf[b] - 1);
  *baseSection = b;
  return -1;
}

std::string DataFile::NumberedName(size_t section) const {
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, m_numberOf[section] - 1);
  std::string name(m_numberPrefix);
  name.append(digits, written.ptr);
  return name;
}

int DataFile::StageBaseIndex(size_t section) {
  if (m_stagedOf.empty()) m_stagedOf.assign(m_doc.SectionCount(), 0);
  if (m_stagedOf[section] == 0) {
    Staged st;
    if (!m_numberOf.empty() && m_numberOf[section] != 0) {
      st.name = NumberedName(section);
      st.renamed = true;
    } else {
      st.name = m_doc.SectionName(section);
    }
    st.base = static_cast<int>(section);
    m_staged.push_back(std::move(st));
    m_stagedOf[section] = static_cast<uint32_t>(m_staged.size());
  }
  return static_cast<int>(m_stagedOf[section] - 1);
}

int DataFile::StageBaseAs(size_t section, std::string_view name) {
  if (m_stagedOf.empty()) m_stagedOf.assign(m_doc.SectionCount(), 0);
  if (m_stagedOf[section] != 0) return static_cast<int>(m_stagedOf[section] - 1);
  Staged& st = m_staged.emplace_back();
  st.name.assign(name);
  st.base = static_cast<int>(section);
  m_stagedOf[section] = static_cast<uint32_t>(m_staged.size());
  return static_cast<int>(m_staged.size() - 1);
}

DataFile::Staged& DataFile::StageBase(size_t section) { return m_staged[StageBaseIndex(section)]; }

DataFile::Staged& DataFile::StageFor(std::string_view name) {
  int b;
  const int s = Find(name, &b);
  if (s >= 0) return m_staged[s];
  if (b >= 0) return StageBase(static_cast<size_t>(b));
  Staged added;
  added.name = name;
  m_staged.push_back(std::move(added));
  Lead(name, static_cast<int>(m_staged.size() - 1));
  return m_staged.back();
}

void DataFile::Lead(std::string_view name, int staged) {
  const int b = m_doc.FindSection(name);
  if (b < 0) {
    m_leads->to[Lowered(name)] = staged;
    return;
  }
  if (m_leads->byBase.empty()) m_leads->byBase.assign(m_doc.SectionCount(), 0);
  m_leads->byBase[b] = staged < 0 ? -1 : staged + 1;
}

std::optional<std::string> DataFile::Value(std::string_view section, std::string_view key) const {
  int b;
  const int s = Find(section, &b);
  if (s >= 0) {
    const Staged& st = m_staged[s];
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

int DataFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const auto text = Value(section, key);
  int value;
  return text && ParseInteger(*text, &value) ? value : def;
}

bool DataFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void DataFile::ReadSectionValues(std::string_view section, std::vector<std::string>& list) const {
  int b;
  const int s = Find(section, &b);
  const Staged* st = s >= 0 ? &m_staged[s] : nullptr;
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
  RequireSectionName(section);
  RequireKeyName(key);
  Staged& st = StageFor(section);
  m_changed = true;
  if (!st.lines.empty()) st.Unfold();
  for (Staged::Value& v : st.values) {
    if (SameName(v.key, key)) {
      v.value = OneLine(value);
      return;
    }
  }
  st.values.push_back({std::string(key), OneLine(value), std::string(after)});
}

void DataFile::AppendSection(std::string_view section, std::initializer_list<KeyValue> keys) {
  RequireSectionName(section);
  for (const auto& kv : keys) RequireKeyName(kv.first);
  Staged added;
  added.name = section;
  const std::string_view nl = m_doc.Newline();
  for (const auto& [key, value] : keys) {
    added.lines.append(key).append("=").append(OneLine(value)).append(nl);
  }
  m_staged.push_back(std::move(added));
  m_changed = true;
  Lead(section, static_cast<int>(m_staged.size() - 1));
}

void DataFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void DataFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void DataFile::EraseSection(std::string_view section) {
  int b;
  int s = Find(section, &b);
  if (s < 0 && b < 0) return;
  if (s < 0) s = StageBaseIndex(static_cast<size_t>(b));
  m_staged[s].erased = true;
  m_changed = true;
  Lead(section, -1);
  ForHidden(m_staged[s].base, [](Staged& hidden) { hidden.erased = true; });
}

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
  int b;
  int s = Find(from, &b);
  if (s < 0 && b < 0) return;
  if (!SameName(from, to)) {
    int tb;
    if (Find(to, &tb) >= 0 || tb >= 0) EraseSection(to);
  }
  if (s < 0) s = StageBaseIndex(static_cast<size_t>(b));
  m_changed = true;
  m_staged[s].name = std::string(to);
  m_staged[s].renamed = true;
  Lead(from, -1);
  Lead(to, s);
  const std::string name(to);
  ForHidden(m_staged[s].base, [&](Staged& hidden) {
    hidden.name = name;
    hidden.renamed = true;
  });
}

void DataFile::RenameFound(SectionRef from, std::string_view prefix, uint32_t number, int toBase) {
  RequireSectionName(prefix);
  m_changed = true;
  Leads& leads = *m_leads;
  if (leads.byBase.empty()) leads.byBase.assign(m_doc.SectionCount(), 0);
  leads.byBase[from.index] = -1;
  char digits[16];
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  const size_t digitCount = static_cast<size_t>(written.ptr - digits);
  if (m_doc.HiddenCount() != 0) {
    // Sections hidden behind it are renamed with it: staged, as any rename.
    std::string name(prefix);
    name.append(digits, digitCount);
    const int s = StageBaseAs(from.index, name);
    m_staged[static_cast<size_t>(s)].renamed = true;
    if (toBase >= 0) {
      leads.byBase[static_cast<size_t>(toBase)] = s + 1;
    } else {
      leads.to[Lowered(name)] = s;
    }
    ForHidden(static_cast<int>(from.index), [&](Staged& hidden) {
      hidden.name = m_staged[static_cast<size_t>(s)].name;
      hidden.renamed = true;
    });
    return;
  }
  if (m_numberOf.empty()) {
    m_numberOf.assign(m_doc.SectionCount(), 0);
    m_numberNameOf.assign(m_doc.SectionCount(), -1);
  }
  m_numberPrefix.assign(prefix);
  m_numberOf[from.index] = number + 1;
  m_numberNameOf[from.index] = toBase;
  // Room for the output: what the new header is longer than the old one's text.
  const std::string_view header = m_doc.Bytes().substr(
      m_doc.HeaderBegin(from.index), m_doc.BodyBegin(from.index) - m_doc.HeaderBegin(from.index));
  const size_t oldText = header.size() - LineEndOf(header).size();
  const size_t newText = prefix.size() + digitCount + 2;
  if (newText > oldText) m_numberGrowth += newText - oldText;
  const int lead = -2 - static_cast<int>(from.index);
  if (toBase >= 0) {
    leads.byBase[static_cast<size_t>(toBase)] = lead;
  } else {
    std::string name(prefix);
    name.append(digits, digitCount);
    leads.to[Lowered(name)] = lead;
  }
}

}  // namespace morvisto
