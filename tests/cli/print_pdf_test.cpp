// SPDX-License-Identifier: MIT
// `morvisto --print-pdf yyyy-MM FILE` run as a process without a display: the PDF read back
// with pdftotext (poppler-utils) holds the title and every note that falls in the month, as
// text; the file is replaced whole, and never the data file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_dir.h"

namespace {

using morvisto::test::FileExists;
using morvisto::test::ListFolder;
using morvisto::test::ReadFile;
using morvisto::test::TempDir;
using morvisto::test::WriteFile;
using Result = morvisto::test::ProgramResult;

// The text of a PDF as pdftotext reads it, every run of white space one blank (a note may be
// wrapped in its cell).
std::string PdfText(const std::string& pdf) {
  FILE* p = popen(("pdftotext " + morvisto::test::ShellQuoted(pdf) + " -").c_str(), "r");
  if (p == nullptr) {
    ADD_FAILURE() << "cannot run pdftotext";
    return {};
  }
  std::string text;
  bool blank = true;
  for (int c; (c = std::fgetc(p)) != EOF;) {
    const bool space = c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
    if (!space) text += static_cast<char>(c);
    if (space && !blank) text += ' ';
    blank = space;
  }
  EXPECT_EQ(pclose(p), 0) << "pdftotext failed on " << pdf;
  return text;
}

class PrintPdfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v pdftotext > /dev/null") != 0) {
      GTEST_SKIP() << "pdftotext is not installed (package poppler-utils)";
    }
  }
  std::string Data() const { return m_dir.File("MORVISTO.INI"); }
  Result Run(const std::vector<std::string>& args) {
    return morvisto::test::RunProgram(m_dir, Data(), args);
  }
  TempDir m_dir;
};

// Notes of December 2026, notes that repeat into it from before, and notes it must not show.
const char* const kNotes =
    "[General]\nSunday=1\n"
    "[Records]\nQuantity=8\nDateFormat=dd/MM/yyyy\n"
    "[Events0]\nDate=15/12/2026\nMessage= Dentist at ten\nType=0\n"
    "[Events1]\nDate=24/11/2026\nMessage= Choir rehearsal\nType=11.week\n"
    "[Events2]\nDate=31/12/2025\nMessage= Fireworks on the hill\nType=11.year\n"
    "[Events3]\nDate=02/12/2026\nMessage= <b>Bold</b> &amp; plain\nType=0\n"
    "[Events4]\nDate=16/11/2026\nMessage= Only in November\nType=0\n"
    "[Events5]\nDate=01/01/2027\nMessage= Only in January\nType=0\n"
    "[Events6]\nDate=03/12/2026\nMessage= A long note that has to be wrapped over several "
    "lines of its cell to be shown whole on the page\nType=0\n"
    "[Events7]\nDate=10/12/2026\nMessage= Zahnärztin um zehn\nType=0\n";

TEST_F(PrintPdfTest, EveryNoteOfTheMonthIsTextInThePdf) {
  WriteFile(Data(), kNotes);
  const std::string pdf = m_dir.File("december.pdf");
  const Result r = Run({"--print-pdf", "2026-12", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(ReadFile(pdf).rfind("%PDF-", 0), 0u);
  const std::string text = PdfText(pdf);
  for (const char* expected :
       {"December 2026", "Dentist at ten", "<b>Bold</b> &amp; plain",
        "A long note that has to be wrapped over several lines of its cell to be shown whole "
        "on the page",
        "Zahnärztin um zehn",
        // Weekly from 24 November: 1, 8, 15, 22 and 29 December.
        "Choir rehearsal (repeats, first on 24/11/2026)",
        // Yearly (365 days) from 31 December 2025.
        "Fireworks on the hill (repeats, first on 31/12/2025)"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\nin: " << text;
  }
  size_t choir = 0;
  for (size_t at = 0; (at = text.find("Choir rehearsal", at)) != std::string::npos; ++at) ++choir;
  EXPECT_EQ(choir, 5u) << text;
  for (const char* absent : {"Only in November", "Only in January"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  }
  // The week starts on Sunday, as the data file says.
  EXPECT_LT(text.find("Sun"), text.find("Mon")) << text;
}

TEST_F(PrintPdfTest, BadMonthOrFileIsABadArgument) {
  WriteFile(Data(), kNotes);
  const std::string pdf = m_dir.File("out.pdf");
  const std::vector<std::vector<std::string>> cases = {
      {"--print-pdf", "2026-13", pdf},         {"--print-pdf", "2026-00", pdf},
      {"--print-pdf", "2026-1", pdf},          {"--print-pdf", "0000-12", pdf},
      {"--print-pdf", "12/2026", pdf},         {"--print-pdf", "2026-12"},
      {"--print-pdf", "2026-12", pdf, "more"}, {"--print-pdf", "2026-12", pdf, "--agenda"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    const Result r = Run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("morvisto: ", 0), 0u) << r.err;
  }
  EXPECT_FALSE(FileExists(pdf));
}

// The data file is never the output: neither by its name, nor through a link to it, nor by a
// name that reaches it through another folder. The export is held to the same rule.
TEST_F(PrintPdfTest, TheDataFileIsRefusedAsTheOutput) {
  WriteFile(Data(), kNotes);
  std::filesystem::create_directory(m_dir.File("sub"));
  ASSERT_EQ(symlink(Data().c_str(), m_dir.File("link.pdf").c_str()), 0);
  for (const std::string& target :
       {Data(), m_dir.File("link.pdf"), m_dir.File("sub/../MORVISTO.INI")}) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--print-pdf", "2026-12", target},
          std::vector<std::string>{"--export-ics", target}}) {
      SCOPED_TRACE(::testing::PrintToString(args));
      const Result r = Run(args);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, "morvisto: " + target + " is the data file: write to another file\n");
      EXPECT_EQ(ReadFile(Data()), kNotes);
    }
  }
  EXPECT_EQ(ListFolder(m_dir.Path()), "MORVISTO.INI\nlink.pdf\nstderr\nstdin\nstdout\nsub\n");
}

// An existing file is replaced whole and keeps its permission bits; a file that cannot be
// written is reported and leaves no temporary behind.
TEST_F(PrintPdfTest, TheFileIsReplacedWhole) {
  WriteFile(Data(), kNotes);
  std::filesystem::create_directory(m_dir.File("out"));
  const std::string pdf = m_dir.File("out/month.pdf");
  WriteFile(pdf, "an older file");
  ASSERT_EQ(chmod(pdf.c_str(), 0640), 0);
  struct stat before {};
  ASSERT_EQ(stat(pdf.c_str(), &before), 0);
  const Result r = Run({"--print-pdf", "2026-12", pdf});
  ASSERT_EQ(r.status, 0) << r.err;
  struct stat after {};
  ASSERT_EQ(stat(pdf.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file renamed into place
  EXPECT_EQ(after.st_mode & 0777, 0640u);
  EXPECT_NE(PdfText(pdf).find("Dentist at ten"), std::string::npos);
  EXPECT_EQ(ListFolder(m_dir.File("out")), "month.pdf\n");

  // A link to a PDF keeps pointing at it: the file it names is replaced.
  ASSERT_EQ(symlink(pdf.c_str(), m_dir.File("out/link.pdf").c_str()), 0);
  ASSERT_EQ(Run({"--print-pdf", "2026-11", m_dir.File("out/link.pdf")}).status, 0);
  struct stat link {};
  ASSERT_EQ(lstat(m_dir.File("out/link.pdf").c_str(), &link), 0);
  EXPECT_TRUE(S_ISLNK(link.st_mode));
  EXPECT_NE(PdfText(pdf).find("November 2026"), std::string::npos);

  const std::string missing = m_dir.File("no-such-folder/month.pdf");
  const Result refused = Run({"--print-pdf", "2026-12", missing});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "morvisto: cannot write " + missing + ": No such file or directory\n");
  // A folder in the file's place is not replaced.
  const Result folder = Run({"--print-pdf", "2026-12", m_dir.File("out")});
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.err.find("cannot write " + m_dir.File("out")), std::string::npos) << folder.err;
  EXPECT_EQ(ListFolder(m_dir.File("out")), "link.pdf\nmonth.pdf\n");
  EXPECT_EQ(ListFolder(m_dir.Path()), "MORVISTO.INI\nout\nstderr\nstdin\nstdout\n");
}

}  // namespace
