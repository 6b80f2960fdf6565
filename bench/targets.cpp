// SPDX-License-Identifier: MIT
// The speed and memory targets at 100,000 and 1,000,000 records, each beside its floor measured
// in the same run: rounds that take every figure once in turn (so that a busy machine slows a
// figure and its floor alike), processor time, the median of the rounds' ratios with their
// least and greatest. Prints one line per target with "holds", "MISSED" or "unstable" (a floor
// that moved more than twice off its other rounds, or a ratio below 1: the run proves nothing).
// The files' temporary folders are removed at the end.
//
//   morvisto_targets [rounds] [--only=GROUP,...]
// rounds: default and least 5. GROUP: store (refresh, save, delete in the process), commands (the
// commands and the program's start as processes), window (the month change); without --only,
// all three. The targets of a group left out print "NOT MEASURED".
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_files.h"
#include "data_gen.h"
#include "month/month_grid.h"
#include "store/data_file.h"
#include "store/event_store.h"
#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/forms.h"
#include "ui/up_down.h"

namespace morvisto::bench {
namespace {

// Figures by name: every round adds one value or more, each kept with its round (-1 for one
// measured before the rounds, such as a file's size).
std::map<std::string, std::vector<std::pair<int, double>>> g_samples;
int g_round = -1;
int g_rounds = 0;

void Add(const std::string& name, double value) { g_samples[name].push_back({g_round, value}); }

double MedianOf(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Median(const std::string& name) {
  auto it = g_samples.find(name);
  if (it == g_samples.end()) return -1;
  std::vector<double> v;
  for (const auto& [round, value] : it->second) v.push_back(value);
  return MedianOf(v);
}

// The figure in round r: the mean of that round's values (one measured before the rounds serves
// every round); -1 when it was not measured, or failed, there.
double InRound(const std::string& name, int r) {
  auto it = g_samples.find(name);
  if (it == g_samples.end()) return -1;
  for (const int wanted : {r, -1}) {
    double sum = 0;
    int n = 0;
    for (const auto& [round, value] : it->second) {
      if (round != wanted) continue;
      if (value < 0) return -1;
      sum += value;
      ++n;
    }
    if (n > 0) return sum / n;
  }
  return -1;
}

// A figure made of others, per round (-1 in a round where one of them is missing).
using PerRound = std::function<double(int)>;
PerRound Of(const std::string& name) {
  return [name](int r) { return InRound(name, r); };
}
PerRound Sum(std::vector<PerRound> parts) {
  return [parts](int r) {
    double sum = 0;
    for (const PerRound& p : parts) {
      const double v = p(r);
      if (v < 0) return -1.0;
      sum += v;
    }
    return sum;
  };
}
PerRound Minus(PerRound a, PerRound b) {
  return [a, b](int r) {
    const double x = a(r), y = b(r);
    return x < 0 || y < 0 ? -1.0 : x - y;
  };
}
PerRound Ratio(PerRound a, PerRound b) {
  return [a, b](int r) {
    const double x = a(r), y = b(r);
    return x < 0 || y <= 0 ? -1.0 : x / y;
  };
}

// The rounds' values of a figure, those measured.
std::vector<double> Rounds(const PerRound& f) {
  std::vector<double> v;
  for (int r = 0; r < g_rounds; ++r) {
    if (const double x = f(r); x >= 0) v.push_back(x);
  }
  return v;
}

// Whether a floor's value in some round is more than twice off (above or below) the median of
// its other rounds: a round in which the floor was not what it measures (a busy machine, pages
// short), whose ratios say nothing.
bool Unsteady(const PerRound& floor) {
  std::vector<double> all;
  for (int r = 0; r < g_rounds; ++r) all.push_back(floor(r));
  for (size_t r = 0; r < all.size(); ++r) {
    if (all[r] < 0) continue;
    std::vector<double> others;
    for (size_t o = 0; o < all.size(); ++o) {
      if (o != r && all[o] >= 0) others.push_back(all[o]);
    }
    const double m = MedianOf(others);
    if (m > 0 && (all[r] > 2 * m || all[r] < m / 2)) return true;
  }
  return false;
}

// Processor time of this thread, in milliseconds.
double CpuMs() {
  // The thread clock stands still while the thread waits or is pushed off the processor, and it
  // doesn't see child processes; their time comes from Spawn. 1 s and 500,000,000 ns make 1500.
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class F>
double TimeMs(F&& f) {
  // Runs f once on the calling thread; work that f handed to another thread would not be in the
  // result.
  const double start = CpuMs();
  f();
  return CpuMs() - start;
}

// ---- whole processes -------------------------------------------------------------------------

struct Cost {
  // Both stay at -1 when a command fails, so that a failed run can't pass for a very cheap one.
  double cpuMs = -1;
  double peakKiB = -1;
};

// Runs a command through bench_spawn: its processor time and peak resident size.
Cost Spawn(const std::vector<std::string>& command, const std::string& dataFile = {},
           const std::string& out = {}, const std::string& dir = {}) {
  // The line goes through the shell, so each argument is put in single quotes to keep its blanks
  // together. The quotes are added without escaping: an argument must not contain a single quote
  // itself.
  std::string line = std::string("'") + MORVISTO_SPAWN_EXE + "'";
  auto quoted = [](const std::string& s) { return " '" + s + "'"; };
  if (!out.empty()) line += " -o" + quoted(out);
  if (!dataFile.empty()) line += " -e" + quoted("MORVISTO_DATA_FILE=" + dataFile);
  if (!dir.empty()) line += " -C" + quoted(dir);
  // Ends the options meant for bench_spawn, so that an argument such as --version goes to the
  // measured command.
  line += " --";
  for (const std::string& a : command) line += quoted(a);
  Cost cost;
  if (FILE* p = popen(line.c_str(), "r")) {
    long micros = 0, peak = 0;
    int status = -1;
    // All three numbers and an exit status of 0 are needed before either figure is taken. The time
    // arrives in microseconds: 2500 becomes 2.5 ms.
    if (std::fscanf(p, "%ld %ld %d", &micros, &peak, &status) == 3 && status == 0) {
      cost.cpuMs = static_cast<double>(micros) / 1e3;
      cost.peakKiB = static_cast<double>(peak);
    }
    pclose(p);
  }
  if (cost.cpuMs < 0) std::fprintf(stderr, "failed: %s\n", line.c_str());
  return cost;
}

// Table looks the two figures up by these suffixes, so "Version" is read back as "Version:cpu" and
// "Version:peak".
void AddCost(const std::string& name, const Cost& c) {
  Add(name + ":cpu", c.cpuMs);
  Add(name + ":peak", c.peakKiB);
}

// A copy of the program that quits when its window shows the filled month, beside the data
// file, so that it finds the data there.
std::string StartupBeside(const BenchFile& file) {
  // The directory is joined as it stands, so it has to end with a slash. Overwriting matters
  // because each round copies to the same path, and copy_file reports an existing target as an
  // error otherwise.
  const std::string copy = file.dir + "morvisto";
  std::filesystem::copy_file(MORVISTO_STARTUP_EXE, copy,
                             std::filesystem::copy_options::overwrite_existing);
  return copy;
}

const std::vector<std::string> kYearAgenda = {"--agenda", "2026-01-01", "--days", "366"};

// The error code form doesn't throw: a file that an earlier command failed to write gives -1. 1536
// bytes give 1.5.
double FileKiB(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? -1 : static_cast<double>(size) / 1024;
}

// ---- in the process --------------------------------------------------------------------------

MonthGrid Month() {
  MonthGrid grid;
  grid.SelYear = kYear, grid.SelMonth = kMonth, grid.SelDay = 15;
  return grid;
}

// The month as the window refreshes it: a user action's look at the file, then its days.
void Refresh(const std::shared_ptr<DataStore>& data, MonthGrid& grid) {
  // The EventStore lives for one refresh only, while the DataStore and the grid are handed in
  // again by the caller. What was read before is therefore carried by `data`, and a figure for a
  // repeated refresh must pass the same one.
  EventStore store(data, Format());
  grid.RefreshGrid(store);
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file, so a refresh that follows sees all the bytes.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The least work that brings the file into memory. The buffer is kept between calls and grows only
// for a larger file, so later rounds don't pay for fresh memory again.
double FloorReadMs(const BenchFile& file) {
  static std::unique_ptr<char[]> kept;
  static size_t keptSize = 0;
  return TimeMs([&] {
    const int fd = open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    fstat(fd, &st);
    const size_t size = static_cast<size_t>(st.st_size);
    if (keptSize < size) kept.reset(new char[keptSize = size]);
    // read may return fewer bytes than asked for, so it is repeated until the size is reached; 0
    // (end of file) or an error ends the loop.
    for (size_t done = 0; done < size;) {
      const ssize_t n = read(fd, kept.get() + done, size - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    close(fd);
  });
}

// The plain steps of replacing a file durably, with the bytes already in memory. The result goes
// to floor.ini, so the data file the other figures use is left alone. Time spent waiting for the
// disk is not counted, only the processor time of the calls.
double FloorWriteMs(const BenchFile& file) {
  const std::string temp = file.dir + ".floor.tmp";
  const std::string target = file.dir + "floor.ini";
  return TimeMs([&] {
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    for (size_t done = 0; done < file.bytes.size();) {
      const ssize_t n = write(fd, file.bytes.data() + done, file.bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    // The contents must reach the disk before the rename, or a crash could leave the new name on
    // an incomplete file.
    fsync(fd);
    close(fd);
    rename(temp.c_str(), target.c_str());
    // The rename is a change to the directory, so the directory is synced as well to make the new
    // name last.
    const int dir = open(file.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    fsync(dir);
    close(dir);
  });
}

// A write as the window makes it: the month was shown before, and is shown again after it.
double WriteWithRefreshMs(const BenchFile& file,
                          const std::function<void(EventStore&)>& operation) {
  // Only the operation with its store and the refresh after it are timed. The first refresh fills
  // `data` and the grid beforehand, and the file is restored at the end because the operation
  // changed it and the next figure starts from the original.
  Restore(file);
  MakeOld(file);
  auto data = std::make_shared<DataStore>(file.path);
  MonthGrid grid = Month();
  Refresh(data, grid);
  const double ms = TimeMs([&] {
    EventStore store(data, Format());
    operation(store);
    Refresh(data, grid);
  });
  Restore(file);
  return ms;
}

// One round at one size: every in-process figure once, each next to its floor.
void StoreRound(int records) {
  // The floors are taken several times between the figures: two reads and three writes a round, so
  // 5 rounds give medians of 10 and 15 values.
  const std::string n = std::to_string(records);
  const BenchFile& file = Fresh(records);
  Add("FloorRead/" + n, FloorReadMs(file));

  // A refresh right after a hand edit (new bytes of the same size).
  {
    auto data = std::make_shared<DataStore>(file.path);
    MonthGrid grid = Month();
    Refresh(data, grid);
    std::string edited = file.bytes;
    // "Message= " is 9 characters long, so at + 9 is the first character of the last note. An 'x'
    // becomes 'y' and anything else becomes 'x', so the byte always changes and the size never
    // does. The data needs at least one such line.
    const size_t at = edited.rfind("Message= ");
    edited[at + 9] = edited[at + 9] == 'x' ? 'y' : 'x';
    WriteBytes(file.path, edited);
    Add("RefreshAfterAnEdit/" + n, TimeMs([&] { Refresh(data, grid); }));
    Restore(file);
    // Unchanged since the program last read it: answered without a read.
    MakeOld(file);
    // Takes in the restored file outside the timing, so that the timed refresh below finds nothing
    // new.
    Refresh(data, grid);
    const auto before = data->Take();
    Add("RefreshUnchanged/" + n, TimeMs([&] { Refresh(data, grid); }));
    // 0 when Take() gives the same before and after the refresh, 1 when it doesn't. Table counts
    // any median other than 0 as a miss.
    Add("RefreshUnchangedRead/" + n, data->Take() == before ? 0 : 1);
  }
  Add("FloorRead/" + n, FloorReadMs(file));
  Add("FloorWrite/" + n, FloorWriteMs(file));
  Add("SaveNewDate/" + n, WriteWithRefreshMs(file, [](EventStore& store) {
        store.SaveRecord(2100, 1, 1, {"a new note"}, "0", "15", "day");
      }));
  Add("FloorWrite/" + n, FloorWriteMs(file));
  const Date first = file.firstDate;
  Add("DeleteRecord0/" + n, WriteWithRefreshMs(file, [first](EventStore& store) {
        store.DeleteRecord(first.year, first.month, first.day);
      }));
  Add("FloorWrite/" + n, FloorWriteMs(file));
}

// The window on the 1,000,000 file: a month change (the spin button's click, the grid's refresh
// and a full repaint), in milliseconds per change.
void MonthChangeRound(int records) {
  const BenchFile& file = Aged(records);
  ui::Environment env;
  env.dataDir = file.dir;
  env.format = Format();
  env.today = [] { return QDate(kYear, kMonth, 10); };
  // Set before CreateForms, so that the forms are created with this data directory and a fixed
  // today.
  ui::Env() = env;
  ui::CreateForms();
  // Activating the window could open the event dialog, which has no place in this figure.
  ui::Form1->setAttribute(Qt::WA_ShowWithoutActivating);
  ui::Form1->show();
  // Handles the events that showing the window has queued, so they don't fall into the timed loop.
  QApplication::processEvents();
  QToolButton* up = ui::Form1->findChild<ui::UpDown*>("UpDownMonth")->upButton();
  constexpr int kChanges = 24;
  const double ms = TimeMs([&] {
    for (int i = 0; i < kChanges; ++i) {
      up->click();
      // repaint draws at once; update would only queue the drawing, and its cost would be missing
      // from the figure.
      ui::Form1->repaint();
    }
  });
  // The mean of the 24 changes is stored as one value: 48 ms in all count as 2 ms.
  Add("MonthChange/" + std::to_string(records), ms / kChanges);
  // The forms are global, and the next round creates them again.
  ui::DestroyForms();
}

// One round of the commands and the program's start, each beside its floor.
void ProcessRound(int records, const std::string& icsToImport) {
  const std::string n = std::to_string(records);
  const BenchFile& file = Aged(records);
  const std::string exe = MORVISTO_EXE;
  AddCost("Version", Spawn({exe, "--version"}));
  AddCost("Cat/" + n, Spawn({"cat", file.path}));
  std::vector<std::string> agenda{exe};
  agenda.insert(agenda.end(), kYearAgenda.begin(), kYearAgenda.end());
  AddCost("Agenda/" + n, Spawn(agenda, file.path));
  // The agenda's floor reads the file and also its output (as large as the file or larger),
  // which the agenda has to make: the output of this round, made once more untimed.
  const std::string agendaOut = file.dir + "agenda.txt";
  Spawn(agenda, file.path, agendaOut);
  AddCost("CatAgendaOutput/" + n, Spawn({"cat", agendaOut}));
  Add("AgendaOutput/" + n + ":KiB", FileKiB(agendaOut));
  // A piece of a few hundred of the notes, asked in capitals and with an accent so that it is
  // folded; the notes are ASCII and compared without a conversion.
  AddCost("Search/" + n, Spawn({exe, "--search",
                                "\xc3\x81"
                                "BC"},
                               file.path));
  const std::string ics = file.dir + "export.ics";
  AddCost("Export/" + n, Spawn({exe, "--export-ics", ics}, file.path));
  AddCost("CatData+WriteIcs/" + n, Spawn({"cat", file.path}));
  {
    const Cost write = Spawn({"cat", ics}, {}, file.dir + "copy.ics");
    Add("WriteIcs/" + n + ":cpu", write.cpuMs);
  }
  Add("IcsFile/" + n + ":KiB", FileKiB(ics));
  if (!icsToImport.empty()) {
    const std::string target = file.dir + "imported.ini";
    std::filesystem::remove(target);
    AddCost("Import/" + n, Spawn({exe, "--import-ics", icsToImport}, target));
    Add("Imported/" + n + ":KiB", FileKiB(target));
    AddCost("LibicalParse/" + n, Spawn({MORVISTO_ICAL_PARSE_EXE, icsToImport}));
  }
  const BenchFile& empty = Aged(0);
  AddCost("StartupEmpty", Spawn({StartupBeside(empty)}, {}, {}, empty.dir));
  AddCost("Startup/" + n, Spawn({StartupBeside(file)}, {}, {}, file.dir));
  Aged(records);
}

// ---- the table -------------------------------------------------------------------------------

int g_missed = 0;
int g_unstable = 0;

// What a target's time is divided by, checked per round: a floor (the least the work can cost,
// as reading the same bytes), or the time of another program doing the work (libical's parse),
// which ours may beat.
enum class Against { kFloor, kPeer };

// One target: the median of its rounds' values, their least and greatest, the limit, and
// "holds", "MISSED" or "unstable". A target that is a time against others (`floors`: the times
// it is divided by) is unstable when one of them moved more than twice off its other rounds in
// some round, or, against a floor, when the median ratio is below 1 (nothing runs faster than
// its floor: the floor was not measured as it should): such a run proves nothing either way.
void Line(const std::string& what, const PerRound& figure, double limit, const char* unit,
          const std::string& note = {}, const std::vector<PerRound>& floors = {},
          Against against = Against::kFloor) {
  const std::vector<double> rounds = Rounds(figure);
  const double value = MedianOf(rounds);
  const bool known = value >= 0 && limit >= 0;
  bool unstable = false;
  if (known && !floors.empty()) {
    unstable = against == Against::kFloor && value < 1;
    for (const PerRound& floor : floors) unstable = unstable || Unsteady(floor);
  }
  const char* verdict = !known           ? "NOT MEASURED"
                        : unstable       ? "unstable"
                        : value <= limit ? "holds"
                                         : "MISSED";
  if (known && unstable) {
    ++g_unstable;
  } else if (known && value > limit) {
    ++g_missed;
  }
  const auto [least, most] = rounds.empty()
                                 ? std::pair(-1.0, -1.0)
                                 : std::pair(*std::min_element(rounds.begin(), rounds.end()),
                                             *std::max_element(rounds.begin(), rounds.end()));
  std::printf("%-72s %9.2f %-2s (%.2f-%.2f, %zu rounds) limit %7.2f  %-8s %s\n", what.c_str(),
              value, unit, least, most, rounds.size(), limit, verdict, note.c_str());
}

std::string Fixed(double v, int digits = 2) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", digits, v);
  return text;
}

// "a ms vs b ms", the medians of a target's and its floor's rounds.
std::string Versus(const PerRound& a, const PerRound& b) {
  return Fixed(MedianOf(Rounds(a))) + " ms vs " + Fixed(MedianOf(Rounds(b))) + " ms";
}

void Table() {
  std::printf("\nFigures (medians of the rounds; processor time in ms, memory in KiB)\n");
  for (const auto& [name, values] : g_samples) {
    std::printf("  %-40s %12.3f   (%zu values)\n", name.c_str(), Median(name), values.size());
  }
  std::printf("\nTargets (median of the rounds' ratios, least-greatest in brackets)\n");
  const PerRound version = Of("Version:cpu"), empty = Of("StartupEmpty:cpu");
  for (const std::string n : {"100000", "1000000"}) {
    const PerRound s = Of("Startup/" + n + ":cpu");
    const double factor = n == "100000" ? 1.3 : 3;
    Line("start-up to the filled month, " + n + " / empty file (x)", Ratio(s, empty), factor, "x",
         Versus(s, empty), {empty});
  }
  for (const std::string n : {"100000", "1000000"}) {
    const PerRound cat = Of("Cat/" + n + ":cpu");
    const PerRound catOutput = Of("CatAgendaOutput/" + n + ":cpu");
    const PerRound agendaFloor = Sum({cat, catOutput, version});
    const PerRound agenda = Of("Agenda/" + n + ":cpu");
    Line("--agenda --days 366, " + n + " / (cat file + cat its output + --version) (x)",
         Ratio(agenda, agendaFloor), n == "100000" ? 2 : 3, "x",
         Versus(agenda, agendaFloor) + ", output " +
             Fixed(Median("AgendaOutput/" + n + ":KiB") / 1024, 1) + " MiB",
         {cat, catOutput, version});
    const PerRound floor = Sum({cat, version});
    const PerRound search = Of("Search/" + n + ":cpu");
    Line("--search, " + n + " / (cat file + --version) (x)", Ratio(search, floor),
         n == "100000" ? 2 : 3, "x", Versus(search, floor), {cat, version});
    const PerRound memory = Minus(Of("Agenda/" + n + ":peak"), Of("Version:peak"));
    Line("--agenda memory above --version's, " + n + " / data file (x)",
         Ratio(memory, Of("DataFile/" + n + ":KiB")), 1.5, "x",
         Fixed(MedianOf(Rounds(memory)) / 1024, 1) + " MiB, peak " +
             Fixed(Median("Agenda/" + n + ":peak") / 1024, 1) + " MiB");
  }
  {
    const std::string n = "1000000";
    const PerRound catData = Of("CatData+WriteIcs/" + n + ":cpu");
    const PerRound writeIcs = Of("WriteIcs/" + n + ":cpu");
    const PerRound floor = Sum({catData, writeIcs, version});
    const PerRound exported = Of("Export/" + n + ":cpu");
    Line("--export-ics, " + n + " / (cat file + write of the .ics + --version) (x)",
         Ratio(exported, floor), 3, "x", Versus(exported, floor), {catData, writeIcs, version});
    const PerRound memory = Minus(Of("Export/" + n + ":peak"), Of("Version:peak"));
    Line("--export-ics memory above --version's, " + n + " / data file (x)",
         Ratio(memory, Of("DataFile/" + n + ":KiB")), 1.5, "x",
         "peak " + Fixed(Median("Export/" + n + ":peak") / 1024, 1) + " MiB");
  }
  {
    const std::string n = "100000";
    const PerRound libical = Of("LibicalParse/" + n + ":cpu");
    const PerRound floor = Sum({libical, version});
    const PerRound imported = Of("Import/" + n + ":cpu");
    Line("--import-ics of 100000 events / (libical's parse + --version) (x)",
         Ratio(imported, floor), 2, "x", Versus(imported, floor), {libical, version},
         Against::kPeer);
    const PerRound memory = Minus(Of("Import/" + n + ":peak"), Of("Version:peak"));
    Line("--import-ics memory above --version's / .ics file (x)",
         Ratio(memory, Of("Ics/" + n + ":KiB")), 4, "x",
         "peak " + Fixed(Median("Import/" + n + ":peak") / 1024, 1) + " MiB, data file made " +
             Fixed(Median("Imported/" + n + ":KiB") / 1024, 1) + " MiB");
  }
  for (const std::string n : {"100000", "1000000"}) {
    const PerRound read = Of("FloorRead/" + n), refresh = Of("RefreshAfterAnEdit/" + n);
    Line("refresh after a hand edit, " + n + " / read floor (x)", Ratio(refresh, read), 6, "x",
         Versus(refresh, read), {read});
  }
  for (const std::string n : {"100000", "1000000"}) {
    const PerRound write = Of("FloorWrite/" + n);
    for (const std::string op : {"SaveNewDate", "DeleteRecord0"}) {
      const PerRound ms = Of(op + "/" + n);
      const std::string what =
          op == "SaveNewDate" ? "save of a new date + refresh, " : "delete of record 0 + refresh, ";
      if (n == "100000") {
        Line(what + n + " / write floor (x)", Ratio(ms, write), 2, "x", Versus(ms, write), {write});
      } else {
        const std::vector<double> ratios = Rounds(Ratio(ms, write));
        std::printf("  (beside the targets) %s%s: %s (%.2f x, %.2f-%.2f)%s\n", what.c_str(),
                    n.c_str(), Versus(ms, write).c_str(), MedianOf(ratios),
                    ratios.empty() ? -1 : *std::min_element(ratios.begin(), ratios.end()),
                    ratios.empty() ? -1 : *std::max_element(ratios.begin(), ratios.end()),
                    Unsteady(write) ? " unstable" : "");
      }
    }
  }
  Line("month change in the window, 1000000 (ms, one frame)", Of("MonthChange/1000000"), 16, "ms",
       "issue's earlier figure 1.97 ms");
  for (const std::string n : {"100000", "1000000"}) {
    Line("refresh of an unchanged file, " + n + " (ms, vs read floor)", Of("RefreshUnchanged/" + n),
         Median("FloorRead/" + n), "ms",
         Median("RefreshUnchangedRead/" + n) < 0    ? ""
         : Median("RefreshUnchangedRead/" + n) == 0 ? "no read"
                                                    : "READ AGAIN");
    if (Median("RefreshUnchangedRead/" + n) > 0) ++g_missed;
  }
  const PerRound growth = Ratio(Of("RefreshAfterAnEdit/1000000"), Of("RefreshAfterAnEdit/100000"));
  const PerRound floorGrowth = Ratio(Of("FloorRead/1000000"), Of("FloorRead/100000"));
  const double floorGrowthMedian = MedianOf(Rounds(floorGrowth));
  Line("growth 100000 -> 1000000 of a refresh after an edit (x)", growth, floorGrowthMedian, "x",
       "the read floor grew " + Fixed(floorGrowthMedian) + " x",
       {Of("FloorRead/100000"), Of("FloorRead/1000000")});
  std::printf("\n%d target(s) missed, %d unstable (run again on a quieter machine)\n", g_missed,
              g_unstable);
}

}  // namespace
}  // namespace morvisto::bench

int main(int argc, char* argv[]) {
  using namespace morvisto::bench;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  setenv("LC_ALL", "en_GB.UTF-8", 1);  // dd/MM/yyyy, the format the data is written in
  QApplication app(argc, argv);
  // Every round takes each target and its floor once, so a busy moment slows both; the median
  // and spread need a few rounds.
  constexpr int kLeastRounds = 5;
  int rounds = kLeastRounds;
  std::string only = "store,commands,window";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--only=", 0) == 0) {
      only = arg.substr(7);
    } else {
      rounds = std::max(kLeastRounds, std::atoi(argv[i]));
    }
  }
  const auto runs = [&only](const char* group) {
    return ("," + only + ",").find("," + std::string(group) + ",") != std::string::npos;
  };
  g_rounds = rounds;
  // The events to import: one per day (so that each is added), as the program exports them.
  const BenchFile& perDay = Fresh(100000);
  const std::string importDir = perDay.dir + "import/";
  std::filesystem::create_directories(importDir);
  const std::string perDayData = importDir + "per-day.ini";
  WriteBytes(perDayData, MakeDataFile(100000, true));
  const std::string ics = importDir + "events.ics";
  if (Spawn({MORVISTO_EXE, "--export-ics", ics}, perDayData).cpuMs < 0) return 1;
  Add("Ics/100000:KiB", FileKiB(ics));
  for (const int records : {100000, 1000000}) {
    Add("DataFile/" + std::to_string(records) + ":KiB",
        static_cast<double>(Fresh(records).bytes.size()) / 1024);
  }
  std::printf("Machine: %ld cores; %d rounds\n", sysconf(_SC_NPROCESSORS_ONLN), rounds);
  for (int round = 0; round < rounds; ++round) {
    g_round = round;
    std::fprintf(stderr, "round %d of %d\n", round + 1, rounds);
    for (const int records : {100000, 1000000}) {
      if (runs("store")) StoreRound(records);
      if (runs("commands")) ProcessRound(records, records == 100000 ? ics : std::string());
    }
    if (runs("window")) MonthChangeRound(1000000);
  }
  Table();
  return 0;
}
