// SPDX-License-Identifier: MIT
// The check mode of the store's short ways. A save, a hand edit seen at a refresh and a carried
// record index each reach their state (a parse, a table of names, a record index) by a short
// way that trusts what it knows of the bytes before. Built with MORVISTO_CHECK_FAST_PATHS,
// every short way is compared, when it runs, with the full build from the same bytes, and a
// difference ends the process with both sides printed. The checks are compiled in every build
// (so that they keep building) and run only in that one.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace morvisto {

#ifdef MORVISTO_CHECK_FAST_PATHS
inline constexpr bool kCheckFastPaths = true;
#else
inline constexpr bool kCheckFastPaths = false;
#endif

// Prints what the short way `way` made differently from the full build (`what`, and each side's
// value) and aborts.
[[noreturn]] inline void FastPathDiffers(std::string_view way, std::string_view what,
                                         const std::string& shortWay, const std::string& full) {
  std::fprintf(stderr,
               "The store's short way \"%.*s\" differs from the full build: %.*s\n"
               "  short way:  %s\n  full build: %s\n",
               static_cast<int>(way.size()), way.data(), static_cast<int>(what.size()), what.data(),
               shortWay.c_str(), full.c_str());
  std::fflush(stderr);
  std::abort();
}

}  // namespace morvisto
