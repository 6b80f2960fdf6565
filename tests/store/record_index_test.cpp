// SPDX-License-Identifier: MIT
// The record index carried from one save to the next in one session: what it keeps beside the
// entries (the first day of each class of repeating days) is taken over and added to while it
// has room, and made again when it has none.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "store/errors.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

// Runs `body` in a child process and answers its exit status, or -1 when it did not end within
// `seconds` (it is killed then). A lookup that never ends must fail the test, not stop the suite.
int RunBounded(const std::function<int()>& body, int seconds) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return -2;
  if (child == 0) {
    int status = 1;
    try {
      status = body();
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s\n", e.what());
    }
    std::fflush(nullptr);
    _exit(status);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

std::string Occurs(const EventStore& store, int day) {
  const Date d = DecodeDate(day);
  try {
    return store.OccursOn(d.year, d.month, d.day) ? "yes" : "no";
  } catch (const ConvertError& e) {
    return e.what();
  }
}

// Repeating notes of distinct periods (so each is a class of its own) saved in one session, a
// few per write: more classes than the first-day table made for the file before has room for.
// After each write the store answers every day of a span as a fresh read of the written file
// does; the whole session ends within a bound far above its time (well under a second), as a
// full table would make a lookup probe for ever.
TEST(RecordIndexTest, RepeatingNotesAddedInOneSessionOutgrowTheFirstDayTable) {
  const struct {
    const char* name;
    int perWrite;
  } cases[] = {
      {"one note a save", 1},
      {"three notes a save", 3},
      {"twenty notes in one save", 20},
  };
  constexpr int kNotes = 40;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string path = dir.File("MORVISTO.INI");
    test::WriteFile(path,
                    "[Records]\nQuantity=1\nDateFormat=dd/MM/yyyy\n"
                    "[Events0]\nDate=01/01/2000\nMessage= once\nType=0\n");
    const int first = EncodeDate(2000, 1, 2);
    const int status = RunBounded(
        [&] {
          EventStore store(path, Format());
          store.RecordCount();  // the index of the file before the first write
          int mismatches = 0;
          for (int k = 0; k < kNotes; k += c.perWrite) {
            std::vector<EventStore::NewRecord> added;
            for (int j = k; j < k + c.perWrite && j < kNotes; ++j) {
              // Every (3 + j) days from its own day: periods 3 to 42.
              added.push_back(
                  {DecodeDate(first + 50 * j), "n", "1" + std::to_string(3 + j) + ".day"});
            }
            if (c.perWrite == 1) {
              const Date d = added[0].date;
              store.SaveRecord(d.year, d.month, d.day, {"n"}, "1", std::to_string(3 + k), "day");
            } else {
              store.AddRecords(added);
            }
            const EventStore fresh(path, Format());
            for (int day = first - 1; day < first + 50 * kNotes + 100; ++day) {
              if (Occurs(store, day) != Occurs(fresh, day)) {
                if (++mismatches <= 10) {
                  std::fprintf(stderr, "after %d notes, day %d: %s, fresh read %s\n",
                               k + c.perWrite, day, Occurs(store, day).c_str(),
                               Occurs(fresh, day).c_str());
                }
              }
            }
          }
          // The last note (every 42 days from its own day) falls on its days.
          const int last = first + 50 * (kNotes - 1);
          const bool own = Occurs(store, last + 42) == "yes" && Occurs(store, last + 84) == "yes";
          if (!own) std::fprintf(stderr, "the last note's repetitions are not found\n");
          return mismatches == 0 && own ? 0 : 1;
        },
        30);
    ASSERT_NE(status, -1) << "the session did not end within 30 s: a lookup probes for ever";
    EXPECT_EQ(status, 0);
  }
}

}  // namespace
}  // namespace morvisto
