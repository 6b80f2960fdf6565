// SPDX-License-Identifier: MIT
// iCalendar import read in memory: one event with a SUMMARY of one long line, and many small
// events. The bytes per second of each row stay level when the time grows with the size.
#include <benchmark/benchmark.h>

#include <string>

#include "app/ical.h"

namespace morvisto::bench {
namespace {

std::string Calendar(const std::string& events) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//bench//EN\r\n" + events +
         "END:VCALENDAR\r\n";
}

// One all-day event whose SUMMARY is a line of `state.range(0)` KiB.
void ImportOneLongLine(benchmark::State& state) {
  const std::string text =
      Calendar("BEGIN:VEVENT\r\nUID:1@bench\r\nDTSTART;VALUE=DATE:20260101\r\nSUMMARY:" +
               std::string(static_cast<size_t>(state.range(0)) * 1024, 'a') + "\r\nEND:VEVENT\r\n");
  for (auto _ : state) {
    const app::IcsRead read = app::ReadIcs(text);
    if (read.events.size() != 1) state.SkipWithError("the event was not read");
    benchmark::DoNotOptimize(read.events.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// `state.range(0)` events on days one after another, every tenth repeating every two weeks.
void ImportManyEvents(benchmark::State& state) {
  std::string events;
  for (int i = 0; i < state.range(0); ++i) {
    char start[16];
    std::snprintf(start, sizeof start, "%04d%02d%02d", 1900 + i / 336, 1 + i / 28 % 12, 1 + i % 28);
    events += "BEGIN:VEVENT\r\nUID:" + std::to_string(i) +
              "@bench\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:" + start + "\r\n" +
              (i % 10 == 0 ? "RRULE:FREQ=WEEKLY;INTERVAL=2\r\n" : "") + "SUMMARY:Event number " +
              std::to_string(i) + " with a few words\r\nEND:VEVENT\r\n";
  }
  const std::string text = Calendar(events);
  for (auto _ : state) {
    const app::IcsRead read = app::ReadIcs(text);
    if (read.events.size() != static_cast<size_t>(state.range(0))) {
      state.SkipWithError("not every event was read");
    }
    benchmark::DoNotOptimize(read.events.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

BENCHMARK(ImportOneLongLine)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportManyEvents)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvisto::bench
