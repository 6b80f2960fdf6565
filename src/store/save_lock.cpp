// SPDX-License-Identifier: MIT
#include "store/save_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "store/errors.h"
#include "store/messages.h"

namespace morvisto {
namespace {

enum class Try { Locked, Busy, Refused };

Try FlockOnce(int fd) {
  int result;
  while ((result = flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) return Try::Locked;
  return errno == EWOULDBLOCK ? Try::Busy : Try::Refused;
}

// Record locks on single bytes of the lock file: byte 0 is the gate, byte 1 the lock itself
// where flock is refused.
constexpr off_t kGateByte = 0;
constexpr off_t kLockByte = 1;

Try RecordLockOnce(int fd, off_t byte, short type = F_WRLCK) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = byte;
  lock.l_len = 1;
  int result;
  while ((result = fcntl(fd, F_OFD_SETLK, &lock)) != 0 && errno == EINTR) {
  }
  if (result == 0) return Try::Locked;
  return errno == EAGAIN || errno == EACCES ? Try::Busy : Try::Refused;
}

// Tries `attempt` until it locks, is refused, or `deadline` passes (Busy then).
template <class Attempt>
Try Poll(Attempt attempt, std::chrono::steady_clock::time_point deadline,
         const std::function<void()>& hook) {
  for (;;) {
    const Try t = attempt();
    if (t != Try::Busy || std::chrono::steady_clock::now() >= deadline) return t;
    if (hook) hook();
    std::this_thread::sleep_for(std::chrono::milliseconds(SaveLock::kStepMs));
  }
}

}  // namespace

std::string SaveLock::LockFile(const std::string& folder, const std::string& name) {
  return folder + "/." + name + ".lock";
}

SaveLock::SaveLock(const std::string& folder, const std::string& name, const std::string& shownPath,
                   int waitMs, const std::function<void()>& hook, Kind kind) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  const std::string path = LockFile(folder, name);
  // Mode 0666 less the umask, by the system: a shared folder's lock is shared too.
  // Never through a symbolic link: in a folder others may write, a link planted in the lock
  // file's place would have this user create or lock a file wherever it points.
  m_file = UniqueFd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0666));
  bool readOnly = false;
  if (!m_file && (errno == EACCES || errno == EPERM)) {
    // A lock file made by another user that this one may only read: flock still works there
    // on local file systems.
    m_file = UniqueFd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW));
    readOnly = true;
  }
  if (!m_file && errno == ELOOP) {
    throw WriteError(
        Message(messages::kUnableToWriteBecause, shownPath, Message(messages::kLockIsALink, path)));
  }
  if (!m_file) {
    // Missing and not creatable: the folder cannot be written, so neither can the data file.
    if (errno == ENOENT || errno == EROFS || errno == ENOTDIR) {
      throw WriteError(Message(messages::kUnableToWrite, shownPath));
    }
    throw WriteError(Message(messages::kUnableToWriteBecause, shownPath,
                             Message(messages::kLockNotOpened, path)));
  }
  const int fd = m_file.Get();
  // The gate: a copy that waits holds it, and a copy that comes back for the lock (one saving
  // in a tight loop) passes it first, so it lets the waiting one have its turn. Where record
  // locks are refused, there is no gate and waiting copies take their chances.
  Try gate = readOnly ? Try::Refused
                      : Poll([fd] { return RecordLockOnce(fd, kGateByte); }, deadline, hook);
  if (gate == Try::Busy) throw WriteError(Message(messages::kInUse, shownPath));
  Try got = Try::Refused;
  if (kind == Kind::FlockFirst) got = Poll([fd] { return FlockOnce(fd); }, deadline, hook);
  // flock refused (NFS without flock emulation, a read-only descriptor there): the record lock.
  if (got == Try::Refused && !readOnly) {
    got = Poll([fd] { return RecordLockOnce(fd, kLockByte); }, deadline, hook);
  }
  if (gate == Try::Locked) (void)RecordLockOnce(fd, kGateByte, F_UNLCK);  // closing drops it too
  if (got == Try::Busy) throw WriteError(Message(messages::kInUse, shownPath));
  if (got == Try::Refused) {
    throw WriteError(Message(messages::kUnableToWriteBecause, shownPath,
                             Message(messages::kLockNotLocked, path)));
  }

  // The previous version's lock. A folder that cannot be opened or flocked here is one the
  // previous version could not save in either.
  m_folder = UniqueFd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!m_folder) return;
  const int dir = m_folder.Get();
  got = Poll([dir] { return FlockOnce(dir); }, deadline, hook);
  if (got == Try::Busy) throw WriteError(Message(messages::kInUse, shownPath));
  if (got == Try::Refused) m_folder.Reset();
}

}  // namespace morvisto
