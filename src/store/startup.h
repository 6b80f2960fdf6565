// Where the data file lives, the take-over of the legacy file name, and the week-start setting.
#pragma once

#include <string>
#include <string_view>

namespace morvisto {

inline constexpr std::string_view kDataFileName = "MORVISTO.INI";
inline constexpr std::string_view kLegacyFileName = "3D_MORVI.INI";

// The folder part of an executable's path, up to and including its last "/" ("" when none).
std::string DataDirOf(std::string_view executablePath);

// The folder that holds the data. A data or legacy file beside the executable always wins.
// Otherwise an installed copy (its folder followed by "../share/morvisto/" holds the help text)
// or one whose folder the user cannot write uses `userDataDir`, created when missing; any
// other copy keeps its data beside itself. Both folders end with "/".
std::string ChooseDataDir(const std::string& executableDir, const std::string& userDataDir);

// Renames the legacy file to the data file name when the legacy file exists and the data file
// does not. Never replaces a data file; a failure is silent.
void TakeOverLegacyFile(const std::string& dataDir);

// "Sunday" of section "General": true when weeks start on Sunday (any number but 0).
bool ReadSundayFirst(const std::string& dataFile);
// Stores the setting as "1" or "0". Throws WriteError when the file cannot be written.
void WriteSundayFirst(const std::string& dataFile, bool sundayFirst);

}  // namespace morvisto
