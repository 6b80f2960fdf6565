// SPDX-License-Identifier: MIT
#include "sync/password.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <vector>

#include "store/file_io.h"

namespace morvisto::sync {
namespace {

// Finds the password for a server by reading a small private file whole and picking from its text.
// FindCredentials tries the named password file, which settles the result even when it fails, and
// otherwise splits the netrc into tokens, builds entries and searches them. Both ways go through
// ReadPrivate, which fills in the outcome and reason on refusal, so its caller just returns. The
// limit is 1 MiB (1,048,576 bytes).
constexpr size_t kMaxFile = 1 << 20;

// The file's bytes when only its owner, the running user, may read it.
bool ReadPrivate(const std::string& path, Credentials& c, std::string* bytes) {
  c.file = path;
  // Opened before it is checked: fstat then describes the very file that is read, even if the path
  // is replaced meanwhile.
  UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
  struct stat st {};
  if (!fd || fstat(fd.Get(), &st) != 0) {
    c.outcome = Credentials::Outcome::Unreadable;
    c.why = std::strerror(errno);
    return false;
  }
  // The mask covers every group and other bit: 0600 leaves 0 and passes, 0640 leaves 040 and is
  // refused.
  if (!S_ISREG(st.st_mode) || st.st_uid != geteuid() || (st.st_mode & 077) != 0) {
    c.outcome =
        S_ISREG(st.st_mode) ? Credentials::Outcome::TooOpen : Credentials::Outcome::Unreadable;
    c.why = S_ISREG(st.st_mode) ? "" : "not a file";
    return false;
  }
  RawBytes raw;
  if (!ReadLimited(fd.Get(), static_cast<size_t>(st.st_size), kMaxFile, &raw) ||
      raw.Size() > kMaxFile) {
    c.outcome = Credentials::Outcome::Unreadable;
    c.why = raw.Size() > kMaxFile ? "too large" : std::strerror(errno);
    return false;
  }
  bytes->assign(raw.View());
  return true;
}

}  // namespace

std::string NetrcPath() {
  const char* home = std::getenv("HOME");
  return home != nullptr && *home != '\0' ? std::string(home) + "/.netrc" : std::string();
}

Credentials FindCredentials(const std::optional<std::string>& passwordFile,
                            const std::string& netrc, const std::string& host,
                            const std::string& user) {
  Credentials c;
  std::string bytes;
  if (passwordFile) {
    if (!ReadPrivate(*passwordFile, c, &bytes)) return c;
    // With no line break `end` is npos and the whole file is the password; cutting at \r as well
    // keeps a CRLF ending out of it. An empty file still counts as Found, with an empty password.
    const size_t end = bytes.find_first_of("\r\n");
    c.password = bytes.substr(0, end);
    c.outcome = Credentials::Outcome::Found;
    return c;
  }
  // A missing netrc is normal and leaves the outcome None, whereas a missing password file is
  // reported as Unreadable.
  if (netrc.empty() || access(netrc.c_str(), F_OK) != 0) return c;
  if (!ReadPrivate(netrc, c, &bytes)) return c;
  // Tokens: machine NAME | default, then login, password (account, macdef are skipped).
  std::istringstream in(bytes);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  struct Entry {
    bool isDefault = false;
    std::string machine, login, password;
    bool hasPassword = false;
  };
  std::vector<Entry> entries;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    // A keyword at the very end has no value to take, so this guards each read of the next token.
    const bool more = i + 1 < tokens.size();
    if (t == "machine" && more) {
      entries.push_back({false, tokens[++i], {}, {}, false});
    } else if (t == "default") {
      entries.push_back({true, {}, {}, {}, false});
    } else if (entries.empty()) {
      // Tokens ahead of the first machine or default belong to no entry, and back() needs one.
      continue;
    } else if (t == "login" && more) {
      entries.back().login = tokens[++i];
    } else if (t == "password" && more) {
      entries.back().password = tokens[++i];
      entries.back().hasPassword = true;
    } else if (t == "account" && more) {
      ++i;
    }
  }
  auto usable = [&](const Entry& e) {
    // An entry without a login suits any user; one without a password is passed over so that a
    // later entry can match.
    return e.hasPassword && (user.empty() || e.login.empty() || e.login == user);
  };
  // Two passes let a matching machine win even when default stands earlier in the file. For user
  // "ann", a machine entry of login "bob" is skipped and a default without login is taken.
  for (const bool wantDefault : {false, true}) {
    for (const Entry& e : entries) {
      if (e.isDefault != wantDefault || !usable(e)) continue;
      if (!wantDefault && e.machine != host) continue;
      c.outcome = Credentials::Outcome::Found;
      c.user = e.login;
      c.password = e.password;
      return c;
    }
  }
  c.outcome = Credentials::Outcome::None;
  return c;
}

}  // namespace morvisto::sync
