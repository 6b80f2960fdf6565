// SPDX-License-Identifier: MIT
// The store's small file operations: a file's stamp, bounded reads, whole writes, paths with
// symbolic links followed, and a descriptor that closes itself. The memory the reads fill is
// memory.h's. Every descriptor opened here is
// close-on-exec, so that no program the user starts (a text editor, a browser) inherits one.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "store/memory.h"

namespace morvisto {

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

FileStamp StampOf(const struct stat& st);

// Nanoseconds of a time, and of the wall clock now.
int64_t Ns(const timespec& t);
int64_t NowNs();

// The folder of a path ("." for a bare name) and its last component.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// The path with symbolic links followed (at most 40), so that a save replaces the file a link
// points to; the path as far as it could be followed when a link cannot be read.
std::string ResolveLinks(const std::string& path);

// Whether the file at `path` is still the one `stamp` describes (device, inode, size, mtime);
// a missing file is the same as a stamp of a missing file.
bool StillTheSame(const std::string& path, const FileStamp& stamp);
// StillTheSame, the change time too: an edit in place that keeps the size and puts the
// modification time back still changes it. (A rename changes it as well, so a file this program
// has just moved cannot be asked this way.)
bool StillUnchanged(const std::string& path, const FileStamp& stamp);

// Reads at most `limit` + 1 bytes into *out (what is decided about the size is decided on what
// was read); false on a read error.
bool ReadLimited(int fd, size_t sizeHint, size_t limit, RawBytes* out);

// Whether the open file holds exactly `known` (1), something else (0), or cannot be read (-1),
// read in pieces without a second copy. One thread at a time (a shared buffer).
int HoldsExactly(int fd, std::string_view known);

// Writes all of `data`; false on an error (errno says which).
bool WriteAll(int fd, std::string_view data);

// The process's file mode creation mask, read without changing it (a change would be seen by
// every thread of the program for a moment). 022 when the system does not say.
mode_t CurrentUmask();

// Puts `bytes` at `path` as a new file with permission bits `mode`: written to a temporary file
// beside it, synced, then renamed into place, so that `path` never holds part of the bytes.
// Never replaces a file already at `path`. False (and no temporary left) when it cannot.
// REQUIRES: the caller holds the save lock (the temporary's name is cleaned up by name).
bool WriteNewFile(const std::string& path, std::string_view bytes, mode_t mode);

// The temporary file prefix of WriteNewFile for a file called `name`.
std::string TemporaryPrefix(std::string_view name);

// A file of the user's (an export) written whole or not at all: the bytes go to a temporary
// beside the real file `path` names (its symbolic links followed), are synced, and replace it
// in one rename at Commit(). Until then, and when anything fails, the file at `path` stays as
// it was; a writer that is not committed removes its temporary. A file already there keeps its
// permission bits; a new one is made 0666 less the umask. Something there that is not a regular
// file (a device such as /dev/stdout, a named pipe) is written to directly, as it cannot be
// replaced.
class WholeFileWriter {
 public:
  // Check Ok() (errno says why not).
  explicit WholeFileWriter(const std::string& path);
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  bool Ok() const { return m_ok; }
  // Appends `bytes`; false (and errno) once anything failed.
  bool Write(std::string_view bytes);
  // Syncs the bytes and puts them in place; false (and errno) when they are not in place.
  bool Commit();

 private:
  std::string m_target;
  std::string m_temp;
  int m_fd = -1;
  bool m_ok = false;
  int m_error = 0;
};

// A descriptor closed when the object goes.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : m_fd(fd) {}
  ~UniqueFd() { Reset(); }
  UniqueFd(UniqueFd&& o) noexcept : m_fd(o.m_fd) { o.m_fd = -1; }
  UniqueFd& operator=(UniqueFd&& o) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int Get() const { return m_fd; }
  explicit operator bool() const { return m_fd >= 0; }
  // Closes now and answers whether close succeeded (errno says why not).
  bool Close();
  void Reset();

 private:
  int m_fd = -1;
};

}  // namespace morvisto
