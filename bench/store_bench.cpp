// SPDX-License-Identifier: MIT
// The store and the month grid against the floor of reading and writing the file once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "bench_files.h"
#include "data_gen.h"
#include "month/month_grid.h"
#include "store/data_file.h"
#include "store/event_store.h"
#include "store/startup.h"

namespace morvisto::bench {
namespace {

// The cheapest honest read of the whole file: into a buffer kept from one read to the next.
void FloorRead(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  static std::string buffer;
  for (auto _ : state) {
    const int fd = open(file.path.c_str(), O_RDONLY);
    struct stat st;
    fstat(fd, &st);
    if (buffer.size() < static_cast<size_t>(st.st_size))
      buffer.resize(static_cast<size_t>(st.st_size));
    ssize_t done = 0;
    while (done < st.st_size) done += read(fd, buffer.data() + done, st.st_size - done);
    close(fd);
    benchmark::DoNotOptimize(buffer.data());
  }
  state.counters["file_KiB"] = static_cast<double>(file.bytes.size()) / 1024;
}

void FloorWrite(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  const std::string temp = file.dir + ".floor.tmp";
  const std::string target = file.dir + "floor.ini";
  for (auto _ : state) {
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ssize_t done = 0;
    while (done < static_cast<ssize_t>(file.bytes.size())) {
      done += write(fd, file.bytes.data() + done, file.bytes.size() - done);
    }
    fsync(fd);
    close(fd);
    rename(temp.c_str(), target.c_str());
    const int dir = open(file.dir.c_str(), O_RDONLY | O_DIRECTORY);
    fsync(dir);
    close(dir);
  }
}

// The month as the window refreshes it: a user action's look at the file, then 31 days.
void Refresh(const std::shared_ptr<DataStore>& data, MonthGrid& grid) {
  EventStore store(data, Format());
  grid.RefreshGrid(store);
  benchmark::DoNotOptimize(grid.Cells().data());
}

MonthGrid Month() {
  MonthGrid grid;
  grid.SelYear = kYear, grid.SelMonth = kMonth, grid.SelDay = 15;
  return grid;
}

void OccursOnOneDay(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  EventStore store(file.path, Format());
  store.OccursOn(kYear, kMonth, 14);  // the records were indexed before, as in the program
  for (auto _ : state) benchmark::DoNotOptimize(store.OccursOn(kYear, kMonth, 15));
}

// A refresh when the file has not changed since the program last read it.
void RefreshGridUnchanged(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  MakeOld(file);
  auto data = std::make_shared<DataStore>(file.path);
  MonthGrid grid = Month();
  Refresh(data, grid);
  for (auto _ : state) Refresh(data, grid);
}

// A refresh right after the file was changed by hand (new bytes of the same size).
void RefreshGridAfterAnEdit(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  auto data = std::make_shared<DataStore>(file.path);
  MonthGrid grid = Month();
  Refresh(data, grid);
  std::string edited = file.bytes;
  const size_t at = edited.rfind("Message= ");
  for (auto _ : state) {
    state.PauseTiming();
    if (at != std::string::npos) edited[at + 9] = edited[at + 9] == 'x' ? 'y' : 'x';
    std::ofstream(file.path, std::ios::binary | std::ios::trunc) << edited;
    state.ResumeTiming();
    Refresh(data, grid);
  }
}

void FindRecord(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  EventStore store(file.path, Format());
  const Date d = file.firstDate;
  store.FindRecord(d.year, d.month, d.day);
  for (auto _ : state) benchmark::DoNotOptimize(store.FindRecord(d.year, d.month, d.day));
}

// A save or delete as the window makes it: the month was shown before, and the window shows it
// again after the write.
template <class Operation>
void WithRefresh(benchmark::State& state, Operation operation) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  auto data = std::make_shared<DataStore>(file.path);
  MonthGrid grid = Month();
  for (auto _ : state) {
    state.PauseTiming();
    Restore(file);
    MakeOld(file);
    Refresh(data, grid);
    state.ResumeTiming();
    EventStore store(data, Format());
    operation(store, file);
    Refresh(data, grid);
  }
}

void SaveNewDate(benchmark::State& state) {
  WithRefresh(state, [](EventStore& store, const BenchFile&) {
    store.SaveRecord(2100, 1, 1, {"a new note"}, "0", "15", "day");
  });
}

void SaveExistingDate(benchmark::State& state) {
  WithRefresh(state, [](EventStore& store, const BenchFile& file) {
    const Date d = file.firstDate;
    store.SaveRecord(d.year, d.month, d.day, {"another note"}, "0", "", "");
  });
}

void DeleteRecord0(benchmark::State& state) {
  WithRefresh(state, [](EventStore& store, const BenchFile& file) {
    store.DeleteRecord(file.firstDate.year, file.firstDate.month, file.firstDate.day);
  });
}

// The same with a section header pasted twice into the file (a duplicate [Records]).
void DeleteRecord0WithADuplicateSection(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  const std::string pasted = file.bytes + "[Records]\nQuantity=1\n";
  auto data = std::make_shared<DataStore>(file.path);
  for (auto _ : state) {
    state.PauseTiming();
    std::ofstream(file.path, std::ios::binary | std::ios::trunc) << pasted;
    EventStore(data, Format()).Records();
    state.ResumeTiming();
    EventStore store(data, Format());
    store.DeleteRecord(file.firstDate.year, file.firstDate.month, file.firstDate.day);
  }
  Restore(file);
}

BENCHMARK(FloorRead)->Apply(Sizes);
BENCHMARK(FloorWrite)->Apply(Sizes);
BENCHMARK(OccursOnOneDay)->Apply(Sizes);
BENCHMARK(RefreshGridUnchanged)->Apply(Sizes);
BENCHMARK(RefreshGridAfterAnEdit)->Apply(Sizes);
BENCHMARK(FindRecord)->Apply(Sizes);
BENCHMARK(SaveNewDate)->Apply(Sizes);
BENCHMARK(SaveExistingDate)->Apply(Sizes);
BENCHMARK(DeleteRecord0)->Apply(Sizes);
BENCHMARK(DeleteRecord0WithADuplicateSection)->Apply(Sizes);

}  // namespace
}  // namespace morvisto::bench
