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

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

size_t IniDoc::CaseHash::operator()(std::string_view s) const {
  // FNV-1a over the lower-cased bytes.
  uint64_t h = 1469598103934665603ull;
  for (char c : s) {
    h ^= static_cast<unsigned char>(Lower(c));
    h *= 1099511628211ull;
  }
  return static_cast<size_t>(h);
}

bool IniDoc::CaseEqual::operator()(std::string_view a, std::string_view b) const {
  return SameName(a, b);
}

std::string_view IniDoc::Line::Key() const { return Trim(View().substr(0, eq)); }

IniDoc::IniDoc(std::string bytes) {
  auto owned = std::make_shared<const std::string>(std::move(bytes));
  m_buffers.push_back(owned);
  Parse(*owned);
}

void IniDoc::Parse(std::string_view data) {
  if (data.starts_with(kBom)) {
    m_bom = true;
    data.remove_prefix(kBom.size());
  }
  m_sections.emplace_back();  // lines before the first section
  const char* p = data.data();
  const char* end = p + data.size();
  const bool hasCr = std::memchr(p, '\r', data.size()) != nullptr;
  bool newlineKnown = false;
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
    line.text = p;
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
    std::string_view view = line.View();
    size_t first = 0;
    while (first < view.size() && IsBlank(view[first])) ++first;
    if (first < view.size() && view[first] == '[') {
      std::string_view rest = view.substr(first + 1);
      size_t close = rest.find(']');
      Section s;
      s.name = Trim(rest.substr(0, close));
      s.header = line;
      m_sections.push_back(std::move(s));
      IndexSection(static_cast<int>(m_sections.size()) - 1);
    } else {
      if (first < view.size() && view[first] != ';' && view[first] != '#') {
        const void* eq = std::memchr(view.data() + first, '=', view.size() - first);
        if (eq != nullptr) line.eq = static_cast<uint32_t>(static_cast<const char*>(eq) - p);
      }
      m_sections.back().body.push_back(line);
    }
    p = next;
  }
}

void IniDoc::IndexSection(int index) {
  if (!m_index.try_emplace(m_sections[index].name, index).second) m_duplicateSections = true;
}

int IniDoc::FindSection(std::string_view name) const {
  auto it = m_index.find(name);
  return it == m_index.end() ? -1 : it->second;
}

const IniDoc::Line* IniDoc::FindKey(int section, std::string_view key) const {
  for (const Line& line : m_sections[section].body) {
    if (line.IsKey() && SameName(line.Key(), key)) return &line;
  }
  return nullptr;
}

const char* IniDoc::Keep(std::string text) {
  auto owned = std::make_shared<const std::string>(std::move(text));
  m_buffers.push_back(owned);
  return owned->data();
}

int IniDoc::AddSection(std::string_view name) {
  std::string header = "[" + std::string(name) + "]";
  Section s;
  s.header.text = Keep(std::move(header));
  s.header.size = static_cast<uint32_t>(name.size() + 2);
  s.header.term = m_newline;
  s.name = std::string_view(s.header.text + 1, name.size());
  m_sections.push_back(std::move(s));
  int index = static_cast<int>(m_sections.size()) - 1;
  IndexSection(index);
  return index;
}

void IniDoc::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  int index = FindSection(section);
  if (index < 0) index = AddSection(section);
  std::vector<Line>& body = m_sections[index].body;
  auto found = std::find_if(body.begin(), body.end(), [&](const Line& line) {
    return line.IsKey() && SameName(line.Key(), key);
  });
  std::string_view keyText = found != body.end() ? found->Key() : key;
  std::string text;
  text.reserve(keyText.size() + 1 + value.size());
  text.append(keyText).append("=").append(value);
  // A value is one line: a line break in it would start a new key or section.
  std::replace_if(
      text.begin() + keyText.size() + 1, text.end(), [](char c) { return c == '\n' || c == '\r'; },
      ' ');
  Line line;
  line.size = static_cast<uint32_t>(text.size());
  line.eq = static_cast<uint32_t>(keyText.size());
  line.text = Keep(std::move(text));
  if (found != body.end()) {
    line.term = found->term;
    *found = line;
    return;
  }
  line.term = m_newline;
  auto last = std::find_if(body.rbegin(), body.rend(),
                           [](const Line& l) { return !Trim(l.View()).empty(); });
  body.insert(last.base(), line);
}

bool IniDoc::EraseSection(std::string_view name) {
  int index = FindSection(name);
  if (index < 0) return false;
  m_index.erase(m_sections[index].name);
  m_sections[index].erased = true;
  if (m_duplicateSections) {
    for (Section& s : m_sections) {
      if (!s.erased && s.header.text != nullptr && SameName(s.name, name)) s.erased = true;
    }
  }
  return true;
}

void IniDoc::RenameSection(std::string_view from, std::string_view to) {
  int index = FindSection(from);
  if (index < 0) return;
  m_index.erase(m_sections[index].name);
  const char* header = Keep("[" + std::string(to) + "]");
  auto rename = [&](Section& s) {
    s.header.text = header;
    s.header.size = static_cast<uint32_t>(to.size() + 2);
    s.name = std::string_view(header + 1, to.size());
  };
  // Later sections of the same name go along, so the first one stays the one that is read.
  if (m_duplicateSections) {
    for (size_t i = index + 1; i < m_sections.size(); ++i) {
      Section& s = m_sections[i];
      if (!s.erased && s.header.text != nullptr && SameName(s.name, from)) rename(s);
    }
  }
  rename(m_sections[index]);
  IndexSection(index);
}

std::string IniDoc::Serialize() const {
  size_t total = m_bom ? kBom.size() : 0;
  for (const Section& s : m_sections) {
    if (s.erased) continue;
    total += s.header.size + 2;
    for (const Line& line : s.body) total += line.size + 2;
  }
  std::string out;
  out.reserve(total);
  if (m_bom) out.append(kBom);
  bool pendingBreak = false;  // the previous line had no line end of its own
  auto emit = [&](const Line& line) {
    if (pendingBreak) out.append(kLineEnds[m_newline]);
    out.append(line.text, line.size);
    out.append(kLineEnds[line.term]);
    pendingBreak = line.term == 0;
  };
  for (const Section& s : m_sections) {
    if (s.erased) continue;
    if (s.header.text != nullptr) emit(s.header);
    for (const Line& line : s.body) emit(line);
  }
  return out;
}

}  // namespace morvisto
