// Whole processes: the program's start until its window shows a filled month, beside a bare Qt
// window, and the peak memory of a process that fills a month.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench_files.h"

namespace morvisto::bench {
namespace {

// Runs a program with the offscreen platform and answers its peak resident size in KiB.
long RunChild(const std::string& exe, const std::string& arg, const std::string& dir) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "en_GB.UTF-8", 1);  // dd/MM/yyyy, the format the data is written in
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    if (chdir(dir.c_str()) != 0) _exit(126);
    execl(exe.c_str(), exe.c_str(), arg.empty() ? nullptr : arg.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

// A copy of the program beside the data file, so that it finds the data there.
std::string ProgramBeside(const BenchFile& file) {
  const std::string copy = file.dir + "morvisto";
  std::filesystem::copy_file(MORVISTO_STARTUP_EXE, copy,
                             std::filesystem::copy_options::overwrite_existing);
  return copy;
}

void Startup(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  const std::string exe = ProgramBeside(file);
  for (auto _ : state) {
    if (RunChild(exe, "", file.dir) < 0) state.SkipWithError("the program did not start");
  }
}

void StartupBareQtWindow(benchmark::State& state) {
  const BenchFile& file = Fresh(0);
  for (auto _ : state) {
    if (RunChild(MORVISTO_BARE_EXE, "", file.dir) < 0) state.SkipWithError("no bare window");
  }
}

void PeakMemoryOfAMonth(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  long peak = 0;
  for (auto _ : state) peak = std::max(peak, RunChild(MORVISTO_MEMORY_EXE, file.path, file.dir));
  state.counters["peak_KiB"] = static_cast<double>(peak);
  state.counters["file_KiB"] = static_cast<double>(file.bytes.size()) / 1024;
}

BENCHMARK(Startup)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(StartupBareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(PeakMemoryOfAMonth)->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
}  // namespace morvisto::bench
