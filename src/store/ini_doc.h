// SPDX-License-Identifier: MIT
// The parse of a profile (INI) file: where its sections are and how to find one by name.
// Private to the store (snapshot, data_file); the rest of the program reads through Snapshot
// and DataFile.
//
// REQUIRES: at most IniDoc::kMaxBytes bytes (offsets are 32-bit); the store refuses larger files
// long before (Snapshot::kMaxFileSize).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/file_io.h"
#include "store/ini_value.h"

namespace morvisto {

// Where a section's lines are in the bytes: its header line and the line after it.
struct SectionSpan {
  uint32_t header = 0;  // offset of the header line
  uint32_t body = 0;    // offset of the line after it
};

// What became of the sections of a file in the next one, the one description of a change that
// every way to the next parse makes (a save: DataFile::Serialize; a hand edit: IniDoc::EditOf
// and LayoutAfter; a parse from nothing: empty) and that the table of section names (IniDoc's
// constructor) and the record index (RecordIndex::Update) go by. Per section now: which section
// of the file before it is, whether its header or its lines were written anew, and which section
// of the file before had the name it has now.
//
// Two forms: listed, one Origin and one NameOf per section (a save); or kept, the first `kept`
// sections are those of the file before in their places under their names, the lines of those
// in `rewritten` (sorted) changed, and any later one added (a hand edit: no list of a million
// entries for one changed line).
struct SectionChanges {
  struct Origin {
    int32_t base = -1;       // the section of the file before it is, -1 for a section added
    bool renamed = false;    // its header was written anew
    bool rewritten = false;  // keys of it were written: its lines may differ
  };
  // Listed: per section now.
  std::vector<Origin> origin;
  // Listed: per section now, the section of the file before whose name it has now (its own
  // when not renamed, the one a renumbered section took the name of), -1 when not known so.
  std::vector<int32_t> nameOf;
  // Kept: see above.
  size_t kept = 0;
  std::vector<uint32_t> rewritten;

  // No section comes from a file before (a parse from nothing).
  bool FromNothing() const { return origin.empty() && kept == 0; }
  bool Listed() const { return !origin.empty(); }
  // Whether the description can be one of a file of `sections` sections.
  bool Describes(size_t sections) const {
    return Listed() ? origin.size() == sections && nameOf.size() == sections : kept <= sections;
  }
  Origin OriginOf(size_t section) const {
    if (Listed()) return origin[section];
    if (section >= kept) return {};
    return {static_cast<int32_t>(section), false, IsRewritten(section)};
  }
  int32_t NameOf(size_t section) const {
    if (Listed()) return nameOf[section];
    return section < kept ? static_cast<int32_t>(section) : -1;
  }
  // How many sections at the start (at most `most`) have the names of the sections of the file
  // before in the same places.
  size_t NamesKept(size_t most) const {
    if (!Listed()) return std::min(kept, most);
    size_t same = 0;
    while (same < most && same < nameOf.size() && nameOf[same] == static_cast<int32_t>(same)) {
      ++same;
    }
    return same;
  }
  // Whether the first `count` sections of the file before are the first sections now, in their
  // places, under their names.
  bool KeepsInPlace(size_t count) const {
    if (!Listed()) return count <= kept;
    if (origin.size() < count) return false;
    for (size_t i = 1; i < count; ++i) {
      if (origin[i].base != static_cast<int32_t>(i) || origin[i].renamed) return false;
    }
    return true;
  }

 private:
  bool IsRewritten(size_t section) const {
    return std::binary_search(rewritten.begin(), rewritten.end(), static_cast<uint32_t>(section));
  }
};

// Where the sections of bytes are and what became of those of the file before them: what a
// parse is made from besides the bytes.
struct SectionLayout {
  std::vector<SectionSpan> sections;  // section 0: the lines before the first header
  bool hasCr = false;                 // a line may end with a CR
  SectionChanges changes;
};

// Reading rules, for files written by hand:
// - A UTF-8 byte-order mark at the start is kept as part of the lines before any section.
// - Lines end with LF, CRLF or a lone CR.
// - A line whose first non-blank character is "[" and that holds a "]" opens a section; its
//   name is the text between the "[" and the first "]", without surrounding blanks. A line
//   that starts with "[" but holds no "]" is an ordinary line.
// - In a section, a line holding "=" is a key: the key is the text before the first "=",
//   without surrounding blanks, the value everything after it. Lines starting with ";" or "#",
//   blank lines and lines without "=" are not keys. Lines before the first section belong to
//   no section.
// - Section and key names are matched without regard to ASCII letter case. Where a file
//   holds a section or a key twice, the first one is the one read.
// - Any other byte, NUL included, is data.
//
// The parse keeps the bytes and 8 bytes per section plus a hash table of section numbers, each
// slot with its name's hash, so that a lookup touches the bytes of the one section it answers
// and no other; keys are found by scanning the few lines of their section, so memory does not
// grow with the number of lines. The parse reads the file's bytes once.
// The line end a line's text ends with ("\r\n", "\n", "\r" or none), read from its last bytes.
inline std::string_view LineEndOf(std::string_view line) {
  if (line.empty()) return {};
  if (line.back() == '\r') return line.substr(line.size() - 1);
  if (line.back() != '\n') return {};
  return line.substr(line.size() - (line.size() > 1 && line[line.size() - 2] == '\r' ? 2 : 1));
}

class IniDoc {
 public:
  // Files are addressed with 32-bit offsets.
  static constexpr size_t kMaxBytes = UINT32_MAX;

  using SectionSpan = morvisto::SectionSpan;

  // Up to two key names whose first key line in each section the scan notes as it goes (the
  // record index's Date and Type): their values are then had without a look at the section's
  // lines. Empty names note nothing. REQUIRES: names key lines can hold (data_file.h).
  using NotedKeys = std::array<std::string_view, 2>;
  // The parse from nothing: the bytes are scanned for their sections once, and for the first
  // key lines of `noted` in the same pass.
  explicit IniDoc(std::string bytes, NotedKeys noted = {});
  explicit IniDoc(RawBytes bytes, NotedKeys noted = {});
  // Bytes whose sections are known already (a save wrote them, or a hand edit of `before`'s
  // bytes left them where they were): no scan of the bytes, only the table of names.
  // `sections` is what a parse would find, section 0 (the lines before the first header)
  // included; `hasCr` is true when any line may end with a CR. `before`, when given, is the
  // parse the bytes were made from, and `changes` what became of its sections: the table of
  // names of `before` is taken over, pointed to the sections that have its names now, and only
  // the other names are added. Every parse is made by this constructor's way (the scan hands it
  // what it found).
  IniDoc(RawBytes bytes, std::vector<SectionSpan> sections, bool hasCr,
         const SectionChanges& changes, const IniDoc* before);
  // A hand edit that changed only some body lines of one section, lines holding no "[" and no
  // CR before the edit and after it: every header stays as it was, shifted by the change in
  // size, under its name. `section` is the one whose lines changed.
  struct Edit {
    size_t section = 0;
    int64_t shift = 0;  // of every later section
  };
  // Whether `after` is such an edit of these bytes (false for the same bytes, and for a file
  // that holds a CR). Compares the bytes once, at memory speed, and scans only the changed lines.
  std::optional<Edit> EditOf(std::string_view after) const;
  // The layout of the edited bytes (EditOf answered `edit`): these sections, shifted, every one
  // kept in its place under its name, the edited one's lines changed.
  SectionLayout LayoutAfter(const Edit& edit) const;
  IniDoc(const IniDoc&) = delete;  // the view of the bytes points into the object
  IniDoc& operator=(const IniDoc&) = delete;

  std::string_view Bytes() const { return m_bytes; }
  // The first line end of the file, "\n" when it has none.
  std::string_view Newline() const;
  // Whether a line may end with a CR (false when the file holds none).
  bool HasCr() const { return m_hasCr; }

  // Section 0 is the lines before the first section header; it has no name and is never found.
  size_t SectionCount() const { return m_sections.size(); }
  // The first section of that name, or -1.
  int FindSection(std::string_view name) const;
  std::string_view SectionName(size_t section) const;
  // Whether an earlier section has the same name (such a section is never read).
  bool IsHidden(size_t section) const;
  size_t HiddenCount() const { return m_hidden.size(); }
  // Offsets of the section's header line, of its first body line and of its end (the next
  // section's header or the end of the file).
  size_t HeaderBegin(size_t section) const { return m_sections[section].header; }
  size_t BodyBegin(size_t section) const { return m_sections[section].body; }
  size_t End(size_t section) const;

  // The value of the section's first key line of each of `names` (values[k] for names[k]),
  // cleaned as a read answers it (CleanValue), nothing where the section holds no such key. One
  // pass over the section's lines, ended once each name is found; a line is looked at only as
  // far as its key. Every read of a key of the file goes through here. Names the scan noted
  // (NotedKeys) are answered from what it noted, without a look at the lines.
  void FirstValues(size_t section, std::initializer_list<std::string_view> names,
                   std::optional<std::string_view>* values) const;
  // FirstValues for one name.
  std::optional<std::string_view> Value(size_t section, std::string_view key) const;

  // One line of the file: its text without the line end, and the line end.
  struct Line {
    std::string_view text;
    std::string_view end;
    // The key, when the line is a key line (empty view and false otherwise).
    bool isKey = false;
    std::string_view key;
    std::string_view value;
  };
  // Calls visit(line) for each line in [begin, end); stops early when visit answers false.
  template <class Visit>
  void ForEachLine(size_t begin, size_t end, Visit visit) const {
    while (begin < end) {
      Line line = LineAt(begin, end);
      begin = static_cast<size_t>(line.end.data() - m_bytes.data()) + line.end.size();
      if (!visit(line)) return;
    }
  }

 private:
  using Section = SectionSpan;

  struct Slot {
    uint32_t section = 0;  // 0 for an empty slot, kGone for a name no section has any more
    uint32_t hash = 0;     // of the section's name
  };
  static constexpr uint32_t kGone = UINT32_MAX;

  // The sections of the bytes, found by a scan; with kNote, the first key lines of m_notedNames
  // in each section noted in m_noted on the way.
  template <bool kNote>
  SectionLayout Scan();
  // The noted value of name k of the section, cleaned (nothing when it has no such key line).
  std::optional<std::string_view> NotedValue(size_t section, size_t k) const;
  // The value of the section's first key line of that name, read from its lines.
  std::optional<std::string_view> LinesValue(size_t section, std::string_view name) const;
  // The check mode: every noted value against a read of the section's lines.
  void CheckNoted() const;
  // The table of names of the sections in `sections`: the one way every parse is finished.
  void Build(std::vector<SectionSpan> sections, bool hasCr, const SectionChanges& changes,
             const IniDoc* before);
  // The check mode (fast_path_check.h): this parse, made by the short way `way`, against
  // IniDoc's parse of the same bytes: the sections, the line ends, and every name's section in
  // the table of names, those of `before` (the parse it was made from) included.
  void CheckAgainstParse(std::string_view way, const IniDoc& before) const;
  // The table of names, from m_sections (from section `from` on, the table holding the ones
  // before).
  void FillTable(uint32_t from = 1);
  // Puts section n, whose name has that hash, into the table (or among the hidden ones).
  void Insert(uint32_t n, uint32_t hash);
  // The table of `before` made this file's (the constructor from sections); false when it
  // cannot serve.
  bool TakeTable(const IniDoc& before, const SectionChanges& changes);
  Line LineAt(size_t begin, size_t limit) const;
  static uint32_t Hash(std::string_view name);
  // Whether the section's name is `name` (without regard to ASCII letter case).
  bool NameIs(size_t section, std::string_view name) const;

  std::string m_owned;  // the bytes, when they were handed over as a string
  RawBytes m_raw;       // the bytes, when they were read from a file
  std::string_view m_bytes;
  bool m_hasCr = false;
  std::vector<Section> m_sections;
  std::vector<Slot> m_table;       // open addressing on the names' hashes
  size_t m_gone = 0;               // kGone slots in it
  std::vector<uint32_t> m_hidden;  // sorted numbers of sections named as an earlier one
  // Per section, for each noted name: where the value of its first key line begins, from the
  // section's body, 0 when the section has none, kFar when it lies too far down to be told in
  // two bytes (its lines are read then); empty when nothing was noted (a parse made from given
  // sections). Four bytes a section.
  NotedKeys m_notedNames;
  std::vector<std::array<uint16_t, 2>> m_noted;
  static constexpr uint16_t kFar = UINT16_MAX;
};

}  // namespace morvisto
