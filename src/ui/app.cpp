// SPDX-License-Identifier: MIT
#include "ui/app.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <stdexcept>

#include "app/arguments.h"
#include "app/language.h"
#include "app/locale_format.h"
#include "store/startup.h"
#include "ui/keys.h"
#include "ui/panel.h"

namespace morvisto::ui {
namespace {

// Keeps the state that the windows share: one environment, the opener in use and the key filter,
// all plain globals without a lock. The environment decides where the data file and the help text
// are looked for, and HelpFile searches anew at each call. A link goes through CurrentOpener, and
// a failed opening becomes an exception whose text names the target. ScaleWindow measures the
// captions of a finished layout with FitRatio, then enlarges the whole window by one factor.
Environment g_environment;
// Not owned; null means that CurrentOpener answers the desktop's opener.
Opener* g_opener = nullptr;

class DesktopOpener : public Opener {
 public:
  bool Open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class KeyboardHelp : public QObject {
 public:
  // Installed on the application, so it sees events of objects that are not widgets too; the
  // isWidgetType test must come before the cast to QWidget. Answering true swallows the event.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ContextMenu) {
      // The platform's own menu-key event would open the menu a second time.
      auto* menu = static_cast<QContextMenuEvent*>(event);
      // Only a keyboard event coming from the window system is swallowed. The one sent below
      // passes through this filter as well, but is not spontaneous and so reaches its widget.
      return menu->reason() == QContextMenuEvent::Keyboard && menu->spontaneous();
    }
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    const bool menuKey = key->key() == Qt::Key_Menu ||
                         (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
    if (menuKey) {
      // A container that is not focused itself but has a focus child leaves the key to that child;
      // otherwise the menu would open at the container's centre.
      if (widget != QApplication::focusWidget() && widget->focusWidget() != nullptr) return false;
      const QPoint at = widget->rect().center();
      QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
      QApplication::sendEvent(widget, &menu);
      return true;
    }
    auto* button = qobject_cast<QPushButton*>(widget);
    if (button != nullptr && button->hasFocus() && button->isEnabled() && IsEnterPress(key)) {
      button->click();
      return true;
    }
    return false;
  }
};

// Null while the filter is not installed, which is also how a second installation is recognised.
KeyboardHelp* g_keyboard = nullptr;

// The help text's names, the user's language first: "morvisto.de.txt", then "morvisto.txt".
QStringList HelpTextNames() {
  QStringList names;
  QString language = app::CurrentLanguage();
  // Each round cuts the last "_" part: "pt_BR" gives "morvisto.pt_BR.txt", then "morvisto.pt.txt".
  // Without an underscore lastIndexOf answers -1, which becomes 0 and empties the string, ending
  // the loop.
  while (!language.isEmpty()) {
    names << QString("morvisto.%1.txt").arg(language);
    language.truncate(std::max<qsizetype>(0, language.lastIndexOf('_')));
  }
  return names << QString::fromLatin1(kHelpTextName.data(), kHelpTextName.size());
}

QString FindHelpFile() {
  const QStringList names = HelpTextNames();
  if (!Env().helpFile.isEmpty()) {
    // The given file, or its translation beside it.
    const QFileInfo given(Env().helpFile);
    for (const QString& name : names) {
      const QString path = given.dir().filePath(name);
      // The plain name is passed over here because the given file itself, whatever it is called,
      // is the last choice.
      if (name != kHelpTextName.data() && QFileInfo::exists(path)) return path;
    }
    // A help file that was set but does not exist gives an empty answer; the usual places are not
    // searched instead.
    return given.exists() ? Env().helpFile : "";
  }
  const std::string exeDir = QCoreApplication::applicationDirPath().toStdString() + "/";
  const QString installed = QFileInfo(QString::fromStdString(InstalledHelpText(exeDir))).path();
  // Names are the outer loop, so a translation in a later folder wins over the plain text in an
  // earlier one.
  for (const QString& name : names) {
    for (const QString& folder : {QString::fromStdString(exeDir), installed}) {
      const QString path = QDir(folder).filePath(name);
      if (QFileInfo::exists(path)) return QFileInfo(path).canonicalFilePath();
    }
    const QString found =
        QStandardPaths::locate(QStandardPaths::GenericDataLocation, "morvisto/" + name);
    if (!found.isEmpty()) return found;
  }
  return {};
}

QString FirstInstalled(std::initializer_list<const char*> families) {
  for (const char* family : families) {
    if (QFontDatabase::hasFamily(family)) return family;
  }
  return {};
}

// How many times wider and taller a widget must be for its caption to fit at design size.
double FitRatio(const QWidget* w) {
  QString text;
  int pad = 0;
  if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    text = button->text();
    // Pixels beside the caption: 22 for a check box or radio button, which also draws its mark
    // there, and 8 for other buttons.
    pad = qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w) ? 22 : 8;
  } else if (auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->wordWrap()) return 1;
    text = label->text();
    pad = qobject_cast<const Panel*>(w) ? 4 : 0;
  }
  // Widgets without a caption put no demand on the factor, and an empty size must not reach the
  // divisions below.
  if (text.isEmpty() || w->width() <= 0 || w->height() <= 0) return 1;
  // Drops the accelerator marks but keeps a doubled "&" as one: "&Open" is measured as "Open", "A
  // && B" as "A & B".
  text.remove(QRegularExpression("&(?!&)"));
  const QFontMetrics metrics(w->font());
  // A push button 80 pixels wide with a caption of 92 needs (92 + 8) / 80 = 1.25 times its width.
  const double wide = double(metrics.horizontalAdvance(text) + pad) / w->width();
  const double tall = double(metrics.tightBoundingRect(text).height() + 2) / w->height();
  return std::max(wide, tall);
}

}  // namespace

std::string Environment::DataFile() const {
  return dataFile.empty() ? dataDir + std::string(kDataFileName) : dataFile;
}

Environment& Env() { return g_environment; }

Environment DefaultEnvironment(const std::optional<std::string>& dataFile) {
  Environment env;
  env.dataFile = app::DataFilePath(dataFile);
  env.format = app::LocaleDateFormat(QDate::currentDate().year());
  return env;
}

QString ApplicationTitle() {
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  // Without a "." indexOf answers -1, and left(-1) keeps the whole name.
  name = name.left(name.indexOf('.'));
  return name.left(1) + name.mid(1).toLower();
}

QString HelpFile() { return FindHelpFile(); }

void ShowError(const QString& text) {
  QString message = text;
  // The full stop of the user's language (Japanese ends a sentence with its own).
  const QString stop =
      QCoreApplication::translate("morvisto::ui", ".", "full stop added to an error message");
  if (!message.endsWith('.') && !message.endsWith(stop)) message += stop;
  QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok,
                  QApplication::activeWindow());
  // Left to itself the box would guess the format and could render a text containing tags as rich
  // text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void ShowMessage(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void OpenOrExplain(const QUrl& url) {
  if (CurrentOpener().Open(url)) return;
  QString why;
  if (url.isLocalFile()) {
    why = QCoreApplication::translate(
              "morvisto::ui",
              "No program is set to open text files; install xdg-utils or open %1 yourself.")
              .arg(url.toLocalFile());
  } else if (url.scheme() == "mailto") {
    why = QCoreApplication::translate(
              "morvisto::ui",
              "No program is set to open mail; install xdg-utils or open a mail to %1 yourself.")
              .arg(url.path());
  } else {
    why = QCoreApplication::translate(
              "morvisto::ui",
              "No program is set to open web links; install xdg-utils or open %1 yourself.")
              .arg(url.toString());
  }
  // An exception carries bytes, so the translated text is stored in the local 8-bit encoding.
  throw std::runtime_error(why.toLocal8Bit().toStdString());
}

void InstallKeyboardHelp() {
  if (g_keyboard != nullptr) return;
  g_keyboard = new KeyboardHelp;
  qApp->installEventFilter(g_keyboard);
}

void RemoveKeyboardHelp() {
  // Deleting null does nothing, so removal without installation is allowed; the reset below lets
  // the filter be installed again.
  delete g_keyboard;  // an event filter removes itself when deleted
  g_keyboard = nullptr;
}

Opener& CurrentOpener() {
  static DesktopOpener desktop;
  return g_opener != nullptr ? *g_opener : desktop;
}

// The caller keeps ownership and must keep the opener alive until another one, or nullptr, is set.
void SetOpener(Opener* opener) { g_opener = opener; }

QEvent::Type SysCommandEvent::EventType() {
  // Registered once and kept, since each registration reserves a new number and posted events
  // would no longer match the type their receiver compares with.
  static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

QFont SansFont(int points, bool bold) {
  // Looked up at the first call and kept for the run, so the application object must exist by
  // then.
  static const QString family = FirstInstalled({"MS Sans Serif", "Liberation Sans", "Arial"});
  QFont font =
      family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(family);
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

QFont SerifFont(int points, bool bold) {
  static const QString family = FirstInstalled({"Times New Roman", "Liberation Serif"});
  QFont font(family.isEmpty() ? QString("serif") : family);
  if (family.isEmpty()) font.setStyleHint(QFont::Serif);
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

// Reads the geometry as design pixels and overwrites it, so call it once per layout, after fonts,
// captions and positions are set; a second call would enlarge the children again.
double ScaleWindow(QWidget* window, int clientWidth, int clientHeight) {
  // The layout was made with a font whose characters are 11 pixels high.
  double factor = std::max(1.0, QFontInfo(window->font()).pixelSize() / 11.0);
  const QList<QWidget*> children = window->findChildren<QWidget*>();
  for (const QWidget* child : children) {
    // The direct children of an UpDown are neither measured nor moved here; the UpDown itself is
    // scaled like other children.
    if (child->parentWidget() && child->parentWidget()->inherits("morvisto::ui::UpDown")) continue;
    factor = std::max(factor, FitRatio(child));
  }
  if (factor > 1.0) {
    for (QWidget* child : children) {
      if (child->parentWidget() && child->parentWidget()->inherits("morvisto::ui::UpDown"))
        continue;
      const QRect g = child->geometry();
      // Both edges are rounded and the width is their difference, so touching widgets still touch.
      // At 1.5, a child at 5 with width 5 goes to 8 with width 7, ending at 15, just where a
      // neighbour from 10 now starts.
      const int left = qRound(g.left() * factor), top = qRound(g.top() * factor);
      child->setGeometry(left, top, qRound((g.left() + g.width()) * factor) - left,
                         qRound((g.top() + g.height()) * factor) - top);
    }
  }
  window->setFixedSize(qRound(clientWidth * factor), qRound(clientHeight * factor));
  return factor;
}

void RepaintOnKeyUp(QWidget* window, int key) {
  // The platform draws focus and accelerator marks on Tab and Alt; there is no system version
  // that would make this unnecessary here.
  if (window == nullptr || (key != Qt::Key_Tab && key != Qt::Key_Alt)) return;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w) ||
        qobject_cast<QCheckBox*>(w)) {
      w->update();
    }
  }
}

}  // namespace morvisto::ui
