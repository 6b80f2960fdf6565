// SPDX-License-Identifier: MIT
// Loaded into a program (LD_PRELOAD), it makes closing a further descriptor of standard
// output's file report EIO after the close, the way a network file system reports a write it
// could not make only when the file is closed. Every other close is left as it is.
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

extern "C" int close(int fd) {
  struct stat closed {
  }, output{};
  const bool ofOutput = fd > STDERR_FILENO && fstat(fd, &closed) == 0 &&
                        fstat(STDOUT_FILENO, &output) == 0 && closed.st_dev == output.st_dev &&
                        closed.st_ino == output.st_ino;
  const int result = static_cast<int>(syscall(SYS_close, fd));
  if (result == 0 && ofOutput) {
    errno = EIO;
    return -1;
  }
  return result;
}
