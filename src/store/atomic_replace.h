// SPDX-License-Identifier: MIT
// Replacing a file whole: the new bytes go to a temporary file beside it, synced, with the old
// file's owner, group, permission bits and extended attributes, and are exchanged with the old
// file in one rename. A crash at any moment leaves the old file or the new one, whole.
#pragma once

#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>

#include "store/file_io.h"
#include "store/message.h"

namespace morvisto {

struct ReplaceResult {
  enum Outcome {
    Replaced,  // the new bytes are in place
    Moved,     // the file is no longer the one expected: nothing was changed, nothing is left
    Failed,    // refused: nothing was changed (but see `why`), nothing is left
  } outcome = Failed;
  int error = 0;      // errno of the step that failed
  Message why;        // a reason worth telling the user, when there is one
  FileStamp written;  // Replaced: the stamp of the file written, as it stands in place
  // Replaced: the old file's group could not be given to the new one (the saving user is not a
  // member of it); the new file has the user's group, or the folder's where it sets the group.
  bool groupLost = false;
  // Replaced: the file replaced was written to after the check (another program that had it
  // open, appending, wrote on into it): `replacedFile` reads it as it is now, from its start.
  bool replacedChanged = false;
  UniqueFd replacedFile;
};

// The points of a replacement where another program may act, and the syncs a save relies on:
// a test drives an editor's save into each point and sees every sync. Production uses neither.
enum class SaveStep {
  Written,         // the temporary holds the new bytes, synced; the target not checked yet
  BeforeExchange,  // the target was still the expected file
  AfterExchange,   // the new file is in place, the replaced one under the temporary name
  AfterCheck,      // the replaced file was looked at (then kept, or the exchange undone)
  AfterUndo,       // the exchange was undone
};
struct SaveSeam {
  std::function<void(SaveStep)> step;       // called at each point; may be empty
  std::function<int(int fd)> sync = fsync;  // syncs a descriptor: the new file, then the folder
};

// Writes `data` over `target` unless `target` is no longer the file `expected` describes.
// The temporary file is named `prefix` + six random characters, in target's folder.
//
// `replaced` runs after the rename with the path that now holds the file replaced (empty when
// the file system could not keep it, or when there was none); it may move that file elsewhere
// (the daily backup). Whatever is left at that path afterwards is removed. Just before, the
// replaced file is looked at once more: a program that opened it before the rename and wrote
// to it since (an append) wrote to a file no longer in place, which the result says
// (replacedChanged), so that the caller can run its change again on that content.
//
// A file with other hard links is refused (a rename would split it from them), as is a file the
// user may not write although the folder would allow replacing it.
//
// Other programs do not take the save lock; one may rename its own save over `target` at any
// moment. A file this save moves out of place is removed only when it is the expected file or
// the new one; any other is kept beside the target (".saved-elsewhere", ".saved-elsewhere.1"
// ...) and named in `why`. When another program replaces the file before the exchange, the
// exchange is undone: Moved. When it replaces the new file right after the exchange, the save
// runs again on that program's content: Moved. When a second save of it lands while the
// exchange is being undone, its newest file is put in place, the other is kept: Failed.
// REQUIRES: the caller holds the save lock of `target`.
ReplaceResult ReplaceFile(const std::string& target, const std::string& prefix,
                          std::string_view data, const FileStamp& expected,
                          const std::function<void(const std::string& replaced)>& replaced,
                          const SaveSeam& seam = {});

}  // namespace morvisto
