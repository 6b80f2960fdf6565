// SPDX-License-Identifier: MIT
#include "store/atomic_replace.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "store/messages.h"

namespace morvisto {
namespace {

// Extended attributes hold access lists among others; a save keeps them where it may (a file
// system without them, or an attribute this user may not set, leaves the save as it is).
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
    if (read >= 0) (void)fsetxattr(to, name, value.data(), static_cast<size_t>(read), 0);
  }
}

ReplaceResult Fail(int error, Message why = {}) {
  ReplaceResult r;
  r.outcome = ReplaceResult::Failed;
  r.error = error;
  r.why = std::move(why);
  return r;
}

ReplaceResult Moved() {
  ReplaceResult r;
  r.outcome = ReplaceResult::Moved;
  return r;
}

// Removes a temporary file of ours. Should that fail, the start-up clean-up finds it by name.
void RemoveTemporary(const std::string& temp) { (void)unlink(temp.c_str()); }

// Whether `path` is the file open as `st` (our new file).
bool IsFile(const std::string& path, const struct stat& st) {
  struct stat now;
  return stat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino;
}

// Moves another program's file from `temp` to a name beside `target` that the clean-up leaves
// alone, and answers that name (`temp` when none could be taken).
std::string KeepAside(const std::string& temp, const std::string& target) {
  for (int i = 0; i < 100; ++i) {
    const std::string other = target + ".saved-elsewhere" + (i == 0 ? "" : "." + std::to_string(i));
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, other.c_str(), RENAME_NOREPLACE) == 0) {
      return other;
    }
    if (errno != EEXIST) break;
  }
  return temp;
}

}  // namespace

ReplaceResult ReplaceFile(const std::string& target, const std::string& prefix,
                          std::string_view data, const FileStamp& expected,
                          const std::function<void(const std::string&)>& replaced,
                          const SaveSeam& seam) {
  const auto step = [&](SaveStep at) {
    if (seam.step) seam.step(at);
  };
  const auto sync = [&](int fd) { return seam.sync ? seam.sync(fd) : fsync(fd); };
  const std::string folder = FolderOf(target);
  struct stat old;
  const bool existed = stat(target.c_str(), &old) == 0;
  // A file the user may not write is left alone, although the folder would allow replacing it.
  if (existed && access(target.c_str(), W_OK) != 0) return Fail(errno);
  if (existed && old.st_nlink > 1) {
    return Fail(0, Message(messages::kHardLinks));
  }
  std::string temp = folder + "/" + prefix + "XXXXXX";
  UniqueFd fd(mkostemp(temp.data(), O_CLOEXEC));
  if (!fd) return Fail(errno);
  bool ok = WriteAll(fd.Get(), data);
  if (ok && existed) {
    // Owner and group where the system allows (root keeps the user's file the user's; anyone
    // keeps a shared file's group), then the permission bits without setuid, setgid and sticky.
    if (fchown(fd.Get(), old.st_uid, old.st_gid) != 0) {
      // Not root: the group alone, which works where the user belongs to it. Whether it did is
      // read back below.
      (void)fchown(fd.Get(), static_cast<uid_t>(-1), old.st_gid);
    }
    ok = fchmod(fd.Get(), old.st_mode & 0777) == 0;
    CopyAttributes(target, fd.Get());
  } else if (ok) {
    ok = fchmod(fd.Get(), 0666 & ~CurrentUmask()) == 0;
  }
  ok = ok && sync(fd.Get()) == 0;
  struct stat ours;
  ok = ok && fstat(fd.Get(), &ours) == 0;
  if (!ok) {
    const int error = errno;
    RemoveTemporary(temp);
    return Fail(error);
  }
  step(SaveStep::Written);
  if (!StillUnchanged(target, expected)) {
    RemoveTemporary(temp);
    return Moved();
  }
  step(SaveStep::BeforeExchange);
  // Someone (an editor saving by hand) may replace the file between the check above and the
  // rename. Exchanging the two names tells afterwards what was replaced: when it was not the
  // file this save started from, the exchange is undone and the save runs again on the new
  // content. A new file is put in place only while no file of that name exists.
  std::string kept;  // the path holding the replaced file, when there is one
  const int flags = expected.exists ? RENAME_EXCHANGE : RENAME_NOREPLACE;
  if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), flags) == 0) {
    step(SaveStep::AfterExchange);
    const bool replacedExpected = !expected.exists || StillTheSame(temp, expected);
    step(SaveStep::AfterCheck);
    if (!replacedExpected) {
      // Another program's file was replaced: it goes back in place.
      if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        // Our file is in place and the other program's under the temporary name: keep theirs
        // under a name the clean-up leaves alone, and say where.
        const int error = errno;
        return Fail(error, Message(messages::kSavedMeanwhile, KeepAside(temp, target)));
      }
      step(SaveStep::AfterUndo);
      if (IsFile(temp, ours)) {
        RemoveTemporary(temp);
        return Moved();
      }
      // It saved again while our file was in place: that newest file goes back in place, the
      // one the undo brought back is kept aside.
      const bool newestBack =
          renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
      return Fail(newestBack ? 0 : errno, Message(messages::kSavedTwice, KeepAside(temp, target)));
    }
    if (!IsFile(target, ours)) {
      // Another program's save took the place of ours right after the exchange: the change
      // runs again on its content. The file we replaced was the expected one.
      if (expected.exists) RemoveTemporary(temp);
      return Moved();
    }
    if (expected.exists) kept = temp;
  } else if (errno == EEXIST || (errno == ENOENT && expected.exists)) {
    RemoveTemporary(temp);
    return Moved();
  } else if (errno == EINVAL || errno == ENOSYS) {
    // A file system without the exchange: a plain rename, the replaced file is gone.
    if (rename(temp.c_str(), target.c_str()) != 0) {
      const int error = errno;
      RemoveTemporary(temp);
      return Fail(error);
    }
  } else {
    const int error = errno;
    RemoveTemporary(temp);
    return Fail(error);
  }

  ReplaceResult result;
  result.outcome = ReplaceResult::Replaced;
  struct stat written;
  // The file written, through its own descriptor: a file renamed over it meanwhile cannot lend
  // it its stamp. The rename itself changed its ctime, so this comes after it.
  if (fstat(fd.Get(), &written) == 0) {
    result.written = StampOf(written);
    result.groupLost = existed && written.st_gid != old.st_gid;
  }
  // Synced above: close has nothing left to report.
  fd.Reset();
  // The replaced file, held open wherever the backup moves it, to be looked at once more.
  UniqueFd keptFile;
  if (!kept.empty()) keptFile = UniqueFd(open(kept.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (replaced) replaced(kept);
  struct stat now;
  if (keptFile && fstat(keptFile.Get(), &now) == 0 &&
      (now.st_size != expected.size || Ns(now.st_mtim) != Ns(expected.mtime))) {
    result.replacedChanged = true;
    result.replacedFile = std::move(keptFile);
  }
  if (!kept.empty()) RemoveTemporary(kept);  // nothing there when the backup took it

  // The rename is durable once the folder is synced. A folder this user may not open (write
  // and search only) cannot be synced by anyone but its owner; a file system that cannot sync
  // folders says EINVAL. A sync that fails otherwise is an error of the save: the new content
  // is in place but might not survive a crash, which the user must hear.
  UniqueFd dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir && sync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
    const int error = errno;
    return Fail(error, Message(messages::kNotSynced, std::string(std::strerror(error))));
  }
  return result;
}

}  // namespace morvisto
