// SPDX-License-Identifier: MIT
// libFuzzer entry: arbitrary bytes as the data file.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_body.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/morvisto-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) abort();
    return pattern + "/";
  }();
  morvisto::fuzz::RunOne(dir, data, size);
  return 0;
}
