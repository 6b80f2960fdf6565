// SPDX-License-Identifier: MIT
// A data file that appears while the program puts a new one in place (its first save, the
// take-over of the legacy file) is never overwritten, also on a file system whose rename cannot
// refuse to replace.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

#include "store/data_file.h"
#include "store/startup.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

using test::FileExists;
using test::ReadFile;
using test::WriteFile;

// An editor saving a file of its own under the data file's name.
void EditorSaves(const std::string& path, const std::string& bytes) {
  WriteFile(path + ".editor", bytes);
  ASSERT_EQ(std::rename((path + ".editor").c_str(), path.c_str()), 0);
}

TEST(AppearingFileTest, AFileSavedByAnotherProgramDuringTheFirstSaveIsKept) {
  for (const SaveStep at : {SaveStep::Written, SaveStep::BeforeExchange, SaveStep::AfterExchange}) {
    SCOPED_TRACE(static_cast<int>(at));
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    DataStore store(path);
    bool edited = false;
    store.SetSaveSeam({[&](SaveStep s) {
                         if (s != at || edited) return;
                         edited = true;
                         EditorSaves(path, "[Hand]\nk=1\n");
                       },
                       fsync});
    store.Change([](DataFile& f) { f.WriteString("Mine", "k", "2"); });
    EXPECT_TRUE(edited);
    EXPECT_EQ(ReadFile(path), "[Hand]\nk=1\n[Mine]\nk=2\n");
  }
}

#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kArch = 0;
#endif

// Runs `body` in a child process in which every rename with flags (no-replace, exchange) fails
// with EINVAL, as on a file system that has neither; answers the child's exit status, or -1
// with `why` set when the system refuses the filter.
int RunWithoutRenameFlags(const std::string& dir, int (*body)(const std::string&),
                          std::string* why) {
  if (kArch == 0) {
    *why = "no system call filter for this machine";
    return -1;
  }
  const pid_t child = fork();
  if (child == 0) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_renameat2, 0, 3),
        // The flags, the fifth argument (its low half on a little-endian machine).
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[4])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) != 0) {
      _exit(200);
    }
    // The filter is in force: a rename that may not replace is refused as unsupported.
    if (syscall(SYS_renameat2, AT_FDCWD, "/nonexistent-a", AT_FDCWD, "/nonexistent-b",
                RENAME_NOREPLACE) == 0 ||
        errno != EINVAL) {
      _exit(201);
    }
    _exit(body(dir));
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) >= 200) {
    *why = WEXITSTATUS(status) == 200 ? "the system refused a system call filter"
                                      : "the system call filter did not take";
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

// Answers 0 when all held, else the number of the first check that failed.
int TakeOverWithoutRenameFlags(const std::string& dir) {
  const std::string legacy = dir + "3D_MORVI.INI", data = dir + "MORVISTO.INI";
  // Both files: nothing moves.
  WriteFile(legacy, "[General]\nSunday=1\n");
  WriteFile(data, "[General]\nSunday=0\n");
  TakeOverLegacyFile(dir);
  if (ReadFile(data) != "[General]\nSunday=0\n") return 1;
  if (ReadFile(legacy) != "[General]\nSunday=1\n") return 2;
  // Only the legacy file: it takes the data file's name all the same.
  std::remove(data.c_str());
  TakeOverLegacyFile(dir);
  if (FileExists(legacy)) return 3;
  if (ReadFile(data) != "[General]\nSunday=1\n") return 4;
  return 0;
}

// A data file that another copy (or the user) puts in place while the legacy file is being
// taken over. Answers 0 when both files kept their content, else the failed check's number.
int TakeOverWhileADataFileAppears(const std::string& dir) {
  const std::string legacy = dir + "3D_MORVI.INI", data = dir + "MORVISTO.INI";
  std::remove(data.c_str());
  WriteFile(legacy, "[General]\nSunday=1\n");
  bool appeared = false;
  TakeOverLegacyFile(dir, [&] {
    WriteFile(data, "[General]\nSunday=0\n");
    appeared = true;
  });
  if (!appeared) return 1;
  if (ReadFile(data) != "[General]\nSunday=0\n") return 2;
  if (ReadFile(legacy) != "[General]\nSunday=1\n") return 3;
  return 0;
}

TEST(AppearingFileTest, ADataFileAppearingDuringTheTakeOverIsKept) {
  test::TempDir dir;
  EXPECT_EQ(TakeOverWhileADataFileAppears(dir.Path()), 0);
}

int SavesWithoutRenameFlags(const std::string& dir) {
  const std::string path = dir + "MORVISTO.INI";
  DataStore store(path);
  store.SetClock([] { return std::time_t{1'800'000'000}; });
  try {
    store.Change([](DataFile& f) { f.WriteString("A", "k", "1"); });  // a new file
    store.Change([](DataFile& f) { f.WriteString("A", "k", "2"); });  // over the old one
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (ReadFile(path) != "[A]\nk=2\n") return 2;
  // The day's backup holds the file as it was before the save.
  const std::string backups = test::ListFolder(dir + "backups");
  if (backups.empty() ||
      ReadFile(dir + "backups/" + backups.substr(0, backups.size() - 1)) != "[A]\nk=1\n") {
    return 3;
  }
  return 0;
}

TEST(AppearingFileTest, WhereRenameCannotRefuseToReplace) {
  const struct {
    const char* name;
    int (*body)(const std::string&);
  } cases[] = {
      {"the legacy file never replaces a data file", TakeOverWithoutRenameFlags},
      {"a data file appearing during the take-over is kept", TakeOverWhileADataFileAppears},
      {"saves go through", SavesWithoutRenameFlags},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    std::string why;
    const int result = RunWithoutRenameFlags(dir.Path(), c.body, &why);
    if (result < 0) GTEST_SKIP() << why;
    EXPECT_EQ(result, 0) << c.name;
  }
}

}  // namespace
}  // namespace morvisto
