// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/agenda.h"
#include "cli/caldav_sync.h"
#include "cli/ical.h"
#include "cli/language.h"
#include "cli/locale_format.h"
#include "cli/notify.h"
#include "cli/translate.h"
#include "store/errors.h"
#include "store/event_store.h"
#include "sync/engine.h"

namespace morvisto::cli {
namespace {

using Options = Request;

std::string CannotRead(const std::string& file, const std::string& why) {
  return Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot read %1: %2"), {file, why});
}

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
  if (unreadable > 0) {
    err << "morvisto: "
        << Say(unreadable == 1
                   ? QT_TRANSLATE_NOOP("morvisto::cli",
                                       "%1 record cannot be read (a bad Date or count) and is "
                                       "left out")
                   : QT_TRANSLATE_NOOP("morvisto::cli",
                                       "%1 records cannot be read (a bad Date or count) and are "
                                       "left out"),
               {std::to_string(unreadable)})
        << "\n";
  }
  return 0;
}

int RunExport(const Options& o, EventStore& store, std::ostream& out, std::ostream& err) {
  CheckReadable(store);
  int leftOut = 0;
  // Written as it is made: the text of a large file is never held whole.
  if (o.file == "-") {
    WriteIcs(store, std::time(nullptr), &leftOut, [&out](std::string_view piece) {
      out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    out.flush();
  } else {
    const auto cannotWrite = [&o] {
      return std::runtime_error(
          Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot write %1"), {o.file}));
    };
    std::ofstream file(o.file, std::ios::binary | std::ios::trunc);
    if (!file) throw cannotWrite();
    WriteIcs(store, std::time(nullptr), &leftOut, [&file](std::string_view piece) {
      file.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    });
    file.close();
    if (!file) throw cannotWrite();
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

constexpr size_t kMaxImportBytes = size_t{64} << 20;

// The whole of the file to import ("-": standard input), at most kMaxImportBytes. A named pipe
// that no program writes to yet is waited for, with a word on `err`, as a reader of a pipe does.
std::string ReadImport(const std::string& name, std::ostream& err) {
  const bool standardInput = name == "-";
  int fd = standardInput ? 0 : open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) throw std::runtime_error(CannotRead(name, std::strerror(errno)));
  auto fail = [&](const std::string& why) {
    if (!standardInput) close(fd);
    throw std::runtime_error(CannotRead(name, why));
  };
  struct stat st {};
  if (fstat(fd, &st) != 0) fail(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) {
    fail(Say(QT_TRANSLATE_NOOP("morvisto::cli", "it is a folder, not an iCalendar file")));
  }
  // A named pipe stays open without waiting: one that no program has open for writing reads as
  // ended at once, and is then waited for, saying so (a pipe of the shell's <(...) has its
  // writer already).
  const bool pipe = S_ISFIFO(st.st_mode) && !standardInput;
  if (!pipe && !standardInput) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::string text;
  // A file's size is known: the text is held once, not in a buffer that grew to twice it.
  if (S_ISREG(st.st_mode) && st.st_size > 0) {
    text.reserve(std::min<size_t>(static_cast<size_t>(st.st_size), kMaxImportBytes) + 1);
  }
  bool waited = false;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n > 0) {
      if (text.size() + static_cast<size_t>(n) > kMaxImportBytes) {
        fail(Say(QT_TRANSLATE_NOOP(
            "morvisto::cli",
            "it holds more than 64 MiB, more than an import takes; split it into smaller files")));
      }
      text.append(buffer, static_cast<size_t>(n));
    } else if (n == 0) {
      if (!pipe || waited || !text.empty()) break;
      err << "morvisto: "
          << Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "waiting for a program to write to the named pipe %1"),
                 {name})
          << "\n"
          << std::flush;
      close(fd);
      fd = open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
      if (fd < 0) throw std::runtime_error(CannotRead(name, std::strerror(errno)));
      waited = true;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd wait{fd, POLLIN, 0};
      poll(&wait, 1, -1);
    } else if (errno != EINTR) {
      fail(std::strerror(errno));
    }
  }
  if (!standardInput) close(fd);
  return text;
}

int RunImport(const Options& o, EventStore& store, std::ostream& out, std::ostream& err) {
  std::string text = ReadImport(o.file, err);
  if (text.find("BEGIN:V") == std::string::npos) {
    throw std::runtime_error(
        Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 is not an iCalendar file"), {o.file}));
  }
  // A count of the events read, once a second after the first, so that a long import is not
  // taken for a hung one.
  const auto began = std::chrono::steady_clock::now();
  auto told = began;
  IcsRead read = ReadIcs(text, [&](size_t events) {
    const auto now = std::chrono::steady_clock::now();
    if (now - began < std::chrono::seconds(1) || now - told < std::chrono::seconds(1)) return;
    told = now;
    err << "morvisto: "
        << Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 events read"), {std::to_string(events)})
        << "\n"
        << std::flush;
  });
  if (!read.parsed) {
    throw std::runtime_error(Say(
        QT_TRANSLATE_NOOP("morvisto::cli", "%1 cannot be read as an iCalendar file"), {o.file}));
  }
  std::string().swap(text);  // read: its memory goes before the save needs its own
  // The notes move to the records: each is held once.
  std::vector<EventStore::NewRecord> records;
  records.reserve(read.events.size());
  for (IcsEvent& e : read.events) records.push_back({e.date, std::move(e.note), e.type});
  const std::vector<bool> added = store.AddRecords(records);
  auto show = [&](size_t i) {
    const Date& d = records[i].date;
    return store.DateText(d.year, d.month, d.day) + "  " + PlainLine(records[i].note);
  };
  int addedCount = 0, skipped = 0, oneTime = 0, cut = 0;
  for (size_t i = 0; i < read.events.size(); ++i) {
    const IcsEvent& e = read.events[i];
    if (!added[i]) {
      ++skipped;
      out << Say(QT_TRANSLATE_NOOP("morvisto::cli", "Skipped (the day has a note): %1"), {show(i)})
          << "\n";
      continue;
    }
    ++addedCount;
    if (e.noteCut) {
      ++cut;
      out << Say(QT_TRANSLATE_NOOP("morvisto::cli", "Cut to the %1 bytes a note holds: %2"),
                 {std::to_string(Snapshot::kMaxValue), show(i)})
          << "\n";
    }
    if (e.ruleDropped) {
      ++oneTime;
      out << Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "Added once (its repetition cannot be kept): %1"),
                 {show(i)})
          << "\n";
    }
  }
  for (const std::string& why : read.unusable) {
    out << Say(QT_TRANSLATE_NOOP("morvisto::cli", "Left out: %1"), {PlainLine(why)}) << "\n";
  }
  out << Say(QT_TRANSLATE_NOOP("morvisto::cli",
                               "Added %1, skipped %2 (the day has a note), %3 not repeating "
                               "(their repetition cannot be kept)"),
             {std::to_string(addedCount), std::to_string(skipped), std::to_string(oneTime)});
  if (cut > 0)
    out << Say(QT_TRANSLATE_NOOP("morvisto::cli", ", %1 cut short"), {std::to_string(cut)});
  if (!read.unusable.empty()) {
    out << Say(QT_TRANSLATE_NOOP("morvisto::cli", ", %1 left out"),
               {std::to_string(read.unusable.size())});
  }
  out << "\n";
  return 0;
}

int RunCommandOf(const Request& o, std::ostream& out, std::ostream& err) {
  try {
    if (o.action == Request::Action::Exit) {
      out << o.output;
      err << o.errors;
      return o.exitCode;
    }
    const std::tm now = LocalNow();
    if (o.action == Request::Action::CaldavSync) {
      return RunCaldavSync(o, DataFilePath(o.dataFile), LocaleDateFormat(now.tm_year + 1900), out,
                           err);
    }
    EventStore store(DataFilePath(o.dataFile), LocaleDateFormat(now.tm_year + 1900));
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
    QCoreApplication app(argc, argv);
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
