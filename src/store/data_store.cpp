// SPDX-License-Identifier: MIT
#include "store/data_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "store/atomic_replace.h"
#include "store/daily_backup.h"
#include "store/data_file.h"
#include "store/errors.h"
#include "store/ini_doc.h"
#include "store/messages.h"
#include "store/save_lock.h"

namespace morvisto {
namespace {

constexpr int64_t kRacyNs = 2'000'000'000;

static_assert(DataStore::kBackupsKept == kBackupsKept);

}  // namespace

DataStore::DataStore(std::string path) : m_path(std::move(path)) {}

std::shared_ptr<const Snapshot> DataStore::Take() {
  auto fresh = std::make_shared<Snapshot>();
  // Without blocking: a pipe in the file's place must not hang the program.
  UniqueFd fd(open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  struct stat st;
  if (!fd) {
    if (errno == ENOENT || errno == ENOTDIR) {
      if (m_last != nullptr && !m_last->m_stamp.exists && !m_last->Unreadable()) return m_last;
      return m_last = fresh;
    }
    fresh->m_unreadable = Message(std::strerror(errno));
    fresh->m_stamp.exists = true;
    return m_last = fresh;
  }
  if (fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    fresh->m_unreadable = Message(messages::kNotRegular);
    fresh->m_stamp.exists = true;
    return m_last = fresh;
  }
  fresh->m_stamp = StampOf(st);
  if (m_last != nullptr && m_last->m_stamp == fresh->m_stamp && !m_last->Unreadable() &&
      Ns(st.st_mtim) < m_last->m_readAtNs - kRacyNs) {
    return m_last;
  }
  fresh->m_readAtNs = m_readClock();
  // Read again only because its time is recent: most often the same bytes, compared in small
  // pieces without making a second copy of the file.
  if (m_last != nullptr && !m_last->Unreadable() &&
      static_cast<size_t>(st.st_size) == m_last->Bytes().size()) {
    const int same = HoldsExactly(fd.Get(), m_last->Bytes());
    if (same > 0) {
      fresh->m_content = m_last->m_content;
      return m_last = fresh;
    }
    if (same < 0 || lseek(fd.Get(), 0, SEEK_SET) != 0) {
      fresh->m_unreadable = Message(messages::kCannotRead);
      return m_last = fresh;
    }
  }
  RawBytes bytes;
  const bool read =
      ReadLimited(fd.Get(), static_cast<size_t>(st.st_size), Snapshot::kMaxFileSize, &bytes);
  fd.Reset();
  if (!read) {
    fresh->m_unreadable = Message(messages::kCannotRead);
    return m_last = fresh;
  }
  if (bytes.Size() > Snapshot::kMaxFileSize) {
    fresh->m_unreadable =
        Message(messages::kTooLarge, std::to_string(Snapshot::kMaxFileSize >> 20));
    return m_last = fresh;
  }
  if (m_last != nullptr && m_last->Bytes() == bytes.View()) {
    fresh->m_content = m_last->m_content;  // same bytes: keep the parse and what came of it
  } else {
    // A hand edit of a few lines of one section: the sections are those of the last
    // snapshot, shifted, and what was derived from it helps to derive anew.
    std::shared_ptr<Snapshot::Content> edited;
    if (m_last != nullptr && !m_last->Unreadable()) {
      edited = Snapshot::Edited(*m_last->m_content, bytes);
    }
    m_last.reset();  // before the parse: the old one is not needed any more
    fresh->m_content = edited != nullptr ? std::move(edited) : Snapshot::Parse(std::move(bytes));
  }
  return m_last = fresh;
}

std::shared_ptr<const Snapshot> DataStore::Change(const std::function<void(DataFile&)>& change,
                                                  const Carry& carry) {
  const std::string real = ResolveLinks(m_path);
  const std::string name = NameOf(m_path);
  const SaveLock lock(FolderOf(real), name, m_path, m_lockWaitMs, m_waitHook);
  // The content of a file that was written to after this save replaced it, with the stamp of
  // the file written: the change runs again on it.
  std::shared_ptr<Snapshot> grown;
  for (int attempt = 0; attempt < 4; ++attempt) {
    std::shared_ptr<const Snapshot> base = grown != nullptr ? grown : Take();
    const bool again = grown != nullptr;
    grown.reset();
    if (base->Unreadable()) {
      // The size limit is worth saying; otherwise the plain message, as for any refused write.
      const bool tooLarge = base->Stamp().size > static_cast<off_t>(Snapshot::kMaxFileSize);
      throw WriteError(
          tooLarge ? Message(messages::kUnableToWriteBecause, m_path, base->UnreadableMessage())
                   : Message(messages::kUnableToWrite, m_path));
    }
    RawBytes bytes;
    SectionLayout layout;
    {
      DataFile file(base);
      change(file);
      if (!file.Changed()) return base;
      bytes = file.Serialize(&layout);
    }
    if (bytes.Size() > Snapshot::kMaxFileSize) {
      throw WriteError(
          Message(messages::kUnableToWriteBecause, m_path,
                  Message(messages::kWouldGrow, std::to_string(Snapshot::kMaxFileSize >> 20))));
    }
    const int64_t began = m_readClock();
    const auto backup = [&](const std::string& replaced) {
      // A change run again has its backup from the first run, when the day had none.
      if (base->m_stamp.exists && m_clock && !again) {
        KeepDailyBackup(real, name, replaced, base->Bytes(), m_clock());
      }
    };
    ReplaceResult result =
        ReplaceFile(real, TemporaryPrefix(name), bytes.View(), base->m_stamp, backup, m_seam);
    if (result.outcome == ReplaceResult::Moved) continue;  // run the change on the new content
    if (result.outcome == ReplaceResult::Failed) {
      m_last.reset();
      throw WriteError(result.why.empty()
                           ? Message(messages::kUnableToWrite, m_path)
                           : Message(messages::kUnableToWriteBecause, m_path, result.why));
    }
    if (result.groupLost && !m_told) {
      m_told = true;
      const Message text(messages::kGroupLost, m_path);
      static std::atomic<bool> toldOnStderr{false};
      if (m_notice) {
        m_notice(text);
      } else if (!toldOnStderr.exchange(true)) {
        std::fprintf(stderr, "%s\n", text.Text().c_str());
      }
    }
    m_last.reset();
    if (result.replacedChanged) {
      // Another program wrote on into the file this save replaced (it had it open, appending):
      // what it wrote would be lost with that file, so the change runs again on its content.
      struct stat st;
      RawBytes content;
      if (fstat(result.replacedFile.Get(), &st) == 0 &&
          ReadLimited(result.replacedFile.Get(), static_cast<size_t>(st.st_size),
                      Snapshot::kMaxFileSize, &content) &&
          content.Size() <= Snapshot::kMaxFileSize) {
        grown = std::make_shared<Snapshot>();
        grown->m_content = Snapshot::Parse(std::move(content));
        grown->m_stamp = result.written;
        grown->m_readAtNs = began;
        continue;
      }
    }
    auto next = std::make_shared<Snapshot>();
    // The table of names of the file before is taken over where the names it knows are known.
    next->m_content = Snapshot::Laid(std::move(bytes), layout, *base->m_content);
    next->m_stamp = result.written;
    next->m_readAtNs = began;
    if (carry) carry(*base, *next, layout);
    m_last = next;
    if (m_savedHook) m_savedHook();
    return next;
  }
  throw WriteError(
      Message(messages::kUnableToWriteBecause, m_path, Message(messages::kKeptChanging)));
}

namespace {

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

void DataStore::RemoveStaleTemporaries() {
  const std::string real = ResolveLinks(m_path);
  const std::string folder = FolderOf(real);
  try {
    const SaveLock lock(folder, NameOf(m_path), m_path, 0, nullptr);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return;
    struct stat current;
    const bool haveCurrent = stat(real.c_str(), &current) == 0 && S_ISREG(current.st_mode);
    const std::string prefixes[] = {TemporaryPrefix(NameOf(m_path)), TemporaryPrefix(NameOf(real))};
    while (dirent* entry = readdir(dir)) {
      const std::string_view entryName = entry->d_name;
      if (!entryName.starts_with(prefixes[0]) && !entryName.starts_with(prefixes[1])) continue;
      // A save cut short after it exchanged the names leaves the file it replaced here: the file
      // as it was before that save: last changed before the data file was, where a save's new
      // bytes that never took the data file's place were written after its last change (a
      // file of the same tick is taken for those). Such a file becomes the backup of the day
      // it was replaced (its change time is that of the exchange) when that day has none, as
      // the save would have made it.
      struct stat st;
      const std::string path = folder + "/" + std::string(entryName);
      if (m_clock && haveCurrent && lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
          st.st_size <= static_cast<off_t>(Snapshot::kMaxFileSize) &&
          Before(st.st_mtim, current.st_mtim)) {
        UniqueFd fd(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
        RawBytes bytes;
        if (fd && ReadLimited(fd.Get(), static_cast<size_t>(st.st_size), Snapshot::kMaxFileSize,
                              &bytes)) {
          fd.Reset();
          KeepDailyBackup(real, NameOf(m_path), path, bytes.View(), st.st_ctim.tv_sec);
        }
      }
      (void)unlinkat(dirfd(dir), entry->d_name, 0);  // left for the next start when it fails
    }
    closedir(dir);
  } catch (const WriteError&) {
    // Another copy is saving, or the folder cannot be written: leave its files alone.
  }
}

}  // namespace morvisto
