// SPDX-License-Identifier: MIT
// The program started as a process: what its command line answers, with no display at all.
#include <QTest>

#include "support/program.h"

namespace {

using Run = morvisto::test::ProcessRun;

// Starts the program with `args` where no display can be reached (or at `display`, when given),
// in English.
Run Start(const QStringList& args, const QString& display = {}) {
  const morvisto::test::TempDir dir;
  return morvisto::test::RunProgram(
      dir, args, display.isEmpty() ? QStringList() : QStringList{"DISPLAY=" + display});
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void helpAndVersionNeedNoDisplay() {
    for (const char* option : {"--help", "-h"}) {
      const Run run = Start({option});
      QCOMPARE(run.exitCode, 0);
      QVERIFY2(run.out.startsWith("Usage: morvisto [options]\n"), qPrintable(run.out));
      QVERIFY(run.out.contains("--version"));
      QCOMPARE(run.err, QString());
    }
    for (const char* option : {"--version", "-v"}) {
      const Run run = Start({option});
      QCOMPARE(run.exitCode, 0);
      QCOMPARE(run.out, QString("Morvisto 1.0.4.2\n"));
      QCOMPARE(run.err, QString());
    }
  }

  void aWrongCommandLineGetsTheUsage() {
    // One file is the window's to open; a second one is a stray argument.
    for (const QStringList& args : {QStringList{"--bogus"}, QStringList{"notes.ics", "more.ics"}}) {
      const Run run = Start(args);
      QCOMPARE(run.exitCode, 2);
      QCOMPARE(run.out, QString());
      QVERIFY2(run.err.startsWith("morvisto: "), qPrintable(run.err));
      QVERIFY(run.err.contains("Usage: morvisto [options]\n"));
    }
  }

  // One parser knows the commands, the window's options and Qt's own: what a session manager
  // or a user passes for the window is accepted (the window then only lacks a display), and
  // -help, --version and an unknown option answer alike wherever they stand.
  void oneParserForEveryArgument() {
    const QString usage = Start({"--help"}).out;
    QVERIFY(usage.contains("--import-ics FILE") && usage.contains("--data-file FILE"));
    struct Case {
      QStringList args;
      int exitCode;
      QString out, errStart;
    };
    const QString noDisplay = "morvisto: cannot connect to a display";
    const Case cases[] = {
        {{"-session", "1234abcd"}, 1, "", noDisplay},
        {{"-style", "fusion", "-geometry", "300x200+0+0", "-reverse"}, 1, "", noDisplay},
        {{"--data-file", "/nonexistent/MORVISTO.INI"}, 1, "", noDisplay},
        {{"-display", ":59999"}, 1, "", "morvisto: cannot connect to display :59999 "},
        {{"-help"}, 0, usage, ""},
        {{"--agenda", "--version"}, 0, "Morvisto 1.0.4.2\n", ""},
        {{"--bogus", "-version"}, 0, "Morvisto 1.0.4.2\n", ""},
        {{"-bogus"}, 2, "", "morvisto: Unknown option 'bogus'."},
    };
    for (const Case& c : cases) {
      const Run run = Start(c.args);
      const QByteArray what = c.args.join(' ').toLocal8Bit();
      QVERIFY2(run.exitCode == c.exitCode, what + ": " + run.err.toLocal8Bit());
      QCOMPARE(run.out, c.out);
      QVERIFY2(c.errStart.isEmpty() ? run.err.isEmpty() : run.err.startsWith(c.errStart),
               what + ": " + run.err.toLocal8Bit());
      if (c.exitCode == 2) QVERIFY(run.err.endsWith("\n" + usage));
    }
  }

  void noDisplayIsSaidInOneLine() {
    const Run run = Start({});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
             QString("morvisto: cannot connect to a display: set DISPLAY or WAYLAND_DISPLAY\n"));
    // A display whose X server is not running is no display either (no test machine runs one
    // as display 59999).
    const Run gone = Start({}, ":59999");
    QCOMPARE(gone.exitCode, 1);
    QCOMPARE(gone.err, QString("morvisto: cannot connect to display :59999 (no X server answers "
                               "there): set DISPLAY or WAYLAND_DISPLAY\n"));
  }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
