#include "store/ini_doc.h"

#include <algorithm>
#include <cstring>

namespace morvisto {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnds[] = {"", "\n", "\r\n", "\r"};

inline char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// FNV-1a over the lower-cased bytes, with a final mix: the table uses the low bits, which
// FNV alone leaves weak for names that differ only in their last digits.
uint32_t NameHash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) {
    h ^= static_cast<unsigned char>(Lower(c));
    h *= 16777619u;
  }
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

IniDoc::IniDoc() : IniDoc(std::make_shared<const std::string>()) {}

IniDoc::IniDoc(std::shared_ptr<const std::string> bytes) : m_bytes(std::move(bytes)) { Parse(); }

std::string_view IniDoc::Text(const Line& line) const {
  const char* base = line.inArena ? m_arena.data() : m_bytes->data();
  return {base + line.offset, line.size};
}

std::string_view IniDoc::Name(const Section& s) const {
  const char* base = s.nameInArena ? m_arena.data() : m_bytes->data();
  return {base + s.nameOffset, s.nameSize};
}

std::string_view IniDoc::Key(const Line& line) const { return Trim(Text(line).substr(0, line.eq)); }

void IniDoc::SetName(Section& s, std::string_view name, uint32_t offset, bool inArena) {
  s.nameOffset = offset;
  s.nameSize = static_cast<uint32_t>(name.size());
  s.nameInArena = inArena;
  s.hash = NameHash(name);
}

void IniDoc::Parse() {
  std::string_view data = *m_bytes;
  size_t start = 0;
  if (data.starts_with(kBom)) {
    m_bom = true;
    start = kBom.size();
  }
  const char* base = data.data();
  const char* p = base + start;
  const char* end = base + data.size();
  const bool hasCr = std::memchr(p, '\r', end - p) != nullptr;
  bool newlineKnown = false;
  // Generous guesses (untouched reserve costs no memory): a growing copy of 400,000 lines does.
  m_lines.reserve(static_cast<size_t>(end - p) / 12 + 1);
  m_sections.reserve(static_cast<size_t>(end - p) / 48 + 2);
  m_sections.push_back(Section{});  // the lines before the first section
  while (p < end) {
    const char* eol;
    if (hasCr) {
      eol = p;
      while (eol < end && *eol != '\n' && *eol != '\r') ++eol;
    } else {
      eol = static_cast<const char*>(std::memchr(p, '\n', end - p));
      if (eol == nullptr) eol = end;
    }
    Line line;
    line.offset = static_cast<uint32_t>(p - base);
    line.size = static_cast<uint32_t>(eol - p);
    const char* next = eol;
    if (eol < end) {
      if (*eol == '\n') {
        line.term = 1, next = eol + 1;
      } else if (eol + 1 < end && eol[1] == '\n') {
        line.term = 2, next = eol + 2;
      } else {
        line.term = 3, next = eol + 1;
      }
      if (!newlineKnown) m_newline = line.term, newlineKnown = true;
    }
    const char* first = p;
    while (first < eol && IsBlank(*first)) ++first;
    if (first < eol && *first == '[') {
      m_sections.back().end = static_cast<uint32_t>(m_lines.size());
      std::string_view rest(first + 1, eol - first - 1);
      rest = rest.substr(0, rest.find(']'));
      const std::string_view name = Trim(rest);
      Section s;
      SetName(s, name, static_cast<uint32_t>(name.data() - base), false);
      s.header = static_cast<uint32_t>(m_lines.size());
      s.begin = s.end = s.header + 1;
      m_lines.push_back(line);
      m_sections.push_back(s);
    } else {
      if (first < eol && *first != ';' && *first != '#') {
        const void* eq = std::memchr(first, '=', eol - first);
        if (eq != nullptr) line.eq = static_cast<uint32_t>(static_cast<const char*>(eq) - p);
      }
      m_lines.push_back(line);
    }
    p = next;
  }
  m_sections.back().end = static_cast<uint32_t>(m_lines.size());
  size_t capacity = 16;
  while (capacity < m_sections.size() * 2) capacity *= 2;
  m_table.assign(capacity, kNone);
  for (uint32_t i = 1; i < m_sections.size(); ++i) TableInsert(i);
}

void IniDoc::TableInsert(uint32_t section) {
  if ((m_tableCount + 1) * 2 > m_table.size()) TableGrow();
  const Section& s = m_sections[section];
  const size_t mask = m_table.size() - 1;
  for (size_t i = s.hash & mask;; i = (i + 1) & mask) {
    if (m_table[i] == kNone) {
      m_table[i] = section;
      ++m_tableCount;
      return;
    }
    const Section& other = m_sections[m_table[i]];
    if (other.hash == s.hash && SameName(Name(other), Name(s))) {
      m_duplicateSections = true;  // the first one keeps the name
      return;
    }
  }
}

void IniDoc::TableGrow() {
  std::vector<uint32_t> old(m_table.size() * 2, kNone);
  old.swap(m_table);
  m_tableCount = 0;
  for (uint32_t section : old) {
    if (section != kNone) TableInsert(section);
  }
}

void IniDoc::TableRemove(uint32_t section) {
  const size_t mask = m_table.size() - 1;
  size_t i = m_sections[section].hash & mask;
  while (m_table[i] != section) {
    if (m_table[i] == kNone) return;
    i = (i + 1) & mask;
  }
  // Backward-shift deletion keeps every probe sequence unbroken.
  m_table[i] = kNone;
  --m_tableCount;
  for (size_t j = (i + 1) & mask; m_table[j] != kNone; j = (j + 1) & mask) {
    const size_t home = m_sections[m_table[j]].hash & mask;
    const bool movable = (j > i) ? (home <= i || home > j) : (home <= i && home > j);
    if (movable) {
      m_table[i] = m_table[j];
      m_table[j] = kNone;
      i = j;
    }
  }
}

int IniDoc::FindSection(std::string_view name) const {
  const uint32_t hash = NameHash(name);
  const size_t mask = m_table.size() - 1;
  for (size_t i = hash & mask; m_table[i] != kNone; i = (i + 1) & mask) {
    const Section& s = m_sections[m_table[i]];
    if (s.hash == hash && SameName(Name(s), name)) return static_cast<int>(m_table[i]);
  }
  return -1;
}

bool IniDoc::IsLive(int section) const {
  const Section& s = m_sections[section];
  return !s.erased && s.header != kNone;
}

std::string_view IniDoc::SectionName(int section) const { return Name(m_sections[section]); }

int IniDoc::FindKeyLine(int section, std::string_view key) const {
  const Section& s = m_sections[section];
  for (uint32_t i = s.begin; i < s.end; ++i) {
    if (m_lines[i].eq != kNone && SameName(Key(m_lines[i]), key)) return static_cast<int>(i);
  }
  return -1;
}

std::optional<std::string_view> IniDoc::RawValue(int section, std::string_view key) const {
  const int line = FindKeyLine(section, key);
  if (line < 0) return std::nullopt;
  return Text(m_lines[line]).substr(m_lines[line].eq + 1);
}

std::vector<std::string_view> IniDoc::Keys(int section) const {
  std::vector<std::string_view> keys;
  const Section& s = m_sections[section];
  for (uint32_t i = s.begin; i < s.end; ++i) {
    if (m_lines[i].eq != kNone) keys.push_back(Key(m_lines[i]));
  }
  return keys;
}

IniDoc::Line IniDoc::ArenaLine(std::string_view text, uint32_t eq, uint8_t term) {
  Line line;
  line.offset = static_cast<uint32_t>(m_arena.size());
  line.size = static_cast<uint32_t>(text.size());
  line.eq = eq;
  line.term = term;
  line.inArena = true;
  m_arena.append(text);
  return line;
}

int IniDoc::AddSection(std::string_view name) {
  Section s;
  s.header = static_cast<uint32_t>(m_lines.size());
  s.begin = s.end = s.header + 1;
  const Line header = ArenaLine("[" + std::string(name) + "]", kNone, m_newline);
  m_lines.push_back(header);
  SetName(s, name, header.offset + 1, true);
  m_sections.push_back(s);
  const auto index = static_cast<uint32_t>(m_sections.size() - 1);
  TableInsert(index);
  return static_cast<int>(index);
}

void IniDoc::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  int index = FindSection(section);
  if (index < 0) index = AddSection(section);
  const int found = FindKeyLine(index, key);
  std::string text(found >= 0 ? Key(m_lines[found]) : key);
  const auto eq = static_cast<uint32_t>(text.size());
  text.append("=").append(value);
  // A value is one line: a line break in it would start a new key or section.
  std::replace_if(
      text.begin() + eq + 1, text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  if (found >= 0) {
    m_lines[found] = ArenaLine(text, eq, m_lines[found].term);
    return;
  }
  Section& s = m_sections[index];
  uint32_t at = s.end;
  while (at > s.begin && Trim(Text(m_lines[at - 1])).empty()) --at;
  m_lines.insert(m_lines.begin() + at, ArenaLine(text, eq, m_newline));
  ++s.end;
  // The sections after this one start one line later.
  for (size_t i = index + 1; i < m_sections.size(); ++i) {
    Section& later = m_sections[i];
    ++later.header, ++later.begin, ++later.end;
  }
}

bool IniDoc::EraseSection(std::string_view name) {
  const int index = FindSection(name);
  if (index < 0) return false;
  TableRemove(index);
  m_sections[index].erased = true;
  if (m_duplicateSections) {
    for (size_t i = index + 1; i < m_sections.size(); ++i) {
      if (IsLive(static_cast<int>(i)) && SameName(Name(m_sections[i]), name)) {
        m_sections[i].erased = true;
      }
    }
  }
  return true;
}

void IniDoc::RenameSection(std::string_view from, std::string_view to) {
  const int index = FindSection(from);
  if (index >= 0) RenameSectionAt(index, to);
}

void IniDoc::RenameSectionAt(int index, std::string_view to) {
  TableRemove(index);
  const std::string from(Name(m_sections[index]));
  const uint32_t offset = static_cast<uint32_t>(m_arena.size());
  m_arena.append("[").append(to).append("]");
  auto rename = [&](Section& s) {
    m_lines[s.header] =
        Line{offset, static_cast<uint32_t>(to.size() + 2), kNone, m_lines[s.header].term, true};
    SetName(s, to, offset + 1, true);
  };
  if (m_duplicateSections) {
    for (size_t i = index + 1; i < m_sections.size(); ++i) {
      Section& s = m_sections[i];
      if (IsLive(static_cast<int>(i)) && SameName(Name(s), from)) rename(s);
    }
  }
  rename(m_sections[index]);
  TableInsert(index);
}

std::string IniDoc::Serialize() const {
  std::string out;
  out.reserve(m_bytes->size() + m_arena.size() + 64);
  if (m_bom) out.append(kBom);
  bool pendingBreak = false;  // the previous line had no line end of its own
  auto emit = [&](const Line& line) {
    if (pendingBreak) out.append(kLineEnds[m_newline]);
    out.append(Text(line));
    out.append(kLineEnds[line.term]);
    pendingBreak = line.term == 0;
  };
  for (const Section& s : m_sections) {
    if (s.erased) continue;
    if (s.header != kNone) emit(m_lines[s.header]);
    for (uint32_t i = s.begin; i < s.end; ++i) emit(m_lines[i]);
  }
  return out;
}

}  // namespace morvisto
