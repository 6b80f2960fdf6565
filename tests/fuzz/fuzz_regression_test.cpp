// SPDX-License-Identifier: MIT
// Every seed and every input the fuzzer once found a fault with, run as a test.
#include <gtest/gtest.h>

#include <filesystem>

#include "fuzz_body.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

TEST(FuzzRegressionTest, SeedsAndFindingsPass) {
  int inputs = 0;
  for (const char* folder : {"corpus", "regressions"}) {
    const std::filesystem::path dir = std::filesystem::path(MORVISTO_FUZZ_DIR) / folder;
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      test::TempDir temp;
      const std::string bytes = test::ReadFile(entry.path().string());
      SCOPED_TRACE(entry.path().string());
      fuzz::RunOne(temp.Path(), reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0);
}

}  // namespace
}  // namespace morvisto
