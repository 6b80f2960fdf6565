// SPDX-License-Identifier: MIT
#include "store/daily_backup.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <vector>

#include "store/file_io.h"

namespace morvisto {

// Gives each local day at most one dated backup of the file a save has replaced. The day's path
// must be free first, then the replaced file is moved there or its bytes are written anew. Pruning
// comes last, after a backup was made, so a failed one costs no older backup. The date check
// decides which names in the folder pruning may count.
bool IsBackupDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  int fields[3] = {0, 0, 0};
  const size_t starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
  for (int f = 0; f < 3; ++f) {
    for (size_t i = starts[f]; i < starts[f] + lengths[f]; ++i) {
      if (text[i] < '0' || text[i] > '9') return false;
      // Each digit shifts the earlier ones up: "2024" goes 2, 20, 202, 2024.
      fields[f] = fields[f] * 10 + (text[i] - '0');
    }
  }
  const std::chrono::year_month_day day{std::chrono::year(fields[0]),
                                        std::chrono::month(static_cast<unsigned>(fields[1])),
                                        std::chrono::day(static_cast<unsigned>(fields[2]))};
  // The calendar type accepts year 0, so that is refused apart; ok() refuses days such as
  // 2023-02-29.
  return fields[0] >= 1 && day.ok();
}

std::string KeepDailyBackup(const std::string& realFile, const std::string& name,
                            const std::string& replacedPath, std::string_view bytes,
                            std::time_t now) {
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return {};
  char date[16];
  if (std::strftime(date, sizeof date, "%Y-%m-%d", &local) != 10) return {};
  const std::string today = date;
  const std::string folder = FolderOf(realFile) + "/" + std::string(kBackupFolder);
  const std::string prefix = name + ".";
  const std::string path = folder + "/" + prefix + today;
  if (mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return {};
  // Only a folder of its own: a symbolic link in its place (planted in a folder others may
  // write) would carry copies of the notes wherever it points.
  struct stat folderStat;
  if (lstat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode)) return {};
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 || errno != ENOENT) return {};  // the day has its backup
  bool made = !replacedPath.empty() && renameat2(AT_FDCWD, replacedPath.c_str(), AT_FDCWD,
                                                 path.c_str(), RENAME_NOREPLACE) == 0;
  if (!made) made = WriteNewFile(path, bytes, 0600);
  if (!made) return {};

  std::vector<std::string> older;  // dated before today
  if (DIR* dir = opendir(folder.c_str())) {
    const std::string temporaries = "." + prefix;
    while (dirent* entry = readdir(dir)) {
      const std::string_view entryName = entry->d_name;
      if (entryName.starts_with(prefix) && IsBackupDate(entryName.substr(prefix.size())) &&
          entryName.substr(prefix.size()) < today) {
        older.emplace_back(entryName);
      } else if (entryName.starts_with(temporaries) &&
                 entryName.find(".tmp-") != std::string_view::npos) {
        // A copy cut short by a crash; the save lock says no copy is in progress now.
        (void)unlinkat(dirfd(dir), entry->d_name, 0);
      }
    }
    closedir(dir);
  }
  // Today's is one of the kept; the newest older ones fill the rest.
  if (older.size() + 1 > static_cast<size_t>(kBackupsKept)) {
    std::sort(older.begin(), older.end());
    for (size_t i = 0; i + kBackupsKept < older.size() + 1; ++i) {
      (void)unlink((folder + "/" + older[i]).c_str());  // one left over is pruned next day
    }
  }
  return path;
}

}  // namespace morvisto
