// SPDX-License-Identifier: MIT
#include "store/data_file.h"

#include <algorithm>
#include <unordered_map>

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

bool EndsLine(const std::string& out) {
  return out.empty() || out.back() == '\n' || out.back() == '\r';
}

}  // namespace

struct DataFile::Staged {
  std::string name;  // the name written
  int base = -1;     // the section of the snapshot it changes, -1 for one added at the end
  bool erased = false;
  bool renamed = false;
  struct Value {
    std::string key;
    std::string value;
    std::string after;  // a new key goes right after this one's line when there is one
  };
  std::vector<Value> values;  // written over or after the base's
  // The lines of a section added whole (AppendSection), each "key=value" and a line end, in
  // place of `values` until a key of it is written.
  std::string lines;
  // Calls visit(key, value) for each of `lines`.
  template <class Visit>
  void ForEachLine(Visit visit) const {
    for (size_t at = 0; at < lines.size();) {
      size_t end = lines.find_first_of("\r\n", at);
      const std::string_view line(lines.data() + at, end - at);
      const size_t eq = line.find('=');
      visit(line.substr(0, eq), line.substr(eq + 1));
      at = lines.find_first_not_of("\r\n", end);
      if (at == std::string::npos) break;
    }
  }
  // Turns `lines` into values, before a key of it is written.
  void Unfold() {
    ForEachLine([this](std::string_view key, std::string_view value) {
      values.push_back({std::string(key), std::string(value), {}});
    });
    lines.clear();
  }
};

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

std::string DataFile::Serialize(SerializedLayout* layout) const {
  const std::string_view in = m_doc.Bytes();
  const std::string_view nl = m_doc.Newline();
  size_t extra = 64;
  for (const Staged& st : m_staged) {
    extra += st.name.size() + 4 + st.lines.size();
    for (const Staged::Value& v : st.values) extra += v.key.size() + v.value.size() + 3;
  }
  std::string out;
  out.reserve(in.size() + extra);
  PreferHugePages(out.data(), out.capacity());
  auto line = [](std::string& to, const Staged::Value& v, std::string_view end) {
    to.append(v.key).append("=").append(v.value).append(end);
  };

  // Keys of the section being written that its file lines hold already: they are written
  // over in their own lines, never placed after another key.
  std::vector<bool> inFile;
  // Appends value i and, right after it, the values written after it later (the latest
  // first, as reads see them).
  std::function<void(std::string&, const Staged&, std::vector<bool>&, size_t, std::string_view)>
      place = [&](std::string& to, const Staged& st, std::vector<bool>& used, size_t i,
                  std::string_view end) {
        used[i] = true;
        line(to, st.values[i], end);
        for (size_t j = st.values.size(); j-- > i + 1;) {
          if (!used[j] && !(j < inFile.size() && inFile[j]) &&
              SameName(st.values[j].after, st.values[i].key))
            place(to, st, used, j, end);
        }
      };
  // The values not placed yet, at `at`.
  auto emitValues = [&](const Staged& st, std::vector<bool>& used, size_t at) {
    std::string added;
    for (size_t i = 0; i < st.values.size(); ++i) {
      if (used[i]) continue;
      bool anchored = false;  // written after a value written before it: placed with that one
      for (size_t j = 0; j < i && !anchored; ++j) {
        anchored = SameName(st.values[j].key, st.values[i].after);
      }
      if (!anchored) place(added, st, used, i, nl);
    }
    if (added.empty()) return;
    if (at > 0 && out[at - 1] != '\n' && out[at - 1] != '\r') added.insert(0, nl);
    out.insert(at, added);
  };

  // The layout: the sections copied unchanged keep their places, shifted by what was written
  // before them; the others are noted where they are written.
  size_t laidOut = 1;  // base sections below this one are in the layout (section 0 is first)
  if (layout != nullptr) {
    *layout = SerializedLayout{};
    layout->hasCr = m_doc.HasCr();
    const size_t expected = m_doc.SectionCount() + m_staged.size();
    layout->sections.reserve(expected);
    layout->origin.reserve(expected);
    PreferHugePages(layout->sections.data(), expected * sizeof(SectionSpan));
    PreferHugePages(layout->origin.data(), expected * sizeof(SerializedLayout::Origin));
    layout->sections.push_back({});
    layout->origin.push_back({0, false, false});
  }
  // A run of them at once: room for all, then one plain loop.
  auto layUnchanged = [&](size_t upTo, size_t from) {
    if (layout == nullptr || laidOut >= upTo) return;
    // Offsets are 32-bit: the shift wraps into range as the offsets do.
    const auto shift = static_cast<uint32_t>(out.size() - from);
    const size_t at = layout->sections.size();
    layout->sections.resize(at + (upTo - laidOut));
    layout->origin.resize(at + (upTo - laidOut));
    SectionSpan* span = layout->sections.data() + at;
    SerializedLayout::Origin* origin = layout->origin.data() + at;
    for (; laidOut < upTo; ++laidOut, ++span, ++origin) {
      *span = {static_cast<uint32_t>(m_doc.HeaderBegin(laidOut)) + shift,
               static_cast<uint32_t>(m_doc.BodyBegin(laidOut)) + shift};
      *origin = {static_cast<int32_t>(laidOut), false, false};
    }
  };
  auto layOut = [&](size_t header, size_t body, int32_t base, bool renamed, bool rewritten) {
    if (layout == nullptr) return;
    layout->sections.push_back({static_cast<uint32_t>(header), static_cast<uint32_t>(body)});
    layout->origin.push_back({base, renamed, rewritten});
  };

  size_t copied = 0;
  for (size_t b = 1; b < m_stagedOf.size(); ++b) {
    if (m_stagedOf[b] == 0) continue;
    layUnchanged(b, copied);
    laidOut = b + 1;
    out.append(in, copied, m_doc.HeaderBegin(b) - copied);
    copied = m_doc.End(b);
    const Staged& st = m_staged[m_stagedOf[b] - 1];
    if (st.erased) continue;
    const std::string_view header(in.data() + m_doc.HeaderBegin(b),
                                  m_doc.BodyBegin(b) - m_doc.HeaderBegin(b));
    const size_t headerAt = out.size();
    if (st.renamed) {
      const size_t text = header.find_last_not_of("\r\n");
      out.append("[").append(st.name).append("]").append(header.substr(text + 1));
    } else {
      out.append(header);
    }
    const size_t bodyAt = out.size();
    // A header on the file's last line without a line end: lines added below it begin with one.
    const bool headerEnds = !header.empty() && (header.back() == '\n' || header.back() == '\r');
    if (st.values.empty()) {  // renamed only: the body as it was
      out.append(in, m_doc.BodyBegin(b), m_doc.End(b) - m_doc.BodyBegin(b));
      layOut(headerAt, bodyAt, static_cast<int32_t>(b), st.renamed, false);
      continue;
    }
    // New keys that stand right after a key of the file.
    std::vector<bool> placedAfter(st.values.size(), false);
    inFile.assign(st.values.size(), false);
    for (size_t i = 0; i < st.values.size(); ++i) {
      const Staged::Value& v = st.values[i];
      inFile[i] = m_doc.RawValue(b, v.key).has_value();
      placedAfter[i] = !v.after.empty() && !inFile[i] && m_doc.RawValue(b, v.after);
    }
    size_t insertAt = out.size();
    std::vector<bool> used(st.values.size(), false);
    m_doc.ForEachLine(m_doc.BodyBegin(b), m_doc.End(b), [&](const IniDoc::Line& text) {
      bool replaced = false;
      if (text.isKey) {
        for (size_t i = 0; i < st.values.size(); ++i) {
          if (!used[i] && !placedAfter[i] && SameName(st.values[i].key, text.key)) {
            out.append(text.key).append("=").append(st.values[i].value).append(text.end);
            used[i] = replaced = true;
            break;
          }
        }
      }
      if (!replaced) out.append(text.text).append(text.end);
      if (text.isKey) {
        for (size_t i = st.values.size(); i-- > 0;) {
          if (!used[i] && placedAfter[i] && SameName(st.values[i].after, text.key)) {
            // The file's last line may have no line end: the new lines then end with the
            // file's, but the last.
            std::string added;
            place(added, st, used, i, text.end.empty() ? nl : text.end);
            if (text.end.empty()) {
              added.insert(0, nl);
              added.resize(added.size() - nl.size());
            }
            out.append(added);
          }
        }
      }
      if (!TrimBlanks(text.text).empty()) insertAt = out.size();
      return true;
    });
    emitValues(st, used, insertAt);
    inFile.clear();
    layOut(headerAt, headerEnds || out.size() == bodyAt ? bodyAt : bodyAt + nl.size(),
           static_cast<int32_t>(b), st.renamed, true);
  }
  layUnchanged(m_doc.SectionCount(), copied);
  out.append(in, copied, std::string::npos);

  for (const Staged& st : m_staged) {
    if (st.base >= 0 || st.erased) continue;
    if (!EndsLine(out)) {
      // The last line of the section before gets a line end: its lines are not as they were,
      // and when that line is its header, its body begins after it.
      if (layout != nullptr) {
        layout->origin.back().rewritten = true;
        if (layout->sections.back().body == out.size() && layout->sections.size() > 1) {
          layout->sections.back().body += static_cast<uint32_t>(nl.size());
        }
      }
      out.append(nl);
    }
    const size_t headerAt = out.size();
    out.append("[").append(st.name).append("]").append(nl);
    layOut(headerAt, out.size(), -1, true, true);
    out.append(st.lines);
    std::vector<bool> used(st.values.size(), false);
    emitValues(st, used, out.size());
  }
  return out;
}

}  // namespace morvisto
