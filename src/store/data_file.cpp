// SPDX-License-Identifier: MIT
#include "store/data_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "store/errors.h"
#include "store/ini_doc.h"

namespace morvisto {

struct Snapshot::Content {
  explicit Content(std::string bytes) : doc(std::move(bytes)) {}
  IniDoc doc;
  std::shared_ptr<void> derived;
};

namespace {

constexpr int64_t kRacyNs = 2'000'000'000;
constexpr int kLockStepMs = 20;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int64_t Ns(const timespec& t) { return int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

int64_t NowNs() {
  timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return Ns(t);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Temporary files of a save: hidden, short (the data file's own name, never the name of a
// file a link points to, which may be long), beside the real file.
std::string TempPrefix(const std::string& path) { return "." + NameOf(path) + ".tmp-"; }

// Follows symbolic links so that a save replaces the file a link points to.
std::string ResolveLinks(const std::string& path) {
  std::string current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat st;
    if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
    std::string target(static_cast<size_t>(st.st_size) + 256, '\0');
    const ssize_t n = readlink(current.c_str(), target.data(), target.size());
    if (n < 0) return current;
    target.resize(static_cast<size_t>(n));
    current = target.starts_with('/') ? target : FolderOf(current) + "/" + target;
  }
  return current;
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

// Whether the file at `path` is still the one `stamp` describes (device, inode, size, mtime).
bool StillTheSame(const std::string& path, const FileStamp& stamp) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return !stamp.exists && (errno == ENOENT || errno == ENOTDIR);
  return stamp.exists && st.st_dev == stamp.device && st.st_ino == stamp.inode &&
         st.st_size == stamp.size && Ns(st.st_mtim) == Ns(stamp.mtime);
}

// Reads at most `limit` + 1 bytes: what is decided about the size is decided on what was read.
bool ReadLimited(int fd, size_t sizeHint, size_t limit, std::string* out) {
  out->resize(std::min(sizeHint, limit) + 1);
  size_t done = 0;
  for (;;) {
    if (done == out->size()) {
      if (done > limit) break;
      out->resize(std::min(out->size() * 2, limit + 1));
    }
    const ssize_t n = read(fd, out->data() + done, out->size() - done);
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

// Whether the open file holds exactly `known` (1), something else (0), or cannot be read (-1).
int HoldsExactly(int fd, const std::string& known) {
  static constexpr size_t kChunk = size_t{1} << 18;
  static const std::unique_ptr<char[]> chunk(new char[kChunk]);  // one thread reads
  size_t done = 0;
  for (;;) {
    const ssize_t n = read(fd, chunk.get(), kChunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (n == 0) return done == known.size() ? 1 : 0;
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

// Extended attributes hold access lists among others; a save keeps them where it may.
void CopyAttributes(const std::string& from, int to) {
  const ssize_t size = listxattr(from.c_str(), nullptr, 0);
  if (size <= 0) return;
  std::string names(static_cast<size_t>(size), '\0');
  const ssize_t got = listxattr(from.c_str(), names.data(), names.size());
  if (got <= 0) return;
  names.resize(static_cast<size_t>(got));
  for (size_t at = 0; at < names.size();) {
    const char* name = names.c_str() + at;
    at += std::strlen(name) + 1;
    const ssize_t length = getxattr(from.c_str(), name, nullptr, 0);
    if (length < 0) continue;
    std::string value(static_cast<size_t>(length), '\0');
    const ssize_t read = getxattr(from.c_str(), name, value.data(), value.size());
    if (read >= 0) fsetxattr(to, name, value.data(), static_cast<size_t>(read), 0);
  }
}

enum class Outcome { Replaced, Moved, Failed };

// Writes `data` to a new file beside `target` and renames it over `target`, unless `target`
// is no longer the file `expected` describes (Moved). On Moved and Failed the target is
// untouched and no temporary file is left.
//
// `beforeRename` runs once the new file is complete and the target is known to be unchanged,
// just before the rename; it answers a file it made for the save (the daily backup), which is
// removed again when the rename fails.
Outcome ReplaceFile(const std::string& target, const std::string& prefix, std::string_view data,
                    const FileStamp& expected, std::string* why,
                    const std::function<std::string()>& beforeRename) {
  const std::string folder = FolderOf(target);
  struct stat old;
  const bool existed = stat(target.c_str(), &old) == 0;
  // A file the user may not write is left alone, although the folder would allow replacing it.
  if (existed && access(target.c_str(), W_OK) != 0) return Outcome::Failed;
  if (existed && old.st_nlink > 1) {
    *why = "it has other hard links, which a save would separate from it";
    return Outcome::Failed;
  }
  std::string temp = folder + "/" + prefix + "XXXXXX";
  const int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return Outcome::Failed;
  bool ok = WriteAll(fd, data);
  if (existed) {
    // Owner and group where the system allows (root keeps the user's file the user's; anyone
    // keeps a shared file's group), then the permission bits without setuid, setgid and sticky.
    if (fchown(fd, old.st_uid, old.st_gid) != 0)
      (void)fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    ok = ok && fchmod(fd, old.st_mode & 0777) == 0;
    CopyAttributes(target, fd);
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    ok = ok && fchmod(fd, 0666 & ~mask) == 0;
  }
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (ok && !StillTheSame(target, expected)) {
    unlink(temp.c_str());
    return Outcome::Moved;
  }
  std::string made;
  if (ok && beforeRename) made = beforeRename();
  if (ok) {
    // Someone (an editor saving by hand) may replace the file between the check above and the
    // rename. Exchanging the two names tells afterwards what was replaced: when it was not the
    // file this save started from, the exchange is undone and the save runs again on the new
    // content. A new file is put in place only while no file of that name exists.
    const int flags = expected.exists ? RENAME_EXCHANGE : RENAME_NOREPLACE;
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), flags) == 0) {
      if (expected.exists && !StillTheSame(temp, expected)) {
        renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
        unlink(temp.c_str());
        // The backup may be a link to the file that slipped in, which stays in place.
        if (!made.empty()) unlink(made.c_str());
        return Outcome::Moved;
      }
      if (expected.exists) unlink(temp.c_str());
    } else if (errno == EEXIST || (errno == ENOENT && expected.exists)) {
      unlink(temp.c_str());
      if (!made.empty()) unlink(made.c_str());
      return Outcome::Moved;
    } else if (errno == EINVAL || errno == ENOSYS) {
      ok = rename(temp.c_str(), target.c_str()) == 0;  // a file system without exchange
    } else {
      ok = false;
    }
  }
  if (!ok) {
    unlink(temp.c_str());
    // A backup linked to a file that stays in place would count as another hard link of it.
    if (!made.empty()) unlink(made.c_str());
    return Outcome::Failed;
  }
  const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return Outcome::Replaced;
}

// The advisory lock of a folder, held while the object lives.
class FolderLock {
 public:
  // Waits at most `waitMs` (calling `hook` about every 20 ms). Raises WriteError when the lock
  // is held by someone else all that time or cannot be taken at all.
  FolderLock(const std::string& folder, const std::string& path, int waitMs,
             const std::function<void()>& hook) {
    m_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) {
      if (errno == ENOENT || errno == ENOTDIR) throw WriteError("Unable to write to " + path);
      throw WriteError("Unable to write to " + path +
                       ": its folder cannot be opened to lock it against other copies");
    }
    int result;
    while ((result = flock(m_fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result == 0) return;
    if (errno != EWOULDBLOCK) {
      close(m_fd);
      throw WriteError("Unable to write to " + path);
    }
    if (!Wait(waitMs, hook)) {
      close(m_fd);
      throw WriteError("The data file is in use by another program: " + path);
    }
  }
  ~FolderLock() { close(m_fd); }  // closing releases the lock
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  // A second thread waits in a blocking flock, where the system queues it with the other
  // waiters (trying again and again would lose to a copy that saves in a tight loop); this
  // thread checks back every 20 ms so that the window stays painted. When this side gives up,
  // the waiter lets the lock go as soon as it gets it.
  bool Wait(int waitMs, const std::function<void()>& hook) {
    struct Waiter {
      std::mutex mutex;
      std::condition_variable done;
      bool locked = false;
      bool gaveUp = false;
    };
    const int fd = dup(m_fd);  // the same open file: a lock taken through it is ours
    if (fd < 0) return false;
    auto waiter = std::make_shared<Waiter>();
    std::thread([waiter, fd] {
      while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
      }
      std::lock_guard hold(waiter->mutex);
      if (waiter->gaveUp) flock(fd, LOCK_UN);
      waiter->locked = true;
      waiter->done.notify_one();
      close(fd);
    }).detach();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    std::unique_lock hold(waiter->mutex);
    while (!waiter->locked) {
      if (std::chrono::steady_clock::now() >= deadline) {
        waiter->gaveUp = true;
        return false;
      }
      waiter->done.wait_for(hold, std::chrono::milliseconds(kLockStepMs));
      if (!waiter->locked && hook) {
        hold.unlock();
        hook();
        hold.lock();
      }
    }
    return true;
  }

  int m_fd = -1;
};

std::string Lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

std::string OneLine(std::string_view value) {
  std::string out(value);
  std::replace_if(
      out.begin(), out.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return out;
}

bool EndsLine(const std::string& out) {
  return out.empty() || out.back() == '\n' || out.back() == '\r';
}

// A section's keys in file order, each once, with the value of its first line as ReadString
// answers it; no more than the key list can hold (so a huge section costs no more).
using KeyEntries = std::vector<std::pair<std::string, std::string>>;
KeyEntries SectionEntries(const IniDoc& doc, size_t section) {
  KeyEntries entries;
  size_t used = 1;
  doc.ForEachLine(doc.BodyBegin(section), doc.End(section), [&](const IniDoc::Line& line) {
    if (line.isKey && std::none_of(entries.begin(), entries.end(),
                                   [&](const auto& e) { return SameName(e.first, line.key); })) {
      entries.emplace_back(line.key, CleanValue(line.value));
      used += line.key.size() + 1;
    }
    return used <= Snapshot::kMaxKeyList;
  });
  return entries;
}

// "key=value" for each entry, as long as the key names fit in the key list's buffer.
void FillKeyList(const KeyEntries& entries, std::vector<std::string>& list) {
  list.clear();
  size_t used = 1;  // the key list's closing NUL
  for (const auto& [key, value] : entries) {
    used += key.size() + 1;
    if (used > Snapshot::kMaxKeyList) break;
    list.push_back(key + "=" + value);
  }
}

}  // namespace

bool FileStamp::operator==(const FileStamp& o) const {
  return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
         Ns(mtime) == Ns(o.mtime) && Ns(ctime) == Ns(o.ctime);
}

std::string_view CleanValue(std::string_view v) {
  v = TrimBlanks(v);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v.substr(0, Snapshot::kMaxValue);
}

bool ParseInteger(std::string_view text, int* value) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const std::string_view rest = text.substr(i);
  if (rest.empty()) return false;
  size_t prefix = 0;
  if (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X') {
    prefix = 1;
  } else if (rest.size() >= 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
    prefix = 2;
  }
  if (prefix > 0) {
    const std::string_view digits = rest.substr(prefix);
    if (digits.empty() || digits.size() > 8) return false;
    uint32_t bits = 0;
    for (char c : digits) {
      const int d = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
      if (d < 0) return false;
      bits = (bits << 4) | static_cast<uint32_t>(d);
    }
    *value = negative ? static_cast<int>(0u - bits) : static_cast<int32_t>(bits);
    return true;
  }
  int64_t result = 0;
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

// --- Snapshot ---------------------------------------------------------------------------

Snapshot::Snapshot() : m_content(std::make_shared<Content>(std::string())) {}
Snapshot::~Snapshot() = default;

const std::string& Snapshot::Bytes() const { return m_content->doc.Bytes(); }
const std::shared_ptr<void>& Snapshot::Derived() const { return m_content->derived; }
void Snapshot::SetDerived(std::shared_ptr<void> derived) const {
  m_content->derived = std::move(derived);
}

std::optional<std::string_view> Snapshot::Value(std::string_view section,
                                                std::string_view key) const {
  const int index = m_content->doc.FindSection(section);
  return index < 0 ? std::nullopt : Value(SectionRef{static_cast<size_t>(index)}, key);
}

bool Snapshot::HasSection(std::string_view section) const {
  return m_content->doc.FindSection(section) >= 0;
}

std::string Snapshot::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  return std::string(Value(section, key).value_or(def));
}

int Snapshot::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const auto text = Value(section, key);
  int value;
  return text && ParseInteger(*text, &value) ? value : def;
}

bool Snapshot::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void Snapshot::ReadSectionValues(std::string_view section, std::vector<std::string>& list) const {
  const int index = m_content->doc.FindSection(section);
  FillKeyList(index < 0 ? KeyEntries() : SectionEntries(m_content->doc, index), list);
}

void Snapshot::ForEachSection(
    const std::function<void(std::string_view, SectionRef)>& visit) const {
  const IniDoc& doc = m_content->doc;
  for (size_t i = 1; i < doc.SectionCount(); ++i) {
    if (!doc.IsHidden(i)) visit(doc.SectionName(i), SectionRef{i});
  }
}

void Snapshot::ForEachKey(
    SectionRef section,
    const std::function<bool(std::string_view, std::string_view)>& visit) const {
  const IniDoc& doc = m_content->doc;
  doc.ForEachLine(
      doc.BodyBegin(section.index), doc.End(section.index),
      [&](const IniDoc::Line& line) { return !line.isKey || visit(line.key, line.value); });
}

std::optional<std::string_view> Snapshot::Value(SectionRef section, std::string_view key) const {
  const auto raw = m_content->doc.RawValue(section.index, key);
  return raw ? std::optional(CleanValue(*raw)) : std::nullopt;
}

// --- DataFile ---------------------------------------------------------------------------

struct DataFile::Staged {
  std::string name;  // the name written
  int base = -1;     // the section of the snapshot it changes, -1 for one added at the end
  bool erased = false;
  bool renamed = false;
  std::vector<std::pair<std::string, std::string>> values;  // written over or after the base's
};

struct DataFile::Leads {
  // Names whose section changed in this operation: the staged section each leads to now, -1
  // for none. A name of a section of the snapshot is kept by that section's number (1 + the
  // staged section, -1 for none, 0 for unchanged), any other name lower-cased in `to`.
  std::vector<int> byBase;
  std::unordered_map<std::string, int> to;
  // Sections hidden behind an earlier one of the same name, by that first section; they are
  // erased and renamed with it so that they stay hidden.
  std::unordered_multimap<uint32_t, uint32_t> hiddenBehind;
  bool hiddenKnown = false;
};

DataFile::DataFile(std::shared_ptr<const Snapshot> base)
    : m_base(std::move(base)), m_doc(m_base->m_content->doc), m_leads(std::make_unique<Leads>()) {}

DataFile::~DataFile() = default;

int DataFile::Find(std::string_view name, int* baseSection) const {
  *baseSection = -1;
  const int b = m_doc.FindSection(name);
  if (b >= 0 && !m_leads->byBase.empty() && m_leads->byBase[b] != 0) {
    return m_leads->byBase[b] < 0 ? -1 : m_leads->byBase[b] - 1;
  }
  if (b < 0 && !m_leads->to.empty()) {
    const auto it = m_leads->to.find(Lowered(name));
    if (it != m_leads->to.end()) return it->second;
  }
  if (b < 0) return -1;
  if (!m_stagedOf.empty() && m_stagedOf[b] != 0) return static_cast<int>(m_stagedOf[b] - 1);
  *baseSection = b;
  return -1;
}

int DataFile::StageBaseIndex(size_t section) {
  if (m_stagedOf.empty()) m_stagedOf.assign(m_doc.SectionCount(), 0);
  if (m_stagedOf[section] == 0) {
    Staged st;
    st.name = m_doc.SectionName(section);
    st.base = static_cast<int>(section);
    m_staged.push_back(std::move(st));
    m_stagedOf[section] = static_cast<uint32_t>(m_staged.size());
  }
  return static_cast<int>(m_stagedOf[section] - 1);
}

DataFile::Staged& DataFile::StageBase(size_t section) { return m_staged[StageBaseIndex(section)]; }

DataFile::Staged& DataFile::StageFor(std::string_view name) {
  int b;
  const int s = Find(name, &b);
  if (s >= 0) return m_staged[s];
  if (b >= 0) return StageBase(static_cast<size_t>(b));
  Staged added;
  added.name = name;
  m_staged.push_back(std::move(added));
  Lead(name, static_cast<int>(m_staged.size() - 1));
  return m_staged.back();
}

void DataFile::Lead(std::string_view name, int staged) {
  const int b = m_doc.FindSection(name);
  if (b < 0) {
    m_leads->to[Lowered(name)] = staged;
    return;
  }
  if (m_leads->byBase.empty()) m_leads->byBase.assign(m_doc.SectionCount(), 0);
  m_leads->byBase[b] = staged < 0 ? -1 : staged + 1;
}

std::optional<std::string> DataFile::Value(std::string_view section, std::string_view key) const {
  int b;
  const int s = Find(section, &b);
  if (s >= 0) {
    const Staged& st = m_staged[s];
    for (const auto& [k, v] : st.values) {
      if (SameName(k, key)) return std::string(CleanValue(v));
    }
    b = st.base;
  }
  if (b < 0) return std::nullopt;
  const auto raw = m_doc.RawValue(static_cast<size_t>(b), key);
  return raw ? std::optional(std::string(CleanValue(*raw))) : std::nullopt;
}

std::string DataFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view def) const {
  return Value(section, key).value_or(std::string(def));
}

int DataFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const auto text = Value(section, key);
  int value;
  return text && ParseInteger(*text, &value) ? value : def;
}

bool DataFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void DataFile::ReadSectionValues(std::string_view section, std::vector<std::string>& list) const {
  int b;
  const int s = Find(section, &b);
  const Staged* st = s >= 0 ? &m_staged[s] : nullptr;
  if (st != nullptr) b = st->base;
  KeyEntries entries = b >= 0 ? SectionEntries(m_doc, static_cast<size_t>(b)) : KeyEntries();
  if (st != nullptr) {
    // Staged values take the place of the file's, in its order; new keys follow.
    for (const auto& [key, value] : st->values) {
      auto it = std::find_if(entries.begin(), entries.end(),
                             [&](const auto& e) { return SameName(e.first, key); });
      if (it == entries.end()) it = entries.insert(entries.end(), {key, {}});
      it->second = CleanValue(value);
    }
  }
  FillKeyList(entries, list);
}

void DataFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  Staged& st = StageFor(section);
  m_changed = true;
  for (auto& [k, v] : st.values) {
    if (SameName(k, key)) {
      v = OneLine(value);
      return;
    }
  }
  st.values.emplace_back(std::string(key), OneLine(value));
}

void DataFile::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void DataFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void DataFile::EraseSection(std::string_view section) {
  int b;
  int s = Find(section, &b);
  if (s < 0 && b < 0) return;
  if (s < 0) s = StageBaseIndex(static_cast<size_t>(b));
  m_staged[s].erased = true;
  m_changed = true;
  Lead(section, -1);
  ForHidden(m_staged[s].base, [](Staged& hidden) { hidden.erased = true; });
}

void DataFile::ForHidden(int first, const std::function<void(Staged&)>& apply) {
  if (first < 0) return;
  Leads& leads = *m_leads;
  if (!leads.hiddenKnown) {
    leads.hiddenKnown = true;
    for (size_t i = 1; i < m_doc.SectionCount(); ++i) {
      if (m_doc.IsHidden(i)) {
        leads.hiddenBehind.emplace(m_doc.FindSection(m_doc.SectionName(i)),
                                   static_cast<uint32_t>(i));
      }
    }
  }
  const auto [from, to] = leads.hiddenBehind.equal_range(static_cast<uint32_t>(first));
  for (auto it = from; it != to; ++it) apply(StageBase(it->second));
}

void DataFile::RenameSection(std::string_view from, std::string_view to) {
  int b;
  int s = Find(from, &b);
  if (s < 0 && b < 0) return;
  if (!SameName(from, to)) {
    int tb;
    if (Find(to, &tb) >= 0 || tb >= 0) EraseSection(to);
  }
  if (s < 0) s = StageBaseIndex(static_cast<size_t>(b));
  m_changed = true;
  m_staged[s].name = std::string(to);
  m_staged[s].renamed = true;
  Lead(from, -1);
  Lead(to, s);
  const std::string name(to);
  ForHidden(m_staged[s].base, [&](Staged& hidden) {
    hidden.name = name;
    hidden.renamed = true;
  });
}

std::string DataFile::Serialize() const {
  const std::string& in = m_doc.Bytes();
  const std::string_view nl = m_doc.Newline();
  size_t extra = 64;
  for (const Staged& st : m_staged) {
    extra += st.name.size() + 4;
    for (const auto& [k, v] : st.values) extra += k.size() + v.size() + 3;
  }
  std::string out;
  out.reserve(in.size() + extra);

  auto emitValues = [&](const Staged& st, const std::vector<bool>& used, size_t at) {
    std::string added;
    for (size_t i = 0; i < st.values.size(); ++i) {
      if (!used[i])
        added.append(st.values[i].first).append("=").append(st.values[i].second).append(nl);
    }
    if (added.empty()) return;
    if (at > 0 && out[at - 1] != '\n' && out[at - 1] != '\r') added.insert(0, nl);
    out.insert(at, added);
  };

  size_t copied = 0;
  for (size_t b = 1; b < m_stagedOf.size(); ++b) {
    if (m_stagedOf[b] == 0) continue;
    out.append(in, copied, m_doc.HeaderBegin(b) - copied);
    copied = m_doc.End(b);
    const Staged& st = m_staged[m_stagedOf[b] - 1];
    if (st.erased) continue;
    const std::string_view header(in.data() + m_doc.HeaderBegin(b),
                                  m_doc.BodyBegin(b) - m_doc.HeaderBegin(b));
    if (st.renamed) {
      const size_t text = header.find_last_not_of("\r\n");
      out.append("[").append(st.name).append("]").append(header.substr(text + 1));
    } else {
      out.append(header);
    }
    if (st.values.empty()) {  // renamed only: the body as it was
      out.append(in, m_doc.BodyBegin(b), m_doc.End(b) - m_doc.BodyBegin(b));
      continue;
    }
    size_t insertAt = out.size();
    std::vector<bool> used(st.values.size(), false);
    m_doc.ForEachLine(m_doc.BodyBegin(b), m_doc.End(b), [&](const IniDoc::Line& line) {
      bool replaced = false;
      if (line.isKey) {
        for (size_t i = 0; i < st.values.size(); ++i) {
          if (!used[i] && SameName(st.values[i].first, line.key)) {
            out.append(line.key).append("=").append(st.values[i].second).append(line.end);
            used[i] = replaced = true;
            break;
          }
        }
      }
      if (!replaced) out.append(line.text).append(line.end);
      if (!TrimBlanks(line.text).empty()) insertAt = out.size();
      return true;
    });
    emitValues(st, used, insertAt);
  }
  out.append(in, copied, std::string::npos);

  for (const Staged& st : m_staged) {
    if (st.base >= 0 || st.erased) continue;
    if (!EndsLine(out)) out.append(nl);
    out.append("[").append(st.name).append("]").append(nl);
    emitValues(st, std::vector<bool>(st.values.size(), false), out.size());
  }
  return out;
}

// --- DataStore --------------------------------------------------------------------------

DataStore::DataStore(std::string path) : m_path(std::move(path)) {}

std::shared_ptr<const Snapshot> DataStore::Take() {
  auto fresh = std::make_shared<Snapshot>();
  // Without blocking: a pipe in the file's place must not hang the program.
  const int fd = open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  struct stat st;
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) {
      if (m_last != nullptr && !m_last->m_stamp.exists && !m_last->Unreadable()) return m_last;
      return m_last = fresh;
    }
    fresh->m_unreadable = std::strerror(errno);
    fresh->m_stamp.exists = true;
    return m_last = fresh;
  }
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    fresh->m_unreadable = "it is not a regular file";
    fresh->m_stamp.exists = true;
    return m_last = fresh;
  }
  fresh->m_stamp = StampOf(st);
  if (m_last != nullptr && m_last->m_stamp == fresh->m_stamp && !m_last->Unreadable() &&
      Ns(st.st_mtim) < m_last->m_readAtNs - kRacyNs) {
    close(fd);
    return m_last;
  }
  fresh->m_readAtNs = NowNs();
  // Read again only because its time is recent: most often the same bytes, compared in small
  // pieces without making a second copy of the file.
  if (m_last != nullptr && !m_last->Unreadable() &&
      static_cast<size_t>(st.st_size) == m_last->Bytes().size()) {
    const int same = HoldsExactly(fd, m_last->Bytes());
    if (same > 0) {
      close(fd);
      fresh->m_content = m_last->m_content;
      return m_last = fresh;
    }
    if (same < 0 || lseek(fd, 0, SEEK_SET) != 0) {
      close(fd);
      fresh->m_unreadable = "it cannot be read";
      return m_last = fresh;
    }
  }
  std::string bytes;
  const bool read =
      ReadLimited(fd, static_cast<size_t>(st.st_size), Snapshot::kMaxFileSize, &bytes);
  close(fd);
  if (!read) {
    fresh->m_unreadable = "it cannot be read";
    return m_last = fresh;
  }
  if (bytes.size() > Snapshot::kMaxFileSize) {
    fresh->m_unreadable = "it is larger than " + std::to_string(Snapshot::kMaxFileSize >> 20) +
                          " MiB, the most this program reads";
    return m_last = fresh;
  }
  if (m_last != nullptr && m_last->Bytes() == bytes) {
    fresh->m_content = m_last->m_content;  // same bytes: keep the parse and what came of it
  } else {
    m_last.reset();  // before the parse: the old one is not needed any more
    fresh->m_content = std::make_shared<Snapshot::Content>(std::move(bytes));
  }
  return m_last = fresh;
}

std::shared_ptr<const Snapshot> DataStore::Change(const std::function<void(DataFile&)>& change) {
  const std::string real = ResolveLinks(m_path);
  const FolderLock lock(FolderOf(real), m_path, kLockWaitMs, m_waitHook);
  std::string why;
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::shared_ptr<const Snapshot> base = Take();
    if (base->Unreadable()) {
      // The size limit is worth saying; otherwise the plain message, as for any refused write.
      const bool tooLarge = base->Stamp().size > static_cast<off_t>(Snapshot::kMaxFileSize);
      throw WriteError("Unable to write to " + m_path +
                       (tooLarge ? ": " + base->UnreadableReason() : std::string()));
    }
    std::string bytes;
    {
      DataFile file(base);
      change(file);
      if (!file.Changed()) return base;
      bytes = file.Serialize();
    }
    if (bytes.size() > Snapshot::kMaxFileSize) {
      throw WriteError("Unable to write to " + m_path + ": it would grow past " +
                       std::to_string(Snapshot::kMaxFileSize >> 20) + " MiB");
    }
    const int64_t began = NowNs();
    if (m_clock) SeparateBackupLinks(real, NameOf(m_path));
    const auto backup = [&]() -> std::string {
      if (!base->m_stamp.exists || !m_clock) return {};
      return KeepDailyBackup(real, NameOf(m_path), base->Bytes(), m_clock());
    };
    switch (ReplaceFile(real, TempPrefix(m_path), bytes, base->m_stamp, &why, backup)) {
      case Outcome::Moved:
        continue;  // replaced by someone else meanwhile: run the change on the new content
      case Outcome::Failed:
        throw WriteError("Unable to write to " + m_path + (why.empty() ? "" : ": " + why));
      case Outcome::Replaced:
        break;
    }
    base.reset();
    m_last.reset();
    auto next = std::make_shared<Snapshot>();
    next->m_content = std::make_shared<Snapshot::Content>(std::move(bytes));
    struct stat st;
    if (stat(real.c_str(), &st) == 0) next->m_stamp = StampOf(st);
    next->m_readAtNs = began;
    return m_last = next;
  }
  throw WriteError("Unable to write to " + m_path + ": it kept changing while it was saved");
}

void DataStore::RemoveStaleTemporaries() {
  const std::string real = ResolveLinks(m_path);
  const std::string folder = FolderOf(real);
  try {
    const FolderLock lock(folder, m_path, 0, nullptr);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    const std::string prefixes[] = {TempPrefix(m_path), TempPrefix(real)};
    while (dirent* entry = readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (name.starts_with(prefixes[0]) || name.starts_with(prefixes[1])) {
        unlinkat(dirfd(dir), entry->d_name, 0);
      }
    }
    closedir(dir);
  } catch (const WriteError&) {
    // Another copy is saving, or the folder cannot be locked: leave its files alone.
  }
}

}  // namespace morvisto

namespace morvisto {

std::string KeepDailyBackup(const std::string& realFile, const std::string& name,
                            std::string_view bytes, std::time_t now) {
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  char date[16];
  if (std::strftime(date, sizeof date, "%Y-%m-%d", &local) != 10) return {};
  const std::string folder = FolderOf(realFile) + "/" + std::string(kBackupFolder);
  const std::string prefix = name + ".";
  const std::string path = folder + "/" + prefix + date;
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return {};
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 || errno != ENOENT) return {};  // the day has its backup
  // The data file is replaced by the save, never rewritten in place: a link keeps its bytes.
  if (link(realFile.c_str(), path.c_str()) != 0) {
    std::string temp = folder + "/." + prefix + "tmp-XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return {};
    const bool ok = WriteAll(fd, bytes) && fchmod(fd, 0600) == 0;
    if (close(fd) != 0 || !ok || rename(temp.c_str(), path.c_str()) != 0) {
      unlink(temp.c_str());
      return {};
    }
  }
  // The newest backups stay; their names sort by date.
  std::vector<std::string> kept;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string_view entryName = entry->d_name;
      if (entryName.size() == prefix.size() + 10 && entryName.starts_with(prefix)) {
        kept.emplace_back(entryName);
      } else if (entryName.starts_with("." + prefix + "tmp-")) {
        // A copy cut short by a crash; the folder lock says no copy is in progress now.
        unlinkat(dirfd(dir), entry->d_name, 0);
      }
    }
    closedir(dir);
  }
  if (kept.size() > static_cast<size_t>(DataStore::kBackupsKept)) {
    std::sort(kept.begin(), kept.end());
    for (size_t i = 0; i + DataStore::kBackupsKept < kept.size(); ++i) {
      unlink((folder + "/" + kept[i]).c_str());
    }
  }
  return path;
}

void SeparateBackupLinks(const std::string& realFile, const std::string& name) {
  struct stat file;
  if (stat(realFile.c_str(), &file) != 0 || file.st_nlink < 2) return;
  const std::string folder = FolderOf(realFile) + "/" + std::string(kBackupFolder);
  const std::string prefix = name + ".";
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> linked;
  while (dirent* entry = readdir(dir)) {
    struct stat st;
    if (std::string_view(entry->d_name).starts_with(prefix) &&
        fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        st.st_dev == file.st_dev && st.st_ino == file.st_ino) {
      linked.emplace_back(entry->d_name);
    }
  }
  closedir(dir);
  for (const std::string& backup : linked) {
    // A copy of its own in place of the link, with the same bytes.
    const std::string path = folder + "/" + backup;
    std::string bytes;
    const int in = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) continue;
    const bool read =
        ReadLimited(in, static_cast<size_t>(file.st_size), Snapshot::kMaxFileSize, &bytes);
    close(in);
    std::string temp = folder + "/." + prefix + "tmp-XXXXXX";
    const int out = read ? mkostemp(temp.data(), O_CLOEXEC) : -1;
    if (out < 0) continue;
    const bool ok = WriteAll(out, bytes) && fchmod(out, 0600) == 0;
    if (close(out) != 0 || !ok || rename(temp.c_str(), path.c_str()) != 0) unlink(temp.c_str());
  }
}

}  // namespace morvisto
