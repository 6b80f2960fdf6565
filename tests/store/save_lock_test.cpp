// SPDX-License-Identifier: MIT
// The save lock: what it excludes, what it leaves behind, and what a started program inherits.
#include "store/save_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "store/data_file.h"
#include "store/data_store.h"
#include "store/errors.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::ReadFile;
using test::WriteFile;

int CountEntries(const char* folder) {
  int n = 0;
  if (DIR* dir = opendir(folder)) {
    while (dirent* e = readdir(dir)) n += e->d_name[0] != '.';
    closedir(dir);
  }
  return n;
}

// Starts a program as a text editor or a browser would be started (fork, then exec) and answers
// the targets of the descriptors it holds, one a line.
std::string DescriptorsOfAStartedProgram() {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    execl("/bin/sh", "sh", "-c", "for f in /proc/$$/fd/*; do readlink \"$f\"; done", nullptr);
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return text;
}

TEST(SaveLockTest, NoDescriptorOfTheStoreReachesAStartedProgram) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[General]\nSunday=0\n");
  // The folder's own name, as the descriptors' targets show it.
  const std::string folder = dir.Path().substr(0, dir.Path().size() - 1);
  DataStore store(path);
  std::string duringChange, afterRename, whileWaiting;
  store.SetClock([&] {  // asked for the day's backup, just after the rename
    afterRename = DescriptorsOfAStartedProgram();
    return std::time(nullptr);
  });
  store.Change([&](DataFile& file) {
    duringChange = DescriptorsOfAStartedProgram();
    file.WriteBool("General", "Sunday", true);
  });
  // While waiting for a lock that another program holds.
  const int other = open(dir.File(".MORVISTO.INI.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  store.SetLockWait(100);
  store.SetWaitHook([&] {
    if (whileWaiting.empty()) whileWaiting = DescriptorsOfAStartedProgram();
  });
  EXPECT_THROW(store.Change([](DataFile& f) { f.WriteBool("General", "Sunday", false); }),
               WriteError);
  close(other);

  for (const std::string* seen : {&duringChange, &afterRename, &whileWaiting}) {
    ASSERT_NE(seen->find("pipe:"), std::string::npos) << "the listing ran: " << *seen;
    EXPECT_EQ(seen->find(folder), std::string::npos) << *seen;
  }
}

TEST(SaveLockTest, AWaitHookThatThrowsLeavesNoLockDescriptorOrThread) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  WriteFile(path, "[General]\nSunday=0\n");
  const int other =
      open(dir.File(".MORVISTO.INI.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(other, 0);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  const int descriptors = CountEntries("/proc/self/fd");
  const int threads = CountEntries("/proc/self/task");

  DataStore store(path);
  int calls = 0;
  store.SetWaitHook([&] {
    if (++calls == 3) throw std::runtime_error("window closed");
  });
  try {
    store.Change([](DataFile& f) { f.WriteBool("General", "Sunday", true); });
    ADD_FAILURE() << "saved while another program held the lock";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "window closed");
  }
  EXPECT_EQ(CountEntries("/proc/self/fd"), descriptors);
  EXPECT_EQ(CountEntries("/proc/self/task"), threads);

  // Once the other program lets go, nothing of ours holds the lock, the gate or the folder:
  // a save that does not wait at all goes through.
  close(other);
  DataStore next(path);
  next.SetLockWait(0);
  next.Change([](DataFile& f) { f.WriteBool("General", "Sunday", true); });
  EXPECT_EQ(ReadFile(path), "[General]\nSunday=1\n");
  const int folder = open(dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  EXPECT_EQ(flock(folder, LOCK_EX | LOCK_NB), 0) << "the folder is not locked";
  close(folder);
}

// Each way of locking excludes a second holder and the previous version (the folder's flock);
// the record lock is the way taken where flock is refused.
TEST(SaveLockTest, EachKindOfLockExcludesTheOthersSaves) {
  for (const SaveLock::Kind kind : {SaveLock::Kind::FlockFirst, SaveLock::Kind::RecordOnly}) {
    SCOPED_TRACE(kind == SaveLock::Kind::FlockFirst ? "flock" : "record lock");
    test::TempDir dir;
    const std::string folder = dir.Path().substr(0, dir.Path().size() - 1);
    {
      const SaveLock held(folder, "MORVISTO.INI", "shown", 0, nullptr, kind);
      try {
        const SaveLock second(folder, "MORVISTO.INI", "shown", 60, nullptr, kind);
        ADD_FAILURE() << "two holders at once";
      } catch (const WriteError& e) {
        EXPECT_STREQ(e.what(), "The data file is in use by another program: shown");
      }
      const int previous = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      EXPECT_NE(flock(previous, LOCK_EX | LOCK_NB), 0) << "the previous version would save now";
      close(previous);
    }
    const SaveLock after(folder, "MORVISTO.INI", "shown", 0, nullptr, kind);
    EXPECT_TRUE(test::FileExists(SaveLock::LockFile(folder, "MORVISTO.INI")));
  }
}

// A symbolic link planted where the lock file belongs (a folder others may write) is never
// followed: no file appears where it points, a file there stays as it was, and the save is
// refused saying why.
TEST(SaveLockTest, ALinkInTheLockFilesPlaceIsRefused) {
  for (const bool targetExists : {false, true}) {
    SCOPED_TRACE(targetExists ? "link to a file" : "link to nothing");
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    WriteFile(path, "[General]\nSunday=0\n");
    const std::string target = dir.File("elsewhere");
    if (targetExists) WriteFile(target, "someone's file\n");
    ASSERT_EQ(symlink(target.c_str(), SaveLock::LockFile(dir.Path(), "MORVISTO.INI").c_str()), 0);
    DataStore store(path);
    try {
      store.Change([](DataFile& f) { f.WriteString("General", "Sunday", "1"); });
      ADD_FAILURE() << "the save went through the link";
    } catch (const WriteError& e) {
      EXPECT_NE(std::string(e.what()).find("is a symbolic link"), std::string::npos) << e.what();
    }
    EXPECT_EQ(test::FileExists(target), targetExists);
    if (targetExists) {
      EXPECT_EQ(ReadFile(target), "someone's file\n");
    }
    EXPECT_EQ(ReadFile(path), "[General]\nSunday=0\n");
  }
}

}  // namespace
}  // namespace morvisto
