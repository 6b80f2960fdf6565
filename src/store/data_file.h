// The accessor of the data file: a profile (INI) file read and written as a whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/ini_doc.h"

namespace morvisto {

// One accessor serves one operation. Its first use reads the whole file once; reads answer
// from that copy and writes change it. Commit() writes the file once, atomically (a temporary
// file in the same folder, synced, renamed over the data file), when anything changed; an
// accessor released without Commit() writes nothing.
//
// A missing file reads as empty. A file that exists but cannot be read (no permission, an I/O
// error, a folder in its place) also answers every read with its default, but is never
// overwritten: Commit() then raises WriteError.
//
// An accessor made with Access::Write holds an advisory lock on the data file's folder from its
// first read until it is destroyed, so that two running copies never interleave their
// read-modify-write cycles. Readers take no lock: they see the old file or the new one, whole.
class DataFile {
 public:
  enum class Access { Read, Write };

  // Touches nothing on disk.
  explicit DataFile(std::string path, Access access = Access::Read);
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  // The stored value without surrounding blanks and without one pair of single or double
  // quotes around the whole of it, cut to kMaxValue characters; `def` when absent.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def);
  // The stored value read by ParseInteger; `def` when absent or not a number.
  int ReadInteger(std::string_view section, std::string_view key, int def);
  // ReadInteger with the default 1 or 0; true when not zero.
  bool ReadBool(std::string_view section, std::string_view key, bool def);
  // Fills `list` with "key=value" for each key of the section in file order, values as read by
  // ReadString; empty for a missing section. Keys past kMaxKeyList characters are left out.
  void ReadSectionValues(std::string_view section, std::vector<std::string>& list);

  // Writes are staged in memory until Commit(). They raise logic_error on a Read accessor.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  void EraseSection(std::string_view section);
  // Renames a section, keeping its lines byte for byte.
  void RenameSection(std::string_view from, std::string_view to);
  void RenameSectionAt(int section, std::string_view to);

  // Writes the file if anything changed. Raises WriteError("Unable to write to <path>") when the
  // system refuses; the data file is then exactly as it was and no temporary file is left.
  void Commit();

  const std::string& Path() const { return m_path; }
  // The parsed file, for scans over many sections.
  const IniDoc& Doc();
  // The same, shared: it stays valid after the accessor is gone.
  std::shared_ptr<const IniDoc> SharedDoc() {
    Load();
    return m_doc;
  }

  // Forgets the parse kept from the last read, so that the next read parses again.
  static void ClearCache();

  // Removes temporary files that an interrupted save left beside the data file.
  static void RemoveStaleTemporaries(const std::string& path);

  static constexpr size_t kMaxValue = 2047;
  // A larger file is taken as one that cannot be read (the parse addresses it with 32 bits).
  static constexpr uint64_t kMaxFileSize = uint64_t{1} << 30;
  static constexpr size_t kMaxKeyList = 16384;

 private:
  void Load();
  IniDoc& Mutable();
  void Lock();
  std::string RawValue(std::string_view section, std::string_view key, bool* found);

  std::string m_path;
  Access m_access;
  bool m_loaded = false;
  bool m_unreadable = false;
  bool m_dirty = false;
  int m_lockFd = -1;
  std::shared_ptr<const std::string> m_loadedBytes;  // the bytes m_doc was read from or written as
  std::shared_ptr<IniDoc> m_doc;
  bool m_memo = false;  // m_lastSection and m_lastIndex hold the last section looked up
  std::string m_lastSection;
  int m_lastIndex = -1;
};

// A stored value as ReadString answers it: without surrounding blanks and without one pair of
// single or double quotes around the whole of it, cut to DataFile::kMaxValue characters.
std::string_view CleanValue(std::string_view raw);

// The integer grammar of the data file: blanks at the start, an optional "-" or "+", then
// decimal digits, or "$", "x", "X", "0x" or "0X" and one to eight hexadecimal digits (eight
// digits above 7FFFFFFF wrap to negative numbers). Answers false for anything else, and for a
// decimal number outside the signed 32-bit range.
bool ParseInteger(std::string_view text, int* value);

}  // namespace morvisto
