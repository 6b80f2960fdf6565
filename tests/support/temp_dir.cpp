#include "support/temp_dir.h"

#include <grp.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace morvisto::test {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/morvisto-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_path = pattern + "/";
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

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
  return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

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

int RunWithReadOnlyFolder(const std::string& dir, int (*body)(const std::string&),
                          std::string* why) {
  int pipeFd[2];
  if (pipe(pipeFd) != 0) {
    *why = "pipe failed";
    return -1;
  }
  pid_t child = fork();
  if (child == 0) {
    close(pipeFd[0]);
    // A private mount namespace in which the folder is bound read-only: a refusal that holds
    // for root too, where a chmod would not.
    const char* failed = nullptr;
    if (unshare(CLONE_NEWNS) != 0) {
      failed = "unshare(CLONE_NEWNS) refused";
    } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
      failed = "making / private refused";
    } else if (mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
               mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
                   0) {
      failed = "read-only bind mount refused";
    }
    char status = failed ? 'n' : 'y';
    (void)!write(pipeFd[1], &status, 1);
    if (failed) {
      (void)!write(pipeFd[1], failed, strlen(failed));
      _exit(0);
    }
    close(pipeFd[1]);
    _exit(body(dir));
  }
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

int RunAsUnprivileged(const std::string& dir, int (*body)(const std::string&),
                      std::string* why) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() != 0) {
    // Already unprivileged: the permission bits bind this process itself.
    return body(dir);
  }
  std::error_code error;
  std::filesystem::permissions(dir, std::filesystem::perms::all, error);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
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

}  // namespace morvisto::test
