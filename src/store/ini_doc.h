// The parsed content of a profile (INI) file, kept line by line so that writing it back
// reproduces every line that was not changed, byte for byte.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvisto {

// Reading rules, for files written by hand:
// - A UTF-8 byte-order mark at the start is skipped (and written back).
// - Lines end with LF, CRLF or a lone CR. Lines this class adds use the file's first line end,
//   or LF in a file that has none.
// - A line whose first non-blank character is "[" opens a section; its name runs to the first
//   "]" (or the end of the line), without surrounding blanks.
// - In a section, a line holding "=" is a key: the key is the text before the first "=",
//   without surrounding blanks, the value everything after it. Lines starting with ";" or "#",
//   blank lines and lines without "=" are kept but are not keys. Lines before the first
//   section belong to no section.
// - Section and key names are matched without regard to ASCII letter case. Where a file
//   holds a section or a key twice, the first one is read and written.
// - Any other byte, NUL included, is data.
//
// Texts answered as string_view stay valid until the document is next changed.
class IniDoc {
 public:
  IniDoc();
  explicit IniDoc(std::shared_ptr<const std::string> bytes);

  // Index of the section, or -1.
  int FindSection(std::string_view name) const;
  size_t SectionCount() const { return m_sections.size(); }
  // False for erased sections and for the lines before the first section.
  bool IsLive(int section) const;
  std::string_view SectionName(int section) const;
  // The text after the "=" of the section's first key of that name.
  std::optional<std::string_view> RawValue(int section, std::string_view key) const;
  // The key names of the section, in file order.
  std::vector<std::string_view> Keys(int section) const;

  // Stores key=value, creating the section at the end of the file and the key after the last
  // non-blank line of its section as needed. Line breaks in the value become blanks.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes every section of that name with all its lines. Answers whether one existed.
  bool EraseSection(std::string_view name);
  // Gives the section called `from` the name `to`, keeping its lines. Later sections of the
  // same name are renamed too, so that the first stays the one that is read.
  void RenameSection(std::string_view from, std::string_view to);
  // The same for a live section found before, without looking its name up again.
  void RenameSectionAt(int section, std::string_view to);
  // Whether some section name occurs more than once (the first of them is the one read).
  bool HasDuplicateSections() const { return m_duplicateSections; }

  std::string Serialize() const;
  // Bytes of text written since the file was parsed (renamed headers, changed lines).
  size_t EditedBytes() const { return m_arena.size(); }

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Line {
    uint32_t offset = 0;
    uint32_t size = 0;
    uint32_t eq = kNone;  // offset of the "=" of a key line
    uint8_t term = 0;     // line end: 0 none, 1 LF, 2 CRLF, 3 CR
    bool inArena = false;
  };
  struct Section {
    uint32_t nameOffset = 0;
    uint32_t nameSize = 0;
    uint32_t hash = 0;
    uint32_t header = kNone;  // line index of "[name]"
    uint32_t begin = 0;       // body lines [begin, end)
    uint32_t end = 0;
    bool nameInArena = false;
    bool erased = false;
  };

  void Parse();
  std::string_view Text(const Line& line) const;
  std::string_view Name(const Section& s) const;
  std::string_view Key(const Line& line) const;
  int FindKeyLine(int section, std::string_view key) const;
  Line ArenaLine(std::string_view text, uint32_t eq, uint8_t term);
  // Points the section at its name, which lies at `offset` in the file or in the arena.
  static void SetName(Section& s, std::string_view name, uint32_t offset, bool inArena);
  int AddSection(std::string_view name);

  // Open-addressing table of live first-of-their-name sections, by case-folded name hash.
  void TableInsert(uint32_t section);
  void TableRemove(uint32_t section);
  void TableGrow();

  std::shared_ptr<const std::string> m_bytes;  // the file as read
  std::string m_arena;                         // text written since
  std::vector<Line> m_lines;
  std::vector<Section> m_sections;  // in file order; section 0 holds the lines before any
  std::vector<uint32_t> m_table;
  size_t m_tableCount = 0;
  bool m_bom = false;
  bool m_duplicateSections = false;
  uint8_t m_newline = 1;
};

// ASCII case-insensitive equality of names.
bool SameName(std::string_view a, std::string_view b);

}  // namespace morvisto
