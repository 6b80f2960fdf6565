// SPDX-License-Identifier: MIT
// Replacing a file whole: the new bytes go to a temporary file beside it, synced, with the old
// file's owner, group, permission bits and extended attributes, and are exchanged with the old
// file in one rename. A crash at any moment leaves the old file or the new one, whole.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "store/file_io.h"

namespace morvisto {

struct ReplaceResult {
  enum Outcome {
    Replaced,  // the new bytes are in place
    Moved,     // the file is no longer the one expected: nothing was changed, nothing is left
    Failed,    // refused: nothing was changed (but see `why`), nothing is left
  } outcome = Failed;
  int error = 0;      // errno of the step that failed
  std::string why;    // a reason worth telling the user, when there is one
  FileStamp written;  // Replaced: the stamp of the file written, as it stands in place
  // Replaced: the old file's group could not be given to the new one (the saving user is not a
  // member of it); the new file has the user's group, or the folder's where it sets the group.
  bool groupLost = false;
};

// Writes `data` over `target` unless `target` is no longer the file `expected` describes.
// The temporary file is named `prefix` + six random characters, in target's folder.
//
// `replaced` runs after the rename with the path that now holds the file replaced (empty when
// the file system could not keep it, or when there was none); it may move that file elsewhere
// (the daily backup). Whatever is left at that path afterwards is removed.
//
// A file with other hard links is refused (a rename would split it from them), as is a file the
// user may not write although the folder would allow replacing it. When another program
// replaces the file between the check and the rename, the exchange is undone: Moved.
// REQUIRES: the caller holds the save lock of `target`.
ReplaceResult ReplaceFile(const std::string& target, const std::string& prefix,
                          std::string_view data, const FileStamp& expected,
                          const std::function<void(const std::string& replaced)>& replaced);

}  // namespace morvisto
