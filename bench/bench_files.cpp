#include "bench_files.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "data_gen.h"
#include "store/startup.h"

namespace morvisto::bench {

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

const BenchFile& Fresh(int records) {
  static std::map<int, BenchFile> files;
  auto it = files.find(records);
  if (it == files.end()) {
    BenchFile file;
    std::string dir = std::filesystem::temp_directory_path().string() + "/morvisto-bench-XXXXXX";
    if (mkdtemp(dir.data()) == nullptr) abort();
    file.dir = dir + "/";
    file.path = file.dir + std::string(kDataFileName);
    file.bytes = MakeDataFile(records);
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
