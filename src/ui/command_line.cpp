// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <cstddef>
#include <cstring>
#include <string>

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

QString MissingDisplay(int argc, char* argv[]) {
  QString display = qEnvironmentVariable("DISPLAY");
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == "-platform" || arg == "--platform" || arg.startsWith("--platform=")) return {};
    if ((arg == "-display" || arg == "--display") && i + 1 < argc) {
      display = QString::fromLocal8Bit(argv[i + 1]);
    }
  }
  for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return {};
  }
  if (display.isEmpty()) {
    return QCoreApplication::translate(
        "morvisto::ui", "cannot connect to a display: set DISPLAY or WAYLAND_DISPLAY");
  }
  // A local display whose server is gone would make the platform plugin abort; a remote one is
  // left to it.
  static const QRegularExpression local("^(?:unix)?:(\\d+)(?:\\.\\d+)?$");
  const QRegularExpressionMatch match = local.match(display);
  if (match.hasMatch() && !LocalXServerAnswers(match.captured(1).toInt())) {
    return QCoreApplication::translate(
               "morvisto::ui",
               "cannot connect to display %1 (no X server answers there): set DISPLAY or "
               "WAYLAND_DISPLAY")
        .arg(display);
  }
  return {};
}

}  // namespace morvisto::ui
