// SPDX-License-Identifier: MIT
#include "sync/sync_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace morvisto::sync {

SyncLock::SyncLock(const std::string& statePath, int waitMs) {
  const std::string folder = FolderOf(statePath);
  const std::string path = folder + "/." + NameOf(statePath) + ".lock";
  m_fd = UniqueFd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600));
  if (!m_fd) {
    m_error = errno;
    return;
  }
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  for (;;) {
    if (flock(m_fd.Get(), LOCK_EX | LOCK_NB) == 0) {
      m_held = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) {
      m_error = errno;
      return;
    }
    if (std::chrono::steady_clock::now() >= until) {
      m_busy = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace morvisto::sync
