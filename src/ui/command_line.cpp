// SPDX-License-Identifier: MIT
#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include "ui/version.h"

namespace morvisto::ui {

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
    QString text = "Usage: " + program + " [options]\n" + parser.applicationDescription() +
                   "\n\nOptions:\n";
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
    request = {false, 2, {},
               program + ": unexpected argument '" + parser.positionalArguments().first() +
                   "'\n" + usage()};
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
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    if (!qEnvironmentVariableIsEmpty(name)) return {};
  }
  return "cannot connect to a display: set DISPLAY or WAYLAND_DISPLAY";
}

}  // namespace morvisto::ui
