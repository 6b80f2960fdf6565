// SPDX-License-Identifier: MIT
// Fills one month from the data file named on the command line, then prints this process's peak
// resident size in KiB (the rusage of a forked child would count its parent's memory too).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data_gen.h"
#include "month/month_grid.h"
#include "store/event_store.h"

int main(int argc, char* argv[]) {
  if (argc < 2) return 2;
  morvisto::EventStore store(argv[1], *morvisto::DateFormat::FromPattern("dd/MM/yyyy", 2026));
  morvisto::MonthGrid grid;
  grid.SelYear = morvisto::bench::kYear;
  grid.SelMonth = morvisto::bench::kMonth;
  grid.SelDay = 15;
  grid.RefreshGrid(store);
  if (FILE* status = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
      if (std::strncmp(line, "VmHWM:", 6) == 0) std::printf("%ld\n", std::atol(line + 6));
    }
    std::fclose(status);
  }
  return grid.StatusText().empty() ? 1 : 0;
}
