// Painting the option chain's page.
//
// The chain view's grid with its three-row header and the underlying's strip, 40 strikes
// whose calls and puts all have prices, bid/ask and statistics, the Greeks shown (31
// columns), painted whole, header included (BM_OptionChainPageWithItsHeader); beside it the
// quote grid's page of the same size, also with its header (BM_QuoteGridPageWithItsHeader).
// The target: the chain within 1.5 times the quote grid.
//
// Run with QT_QPA_PLATFORM=offscreen, as the UI tests run.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "mfc/view.h"
#include "module/quoteboard_module.h"
#include "option_chain_for_benchmark.h"
#include "quote_page_for_benchmark.h"
#include "quoteboard/multi_head_ctrl.h"
#include "quoteboard/option_list_view.h"
#include "quoteboard/option_price.h"
#include "torviapi/df_records.h"

namespace {

// Shared by the loading, the fill and the row check, so the three agree. A strike is one row
// holding a call and a put: 40 strikes make 40 rows but 80 series.
constexpr int kChainStrikes = 40;

// The page and its header, painted through the window system as a repaint paints them.
void PaintWhole(CWnd& window) {
  // RDW_UPDATENOW makes the painting happen before the call returns. With RDW_INVALIDATE alone,
  // the timed loop would measure little more than marking the area dirty.
  window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// A price record of `name` around `last`, and a bid/ask record around `mid`.
boost::shared_ptr<tagSYMBOL_PRICEINFO_PRICE_RSP> PriceOf(const std::string& name, double last, double volume) {
  auto price = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
  testsupport::PutText(price->BroadcastSymbol, name);
  price->Count = 1;
  price->LastPrice = last;
  price->HighPrice = last + 20;
  price->LowPrice = last - 10;
  price->Volume = volume;
  price->PrevClosePrice = last - 1.75;
  price->HasOpenBalance = 1;
  price->OpenBalance = 5000;
  return price;
}

// The spread is always 2.5: a mid of 101.5 gives a bid of 100.25 and an ask of 102.75. The ask's
// demand is one above the bid's, so the two cells differ.
boost::shared_ptr<tagSYMBOL_PRICEINFO_BIDASK_RSP> BidAskOf(const std::string& name, double mid, int demand) {
  auto bidask = boost::make_shared<tagSYMBOL_PRICEINFO_BIDASK_RSP>();
  testsupport::PutText(bidask->BroadcastSymbol, name);
  bidask->Count = 1;
  bidask->BidPremium = mid - 1.25;
  bidask->AskPremium = mid + 1.25;
  bidask->BidDemand = demand;
  bidask->AskDemand = demand + 1;
  return bidask;
}

// Gathers both record sets in one walk over the series, then applies the prices before the
// statistics. The model must already hold the chain's series.
void FillChain(OptionsPriceModel& model) {
  std::vector<OptionsPriceModel::SeriesRecords> records;
  std::vector<tagCLIENT_SYMBOL_OPTIONS_STAT_ROW> stats;
  for (int strike = 0; strike < kChainStrikes; ++strike) {
    for (const bool put : {false, true}) {
      const std::string name = option_chain_bench::SeriesName(put, strike);
      // A strike's call and put get the same figures. The last strike, 39, has a last price of
      // 140.25, a volume of 1039, a bid of 139.25 for 44 and an ask of 141.75 for 45.
      records.push_back({PriceOf(name, 101.25 + strike, 1000 + strike), BidAskOf(name, 101.5 + strike, 5 + strike)});
      tagCLIENT_SYMBOL_OPTIONS_STAT_ROW stat{};
      testsupport::PutText(stat.Symbol, name);
      stat.StrikePrice = 10000 + 100.0 * strike;
      stat.B_ImpVol = 0.2125;
      stat.A_ImpVol = 0.2275;
      stat.Vega = 12.345;
      stat.Theta = -3.21;
      stat.Gamma = 0.0012;
      stat.Delta = put ? -0.45 : 0.55;
      stats.push_back(stat);
    }
  }
  model.ApplySeriesRecords(records);
  tagCLIENT_SYMBOL_OPTIONS_STAT_RSP statistics;
  // Count and the array below take their size from the same vector, 80 for 40 strikes. They must
  // stay equal, since Items is a bare pointer that carries no length.
  statistics.Count = static_cast<int>(stats.size());
  statistics.Items = new tagCLIENT_SYMBOL_OPTIONS_STAT_ROW[stats.size()];
  std::copy(stats.begin(), stats.end(), statistics.Items);
  model.ApplyOptionsStat(statistics);
}

boost::shared_ptr<UnderlyingOptionPrice> Underlying() {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP record;
  testsupport::PutText(record.Symbol, "BOF4");
  testsupport::PutText(record.Exchange, "HKF");
  record.DecInPremium = 0;
  auto detail = boost::make_shared<SymbolDetail>();
  detail->LoadFromRecord(record);
  auto underlying = boost::make_shared<UnderlyingOptionPrice>();
  underlying->SetSymbolDetail(detail);
  underlying->UpdateByPrice(PriceOf("BOF4", 12050, 54321));
  underlying->UpdateByBidAsk(BidAskOf("BOF4", 12050, 7));
  return underlying;
}

// All loading and layout comes before the loop, so an iteration is one repaint of a grid that is
// already filled. The chain is declared before the parent window and so is destroyed after it,
// which keeps the document alive as long as the view's window.
void BM_OptionChainPageWithItsHeader(benchmark::State& state) {
  option_chain_bench::LoadedChain chain(kChainStrikes);
  std::unique_ptr<CWnd> parent(quote_page::MakeParent());
  CCreateContext context;
  context.m_pCurrentDoc = &chain.document;
  // Not deleted here: an MFC view deletes itself once its window is destroyed, which destroying
  // the parent brings about.
  auto* view = new COptionListView;
  {
    quoteboard::ScopedQuoteBoardResources resources;
    if (!view->Create(nullptr, u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, quote_page::kWidth, quote_page::kHeight),
                      parent.get(), 1, &context)) {
      state.SkipWithError("no chain view");
      return;
    }
  }
  // Called by hand because there is no frame window here to send the initial update.
  view->OnInitialUpdate();
  chain.Load();
  FillChain(*chain.document.GetModel());
  view->ShowGreeks(true);
  view->SetUnderlying(Underlying());
  // Fitted only after the prices, the Greeks' columns and the underlying are in, so the layout
  // timed is the finished one.
  view->GetList().FitColumns(TRUE);
  // Without this check a chain that failed to load would time an almost empty grid and report a
  // flattering figure.
  if (chain.document.GetRowCount() != kChainStrikes || view->GetList().GetItemCount() != kChainStrikes) {
    state.SkipWithError("the chain has not its rows");
    return;
  }
  for (auto _ : state) PaintWhole(view->GetList());
  // The counters record how much each page showed, so the two benchmarks' times can be compared
  // knowing their columns and rows.
  state.counters["columns"] = view->GetList().GetColumnCount();
  state.counters["rows_shown"] = view->GetList().GetCountPerPage();
  state.SetItemsProcessed(state.iterations());
  chain.document.CloseModel();
  parent->DestroyWindow();
}
BENCHMARK(BM_OptionChainPageWithItsHeader)->Unit(benchmark::kMillisecond);

// Uses the same PaintWhole and the same counters as the chain's benchmark, so the ratio of the two
// times reflects the grids and not the way they are measured.
void BM_QuoteGridPageWithItsHeader(benchmark::State& state) {
  testsupport::RecordingDelegateForTesting delegate;
  std::unique_ptr<CWnd> parent(quote_page::MakeParent());
  quote_page::Tab tab(*parent, 0, true);
  std::vector<std::string> symbols;
  for (int i = 0; i < quote_page::kRowsPerTab; ++i) symbols.push_back(quote_page::SymbolName(i));
  // The values change before the refresh pass, and the column fit and the sort follow it, so all
  // of that work stays outside the timing.
  quote_page::ChangeAll(symbols, 1);
  tab.RefreshPass();
  tab.grid.FitAllColumns(TRUE);
  quote_page::SortByLast(tab);
  for (auto _ : state) PaintWhole(tab.grid);
  state.counters["columns"] = tab.grid.GetColumnCount();
  state.counters["rows_shown"] = tab.grid.GetCountPerPage();
  state.SetItemsProcessed(state.iterations());
  parent->DestroyWindow();
}
BENCHMARK(BM_QuoteGridPageWithItsHeader)->Unit(benchmark::kMillisecond);

}  // namespace
