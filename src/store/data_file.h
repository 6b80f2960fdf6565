// SPDX-License-Identifier: MIT
// The data file: a profile (INI) file read as a whole into snapshots and written as a whole.
//
// DataStore owns "the file as the current user action sees it". Each user action (a click, a
// key, a dialog's Ok, the start-up) takes one Snapshot with DataStore::Take() and asks every
// question of that action of it; a writing operation runs through DataStore::Change(), which
// hands a DataFile (the accessor with the read and write operations) to the operation and
// writes the file once. The file written is the next snapshot.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvisto {

class IniDoc;

// What the system reports of a file's identity and last change (open + fstat).
struct FileStamp {
  bool exists = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec mtime{};
  timespec ctime{};
  bool operator==(const FileStamp& o) const;
};

// A handle on one section of a snapshot, valid while the snapshot lives.
struct SectionRef {
  size_t index = 0;
};

// The data file's content at one moment, parsed once. Immutable; reads answer from memory.
//
// A missing file reads as empty. A file that exists but cannot be read (no permission, an I/O
// error, a folder, a pipe or a device in its place, larger than kMaxFileSize) also answers
// every read with its default, but is never overwritten: DataStore::Change() refuses.
class Snapshot {
 public:
  // The snapshot of a missing file.
  Snapshot();
  ~Snapshot();

  // The stored value without surrounding blanks and without one pair of single or double
  // quotes around the whole of it, cut to kMaxValue characters; `def` when absent.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  // The stored value read by ParseInteger; `def` when absent or not a number.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  // ReadInteger with the default 1 or 0; true when not zero.
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  // Fills `list` with "key=value" for each key of the section in file order, values as read by
  // ReadString; empty for a missing section. Keys past kMaxKeyList characters are left out.
  void ReadSectionValues(std::string_view section, std::vector<std::string>& list) const;

  // The value of the key as ReadString answers it, nothing when absent.
  std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
  bool HasSection(std::string_view section) const;

  // Scans over many sections without looking each up by name: calls visit(name, ref) for each
  // section that is read (the first of its name), in file order.
  void ForEachSection(const std::function<void(std::string_view, SectionRef)>& visit) const;
  // Calls visit(key, raw value) for each key line of the section in file order, until visit
  // answers false: several keys of one section in one pass.
  void ForEachKey(SectionRef section,
                  const std::function<bool(std::string_view, std::string_view)>& visit) const;
  // The value of a key of a section found by ForEachSection, cleaned as ReadString does.
  std::optional<std::string_view> Value(SectionRef section, std::string_view key) const;

  // Exists but cannot be read; UnreadableReason() says why.
  bool Unreadable() const { return !m_unreadable.empty(); }
  const std::string& UnreadableReason() const { return m_unreadable; }
  const FileStamp& Stamp() const { return m_stamp; }
  const std::string& Bytes() const;

  // Something made from the content once and kept with it, also by later snapshots of the same
  // bytes (the index of the event records). Set and read by one owner only.
  const std::shared_ptr<void>& Derived() const;
  void SetDerived(std::shared_ptr<void> derived) const;

  static constexpr size_t kMaxValue = 2047;
  // A larger file is taken as unreadable: memory stays within a small multiple of this.
  static constexpr uint64_t kMaxFileSize = uint64_t{256} << 20;
  static constexpr size_t kMaxKeyList = 16384;

 private:
  friend class DataStore;
  friend class DataFile;
  struct Content;

  std::shared_ptr<Content> m_content;
  FileStamp m_stamp;
  int64_t m_readAtNs = 0;  // wall clock when the read began
  std::string m_unreadable;
};

// The accessor of one writing operation: the snapshot it started from with the operation's
// changes staged on top. Reads see the staged changes. Made by DataStore::Change() only.
class DataFile {
 public:
  ~DataFile();
  DataFile(const DataFile&) = delete;
  DataFile& operator=(const DataFile&) = delete;

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view def) const;
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;
  void ReadSectionValues(std::string_view section, std::vector<std::string>& list) const;

  // Creates the section (at the end of the file) and the key (after the last non-blank line of
  // its section) as needed. Line breaks in the value become blanks: a value is one line.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
  // Removes the section (and every later section of the same name) with all its lines.
  void EraseSection(std::string_view section);
  // Gives the section `from` (and every later section of that name) the name `to`, keeping its
  // lines byte for byte. A section already called `to` is erased first, so that the renamed
  // one is the one read and written. Renaming a missing section does nothing.
  void RenameSection(std::string_view from, std::string_view to);

  // Whether the operation staged any change.
  bool Changed() const { return m_changed; }
  // The snapshot the operation started from, without the staged changes.
  const Snapshot& Base() const { return *m_base; }

 private:
  friend class DataStore;
  struct Staged;

  explicit DataFile(std::shared_ptr<const Snapshot> base);
  // The staged section that `name` leads to now, or -1; *baseSection gets the base section
  // it leads to when it has no staged changes (else -1).
  int Find(std::string_view name, int* baseSection) const;
  // The staged section of a section of the snapshot, made on first use (its index, or itself).
  int StageBaseIndex(size_t section);
  Staged& StageBase(size_t section);
  Staged& StageFor(std::string_view name);
  void Lead(std::string_view name, int staged);
  // Applies `apply` to the sections hidden behind the base section `first` (same name, later).
  void ForHidden(int first, const std::function<void(Staged&)>& apply);
  std::string Serialize() const;
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

  std::shared_ptr<const Snapshot> m_base;
  const IniDoc& m_doc;
  std::vector<Staged> m_staged;
  std::vector<uint32_t> m_stagedOf;  // per base section: 1 + index into m_staged, 0 if none
  struct Leads;
  std::unique_ptr<Leads> m_leads;  // names whose section changed: where they lead now
  bool m_changed = false;
};

// The data file of the program, as the user actions see it.
//
// Reuse rule: Take() answers the last snapshot again without reading the file when the file's
// stamp (device, inode, size, mtime and ctime to the nanosecond, from open + fstat) is the one
// the snapshot was read with AND the file's mtime lies more than 2 seconds before the moment
// that snapshot's read began. Otherwise it reads the file; when the bytes are those of the last
// snapshot, the parse (and whatever was derived from it) is kept. Timestamps are coarse: an
// edit made in the same tick as a read keeps size and mtime, so a file changed that recently is
// always read again. A save by this program counts as a read that began before the write.
//
// Change() holds an advisory lock on the folder of the real file (symbolic links followed) for
// its whole read-modify-write, so that two running copies never interleave their saves; it
// waits for the lock at most kLockWait (calling the wait hook in between) and otherwise refuses.
// Readers never wait.
class DataStore {
 public:
  explicit DataStore(std::string path);

  const std::string& Path() const { return m_path; }

  // The file as the user action that asks sees it.
  std::shared_ptr<const Snapshot> Take();

  // Runs `change` on the file as it is now and, when it staged anything, writes the file once,
  // atomically (a temporary file in the same folder, synced, renamed over the file; owner,
  // group, permission bits without setuid/setgid, and extended attributes kept). When the file
  // was replaced by someone else meanwhile, `change` runs again on the new content (a few times
  // at most), so that nobody's change is lost. Answers the snapshot after the change.
  // Raises WriteError ("Unable to write to <path>", or "The data file is in use by another
  // program: <path>") when the file cannot be written; the file is then exactly as it was.
  // An exception from `change` ends the operation with nothing written.
  std::shared_ptr<const Snapshot> Change(const std::function<void(DataFile&)>& change);

  // Called about every 20 ms while Change() waits for the lock (the window repaints there).
  void SetWaitHook(std::function<void()> hook) { m_waitHook = std::move(hook); }

  // Removes temporary files that an interrupted save left beside the real file. Takes the lock
  // (a running copy's save in progress holds it); does nothing when the lock cannot be had.
  void RemoveStaleTemporaries();

  static constexpr int kLockWaitMs = 2000;

  // Daily backups: before the first save of a day (by this clock, in local time) the file as it
  // was is kept as backups/<file name>.<yyyy-MM-dd> in its folder, the newest kBackupsKept
  // of them. An empty clock makes no backups.
  void SetClock(std::function<std::time_t()> clock) { m_clock = std::move(clock); }
  static constexpr int kBackupsKept = 14;

 private:
  std::string m_path;
  std::function<std::time_t()> m_clock = [] { return std::time(nullptr); };
  std::shared_ptr<const Snapshot> m_last;
  std::function<void()> m_waitHook;
};

inline constexpr std::string_view kBackupFolder = "backups";

// Keeps the day's backup of `realFile` (whose content is `bytes`) unless the day has one:
// a hard link where the file system allows, else a copy; then removes all but the newest
// DataStore::kBackupsKept. Answers the backup made, empty when none was made (a backup that
// cannot be made is skipped without a word: it never stops a save).
std::string KeepDailyBackup(const std::string& realFile, const std::string& name,
                            std::string_view bytes, std::time_t now);

// A save that ended between making the day's backup as a hard link and renaming the new file in
// place (a crash, a kill) leaves the data file linked to that backup, and a linked file is
// never replaced. Gives each backup linked to `realFile` a copy of its own instead.
void SeparateBackupLinks(const std::string& realFile, const std::string& name);

// A stored value as ReadString answers it: without surrounding blanks and without one pair of
// single or double quotes around the whole of it, cut to Snapshot::kMaxValue characters.
std::string_view CleanValue(std::string_view raw);

// Section and key names are compared this way: ASCII letters without regard to case.
bool SameName(std::string_view a, std::string_view b);

// The integer grammar of the data file: blanks at the start, an optional "-" or "+", then
// decimal digits, or "$", "x", "X", "0x" or "0X" and one to eight hexadecimal digits (eight
// digits above 7FFFFFFF wrap to negative numbers). Answers false for anything else, and for a
// decimal number outside the signed 32-bit range.
bool ParseInteger(std::string_view text, int* value);

}  // namespace morvisto
