// SPDX-License-Identifier: MIT
// The lock that keeps two syncs of one data file from running at once: an advisory flock on
// ".<state file name>.lock" beside the state file, opened read-write and never deleted (as the
// data file's save lock, which it does not touch: a sync saves notes through the store, which
// takes that one for each save). Released when the object goes.
#pragma once

#include <string>

#include "store/file_io.h"

namespace morvisto::sync {

class SyncLock {
 public:
  // Waits at most `waitMs` for the lock of `statePath`.
  SyncLock(const std::string& statePath, int waitMs);
  // Held: no other sync of the file runs. Otherwise Busy() tells whether another sync holds it
  // (else the lock file could not be made; errno-like `Error()`).
  bool Held() const { return static_cast<bool>(m_fd) && m_held; }
  bool Busy() const { return m_busy; }
  int Error() const { return m_error; }

  static constexpr int kWaitMs = 2000;

 private:
  UniqueFd m_fd;
  bool m_held = false;
  bool m_busy = false;
  int m_error = 0;
};

}  // namespace morvisto::sync
