// SPDX-License-Identifier: MIT
#include "bench_files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "data_gen.h"
#include "store/startup.h"

namespace morvisto::bench {

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

namespace {

// The files of this run, each in a folder of its own in the temporary folder; the folders (and
// what the benchmarks left in them: copies of the file, exports, the program's copy) are removed
// when the process ends.
struct Files {
  std::map<int, BenchFile> bySize;
  Files() = default;
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;
  ~Files() {
    for (const auto& [records, file] : bySize) {
      std::error_code ec;
      std::filesystem::remove_all(file.dir, ec);
    }
  }
};

}  // namespace

const BenchFile& Fresh(int records) {
  static Files run;
  std::map<int, BenchFile>& files = run.bySize;
  auto it = files.find(records);
  if (it == files.end()) {
    BenchFile file;
    std::string dir = std::filesystem::temp_directory_path().string() + "/morvisto-bench-XXXXXX";
    if (mkdtemp(dir.data()) == nullptr) abort();
    file.dir = dir + "/";
    file.path = file.dir + std::string(kDataFileName);
    // Generated once and kept in the build folder: a million records take a while to make.
    const std::string kept =
        std::string(MORVISTO_BENCH_DATA_DIR) + "/records-" + std::to_string(records) + ".ini";
    if (std::ifstream in{kept, std::ios::binary}) {
      file.bytes.assign(std::istreambuf_iterator<char>(in), {});
    } else {
      file.bytes = MakeDataFile(records);
      std::filesystem::create_directories(MORVISTO_BENCH_DATA_DIR);
      std::ofstream(kept, std::ios::binary) << file.bytes;
    }
    const size_t at = file.bytes.find("Date=");
    file.firstDate =
        at == std::string::npos ? Date{2000, 1, 1} : Format().Parse(file.bytes.substr(at + 5, 10));
    it = files.emplace(records, std::move(file)).first;
  }
  Restore(it->second);
  return it->second;
}

void Restore(const BenchFile& file) {
  std::ofstream(file.path, std::ios::binary | std::ios::trunc) << file.bytes;
}

}  // namespace morvisto::bench

namespace morvisto::bench {

// Sets both the access and the modification time to ten seconds before now.
void MakeOld(const BenchFile& file) {
  timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 10;
  times[1] = times[0];
  utimensat(AT_FDCWD, file.path.c_str(), times, 0);
}

// The order matters: Fresh rewrites the file and so renews its modification time, which MakeOld
// then sets back.
const BenchFile& Aged(int records) {
  const BenchFile& file = Fresh(records);
  MakeOld(file);
  return file;
}

}  // namespace morvisto::bench
