// SPDX-License-Identifier: MIT
// Loading a data file the program has not seen before and answering "Quantity" and the "Date"
// and "Type" of every record: our accessor beside QSettings and inih on the same bytes.
#include <benchmark/benchmark.h>
#include <ini.h>

#include <QSettings>
#include <QString>
#include <filesystem>
#include <fstream>
#include <string>
#include <unordered_map>

#include "bench_files.h"
#include "store/data_file.h"

namespace morvisto::bench {
namespace {

// Must give the same section names that MakeDataFile writes, "Events0" onwards, or the lookups
// find nothing.
std::string RecordSection(int n) { return "Events" + std::to_string(n); }

void LoadDataFile(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Built inside the loop so that each round pays for the load as well as the lookups.
    const auto data = DataStore(file.path).Take();  // a store that never saw the file
    const int quantity = data->ReadInteger("Records", "Quantity", 0);
    size_t total = 0;
    for (int n = 0; n < quantity; ++n) {
      const std::string section = RecordSection(n);
      total += data->ReadString(section, "Date", "").size() +
               data->ReadString(section, "Type", "").size();
    }
    // Using the sum of the lengths keeps the compiler from dropping the lookups whose results are
    // otherwise unused.
    benchmark::DoNotOptimize(total);
  }
}

void LoadQSettings(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  int round = 0;
  for (auto _ : state) {
    // QSettings keeps parsed files by name: a new name each time gives it new bytes.
    state.PauseTiming();
    const std::string path = file.dir + "qsettings-" + std::to_string(round++) + ".ini";
    std::ofstream(path, std::ios::binary) << file.bytes;
    state.ResumeTiming();
    {
      // The inner block destroys the settings while the clock still runs, so their cleanup is
      // timed, and before the file is removed.
      QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
      const int quantity = settings.value("Records/Quantity", 0).toInt();
      qsizetype total = 0;
      for (int n = 0; n < quantity; ++n) {
        // The slash separates group from key in QSettings, so "Events7/Date" is the key Date of
        // section [Events7].
        const QString section = QStringLiteral("Events%1/").arg(n);
        total += settings.value(section + "Date").toString().size() +
                 settings.value(section + "Type").toString().size();
      }
      benchmark::DoNotOptimize(total);
    }
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
  }
}

using IniMap = std::unordered_map<std::string, std::string>;

// Called by inih for each pair it parses; a nonzero return reports success. The key joins section
// and name with a newline, as in "Events7\nDate", which cannot occur inside either because the
// file is parsed by lines. When a key comes twice, try_emplace keeps the first value.
int Store(void* user, const char* section, const char* name, const char* value) {
  auto& map = *static_cast<IniMap*>(user);
  std::string key(section);
  key += '\n';
  key += name;
  map.try_emplace(std::move(key), value);
  return 1;
}

void LoadInih(benchmark::State& state) {
  const BenchFile& file = Fresh(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    IniMap map;
    ini_parse(file.path.c_str(), Store, &map);
    // Returns a reference to avoid copying values, hence the static empty string, which outlives
    // the call. Looking up with find leaves the map unchanged when a key is absent.
    auto find = [&map](const std::string& key) -> const std::string& {
      static const std::string empty;
      auto it = map.find(key);
      return it == map.end() ? empty : it->second;
    };
    // A missing count gives an empty string, which atoi turns into 0, so the loop below does not
    // run.
    const int quantity = std::atoi(find("Records\nQuantity").c_str());
    size_t total = 0;
    for (int n = 0; n < quantity; ++n) {
      const std::string section = RecordSection(n) + "\n";
      total += find(section + "Date").size() + find(section + "Type").size();
    }
    benchmark::DoNotOptimize(total);
  }
}

// All three take their sizes from the same function, so that Targets can compare them at equal
// record counts.
BENCHMARK(LoadDataFile)->Apply(PeerSizes);
BENCHMARK(LoadQSettings)->Apply(PeerSizes);
BENCHMARK(LoadInih)->Apply(PeerSizes);

}  // namespace
}  // namespace morvisto::bench
