// The parsed content of a profile (INI) file, kept line by line so that writing it back
// reproduces every line that was not changed, byte for byte.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
class IniDoc {
 public:
  IniDoc() = default;
  explicit IniDoc(std::string bytes);

  struct Line {
    const char* text = nullptr;
    uint32_t size = 0;
    uint32_t eq = kNoKey;  // offset of the "=" of a key line
    uint8_t term = 0;      // line end: 0 none, 1 LF, 2 CRLF, 3 CR

    static constexpr uint32_t kNoKey = UINT32_MAX;
    std::string_view View() const { return {text, size}; }
    bool IsKey() const { return eq != kNoKey; }
    std::string_view Key() const;
    std::string_view RawValue() const { return View().substr(eq + 1); }
  };

  struct Section {
    std::string_view name;
    Line header;  // text == nullptr for the lines before the first section
    std::vector<Line> body;
    bool erased = false;
  };

  // Index of the section, or -1.
  int FindSection(std::string_view name) const;
  // The key's line in the section, or nullptr.
  const Line* FindKey(int section, std::string_view key) const;
  const Section& At(int section) const { return m_sections[section]; }
  size_t SectionCount() const { return m_sections.size(); }

  // Stores key=value, creating the section at the end of the file and the key after the last
  // non-blank line of its section as needed. Line breaks in the value become blanks.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  // Removes every section of that name with all its lines. Answers whether one existed.
  bool EraseSection(std::string_view name);
  // Gives the first section called `from` the name `to` (which must not exist), keeping its lines.
  void RenameSection(std::string_view from, std::string_view to);

  std::string Serialize() const;

 private:
  void Parse(std::string_view data);
  int AddSection(std::string_view name);
  const char* Keep(std::string text);
  void IndexSection(int index);

  struct CaseHash {
    size_t operator()(std::string_view s) const;
  };
  struct CaseEqual {
    bool operator()(std::string_view a, std::string_view b) const;
  };

  // Every text the lines point into: the file's bytes and the lines written since.
  std::vector<std::shared_ptr<const std::string>> m_buffers;
  std::vector<Section> m_sections;
  std::unordered_map<std::string_view, int, CaseHash, CaseEqual> m_index;
  bool m_bom = false;
  bool m_duplicateSections = false;
  uint8_t m_newline = 1;
};

// ASCII case-insensitive equality of names.
bool SameName(std::string_view a, std::string_view b);

}  // namespace morvisto
