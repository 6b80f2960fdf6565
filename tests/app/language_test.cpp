// SPDX-License-Identifier: MIT
// The program in the user's language: the catalogue of the first language it speaks, found
// beside it or in the data folders.
#include "app/language.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <string>

#include "app/translate.h"
#include "support/program.h"
#include "support/temp_dir.h"

namespace morvisto::app {
namespace {

using morvisto::test::TempDir;

// The first language of LANGUAGE that has a catalogue, a region's falling back to its
// language; English anywhere before it gives the source texts.
TEST(LanguageTest, TheFirstLanguageWithACatalogue) {
  const struct {
    const char* language;
    const char* usage;  // the first line of --help
  } cases[] = {
      {"de", "Aufruf: morvisto [Optionen]"},
      {"pt_BR:de_AT", "Aufruf: morvisto [Optionen]"},
      {"fr_CA:de", "Utilisation : morvisto [options]"},
      {"en_GB:de", "Usage: morvisto [options]"},
      {"xx", "Usage: morvisto [options]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    TempDir dir;
    const auto r = morvisto::test::RunProgram(dir, "", {"--help"}, "", "",
                                              std::string("LANGUAGE=") + c.language);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.usage);
  }
}

// A catalogue in a data folder (an installed copy's share/morvisto/translations) is found
// there and chosen; the folders beside the program come first.
TEST(LanguageTest, ACatalogueInTheDataFolders) {
  TempDir dir;
  const std::string home = dir.File("home"), system = dir.File("system");
  for (const std::string& data : {home, system}) {
    ASSERT_EQ(mkdir(data.c_str(), 0700), 0);
    ASSERT_EQ(mkdir((data + "/morvisto").c_str(), 0700), 0);
    ASSERT_EQ(mkdir((data + "/morvisto/translations").c_str(), 0700), 0);
  }
  ASSERT_TRUE(
      QFile::copy(MORVISTO_TRANSLATIONS_DIR "/morvisto_de.qm",
                  QString::fromStdString(system + "/morvisto/translations/morvisto_de.qm")));
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  setenv("XDG_DATA_DIRS", (system + ":" + dir.File("none")).c_str(), 1);
  setenv("LANGUAGE", "de", 1);
  int argc = 1;
  char name[] = "language_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  const QString exeDir = QCoreApplication::applicationDirPath();
  EXPECT_EQ(TranslationFolders(),
            QStringList({exeDir + "/translations",
                         QDir::cleanPath(exeDir + "/../share/morvisto/translations"),
                         QString::fromStdString(home + "/morvisto/translations"),
                         QString::fromStdString(system + "/morvisto/translations")}));
  EXPECT_EQ(InstallTranslations(), QString("de"));
  EXPECT_EQ(CurrentLanguage(), QString("de"));
  EXPECT_EQ(Tr("Usage: morvisto [options]"), QString("Aufruf: morvisto [Optionen]"));
}

}  // namespace
}  // namespace morvisto::app
