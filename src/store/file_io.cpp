// SPDX-License-Identifier: MIT
#include "store/file_io.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <utility>

namespace morvisto {

bool FileStamp::operator==(const FileStamp& o) const {
  // Times are compared as nanosecond counts because timespec has no equality of its own. Two
  // default stamps of missing files compare equal.
  return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
         Ns(mtime) == Ns(o.mtime) && Ns(ctime) == Ns(o.ctime);
}

FileStamp StampOf(const struct stat& st) {
  FileStamp s;
  s.exists = true;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = st.st_size;
  s.mtime = st.st_mtim;
  s.ctime = st.st_ctim;
  return s;
}

// The seconds are widened before the multiplication so that the product is computed in 64 bits: 2
// s and 5 ns give 2000000005.
int64_t Ns(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

int64_t NowNs() {
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return Ns(t);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/a" the part before the slash is empty, so the root is named explicitly.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    // A missing path ends the walk too, so a dangling link resolves to the name it points to and a
    // new file is created there.
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    // readlink cuts a long target silently and adds no terminator; the spare 256 bytes cover links
    // whose reported size is too small, such as those in /proc.
    std::string target(static_cast<size_t>(st.st_size) + 256, '\0');
    const ssize_t n = readlink(current.c_str(), target.data(), target.size());
    if (n < 0) return current;
    target.resize(static_cast<size_t>(n));
    // A relative target counts from the link's own folder: /a/link pointing to b/c becomes /a/b/c.
    current = target.starts_with('/') ? target : FolderOf(current) + "/" + target;
  }
  return current;
}

bool StillUnchanged(const std::string& path, const FileStamp& stamp) {
  struct stat st;
  // Only these two errors mean that nothing is there; any other failure, such as a denied folder,
  // answers false even for a stamp of a missing file.
  if (stat(path.c_str(), &st) != 0) return !stamp.exists && (errno == ENOENT || errno == ENOTDIR);
  return stamp.exists && StampOf(st) == stamp;
}

bool StillTheSame(const std::string& path, const FileStamp& stamp) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return !stamp.exists && (errno == ENOENT || errno == ENOTDIR);
  return stamp.exists && st.st_dev == stamp.device && st.st_ino == stamp.inode &&
         st.st_size == stamp.size && Ns(st.st_mtim) == Ns(stamp.mtime);
}

bool ReadLimited(int fd, size_t sizeHint, size_t limit, RawBytes* out) {
  out->Clear();
  // The extra byte leaves room for the read that reports the end: a hint of 100 asks for 101, so a
  // file of 100 bytes needs no growth.
  if (!out->Reserve(std::min(sizeHint, limit) + 1)) return false;
  for (;;) {
    // The buffer must have room before each read, since a read of zero bytes returns 0 and would
    // pass for the end of the file.
    if (out->Size() == out->Capacity()) {
      if (out->Size() > limit) break;
      if (!out->Reserve(std::min(out->Capacity() * 2, limit + 1))) return false;
    }
    const ssize_t n = read(fd, out->Room(), out->Capacity() - out->Size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    out->Grew(static_cast<size_t>(n));
  }
  return true;
}

int HoldsExactly(int fd, std::string_view known) {
  static constexpr size_t kChunk = size_t{1} << 18;
  static const std::unique_ptr<char[]> chunk(new char[kChunk]);
  size_t done = 0;
  for (;;) {
    const ssize_t n = read(fd, chunk.get(), kChunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) return done == known.size() ? 1 : 0;
    // The length is tested first, so memcmp never runs past the end of `known`.
    if (done + static_cast<size_t>(n) > known.size() ||
        std::memcmp(chunk.get(), known.data() + done, static_cast<size_t>(n)) != 0) {
      return 0;
    }
    done += static_cast<size_t>(n);
  }
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("Umask:")) {
      // The mask is printed in octal, so "0022" is parsed in base 8 and gives 18.
      return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8) & 0777);
    }
  }
  return 022;
}

std::string TemporaryPrefix(std::string_view name) { return "." + std::string(name) + ".tmp-"; }

bool WriteNewFile(const std::string& path, std::string_view bytes, mode_t mode) {
  // The temporary shares the target's folder because a rename cannot cross file systems; mkostemp
  // replaces the six X's in this string with the name it made.
  std::string temp = FolderOf(path) + "/" + TemporaryPrefix(NameOf(path)) + "XXXXXX";
  UniqueFd fd(mkostemp(temp.data(), O_CLOEXEC));
  if (!fd) return false;
  bool ok = WriteAll(fd.Get(), bytes) && fchmod(fd.Get(), mode) == 0 && fsync(fd.Get()) == 0;
  // Close comes first in the expression so that it runs even when an earlier step failed.
  ok = fd.Close() && ok;
  if (ok) {
    ok = renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
    if (!ok && (errno == EINVAL || errno == ENOSYS)) {
      // A file system without the no-replace flag: the caller's lock keeps others away, so a
      // check just before is as good.
      struct stat st;
      ok = lstat(path.c_str(), &st) != 0 && errno == ENOENT &&
           rename(temp.c_str(), path.c_str()) == 0;
    }
  }
  if (!ok) unlink(temp.c_str());  // nothing to do when it fails: the name is cleaned up later
  return ok;
}

WholeFileWriter::WholeFileWriter(const std::string& path) : m_target(ResolveLinks(path)) {
  struct stat there;
  if (stat(m_target.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
    // O_NOCTTY keeps a terminal opened here from becoming the controlling one. m_temp stays empty
    // on this path, which tells Commit() and the destructor that there is nothing to rename or
    // remove.
    m_fd = open(m_target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    m_ok = m_fd >= 0;
    if (!m_ok) m_error = errno;
    return;
  }
  m_temp = FolderOf(m_target) + "/" + TemporaryPrefix(NameOf(m_target)) + "XXXXXX";
  m_fd = mkostemp(m_temp.data(), O_CLOEXEC);
  if (m_fd < 0) {
    m_temp.clear();
    return;
  }
  struct stat old;
  // fchmod ignores the umask, so it is taken off by hand: 0666 with a mask of 022 gives 0644.
  const mode_t mode =
      stat(m_target.c_str(), &old) == 0 ? (old.st_mode & 0777) : (0666 & ~CurrentUmask());
  m_ok = fchmod(m_fd, mode) == 0;
  if (!m_ok) m_error = errno;
}

WholeFileWriter::~WholeFileWriter() {
  if (m_fd >= 0) close(m_fd);
  if (!m_temp.empty()) unlink(m_temp.c_str());
}

bool WholeFileWriter::Write(std::string_view bytes) {
  // The first failure sticks: later calls write nothing and restore its errno, which other calls
  // may have changed since.
  if (m_ok && !WriteAll(m_fd, bytes)) {
    m_ok = false;
    m_error = errno;
  }
  if (!m_ok) errno = m_error;
  return m_ok;
}

bool WholeFileWriter::Commit() {
  // A direct write is not synced, as pipes and some devices refuse fsync.
  if (m_ok && !m_temp.empty() && fsync(m_fd) != 0) {
    m_ok = false;
    m_error = errno;
  }
  if (m_fd >= 0 && close(m_fd) != 0 && m_ok) {
    m_ok = false;
    m_error = errno;
  }
  // Forgotten even when close failed: Linux has already released the number, and a second close
  // could hit a descriptor opened since by another thread.
  m_fd = -1;
  if (m_temp.empty()) {
    if (!m_ok) errno = m_error;
    return m_ok;  // written in place
  }
  // After a failed rename m_temp keeps its name, so the destructor removes the temporary.
  if (m_ok && rename(m_temp.c_str(), m_target.c_str()) != 0) {
    m_ok = false;
    m_error = errno;
  }
  if (!m_ok) {
    errno = m_error;
    return false;
  }
  // The temporary's name no longer exists after the rename; clearing it keeps the destructor from
  // unlinking it.
  m_temp.clear();
  // Durable once the folder is synced; a folder that cannot be opened or synced leaves the file
  // in place all the same.
  UniqueFd dir(open(FolderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir) (void)fsync(dir.Get());
  return true;
}

UniqueFd& UniqueFd::operator=(UniqueFd&& o) noexcept {
  // Without this test, moving an object onto itself would close its descriptor.
  if (this != &o) {
    Reset();
    m_fd = o.m_fd;
    o.m_fd = -1;
  }
  return *this;
}

bool UniqueFd::Close() {
  if (m_fd < 0) return true;
  const int fd = m_fd;
  m_fd = -1;
  return close(fd) == 0;
}

void UniqueFd::Reset() {
  // A descriptor only read from, or already synced: close has nothing left to report.
  if (m_fd >= 0) close(m_fd);
  m_fd = -1;
}

}  // namespace morvisto
