// SPDX-License-Identifier: MIT
// Where the password comes from, and the files refused because others may read them.
#include "sync/password.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_dir.h"

namespace morvisto::sync {
namespace {

using test::WriteFile;

// Returns the path, so that a file can be made inside the call that reads it. The mode is set by
// chmod after writing, because the mode of a newly created file depends on the umask.
std::string Private(const test::TempDir& dir, const std::string& name, const std::string& text,
                    mode_t mode = 0600) {
  const std::string path = dir.File(name);
  WriteFile(path, text);
  chmod(path.c_str(), mode);
  return path;
}

// The password is the first line without its line ending, LF or CRLF; blanks inside it stay.
TEST(PasswordTest, PasswordFile) {
  test::TempDir dir;
  const Credentials c =
      FindCredentials(Private(dir, "pw", "s3cret\nsecond line\n"), "", "example.com", "alice");
  EXPECT_EQ(c.outcome, Credentials::Outcome::Found);
  EXPECT_EQ(c.password, "s3cret");
  EXPECT_EQ(FindCredentials(Private(dir, "crlf", "a b\r\n"), "", "h", "").password, "a b");
  // Any right for group or others is enough to refuse: 0640 opens the file to the group, 0604 to
  // others, 0644 to both, and 0660 lets the group write as well.
  for (const mode_t mode : {0644, 0640, 0604, 0660}) {
    const Credentials open = FindCredentials(Private(dir, "open", "x\n", mode), "", "h", "");
    EXPECT_EQ(open.outcome, Credentials::Outcome::TooOpen) << std::oct << mode;
    // A refused file must not hand out its password beside the outcome.
    EXPECT_TRUE(open.password.empty());
  }
  EXPECT_EQ(FindCredentials(dir.File("missing"), "", "h", "").outcome,
            Credentials::Outcome::Unreadable);
  // A directory opens on some systems but cannot be read as a file, so it has to count as
  // unreadable and not as an empty password.
  EXPECT_EQ(FindCredentials(dir.Path(), "", "h", "").outcome, Credentials::Outcome::Unreadable);
}

// Without a password file the netrc decides. With no user given the first entry for the host is
// taken; with one given, entries with another login are passed over, so carol gets the second
// example.com entry. The default entry serves hosts that are not named.
TEST(PasswordTest, Netrc) {
  test::TempDir dir;
  const std::string netrc = Private(dir, "netrc",
                                    "machine other.org login bob password nope\n"
                                    "machine example.com\n  login alice\n  password first\n"
                                    "machine example.com login carol password third\n"
                                    "default login dave password fallback\n");
  struct Case {
    const char* host;
    const char* user;
    const char* login;
    const char* password;
  } cases[] = {
      {"example.com", "", "alice", "first"},
      {"example.com", "carol", "carol", "third"},
      {"other.org", "bob", "bob", "nope"},
      {"unknown.net", "", "dave", "fallback"},
  };
  for (const Case& c : cases) {
    const Credentials got = FindCredentials(std::nullopt, netrc, c.host, c.user);
    EXPECT_EQ(got.outcome, Credentials::Outcome::Found) << c.host << " " << c.user;
    EXPECT_EQ(got.user, c.login) << c.host << " " << c.user;
    EXPECT_EQ(got.password, c.password) << c.host << " " << c.user;
  }
  // The entry matches, yet the mode is checked too, just as for a password file.
  const std::string open = Private(dir, "open", "machine h login a password p\n", 0644);
  EXPECT_EQ(FindCredentials(std::nullopt, open, "h", "").outcome, Credentials::Outcome::TooOpen);
  // A missing netrc is None, while a missing password file is Unreadable: the one was asked for by
  // name and the other is a place to look.
  EXPECT_EQ(FindCredentials(std::nullopt, dir.File("none"), "h", "").outcome,
            Credentials::Outcome::None);
  // No entry for the host and no default also ends in None, not in another host's password.
  const std::string noDefault = Private(dir, "nd", "machine a login x password y\n");
  EXPECT_EQ(FindCredentials(std::nullopt, noDefault, "b", "").outcome, Credentials::Outcome::None);
}

}  // namespace
}  // namespace morvisto::sync
