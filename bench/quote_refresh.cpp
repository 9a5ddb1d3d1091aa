// The quote board's refresh.
//
// One pass of a 20-row tab whose price and bid/ask records all changed, cells into a sink
// (BM_RefreshPassOfTwentyChangedRows), beside the cache updates alone that come before it
// (BM_CacheUpdatesOfTwentySymbols): the ratio less one is the pass's own share.
//
// The load of a busy terminal (BM_RefreshAndPaintUnderLoad): 500 symbols over five tabs,
// 2,000 price and bid/ask pushes a second into the caches from a thread of their own, and a
// refresh thread that every 250 ms passes over every tab, as each tab's view does, its cells
// written by the grids on the UI thread (this thread); after each pass the visible tab is
// sorted by its Last column, its columns fitted every fourth pass as the view fits them, and
// its page painted. The time of an iteration is one pass's refresh-and-paint, from the
// refresh thread's start to the end of the paint; the counter ui_busy_pct is the share of the
// run's wall time the UI thread spent on messages, sorting, fitting and painting. Beside it,
// BM_PaintOfTheVisibleTab paints the same page with nothing changing: the ratio is what the
// load adds to a paint.
//
// Run with QT_QPA_PLATFORM=offscreen, as the UI tests run.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "list_page_for_benchmark.h"
#include "mfc/afxwin.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_list.h"
#include "quoteboard/quote_board_model.h"
#include "quoteboard/quote_cell_traits.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_info.h"
#include "ui/grid/grid_column_trait_text.h"

namespace {

using Clock = std::chrono::steady_clock;
using testsupport::PutText;

constexpr int kTabs = 5;
constexpr int kRowsPerTab = 100;
constexpr int kPushesPerSecond = 2000;
constexpr auto kPushBatchPeriod = std::chrono::milliseconds(10);
constexpr auto kRefreshPeriod = std::chrono::milliseconds(250);
// The view fits its columns after every fourth pass.
constexpr int kPassesPerFit = 4;
constexpr int kWidth = 1400;
constexpr int kHeight = 900;
constexpr UINT kPassDone = WM_APP + 0x2E01;

// The quote grid's headings after the hidden label, by column number.
constexpr const char16_t* kHeadings[] = {
    u"",     u"Symbol", u"Name", u"Expiry", u"Status", u"BQty", u"Bid",    u"Ask",
    u"AQty", u"Equ",    u"Last", u"Chg",    u"Chg%",   u"LQty", u"P.Close", u"Open",
    u"High", u"Low",    u"Volume", u"Strike", u"C/P", u"Exchange", u"OI", u"Pos",
};

CString Wide(const std::string& text) { return CString(std::u16string(text.begin(), text.end()).c_str()); }

std::string SymbolName(int index) { return "QRB" + std::to_string(10000 + index); }

tagEXCHANGE_SYMBOLDETAILS_LIST_RSP Detail(const std::string& symbol) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  PutText(detail.Symbol, symbol);
  PutText(detail.Exchange, "HKF");
  PutText(detail.EName, symbol + " name");
  PutText(detail.StatusFlag, "00001010000000000000");
  PutText(detail.ATSCode, "1.1");
  detail.DecInPremium = 1;
  detail.TicksPerPoint = 10;
  return detail;
}

// Every field moves with the round, and the stamp is newer than the last round's.
void PushPrice(const std::string& symbol, long long stamp, int round) {
  auto record = boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP>(new tagSYMBOL_PRICEINFO_PRICE_RSP);
  PutText(record->BroadcastSymbol, symbol);
  PutText(record->TimeStamp, std::to_string(stamp));
  record->Count = 1;
  record->LastPrice = 19800 + round % 17;
  record->LastQty = 1 + round % 9;
  record->HighPrice = 19900 + round % 13;
  record->LowPrice = 19700 - round % 11;
  record->OpenPrice = 19750 + round % 7;
  record->Volume = 125000 + round;
  record->EquPrice = 19801 + round % 5;
  record->PrevClosePrice = 19720 + round % 3;
  record->HasOpenBalance = 1;
  record->OpenBalance = 54321 + round;
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(record);
}

void PushBidAsk(const std::string& symbol, long long stamp, int round) {
  auto record = boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP>(new tagSYMBOL_PRICEINFO_BIDASK_RSP);
  PutText(record->BroadcastSymbol, symbol);
  PutText(record->TimeStamp, std::to_string(stamp));
  record->Count = 1;
  record->BidPremium = 19799 + round % 17;
  record->BidDemand = 10 + round % 23;
  record->AskPremium = 19801 + round % 17;
  record->AskDemand = 12 + round % 19;
  CSymbolPriceBidAsk::GetInstance()->UpdatePriceInfoBidAsk(record);
}

CGridColumnTraitText* TraitOf(int column) {
  switch (column) {
    case quote_columns::kBid:
      return CGridColumnTraitBidCell::CreateInstance();
    case quote_columns::kAsk:
      return CGridColumnTraitAskCell::CreateInstance();
    case quote_columns::kLast:
      return CGridColumnTraitLastCell::CreateInstance();
    case quote_columns::kChange:
    case quote_columns::kChangePercent:
      return CGridColumnTraitUpDown::CreateInstance();
    default:
      return CGridColumnTraitText::CreateInstance();
  }
}

// The stamps of all pushes, rising across benchmarks, so that every push is news.
std::atomic<long long> g_stamp{1};

// 1. One refresh pass of 20 rows ------------------------------------------------------------

constexpr int kPassRows = 20;

std::vector<std::string> PassSymbols() {
  std::vector<std::string> symbols;
  for (int i = 0; i < kPassRows; ++i) symbols.push_back(SymbolName(i));
  return symbols;
}

void ChangeAll(const std::vector<std::string>& symbols, int round) {
  for (const std::string& symbol : symbols) {
    const long long stamp = g_stamp++;
    PushPrice(symbol, stamp, round);
    PushBidAsk(symbol, stamp, round);
  }
}

void BM_CacheUpdatesOfTwentySymbols(benchmark::State& state) {
  const std::vector<std::string> symbols = PassSymbols();
  int round = 0;
  for (auto _ : state) ChangeAll(symbols, ++round);
  state.SetItemsProcessed(state.iterations() * kPassRows);
}
BENCHMARK(BM_CacheUpdatesOfTwentySymbols)->Unit(benchmark::kMicrosecond);

void BM_RefreshPassOfTwentyChangedRows(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  CQuoteBoardModel model;
  long long cells = 0;
  CString last_text;
  model.SetRowAddedCallback([](const CQuoteBoardModel::Row&) {});
  model.SetCellTextCallback([&](const CQuoteBoardModel::Row&, int, const CString& text) {
    ++cells;
    last_text = text;
  });
  const std::vector<std::string> symbols = PassSymbols();
  for (const std::string& symbol : symbols) model.AddSymbol(Detail(symbol), -2);
  int round = 0;
  ChangeAll(symbols, ++round);
  model.RefreshFromPriceCaches();
  cells = 0;
  for (auto _ : state) {
    ChangeAll(symbols, ++round);
    benchmark::DoNotOptimize(model.RefreshFromPriceCaches());
  }
  benchmark::DoNotOptimize(last_text);
  if (cells < state.iterations() * kPassRows * 10) state.SkipWithError("the pass sent too few cells");
  state.counters["cells_per_pass"] = static_cast<double>(cells) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kPassRows);
  model.UnregisterAll();
}
BENCHMARK(BM_RefreshPassOfTwentyChangedRows)->Unit(benchmark::kMicrosecond);

// 2. The loaded terminal ----------------------------------------------------------------------

// One tab: its model and grid, the grid's rows wired to the model as the list pane wires them.
struct Tab {
  Tab(CWnd& parent, int index, bool visible) {
    grid.Create(WS_CHILD | (visible ? WS_VISIBLE : 0) | LVS_REPORT | LVS_SHOWSELALWAYS,
                CRect(0, 0, kWidth, kHeight), &parent, 0xE900 + index);
    grid.SetExtendedStyle(grid.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    grid.InsertHiddenLabelColumn();
    for (const char16_t* heading : kHeadings) {
      const int column = grid.GetColumnCount();
      grid.InsertColumnTrait(column, heading, column == quote_columns::kSymbol + 1 ? LVCFMT_LEFT : LVCFMT_CENTER,
                             60, column, TraitOf(column));
    }
    grid.SetReorderCallback([this] { ReindexRows(); });
    model.SetRowAddedCallback([this](const CQuoteBoardModel::Row& row) {
      const int at = grid.GetItemCount();
      grid.InsertItem(at, u"");
      const QuoteRowData& data = row->GetData();
      grid.SetItemText(at, quote_columns::kSymbol, Wide(data.symbol));
      grid.SetItemText(at, quote_columns::kSymbol + 1, CString(data.englishName));
      grid.SetItemText(at, quote_columns::kExchange, u"HKF");
      grid.SetItemData(at, reinterpret_cast<DWORD_PTR>(row.get()));
      row->SetListIndex(at);
    });
    model.SetCellTextCallback([this](const CQuoteBoardModel::Row& row, int column, const CString& text) {
      grid.QueueCellText(row, column, text);
    });
    for (int i = 0; i < kRowsPerTab; ++i) model.AddSymbol(Detail(SymbolName(index * kRowsPerTab + i)), -2);
  }
  ~Tab() {
    model.UnregisterAll();
    grid.DestroyWindow();
  }
  void ReindexRows() {
    for (int row = 0; row < grid.GetItemCount(); ++row) {
      if (auto* item = reinterpret_cast<CQuoteBoardItem*>(grid.GetItemData(row))) item->SetListIndex(row);
    }
  }
  // What the view's refresh thread does for its tab.
  void RefreshPass() {
    grid.WriteCellsAfter([this] { model.RefreshFromPriceCaches(); });
  }

  CQuoteBoardModel model;
  CQuoteBoardList grid;
};

// The pushes: kPushesPerSecond records a second, price and bid/ask in turn, over all symbols.
class PushFeeder {
 public:
  explicit PushFeeder(int symbols) : symbols_(symbols) {
    thread_ = std::thread([this] { Run(); });
  }
  ~PushFeeder() {
    stop_ = true;
    thread_.join();
  }
  long long pushes() const { return pushes_.load(); }

 private:
  void Run() {
    constexpr int per_batch = kPushesPerSecond * kPushBatchPeriod.count() / 1000;
    std::vector<std::string> names;
    for (int i = 0; i < symbols_; ++i) names.push_back(SymbolName(i));
    int next = 0;
    int round = 0;
    auto due = Clock::now();
    while (!stop_) {
      for (int i = 0; i < per_batch; ++i) {
        const long long stamp = g_stamp++;
        if (i % 2 == 0) {
          PushPrice(names[next], stamp, ++round);
        } else {
          PushBidAsk(names[next], stamp, round);
          next = (next + 1) % symbols_;
        }
      }
      pushes_ += per_batch;
      due += kPushBatchPeriod;
      std::this_thread::sleep_until(due);
    }
  }

  const int symbols_;
  std::atomic<bool> stop_{false};
  std::atomic<long long> pushes_{0};
  std::thread thread_;
};

// Every kRefreshPeriod, a pass over every tab; then a kPassDone message to `window`.
class RefreshThread {
 public:
  RefreshThread(std::vector<std::unique_ptr<Tab>>& tabs, HWND window) : tabs_(tabs), window_(window) {
    thread_ = std::thread([this] { Run(); });
  }
  // A pass may be waiting for this thread to write its cells: the messages are answered
  // until the thread ends.
  ~RefreshThread() {
    stop_ = true;
    while (!finished_) {
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      MSG message;
      while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageW(&message);
    }
    thread_.join();
  }
  Clock::time_point pass_start() const { return Clock::time_point(Clock::duration(start_.load())); }

 private:
  void Run() {
    auto due = Clock::now() + kRefreshPeriod;
    while (!stop_) {
      std::this_thread::sleep_until(due);
      due += kRefreshPeriod;
      if (stop_) break;
      start_ = Clock::now().time_since_epoch().count();
      for (auto& tab : tabs_) tab->RefreshPass();
      ::PostMessageW(window_, kPassDone, 0, 0);
    }
    finished_ = true;
  }

  std::vector<std::unique_ptr<Tab>>& tabs_;
  const HWND window_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> finished_{false};
  std::atomic<Clock::duration::rep> start_{0};
  std::thread thread_;
};

// Dispatches this thread's messages until a kPassDone arrives; adds the time spent on them.
bool PumpUntilPassDone(Clock::duration& busy) {
  const auto give_up = Clock::now() + 20 * kRefreshPeriod;
  while (Clock::now() < give_up) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
    const auto woke = Clock::now();
    bool done = false;
    MSG message;
    while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == kPassDone) {
        done = true;
        continue;
      }
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    busy += Clock::now() - woke;
    if (done) return true;
  }
  return false;
}

CWnd* MakeParent() {
  auto* parent = new CWnd;
  parent->CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr);
  return parent;
}

void SortByLast(Tab& tab) {
  tab.grid.CGridListCtrlEx::SortColumn(quote_columns::kLast, false);
  tab.ReindexRows();
}

void BM_RefreshAndPaintUnderLoad(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  std::unique_ptr<CWnd> parent(MakeParent());
  std::vector<std::unique_ptr<Tab>> tabs;
  for (int i = 0; i < kTabs; ++i) tabs.emplace_back(new Tab(*parent, i, i == 0));
  Tab& visible = *tabs.front();
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  {
    PushFeeder warm_up(kTabs * kRowsPerTab);
    std::this_thread::sleep_for(kRefreshPeriod);
  }
  for (auto& tab : tabs) tab->RefreshPass();
  visible.grid.FitAllColumns(TRUE);

  PushFeeder feeder(kTabs * kRowsPerTab);
  RefreshThread refresher(tabs, parent->GetSafeHwnd());
  Clock::duration busy{};
  double worst_ms = 0;
  int passes = 0;
  const long long pushes_before = feeder.pushes();
  const auto run_start = Clock::now();
  for (auto _ : state) {
    if (!PumpUntilPassDone(busy)) {
      state.SkipWithError("no refresh pass arrived");
      break;
    }
    const auto ui_start = Clock::now();
    SortByLast(visible);
    if (++passes % kPassesPerFit == 0) visible.grid.FitAllColumns(FALSE);
    canvas.Paint(visible.grid.GetSafeHwnd());
    const auto end = Clock::now();
    busy += end - ui_start;
    const double seconds = std::chrono::duration<double>(end - refresher.pass_start()).count();
    worst_ms = std::max(worst_ms, seconds * 1000);
    state.SetIterationTime(seconds);
  }
  const double wall = std::chrono::duration<double>(Clock::now() - run_start).count();
  state.counters["ui_busy_pct"] = 100.0 * std::chrono::duration<double>(busy).count() / wall;
  state.counters["worst_ms"] = worst_ms;
  state.counters["pushes_per_s"] = static_cast<double>(feeder.pushes() - pushes_before) / wall;
  state.counters["cells_written"] = static_cast<double>(visible.grid.GetWrittenCellCount());
  state.SetItemsProcessed(state.iterations() * kTabs * kRowsPerTab);
  tabs.clear();
  parent->DestroyWindow();
}
BENCHMARK(BM_RefreshAndPaintUnderLoad)->Iterations(24)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PaintOfTheVisibleTab(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  std::unique_ptr<CWnd> parent(MakeParent());
  Tab tab(*parent, 0, true);
  ChangeAll([] {
    std::vector<std::string> symbols;
    for (int i = 0; i < kRowsPerTab; ++i) symbols.push_back(SymbolName(i));
    return symbols;
  }(), 1);
  tab.RefreshPass();
  tab.grid.FitAllColumns(TRUE);
  SortByLast(tab);
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(tab.grid.GetSafeHwnd());
  state.SetItemsProcessed(state.iterations());
  parent->DestroyWindow();
}
BENCHMARK(BM_PaintOfTheVisibleTab)->Unit(benchmark::kMillisecond);

}  // namespace
