// SPDX-License-Identifier: MIT
#include "data_gen.h"

#include <cstdint>
#include <cstdio>

#include "store/date_text.h"

namespace morvisto::bench {

// The generator is seeded from the count alone and drawn from in a fixed order, so adding,
// removing or moving one call of next changes all the text that follows it.
std::string MakeDataFile(int records, bool daysOfTheirOwn) {
  uint64_t state = 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(records);
  auto next = [&state](uint32_t bound) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of such a generator repeat after short periods, so the draw uses the upper 31
    // bits.
    return static_cast<uint32_t>((state >> 33) % bound);
  };
  static constexpr const char* kUnits[] = {"day", "week", "month", "year"};
  const int first = EncodeDate(1996, 1, 1);
  // The 1 added lets a draw, which stays below span, reach 31 December 2025.
  const int span = EncodeDate(2025, 12, 31) - first + 1;
  // As this program writes files: the date format recorded beside the count.
  std::string out = "[General]\nSunday=0\n[Records]\nQuantity=" + std::to_string(records) +
                    "\nDateFormat=dd/MM/yyyy\n";
  out.reserve(out.size() + static_cast<size_t>(records) * 96);
  char line[64];
  for (int n = 0; n < records; ++n) {
    // Drawn even when daysOfTheirOwn ignores it, so both forms of the file get the same notes and
    // types.
    const int drawn = first + static_cast<int>(next(span));
    const Date d = DecodeDate(daysOfTheirOwn ? EncodeDate(1800, 1, 1) + n : drawn);
    std::snprintf(line, sizeof line, "Date=%02d/%02d/%04d\n", d.day, d.month, d.year);
    out += "[Events" + std::to_string(n) + "]\n" + line + "Message= ";
    const uint32_t length = 10 + next(71);
    for (uint32_t i = 0; i < length; ++i) {
      out += next(6) == 0 ? ' ' : static_cast<char>('a' + next(26));
    }
    out += "\nType=";
    if (next(100) < 85) {
      out += "0";
    } else {
      // Daily repetitions are rarer and sparser than the others, as people keep them.
      const uint32_t unit = next(4);
      // Gives 7 to 31 days, 1 to 4 weeks, or 1 to 3 months or years. The repeat flag 1 stands
      // directly before the count, so every two weeks is written "12.week".
      const uint32_t count = unit == 0 ? 7 + next(25) : 1 + next(unit == 1 ? 4 : 3);
      out += "1" + std::to_string(count) + "." + kUnits[unit];
    }
    out += "\n";
  }
  return out;
}

}  // namespace morvisto::bench
