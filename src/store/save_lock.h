// SPDX-License-Identifier: MIT
// The lock that keeps two running copies from interleaving their saves of one data file.
//
// It is an advisory lock on a lock file beside the data file, ".<name>.lock", opened read-write
// (so that it also works on NFS home folders) and never deleted: deleting it would let a copy
// that opened it before the deletion and one that creates it anew both hold "the" lock. It is
// taken with flock, or, where the file system refuses flock, with an open-file-description
// record lock (F_OFD_SETLK), which NFS supports. Both belong to the open file, not to a thread
// or a process: the lock goes when the object closes its descriptor, on every way out.
//
// For the copies of the previous version, which lock the data file's folder itself, the
// folder's flock is taken too where the file system allows it; where it does not (NFS), that
// second lock is skipped.
//
// A copy that waits holds a gate (a record lock on the lock file's first byte) that every copy
// passes before it takes the lock, so that a copy saving in a tight loop cannot keep a waiting
// one out for good.
//
// Waiting polls every kStepMs with non-blocking attempts (no thread), calling the hook between
// attempts; no descriptor, lock or thread remains when the hook throws.
#pragma once

#include <functional>
#include <string>

#include "store/file_io.h"

namespace morvisto {

class SaveLock {
 public:
  // Which lock a lock file takes; tests choose the record lock to try that way on any system.
  enum class Kind { FlockFirst, RecordOnly };

  // Takes the lock of the data file whose real file lies in `folder` and whose own name is
  // `name`; waits at most `waitMs`, calling `hook` (when set) about every kStepMs.
  // Raises WriteError naming `shownPath`: "The data file is in use by another program: …" when
  // the lock stays held by someone else, "Unable to write to …" when the folder cannot be
  // written (the lock file cannot be made), "Unable to write to …: its lock file … cannot be
  // opened" when it exists but cannot be opened, "...: its lock file ... is a symbolic link" when
  // a link stands in its place (never followed).
  SaveLock(const std::string& folder, const std::string& name, const std::string& shownPath,
           int waitMs, const std::function<void()>& hook, Kind kind = Kind::FlockFirst);
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;

  // The lock file of a data file called `name` whose real file lies in `folder`.
  static std::string LockFile(const std::string& folder, const std::string& name);

  static constexpr int kStepMs = 20;

 private:
  UniqueFd m_file;
  UniqueFd m_folder;
};

}  // namespace morvisto
