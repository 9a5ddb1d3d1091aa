// What the quote grid's benchmarks share: a tab's model and grid over symbols whose price and
// bid/ask records the caches hold, the pushes that change them, and the page's parent.

#ifndef BENCH_QUOTE_PAGE_FOR_BENCHMARK_H_
#define BENCH_QUOTE_PAGE_FOR_BENCHMARK_H_

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "mfc/afxwin.h"
#include "quoteboard/quote_board_item.h"
#include "quoteboard/quote_board_list.h"
#include "quoteboard/quote_board_model.h"
#include "quoteboard/quote_cell_traits.h"
#include "testsupport/position_records_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/price_cache_bid_ask.h"
#include "torviapi/price_cache_info.h"
#include "ui/grid/grid_column_trait_text.h"

namespace quote_page {

using testsupport::PutText;

inline constexpr int kRowsPerTab = 100;
inline constexpr int kWidth = 1400;
inline constexpr int kHeight = 900;

// The quote grid's headings after the hidden label, by column number.
inline constexpr const char16_t* kHeadings[] = {
    u"",     u"Symbol", u"Name",   u"Expiry", u"Status", u"BQty",     u"Bid",     u"Ask",
    u"AQty", u"Equ",    u"Last",   u"Chg",    u"Chg%",   u"LQty",     u"P.Close", u"Open",
    u"High", u"Low",    u"Volume", u"Strike", u"C/P",    u"Exchange", u"OI",      u"Pos",
};

inline CString Wide(const std::string& text) { return CString(std::u16string(text.begin(), text.end()).c_str()); }

inline std::string SymbolName(int index) { return "QRB" + std::to_string(10000 + index); }

inline tagEXCHANGE_SYMBOLDETAILS_LIST_RSP Detail(const std::string& symbol) {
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
inline void PushPrice(const std::string& symbol, long long stamp, int round) {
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

inline void PushBidAsk(const std::string& symbol, long long stamp, int round) {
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

inline CGridColumnTraitText* TraitOf(int column) {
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
inline std::atomic<long long> g_stamp{1};

inline void ChangeAll(const std::vector<std::string>& symbols, int round) {
  for (const std::string& symbol : symbols) {
    const long long stamp = g_stamp++;
    PushPrice(symbol, stamp, round);
    PushBidAsk(symbol, stamp, round);
  }
}

// One tab: its model and grid, the grid's rows wired to the model as the list pane wires them;
// its symbols are the `rows` from index x rows on.
struct Tab {
  Tab(CWnd& parent, int index, bool visible, int rows = kRowsPerTab) {
    grid.Create(WS_CHILD | (visible ? WS_VISIBLE : 0) | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(0, 0, kWidth, kHeight),
                &parent, 0xE900 + index);
    grid.SetExtendedStyle(grid.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
    grid.InsertHiddenLabelColumn();
    for (const char16_t* heading : kHeadings) {
      const int column = grid.GetColumnCount();
      grid.InsertColumnTrait(column, heading, column == quote_columns::kSymbol + 1 ? LVCFMT_LEFT : LVCFMT_CENTER, 60,
                             column, TraitOf(column));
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
    for (int i = 0; i < rows; ++i) model.AddSymbol(Detail(SymbolName(index * rows + i)), -2);
  }
  ~Tab() {
    model.UnregisterAll();
    grid.DestroyWindow();
  }
  void ReindexRows() {
    const int count = grid.GetItemCount();
    for (int row = 0; row < count; ++row) {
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

// What the pump does with the windows waiting for WM_PAINT: paints them, or leaves them to
// the benchmark, whose own paint of the page stands for theirs.
enum class Paints { kDispatch, kLeave };

inline bool TakeMessage(MSG& message, Paints paints) {
  if (paints == Paints::kDispatch) return ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  return ::PeekMessageW(&message, nullptr, 0, WM_PAINT - 1, PM_REMOVE) ||
         ::PeekMessageW(&message, nullptr, WM_PAINT + 1, 0xFFFFFFFFu, PM_REMOVE);
}

// Dispatches this thread's messages until `done` is posted to it, within `patience`; adds the
// time spent on them to `busy`. False when it did not come.
inline bool PumpUntilPosted(UINT done, std::chrono::steady_clock::duration patience,
                            std::chrono::steady_clock::duration& busy, Paints paints = Paints::kDispatch) {
  using Clock = std::chrono::steady_clock;
  const auto give_up = Clock::now() + patience;
  while (Clock::now() < give_up) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000,
                              paints == Paints::kDispatch ? QS_ALLINPUT : QS_ALLINPUT & ~QS_PAINT);
    const auto woke = Clock::now();
    bool arrived = false;
    MSG message;
    while (TakeMessage(message, paints)) {
      if (message.message == done) {
        arrived = true;
        continue;
      }
      ::TranslateMessage(&message);
      ::DispatchMessageW(&message);
    }
    busy += Clock::now() - woke;
    if (arrived) return true;
  }
  return false;
}

inline CWnd* MakeParent() {
  auto* parent = new CWnd;
  parent->CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr);
  return parent;
}

inline void SortByLast(Tab& tab) {
  tab.grid.CGridListCtrlEx::SortColumn(quote_columns::kLast, false);
  tab.ReindexRows();
}

}  // namespace quote_page

#endif  // BENCH_QUOTE_PAGE_FOR_BENCHMARK_H_
