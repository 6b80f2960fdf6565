// Morvisto, a month planner: sets up the application, creates the four windows and runs the
// message loop until the main window closes.
#include <QApplication>
#include <QIcon>

#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/forms.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("morvisto");
  QApplication::setWindowIcon(QIcon::fromTheme("morvisto", QIcon(":/morvisto.svg")));
  morvisto::ui::Env() = morvisto::ui::DefaultEnvironment();
  morvisto::ui::CreateForms();
  morvisto::ui::Form1->show();
  const int result = app.exec();
  morvisto::ui::DestroyForms();
  return result;
}
