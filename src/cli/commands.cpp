// SPDX-License-Identifier: MIT
#include "cli/commands.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/agenda.h"
#include "cli/ical.h"
#include "cli/locale_format.h"
#include "store/errors.h"
#include "store/event_store.h"
#include "store/startup.h"

namespace morvisto::cli {
namespace {

constexpr int kMaxAgendaDays = 3660;

// A bad argument: its text is the one line written to standard error.
struct Usage {
  std::string why;
};

struct Options {
  enum class Command { None, Help, Agenda, Export, Import } command = Command::None;
  std::string file;  // of --export-ics / --import-ics
  std::optional<std::string> date;
  std::optional<int> days;
  std::optional<std::string> dataFile;
};

int ParseDays(const std::string& text) {
  int days = 0;
  if (!ParseInteger(text, &days) || text.find_first_not_of("0123456789") != std::string::npos ||
      days < 1 || days > kMaxAgendaDays) {
    throw Usage{"--days wants a number of days from 1 to " + std::to_string(kMaxAgendaDays) +
                ", not '" + text + "'"};
  }
  return days;
}

Options Parse(const std::vector<std::string>& args) {
  Options o;
  auto setCommand = [&](Options::Command c, const std::string& name) {
    if (o.command != Options::Command::None && o.command != c) {
      throw Usage{name + " cannot be combined with another command"};
    }
    o.command = c;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // "--name value" or "--name=value".
    auto value = [&](const std::string& name) -> std::optional<std::string> {
      if (a == name) {
        if (i + 1 >= args.size()) throw Usage{name + " wants a value"};
        return args[++i];
      }
      if (a.starts_with(name + "=")) return a.substr(name.size() + 1);
      return std::nullopt;
    };
    if (a == "--help" || a == "-h") {
      setCommand(Options::Command::Help, a);
    } else if (a == "--agenda") {
      setCommand(Options::Command::Agenda, a);
    } else if (auto v = value("--days")) {
      o.days = ParseDays(*v);
    } else if (auto v = value("--export-ics")) {
      setCommand(Options::Command::Export, "--export-ics");
      o.file = *v;
    } else if (auto v = value("--import-ics")) {
      setCommand(Options::Command::Import, "--import-ics");
      o.file = *v;
    } else if (auto v = value("--data-file")) {
      o.dataFile = *v;
    } else if (!a.starts_with("-") && o.command == Options::Command::Agenda && !o.date) {
      o.date = a;
    } else {
      throw Usage{"unknown argument '" + a + "'"};
    }
  }
  if (o.command != Options::Command::Agenda && o.command != Options::Command::Help && o.days) {
    throw Usage{"--days belongs to --agenda"};
  }
  return o;
}

bool IsCommand(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h" || a == "--agenda" || a.starts_with("--export-ics") ||
        a.starts_with("--import-ics")) {
      return true;
    }
  }
  return false;
}

std::string DataFilePath(const Options& o) {
  if (o.dataFile) return *o.dataFile;
  if (const char* env = std::getenv("MORVISTO_DATA_FILE"); env != nullptr && *env != '\0') return env;
  if (QCoreApplication::instance() == nullptr) {
    throw std::runtime_error("no data file: the program was started without its application");
  }
  // The window's rule: beside the program, or in the user's data folder.
  const std::string exeDir = QCoreApplication::applicationDirPath().toStdString() + "/";
  const std::string userDir =
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString() + "/";
  return StartStore(exeDir, userDir);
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
    throw Usage{"'" + text + "' is not a date (write it as " + store.Format().Pattern() +
                " or yyyy-MM-dd)"};
  }
}

void CheckReadable(const EventStore& store) {
  if (store.Current().Unreadable()) {
    throw std::runtime_error("cannot read " + store.Path() + ": " + store.Current().UnreadableReason());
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
  const int last = static_cast<int>(std::min<int64_t>(int64_t{first} + o.days.value_or(1) - 1, lastDay));
  int unreadable = 0;
  const auto entries = Agenda(store.Records(), first, last, &unreadable);
  const std::string text = AgendaText(store, entries);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (unreadable > 0) {
    err << "morvisto: " << unreadable << (unreadable == 1 ? " record" : " records")
        << " cannot be read (a bad Date or count) and " << (unreadable == 1 ? "is" : "are")
        << " left out\n";
  }
  return 0;
}

int RunExport(const Options& o, EventStore& store, std::ostream& out, std::ostream& err) {
  CheckReadable(store);
  int leftOut = 0;
  const std::string text = ExportIcs(store, std::time(nullptr), &leftOut);
  if (o.file == "-") {
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
  } else {
    std::ofstream file(o.file, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file) throw std::runtime_error("cannot write " + o.file);
  }
  if (leftOut > 0) {
    err << "morvisto: " << leftOut << (leftOut == 1 ? " record" : " records")
        << " cannot be read (a bad Date or count) and " << (leftOut == 1 ? "was" : "were")
        << " left out\n";
  }
  return 0;
}

int RunImport(const Options& o, EventStore& store, std::ostream& out) {
  std::string text;
  if (o.file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream file(o.file, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + o.file);
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) throw std::runtime_error("cannot read " + o.file);
  }
  if (text.find("BEGIN:V") == std::string::npos) {
    throw std::runtime_error(o.file + " is not an iCalendar file");
  }
  const IcsRead read = ReadIcs(text);
  if (!read.parsed) throw std::runtime_error(o.file + " cannot be read as an iCalendar file");
  std::vector<EventStore::NewRecord> records;
  records.reserve(read.events.size());
  for (const IcsEvent& e : read.events) records.push_back({e.date, e.note, e.type});
  const std::vector<bool> added = store.AddRecords(records);
  auto show = [&](const IcsEvent& e) {
    return store.DateText(e.date.year, e.date.month, e.date.day) + "  " + NoteText(" " + e.note);
  };
  int addedCount = 0, skipped = 0, oneTime = 0;
  for (size_t i = 0; i < read.events.size(); ++i) {
    const IcsEvent& e = read.events[i];
    if (!added[i]) {
      ++skipped;
      out << "Skipped (the day has a note): " << show(e) << "\n";
      continue;
    }
    ++addedCount;
    if (e.ruleDropped) {
      ++oneTime;
      out << "Added once (its repetition cannot be kept): " << show(e) << "\n";
    }
  }
  for (const std::string& why : read.unusable) out << "Left out: " << NoteText(" " + why) << "\n";
  out << "Added " << addedCount << ", skipped " << skipped << " (the day has a note), "
      << oneTime << " not repeating (their repetition cannot be kept)";
  if (!read.unusable.empty()) out << ", " << read.unusable.size() << " left out";
  out << "\n";
  return 0;
}

}  // namespace

std::string UsageText() {
  return "Usage: morvisto [options]\n"
         "Morvisto, a month planner with one-line notes on days. Without a command it opens\n"
         "the month window.\n"
         "\n"
         "Commands (they need no display):\n"
         "  --agenda [DATE] [--days N]  print the notes due on N days (1 to 3660, default 1)\n"
         "                              from DATE (default today), one line per note: the date,\n"
         "                              two blanks and the note; a repeating note shows its own\n"
         "                              date in brackets. DATE is written as the data file\n"
         "                              writes dates, or as yyyy-MM-dd.\n"
         "  --export-ics FILE           write every note as an all-day iCalendar event to FILE\n"
         "                              (- for standard output); repetitions become RRULEs.\n"
         "  --import-ics FILE           add the events of an iCalendar file as notes in one save;\n"
         "                              a day that already has a note keeps it (the event is\n"
         "                              skipped and listed); repetitions other than every N days\n"
         "                              or weeks are taken once, on their first date.\n"
         "  -h, --help                  show this text\n"
         "  -v, --version               print the version\n"
         "  --platform NAME, --style NAME  Qt settings for the window\n"
         "\n"
         "Before the first save of each day the data file is kept as\n"
         "backups/MORVISTO.INI.<yyyy-MM-dd> in its folder (the newest 14). To restore one, close\n"
         "the program and copy the backup over MORVISTO.INI.\n"
         "\n"
         "Exit status: 0 done, 1 a file cannot be read or written, 2 a bad argument.\n";
}

std::optional<int> RunCommand(const std::vector<std::string>& args, std::ostream& out,
                              std::ostream& err) {
  if (!IsCommand(args)) return std::nullopt;
  try {
    const Options o = Parse(args);
    if (o.command == Options::Command::Help) {
      out << UsageText();
      return 0;
    }
    const std::tm now = LocalNow();
    EventStore store(DataFilePath(o), LocaleDateFormat(now.tm_year + 1900));
    switch (o.command) {
      case Options::Command::Agenda:
        return RunAgenda(o, store, out, err);
      case Options::Command::Export:
        return RunExport(o, store, out, err);
      case Options::Command::Import:
        return RunImport(o, store, out);
      default:
        return std::nullopt;
    }
  } catch (const Usage& u) {
    err << "morvisto: " << (u.why.empty() ? "bad arguments" : u.why) << " (see morvisto --help)\n";
    return 2;
  } catch (const std::exception& e) {
    err << "morvisto: " << e.what() << "\n";
    return 1;
  }
}

std::optional<int> RunFromMain(int argc, char* argv[]) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!IsCommand(args)) return std::nullopt;
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName("morvisto");
  const auto result = RunCommand(args, std::cout, std::cerr);
  std::cout.flush();
  return result;
}

}  // namespace morvisto::cli
