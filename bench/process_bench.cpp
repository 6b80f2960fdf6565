// SPDX-License-Identifier: MIT
// Whole processes: the program's start until its window shows a filled month, beside a bare Qt
// window, and the peak memory of a process that fills a month.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "bench_files.h"

namespace morvisto::bench {
namespace {

// Runs a program with the offscreen platform in `dir`; answers what it printed, or nothing when
// it failed.
std::optional<std::string> RunChild(const std::string& exe, const std::string& arg,
                                    const std::string& dir) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    dup2(out[1], 1);
    close(out[0]);
    close(out[1]);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "en_GB.UTF-8", 1);  // dd/MM/yyyy, the format the data is written in
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    if (chdir(dir.c_str()) != 0) _exit(126);
    execl(exe.c_str(), exe.c_str(), arg.empty() ? nullptr : arg.c_str(), nullptr);
    _exit(127);
  }
  close(out[1]);
  std::string printed;
  char buffer[256];
  ssize_t n;
  while ((n = read(out[0], buffer, sizeof buffer)) > 0)
    printed.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return printed;
}

// A copy of the program beside the data file, so that it finds the data there.
std::string ProgramBeside(const BenchFile& file) {
  const std::string copy = file.dir + "morvisto";
  std::filesystem::copy_file(MORVISTO_STARTUP_EXE, copy,
                             std::filesystem::copy_options::overwrite_existing);
  return copy;
}

void Startup(benchmark::State& state) {
  const BenchFile& file = Aged(static_cast<int>(state.range(0)));
  const std::string exe = ProgramBeside(file);
  for (auto _ : state) {
    if (!RunChild(exe, "", file.dir)) state.SkipWithError("the program did not start");
  }
}

void StartupBareQtWindow(benchmark::State& state) {
  const BenchFile& file = Aged(0);
  for (auto _ : state) {
    if (!RunChild(MORVISTO_BARE_EXE, "", file.dir)) state.SkipWithError("no bare window");
  }
}

void PeakMemoryOfAMonth(benchmark::State& state) {
  const BenchFile& file = Aged(static_cast<int>(state.range(0)));
  long peak = 0;
  for (auto _ : state) {
    const auto printed = RunChild(MORVISTO_MEMORY_EXE, file.path, file.dir);
    if (!printed) state.SkipWithError("the probe failed");
    peak = std::max(peak, printed ? std::atol(printed->c_str()) : 0L);
  }
  state.counters["peak_KiB"] = static_cast<double>(peak);
  state.counters["file_KiB"] = static_cast<double>(file.bytes.size()) / 1024;
}

BENCHMARK(Startup)
    ->Arg(0)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK(StartupBareQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(PeakMemoryOfAMonth)
    ->Arg(0)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace morvisto::bench
