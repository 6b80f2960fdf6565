// SPDX-License-Identifier: MIT
// morvisto --caldav-sync as a user runs it: its lines and exit status, the agenda's listing of
// what stays on the server, and the refusals (a wrong password, plain http to another host, a
// password file others may read, a second sync at the same time).
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

#include "support/program.h"
#include "support/temp_dir.h"
#include "sync/sync_lock.h"
#include "sync_fixture.h"

namespace morvisto::sync::test {
namespace {

using morvisto::test::ReadFile;
using morvisto::test::WriteFile;

struct Ran {
  int exit = -1;
  std::string out, err;
};

// No ~/.netrc of the machine: a home of its own.
QString NoHome() { return QDir::tempPath() + "/morvisto-no-home"; }

Ran Morvisto(const QStringList& args) {
  const morvisto::test::TempDir dir;
  const morvisto::test::ProcessRun run =
      morvisto::test::RunProgram(dir, args, {"QT_QPA_PLATFORM=offscreen", "HOME=" + NoHome()}, 120);
  EXPECT_NE(run.exitCode, 124) << "did not end within 120 s";
  return {run.exitCode, run.out.toStdString(), run.err.toStdString()};
}

using SyncCommandTest = SyncFixture;

TEST_P(SyncCommandTest, LinesSummaryAndTheAgenda) {
  WriteNotes({{{2027, 1, 15}, "Dentist"}});
  ASSERT_EQ(
      Put("timed.ics", EventBody("timed@x", "DTSTART:20270115T100000Z\r\nSUMMARY:Meeting\r\n")) /
          100,
      2);
  const QString data = QString::fromStdString(DataFile());
  Ran r =
      Morvisto({"--data-file", data, "--caldav-sync", "--caldav-url", m_calendar.toString(),
                "--caldav-user", m_server.user, "--caldav-password-file", m_server.passwordFile});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_NE(r.out.find("2027-01-15 sent\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Sent 1, received 0"), std::string::npos) << r.out;
  // Later runs need no option.
  r = Morvisto({"--data-file", data, "--caldav-sync"});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out.find(" sent\n"), std::string::npos) << r.out;
  r = Morvisto({"--data-file", data, "--agenda", "2027-01-15"});
  ASSERT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(r.out, "15/01/2027  Dentist\n15/01/2027  Meeting [on the calendar server]\n");
}

TEST_P(SyncCommandTest, Refusals) {
  WriteNotes({{{2027, 1, 15}, "Dentist"}});
  const QString data = QString::fromStdString(DataFile());
  const std::string bytes = ReadFile(DataFile());
  const std::string wrong = m_dir.File("wrong");
  WriteFile(wrong, "wrong-password\n");
  chmod(wrong.c_str(), 0600);
  Ran r = Morvisto({"--data-file", data, "--caldav-sync", "--caldav-url", m_calendar.toString(),
                    "--caldav-user", m_server.user, "--caldav-password-file",
                    QString::fromStdString(wrong)});
  EXPECT_EQ(r.exit, 3) << r.err;
  EXPECT_NE(r.err.find("the server 127.0.0.1 refused the user or the password"), std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("wrong-password"), std::string::npos);
  EXPECT_EQ(ReadFile(DataFile()), bytes);
  EXPECT_TRUE(Members().empty());
  // A password file others may read is not read.
  chmod(wrong.c_str(), 0644);
  r = Morvisto({"--data-file", data, "--caldav-sync", "--caldav-url", m_calendar.toString(),
                "--caldav-password-file", QString::fromStdString(wrong)});
  EXPECT_EQ(r.exit, 2) << r.err;
  EXPECT_NE(r.err.find("others may read it"), std::string::npos) << r.err;
  // Plain http to another host is refused before anything is sent.
  r = Morvisto({"--data-file", data, "--caldav-sync", "--caldav-url", "http://calendar.example/"});
  EXPECT_EQ(r.exit, 2) << r.err;
  EXPECT_NE(r.err.find("plain http is refused for calendar.example"), std::string::npos) << r.err;
  // The sync's options belong to it.
  r = Morvisto({"--data-file", data, "--agenda", "--caldav-url", "https://x.example/"});
  EXPECT_EQ(r.exit, 2) << r.err;
  // A second sync while one runs.
  {
    SyncLock held(StateFile(), 0);
    ASSERT_TRUE(held.Held());
    r = Morvisto({"--data-file", data, "--caldav-sync", "--caldav-url", m_calendar.toString()});
    EXPECT_EQ(r.exit, 1) << r.err;
    EXPECT_NE(r.err.find("a sync is already running"), std::string::npos) << r.err;
  }
  EXPECT_EQ(ReadFile(DataFile()), bytes);
}

TEST_P(SyncCommandTest, KilledMidSyncThenTheNextRunConverges) {
  std::vector<Note> notes;
  for (int i = 0; i < 150; ++i) {
    notes.push_back({DecodeDate(EncodeDate(2027, 1, 1) + i), "n" + std::to_string(i)});
  }
  WriteNotes(notes);
  const QString data = QString::fromStdString(DataFile());
  const QStringList first = {"--data-file",         data,
                             "--caldav-sync",       "--caldav-url",
                             m_calendar.toString(), "--caldav-user",
                             m_server.user,         "--caldav-password-file",
                             m_server.passwordFile};
  // Killed (no chance to tidy up) once part of the notes went up.
  QProcess p;
  QProcessEnvironment env = morvisto::test::ProgramEnvironment();
  env.insert("HOME", NoHome());
  p.setProcessEnvironment(env);
  p.start(MORVISTO_EXE, first);
  ASSERT_TRUE(p.waitForStarted());
  for (int i = 0; i < 400 && Members().size() < 20; ++i) QThread::msleep(25);
  p.kill();
  p.waitForFinished();
  const size_t before = Members().size();
  EXPECT_GT(before, 0u);
  EXPECT_LT(before, 150u) << "the run ended before it was killed";
  EXPECT_EQ(Notes().size(), 150u);
  const Ran again = Morvisto(first);
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(Members().size(), 150u);  // no second copy of what the killed run sent
  EXPECT_EQ(Notes().size(), 150u);
  const Ran third = Morvisto({"--data-file", data, "--caldav-sync"});
  ASSERT_EQ(third.exit, 0) << third.err;
  EXPECT_EQ(third.out.find(" sent\n"), std::string::npos) << third.out;
}

INSTANTIATE_TEST_SUITE_P(Servers, SyncCommandTest, ::testing::Values("radicale", "xandikos"),
                         ServerName);

}  // namespace
}  // namespace morvisto::sync::test

int main(int argc, char** argv) {
  setenv("LC_ALL", "C", 1);
  setenv("TZ", "UTC", 1);
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
