// Fills one month from the data file named on the command line, then ends; the benchmark reads
// the peak memory of this process.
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
  return grid.StatusText().empty() ? 1 : 0;
}
