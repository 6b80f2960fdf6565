// SPDX-License-Identifier: MIT
// A section as a DataFile stages it, private to the store: written in data_file.cpp, put into
// the file's bytes by data_file_serialize.cpp.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/data_file.h"

namespace morvisto {

struct DataFile::Staged {
  std::string name;  // the name written
  int base = -1;     // the section of the snapshot it changes, -1 for one added at the end
  bool erased = false;
  bool renamed = false;
  struct Value {
    std::string key;
    std::string value;
    std::string after;  // a new key goes right after this one's line when there is one
  };
  std::vector<Value> values;  // written over or after the base's
  // The lines of a section added whole (AppendSection), each "key=value" and a line end, in
  // place of `values` until a key of it is written.
  std::string lines;
  // Calls visit(key, value) for each of `lines`.
  template <class Visit>
  void ForEachLine(Visit visit) const {
    for (size_t at = 0; at < lines.size();) {
      size_t end = lines.find_first_of("\r\n", at);
      const std::string_view line(lines.data() + at, end - at);
      const size_t eq = line.find('=');
      visit(line.substr(0, eq), line.substr(eq + 1));
      at = lines.find_first_not_of("\r\n", end);
      if (at == std::string::npos) break;
    }
  }
  // Turns `lines` into values, before a key of it is written.
  void Unfold() {
    ForEachLine([this](std::string_view key, std::string_view value) {
      values.push_back({std::string(key), std::string(value), {}});
    });
    lines.clear();
  }
};

}  // namespace morvisto
