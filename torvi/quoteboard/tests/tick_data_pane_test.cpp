// The time-and-sales pane, signed on to the test broker: the trades a push brings and the
// ones it drops, the 30-minute restart of the list, the quantity texts, a spread's legs, the
// account's entitlement, the symbol typed in lower case or unknown, the saved symbol, one
// grid refresh for a burst of batches, and the broker's own trades of a symbol and of both
// legs of a spread. PNGs in English and simplified Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "mfc/c_time.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/win_app.h"
#include "quote_test_support.h"
#include "quote_view_test_support.h"
#include "quoteboard/tick_data_dock_pane.h"
#include "quoteboard/tick_data_wnd.h"
#include "testsupport/symbol_database_for_testing.h"
#include "torviapi/df_push_records.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace quote_test;

constexpr UINT kTickDataPaneId = 42000;
// The spread the test adds to the seed, written as the pane splits it: its legs are two of
// the seed's futures.
constexpr char kSpread[] = "HSIF4/G4";

std::string EditText(CWnd& window) {
  CString text;
  window.GetDlgItem(CTickDataWnd::kSymbolEditId)->GetWindowText(text);
  return Narrow(text);
}

struct TickTrade {
  std::string symbol;
  std::string stamp;
  double price = 100;
  int volume = 1;
  // Empty: a plain push of one trade without an item list.
  std::vector<std::string> sources;
};

boost::shared_ptr<BasePushRespond> TickerOf(const TickTrade& trade) {
  auto push = boost::make_shared<tagSYMBOL_TICKER_RSP>();
  // A symbol that fills the whole field arrives without its terminator.
  std::memcpy(push->Symbol, trade.symbol.data(), std::min(trade.symbol.size(), sizeof(push->Symbol)));
  PutText(push->TimeStamp, trade.stamp);
  push->Price = trade.price;
  push->Volume = trade.volume;
  if (trade.sources.empty()) {
    push->TotalItem = 1;
    push->IsSingle = 1;
  } else {
    push->TotalItem = static_cast<int>(trade.sources.size());
    push->Items = new tagSYMBOL_TICKER_RSP::_ItemDataStream[trade.sources.size()];
    for (std::size_t i = 0; i < trade.sources.size(); ++i) {
      push->Items[i].RefNo = static_cast<int>(i + 1);
      push->Items[i].BuySell = 1;
      push->Items[i].DealQty = trade.volume;
      PutText(push->Items[i].DealSrc, trade.sources[i]);
    }
  }
  return push;
}

tagEXCHANGE_SYMBOLDETAILS_LIST_RSP Planted(const std::string& code, const std::string& exchange, bool stock_option) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail = Detail(code, exchange, 1, 1);
  if (stock_option) {
    SetFlag(detail, 0, '1');
    SetFlag(detail, 3, '1');
  }
  return detail;
}

class TickDataPaneTest : public QuoteTabTest {
 protected:
  void SetUp() override {
    for (const testbroker::SeedSymbol& symbol : broker_.seed().symbols) {
      if (symbol.code != "HSIF4-G4") continue;
      testbroker::SeedSymbol spread = symbol;
      spread.code = kSpread;
      spread.ats_code.clear();
      broker_.seed().symbols.push_back(spread);
      break;
    }
    // The terminal's symbol database as the loader stores this seed's list.
    database_ = std::make_unique<testsupport::SymbolDatabaseForTesting>(broker_.seed());
    // The market moves only when a test steps it: the broker's own trades of a followed
    // symbol would reach the pane on the ticker thread, which reads the account's rights,
    // while a test's own pushes change them on this one.
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    SignOn("A1", options);
    if (HasFatalFailure()) return;
    app_.m_pszAppName = u"TickDataTests";
    app_.SetRegistryKey(u"QuoteBoardTests");
    app_.m_bSaveState = FALSE;
    OpenFrame();
  }
  void TearDown() override {
    ClosePane();
    // The main window's end would post a quit, which the next test's first modal loop
    // would take as its own.
    app_.m_pMainWnd = nullptr;
    if (frame_ != nullptr && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
    frame_ = nullptr;
    // The module's threads stop before the database goes.
    module_.reset();
    database_.reset();
  }

  void OpenFrame() {
    frame_ = new DockingFrame;
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->LoadFrame(0));
    frame_->SetWindowPos(nullptr, 0, 0, 640, 420, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
    OpenPane();
  }
  void OpenPane(UINT id = kTickDataPaneId) {
    pane_ = new CTickDataDockPane;
    ASSERT_TRUE(pane_->Create(u"Ticker Data", frame_, CRect(0, 0, 600, 360), TRUE, id,
                              WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOATING,
                              AFX_CBRS_REGULAR_TABS, AFX_CBRS_FLOAT | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE));
    pane_->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane_);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    ASSERT_NE(wnd(), nullptr);
  }
  // As the host closes it: its window's queued pushes and subscriptions go first.
  void ClosePane() {
    others_.push_back(pane_);
    for (CTickDataDockPane* pane : others_) {
      if (pane == nullptr) continue;
      std::vector<void*> visitors;
      pane->GetVistors(visitors);
      SafeCloseForTesting(visitors, [pane] { pane->DestroyWindow(); });
    }
    others_.clear();
    pane_ = nullptr;
  }

  CTickDataWnd* wnd() { return pane_->GetTickDataWnd(); }
  CMultipurposeGridListCtrl& grid() { return wnd()->GetGrid(); }
  // A push on the ticker thread's behalf, its closure run as the UI thread would.
  bool Push(const TickTrade& trade) {
    boost::function<void()> closure;
    wnd()->OnTickerPush(TickerOf(trade), &closure);
    if (closure) closure();
    return static_cast<bool>(closure);
  }
  // The refresh timer's turn.
  void Refresh() { wnd()->SendMessage(WM_TIMER, CTickDataWnd::kRefreshTimer); }
  // The grid's rows, each "symbol|qty|price|time|deal source".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 0; row < grid().GetItemCount(); ++row) {
      std::string text;
      for (int column = 1; column <= 5; ++column) {
        text += (column > 1 ? "|" : "") + Narrow(grid().GetItemText(row, column));
      }
      rows.push_back(text);
    }
    return rows;
  }
  // The account's rights as an update of its record stores them: the ticker pushes read
  // them on their own thread.
  void SetRights(int rights) {
    const AccountCache::AccountRecord* account = CCommData::GetInstance()->GetAccountDetail("A1");
    ASSERT_NE(account, nullptr);
    AccountCache::AccountRecord changed = *account;
    changed.AccountTypeFlag = rights;
    CCommData::GetInstance()->AddSubAccount(&changed);
  }

  std::unique_ptr<testsupport::SymbolDatabaseForTesting> database_;
  CWinAppEx app_;
  DockingFrame* frame_ = nullptr;
  CTickDataDockPane* pane_ = nullptr;
  // Panes opened before the current one, closed with it.
  std::vector<CTickDataDockPane*> others_;
};

// What a pane set to `symbol` lists of `trades`, each batch refreshed.
struct ListCase {
  const char* name;
  const char* symbol;  // empty: none set
  int rights;
  std::vector<TickTrade> trades;
  std::vector<std::string> rows;
};

TEST_F(TickDataPaneTest, EachPushListsTheTradesItsSymbolAndTheAccountAllow) {
  PlantDetail(Planted("XFUT1", "HKF", false));
  PlantDetail(Planted("XOPT1", "HKF", true));
  PlantDetail(Planted("XNHK1", "NHK", false));
  const std::string now = "20240102093000";
  const std::vector<ListCase> cases = {
      {"a plain push: one row without a deal source",
       "HSIF4",
       7,
       {{"HSIF4", now, 16500, 3, {}}},
       {"HSIF4|3|16,500|09:30:00|"}},
      {"an item list: a row per item, alike but for the deal source",
       "HSIF4",
       7,
       {{"HSIF4", now, 16500, 2, {"AUTO", "MANU", "X"}}},
       {"HSIF4|2|16,500|09:30:00|AUTO", "HSIF4|2|16,500|09:30:00|MANU", "HSIF4|2|16,500|09:30:00|X"}},
      {"quantities in groups of three",
       "HSIF4",
       7,
       {{"HSIF4", now, 1, 1234567, {}}, {"HSIF4", now, 1, 0, {}}, {"HSIF4", now, 1, -1234, {}}},
       {"HSIF4|-1,234|1|09:30:00|", "HSIF4|0|1|09:30:00|", "HSIF4|1,234,567|1|09:30:00|"}},
      {"another symbol adds nothing, the same one in lower case is listed",
       "HSIF4",
       7,
       {{"HSIG4", now, 1, 1, {}}, {"hsif4", now, 5, 1, {}}},
       {"hsif4|1|5|09:30:00|"}},
      {"a spread lists both legs and nothing else",
       kSpread,
       7,
       {{"HSIF4", now, 1, 1, {}}, {"HSIG4", now, 2, 1, {}}, {"HSIH4", now, 3, 1, {}}},
       {"HSIG4|1|2|09:30:00|", "HSIF4|1|1|09:30:00|"}},
      {"no symbol: every trade the account may see",
       "",
       1,
       {{"XFUT1", now, 1, 1, {}}, {"XOPT1", now, 2, 1, {}}, {"XNHK1", now, 3, 1, {}}, {"NOREF", now, 4, 1, {}}},
       {"NOREF|1|4.00|09:30:00|", "XFUT1|1|1.0|09:30:00|"}},
      {"options need bit 2",
       "",
       2,
       {{"XFUT1", now, 1, 1, {}}, {"XOPT1", now, 2, 1, {}}, {"XNHK1", now, 3, 1, {}}},
       {"XOPT1|1|2.0|09:30:00|"}},
      {"NHK futures need bit 4",
       "",
       4,
       {{"XFUT1", now, 1, 1, {}}, {"XOPT1", now, 2, 1, {}}, {"XNHK1", now, 3, 1, {}}},
       {"XNHK1|1|3.0|09:30:00|"}},
      {"a symbol of 50 characters and a deal source of 6 are dropped",
       "",
       7,
       {{std::string(50, 'S'), now, 1, 1, {}}, {"XFUT1", now, 1, 1, {"SIXSRC", "FIVES"}}},
       {"XFUT1|1|1.0|09:30:00|FIVES"}},
      {"a stamp that is no date shows no time", "", 7, {{"NOREF", "2024130209300", 1, 1, {}}}, {"NOREF|1|1.00||"}},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    wnd()->SetSymbol(CString(std::u16string(c.symbol, c.symbol + std::strlen(c.symbol)).c_str()));
    SetRights(c.rights);
    for (const TickTrade& trade : c.trades) Push(trade);
    Refresh();
    EXPECT_EQ(Rows(), c.rows);
  }
  SetRights(7);
  TickTrade empty{"HSIF4", now, 1, 1, {}};
  auto none = TickerOf(empty);
  static_cast<tagSYMBOL_TICKER_RSP*>(none.get())->TotalItem = 0;
  boost::function<void()> closure;
  wnd()->OnTickerPush(none, &closure);
  EXPECT_FALSE(closure) << "a push without trades";
  // Trades taken for one symbol and still on their way when the user picks another.
  wnd()->SetSymbol(CString(u"HSIG4"));
  wnd()->OnTickerPush(TickerOf({"HSIG4", now, 1, 1, {}}), &closure);
  ASSERT_TRUE(closure);
  wnd()->SetSymbol(CString(u"HSIH4"));
  closure();
  EXPECT_EQ(wnd()->GetTicks(), nullptr) << "the old symbol's trades are dropped";
  wnd()->SetSymbol(CString(u"HSIF4/G4"));
  EXPECT_EQ(wnd()->GetLegs(), (std::vector<std::string>{"HSIF4", "HSIG4"}));
  wnd()->SetSymbol(CString(u"HSIF4"));
  EXPECT_EQ(wnd()->GetLegs(), (std::vector<std::string>{"", ""})) << "no spread";
}

TEST_F(TickDataPaneTest, AFirstTradeMoreThanHalfAnHourAfterTheListBeganStartsItAgain) {
  wnd()->SetSymbol(CString(u"HSIF4"));
  const struct {
    const char* stamp;
    size_t rows;
  } steps[] = {
      {"20240102090000", 1},                         // the first batch starts the list
      {"20240102093000", 2},                         // 1800 seconds later: kept
      {"20240102093001", 1},                         // 1801 seconds: a new list
      {"20240102093002", 2}, {"20240102250000", 3},  // no valid time of day: no new list
      {"2024010210", 4},                             // too short to tell: no new list either
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.stamp);
    Push({"HSIF4", step.stamp, 1, 1, {}});
    ASSERT_NE(wnd()->GetTicks(), nullptr);
    EXPECT_EQ(wnd()->GetTicks()->size(), step.rows);
  }
  const CTime today = CTime::GetCurrentTime();
  EXPECT_EQ(wnd()->GetResetStamp(), CTime(today.GetYear(), today.GetMonth(), today.GetDay(), 9, 30, 1).GetTime());
}

TEST_F(TickDataPaneTest, TenBatchesWithinASecondRefreshTheGridOnce) {
  // No symbol: nothing comes from the broker, every trade pushed here is listed. The first
  // batch starts the list, which empties the grid once by itself.
  Push({"NOREF", "20240102093000", 100.0, 1, {}});
  win32::MessageSpyForTesting spy(grid().m_hWnd);
  spy.KeepOnly({LVM_SETITEMCOUNT});
  for (int batch = 1; batch < 10; ++batch) Push({"NOREF", "20240102093000", 100.0 + batch, 1, {}});
  EXPECT_TRUE(wnd()->IsRefreshPending());
  EXPECT_EQ(grid().GetItemCount(), 0) << "nothing shows before the timer";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !wnd()->IsRefreshPending(); }));
  EXPECT_EQ(grid().GetItemCount(), 10);
  EXPECT_EQ(spy.messages().size(), 1u) << "one refresh";
  EXPECT_EQ(Rows().front(), "NOREF|1|109.00|09:30:00|") << "newest first";
  EXPECT_EQ(Rows().back(), "NOREF|1|100.00|09:30:00|");
}

TEST_F(TickDataPaneTest, ASymbolInLowerCaseBecomesTheStoredOneAndAnUnknownOneIsRefused) {
  wnd()->SetSymbol(CString(u"hsif4"));
  EXPECT_EQ(wnd()->GetSymbol(), CString(u"HSIF4"));
  EXPECT_EQ(EditText(*wnd()), "HSIF4");
  EXPECT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "HSIF4"));
  {
    ModalScript script;
    script.End(IDOK);
    wnd()->SetSymbol(CString(u"NOSUCH"));
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_NE(script.seen()[0].find(u"Invalid Symbol"), std::u16string::npos);
  }
  EXPECT_TRUE(wnd()->GetSymbol().IsEmpty());
  EXPECT_EQ(EditText(*wnd()), "");
  EXPECT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"0\"")) << "HSIF4 is no longer followed";
}

TEST_F(TickDataPaneTest, TheSavedSymbolComesBackWithItsSubscription) {
  // Symbols no other test here follows.
  pane_->GetAdvancePirceSymbol(CString(u"HHIG4"));
  ASSERT_EQ(wnd()->GetSymbol(), CString(u"HHIG4"));
  ASSERT_TRUE(pane_->SaveState(u"Workspace", kTickDataPaneId));
  // The first pane moves on, so that only the restored one follows the saved symbol.
  wnd()->SetSymbol(CString(u"HHIH4"));
  ASSERT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"0\" Symbol=\"HHIG4\""));
  const int registrations = Sent("SYMBOL_TICKER", "Action=\"1\" Symbol=\"HHIG4\"");
  others_.push_back(pane_);
  OpenPane(kTickDataPaneId + 1);
  EXPECT_TRUE(wnd()->GetSymbol().IsEmpty());
  pane_->LoadState(u"Workspace", kTickDataPaneId);
  EXPECT_EQ(wnd()->GetSymbol(), CString(u"HHIG4"));
  EXPECT_TRUE(WaitForSent(registrations + 1, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HHIG4\""));
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    broker_.server().StepPrices();
    Refresh();
    return !Rows().empty() && Rows().front().rfind("HHIG4|", 0) == 0;
  })) << "the broker's trades of the symbol";
}

TEST_F(TickDataPaneTest, TheBrokersTradesOfASymbolAndOfBothLegsOfASpreadAreListed) {
  const struct {
    const char* symbol;
    std::vector<std::string> listed;
  } cases[] = {{"HSIH4", {"HSIH4"}}, {kSpread, {"HSIF4", "HSIG4"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.symbol);
    wnd()->SetSymbol(CString(std::u16string(c.symbol, c.symbol + std::strlen(c.symbol)).c_str()));
    ASSERT_TRUE(testsupport::PumpUntil([&] {
      broker_.server().StepPrices();
      // The refresh timer's turn now, not a second after the trades came.
      Refresh();
      std::vector<std::string> seen;
      for (const std::string& row : Rows()) {
        const std::string symbol = row.substr(0, row.find('|'));
        if (std::find(seen.begin(), seen.end(), symbol) == seen.end()) seen.push_back(symbol);
      }
      std::sort(seen.begin(), seen.end());
      return seen == c.listed;
    })) << ::testing::PrintToString(Rows());
  }
}

TEST_F(TickDataPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  for (int language : {0, 2}) {
    UiLanguage ui(language);
    pane_->SetLang(language);
    wnd()->SetSymbol(CString(u"HSIF4"));
    Push({"HSIF4", "20240102093000", 16500, 1234567, {"AUTO", "MANU"}});
    Push({"HSIF4", "20240102093005", 16501, 2, {}});
    Refresh();
    // What the grid's delayed refit does.
    grid().FitAllColumns(TRUE);
    WritePng(pane_->m_hWnd, language == 0 ? "tick_data_en" : "tick_data_zh_CN");
  }
}

}  // namespace
