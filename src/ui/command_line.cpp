// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <cstddef>
#include <cstring>
#include <string>

#include "ui/version.h"

namespace morvisto::ui {
namespace {

// Whether an X server listens on the local display `number`, tried as the X library tries it:
// the abstract socket first, then the socket file. Answers true when it cannot tell.
bool LocalXServerAnswers(int number) {
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
  for (const bool abstract : {true, false}) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return true;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;  // an abstract name starts with a zero byte
    if (path.size() + offset >= sizeof(address.sun_path)) {
      close(fd);
      return true;
    }
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    const socklen_t length =
        socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size() + (abstract ? 0 : 1));
    const bool answered = connect(fd, reinterpret_cast<sockaddr*>(&address), length) == 0;
    close(fd);
    if (answered) return true;
  }
  return false;
}

}  // namespace

StartRequest ParseCommandLine(int argc, char* argv[]) {
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  const QString program = args.isEmpty() ? QString("morvisto") : QFileInfo(args[0]).fileName();

  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription("Morvisto, a month planner with one-line notes on days.");
  const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
  const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
  // Qt's own options reach QApplication unchanged.
  const QCommandLineOption platform("platform", "Qt platform plugin to use.", "name");
  parser.addOption(help);
  parser.addOption(version);
  const QCommandLineOption style("style", "Qt widget style to use.", "name");
  parser.addOption(platform);
  parser.addOption(style);

  auto usage = [&] {
    QString text =
        "Usage: " + program + " [options]\n" + parser.applicationDescription() + "\n\nOptions:\n";
    for (const QCommandLineOption& o : {help, version, platform, style}) {
      QStringList names;
      for (const QString& n : o.names()) names << (n.size() == 1 ? "-" : "--") + n;
      QString left = names.join(", ");
      if (!o.valueName().isEmpty()) left += " <" + o.valueName() + ">";
      text += "  " + left.leftJustified(22) + " " + o.description() + "\n";
    }
    return text;
  };

  StartRequest request;
  if (!parser.parse(args)) {
    request = {false, 2, {}, program + ": " + parser.errorText() + "\n" + usage()};
  } else if (!parser.positionalArguments().isEmpty()) {
    request = {false,
               2,
               {},
               program + ": unexpected argument '" + parser.positionalArguments().first() + "'\n" +
                   usage()};
  } else if (parser.isSet(help)) {
    request = {false, 0, usage(), {}};
  } else if (parser.isSet(version)) {
    request = {false, 0, QString("Morvisto ") + kVersion + "\n", {}};
  }
  return request;
}

QString MissingDisplay(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == "-platform" || arg == "--platform" || arg.startsWith("--platform=")) return {};
  }
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return {};
  }
  const QString display = qEnvironmentVariable("DISPLAY");
  if (display.isEmpty()) return "cannot connect to a display: set DISPLAY or WAYLAND_DISPLAY";
  // A local display whose server is gone would make the platform plugin abort; a remote one is
  // left to it.
  static const QRegularExpression local("^(?:unix)?:(\\d+)(?:\\.\\d+)?$");
  const QRegularExpressionMatch match = local.match(display);
  if (match.hasMatch() && !LocalXServerAnswers(match.captured(1).toInt())) {
    return "cannot connect to display " + display +
           " (no X server answers there): set DISPLAY or WAYLAND_DISPLAY";
  }
  return {};
}

}  // namespace morvisto::ui
