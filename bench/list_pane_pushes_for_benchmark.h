// What the list pane benchmarks over a GRID thread measure alike: a second's worth of pushes
// into the pane's rows and the repaint of its middle page, and that page's repaint alone.
// `Pane` is made and destroyed by each benchmark, on the UI thread; its list() is the list
// control its rows are in.

#ifndef BENCH_LIST_PANE_PUSHES_FOR_BENCHMARK_H_
#define BENCH_LIST_PANE_PUSHES_FOR_BENCHMARK_H_

#include <string>

#include <benchmark/benchmark.h>

#include "grid_settle_for_benchmark.h"
#include "list_page_for_benchmark.h"

// The pane's list scrolled to the middle of its `shape.rows` rows; false, with the benchmark
// skipped, when the list shows another count.
template <class Pane>
bool ScrollToMiddleForBenchmark(benchmark::State& state, Pane& pane, const ListShapeForBenchmark& shape) {
  const int shown = pane.list().GetItemCount();
  if (shown != shape.rows) {
    state.SkipWithError(("the list shows " + std::to_string(shown) + " rows").c_str());
    return false;
  }
  ListView_EnsureVisible(pane.list().GetSafeHwnd(), shape.rows / 2, FALSE);
  return true;
}

// Each iteration delivers `pushes` pushes, deliver(pane, row, turn) with the rows spread over
// the list and a turn that counts on, waits for the GRID thread, and paints the page.
template <class Pane, class Deliver>
void PushSecondsForBenchmark(benchmark::State& state, const ListShapeForBenchmark& shape, int pushes, Deliver deliver) {
  Pane pane;
  if (!ScrollToMiddleForBenchmark(state, pane, shape)) return;
  PageCanvasForBenchmark canvas(shape.width, shape.height);
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < pushes; ++i) deliver(pane, (round * 7919 + i * 97) % shape.rows, round + i);
    SettleGridForBenchmark();
    canvas.Paint(pane.list().GetSafeHwnd());
    ++round;
  }
  state.SetItemsProcessed(state.iterations() * pushes);
}

// The pane's middle page alone, painted once an iteration.
template <class Pane>
void PaintPanePagesForBenchmark(benchmark::State& state, const ListShapeForBenchmark& shape) {
  Pane pane;
  ListView_EnsureVisible(pane.list().GetSafeHwnd(), shape.rows / 2, FALSE);
  PageCanvasForBenchmark canvas(shape.width, shape.height);
  for (auto _ : state) canvas.Paint(pane.list().GetSafeHwnd());
}

#endif  // BENCH_LIST_PANE_PUSHES_FOR_BENCHMARK_H_
