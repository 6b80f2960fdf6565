// SPDX-License-Identifier: MIT
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <memory>

namespace morvisto::app {
namespace {

QString g_language;

// "de-DE" gives "de_DE" and "de"; "zh-Hant-TW" gives "zh_Hant_TW", "zh_Hant" and "zh".
QStringList Candidates(const QString& uiLanguage) {
  QStringList names;
  QString name = uiLanguage;
  name.replace('-', '_');
  while (!name.isEmpty()) {
    names << name;
    const qsizetype cut = name.lastIndexOf('_');
    if (cut < 0) break;
    name.truncate(cut);
  }
  return names;
}

}  // namespace

QStringList TranslationFolders() {
  const QString exeDir = QCoreApplication::applicationDirPath();
  QStringList folders = {exeDir + "/translations",
                         QDir::cleanPath(exeDir + "/../share/morvisto/translations")};
  folders << QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "morvisto/translations",
                                       QStandardPaths::LocateDirectory);
  folders.removeDuplicates();
  return folders;
}

QString InstallTranslations() {
  // Kept for the whole run: the application object holds only pointers to them.
  static QTranslator* own = nullptr;
  static QTranslator* qt = nullptr;
  for (QTranslator* t : {own, qt}) {
    if (t != nullptr) QCoreApplication::removeTranslator(t);
    delete t;
  }
  own = qt = nullptr;
  g_language.clear();
  const QStringList folders = TranslationFolders();
  for (const QString& uiLanguage : QLocale::system().uiLanguages()) {
    // The source texts are English: a user who puts English first gets them.
    if (uiLanguage == "C" || uiLanguage.startsWith("en")) return {};
    for (const QString& name : Candidates(uiLanguage)) {
      for (const QString& folder : folders) {
        auto catalogue = std::make_unique<QTranslator>();
        if (!catalogue->load("morvisto_" + name, folder)) continue;
        own = catalogue.release();
        qt = new QTranslator;
        // Qt's texts (standard buttons, the text field's menu) in the same language; a missing
        // catalogue leaves them in English. The program's own goes in after it, so that it is
        // asked first: it words a few of Qt's texts (the command line parser's errors) as the
        // program's other messages are worded.
        if (qt->load("qtbase_" + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
          QCoreApplication::installTranslator(qt);
        }
        QCoreApplication::installTranslator(own);
        g_language = name;
        return name;
      }
    }
  }
  return {};
}

QString CurrentLanguage() { return g_language; }

}  // namespace morvisto::app
