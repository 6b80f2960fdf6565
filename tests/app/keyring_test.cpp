// SPDX-License-Identifier: MIT
// The calendar account's password in the desktop's keyring: written, read and deleted, in a
// Secret Service of the test's own (tests/ui/with_keyring.sh).
#include "app/keyring.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

namespace morvisto::app {
namespace {

using Outcome = KeyringAnswer::Outcome;

// Runs one keyring job and waits for its answer (at most 20 s).
KeyringAnswer Wait(const std::function<void(QObject*, KeyringDone)>& job) {
  QEventLoop loop;
  QObject context;
  KeyringAnswer got;
  got.why = "no answer within 20 s";
  job(&context, [&](const KeyringAnswer& a) {
    got = a;
    loop.quit();
  });
  QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
  loop.exec();
  return got;
}

class KeyringTest : public ::testing::Test {
 protected:
  int m_argc = 1;
  char m_name[13] = "keyring_test";
  char* m_argv[2] = {m_name, nullptr};
};

// Only under with_keyring.sh, which never touches the user's keyring.
TEST_F(KeyringTest, WrittenReadAndDeletedByHostAndUser) {
  if (std::getenv("MORVISTO_TEST_KEYRING") == nullptr) {
    GTEST_SKIP() << "run by the keyring_test entry, with a Secret Service of its own";
  }
  QCoreApplication app(m_argc, m_argv);
  const std::string host = "cal.example.org", secret = "s3cret with spaces";
  EXPECT_EQ(Wait([&](QObject* c, KeyringDone d) { ReadKeyring(c, host, "ann", d); }).outcome,
            Outcome::NotFound);
  const KeyringAnswer written =
      Wait([&](QObject* c, KeyringDone d) { WriteKeyring(c, host, "ann", secret, d); });
  ASSERT_EQ(written.outcome, Outcome::Done) << written.why.toStdString();
  const KeyringAnswer read =
      Wait([&](QObject* c, KeyringDone d) { ReadKeyring(c, host, "ann", d); });
  EXPECT_EQ(read.outcome, Outcome::Done) << read.why.toStdString();
  EXPECT_EQ(read.password, secret);
  // Kept by host and user: another user of the host, or the user on another host, has none.
  EXPECT_EQ(Wait([&](QObject* c, KeyringDone d) { ReadKeyring(c, host, "bob", d); }).outcome,
            Outcome::NotFound);
  EXPECT_EQ(ReadKeyringNow("other.example.org", "ann"), std::nullopt);
  EXPECT_EQ(ReadKeyringNow(host, "ann"), secret);
  EXPECT_EQ(Wait([&](QObject* c, KeyringDone d) { DeleteKeyring(c, host, "ann", d); }).outcome,
            Outcome::Done);
  EXPECT_EQ(ReadKeyringNow(host, "ann"), std::nullopt);
}

}  // namespace
}  // namespace morvisto::app
