// SPDX-License-Identifier: MIT
#include "support/temp_dir.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace morvisto::test {

// mkdtemp replaces the X's inside `pattern` itself, so afterwards it holds the real folder name.
// The slash is added only then, because mkdtemp needs the X's at the very end, and File() relies
// on that slash when it joins names.
TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/morvisto-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_path = pattern + "/";
}

TempDir::~TempDir() {
  // A test may leave a folder read-only (a refused write): for a user who is not root its
  // entries cannot be removed until its owner may write it again. Links are not followed.
  std::error_code ignored;
  namespace fs = std::filesystem;
  // The root folder comes first: the iterator below opens it when constructed and could not list
  // it without these bits.
  fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto it = fs::recursive_directory_iterator(m_path, ignored);
       !ignored && it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    // is_directory follows links, so the symlink check keeps a link from changing the permissions
    // of a folder outside the tree. A folder gets its bits before increment() descends into it.
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(m_path, ignored);
}

// A file that cannot be opened gives an empty string, the same answer as an empty file; use
// FileExists where the difference matters.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  // symlink_status looks at the link itself, so a dangling link counts as existing. A path that
  // cannot be examined answers false instead of throwing.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// One name per line in byte order, so entries "b", "a" and "B" give "B\na\nb\n"; an empty folder
// gives "". A folder that cannot be opened throws.
std::string ListFolder(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  std::string out;
  for (const auto& n : names) out += n + "\n";
  return out;
}

namespace {

// Runs `body` in a child process with a private mount namespace in which `mountIt` has changed
// what `dir` is; answers the child's exit status, or -1 with `why` set when the mount was refused.
int RunWithMount(const std::string& dir, const std::function<const char*()>& mountIt,
                 int (*body)(const std::string&), std::string* why) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) {
    *why = "pipe failed";
    return -1;
  }
  // The pipe reports whether the mount worked, apart from the exit status, which belongs to
  // `body`.
  pid_t child = fork();
  if (child == 0) {
    close(pipeFd[0]);
    const char* failed = nullptr;
    if (unshare(CLONE_NEWNS) != 0) {
      failed = "unshare(CLONE_NEWNS) refused";
    } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      failed = "making / private refused";
    } else {
      failed = mountIt();
    }
    char status = failed ? 'n' : 'y';
    (void)!write(pipeFd[1], &status, 1);
    if (failed) {
      (void)!write(pipeFd[1], failed, strlen(failed));
      _exit(0);
    }
    close(pipeFd[1]);
    // _exit skips the exit handlers and stdio buffers copied from the test process. Only the
    // status of `body` reaches the parent, so a gtest failure recorded in the child is not seen
    // there.
    _exit(body(dir));
  }
  // The parent must drop its own write end, or read() would wait forever for a child that died
  // without writing.
  close(pipeFd[1]);
  char buffer[256] = {};
  ssize_t n = read(pipeFd[0], buffer, sizeof buffer - 1);
  close(pipeFd[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (n <= 0 || buffer[0] != 'y') {
    *why = n > 1 ? std::string(buffer + 1) : "the child reported nothing";
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace

int RunWithReadOnlyFolder(const std::string& dir, int (*body)(const std::string&),
                          std::string* why) {
  // A read-only bind mount: a refusal that holds for root too, where a chmod would not.
  return RunWithMount(
      dir,
      [&dir]() -> const char* {
        // Two calls are needed: the first makes `dir` a mount point of its own, and the read-only
        // flag takes effect only on the remount.
        if (mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
          return "read-only bind mount refused";
        }
        return nullptr;
      },
      body, why);
}

int RunWithSmallDisk(const std::string& dir, int kibibytes, int (*body)(const std::string&),
                     std::string* why) {
  return RunWithMount(
      dir,
      [&]() -> const char* {
        // For example, 64 becomes "size=64k". The tmpfs hides what `dir` held before, and only the
        // child sees it.
        const std::string options = "size=" + std::to_string(kibibytes) + "k";
        return mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0
                   ? nullptr
                   : "mounting a tmpfs refused";
      },
      body, why);
}

int RunAsUnprivileged(const std::string& dir, int (*body)(const std::string&), std::string* why) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() != 0) {
    // Already unprivileged: the permission bits bind this process itself.
    return body(dir);
  }
  std::error_code error;
  std::filesystem::permissions(dir, std::filesystem::perms::all, error);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    // lchown changes a link itself, not the file it points to, which may lie outside `dir`.
    if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) {
      *why = "chown to nobody refused";
      return -1;
    }
  }
  if (chown(dir.c_str(), kNobody, kNobody) != 0) {
    *why = "chown to nobody refused";
    return -1;
  }
  pid_t child = fork();
  if (child == 0) {
    // The groups go first, since after setuid the process may no longer change them. Status 200 is
    // reserved for a refusal here, so `body` must not return it.
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(200);
    _exit(body(dir));
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 200) {
    *why = "switching to the user nobody refused";
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

void AgeFile(const std::string& path, int seconds) {
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  // ASSERT_EQ leaves only this function, so the calling test runs on, marked as failed. Entry 0 is
  // the access time and entry 1 the modification time.
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

}  // namespace morvisto::test
