// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the window beside the bare toolkit floor (the same controls with
// no colours, fonts, icon or logic), and the repaint after a click on the
// calculate button. Runs on the offscreen platform unless QT_QPA_PLATFORM
// names another, e.g. xcb under Xvfb.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/bare_window.h"
#include "bench/medians.h"
#include "ui/window/main_form.h"

namespace velmira {
namespace {

// Notes the first paint event of the widget it watches.
class PaintWatcher : public QObject {
 public:
  explicit PaintWatcher(QWidget* widget) { widget->installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// Processes events until the widget has been painted; the paint event comes
// from the expose of the shown window, or from an update.
void WaitForPaint(const PaintWatcher& watcher) {
  while (!watcher.painted) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_BareWindowFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    auto window = BareWindow();
    PaintWatcher watcher(window.get());
    window->show();
    WaitForPaint(watcher);
    state.PauseTiming();
    window.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareWindowFirstPaint)->Unit(benchmark::kMicrosecond);

void BM_MainFormFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    auto form = std::make_unique<MainForm>();
    PaintWatcher watcher(form.get());
    form->OnLoad();
    form->show();
    WaitForPaint(watcher);
    state.PauseTiming();
    form.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainFormFirstPaint)->Unit(benchmark::kMicrosecond);

// From the mouse click on "Изчисли" to the repainted result cells.
void BM_CalculateClickRepaint(benchmark::State& state) {
  MainForm form;
  form.OnLoad();
  {
    PaintWatcher shown(&form);
    form.show();
    WaitForPaint(shown);
  }
  form.text2(1)->setText(QStringLiteral("3"));
  double worstMs = 0;
  bool even = false;
  for (auto _ : state) {
    // The radius changes each time, so every click repaints the row.
    state.PauseTiming();
    even = !even;
    form.text2(0)->setText(even ? QStringLiteral("2") : QStringLiteral("3"));
    QCoreApplication::processEvents();
    auto watcher = std::make_unique<PaintWatcher>(form.text2(3));
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    QTest::mouseClick(form.command1(0), Qt::LeftButton);
    WaitForPaint(*watcher);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    if (took.count() > worstMs) worstMs = took.count();
    state.PauseTiming();
    watcher.reset();
    state.ResumeTiming();
  }
  state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_CalculateClickRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmira

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);

  const velmira::Medians m = velmira::RunBenchmarksForMedians(argc, argv);

  std::printf("\nMedians compared within this run:\n");
  if (m.count("BM_MainFormFirstPaint") != 0 && m.count("BM_BareWindowFirstPaint") != 0) {
    // Warm: the toolkit's one-time costs are paid before the first run, so
    // this is the window's own work beside the floor's. The start-up target
    // is for a whole process: scripts/measure-startup.sh.
    std::printf("%-44s %6.3f\n", "window to first paint, warm / bare window",
                m.at("BM_MainFormFirstPaint") / m.at("BM_BareWindowFirstPaint"));
  }
  if (m.count("BM_CalculateClickRepaint") != 0) {
    std::printf("%-44s %6.3f ms  (target <= 16 ms)\n", "click on calculate to repaint",
                m.at("BM_CalculateClickRepaint") / 1000.0);
  }
  return 0;
}
