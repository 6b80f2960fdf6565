// SPDX-License-Identifier: MIT
// Runs every benchmark, prints their table, then the targets with the figures they compare.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Keeps each run's time (in microseconds) and counters by name, medians preferred.
class Collector : public benchmark::ConsoleReporter {
 public:
  // Shows each benchmark once: its median when it was repeated.
  void ReportRuns(const std::vector<Run>& runs) override {
    std::vector<Run> shown;
    for (const Run& run : runs) {
      const bool aggregate = run.run_type == Run::RT_Aggregate;
      if (!aggregate || run.aggregate_name == "median") shown.push_back(run);
    }
    if (!shown.empty()) ConsoleReporter::ReportRuns(shown);
    for (const Run& run : runs) {
      std::string name = run.benchmark_name();
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Aggregate && !median) continue;
      // A median's name carries a suffix: "FloorRead/100000_median" is stored as
      // "FloorRead/100000", the name Targets asks for.
      if (median) name = name.substr(0, name.rfind("_median"));
      // What counts is that the name is present, not the value stored with it. Of plain runs
      // taking 10, 12 and 11 the first is kept, and the median 11 then overwrites it.
      if (!median && m_fromMedian.count(name)) continue;
      m_fromMedian[name] = median;
      // The multiplier is the number of units in a second: for milliseconds 1e6 / 1000 gives 1000,
      // so 2.5 ms is stored as 2500.
      const double toMicro = 1e6 / benchmark::GetTimeUnitMultiplier(run.time_unit);
      m_time[name] = run.GetAdjustedRealTime() * toMicro;
      for (const auto& [counter, value] : run.counters) m_counter[name + ":" + counter] = value;
    }
  }

  // Answers -1 for a benchmark that did not run, for instance because a filter left it out. Check
  // relies on this, since no measured time is negative.
  double Time(const std::string& name) const {
    auto it = m_time.find(name);
    return it == m_time.end() ? -1 : it->second;
  }
  double Counter(const std::string& name) const {
    auto it = m_counter.find(name);
    return it == m_counter.end() ? -1 : it->second;
  }

 private:
  std::map<std::string, double> m_time;
  std::map<std::string, double> m_counter;
  std::map<std::string, bool> m_fromMedian;
};

// A limit derived from a missing time stays negative when multiplied, as 6 x -1 = -6, so the row
// says it was not measured instead of comparing. A value equal to its limit holds.
void Check(const char* what, double value, double limit, const char* unit) {
  const bool known = value >= 0 && limit >= 0;
  std::printf("%-58s %12.1f %-3s  limit %12.1f  %s\n", what, value, unit, limit,
              !known           ? "NOT MEASURED"
              : value <= limit ? "holds"
                               : "MISSED");
}

// Looks results up by their full names, which must match the registrations exactly. The library
// appends "/iterations:10" and "/real_time" for Iterations and UseRealTime, so changing either at
// a BENCHMARK turns the rows here into "NOT MEASURED".
void Targets(const Collector& c) {
  std::printf("\nTargets (times in microseconds unless said otherwise)\n");
  for (const char* n : {"100000", "1000000"}) {
    const std::string s(n);
    const double read = c.Time("FloorRead/" + s), write = c.Time("FloorWrite/" + s);
    Check(("RefreshGridUnchanged/" + s + " vs 1 x FloorRead").c_str(),
          c.Time("RefreshGridUnchanged/" + s), read, "us");
    Check(("RefreshGridAfterAnEdit/" + s + " vs 6 x FloorRead").c_str(),
          c.Time("RefreshGridAfterAnEdit/" + s), 6 * read, "us");
    for (const char* op : {"SaveNewDate", "SaveExistingDate", "DeleteRecord0"}) {
      Check((std::string(op) + "/" + s + " + refresh vs 2 x FloorWrite").c_str(),
            c.Time(std::string(op) + "/" + s), 2 * write, "us");
    }
  }
  const double empty = c.Time("Startup/0/iterations:10/real_time");
  Check("Startup/100000 vs 1.3 x start with an empty file",
        c.Time("Startup/100000/iterations:10/real_time"), 1.3 * empty, "us");
  Check("Startup/1000000 vs 3 x start with an empty file",
        c.Time("Startup/1000000/iterations:10/real_time"), 3 * empty, "us");
  std::printf("%-58s %12.1f us (start with an empty file: %.1f us)\n", "StartupBareQtWindow",
              c.Time("StartupBareQtWindow/iterations:10/real_time"), empty);
  Check("Month change in the window at 1000000 vs one frame",
        c.Time("MonthChangeInTheWindow/1000000"), 16000, "us");
  const double peak = c.Counter("PeakMemoryOfAMonth/1000000/iterations:3/real_time:peak_KiB");
  const double base = c.Counter("PeakMemoryOfAMonth/0/iterations:3/real_time:peak_KiB");
  const double file = c.Counter("PeakMemoryOfAMonth/1000000/iterations:3/real_time:file_KiB");
  // Subtracting the peak of a process with no records leaves what the data itself adds.
  Check("Peak memory above empty at 1000000 vs 2 x file (KiB)", peak - base, 2 * file, "KiB");
  for (const char* name :
       {"FloorRead", "FloorWrite", "OccursOnOneDay", "RefreshGridUnchanged",
        "RefreshGridAfterAnEdit", "FindRecord", "SaveNewDate", "SaveExistingDate", "DeleteRecord0",
        "DeleteRecord0WithADuplicateSection"}) {
    const std::string b(name);
    // Tests that the cost grows about linearly: ten times the records may take twelve times as
    // long. With 1000 us at 100000 records, the limit at 1000000 is 12000 us.
    Check((b + "/1000000 vs 12 x at 100000").c_str(), c.Time(b + "/1000000"),
          12 * c.Time(b + "/100000"), "us");
  }
  for (const char* n : {"100", "1000", "10000", "100000"}) {
    const std::string s(n);
    const double q = c.Time("LoadQSettings/" + s), i = c.Time("LoadInih/" + s);
    // With 1000 us for QSettings and 600 us for inih the limit is 120 us. If either is missing,
    // the minimum is -1 and the limit negative, so the row counts as not measured.
    Check(("LoadDataFile/" + s + " vs fastest peer / 5").c_str(), c.Time("LoadDataFile/" + s),
          std::min(q, i) / 5, "us");
  }
}

}  // namespace

// The platform must be set before QApplication is constructed, because the constructor loads the
// platform plugin; offscreen needs no display. Targets can only run after the benchmarks have
// filled the collector. A missed target shows in the printed table alone, as the exit status is
// still 0.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  Targets(collector);
  benchmark::Shutdown();
  return 0;
}
