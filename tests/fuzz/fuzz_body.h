// SPDX-License-Identifier: MIT
// One fuzzing round: arbitrary bytes as the data file, put through every operation that reads
// it, the occurrence test, the month grid, and one save and delete. Aborts on a broken promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace morvisto::fuzz {

// `dir` is a folder for the data file, ending with "/".
void RunOne(const std::string& dir, const uint8_t* data, size_t size);

}  // namespace morvisto::fuzz
