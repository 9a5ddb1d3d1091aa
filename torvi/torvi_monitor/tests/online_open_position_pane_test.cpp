// The online open position pane as the AE uses it: "Request" for one market or both, the
// filter boxes applied to each answer, the lock while answers are due (30 seconds at most,
// on virtual time), a stale answer dropped, the header's buy/sell states and date range, the
// sides' colours, the boxes after a language change, and pictures in English and simplified
// Chinese.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/virtual_time_for_testing.h"
#include "mfc/string_conversion.h"
#include "monitor/online_open_position_pane.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/monitoring_pane_fixture.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/nested_position_replies.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_state_filter.h"
#include "ui/grid/modes/grid_mode_support.h"
#include "win32/controls.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

using Record = tagCLIENT_ALLPOSITION_QUERYVALUE_RSP::_ItemDataStream;
using Handle = COnlineAllpositionMode::Handle;

// One row of an answer in short form. `futures` is 1 for a future and 0 for an option, `call`
// tells a call (1) from a put (0), and `buy_sell` is 1 for a buy and 2 for a sell. The defaults
// let a test name the class or the trade date only where it matters.
struct Position {
  const char* account;
  int futures;
  int call;
  int buy_sell;
  const char* symbol_class = "HSI";
  const char* trade_date = "2024-03-15";
};

// Builds a heap reply from the short rows, with the same name, symbol, quantity and prices in
// each, so that rows differ only in what a test sets. An empty vector gives a valid reply with
// TotalItem 0, which still counts as an answer.
tagCLIENT_ALLPOSITION_QUERYVALUE_RSP* AnswerWithPositions(const std::vector<Position>& positions) {
  auto* reply = new tagCLIENT_ALLPOSITION_QUERYVALUE_RSP;
  reply->TotalItem = static_cast<int>(positions.size());
  reply->Items = new Record[positions.size()];
  for (std::size_t i = 0; i < positions.size(); ++i) {
    Record& record = reply->Items[i];
    std::strcpy(record.AccountID, positions[i].account);
    std::strcpy(record.AccountName, "Chan");
    std::strcpy(record.Currency, "HKD");
    std::strcpy(record.Symbol, "HSIZ4");
    std::strcpy(record.TradeDate, positions[i].trade_date);
    std::strcpy(record.ExpiryDate, "2024-12-30");
    std::strcpy(record.SymbolClass, positions[i].symbol_class);
    record.Futures = positions[i].futures;
    record.CallOptions = positions[i].call;
    record.BuySell = positions[i].buy_sell;
    record.Qty = 2;
    record.Price = 100;
    record.QuoteBoard = 101;
    record.DecInPremium = 0;
  }
  return reply;
}

// Puts a live pane on the base fixture's frame and works it through its real controls. Requests
// end up in `sent_` instead of going to a server, and a test answers any of them, in any order,
// with Reply.
class OnlineOpenPositionPaneTest : public MonitoringPaneTest {
 protected:
  void SetUp() override {
    MonitoringPaneTest::SetUp();
    pane_ = new COnlineOpenPositionPane;
    // The sender is replaced before the window is created, so a query made during creation would
    // be caught as well; the first test relies on this to show that nothing is asked before
    // Request.
    pane_->GetQuery().SetSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    ASSERT_TRUE(pane_->Create(u"Open position", frame_, WS_CHILD | WS_VISIBLE, 32919));
    pane_->SetWindowPos(nullptr, 0, 0, 1280, 520, SWP_NOZORDER);
    SettleGrid();
  }

  HWND Control(UINT id) { return ::GetDlgItem(pane_->GetSafeHwnd(), static_cast<int>(id)); }
  bool Enabled(UINT id) { return ::IsWindowEnabled(Control(id)) != FALSE; }
  // Chooses the box's entry as a person does: the selection, then its change notice.
  void Choose(UINT box, int entry) {
    ::SendMessageW(Control(box), CB_SETCURSEL, static_cast<WPARAM>(entry), 0);
    // CB_SETCURSEL does not send CBN_SELCHANGE by itself, so without this message the pane would
    // not hear of the new entry.
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(box, CBN_SELCHANGE), reinterpret_cast<LPARAM>(Control(box)));
  }
  void Request() {
    RECT rect{};
    ::GetClientRect(Control(COnlineOpenPositionPane::kRequestButton), &rect);
    // The click goes to the middle of the button, so the request takes the same path as a
    // person's.
    win32::ClickForTesting(Control(COnlineOpenPositionPane::kRequestButton), POINT{rect.right / 2, rect.bottom / 2});
    win32::PumpUntilIdleForTesting();
  }
  // Answers one collected request: the reply is set on the handle, the handle's callback prepares
  // the closure, and running it brings the rows to the pane. The grid is settled afterwards so
  // that the caller can read it at once.
  void Reply(const Handle& handle, tagCLIENT_ALLPOSITION_QUERYVALUE_RSP* answer) {
    handle->SetAPIStructPtr(answer);
    boost::function<void()> closure;
    handle->m_fnCallback(handle, &closure);
    if (closure) closure();
    SettleGrid();
  }
  CMultipurposeGridListCtrl& Grid() { return pane_->GetGrid(); }
  // The shown rows' client codes and markets.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 0; row < Grid().GetItemCount(); ++row) {
      // Column 1 holds the client code and column 3 the market, so a row reads like "H1/HKF".
      rows.push_back(Utf8(Grid().GetItemText(row, 1)) + "/" + Utf8(Grid().GetItemText(row, 3)));
    }
    return rows;
  }

  COnlineOpenPositionPane* pane_ = nullptr;
  // Oldest first. A request for both markets adds two handles, HKF then NHK; a request for one
  // market adds one.
  std::vector<Handle> sent_;
};

TEST_F(OnlineOpenPositionPaneTest, AllAsksBothMarketsAndShowsTheirRowsTogetherOneMarketReplacesThem) {
  EXPECT_TRUE(sent_.empty()) << "nothing is asked before Request";
  Request();
  // HKF first, then NHK: each row's market is its query's.
  ASSERT_EQ(sent_.size(), 2u);
  // The second query is answered first: rows are added in the order of arrival, so N1 comes before
  // the HKF rows, and each answer keeps the market of its own handle.
  Reply(sent_[1], AnswerWithPositions({{"N1", 1, 0, 2}}));
  Reply(sent_[0], AnswerWithPositions({{"H1", 1, 0, 1}, {"H2", 0, 1, 2}}));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"N1/NHK", "H1/HKF", "H2/HKF"}));
  // Columns 7, 8 and 9 are the type, the call/put and the side. Row 1 is H1, a future, so its
  // call/put text is empty.
  EXPECT_EQ(Utf8(Grid().GetItemText(1, 7)), "Futures");
  EXPECT_EQ(Utf8(Grid().GetItemText(1, 8)), "");
  EXPECT_EQ(Utf8(Grid().GetItemText(2, 7)), "Options");
  EXPECT_EQ(Utf8(Grid().GetItemText(2, 8)), "Call");
  EXPECT_EQ(Utf8(Grid().GetItemText(1, 9)), "Buy");

  // Entry 0 of the market box asks for both markets, 1 for HKF and 2 for NHK.
  Choose(COnlineOpenPositionPane::kMarketBox, 1);
  Request();
  SettleGrid();
  EXPECT_TRUE(Rows().empty()) << "Request empties the grid before any answer";
  ASSERT_EQ(sent_.size(), 3u);
  Reply(sent_[2], AnswerWithPositions({{"H3", 1, 0, 1}}));
  EXPECT_EQ(Rows(), std::vector<std::string>{"H3/HKF"});
  Choose(COnlineOpenPositionPane::kMarketBox, 2);
  Request();
  Reply(sent_[3], AnswerWithPositions({{"N2", 1, 0, 1}}));
  EXPECT_EQ(Rows(), std::vector<std::string>{"N2/NHK"});
}

TEST_F(OnlineOpenPositionPaneTest, TheBoxesFilterEachAnswer) {
  const std::vector<Position> positions = {{"FB", 1, 0, 1}, {"FS", 1, 0, 2}, {"CB", 0, 1, 1, "MHI"}, {"PS", 0, 0, 2}};
  // The numbers are box entries, not record codes: 0 lets everything through, type 1 is futures
  // and 2 options, call/put 1 is call and 2 put, although a put's record has 0. The class has to
  // match exactly: "MHI" finds CB, while "mhi" finds nothing.
  const struct {
    int buy_sell;
    int type;
    int call_put;
    const char16_t* symbol_class;
    std::vector<std::string> rows;
  } kCases[] = {
      {0, 0, 0, u"", {"FB/HKF", "FS/HKF", "CB/HKF", "PS/HKF"}},
      {1, 0, 0, u"", {"FB/HKF", "CB/HKF"}},
      {2, 0, 0, u"", {"FS/HKF", "PS/HKF"}},
      // Futures: the call/put box is not asked.
      {0, 1, 1, u"", {"FB/HKF", "FS/HKF"}},
      {0, 2, 0, u"", {"CB/HKF", "PS/HKF"}},
      // Any type with "Call" drops the futures.
      {0, 0, 1, u"", {"CB/HKF"}},
      {0, 0, 2, u"", {"PS/HKF"}},
      {0, 0, 0, u"MHI", {"CB/HKF"}},
      {0, 0, 0, u"mhi", {}},
      {0, 0, 0, u"XYZ", {}},
  };
  // With a single market each Request adds one handle, so `sent_.back()` is the one to answer.
  Choose(COnlineOpenPositionPane::kMarketBox, 1);
  for (const auto& c : kCases) {
    // The boxes keep their entries from one case to the next, so each case sets all of them.
    Choose(COnlineOpenPositionPane::kBuySellBox, c.buy_sell);
    Choose(COnlineOpenPositionPane::kTypeBox, c.type);
    // This is set even where the type is futures and the box is disabled; the case {0, 1, 1} shows
    // that a "Call" left in it does not drop the futures.
    Choose(COnlineOpenPositionPane::kCallPutBox, c.call_put);
    // The edit turns typed letters to upper case; set as text, the case stays.
    ::SetWindowTextW(Control(COnlineOpenPositionPane::kSymbolClassEdit), c.symbol_class);
    Request();
    Reply(sent_.back(), AnswerWithPositions(positions));
    EXPECT_EQ(Rows(), c.rows) << c.buy_sell << c.type << c.call_put << Utf8(CString(c.symbol_class));
  }
  // The call/put box follows the type box.
  Choose(COnlineOpenPositionPane::kTypeBox, 1);
  EXPECT_FALSE(Enabled(COnlineOpenPositionPane::kCallPutBox));
  Choose(COnlineOpenPositionPane::kTypeBox, 2);
  EXPECT_TRUE(Enabled(COnlineOpenPositionPane::kCallPutBox));
}

TEST_F(OnlineOpenPositionPaneTest, TheControlsAreLockedUntilTheLastAnswerOrThirtySecondsAndAStaleAnswerIsDropped) {
  // Installed before the first Request, so that the pane's unlock time is counted on the virtual
  // clock.
  base::VirtualTimeForTesting time;
  const UINT kControls[] = {COnlineOpenPositionPane::kRequestButton,   COnlineOpenPositionPane::kMarketBox,
                            COnlineOpenPositionPane::kTypeBox,         COnlineOpenPositionPane::kCallPutBox,
                            COnlineOpenPositionPane::kSymbolClassEdit, COnlineOpenPositionPane::kBuySellBox};
  Request();
  for (UINT id : kControls) EXPECT_FALSE(Enabled(id)) << id;
  Reply(sent_[0], AnswerWithPositions({{"H1", 1, 0, 1}}));
  EXPECT_TRUE(pane_->IsBusy()) << "one of two answers";
  // An answer without rows counts towards the unlock like any other; the row from the first answer
  // stays.
  Reply(sent_[1], AnswerWithPositions({}));
  for (UINT id : kControls) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_EQ(Rows(), std::vector<std::string>{"H1/HKF"});

  // No answer: unlocked after 30 seconds; the late answers of that query are dropped once a
  // newer one was made.
  Request();
  // Runs to one second short of the limit, 29 steps for 30 seconds, pumping after each so that a
  // due timer can fire. The button has to be locked still, and the one further second after the
  // loop frees it.
  for (int second = 1; second < COnlineOpenPositionPane::kUnlockSeconds; ++second) {
    time.Advance(base::TimeDelta::FromSeconds(1));
    win32::PumpUntilIdleForTesting();
  }
  EXPECT_FALSE(Enabled(COnlineOpenPositionPane::kRequestButton));
  time.Advance(base::TimeDelta::FromSeconds(1));
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(Enabled(COnlineOpenPositionPane::kRequestButton));
  // The timed-out request made handles 2 and 3; this is its HKF one, kept for an answer that comes
  // after the next request.
  const Handle stale = sent_[2];
  Choose(COnlineOpenPositionPane::kMarketBox, 1);
  Request();
  Reply(stale, AnswerWithPositions({{"OLD", 1, 0, 1}}));
  // The stale answer neither adds its row nor counts as the one awaited, so the pane stays busy
  // until the new handle is answered.
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(pane_->IsBusy());
  Reply(sent_.back(), AnswerWithPositions({{"NEW", 1, 0, 1}}));
  EXPECT_EQ(Rows(), std::vector<std::string>{"NEW/HKF"});
  EXPECT_FALSE(pane_->IsBusy());
}

TEST_F(OnlineOpenPositionPaneTest, AnUncheckedSideStaysHiddenForNewAnswersAndDatesFilterTheRows) {
  Choose(COnlineOpenPositionPane::kMarketBox, 1);
  Request();
  Reply(sent_.back(), AnswerWithPositions({{"B1", 1, 0, 1, "HSI", "2024-03-15"},
                                           {"S1", 1, 0, 2, "HSI", "2024-03-16"},
                                           {"X1", 1, 0, 1, "HSI", "no date"}}));
  // The header's check list: "Buy" and "Sell" in the order met; unchecking "Sell" hides the sells.
  boost::shared_ptr<CGridFilter> filter = pane_->GetGridMode().GetFilter(9);
  auto* states = StateFilterOf<COnlineOpenPositionItem, int>(filter);
  ASSERT_NE(states, nullptr);
  CGridStateFilter<COnlineOpenPositionItem, int>::StateList list;
  states->GetStateList(list);
  // Three rows give two states, because X1 is a buy like B1.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(Utf8(list[0].first()), "Buy");
  EXPECT_EQ(Utf8(list[1].first()), "Sell");
  CStateFilterTaskCreator<COnlineOpenPositionItem, int> creator;
  // The 1 is the place in the list above, where "Sell" is second, and not the record's side code,
  // where 1 is a buy; the 0 unchecks it.
  creator.CreateTypeChangeTask(&Grid(), 9, 1, 0);
  SettleGrid();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B1/HKF", "X1/HKF"}));
  Request();
  Reply(sent_.back(), AnswerWithPositions({{"B2", 1, 0, 1}, {"S2", 1, 0, 2}}));
  EXPECT_EQ(Rows(), std::vector<std::string>{"B2/HKF"}) << "the unchecked side stays hidden";
  // S2 appears without a new request: the filter only hid the row, and the grid's data still had
  // it.
  creator.CreateTypeChangeAllTask(&Grid(), 9, 1);
  SettleGrid();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B2/HKF", "S2/HKF"}));

  // A range of one day on the open date keeps that day's rows and the rows without a date.
  Request();
  Reply(sent_.back(), AnswerWithPositions({{"B1", 1, 0, 1, "HSI", "2024-03-15"},
                                           {"S1", 1, 0, 2, "HSI", "2024-03-16"},
                                           {"X1", 1, 0, 1, "HSI", "no date"}}));
  pane_->GetGridMode().GetFilter(6);
  // The task creator reads the date through this function, which ties column 6 to the open date.
  CGridHeaderTraitDateTimeExTaskCreator<COnlineOpenPositionItem> dates(
      [](boost::shared_ptr<COnlineOpenPositionItem> item) { return item->GetOpenDate(); });
  const COleDateTime day(2024, 3, 15, 0, 0, 0);
  // The same midnight serves as both bounds, and B1 of that day passes, so both ends are
  // inclusive; S1, a day later, goes.
  dates.AfterDateTimeChange(&Grid(), 6, day);
  dates.BeforeDateTimeChange(&Grid(), 6, day);
  SettleGrid();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B1/HKF", "X1/HKF"}));
}

TEST_F(OnlineOpenPositionPaneTest, ARowWithoutAnOpenDateSortsFirstUpAndLastDown) {
  Choose(COnlineOpenPositionPane::kMarketBox, 1);
  Request();
  Reply(sent_.back(), AnswerWithPositions({{"B1", 1, 0, 1, "HSI", "2024-03-16"},
                                           {"X1", 1, 0, 1, "HSI", "no date"},
                                           {"B2", 1, 0, 1, "HSI", "2024-03-15"}}));
  // Clicks the middle of the open date's header item, column 6. The first click sorts up and the
  // next one down, so the order of the two calls matters.
  const auto clickOpenDate = [this] {
    CRect item;
    Grid().GetHeaderCtrl()->GetItemRect(6, &item);
    win32::ClickForTesting(Grid().GetHeaderCtrl()->m_hWnd, item.CenterPoint());
    win32::PumpUntilIdleForTesting();
    SettleGrid();
  };
  clickOpenDate();
  // The row without a date counts as earlier than any date: X1, then the 15th, then the 16th.
  // Sorting down gives the exact reverse.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"X1/HKF", "B2/HKF", "B1/HKF"}));
  clickOpenDate();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"B1/HKF", "B2/HKF", "X1/HKF"}));
}

TEST_F(OnlineOpenPositionPaneTest, BuysAreBlueSellsRedAndTheBoxesKeepTheirEntryInEveryLanguage) {
  Choose(COnlineOpenPositionPane::kBuySellBox, 2);
  // A language change gives the boxes new texts, yet the chosen entry has to stay 2 and the market
  // box has to keep its three entries, not gain a second set.
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    EXPECT_EQ(::SendMessageW(Control(COnlineOpenPositionPane::kBuySellBox), CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(::SendMessageW(Control(COnlineOpenPositionPane::kMarketBox), CB_GETCOUNT, 0, 0), 3);
  }
  WCHAR entry[32] = {};
  ::SendMessageW(Control(COnlineOpenPositionPane::kBuySellBox), CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(entry));
  // The loop ended with language 2, so the entry is read in simplified Chinese.
  EXPECT_EQ(Utf8(CString(entry)), "沽出");
  // Back to both sides; with "Sell" still chosen the pane would filter out the buy that the colour
  // check needs.
  Choose(COnlineOpenPositionPane::kBuySellBox, 0);
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SetLang(language);
    Request();
    // Both markets are asked, so the last two handles belong to this round: HKF is the one before
    // last, NHK the last. Answering HKF first puts the buy in row 0 and the sell in row 1.
    Reply(sent_[sent_.size() - 2], AnswerWithPositions({{"B1", 1, 0, 1}, {"S1", 0, 1, 2}}));
    Reply(sent_.back(), AnswerWithPositions({{"N1", 1, 0, 2}}));
    ASSERT_EQ(Grid().GetItemCount(), 3);
    // The type and side texts stay English.
    EXPECT_EQ(Utf8(Grid().GetItemText(0, 9)), "Buy");
    const std::string path =
        Picture(pane_->GetSafeHwnd(), std::string("online_open_position_") + (language == 0 ? "en" : "zh_CN"));
    // Only the grid's window is drawn, so the cell rectangles, which are in the grid's
    // coordinates, can be used on the image directly.
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(Grid().GetSafeHwnd());
    CRect buy;
    CRect sell;
    ASSERT_TRUE(Grid().GetCellRect(0, 9, LVIR_BOUNDS, buy));
    ASSERT_TRUE(Grid().GetCellRect(1, 9, LVIR_BOUNDS, sell));
    // Counts the pixels of exactly this colour. Smoothed edges of the letters have mixed colours
    // and are not counted, so the checks ask for more than none and not for a fixed number.
    const auto count = [&image](const CRect& rect, COLORREF colour) {
      int found = 0;
      for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) found += image.PixelAt(x, y) == colour ? 1 : 0;
      }
      return found;
    };
    EXPECT_GT(count(buy, RGB(0, 0, 255)), 0) << path;
    EXPECT_EQ(count(buy, RGB(255, 0, 0)), 0) << path;
    EXPECT_GT(count(sell, RGB(255, 0, 0)), 0) << path;
  }
}

}  // namespace
}  // namespace torvi_test
