// SPDX-License-Identifier: MIT
// The data file of the program, as the user actions see it.
//
// Each user action (a click, a key, a dialog's Ok, the start-up) takes one Snapshot with Take()
// and asks every question of that action of it; a writing operation runs through Change(),
// which hands a DataFile (data_file.h) to the operation and writes the file once. The file
// written is the next snapshot.
//
// Reuse rule: Take() answers the last snapshot again without reading the file when the file's
// stamp (device, inode, size, mtime and ctime to the nanosecond, from open + fstat) is the one
// the snapshot was read with AND the file's mtime lies more than 2 seconds before the moment
// that snapshot's read began. Otherwise it reads the file; when the bytes are those of the last
// snapshot, the parse (and whatever was derived from it) is kept. Timestamps are coarse: an
// edit made in the same tick as a read keeps size and mtime, so a file changed that recently is
// always read again. A save by this program counts as a read that began before the write.
//
// Change() holds the save lock (save_lock.h) for its whole read-modify-write, so that two
// running copies never interleave their saves; it waits for the lock at most the lock wait
// (calling the wait hook in between) and otherwise refuses. Readers never wait.
#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include "store/atomic_replace.h"
#include "store/snapshot.h"

namespace morvisto {

class DataFile;
struct SectionLayout;

class DataStore {
 public:
  explicit DataStore(std::string path);

  const std::string& Path() const { return m_path; }

  // The file as the user action that asks sees it.
  std::shared_ptr<const Snapshot> Take();

  // Runs `change` on the file as it is now and, when it staged anything, writes the file once,
  // atomically (atomic_replace.h: owner, group, permission bits without setuid/setgid, and
  // extended attributes kept). When the file was replaced by someone else meanwhile, `change`
  // runs again on the new content (a few times at most), so that nobody's change is lost.
  // Answers the snapshot after the change.
  // Raises WriteError ("Unable to write to <path>", or "The data file is in use by another
  // program: <path>") when the file cannot be written; the file is then exactly as it was. (One
  // exception: a folder that cannot be synced after the rename is reported although the new
  // content is in place, because it might not survive a crash.)
  // An exception from `change` ends the operation with nothing written.
  // The snapshot after a write is made from what was written, without reading or parsing it
  // again (its stamp is the one the write left). `carry`, when given, is called with the
  // snapshot the change ran on, the one written, and where the written sections came from
  // (data_file.h), before the written one is answered: it may keep with the new snapshot what
  // it carries over from the old one (Snapshot::KeepDerived).
  using Carry = std::function<void(const Snapshot& from, const Snapshot& written,
                                   const SectionLayout& layout)>;
  std::shared_ptr<const Snapshot> Change(const std::function<void(DataFile&)>& change,
                                         const Carry& carry = {});

  // Called about every 20 ms while Change() waits for the lock (the window repaints there). A
  // hook that throws ends the wait: the exception reaches Change()'s caller, nothing is held.
  void SetWaitHook(std::function<void()> hook) { m_waitHook = std::move(hook); }
  // How long Change() waits for the lock.
  void SetLockWait(int ms) { m_lockWaitMs = ms; }
  static constexpr int kLockWaitMs = 2000;

  // Removes temporary files that an interrupted save left beside the real file (never the lock
  // file). The file a save replaced, left under its temporary name by a save cut short after
  // the exchange, becomes the daily backup of the day it was replaced when that day has none
  // (and backups are made: a clock is set). Takes the lock (a running copy's save in progress
  // holds it); does nothing when the lock cannot be had at once.
  void RemoveStaleTemporaries();

  // Daily backups (daily_backup.h), by this clock; an empty clock makes no backups.
  void SetClock(std::function<std::time_t()> clock) { m_clock = std::move(clock); }
  static constexpr int kBackupsKept = 14;

  // Told once per store when a save could not keep the file's group (see atomic_replace.h):
  // the save is made all the same. Empty: a line on standard error, once per process.
  void SetNoticeHook(std::function<void(const Message&)> hook) { m_notice = std::move(hook); }
  // Called after each save this store made (the window's sync follows its saves).
  void SetSavedHook(std::function<void()> hook) { m_savedHook = std::move(hook); }

  // Clock of the reuse rule (wall-clock nanoseconds); tests set it to step over the 2 seconds.
  void SetReadClock(std::function<int64_t()> clock) { m_readClock = std::move(clock); }
  // For tests: acts between the steps of each replacement and performs its syncs.
  void SetSaveSeam(SaveSeam seam) { m_seam = std::move(seam); }

 private:
  std::string m_path;
  std::function<std::time_t()> m_clock = [] { return std::time(nullptr); };
  std::function<int64_t()> m_readClock = NowNs;
  std::shared_ptr<const Snapshot> m_last;
  std::function<void()> m_waitHook;
  int m_lockWaitMs = kLockWaitMs;
  std::function<void(const Message&)> m_notice;
  std::function<void()> m_savedHook;
  bool m_told = false;
  SaveSeam m_seam;
};

}  // namespace morvisto
