// SPDX-License-Identifier: MIT
// Answers a sync must survive, from a server of the test's own that answers wrongly on purpose
// (bad_server.py): a multistatus that is not XML, hrefs outside the calendar, no ETags, a body
// libical cannot read, an answer past the size limit, a redirect to another host, a server
// that never answers.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>

#include "support/temp_dir.h"
#include "sync/engine.h"
#include "sync/sync_state.h"

namespace morvisto::sync {
namespace {

using morvisto::test::ReadFile;

// bad_server.py in one scenario, ended by its PID when the object goes.
class BadServer {
 public:
  // The script is given a file path and the port is read back from that file, so no port is fixed
  // in advance. The checks are EXPECT because gtest's ASSERT macros cannot be used in a
  // constructor.
  explicit BadServer(const QString& scenario) {
    const QString portFile = QString::fromStdString(m_dir.File("port"));
    m_process.start("/usr/bin/python3", {BAD_SERVER, scenario, portFile});
    EXPECT_TRUE(m_process.waitForStarted());
    // Waits at most 200 times 25 ms, about 5 seconds, for the port file to appear.
    for (int i = 0; i < 200 && !QFile::exists(portFile); ++i) QThread::msleep(25);
    QFile f(portFile);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "the bad server did not start";
    m_port = f.readAll().trimmed().toInt();
  }
  ~BadServer() {
    m_process.kill();  // by its PID
    // Waits for the process to end before the members are destroyed, as a QProcess should not go
    // while its process runs.
    m_process.waitForFinished();
  }
  std::string Calendar() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/cal/"; }

 private:
  // Declared before m_process, so it is destroyed after it and the folder outlives the server.
  morvisto::test::TempDir m_dir;
  QProcess m_process;
  int m_port = 0;
};

// gtest builds a new fixture for each test, so each starts with its own folder, one note and no
// state file.
class BadInputTest : public ::testing::Test {
 protected:
  // Every call builds new options and a new engine, so a second call in a test stands for a later
  // run that knows the first through what is on disk and on the server. `adjust` comes last and
  // can therefore read or replace the defaults.
  SyncResult Sync(const BadServer& server, std::function<void(SyncOptions&)> adjust = {}) {
    SyncOptions o;
    o.dataFile = DataFile();
    o.localeFormat = *DateFormat::FromPattern("dd/MM/yyyy", 2026);
    o.url = server.Calendar();
    o.timeoutMs = 10'000;
    if (adjust) adjust(o);
    std::atomic<bool> cancel{false};
    return SyncEngine(o).Run({}, cancel);
  }
  std::string DataFile() const { return m_dir.File("MORVISTO.INI"); }
  // The single note is dated 01/02/2027 in dd/MM/yyyy, which is 1 February; tests that look for it
  // on the server expect the name morvisto-20270201.ics.
  void SetUp() override {
    morvisto::test::WriteFile(DataFile(),
                              "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n[Events0]\n"
                              "Date=01/02/2027\nMessage= mine\nType=0\n");
  }
  morvisto::test::TempDir m_dir;
};

TEST_F(BadInputTest, AMultistatusThatIsNotXml) {
  BadServer server("notxml");
  // Taken before the run, so the last check shows that a failed sync left the data file byte for
  // byte as it was.
  const std::string bytes = ReadFile(DataFile());
  const SyncResult r = Sync(server);
  EXPECT_EQ(r.exit, Exit::Unreachable);
  EXPECT_EQ(r.problem.kind, Problem::Kind::BadAnswer);
  EXPECT_EQ(ReadFile(DataFile()), bytes);
}

TEST_F(BadInputTest, HrefsOutsideTheCalendarAreLeftOut) {
  BadServer server("outside");
  const SyncResult r = Sync(server);
  ASSERT_EQ(r.exit, Exit::InStep) << static_cast<int>(r.problem.kind);
  EXPECT_EQ(r.summary.outside, 2);
  EXPECT_EQ(r.summary.received, 1);
  SyncState state;
  std::string why;
  ASSERT_TRUE(state.Load(SyncState::PathFor(DataFile()), &why)) << why;
  // rfind with position 0 can match only at the start, so this is a prefix test: no href from
  // elsewhere may have entered the state.
  for (const auto& [key, item] : state.items) EXPECT_EQ(key.rfind("/cal/", 0), 0u) << key;
}

TEST_F(BadInputTest, NoETag) {
  BadServer server("noetag");
  morvisto::test::WriteFile(DataFile(), "");  // this server keeps nothing sent to it
  SyncResult r = Sync(server);
  ASSERT_EQ(r.exit, Exit::InStep) << static_cast<int>(r.problem.kind);
  EXPECT_EQ(r.summary.received, 1);
  // Fetched again each run (nothing to compare), but the same fields are no change.
  r = Sync(server);
  ASSERT_EQ(r.exit, Exit::InStep) << static_cast<int>(r.problem.kind);
  EXPECT_TRUE(r.changes.empty());
}

// The ETag expected in the state can only come from a later answer, since the PUT gave none. The
// second run then finds nothing to change, which shows that the recorded entry matches the server.
TEST_F(BadInputTest, APutAnsweredWithoutETagIsFetchedBeforeItIsRecorded) {
  BadServer server("putnoetag");
  SyncResult r = Sync(server);
  ASSERT_EQ(r.exit, Exit::InStep) << static_cast<int>(r.problem.kind);
  EXPECT_EQ(r.summary.sent, 1);
  SyncState state;
  std::string why;
  ASSERT_TRUE(state.Load(SyncState::PathFor(DataFile()), &why)) << why;
  ASSERT_TRUE(state.items.contains("/cal/morvisto-20270201.ics"));
  // The inner quotes are part of the ETag and are stored with it.
  EXPECT_EQ(state.items.at("/cal/morvisto-20270201.ics").etag, "\"stored-2\"");
  r = Sync(server);
  ASSERT_EQ(r.exit, Exit::InStep) << static_cast<int>(r.problem.kind);
  EXPECT_TRUE(r.changes.empty());
}

TEST_F(BadInputTest, AnAnswerCutShortGoesOnFromItsToken) {
  BadServer server("paged");
  const SyncResult r = Sync(server);
  ASSERT_EQ(r.exit, Exit::InStep) << static_cast<int>(r.problem.kind);
  // Both items count as received in one run, and the check for /cal/two.ics below shows that the
  // later part was recorded too.
  EXPECT_EQ(r.summary.received, 2);
  SyncState state;
  std::string why;
  ASSERT_TRUE(state.Load(SyncState::PathFor(DataFile()), &why)) << why;
  EXPECT_TRUE(state.items.contains("/cal/two.ics"));
}

// A 207 is in the success range but carries its results in its body, so the note must be counted
// as not sent and stay out of the state. Otherwise the next run would take it as already uploaded.
TEST_F(BadInputTest, AMultistatusAnswerToAPutIsNoSuccess) {
  BadServer server("put207");
  SyncResult r = Sync(server);
  EXPECT_EQ(r.exit, Exit::Unreachable);  // not every change went through
  EXPECT_EQ(r.summary.sent, 0);
  EXPECT_EQ(r.summary.notSent, 1);
  SyncState state;
  std::string why;
  ASSERT_TRUE(state.Load(SyncState::PathFor(DataFile()), &why)) << why;
  EXPECT_FALSE(state.items.contains("/cal/morvisto-20270201.ics"));
  // Tried again by the next run.
  r = Sync(server);
  EXPECT_EQ(r.summary.notSent, 1);
}

TEST_F(BadInputTest, AStateFileThatIsNotOneChangesNothing) {
  BadServer server("good");
  const std::string statePath = SyncState::PathFor(DataFile());
  // The empty string matters: an empty state file is refused, while a missing one, as at the start
  // of the other tests, is a normal first run.
  for (const char* junk : {"not json", "{\"morvisto-caldav\": 99}", "[1, 2]", ""}) {
    morvisto::test::WriteFile(statePath, junk);
    const std::string bytes = ReadFile(DataFile());
    const SyncResult r = Sync(server);
    EXPECT_EQ(r.exit, Exit::FileError) << junk;
    EXPECT_EQ(r.problem.kind, Problem::Kind::StateUnreadable) << junk;
    // The unreadable file must be left in place, neither replaced nor repaired by the run.
    EXPECT_EQ(ReadFile(statePath), junk);
    EXPECT_EQ(ReadFile(DataFile()), bytes);
  }
}

// The bad item is counted as read-only and not as received, so one good item, one bad one and the
// local note give 1, 1 and 1.
TEST_F(BadInputTest, ABodyLibicalCannotReadIsReadOnlyAndTheRunGoesOn) {
  BadServer server("unreadable");
  const SyncResult r = Sync(server);
  ASSERT_EQ(r.exit, Exit::InStep) << static_cast<int>(r.problem.kind);
  EXPECT_EQ(r.summary.received, 1);
  EXPECT_EQ(r.summary.readOnly, 1);
  EXPECT_EQ(r.summary.sent, 1);  // the note here went up all the same
  // Listed by where it is, having no day.
  EXPECT_TRUE(std::any_of(r.changes.begin(), r.changes.end(), [](const ChangeLine& c) {
    return c.kind == ChangeLine::Kind::ReadOnly && c.day == 0 && c.href == "/cal/bad.ics";
  }));
}

TEST_F(BadInputTest, AnAnswerPastTheLimit) {
  BadServer server("huge");
  const std::string bytes = ReadFile(DataFile());
  // Sets the limit to 1,048,576 so that the scenario's answer passes it.
  const SyncResult r = Sync(server, [](SyncOptions& o) { o.answerLimit = 1 << 20; });
  EXPECT_EQ(r.exit, Exit::Unreachable);
  EXPECT_EQ(r.problem.kind, Problem::Kind::TooLarge);
  EXPECT_EQ(ReadFile(DataFile()), bytes);
}

TEST_F(BadInputTest, ARedirectToAnotherHostIsNotFollowed) {
  BadServer server("redirect");
  const SyncResult r = Sync(server);
  EXPECT_EQ(r.exit, Exit::Unreachable);
  // ASSERT, because parts.at(1) below is read only once the problem is known to be a redirect; for
  // another kind it might throw.
  ASSERT_EQ(r.problem.kind, Problem::Kind::Redirected);
  EXPECT_NE(r.problem.parts.at(1).find("127.0.0.2"), std::string::npos);
}

TEST_F(BadInputTest, APrincipalOnAnotherHostIsNotFollowed) {
  BadServer server("elsewhere");
  // Cuts the four characters "cal/" from the calendar's address and keeps the slash before them,
  // so the sync starts at the server's root and has to find the calendar from there.
  SyncResult r = Sync(server, [](SyncOptions& o) { o.url = o.url->substr(0, o.url->size() - 4); });
  EXPECT_EQ(r.exit, Exit::Unreachable);
  ASSERT_EQ(r.problem.kind, Problem::Kind::Redirected);
  EXPECT_NE(r.problem.parts.at(1).find("127.0.0.2"), std::string::npos);
}

TEST_F(BadInputTest, AServerThatNeverAnswers) {
  BadServer server("stall");
  QElapsedTimer clock;
  // Started after the server is up, so the wait for its port file does not count.
  clock.start();
  // Replaces the 10 seconds set in Sync; the bound of 30 seconds below leaves twenty times this
  // timeout for a slow machine.
  const SyncResult r = Sync(server, [](SyncOptions& o) { o.timeoutMs = 1500; });
  EXPECT_EQ(r.exit, Exit::Unreachable);
  EXPECT_EQ(r.problem.kind, Problem::Kind::Timeout);
  EXPECT_LT(clock.elapsed(), 30'000);  // a bound against a hang, not a speed target
}

}  // namespace
}  // namespace morvisto::sync

int main(int argc, char** argv) {
  // Set before QCoreApplication, which takes up the locale when constructed. The server processes
  // inherit both values.
  setenv("LC_ALL", "C", 1);
  setenv("TZ", "UTC", 1);
  // Has to exist while the tests run their QProcess objects. No event loop is started: the tests
  // use the blocking waitFor calls.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
