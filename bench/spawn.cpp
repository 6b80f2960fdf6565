// SPDX-License-Identifier: MIT
// Runs one command and prints its processor time and peak resident size:
//   bench_spawn [-o FILE] [-e NAME=VALUE]... [-C DIR] -- PROGRAM ARGS...
// prints "<user+system microseconds> <peak KiB> <exit status>". The command's standard output
// goes to FILE (default /dev/null), its standard error to /dev/null. A small process of its own
// starts the command, so that the peak it reports is the command's alone (a child forked from a
// large process starts with that process's pages).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char* argv[]) {
  const char* out = "/dev/null";
  const char* dir = nullptr;
  int i = 1;
  for (; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) {
      ++i;
      break;
    }
    if (i + 1 >= argc) return 2;
    if (std::strcmp(argv[i], "-o") == 0) {
      out = argv[++i];
    } else if (std::strcmp(argv[i], "-e") == 0) {
      putenv(argv[++i]);
    } else if (std::strcmp(argv[i], "-C") == 0) {
      dir = argv[++i];
    } else {
      return 2;
    }
  }
  if (i >= argc) return 2;
  const pid_t child = fork();
  if (child < 0) return 3;
  if (child == 0) {
    const int to = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = open("/dev/null", O_WRONLY);
    if (to < 0 || null < 0 || dup2(to, 1) < 0 || dup2(null, 2) < 0) _exit(125);
    if (dir != nullptr && chdir(dir) != 0) _exit(126);
    execvp(argv[i], argv + i);
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child) return 3;
  const long micros = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000L +
                      usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
  std::printf("%ld %ld %d\n", micros, usage.ru_maxrss,
              WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return 0;
}
