// SPDX-License-Identifier: MIT
#include "store/data_file.h"

#include <algorithm>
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
  // staged section, -1 for none, 0 for unchanged), any other name lower-cased in `to`.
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

int DataFile::Find(std::string_view name, int* baseSection) const {
  *baseSection = -1;
  const int b = m_doc.FindSection(name);
  if (b >= 0 && !m_leads->byBase.empty() && m_leads->byBase[b] != 0) {
    return m_leads->byBase[b] < 0 ? -1 : m_leads->byBase[b] - 1;
  }
  if (b < 0 && !m_leads->to.empty()) {
    const auto it = m_leads->to.find(Lowered(name));
    if (it != m_leads->to.end()) return it->second;
  }
  if (b < 0) return -1;
  if (!m_stagedOf.empty() && m_stagedOf[b] != 0) return static_cast<int>(m_stagedOf[b] - 1);
  *baseSection = b;
  return -1;
}

int DataFile::StageBaseIndex(size_t section) {
  if (m_stagedOf.empty()) m_stagedOf.assign(m_doc.SectionCount(), 0);
  if (m_stagedOf[section] == 0) {
    Staged st;
    st.name = m_doc.SectionName(section);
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
  const auto raw = m_doc.RawValue(static_cast<size_t>(b), key);
  return raw ? std::optional(std::string(CleanValue(*raw))) : std::nullopt;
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

void DataFile::RenameFound(SectionRef from, std::string_view to, int toBase) {
  // Renumbering stages a run of sections: room for all at once, so that none is moved again.
  if (m_staged.capacity() < m_doc.SectionCount()) {
    m_staged.reserve(m_doc.SectionCount());
    PreferHugePages(m_staged.data(), m_staged.capacity() * sizeof(Staged));
  }
  const int s = StageBaseAs(from.index, to);
  m_changed = true;
  Staged& st = m_staged[static_cast<size_t>(s)];
  st.name.assign(to);
  st.renamed = true;
  Leads& leads = *m_leads;
  if (leads.byBase.empty()) leads.byBase.assign(m_doc.SectionCount(), 0);
  leads.byBase[from.index] = -1;
  if (toBase >= 0) {
    leads.byBase[static_cast<size_t>(toBase)] = s + 1;
  } else {
    leads.to[Lowered(to)] = s;
  }
  if (m_doc.HiddenCount() != 0) {
    ForHidden(static_cast<int>(from.index), [&](Staged& hidden) {
      hidden.name = m_staged[static_cast<size_t>(s)].name;
      hidden.renamed = true;
    });
  }
}

}  // namespace morvisto
