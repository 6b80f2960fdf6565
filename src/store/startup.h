// SPDX-License-Identifier: MIT
// Where the data file lives and the steps the store takes once when the program starts.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace morvisto {

inline constexpr std::string_view kDataFileName = "MORVISTO.INI";
inline constexpr std::string_view kLegacyFileName = "3D_MORVI.INI";
inline constexpr std::string_view kHelpTextName = "morvisto.txt";

// Where an installed copy's help text is, for the executable in `executableDir` (ending with
// "/"): its folder followed by "../share/morvisto/".
std::string InstalledHelpText(const std::string& executableDir);

// The folder that holds the data. A data or legacy file beside the executable always wins.
// Otherwise an installed copy (its folder followed by "../share/morvisto/" holds the help text),
// a copy in a build folder (a CMakeCache.txt in its folder or the one above: such folders are
// deleted and rebuilt) and one whose folder the user cannot write use `userDataDir`, created
// when missing; any other copy keeps its data beside itself. Both folders end with "/".
std::string ChooseDataDir(const std::string& executableDir, const std::string& userDataDir);

// The data file ChooseDataDir's folder holds, chosen as it chooses but creating nothing and
// taking over nothing: for commands that only read. (A legacy file beside the executable that
// was not taken over yet leaves its folder chosen, where no data file is: no notes.)
std::string LocateDataFile(const std::string& executableDir, const std::string& userDataDir);

// Renames the legacy file to the data file name when the legacy file exists and the data file
// does not. Never replaces a data file, also one that appears meanwhile; a failure is silent.
// `beforeMove` (for tests) runs between the look at both names and the move.
void TakeOverLegacyFile(const std::string& dataDir, const std::function<void()>& beforeMove = {});

// The store's start-up, run once: chooses the data folder, takes over the legacy file and
// removes temporary files that an interrupted save left. Answers the data file's path.
std::string StartStore(const std::string& executableDir, const std::string& userDataDir);

}  // namespace morvisto
