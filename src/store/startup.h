// Where the data file lives, the take-over of the legacy file name, and the week-start setting.
#pragma once

#include <string>
#include <string_view>

namespace morvisto {

inline constexpr std::string_view kDataFileName = "MORVISTO.INI";
inline constexpr std::string_view kLegacyFileName = "3D_MORVI.INI";

// The folder part of an executable's path, up to and including its last "/" ("" when none).
std::string DataDirOf(std::string_view executablePath);

// The folder that holds the data: the executable's folder when a data or legacy file is already
// there or when the user can write to it; otherwise `userDataDir`, created when missing.
// Both folders end with "/".
std::string ChooseDataDir(const std::string& executableDir, const std::string& userDataDir);

// Renames the legacy file to the data file name when the legacy file exists and the data file
// does not. Never replaces a data file; a failure is silent.
void TakeOverLegacyFile(const std::string& dataDir);

// "Sunday" of section "General": true when weeks start on Sunday (any number but 0).
bool ReadSundayFirst(const std::string& dataFile);
// Stores the setting as "1" or "0". Throws WriteError when the file cannot be written.
void WriteSundayFirst(const std::string& dataFile, bool sundayFirst);

}  // namespace morvisto
