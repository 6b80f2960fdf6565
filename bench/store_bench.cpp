// The store and the month grid against the floor of reading and writing the file once.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "bench_files.h"
#include "data_gen.h"
#include "month/month_grid.h"
#include "store/data_file.h"
#include "store/event_store.h"
#include "store/startup.h"

namespace morvisto::bench {
namespace {

void FloorRead(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const int fd = open(file.path.c_str(), O_RDONLY);
    struct stat st;
    fstat(fd, &st);
    std::string bytes(static_cast<size_t>(st.st_size), '\0');
    ssize_t done = 0;
    while (done < st.st_size) done += read(fd, bytes.data() + done, bytes.size() - done);
    close(fd);
    benchmark::DoNotOptimize(bytes.data());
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

void OccursOnOneDay(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  EventStore store(file.path, Format());
  store.OccursOn(kYear, kMonth, 14);  // the file was read before, as in the running program
  for (auto _ : state) benchmark::DoNotOptimize(store.OccursOn(kYear, kMonth, 15));
}

void RefreshGrid(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  EventStore store(file.path, Format());
  MonthGrid grid;
  grid.SelYear = kYear, grid.SelMonth = kMonth, grid.SelDay = 15;
  grid.RefreshGrid(store);
  for (auto _ : state) {
    grid.RefreshGrid(store);
    benchmark::DoNotOptimize(grid.Cells().data());
  }
}

void FindRecord(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  EventStore store(file.path, Format());
  const Date d = file.firstDate;
  store.FindRecord(d.year, d.month, d.day);
  for (auto _ : state) benchmark::DoNotOptimize(store.FindRecord(d.year, d.month, d.day));
}

// A save or delete as the program makes it: the file was read just before (the grid shows it).
template <class Operation>
void AfterARead(benchmark::State& state, Operation operation) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  EventStore store(file.path, Format());
  for (auto _ : state) {
    state.PauseTiming();
    Restore(file);
    store.FindRecord(kYear, kMonth, 15);
    state.ResumeTiming();
    operation(store, file);
  }
}

void SaveNewDate(benchmark::State& state) {
  AfterARead(state, [](const EventStore& store, const BenchFile&) {
    store.SaveRecord(2100, 1, 1, {"a new note"}, "0", "15", "day");
  });
}

void SaveExistingDate(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  EventStore store(file.path, Format());
  const Date d = file.firstDate;
  store.FindRecord(d.year, d.month, d.day);
  bool flip = false;
  for (auto _ : state) {
    store.SaveRecord(d.year, d.month, d.day, {(flip = !flip) ? "first" : "other"}, "0", "", "");
  }
}

void DeleteRecord0(benchmark::State& state) {
  AfterARead(state, [](const EventStore& store, const BenchFile& file) {
    store.DeleteRecord(file.firstDate.year, file.firstDate.month, file.firstDate.day);
  });
}

void ReadSundayFirstSetting(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  ReadSundayFirst(file.path);
  for (auto _ : state) benchmark::DoNotOptimize(ReadSundayFirst(file.path));
}

BENCHMARK(FloorRead)->Apply(Sizes);
BENCHMARK(FloorWrite)->Apply(Sizes);
BENCHMARK(OccursOnOneDay)->Apply(Sizes);
BENCHMARK(RefreshGrid)->Apply(Sizes);
BENCHMARK(FindRecord)->Apply(Sizes);
BENCHMARK(SaveNewDate)->Apply(Sizes);
BENCHMARK(SaveExistingDate)->Apply(Sizes);
BENCHMARK(DeleteRecord0)->Apply(Sizes);
BENCHMARK(ReadSundayFirstSetting)->Apply(Sizes);

}  // namespace
}  // namespace morvisto::bench
