// SPDX-License-Identifier: MIT
// Deterministic data files for the benchmarks: N records of a realistic mix.
#pragma once

#include <string>

namespace morvisto::bench {

// A data file of `records` events, dated over 30 years from 1996 (so large files hold several
// records per date; with `daysOfTheirOwn`, one record per day from 1 January 1800), 85 % not
// repeating and the rest repeating by day, week, month or year, notes of 10 to 80 characters, dates
// written as dd/MM/yyyy. The same N gives the same bytes.
std::string MakeDataFile(int records, bool daysOfTheirOwn = false);

// The month every benchmark shows: March 2010, well inside the dates of the data.
inline constexpr int kYear = 2010;
inline constexpr int kMonth = 3;

}  // namespace morvisto::bench
