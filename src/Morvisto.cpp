// SPDX-License-Identifier: MIT
// Morvisto, a month planner: reads the command line, sets up the application, creates the four
// windows and runs the message loop until the main window closes.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/language.h"
#include "cli/commands.h"
#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/command_line.h"
#include "ui/forms.h"

int main(int argc, char* argv[]) {
  // One parser reads the whole command line (before QApplication, which would need a display);
  // the agenda and the iCalendar commands run without a window.
  const morvisto::app::Request request =
      morvisto::app::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (const auto status = morvisto::cli::RunFromMain(argc, argv, request)) return *status;
  if (!morvisto::ui::MissingDisplay(argc, argv).isEmpty()) {
    // Said in the user's language, which needs an application object.
    QCoreApplication core(argc, argv);
    morvisto::app::InstallTranslations();
    std::fprintf(stderr, "morvisto: %s\n",
                 morvisto::ui::MissingDisplay(argc, argv).toLocal8Bit().constData());
    return 1;
  }

  QApplication app(argc, argv);
  QApplication::setApplicationName("morvisto");
  morvisto::app::InstallTranslations();
  QApplication::setWindowIcon(QIcon::fromTheme("morvisto", QIcon(":/morvisto.svg")));
  morvisto::ui::Env() = morvisto::ui::DefaultEnvironment(request.dataFile);
  morvisto::ui::CreateForms();
  // A file opened with the program (an iCalendar file from the file manager) is offered for
  // import once the window is up.
  if (request.open) morvisto::ui::Form1->SetFileToOpen(QString::fromLocal8Bit(*request.open));
  morvisto::ui::Form1->show();
#ifdef MORVISTO_QUIT_WHEN_SHOWN
  // Benchmark build: ends as soon as the window with its filled month is on screen.
  QTimer::singleShot(0, &app, &QCoreApplication::quit);
#endif
  const int result = app.exec();
  morvisto::ui::DestroyForms();
  return result;
}
