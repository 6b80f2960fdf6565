// SPDX-License-Identifier: MIT
// The agenda of a year (366 days) against its floor: the program started as a command on no
// data, plus one plain read of the file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/agenda.h"
#include "bench_files.h"
#include "data_gen.h"
#include "store/event_store.h"

namespace morvisto::bench {
namespace {

// Runs the program with `args` on the data file `data` (MORVISTO_DATA_FILE), its output thrown
// away; answers whether it ended with status 0.
bool RunCommand(const std::string& data, const std::vector<std::string>& args) {
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    setenv("MORVISTO_DATA_FILE", data.c_str(), 1);
    unsetenv("DISPLAY");
    std::vector<char*> argv{const_cast<char*>(MORVISTO_EXE)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(MORVISTO_EXE, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

const std::vector<std::string> kYearAgenda = {"--agenda", "2010-03-01", "--days", "366"};

// The generated file with its date format recorded, so that it reads the same whatever the
// locale of the machine.
std::string WithDateFormat(const BenchFile& file) {
  const std::string path = file.dir + "agenda.ini";
  std::string bytes = file.bytes;
  const size_t records = bytes.find("[Records]\n");
  if (records != std::string::npos) bytes.insert(records + 10, "DateFormat=dd/MM/yyyy\n");
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  return path;
}

// The whole command: start, one read of the file, the index of its records, the year's lines.
void AgendaYearProcess(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  const std::string path = WithDateFormat(file);
  for (auto _ : state) {
    if (!RunCommand(path, kYearAgenda)) state.SkipWithError("the agenda failed");
  }
  state.counters["file_KiB"] = static_cast<double>(file.bytes.size()) / 1024;
}

// The same command on a data file that does not exist: the program's start without data.
void AgendaProcessWithoutData(benchmark::State& state) {
  const BenchFile& file = Fresh(0);
  const std::string missing = file.dir + "missing.ini";
  for (auto _ : state) {
    if (!RunCommand(missing, kYearAgenda)) state.SkipWithError("the agenda failed");
  }
}

// One plain read of the whole file, the floor of any command that answers from it.
void PlainRead(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const int fd = open(file.path.c_str(), O_RDONLY);
    std::string bytes(file.bytes.size(), '\0');
    size_t done = 0;
    for (ssize_t n;
         done < bytes.size() && (n = read(fd, bytes.data() + done, bytes.size() - done)) > 0;) {
      done += static_cast<size_t>(n);
    }
    close(fd);
    benchmark::DoNotOptimize(bytes.data());
  }
}

// In the process: the year's agenda lines of a store whose records are indexed already.
void AgendaYearEntries(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  EventStore store(WithDateFormat(file), Format());
  const int first = EncodeDate(2010, 3, 1);
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    const int unreadable = app::WriteAgenda(
        store, first, first + 365, [&bytes](std::string_view piece) { bytes += piece.size(); });
    benchmark::DoNotOptimize(unreadable);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

BENCHMARK(AgendaYearProcess)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK(AgendaProcessWithoutData)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(PlainRead)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(AgendaYearEntries)->Apply(Sizes);

}  // namespace
}  // namespace morvisto::bench
