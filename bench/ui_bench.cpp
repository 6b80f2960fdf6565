// SPDX-License-Identifier: MIT
// A month change in the running main window: the spin button's click, the grid's refresh and a
// full repaint of the window.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QToolButton>

#include "bench_files.h"
#include "data_gen.h"
#include "ui/Morvisto1.h"
#include "ui/app.h"
#include "ui/forms.h"
#include "ui/up_down.h"

namespace morvisto::bench {
namespace {

void MonthChangeInTheWindow(benchmark::State& state) {
  const BenchFile& file = Aged(static_cast<int>(state.range(0)));
  ui::Environment env;
  env.dataDir = file.dir;
  env.format = Format();
  env.today = [] { return QDate(kYear, kMonth, 10); };
  ui::Env() = env;
  ui::CreateForms();
  // Shown without activation: the first activation could open the event dialog.
  ui::Form1->setAttribute(Qt::WA_ShowWithoutActivating);
  ui::Form1->show();
  QApplication::processEvents();
  QToolButton* up = ui::Form1->findChild<ui::UpDown*>("UpDownMonth")->upButton();
  for (auto _ : state) {
    up->click();
    ui::Form1->repaint();
  }
  ui::DestroyForms();
}

BENCHMARK(MonthChangeInTheWindow)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace morvisto::bench
