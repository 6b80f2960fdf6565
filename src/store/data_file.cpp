#include "store/data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <random>
#include <stdexcept>

#include "store/errors.h"

namespace morvisto {
namespace {

constexpr std::string_view kTempTag = ".tmp-";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Hidden temporary files beside the data file share this prefix.
std::string TempPrefix(const std::string& path) {
  return "." + NameOf(path) + std::string(kTempTag);
}

[[noreturn]] void ThrowUnableToWrite(const std::string& path) {
  throw WriteError("Unable to write to " + path);
}

// Follows symbolic links so that a save replaces the file a link points to.
std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(static_cast<size_t>(st.st_size) + 256, '\0');
    ssize_t n = readlink(current.c_str(), target.data(), target.size());
    if (n < 0) return current;
    target.resize(static_cast<size_t>(n));
    current = target.starts_with('/') ? target : FolderOf(current) + "/" + target;
  }
  return current;
}

bool ReadAll(int fd, std::string* out) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (static_cast<uint64_t>(st.st_size) > DataFile::kMaxFileSize) return false;
  // One byte more than the file's size: the read that finds the end needs no larger buffer.
  out->resize(static_cast<size_t>(st.st_size) + 1);
  size_t done = 0;
  for (;;) {
    if (done == out->size()) out->resize(out->size() * 2);
    ssize_t n = read(fd, out->data() + done, out->size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out->resize(done);
  return true;
}

bool WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t n = write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The last file read and its parse. A later read that finds the very same bytes reuses the
// parse instead of making it again; the file itself is still read every time, so a change made
// by hand is always seen.
struct DocCache {
  std::mutex mutex;
  std::string path;
  std::shared_ptr<const std::string> bytes;
  std::shared_ptr<IniDoc> doc;

  void Set(const std::string& p, std::shared_ptr<const std::string> b, std::shared_ptr<IniDoc> d) {
    path = p, bytes = std::move(b), doc = std::move(d);
  }
  void Clear() { Set({}, nullptr, nullptr); }
};

DocCache& Cache() {
  static DocCache cache;
  return cache;
}

// Whether the open regular file holds exactly `known`, read in chunks without keeping a copy.
bool HoldsExactly(int fd, const std::string& known) {
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<size_t>(st.st_size) != known.size()) {
    return false;
  }
  // One buffer for the thread, kept: a fresh one for each of the month's 31 questions would cost
  // a mapping and its page faults every time.
  static constexpr size_t kChunk = 1 << 18;
  thread_local const std::unique_ptr<char[]> chunk(new char[kChunk]);
  size_t done = 0;
  for (;;) {
    ssize_t n = read(fd, chunk.get(), kChunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return done == known.size();
    if (done + static_cast<size_t>(n) > known.size() ||
        std::memcmp(chunk.get(), known.data() + done, static_cast<size_t>(n)) != 0) {
      return false;
    }
    done += static_cast<size_t>(n);
  }
}

// Writes `data` to a new file beside `target` and renames it over `target`. Answers false,
// leaving `target` untouched and no temporary file behind, when any step fails.
bool ReplaceFile(const std::string& target, std::string_view data) {
  const std::string folder = FolderOf(target);
  struct stat old;
  const bool existed = stat(target.c_str(), &old) == 0;
  // A file the user may not write is left alone, although the folder would allow replacing it.
  if (existed && access(target.c_str(), W_OK) != 0) return false;
  std::random_device entropy;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    temp = folder + "/" + TempPrefix(target) + std::to_string(getpid()) + "-" +
           std::to_string(entropy());
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok =
      WriteAll(fd, data) && (!existed || fchmod(fd, old.st_mode & 07777) == 0) && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  if (ok) ok = rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    unlink(temp.c_str());
    return false;
  }
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}

}  // namespace

std::string_view CleanValue(std::string_view v) {
  while (!v.empty() && IsBlank(v.front())) v.remove_prefix(1);
  while (!v.empty() && IsBlank(v.back())) v.remove_suffix(1);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v.substr(0, DataFile::kMaxValue);
}

bool ParseInteger(std::string_view text, int* value) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string_view rest = text.substr(i);
  if (rest.empty()) return false;
  int64_t result = 0;
  size_t prefix = 0;
  if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
    prefix = 1;
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    prefix = 2;
  }
  if (prefix > 0) {
    std::string_view digits = rest.substr(prefix);
    if (digits.empty() || digits.size() > 8) return false;
    uint32_t bits = 0;
    for (char c : digits) {
      int d = (c >= '0' && c <= '9')   ? c - '0'
              : (c >= 'a' && c <= 'f') ? c - 'a' + 10
              : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                       : -1;
      if (d < 0) return false;
      bits = (bits << 4) | static_cast<uint32_t>(d);
    }
    int32_t signedBits = static_cast<int32_t>(bits);
    *value = negative ? static_cast<int>(0u - bits) : signedBits;
    return true;
  }
  for (char c : rest) {
    if (c < '0' || c > '9') return false;
    result = result * 10 + (c - '0');
    if (result > 2147483648LL) return false;
  }
  if (negative) result = -result;
  if (result > INT32_MAX || result < INT32_MIN) return false;
  *value = static_cast<int>(result);
  return true;
}

DataFile::DataFile(std::string path, Access access) : m_path(std::move(path)), m_access(access) {}

DataFile::~DataFile() {
  if (m_access == Access::Write && !m_dirty && m_loadedBytes != nullptr) {
    // A writer that changed nothing gives the parse back for later reads.
    DocCache& cache = Cache();
    std::lock_guard guard(cache.mutex);
    cache.Set(m_path, m_loadedBytes, m_doc);
  }
  if (m_lockFd >= 0) close(m_lockFd);  // closing releases the lock
}

void DataFile::ClearCache() {
  DocCache& cache = Cache();
  std::lock_guard guard(cache.mutex);
  cache.Clear();
}

void DataFile::Lock() {
  m_lockFd = open(FolderOf(m_path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (m_lockFd < 0) return;  // no folder: the write will fail and say so
  while (flock(m_lockFd, LOCK_EX) != 0 && errno == EINTR) {
  }
}

void DataFile::Load() {
  if (m_loaded) return;
  m_loaded = true;
  if (m_access == Access::Write) Lock();
  const int fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    m_unreadable = errno != ENOENT && errno != ENOTDIR;
    m_doc = std::make_shared<IniDoc>();
    return;
  }
  DocCache& cache = Cache();
  std::lock_guard guard(cache.mutex);
  const bool compared = cache.path == m_path && cache.bytes != nullptr;
  if (compared && HoldsExactly(fd, *cache.bytes)) {
    close(fd);
    m_loadedBytes = cache.bytes;
    m_doc = cache.doc;
    // A writer takes the parse: it is about to change it and puts its result back on Commit.
    if (m_access == Access::Write) cache.Clear();
    return;
  }
  std::string bytes;
  m_unreadable = (compared && lseek(fd, 0, SEEK_SET) != 0) || !ReadAll(fd, &bytes);
  close(fd);
  if (m_unreadable) {
    m_doc = std::make_shared<IniDoc>();
    return;
  }
  m_loadedBytes = std::make_shared<const std::string>(std::move(bytes));
  m_doc = std::make_shared<IniDoc>(m_loadedBytes);
  if (m_access == Access::Read) {
    cache.Set(m_path, m_loadedBytes, m_doc);
  } else {
    cache.Clear();
  }
}

const IniDoc& DataFile::Doc() {
  Load();
  return *m_doc;
}

IniDoc& DataFile::Mutable() {
  if (m_access != Access::Write) throw std::logic_error("write through a read-only accessor");
  Load();
  if (m_doc.use_count() > 1) m_doc = std::make_shared<IniDoc>(*m_doc);
  m_dirty = true;
  return *m_doc;
}

std::string DataFile::RawValue(std::string_view section, std::string_view key, bool* found) {
  const IniDoc& doc = Doc();
  // Reads mostly ask for several keys of one section in a row.
  if (m_dirty || !m_memo || m_lastSection != section) {
    m_memo = true;
    m_lastSection = section;
    m_lastIndex = doc.FindSection(section);
  }
  const int index = m_lastIndex;
  const auto value = index < 0 ? std::nullopt : doc.RawValue(index, key);
  *found = value.has_value();
  return value ? std::string(CleanValue(*value)) : std::string();
}

std::string DataFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) {
  bool found;
  std::string value = RawValue(section, key, &found);
  if (!found) value = def;
  return value;
}

int DataFile::ReadInteger(std::string_view section, std::string_view key, int def) {
  bool found;
  std::string text = RawValue(section, key, &found);
  int value;
  return found && ParseInteger(text, &value) ? value : def;
}

bool DataFile::ReadBool(std::string_view section, std::string_view key, bool def) {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void DataFile::ReadSectionValues(std::string_view section, std::vector<std::string>& list) {
  list.clear();
  const IniDoc& doc = Doc();
  int index = doc.FindSection(section);
  if (index < 0) return;
  size_t used = 1;  // the key list's closing NUL
  for (std::string_view key : doc.Keys(index)) {
    used += key.size() + 1;
    if (used > kMaxKeyList) break;
    list.push_back(std::string(key) + "=" + std::string(CleanValue(*doc.RawValue(index, key))));
  }
}

void DataFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Mutable().SetValue(section, key, value);
}

void DataFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void DataFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void DataFile::EraseSection(std::string_view section) { Mutable().EraseSection(section); }

void DataFile::RenameSection(std::string_view from, std::string_view to) {
  Mutable().RenameSection(from, to);
}

void DataFile::RenameSectionAt(int section, std::string_view to) {
  Mutable().RenameSectionAt(section, to);
}

void DataFile::Commit() {
  if (!m_dirty) return;
  std::string bytes = m_doc->Serialize();
  if (m_unreadable || !ReplaceFile(ResolveLinks(m_path), bytes)) ThrowUnableToWrite(m_path);
  m_dirty = false;
  m_loadedBytes = std::make_shared<const std::string>(std::move(bytes));
  // The changed parse is kept for the next operation; once its edits outweigh the file (many
  // renumberings in one run), the file as written is parsed afresh so memory stays bounded.
  if (m_doc->EditedBytes() > m_loadedBytes->size() / 2) {
    m_doc = std::make_shared<IniDoc>(m_loadedBytes);
  }
  DocCache& cache = Cache();
  std::lock_guard guard(cache.mutex);
  cache.Set(m_path, m_loadedBytes, m_doc);
}

void DataFile::RemoveStaleTemporaries(const std::string& path) {
  DataFile lock(path, Access::Write);
  lock.Lock();  // a running copy's save in progress holds this lock
  lock.m_loaded = true;
  const std::string folder = FolderOf(path);
  const std::string prefix = TempPrefix(path);
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  while (dirent* entry = readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name.starts_with(prefix)) unlinkat(dirfd(dir), entry->d_name, 0);
  }
  closedir(dir);
}

}  // namespace morvisto
