// One quote tab holding many symbols (500, 2,000 and 5,000 rows), sorted by its Last column.
//
// BM_QuoteTabPass: the UI thread's whole work for one refresh pass under 10,000 pushes a
// second (2,500 price and bid/ask records a 250 ms pass, so the pass changes 1,250 rows, or
// all of a smaller tab): writing the cells the pass sent, re-sorting the rows by Last,
// fitting the columns, as the view does once a second, and painting the page. The refresh
// itself runs on a thread of its own, as the view's does; the UI thread writes its cells when
// it ends, which the counter cells_ms gives apart (with cells_per_pass, the texts written).
// The page is painted once a pass, by the benchmark: the pump leaves the grid's WM_PAINT to
// that paint. BM_QuoteTabPaintAlone paints the same page with nothing changing; the ratio is
// what a pass costs the UI thread against its paint.
//
// BM_QuoteCellTextWrites: one text's write against its copy, in the same iterations.
//
// Run with QT_QPA_PLATFORM=offscreen, as the UI tests run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "list_page_for_benchmark.h"
#include "mfc/afxwin.h"
#include "quote_page_for_benchmark.h"
#include "testsupport/recording_broadcasts_for_testing.h"

namespace {

using namespace quote_page;
using Clock = std::chrono::steady_clock;

constexpr int kRecordsPerPass = 2500;
constexpr UINT kPassDone = WM_APP + 0x2E02;

// Prices spread over the symbols and moving with the round, so that a pass moves rows across
// the order and some of them tie.
void PushRow(int symbol, int round) {
  const std::string name = SymbolName(symbol);
  const long long stamp = g_stamp++;
  auto price = boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP>(new tagSYMBOL_PRICEINFO_PRICE_RSP);
  PutText(price->BroadcastSymbol, name);
  PutText(price->TimeStamp, std::to_string(stamp));
  price->Count = 1;
  price->LastPrice = 1000 + (symbol * 7919 + round * 104729) % 60000;
  price->LastQty = 1 + (symbol + round) % 9;
  price->HighPrice = price->LastPrice + 150;
  price->LowPrice = price->LastPrice - 150;
  price->OpenPrice = price->LastPrice - 20 + round % 40;
  price->Volume = 125000 + round * 3 + symbol;
  price->EquPrice = price->LastPrice + 1;
  price->PrevClosePrice = price->LastPrice - 80 + symbol % 160;
  price->HasOpenBalance = 1;
  price->OpenBalance = 54321 + round;
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(price);
  auto bid_ask = boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP>(new tagSYMBOL_PRICEINFO_BIDASK_RSP);
  PutText(bid_ask->BroadcastSymbol, name);
  PutText(bid_ask->TimeStamp, std::to_string(stamp));
  bid_ask->Count = 1;
  bid_ask->BidPremium = price->LastPrice - 1;
  bid_ask->BidDemand = 10 + (symbol + round) % 23;
  bid_ask->AskPremium = price->LastPrice + 1;
  bid_ask->AskDemand = 12 + (symbol + round) % 19;
  CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(bid_ask);
}

// The refresh thread of a tab: `pass` whenever asked, then kPassDone to `window`.
class PassThread {
 public:
  PassThread(std::function<void()> pass, HWND window)
      : pass_(std::move(pass)), window_(window), thread_([this] { Run(); }) {}
  ~PassThread() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }
  void Start() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      ++asked_;
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    int done = 0;
    while (true) {
      {
        std::unique_lock<std::mutex> hold(lock_);
        wake_.wait(hold, [&] { return stop_ || asked_ > done; });
        if (stop_) return;
      }
      ++done;
      pass_();
      ::PostMessageW(window_, kPassDone, 0, 0);
    }
  }

  const std::function<void()> pass_;
  const HWND window_;
  std::mutex lock_;
  std::condition_variable wake_;
  bool stop_ = false;
  int asked_ = 0;
  std::thread thread_;
};

// The UI thread's work once a pass's cells are written, a function of its own, kept out of
// line so that instruction counts can be taken of it alone (valgrind --tool=callgrind
// --toggle-collect='*PassThrough*'). The page's paint leaves it valid, as its WM_PAINT would.
[[gnu::noinline]] void PassThroughSortFitAndPaint(Tab& tab, PageCanvasForBenchmark& canvas) {
  SortByLast(tab);
  tab.grid.FitAllColumns(FALSE);
  canvas.Paint(tab.grid.GetSafeHwnd());
  ::ValidateRect(tab.grid.GetSafeHwnd(), nullptr);
}

// A tab of `rows` symbols whose rows hold prices, sorted by Last and fitted.
struct SortedTab {
  explicit SortedTab(int rows) : parent(MakeParent()), tab(*parent, 0, true, rows) {
    for (int i = 0; i < rows; ++i) PushRow(i, 0);
    tab.RefreshPass();
    tab.grid.FitAllColumns(TRUE);
    SortByLast(tab);
  }
  ~SortedTab() { parent->DestroyWindow(); }

  testsupport::RecordingDelegateForTesting delegate;
  std::unique_ptr<CWnd> parent;
  Tab tab;
};

// Starts a pass and serves this thread's messages until it is done, leaving the grid's paint
// to the benchmark; `busy` is the time the messages took. False, with the benchmark's error,
// when no pass came.
bool RunPass(PassThread& pass, benchmark::State& state, double& busy) {
  pass.Start();
  Clock::duration served{};
  if (!PumpUntilPosted(kPassDone, std::chrono::seconds(20), served, Paints::kLeave)) {
    state.SkipWithError("no refresh pass arrived");
    return false;
  }
  busy = std::chrono::duration<double>(served).count();
  return true;
}

double PerIteration(double total, const benchmark::State& state) {
  return total / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

void BM_QuoteTabPass(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  SortedTab sorted(rows);
  Tab& tab = sorted.tab;
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  PassThread pass([&tab] { tab.RefreshPass(); }, sorted.parent->GetSafeHwnd());
  const int changed_rows = std::min(rows, kRecordsPerPass / 2);
  int next = 0;
  int round = 0;
  double worst = 0;
  double cells_total = 0;
  const long long written_before = tab.grid.GetWrittenCellCount();
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < changed_rows; ++i) {
      PushRow(next, round);
      next = (next + 1) % rows;
    }
    double cells = 0;
    if (!RunPass(pass, state, cells)) break;
    const auto start = Clock::now();
    PassThroughSortFitAndPaint(tab, canvas);
    const double seconds = cells + std::chrono::duration<double>(Clock::now() - start).count();
    worst = std::max(worst, seconds);
    cells_total += cells;
    state.SetIterationTime(seconds);
  }
  state.counters["worst_ms"] = worst * 1000;
  state.counters["cells_ms"] = PerIteration(cells_total * 1000, state);
  state.counters["changed_rows"] = changed_rows;
  state.counters["cells_per_pass"] =
      PerIteration(static_cast<double>(tab.grid.GetWrittenCellCount() - written_before), state);
  state.SetItemsProcessed(state.iterations() * changed_rows);
}
BENCHMARK(BM_QuoteTabPass)->Arg(500)->Arg(2000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The texts of a pass at 5,000 rows: 15 cells of each of 1,250 rows, shaped as the rows show
// them (quantities, prices, changes, volumes).
struct PassTexts {
  struct Cell {
    CQuoteBoardList::Row row;
    int column;
    CString text;
  };
  explicit PassTexts(const std::vector<CQuoteBoardModel::Row>& rows) {
    using namespace quote_columns;
    static constexpr int kColumns[] = {kBidQty, kBid,    kAsk,           kAskQty,  kEquilibrium,
                                       kLast,   kChange, kChangePercent, kLastQty, kPreviousClose,
                                       kOpen,   kHigh,   kLow,           kVolume,  kOpenInterest};
    for (int i = 0; i < static_cast<int>(rows.size()) && i < kRecordsPerPass / 2; ++i) {
      for (const int column : kColumns) cells.push_back({rows[static_cast<size_t>(i)], column, TextOf(column, i)});
    }
  }
  static CString TextOf(int column, int row) {
    CString text;
    switch (column) {
      case quote_columns::kBidQty:
      case quote_columns::kAskQty:
      case quote_columns::kLastQty:
        text.Format(u"%d", 1 + row % 40);
        break;
      case quote_columns::kChange:
        text.Format(u"%d.0", row % 140 - 70);
        break;
      case quote_columns::kChangePercent:
        text.Format(u"%.2f%%", (row % 140 - 70) / 100.0);
        break;
      case quote_columns::kVolume:
        text.Format(u"%d.%03dK", 125 + row % 10, (row * 7) % 1000);
        break;
      default:
        text.Format(u"%d,%03d.0", 9 + row % 2, (row * 7 + column) % 1000);
        break;
    }
    return text;
  }
  std::vector<Cell> cells;
};

// One text's write against its copy, in the same iterations: a refresh thread queues a pass's
// texts and the grid writes them on this thread (the manual time, and write_ns a text), and
// the same texts are copied here (copy_ns a text). write_per_copy is the ratio.
void BM_QuoteCellTextWrites(benchmark::State& state) {
  SortedTab sorted(5000);
  Tab& tab = sorted.tab;
  const PassTexts texts(tab.model.SnapshotRows());
  PassThread pass(
      [&] {
        tab.grid.WriteCellsAfter([&] {
          for (const PassTexts::Cell& cell : texts.cells) tab.grid.QueueCellText(cell.row, cell.column, cell.text);
        });
      },
      sorted.parent->GetSafeHwnd());
  std::vector<CString> copies;
  copies.reserve(texts.cells.size());
  double copying = 0;
  double writing = 0;
  for (auto _ : state) {
    copies.clear();
    const auto copy_start = Clock::now();
    for (const PassTexts::Cell& cell : texts.cells) copies.push_back(cell.text);
    copying += std::chrono::duration<double>(Clock::now() - copy_start).count();
    benchmark::DoNotOptimize(copies.data());
    double seconds = 0;
    if (!RunPass(pass, state, seconds)) break;
    writing += seconds;
    state.SetIterationTime(seconds);
  }
  const double texts_written = static_cast<double>(texts.cells.size()) *
                               static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["texts"] = static_cast<double>(texts.cells.size());
  state.counters["write_ns"] = writing * 1e9 / texts_written;
  state.counters["copy_ns"] = copying * 1e9 / texts_written;
  state.counters["write_per_copy"] = copying > 0 ? writing / copying : 0;
  state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(texts.cells.size()));
}
BENCHMARK(BM_QuoteCellTextWrites)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_QuoteTabPaintAlone(benchmark::State& state) {
  SortedTab sorted(static_cast<int>(state.range(0)));
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(sorted.tab.grid.GetSafeHwnd());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuoteTabPaintAlone)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
