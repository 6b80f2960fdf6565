// SPDX-License-Identifier: MIT
// What the windows share: the running program's environment (data folder, date format, today,
// help text), the default error report, the opener of files and links, fonts and the scaling of
// fixed window layouts, the system commands, and the key-up repaint.
#pragma once

#include <QDate>
#include <QEvent>
#include <QFont>
#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <optional>
#include <string>

#include "app/translate.h"
#include "store/date_text.h"

class QWidget;

namespace morvisto::ui {

struct Environment {
  std::string dataDir;   // ends with "/"
  std::string dataFile;  // when set, the data file, wherever it is (else in dataDir)
  DateFormat format = DateFormat::Iso(2000);
  std::function<QDate()> today = [] { return QDate::currentDate(); };
  // Where the help text must be; empty: it is searched for in the usual places each time it is
  // asked for (HelpFile).
  QString helpFile;
  std::string DataFile() const;
};

// The help text's full path at this moment, or empty when it is not there.
QString HelpFile();

// The environment of the running program; set once before the windows are created.
Environment& Env();

// The environment of a normal start: the data file the commands use too (app::DataFilePath:
// `dataFile` when given, else beside the executable or in the user's data folder); the locale's
// short date format; the system clock.
Environment DefaultEnvironment(const std::optional<std::string>& dataFile = std::nullopt);

// The executable's file name up to its first ".", every character but the first in lower case.
QString ApplicationTitle();

// The default error report: a critical message box captioned with the application title, the
// text (shown as plain text) with a full stop added when it lacks one (the user's language's).
void ShowError(const QString& text);

// A modal message box whose text is always shown as plain text.
void ShowMessage(QWidget* parent, const QString& caption, const QString& text);

// Runs a handler's body; an error ends the body and is shown by the default error report, in
// the user's language (app::ErrorText). Answers whether the body ran to its end.
template <class Body>
bool Guard(Body&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& e) {
    ShowError(app::ErrorText(e));
    return false;
  }
}

// A slot that runs one of a window's handlers through Guard.
template <class Form>
auto Guarded(Form* form, void (Form::*handler)()) {
  return [form, handler] { Guard([form, handler] { (form->*handler)(); }); };
}

// Opens files and links with the desktop's default application; tests put their own in place.
class Opener {
 public:
  virtual ~Opener() = default;
  // Answers false when no program could be started for it.
  virtual bool Open(const QUrl& url) = 0;
};
Opener& CurrentOpener();
// nullptr restores the desktop's opener.
void SetOpener(Opener* opener);

// Opens a file or link with the current opener; when that fails, throws an error that says what
// could not be opened and how to get it opened.
void OpenOrExplain(const QUrl& url);

// The system commands of the main window's added menu items.
inline constexpr int kCommandAbout = 1025;
inline constexpr int kCommandOptions = 1026;

// A system command posted to the main window.
class SysCommandEvent : public QEvent {
 public:
  explicit SysCommandEvent(int command) : QEvent(EventType()), m_command(command) {}
  int command() const { return m_command; }
  static QEvent::Type EventType();

 private:
  int m_command;
};

// The window font ("MS Sans Serif" where installed, else a close sans-serif) at `points`.
QFont SansFont(int points, bool bold = false);
// "Times New Roman" where installed, else a close serif font.
QFont SerifFont(int points, bool bold = false);

// Scales a window laid out in pixels at the design font: every child's geometry and the client
// size grow with the height of the window font, and further where a caption would not fit.
// Answers the factor used.
double ScaleWindow(QWidget* window, int clientWidth, int clientHeight);

// Keyboard use common to all windows while the forms exist: Enter presses a focused push
// button as Space does, and Shift+F10 or the Menu key open the context menu of the focused
// control at its place.
void InstallKeyboardHelp();
void RemoveKeyboardHelp();

// Repaints the push buttons, radio buttons and check boxes of `window` after Tab or Alt is
// released, so that their focus and accelerator marks are drawn afresh.
void RepaintOnKeyUp(QWidget* window, int key);

}  // namespace morvisto::ui
