// SPDX-License-Identifier: MIT
// One store operation of the targets, repeated, for a profiler: its set-up (restoring the file,
// showing the month once) runs with the profiler paused, the operation itself with it running.
// Prints the median processor time of the operation.
//
//   morvisto_store_phases save|delete|edit RECORDS [REPEATS] [CONTROL_FIFO ACK_FIFO]
//
// With the two fifos, run under
//   perf record --control=fifo:CONTROL_FIFO,ACK_FIFO -D -1 ...
// so that only the operation is sampled.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench_files.h"
#include "data_gen.h"
#include "month/month_grid.h"
#include "store/data_file.h"
#include "store/event_store.h"

namespace morvisto::bench {
namespace {

int g_control = -1, g_ack = -1;

void Profiler(const char* command) {
  if (g_control < 0) return;
  (void)!write(g_control, command, std::char_traits<char>::length(command));
  char ack[16];
  (void)!read(g_ack, ack, sizeof ack);
}

double CpuMs() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void Refresh(const std::shared_ptr<DataStore>& data, MonthGrid& grid) {
  EventStore store(data, Format());
  grid.RefreshGrid(store);
}

}  // namespace
}  // namespace morvisto::bench

int main(int argc, char* argv[]) {
  using namespace morvisto;
  using namespace morvisto::bench;
  if (argc < 3) return 2;
  const std::string op = argv[1];
  const int records = std::atoi(argv[2]);
  const int repeats = argc > 3 ? std::atoi(argv[3]) : 20;
  if (argc > 5) {
    g_control = open(argv[4], O_WRONLY | O_CLOEXEC);
    g_ack = open(argv[5], O_RDONLY | O_CLOEXEC);
  }
  const BenchFile& file = Fresh(records);
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    Restore(file);
    MakeOld(file);
    auto data = std::make_shared<DataStore>(file.path);
    MonthGrid grid;
    grid.SelYear = kYear, grid.SelMonth = kMonth, grid.SelDay = 15;
    Refresh(data, grid);
    if (op == "edit") {
      std::string edited = file.bytes;
      const size_t at = edited.rfind("Message= ");
      edited[at + 9] = edited[at + 9] == 'x' ? 'y' : 'x';
      std::ofstream(file.path, std::ios::binary | std::ios::trunc) << edited;
    }
    Profiler("enable\n");
    const double start = CpuMs();
    if (op == "save") {
      EventStore store(data, Format());
      store.SaveRecord(2100, 1, 1, {"a new note"}, "0", "15", "day");
    } else if (op == "delete") {
      EventStore store(data, Format());
      store.DeleteRecord(file.firstDate.year, file.firstDate.month, file.firstDate.day);
    }
    Refresh(data, grid);
    times.push_back(CpuMs() - start);
    Profiler("disable\n");
  }
  Restore(file);
  std::sort(times.begin(), times.end());
  std::printf("%s %d: median %.3f ms\n", op.c_str(), records, times[times.size() / 2]);
  return 0;
}
