// SPDX-License-Identifier: MIT
// The program in the user's language: its own catalogue and Qt's, chosen by the desktop's
// language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as QLocale::system() reads them).
#pragma once

#include <QString>
#include <QStringList>

namespace morvisto::app {

// The folders searched for the program's catalogues, first match wins: "translations" beside
// the executable (a build folder), "../share/morvisto/translations" from it (an installed copy)
// and morvisto/translations in the XDG data folders.
QStringList TranslationFolders();

// Installs the catalogues of the first of the user's languages that the program speaks, and
// Qt's own catalogue of that language; English, or a language without a catalogue, installs
// none and the source texts show. Needs the application object. Answers the catalogue's
// language ("de", "pt_BR"), empty for English.
QString InstallTranslations();

// The language InstallTranslations chose (empty for English).
QString CurrentLanguage();

}  // namespace morvisto::app
