// SPDX-License-Identifier: MIT
#include "store/ini_doc.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "store/fast_path_check.h"
#include "store/ini_scan.h"

namespace morvisto {
namespace {

using ini_scan::NextBracketCrOrLf;
using ini_scan::NextBracketOrCr;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Whether a key line can have this name: a line's key is the text before its first "=" without
// the blanks around it, and a line that starts with ";" or "#" holds none.
bool KeyLinesCanHold(std::string_view name) {
  if (name.find_first_of("=\r\n") != std::string_view::npos) return false;
  if (name.empty()) return true;
  return !IsBlank(name.front()) && !IsBlank(name.back()) && name[0] != ';' && name[0] != '#';
}

// Where the value begins when the line starting at p is a key line of that name (a name key
// lines can hold: none of its bytes ends a line), else null: blanks, the name in any ASCII
// letter case, blanks, "=".
const char* ValueOfKey(const char* p, const char* end, std::string_view name) {
  while (p < end && IsBlank(*p)) ++p;
  if (static_cast<size_t>(end - p) <= name.size()) return nullptr;
  for (const char c : name) {
    if (LowerAscii(*p) != LowerAscii(c)) return nullptr;
    ++p;
  }
  while (p < end && IsBlank(*p)) ++p;
  return p < end && *p == '=' ? p + 1 : nullptr;
}

// Where the line starting at p ends before `end`: at its LF, or (in a file with CRs) at its CR
// or LF; `end` when the line has no end.
const char* LineStop(const char* p, const char* end, bool hasCr) {
  if (hasCr) {
    while (p < end && *p != '\n' && *p != '\r') ++p;
    return p;
  }
  const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p));
  return lf == nullptr ? end : static_cast<const char*>(lf);
}

// Whether a table of `capacity` slots takes `sections` names at most seven eighths full: probes
// stay short (each slot holds its name's hash, so a probe reads the table alone), and the table,
// eight bytes a slot, stays small enough that a file of short sections keeps within four times
// its size in memory.
bool Fits(size_t capacity, size_t sections) { return capacity * 7 >= sections * 8; }

}  // namespace

IniDoc::IniDoc(std::string bytes, NotedKeys noted)
    : m_owned(std::move(bytes)), m_bytes(m_owned), m_notedNames(noted) {
  SectionLayout found = noted[0].empty() && noted[1].empty() ? Scan<false>() : Scan<true>();
  Build(std::move(found.sections), found.hasCr, found.changes, nullptr);
  if constexpr (kCheckFastPaths) CheckNoted();
}

IniDoc::IniDoc(RawBytes bytes, NotedKeys noted)
    : m_raw(std::move(bytes)), m_bytes(m_raw.View()), m_notedNames(noted) {
  SectionLayout found = noted[0].empty() && noted[1].empty() ? Scan<false>() : Scan<true>();
  Build(std::move(found.sections), found.hasCr, found.changes, nullptr);
  if constexpr (kCheckFastPaths) CheckNoted();
}

IniDoc::IniDoc(RawBytes bytes, std::vector<SectionSpan> sections, bool hasCr,
               const SectionChanges& changes, const IniDoc* before)
    : m_raw(std::move(bytes)), m_bytes(m_raw.View()) {
  Build(std::move(sections), hasCr, changes, before);
  if constexpr (kCheckFastPaths) {
    CheckAgainstParse(changes.Listed()        ? "parse from a save's layout"
                      : changes.FromNothing() ? "parse from given sections"
                                              : "parse of a hand edit",
                      before != nullptr ? *before : *this);
  }
}

void IniDoc::Build(std::vector<SectionSpan> sections, bool hasCr, const SectionChanges& changes,
                   const IniDoc* before) {
  m_hasCr = hasCr;
  m_sections = std::move(sections);
  if (m_sections.empty()) m_sections.push_back(Section{});
  if (before == nullptr || changes.FromNothing() || !changes.Describes(m_sections.size()) ||
      !TakeTable(*before, changes)) {
    FillTable();
  }
}

bool IniDoc::TakeTable(const IniDoc& before, const SectionChanges& changes) {
  const size_t old = before.SectionCount();
  if (old <= 1) return false;
  const size_t same = std::max<size_t>(1, changes.NamesKept(old));
  if (same == old) {
    // The sections of the file before are still the first ones, under their names (a save
    // that added sections or rewrote keys of some, a hand edit): the table serves as it is.
    if (!Fits(before.m_table.size(), m_sections.size() + before.m_gone)) return false;
    m_table = before.m_table;
    m_hidden = before.m_hidden;
    m_gone = before.m_gone;
    FillTable(static_cast<uint32_t>(old));
    return true;
  }
  // Names moved (sections renumbered, erased): each slot is pointed to the section that has
  // its name now, or marked gone, without a look at any name; the names not known that way
  // are added. A file with hidden sections is read afresh (which of them is hidden may change).
  if (!before.m_hidden.empty()) return false;
  std::vector<uint32_t> movedTo(old, 0);
  std::vector<uint32_t> added;
  for (size_t n = 1; n < m_sections.size(); ++n) {
    const int32_t from = changes.NameOf(n);
    if (from > 0 && static_cast<size_t>(from) < old && movedTo[from] == 0) {
      movedTo[from] = static_cast<uint32_t>(n);
    } else {
      added.push_back(static_cast<uint32_t>(n));
    }
  }
  m_table.reserve(before.m_table.size());
  PreferHugePages(m_table.data(), before.m_table.size() * sizeof(Slot));
  m_table.assign(before.m_table.begin(), before.m_table.end());
  m_gone = before.m_gone;
  for (Slot& slot : m_table) {
    if (slot.section == 0 || slot.section == kGone) continue;
    slot.section = movedTo[slot.section];
    if (slot.section == 0) {
      slot.section = kGone;
      ++m_gone;
    }
  }
  if (!Fits(m_table.size(), m_sections.size() + m_gone)) return false;
  for (const uint32_t n : added) Insert(n, Hash(SectionName(n)));
  return true;
}

std::string_view IniDoc::Newline() const {
  const size_t at = m_bytes.find_first_of("\r\n");
  if (at == std::string_view::npos || m_bytes[at] == '\n') return "\n";
  return at + 1 < m_bytes.size() && m_bytes[at + 1] == '\n' ? "\r\n" : "\r";
}

// FNV-1a over the lower-cased bytes with a final mix: the table uses the low bits, which FNV
// alone leaves weak for names that differ only in their last digits.
uint32_t IniDoc::Hash(std::string_view name) {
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

template <bool kNote>
SectionLayout IniDoc::Scan() {
  SectionLayout found;
  std::vector<Section>& sections = found.sections;
  bool& hasCr = found.hasCr;
  const char* base = m_bytes.data();
  const char* end = base + m_bytes.size();
  const char* first = base + (m_bytes.starts_with(kBom) ? kBom.size() : 0);
  // Room for as many sections as the bytes could hold ("[]" and a line end each): the vector
  // never moves while it fills, and the pages it does not fill are never touched.
  sections.reserve(m_bytes.size() / 3 + 2);
  PreferHugePages(sections.data(), sections.capacity() * sizeof(Section));
  sections.push_back(Section{});  // the lines before the first section
  if (kNote) {
    m_noted.reserve(m_bytes.size() / 3 + 2);
    PreferHugePages(m_noted.data(), m_noted.capacity() * sizeof(m_noted[0]));
    m_noted.push_back({0, 0});
  }
  // A line starts at `line`: when it is the first key line of a noted name in its section
  // (never in the lines before the first section), where its value begins is noted.
  const auto note = [&](const char* line) {
    if (!kNote || sections.size() == 1 || line >= end) return;
    std::array<uint16_t, 2>& at = m_noted.back();
    for (size_t k = 0; k < 2; ++k) {
      if (at[k] != 0 || m_notedNames[k].empty()) continue;
      if (const char* v = ValueOfKey(line, end, m_notedNames[k])) {
        const size_t from = static_cast<size_t>(v - base) - sections.back().body;
        at[k] = static_cast<uint16_t>(std::min<size_t>(from, kFar));
      }
    }
  };
  // Only section headers are looked for: a "[" that starts a line (after blanks) and is
  // followed by a "]" on the same line. Each byte is looked at once; a header's name again
  // when the table is filled.
  for (const char* p = first; p < end;) {
    const char* open = kNote ? NextBracketCrOrLf(p, end) : NextBracketOrCr(p, end);
    if (open == end) break;
    if (kNote && *open == '\n') {
      p = open + 1;
      note(p);
      continue;
    }
    if (*open == '\r') {
      hasCr = true;
      p = open + 1;
      // A CR LF is one line end: the LF notes the line after it.
      if (kNote && !(p < end && *p == '\n')) note(p);
      continue;
    }
    const char* start = open;
    while (start > first && IsBlank(start[-1])) --start;
    if (start != first && start[-1] != '\n' && start[-1] != '\r') {
      p = open + 1;
      continue;
    }
    const char* close = nullptr;
    const char* eol = open + 1;
    for (; eol < end && *eol != '\n' && *eol != '\r'; ++eol) {
      if (close == nullptr && *eol == ']') close = eol;
    }
    if (close == nullptr) {  // an ordinary line; its line end is looked at from here
      p = eol;
      continue;
    }
    const char* next = eol;
    if (next < end && *next == '\r') {
      hasCr = true;
      next += next + 1 < end && next[1] == '\n' ? 2 : 1;
    } else if (next < end) {
      ++next;
    }
    sections.push_back({static_cast<uint32_t>(start - base), static_cast<uint32_t>(next - base)});
    if (kNote) {
      m_noted.push_back({0, 0});
      note(next);
    }
    p = next;
  }
  return found;
}

void IniDoc::FillTable(uint32_t from) {
  size_t capacity = 16;
  int bits = 4;
  while (!Fits(capacity, m_sections.size())) capacity *= 2, ++bits;
  if (from > 1) capacity = m_table.size();  // the table made for the sections before
  if (from <= 1) {
    m_table.reserve(capacity);
    PreferHugePages(m_table.data(), capacity * sizeof(Slot));
    m_table.assign(capacity, Slot{});
    m_hidden.clear();
    m_gone = 0;
  }
  const size_t mask = capacity - 1;
  auto insert = [this](uint32_t n, uint32_t hash) { Insert(n, hash); };
  const uint32_t count = static_cast<uint32_t>(m_sections.size());
  constexpr int kRegionBits = 12;
  if (from > 1 || bits <= kRegionBits + 4) {
    for (uint32_t n = from; n < count; ++n) insert(n, Hash(SectionName(n)));
    return;
  }
  // A large table is filled from front to back, not at random: for a run of sections at a
  // time, the names' hashes (the headers in file order), then the sections put in order of the
  // region of the table where their probes start, by a stable counting sort (sections of one
  // name keep their file order, so the first one keeps the name), then inserted region by
  // region. Runs keep the scratch memory small.
  constexpr uint32_t kRun = uint32_t{1} << 18;
  const int shift = bits - kRegionBits;
  std::vector<uint32_t> hashes(std::min(kRun, count));
  std::vector<uint32_t> order(hashes.size());
  std::vector<uint32_t> start((size_t{1} << kRegionBits) + 1);
  for (uint32_t first = 1; first < count; first += kRun) {
    const uint32_t last = std::min(count, first + kRun);
    std::fill(start.begin(), start.end(), 0);
    for (uint32_t n = first; n < last; ++n) {
      const uint32_t hash = Hash(SectionName(n));
      hashes[n - first] = hash;
      ++start[((hash & mask) >> shift) + 1];
    }
    for (size_t r = 1; r < start.size(); ++r) start[r] += start[r - 1];
    for (uint32_t n = first; n < last; ++n) {
      order[start[(hashes[n - first] & mask) >> shift]++] = n;
    }
    for (uint32_t k = 0; k < last - first; ++k) insert(order[k], hashes[order[k] - first]);
  }
  std::sort(m_hidden.begin(), m_hidden.end());
}

void IniDoc::Insert(uint32_t n, uint32_t hash) {
  const size_t mask = m_table.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Slot& slot = m_table[i];
    if (slot.section == 0) {
      slot = Slot{n, hash};
      return;
    }
    if (slot.section != kGone && slot.hash == hash && NameIs(slot.section, SectionName(n))) {
      m_hidden.push_back(n);  // the first one keeps the name
      return;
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
  if (m_hidden.empty()) return false;
  return std::binary_search(m_hidden.begin(), m_hidden.end(), static_cast<uint32_t>(section));
}

int IniDoc::FindSection(std::string_view name) const {
  const size_t mask = m_table.size() - 1;
  const uint32_t hash = Hash(name);
  for (size_t i = hash & mask; m_table[i].section != 0; i = (i + 1) & mask) {
    const Slot& slot = m_table[i];
    if (slot.hash == hash && slot.section != kGone && NameIs(slot.section, name)) {
      return static_cast<int>(slot.section);
    }
  }
  return -1;
}

IniDoc::Line IniDoc::LineAt(size_t begin, size_t limit) const {
  const char* p = m_bytes.data() + begin;
  const char* end = m_bytes.data() + limit;
  const char* eol = LineStop(p, end, m_hasCr);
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

void IniDoc::FirstValues(size_t section, std::initializer_list<std::string_view> names,
                         std::optional<std::string_view>* values) const {
  if (!m_noted.empty() && section > 0) {
    // Every name one the scan noted: no look at the lines.
    size_t k = 0;
    for (; k < names.size(); ++k) {
      const std::string_view name = names.begin()[k];
      if (!m_notedNames[0].empty() && SameName(name, m_notedNames[0])) {
        values[k] = NotedValue(section, 0);
      } else if (!m_notedNames[1].empty() && SameName(name, m_notedNames[1])) {
        values[k] = NotedValue(section, 1);
      } else {
        break;
      }
    }
    if (k == names.size()) return;
  }
  size_t missing = 0;
  for (size_t k = 0; k < names.size(); ++k) {
    values[k].reset();
    missing += KeyLinesCanHold(names.begin()[k]) ? 1 : 0;
  }
  const char* p = m_bytes.data() + BodyBegin(section);
  const char* const end = m_bytes.data() + End(section);
  while (p < end && missing > 0) {
    const char* eol = LineStop(p, end, m_hasCr);
    for (size_t k = 0; k < names.size(); ++k) {
      if (values[k] || !KeyLinesCanHold(names.begin()[k])) continue;
      if (const char* v = ValueOfKey(p, eol, names.begin()[k])) {
        values[k] = CleanValue(std::string_view(v, static_cast<size_t>(eol - v)));
        --missing;
      }
    }
    p = eol;
    if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
  }
}

std::optional<std::string_view> IniDoc::NotedValue(size_t section, size_t k) const {
  const uint16_t at = m_noted[section][k];
  if (at == 0) return std::nullopt;
  if (at == kFar) return LinesValue(section, m_notedNames[k]);
  const char* p = m_bytes.data() + BodyBegin(section) + at;
  const char* const end = m_bytes.data() + End(section);
  const char* eol = LineStop(p, end, m_hasCr);
  return CleanValue(std::string_view(p, static_cast<size_t>(eol - p)));
}

std::optional<std::string_view> IniDoc::LinesValue(size_t section, std::string_view name) const {
  const char* p = m_bytes.data() + BodyBegin(section);
  const char* const end = m_bytes.data() + End(section);
  while (p < end) {
    const char* eol = p;
    while (eol < end && *eol != '\n' && !(m_hasCr && *eol == '\r')) ++eol;
    if (const char* v = ValueOfKey(p, eol, name)) {
      return CleanValue(std::string_view(v, static_cast<size_t>(eol - v)));
    }
    p = eol;
    if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
  }
  return std::nullopt;
}

void IniDoc::CheckNoted() const {
  if (m_noted.empty()) return;
  if (m_noted.size() != m_sections.size()) {
    FastPathDiffers("keys noted by the scan", "the number of sections noted",
                    std::to_string(m_noted.size()), std::to_string(m_sections.size()));
  }
  for (size_t n = 1; n < m_sections.size(); ++n) {
    for (size_t k = 0; k < 2; ++k) {
      if (m_notedNames[k].empty()) continue;
      const auto read = LinesValue(n, m_notedNames[k]);
      const auto noted = NotedValue(n, k);
      if (noted != read) {
        FastPathDiffers(
            "keys noted by the scan",
            "the value of [" + std::string(SectionName(n)) + "] " + std::string(m_notedNames[k]),
            noted ? std::string(*noted) : "none", read ? std::string(*read) : "none");
      }
    }
  }
}

std::optional<std::string_view> IniDoc::Value(size_t section, std::string_view key) const {
  std::optional<std::string_view> value;
  FirstValues(section, {key}, &value);
  return value;
}

}  // namespace morvisto
