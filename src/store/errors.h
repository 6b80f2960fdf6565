// SPDX-License-Identifier: MIT
// Exceptions raised by the core. Their messages are the texts the user sees in the error report.
#pragma once

#include <stdexcept>
#include <string>

namespace morvisto {

// A date or number conversion failed ("Invalid argument to date encode",
// "'x' is not a valid date", "'x' is not a valid integer value").
class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The data file could not be written ("Unable to write to <path>") or a write would
// damage it. The file on disk is unchanged when this is raised.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace morvisto
