// SPDX-License-Identifier: MIT
// Finding the calendar from a server's root, on servers of the test's own (a calendar home no
// other test adds to): none there makes "Morvisto", one is used, several are listed.
#include <QCoreApplication>

#include "support/temp_dir.h"
#include "sync_fixture.h"

namespace morvisto::sync::test {
namespace {

class DiscoveryTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { s_servers = new PrivateCaldavServers; }
  static void TearDownTestSuite() {
    delete s_servers;
    s_servers = nullptr;
  }
  void SetUp() override {
    if (s_servers->skipped()) GTEST_SKIP() << "radicale or xandikos is not installed";
  }
  SyncResult SyncFromRoot(const CaldavServer& server, const std::string& dataFile) {
    SyncOptions o;
    o.dataFile = dataFile;
    o.localeFormat = *DateFormat::FromPattern("dd/MM/yyyy", 2026);
    o.url = server.root.toString().toStdString();
    o.user = server.user.toStdString();
    o.passwordFile = server.passwordFile.toStdString();
    o.timeoutMs = 20'000;
    std::atomic<bool> cancel{false};
    return SyncEngine(o).Run({}, cancel);
  }
  static PrivateCaldavServers* s_servers;
  morvisto::test::TempDir m_dir;
};
PrivateCaldavServers* DiscoveryTest::s_servers = nullptr;

TEST_F(DiscoveryTest, FromTheRootNoneOneSeveral) {
  for (const CaldavServer& server : s_servers->servers()) {
    SCOPED_TRACE(server.name.toStdString());
    const std::string name = server.name.toStdString();
    morvisto::test::WriteFile(
        m_dir.File(name + "1.INI"),
        "[Records]\nQuantity=1\n[Events0]\nDate=15/01/2027\nMessage= a\nType=0\n");
    const SyncResult made = SyncFromRoot(server, m_dir.File(name + "1.INI"));
    ASSERT_EQ(made.exit, Exit::InStep) << static_cast<int>(made.problem.kind);
    EXPECT_TRUE(QString::fromStdString(made.calendar).endsWith("/morvisto/")) << made.calendar;
    EXPECT_EQ(made.summary.sent, 1);
    // Another data file finds that one calendar and the note on it.
    const SyncResult found = SyncFromRoot(server, m_dir.File(name + "2.INI"));
    ASSERT_EQ(found.exit, Exit::InStep) << static_cast<int>(found.problem.kind);
    EXPECT_EQ(found.calendar, made.calendar);
    EXPECT_EQ(found.summary.received, 1);
    // A second calendar: the choice is the user's.
    MakeFreshCalendar(server, "second");
    const SyncResult several = SyncFromRoot(server, m_dir.File(name + "3.INI"));
    EXPECT_EQ(several.exit, Exit::BadArgument);
    EXPECT_EQ(several.problem.kind, Problem::Kind::Several);
    EXPECT_EQ(several.choices.size(), 2u);
    EXPECT_FALSE(morvisto::test::FileExists(m_dir.File(name + "3.INI")));
  }
}

}  // namespace
}  // namespace morvisto::sync::test

int main(int argc, char** argv) {
  setenv("LC_ALL", "C", 1);
  setenv("TZ", "UTC", 1);
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
