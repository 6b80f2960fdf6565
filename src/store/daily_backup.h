// SPDX-License-Identifier: MIT
// Daily backups of the data file: backups/<name>.<yyyy-MM-dd> beside the real file, the file
// as it was before the first save of each day, the newest kBackupsKept of them.
#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace morvisto {

inline constexpr std::string_view kBackupFolder = "backups";
inline constexpr int kBackupsKept = 14;

// Keeps the day of `now` (local time) a backup of the file just replaced by a save, unless the
// day has one: the replaced file itself, moved from `replacedPath` (so the data file never
// shares its inode with a backup), or, where it cannot be moved there (no such path, another
// file system), a new file holding `bytes` (the same content). Then prunes.
//
// Pruning: only names <name>.<yyyy-MM-dd> whose date exists are backups; nothing else in the
// folder is ever removed. Backups dated after today (a clock that was wrong, a file from
// another machine) are kept and not counted; of the others, today's and the newest before it
// are kept, kBackupsKept in all.
//
// Answers the backup made, empty when none was made. A backup that cannot be made is skipped
// without a word: it never stops a save.
// REQUIRES: the caller holds the save lock of `realFile` (temporaries are cleaned up by name).
std::string KeepDailyBackup(const std::string& realFile, const std::string& name,
                            const std::string& replacedPath, std::string_view bytes,
                            std::time_t now);

// Whether `text` is a date yyyy-MM-dd that exists (years 0001 to 9999).
bool IsBackupDate(std::string_view text);

}  // namespace morvisto
