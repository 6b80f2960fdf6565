// SPDX-License-Identifier: MIT
#include "store/startup.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "store/data_file.h"

namespace morvisto {
namespace {

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Whether the data lives beside the executable (ChooseDataDir).
bool DataBesideExecutable(const std::string& executableDir) {
  const std::string dir = executableDir.empty() ? "./" : executableDir;
  if (Exists(dir + std::string(kDataFileName)) || Exists(dir + std::string(kLegacyFileName))) {
    return true;
  }
  const bool installed = Exists(InstalledHelpText(dir));
  const bool buildFolder = Exists(dir + "CMakeCache.txt") || Exists(dir + "../CMakeCache.txt");
  return !installed && !buildFolder && access(dir.c_str(), W_OK) == 0;
}

}  // namespace

std::string InstalledHelpText(const std::string& executableDir) {
  return executableDir + "../share/morvisto/" + std::string(kHelpTextName);
}

std::string ChooseDataDir(const std::string& executableDir, const std::string& userDataDir,
                          bool create) {
  if (DataBesideExecutable(executableDir)) return executableDir;
  if (create) {
    std::error_code ignored;
    std::filesystem::create_directories(userDataDir, ignored);
  }
  return userDataDir;
}

void TakeOverLegacyFile(const std::string& dataDir, const std::function<void()>& beforeMove) {
  const std::string legacy = dataDir + std::string(kLegacyFileName);
  const std::string data = dataDir + std::string(kDataFileName);
  if (!Exists(legacy) || Exists(data)) return;
  if (beforeMove) beforeMove();
  // RENAME_NOREPLACE: a data file that appeared meanwhile is never overwritten.
  if (renameat2(AT_FDCWD, legacy.c_str(), AT_FDCWD, data.c_str(), RENAME_NOREPLACE) == 0 ||
      errno != EINVAL) {
    return;
  }
  // The file system cannot refuse replacing in a rename; a new hard link refuses an existing
  // name all the same, and then the legacy name goes.
  if (link(legacy.c_str(), data.c_str()) == 0) {
    unlink(legacy.c_str());
    return;
  }
  if (errno == EEXIST) return;
  // Nor hard links (FAT and the like): a last look right before the plain rename.
  if (!Exists(data)) rename(legacy.c_str(), data.c_str());
}

std::string StartStore(const std::string& executableDir, const std::string& userDataDir) {
  const std::string dataDir = ChooseDataDir(executableDir, userDataDir);
  TakeOverLegacyFile(dataDir);
  const std::string dataFile = dataDir + std::string(kDataFileName);
  DataStore(dataFile).RemoveStaleTemporaries();
  return dataFile;
}

std::string FindStore(const std::string& executableDir, const std::string& userDataDir) {
  const std::string dataDir = ChooseDataDir(executableDir, userDataDir, false);
  const std::string dataFile = dataDir + std::string(kDataFileName);
  const std::string legacy = dataDir + std::string(kLegacyFileName);
  return !Exists(dataFile) && Exists(legacy) ? legacy : dataFile;
}

}  // namespace morvisto
