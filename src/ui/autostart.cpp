// SPDX-License-Identifier: MIT
#include "ui/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace morvisto::ui {
namespace {

// Stores the choice of a reminder at login as a single desktop entry file, with no copy of it in
// memory. Reading and writing both start from ReminderEntryPath, so a change made by the desktop's
// own settings is seen at the next question. A missing or switched-off entry counts as no
// reminder, while a failed write or removal is thrown as a translated error.
QString Tr(const char* text) { return QCoreApplication::translate("morvisto::ui", text); }

// The callers only mark their texts for translation; the lookup happens here, before the path
// replaces %1.
[[noreturn]] void Fail(const char* text, const QString& path) {
  throw std::runtime_error(Tr(text).arg(path).toLocal8Bit().toStdString());
}

}  // namespace

QString ReminderEntryPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/autostart/morvisto-notify.desktop";
}

bool RemindsAtLogin() {
  QFile file(ReminderEntryPath());
  // A file that cannot be read counts as no reminder, just like a missing one.
  if (!file.open(QIODevice::ReadOnly)) return false;
  while (!file.atEnd()) {
    const QByteArray line = file.readLine(4096).trimmed();
    const auto turnedOff = [&line](const char* key, const char* value) {
      const qsizetype equals = line.indexOf('=');
      // The key must match exactly, the value in any case: "Hidden = TRUE" turns the entry off,
      // "hidden=true" does not.
      return equals > 0 && line.left(equals).trimmed() == key &&
             line.mid(equals + 1).trimmed().toLower() == value;
    };
    if (turnedOff("Hidden", "true") || turnedOff("X-GNOME-Autostart-enabled", "false")) {
      return false;
    }
  }
  return true;
}

void SetRemindAtLogin(bool remind) {
  const QString path = ReminderEntryPath();
  if (!remind) {
    // Removing an entry that is not there succeeds without a word.
    if (QFileInfo::exists(path) && !QFile::remove(path)) {
      Fail(QT_TRANSLATE_NOOP("morvisto::ui", "Unable to remove %1"), path);
    }
    return;
  }
  if (!QDir().mkpath(QFileInfo(path).path())) {
    Fail(QT_TRANSLATE_NOOP("morvisto::ui", "Unable to write to %1"), path);
  }
  QSaveFile file(path);
  const QByteArray entry =
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Morvisto reminder\n"
      "Name[de]=Morvisto-Erinnerung\n"
      "Name[fr]=Rappel Morvisto\n"
      "Name[es]=Recordatorio de Morvisto\n"
      "Name[ja]=Morvisto リマインダー\n"
      "Comment=Shows today's Morvisto notes as a notification at login\n"
      "Comment[de]=Zeigt beim Anmelden die heutigen Morvisto-Notizen als Benachrichtigung\n"
      "Comment[fr]=Affiche les notes Morvisto du jour dans une notification à l'ouverture de "
      "session\n"
      "Comment[es]=Muestra las notas de hoy de Morvisto en una notificación al iniciar sesión\n"
      "Comment[ja]=ログイン時に今日の Morvisto のメモを通知で表示します\n"
      "TryExec=morvisto\n"
      "Exec=morvisto --notify\n"
      "Icon=morvisto\n"
      "Terminal=false\n"
      "NoDisplay=true\n"
      "X-GNOME-Autostart-enabled=true\n";
  // The steps run in this order and stop at the first failure. Until commit succeeds the data sits
  // in a temporary file, so an earlier entry stays as it was.
  if (!file.open(QIODevice::WriteOnly) || file.write(entry) != entry.size() || !file.commit()) {
    Fail(QT_TRANSLATE_NOOP("morvisto::ui", "Unable to write to %1"), path);
  }
}

}  // namespace morvisto::ui
