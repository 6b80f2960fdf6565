// SPDX-License-Identifier: MIT
#include "store/ini_doc.h"

#include <algorithm>
#include <cstring>

namespace morvisto {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

IniDoc::IniDoc(std::string bytes) : m_bytes(std::move(bytes)) { Parse(); }

std::string_view IniDoc::Newline() const {
  const size_t at = m_bytes.find_first_of("\r\n");
  if (at == std::string::npos || m_bytes[at] == '\n') return "\n";
  return at + 1 < m_bytes.size() && m_bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

// FNV-1a over the lower-cased bytes with a final mix: the table uses the low bits, which FNV
// alone leaves weak for names that differ only in their last digits.
uint32_t IniDoc::Hash(std::string_view name) const {
  uint32_t h = 2166136261u;
  for (char c : name) {
    h ^= static_cast<unsigned char>(LowerAscii(c));
    h *= 16777619u;
  }
  h ^= h >> 16;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

void IniDoc::Parse() {
  const char* base = m_bytes.data();
  const char* end = base + m_bytes.size();
  const char* first = base + (m_bytes.starts_with(kBom) ? kBom.size() : 0);
  m_hasCr = std::memchr(base, '\r', m_bytes.size()) != nullptr;
  m_sections.push_back(Section{});  // the lines before the first section
  // Only section headers are looked for: a "[" that starts a line (after blanks) and is
  // followed by a "]" on the same line.
  for (const char* p = first; p < end;) {
    const char* open = static_cast<const char*>(std::memchr(p, '[', end - p));
    if (open == nullptr) break;
    const char* start = open;
    while (start > first && IsBlank(start[-1])) --start;
    const char* eol = open;
    if (m_hasCr) {
      while (eol < end && *eol != '\n' && *eol != '\r') ++eol;
    } else {
      eol = static_cast<const char*>(std::memchr(open, '\n', end - open));
      if (eol == nullptr) eol = end;
    }
    const bool lineStart = start == first || start[-1] == '\n' || start[-1] == '\r';
    if (lineStart && std::memchr(open, ']', eol - open) != nullptr) {
      const char* next = eol;
      if (next < end) next += (*next == '\r' && next + 1 < end && next[1] == '\n') ? 2 : 1;
      m_sections.push_back(
          {static_cast<uint32_t>(start - base), static_cast<uint32_t>(next - base)});
      p = next;
    } else {
      p = open + 1;
    }
  }
  size_t capacity = 16;
  while (capacity < m_sections.size() * 2) capacity *= 2;
  m_table.assign(capacity, 0);
  const size_t mask = capacity - 1;
  for (uint32_t n = 1; n < m_sections.size(); ++n) {
    const std::string_view name = SectionName(n);
    for (size_t i = Hash(name) & mask;; i = (i + 1) & mask) {
      if (m_table[i] == 0) {
        m_table[i] = n;
        break;
      }
      if (NameIs(m_table[i], name)) {
        m_hidden.push_back(n);  // the first one keeps the name
        break;
      }
    }
  }
}

size_t IniDoc::End(size_t section) const {
  return section + 1 < m_sections.size() ? m_sections[section + 1].header : m_bytes.size();
}

std::string_view IniDoc::SectionName(size_t section) const {
  if (section == 0) return {};
  // Names are short: plain loops beat library searches here. The header holds a "[" and a "]".
  const Section& s = m_sections[section];
  const char* p = m_bytes.data() + s.header;
  while (*p != '[') ++p;
  ++p;
  while (IsBlank(*p)) ++p;
  const char* end = p;
  while (*end != ']') ++end;
  while (end > p && IsBlank(end[-1])) --end;
  return {p, static_cast<size_t>(end - p)};
}

bool IniDoc::NameIs(size_t section, std::string_view name) const {
  const char* p = m_bytes.data() + m_sections[section].header;
  while (*p != '[') ++p;
  ++p;
  while (IsBlank(*p)) ++p;
  for (const char c : name) {
    if (*p == ']' || LowerAscii(*p) != LowerAscii(c)) return false;
    ++p;
  }
  while (IsBlank(*p)) ++p;
  return *p == ']';
}

bool IniDoc::IsHidden(size_t section) const {
  return std::binary_search(m_hidden.begin(), m_hidden.end(), static_cast<uint32_t>(section));
}

int IniDoc::FindSection(std::string_view name) const {
  const size_t mask = m_table.size() - 1;
  for (size_t i = Hash(name) & mask; m_table[i] != 0; i = (i + 1) & mask) {
    if (NameIs(m_table[i], name)) return static_cast<int>(m_table[i]);
  }
  return -1;
}

IniDoc::Line IniDoc::LineAt(size_t begin, size_t limit) const {
  const char* p = m_bytes.data() + begin;
  const char* end = m_bytes.data() + limit;
  const char* eol;
  if (m_hasCr) {
    eol = p;
    while (eol < end && *eol != '\n' && *eol != '\r') ++eol;
  } else {
    eol = static_cast<const char*>(std::memchr(p, '\n', end - p));
    if (eol == nullptr) eol = end;
  }
  Line line;
  line.text = std::string_view(p, eol - p);
  size_t term = 0;
  if (eol < end) term = (*eol == '\r' && eol + 1 < end && eol[1] == '\n') ? 2 : 1;
  line.end = std::string_view(eol, term);
  const std::string_view trimmed = TrimBlanks(line.text);
  if (!trimmed.empty() && trimmed[0] != ';' && trimmed[0] != '#') {
    const size_t eq = line.text.find('=');
    if (eq != std::string_view::npos) {
      line.isKey = true;
      line.key = TrimBlanks(line.text.substr(0, eq));
      line.value = line.text.substr(eq + 1);
    }
  }
  return line;
}

std::optional<std::string_view> IniDoc::RawValue(size_t section, std::string_view key) const {
  std::optional<std::string_view> found;
  ForEachLine(BodyBegin(section), End(section), [&](const Line& line) {
    if (line.isKey && SameName(line.key, key)) found = line.value;
    return !found.has_value();
  });
  return found;
}

}  // namespace morvisto
