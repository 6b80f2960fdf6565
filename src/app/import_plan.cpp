// SPDX-License-Identifier: MIT
#include "app/import_plan.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include "app/agenda.h"
#include "app/ical.h"
#include "app/translate.h"

namespace morvisto::app {
namespace {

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

}  // namespace

std::string CannotRead(const std::string& file, const std::string& why) {
  return Say(QT_TRANSLATE_NOOP("morvisto::cli", "cannot read %1: %2"), {file, why});
}

ImportPlan ReadImportPlan(const std::string& file, std::ostream& err) {
  std::string text = ReadImport(file, err);
  if (text.find("BEGIN:V") == std::string::npos) {
    throw std::runtime_error(
        Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 is not an iCalendar file"), {file}));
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
    throw std::runtime_error(
        Say(QT_TRANSLATE_NOOP("morvisto::cli", "%1 cannot be read as an iCalendar file"), {file}));
  }
  if (read.noCalendar) {
    throw std::runtime_error(Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                                   "%1 holds no calendar: neither a VCALENDAR nor "
                                                   "a VEVENT stands at its top level"),
                                 {file}));
  }
  std::string().swap(text);  // read: its memory goes before the save needs its own
  // The notes move to the records: each is held once.
  ImportPlan plan;
  plan.records.reserve(read.events.size());
  for (IcsEvent& e : read.events) {
    plan.records.push_back({e.date, std::move(e.note), e.type});
    plan.cut.push_back(e.noteCut);
    plan.ruleDropped.push_back(e.ruleDropped);
  }
  plan.unusable = std::move(read.unusable);
  return plan;
}

ImportPlan PlanImport(const std::string& file, const EventStore& store, std::ostream& err) {
  ImportPlan plan = ReadImportPlan(file, err);
  plan.added = store.WouldAdd(plan.records);
  return plan;
}

ImportCounts WriteImportLines(const ImportPlan& plan, const EventStore& store, std::ostream& out) {
  auto show = [&](size_t i) {
    const Date& d = plan.records[i].date;
    return store.DateText(d.year, d.month, d.day) + "  " + PlainLine(plan.records[i].note);
  };
  ImportCounts counts;
  for (size_t i = 0; i < plan.records.size(); ++i) {
    if (!plan.added[i]) {
      ++counts.skipped;
      out << Say(QT_TRANSLATE_NOOP("morvisto::cli", "Skipped (the day has a note): %1"), {show(i)})
          << "\n";
      continue;
    }
    ++counts.added;
    if (plan.cut[i]) {
      ++counts.cut;
      out << Say(QT_TRANSLATE_NOOP("morvisto::cli", "Cut to the %1 bytes a note holds: %2"),
                 {std::to_string(Snapshot::kMaxValue), show(i)})
          << "\n";
    }
    if (plan.ruleDropped[i]) {
      ++counts.oneTime;
      out << Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                   "Added once (its repetition cannot be kept): %1"),
                 {show(i)})
          << "\n";
    }
  }
  for (const std::string& why : plan.unusable) {
    out << Say(QT_TRANSLATE_NOOP("morvisto::cli", "Left out: %1"), {PlainLine(why)}) << "\n";
  }
  counts.leftOut = static_cast<int>(plan.unusable.size());
  return counts;
}

std::string ImportSummary(const ImportCounts& counts) {
  std::string text = Say(QT_TRANSLATE_NOOP("morvisto::cli",
                                           "Added %1, skipped %2 (the day has a note), %3 not "
                                           "repeating (their repetition cannot be kept)"),
                         {std::to_string(counts.added), std::to_string(counts.skipped),
                          std::to_string(counts.oneTime)});
  if (counts.cut > 0) {
    text += Say(QT_TRANSLATE_NOOP("morvisto::cli", ", %1 cut short"), {std::to_string(counts.cut)});
  }
  if (counts.leftOut > 0) {
    text +=
        Say(QT_TRANSLATE_NOOP("morvisto::cli", ", %1 left out"), {std::to_string(counts.leftOut)});
  }
  return text;
}

}  // namespace morvisto::app
