// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "app/agenda.h"
#include "app/ical.h"
#include "app/import_plan.h"
#include "app/language.h"
#include "app/locale_format.h"
#include "app/search.h"
#include "app/translate.h"
#include "cli/caldav_sync.h"
#include "cli/notify.h"
#include "cli/print_pdf.h"
#include "store/errors.h"
#include "store/event_store.h"
#include "store/file_io.h"
#include "sync/engine.h"

namespace morvisto::cli {

using app::AgendaLine;
using app::CannotRead;
using app::DataFilePath;
using app::ErrorBytes;
using app::ImportCounts;
using app::ImportPlan;
using app::ImportSummary;
using app::InstallTranslations;
using app::LocaleDateFormat;
using app::ParseArguments;
using app::ReadImportPlan;
using app::Request;
using app::RunSearch;
using app::Say;
using app::SeeHelp;
using app::StoreAccess;
using app::TellUnreadable;
using app::TranslatedBytes;
using app::Usage;
using app::WriteAgenda;
using app::WriteIcs;

namespace {

using Options = Request;

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// A date given as yyyy-MM-dd or in the data file's format.
int ReadDate(const std::string& text, const EventStore& store) {
  try {
    const bool iso = text.size() >= 8 && text[4] == '-' &&
                     text.find_first_not_of("0123456789-") == std::string::npos;
    const Date d = iso ? DateFormat::Iso(store.Format().CurrentYear()).Parse(text)
                       : store.Format().Parse(text);
    return EncodeDate(d.year, d.month, d.day);
  } catch (const ConvertError&) {
    const std::string pattern = store.Format().Pattern();
    throw Usage{pattern == "yyyy-MM-dd"
                    ? Say(QT_TRANSLATE_NOOP("morvisto::cli", "'%1' is not a date (write it as %2)"),
                          {text, pattern})
                    : Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                            "'%1' is not a date (write it as %2 or yyyy-MM-dd)"),
                          {text, pattern})};
  }
}

void CheckReadable(const EventStore& store) {
  if (store.Current().Unreadable()) {
    throw std::runtime_error(
        CannotRead(store.Path(), TranslatedBytes(store.Current().UnreadableMessage())));
  }
}

int RunAgenda(const Options& o, EventStore& store, std::ostream& out, std::ostream& err) {
  CheckReadable(store);
  int first;
  if (o.date) {
    first = ReadDate(*o.date, store);
  } else {
    const std::tm now = LocalNow();
    first = EncodeDate(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
  }
  const int lastDay = EncodeDate(9999, 12, 31);
  const int last =
      static_cast<int>(std::min<int64_t>(int64_t{first} + o.days.value_or(1) - 1, lastDay));
  // The calendar server's events a note cannot hold, as the last sync kept them, after the
  // day's notes with a mark.
  std::vector<AgendaLine> server;
  for (const sync::ReadOnlyEvent& e : sync::ReadOnlyEvents(store.Path())) {
    server.push_back({e.day, Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 [on the calendar server]"),
                                 {e.summary})});
  }
  const int unreadable = WriteAgenda(
      store, first, last,
      [&out](std::string_view piece) {
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
      },
      server);
  TellUnreadable(err, unreadable);
  return 0;
}

// Whether `file` names the data file `data`: the same file, or the same place while neither
// exists yet.
bool IsDataFile(const std::string& file, const std::string& data) {
  struct stat a {
  }, b{};
  if (stat(file.c_str(), &a) == 0 && stat(data.c_str(), &b) == 0) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
  }
  std::error_code e1, e2;
  const auto p1 = std::filesystem::weakly_canonical(std::filesystem::absolute(file), e1);
  const auto p2 = std::filesystem::weakly_canonical(std::filesystem::absolute(data), e2);
  return !e1 && !e2 && p1 == p2;
}

// A command's output file must not be the data file, which writing it would destroy.
void RefuseDataFile(const std::string& file, const EventStore& store) {
  if (file != "-" && IsDataFile(file, store.Path())) {
    throw std::runtime_error(Say(
        QT_TRANSLATE_NOOP("morvisto::cli", "%1 is the data file: write to another file"), {file}));
  }
}

int RunExport(const Options& o, EventStore& store, std::ostream& out, std::ostream& err) {
  CheckReadable(store);
  RefuseDataFile(o.file, store);
  int leftOut = 0;
  // Written as it is made: the text of a large file is never held whole.
  if (o.file == "-") {
    WriteIcs(store, std::time(nullptr), &leftOut, [&out](std::string_view piece) {
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    out.flush();
  } else {
    const auto cannotWrite = [&o](int error) {
      return std::runtime_error(Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot write %1: %2"),
                                    {o.file, std::strerror(error)}));
    };
    // A file written whole or not at all: an older export there stays until the new one is
    // complete.
    WholeFileWriter file(o.file);
    if (!file.Ok()) throw cannotWrite(errno);
    WriteIcs(store, std::time(nullptr), &leftOut,
             [&file](std::string_view piece) { file.Write(piece); });
    if (!file.Commit()) throw cannotWrite(errno);
  }
  if (leftOut > 0) {
    err << "morvisto: "
        << Say(leftOut == 1
                   ? QT_TRANSLATE_NOOP("morvisto::cli",
                                       "%1 record cannot be read (a bad Date or count) and was "
                                       "left out")
                   : QT_TRANSLATE_NOOP("morvisto::cli",
                                       "%1 records cannot be read (a bad Date or count) and were "
                                       "left out"),
               {std::to_string(leftOut)})
        << "\n";
  }
  return 0;
}

int RunImport(const Options& o, EventStore& store, std::ostream& out, std::ostream& err) {
  ImportPlan plan = ReadImportPlan(o.file, err);
  plan.added = store.AddRecords(plan.records);
  const ImportCounts counts = WriteImportLines(plan, store, out);
  out << ImportSummary(counts) << "\n";
  return 0;
}

// Whether the command changes the data file. Every other command only reads: it opens the store
// read-only (nothing is created, not even the data folder) and says so when there are no notes
// because there is no data file.
bool WritesData(Request::Action action) { return action == Request::Action::Import; }

int RunCommandOf(const Request& o, std::ostream& out, std::ostream& err) {
  try {
    if (o.action == Request::Action::Exit) {
      out << o.output;
      err << o.errors;
      return o.exitCode;
    }
    if (o.action == Request::Action::Search) return RunSearch(o, out, err);
    const std::tm now = LocalNow();
    if (o.action == Request::Action::CaldavSync) {
      return RunCaldavSync(o, DataFilePath(o.dataFile), LocaleDateFormat(now.tm_year + 1900), out,
                           err);
    }
    const bool writes = WritesData(o.action);
    EventStore store(
        DataFilePath(o.dataFile, writes ? StoreAccess::ReadWrite : StoreAccess::ReadOnly),
        LocaleDateFormat(now.tm_year + 1900));
    struct stat st {};
    if (!writes && lstat(store.Path().c_str(), &st) != 0 && errno == ENOENT) {
      err << "morvisto: "
          << Say(QT_TRANSLATE_NOOP("morvisto::cli", "there are no notes yet (no data file %1)"),
                 {store.Path()})
          << "\n";
    }
    switch (o.action) {
      case Request::Action::Agenda:
        return RunAgenda(o, store, out, err);
      case Request::Action::Export:
        return RunExport(o, store, out, err);
      case Request::Action::Import:
        return RunImport(o, store, out, err);
      case Request::Action::Notify: {
        CheckReadable(store);
        return SendReminder(store, EncodeDate(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday),
                            o.dataFile);
      }
      case Request::Action::PrintPdf:
        CheckReadable(store);
        RefuseDataFile(o.file, store);
        PrintPdf(store, o.year, o.month, o.file);
        return 0;
      default:
        return 0;
    }
  } catch (const Usage& u) {
    err << "morvisto: "
        << SeeHelp(u.why.empty() ? Say(QT_TRANSLATE_NOOP("morvisto::cli", "bad arguments")) : u.why)
        << "\n";
    return 2;
  } catch (const std::exception& e) {
    err << "morvisto: " << ErrorBytes(e) << "\n";
    return 1;
  }
}

void TellOutputFailed(std::ostream& err, int error) {
  err << "morvisto: "
      << (error != 0
              ? Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot write to standard output: %1"),
                    {std::strerror(error)})
              : Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot write to standard output")))
      << "\n";
}

}  // namespace

int RunRequest(const Request& o, std::ostream& out, std::ostream& err) {
  const int status = RunCommandOf(o, out, err);
  // What the command wrote must have arrived: a closed or full output is a failure.
  errno = 0;
  out.flush();
  if (!out) {
    TellOutputFailed(err, errno);
    return 1;
  }
  return status;
}

std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err) {
  const Request request = ParseArguments(args);
  if (request.action == Request::Action::Window) return std::nullopt;
  return RunRequest(request, out, err);
}

std::optional<int> RunFromMain(int argc, char* argv[], const Request& request) {
  if (request.action == Request::Action::Window) return std::nullopt;
  // A standard descriptor that was closed (>&-) is held by /dev/null opened the other way, so
  // that no file the command opens takes its number (the output would go into the data file's
  // lock or its temporary) and a write to it fails as it would on the closed one.
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    const int held = open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (held >= 0 && held != fd) {
      dup2(held, fd);
      close(held);
    }
  }
  int status;
  {
    // The print draws text, which takes a QGuiApplication; on the offscreen platform it needs
    // no display. (Qt takes the last -platform of the command line.)
    std::vector<char*> guiArgs(argv, argv + argc);
    char platform[] = "-platform", offscreen[] = "offscreen";
    guiArgs.insert(guiArgs.end(), {platform, offscreen});
    int guiCount = static_cast<int>(guiArgs.size());
    guiArgs.push_back(nullptr);
    std::unique_ptr<QCoreApplication> app;
    if (request.action == Request::Action::PrintPdf) {
      // Qt's platform layer looks for the session's runtime folder and warns on standard error
      // where there is none (cron, a remote shell); the page needs none, so Qt's messages of
      // its start are not passed on.
      const QtMessageHandler before =
          qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
      app = std::make_unique<QGuiApplication>(guiCount, guiArgs.data());
      qInstallMessageHandler(before);
    } else {
      app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName("morvisto");
    InstallTranslations();
    // Read again now that its messages speak the user's language.
    const Request translated = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    status = RunRequest(translated, std::cout, std::cerr);
  }
  if (!std::cout) return status;  // told by RunRequest
  // RunRequest flushed the stream; what the C library still holds, and an error that the
  // file system reports only when the output is closed (a full disk over NFS), are checked
  // here. A closed output the command wrote nothing to is no error.
  errno = 0;
  int error = std::fflush(stdout) == 0 ? 0 : errno;
  if (error == 0) {
    const int copy = dup(STDOUT_FILENO);
    if (copy >= 0 && close(copy) != 0) error = errno;
  }
  if (error != 0) {
    TellOutputFailed(std::cerr, error);
    return 1;
  }
  return status;
}

}  // namespace morvisto::cli
