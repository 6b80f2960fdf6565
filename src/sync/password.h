// SPDX-License-Identifier: MIT
// Where the password of a sync comes from: a file named on the command line (its first line), or
// the user's ~/.netrc entry of the server's host. Either file is refused unless only its owner,
// the user running the sync, may read it. The password is never shown, logged or stored.
#pragma once

#include <optional>
#include <string>

namespace morvisto::sync {

struct Credentials {
  enum class Outcome {
    Found,       // password (and, from .netrc, maybe the login) found
    None,        // no file named and no .netrc entry: the sync goes without a password
    Unreadable,  // the file cannot be read (`why`)
    TooOpen,     // the file may be read by others (or is not the user's)
  } outcome = Outcome::None;
  std::string file;  // the file it concerns
  std::string user;  // the login of a .netrc entry, when it gave one
  std::string password;
  std::string why;
};

// The password from `passwordFile` when given, else from `netrc` (normally ~/.netrc; empty
// path: none) for `host` (and `user` when known: an entry of another login is skipped; a
// "default" entry counts when no machine matches).
Credentials FindCredentials(const std::optional<std::string>& passwordFile,
                            const std::string& netrc, const std::string& host,
                            const std::string& user);

// The file ~/.netrc of the user ($HOME), empty when HOME is not set.
std::string NetrcPath();

}  // namespace morvisto::sync
