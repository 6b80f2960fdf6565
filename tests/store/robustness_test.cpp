// SPDX-License-Identifier: MIT
// The data file survives killed writers, two copies writing at once and a full disk.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "store/data_file.h"
#include "store/errors.h"
#include "store/event_store.h"
#include "support/temp_dir.h"

namespace morvisto {
namespace {

DateFormat Format() { return *DateFormat::FromPattern("dd/MM/yyyy", 2026); }

Date DateOf(int i) { return DecodeDate(EncodeDate(2000, 1, 1) + i); }

std::string TextOf(int i) {
  const Date d = DateOf(i);
  return Format().Format(d.year, d.month, d.day);
}

void Save(EventStore& store, int i) {
  const Date d = DateOf(i);
  store.SaveRecord(d.year, d.month, d.day, {"note " + std::to_string(i)}, "0", "", "");
}

void Delete(EventStore& store, int i) {
  const Date d = DateOf(i);
  store.DeleteRecord(d.year, d.month, d.day);
}

// Checks that the records are Events0 .. Events<Quantity-1>, no other, each with its own date,
// and answers their dates; a broken file fails the test.
std::set<std::string> RecordDates(const std::string& path) {
  const auto file = DataStore(path).Take();
  // A writer killed before its first save leaves no file: no records, none expected.
  const int quantity = file->Stamp().exists ? file->ReadInteger("Records", "Quantity", -1) : 0;
  std::set<int> numbers;
  std::set<std::string> dates;
  std::vector<std::string> names;
  file->ForEachSection([&](std::string_view name, SectionRef) { names.emplace_back(name); });
  for (const std::string& name : names) {
    if (name.rfind("Events", 0) != 0) continue;
    EXPECT_TRUE(numbers.insert(std::stoi(name.substr(6))).second) << "twice: " << name;
    const std::string date = file->ReadString(name, "Date", "");
    EXPECT_TRUE(dates.insert(date).second) << "date twice: " << date;
  }
  EXPECT_EQ(static_cast<int>(numbers.size()), quantity);
  if (!numbers.empty()) {
    EXPECT_EQ(*numbers.begin(), 0);
    EXPECT_EQ(*numbers.rbegin(), quantity - 1);
  }
  return dates;
}

std::string ReadAllFrom(int fd) {
  std::string out;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  return out;
}

// The operations a writer makes, in order, from its first date: save each date; after every
// third save, delete the date saved just before.
struct Operation {
  bool save;
  int date;
};
Operation NthOperation(int base, int n) {
  const int group = n / 4, step = n % 4;
  if (step < 3) return {true, base + group * 3 + step};
  return {false, base + group * 3 + 1};
}

TEST(CrashTest, KilledWritersNeverDamageTheFile) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  EventStore store(path, Format());
  std::mt19937 random(20261215);
  std::set<std::string> expected;
  int base = 0, completed = 0, kills = 0;
  for (int round = 0; round < 100; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
      close(fds[0]);
      for (int n = 0;; ++n) {
        const Operation op = NthOperation(base, n);
        op.save ? Save(store, op.date) : Delete(store, op.date);
        if (write(fds[1], "x", 1) != 1) _exit(1);  // one byte per completed operation
      }
    }
    close(fds[1]);
    usleep(static_cast<useconds_t>(random() % 40000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    kills += WIFSIGNALED(status) ? 1 : 0;
    const int done = static_cast<int>(ReadAllFrom(fds[0]).size());
    close(fds[0]);
    completed += done;
    for (int n = 0; n < done; ++n) {
      const Operation op = NthOperation(base, n);
      op.save ? (void)expected.insert(TextOf(op.date)) : (void)expected.erase(TextOf(op.date));
    }
    std::set<std::string> found = RecordDates(path);
    // The operation in progress when the kill came either happened whole or not at all.
    const Operation pending = NthOperation(base, done);
    if (found.count(TextOf(pending.date))) {
      expected.insert(TextOf(pending.date));
    } else {
      expected.erase(TextOf(pending.date));
    }
    ASSERT_EQ(found, expected) << "round " << round;
    // A kill can leave a half-written temporary file; the next start removes it.
    DataStore(path).RemoveStaleTemporaries();
    // Beside the file only the lock file and the folder of the daily backups, once a save
    // replaced the file.
    std::string listing = test::ListFolder(dir.Path());
    if (listing.find("backups\n") != std::string::npos) listing.erase(listing.find("backups\n"), 8);
    EXPECT_EQ(listing, test::FileExists(path) ? ".MORVISTO.INI.lock\nMORVISTO.INI\n"
                                              : ".MORVISTO.INI.lock\n")
        << "round " << round;
    base = NthOperation(base, done + 4).date + 1;
  }
  EXPECT_EQ(kills, 100);
  std::printf("[ crash    ] 100 rounds killed; %d operations completed; %zu records left\n",
              completed, expected.size());
}

TEST(ConcurrencyTest, TwoCopiesWritingAtOnceLoseNothing) {
  test::TempDir dir;
  const std::string path = dir.File("MORVISTO.INI");
  int start[2];
  ASSERT_EQ(pipe(start), 0);
  pid_t children[2];
  for (int copy = 0; copy < 2; ++copy) {
    children[copy] = fork();
    if (children[copy] == 0) {
      close(start[1]);
      char go;
      if (read(start[0], &go, 1) != 1) _exit(2);
      EventStore store(path, Format());
      const int base = copy * 1000;
      try {
        for (int i = 0; i < 300; ++i) {
          Save(store, base + i);
          if (i % 3 == 2) Delete(store, base + i - 2);  // a third of its own, as it goes
        }
      } catch (const std::exception& e) {
        std::fprintf(stderr, "copy %d: %s\n", copy, e.what());
        _exit(1);
      }
      _exit(0);
    }
  }
  close(start[0]);
  ASSERT_EQ(write(start[1], "gg", 2), 2);
  close(start[1]);
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::set<std::string> expected;
  for (int copy = 0; copy < 2; ++copy) {
    for (int i = 0; i < 300; ++i) {
      if (i % 3 != 0) expected.insert(TextOf(copy * 1000 + i));
    }
  }
  EXPECT_EQ(RecordDates(path), expected);
  std::printf("[ racing   ] 2 copies x (300 saves + 100 deletes) at once; %zu records\n",
              expected.size());
}

// In a child that sees the data folder as a tiny tmpfs: fills it, then saves a larger file.
int SaveOnAFullDisk(const std::string& dir) {
  const std::string path = dir + "MORVISTO.INI";
  EventStore store(path, Format());
  for (int i = 0; i < 200; ++i) Save(store, i);  // about 13 KiB: more than one page
  const std::string before = test::ReadFile(path);
  // Fill the disk to the last byte, then give back less than a new copy of the file needs.
  FILE* filler = std::fopen((dir + "filler").c_str(), "w");
  const std::string block(4096, 'f');
  while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
         std::fflush(filler) == 0) {
  }
  std::fclose(filler);
  if (truncate((dir + "filler").c_str(),
               static_cast<off_t>(test::ReadFile(dir + "filler").size() - 4096)) != 0)
    return 10;
  try {
    Save(store, 1000);
    return 1;
  } catch (const WriteError& e) {
    if (std::string(e.what()) != "Unable to write to " + path) return 2;
  }
  if (test::ReadFile(path) != before) return 3;
  // The day's backup, made at the second save, stays as it was.
  if (test::ListFolder(dir) != ".MORVISTO.INI.lock\nMORVISTO.INI\nbackups\nfiller\n") return 4;
  if (test::ListFolder(dir + "backups").find('\n') + 1 !=
      test::ListFolder(dir + "backups").size()) {
    return 5;
  }
  return 0;
}

TEST(FullDiskTest, ASaveThatDoesNotFitChangesNothing) {
  test::TempDir dir;
  std::string why;
  const int result = test::RunWithSmallDisk(dir.Path(), 128, SaveOnAFullDisk, &why);
  if (result < 0) GTEST_SKIP() << "no tmpfs could be mounted here: " << why;
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace morvisto
