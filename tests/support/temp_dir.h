// SPDX-License-Identifier: MIT
// Test helpers: a temporary folder removed at the end of the test, and whole-file I/O.
#pragma once

#include <string>

namespace morvisto::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // The folder, ending with "/".
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + name; }

 private:
  std::string m_path;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);
// Sets both times of the file `seconds` into the past (a file last changed before the reader
// looked at it); fails the test when it cannot.
void AgeFile(const std::string& path, int seconds);
// Names of the entries of a folder, sorted.
std::string ListFolder(const std::string& dir);

// Runs `body` in a child process that sees `dir` as a read-only mount, and answers the child's
// exit status; answers -1 (with `why` set) when no such mount can be made on this machine.
int RunWithReadOnlyFolder(const std::string& dir, int (*body)(const std::string&),
                          std::string* why);

// Runs `body` in a child process that sees `dir` as an empty tmpfs of that size; answers as
// RunWithReadOnlyFolder.
int RunWithSmallDisk(const std::string& dir, int kibibytes, int (*body)(const std::string&),
                     std::string* why);

// Runs `body` in a child process under an unprivileged user that owns `dir` (so that the
// permission bits of its files bind the child, as they would not bind root), and answers the
// child's exit status; answers -1 (with `why` set) when the user cannot be switched.
int RunAsUnprivileged(const std::string& dir, int (*body)(const std::string&), std::string* why);

}  // namespace morvisto::test
