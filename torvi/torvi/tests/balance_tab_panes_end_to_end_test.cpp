// The balance and delta tab panes against the test broker as trader01 opens them from the
// account window's balance pane: a click on the HK futures heading opens the balance tab
// pane on that market with A1's figures in HKD, CNY and USD; a filled buy moves the HKD cash
// and margin alone, and a step of the market its profit and loss, at the pane's next refresh
// within a second of the test clock and not before; the DELTA row then opens the delta tab
// pane, whose HK futures rows show the bought contracts' class after the next fill.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/account_exports.h"
#include "account/account_frame_panes.h"
#include "account/account_frames.h"
#include "account/accountdoc_pane.h"
#include "account/balances/account_balance_tab_pane.h"
#include "account/balances/account_delta_tab_pane.h"
#include "account/balances/delta_task_pane.h"
#include "account/balances/global_futures_task_pane.h"
#include "account/positions/account_balance_dock_pane.h"
#include "account_window_end_to_end_fixture.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/i_master.h"
#include "config_store/res_mgr.h"
#include "market_step_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/torvi_messages.h"
#include "torviapi/price_cache_profit_loss.h"
#include "win32/code_page.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

std::string BalanceUtf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

constexpr UINT kBalanceTabPaneId = 32917;
constexpr UINT kDeltaTabPaneId = 32920;
// The cash balance grid's rows of the open balance and the cash in and out; the HKD column
// (the model's first currency).
constexpr int kOpenBalanceRow = 0;
constexpr int kCashIoRow = 1;
constexpr int kHkdColumn = 3;
// The margin grid's initial margin row and the profit and loss grid's P/L row.
constexpr int kInitialMarginRow = 0;
constexpr int kProfitLossRow = 0;

class BalanceTabPanesEndToEndTest : public AccountWindowEndToEndTest {
 protected:
  explicit BalanceTabPanesEndToEndTest(User user = User::kTrader) : AccountWindowEndToEndTest(user) {
    // The program's balance and delta tab panes too.
    const TorviModuleHooks program = ProgramModuleHooks();
    hooks_.create_pane_by_class = program.create_pane_by_class;
    hooks_.show_api_error = program.show_api_error;
    hooks_.panes.account_balance = program.panes.account_balance;
    hooks_.panes.account_delta = program.panes.account_delta;
    scoped_hooks_.reset();
    scoped_hooks_ = std::make_unique<ScopedModuleHooksForTesting>(hooks_);
  }

  CAccountBlanceDockPane* BalancePane() {
    auto* pane = DYNAMIC_DOWNCAST(CAccountdocPane, Frame()->GetDockingManager()->FindPaneByID(41011, TRUE));
    if (pane == nullptr) return nullptr;
    auto* frame = DYNAMIC_DOWNCAST(CAccountClientMainFrame, ModuleHooks().account_document_window(*pane));
    if (frame == nullptr || frame->GetAccountPanes() == nullptr) return nullptr;
    return DYNAMIC_DOWNCAST(CAccountBlanceDockPane, &frame->GetAccountPanes()->BalancePane());
  }
  // The broker started without a price walk and answering rates, the user signed on, and the
  // account window's balance pane once it shows the account's handling AE; null if it never does.
  CAccountBlanceDockPane* SignOnToTheBalancePane() {
    testbroker::BrokerOptions options;
    options.price_rate = 0;
    broker_.Start(options);
    broker_.server().RunControlLine("push-rates-on-registration on");
    if (!Start()) return nullptr;
    win32::PumpUntilIdleForTesting();
    CAccountBlanceDockPane* balance = nullptr;
    const bool shown = testsupport::PumpUntil([&] {
      balance = BalancePane();
      return balance != nullptr && balance->GetCellText(21, 1) == CString(u"AE01");
    });
    return shown ? balance : nullptr;
  }
  // A click on the HK futures heading (the market columns follow the label column, HK futures
  // first): the balance tab pane it opened, once it has its HK futures tab; null otherwise.
  CAccountBalanceTabPane* OpenFuturesTabPane(CAccountBlanceDockPane& balance) {
    ClickCell(balance, 0, 1);
    auto* tabs = DYNAMIC_DOWNCAST(CAccountBalanceTabPane, Frame()->FindPaneByID(kBalanceTabPaneId));
    if (tabs == nullptr) return nullptr;
    const bool futures =
        testsupport::PumpUntil([&] { return tabs->GetTaskPane(CAccountBalanceTabPane::kHKFutures) != nullptr; });
    return futures ? tabs : nullptr;
  }
  // A person's click on a cell of the balance pane's grid.
  static void ClickCell(CAccountBlanceDockPane& pane, int row, int col) {
    CRect rect;
    pane.GetGrid().GetSubItemRect(row, col, LVIR_BOUNDS, rect);
    win32::ClickForTesting(pane.GetGrid().GetSafeHwnd(), rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
};

TEST_F(BalanceTabPanesEndToEndTest, TheHeadingOpensA1sFuturesBalancesWhichFollowAFillAndTheDeltaRowOpensItsDeltas) {
  // The second trader's own sign-on watches the market's steps.
  broker_.RegisterDevice(testsupport::kSecondTrader);
  CAccountBlanceDockPane* balance = SignOnToTheBalancePane();
  ASSERT_NE(nullptr, balance) << "A1's HK futures balance in the account window";

  // The balance tab pane runs on the test clock from its start, so that its refresh worker
  // ticks only when the test moves the clock; the broker and the network keep real time.
  std::optional<base::VirtualTimeForTesting> clock;
  clock.emplace();
  CAccountBalanceTabPane* tabs = OpenFuturesTabPane(*balance);
  ASSERT_NE(nullptr, tabs) << "the heading opened the balance tab pane on its HK futures tab";
  CGlobalFuturesTaskPane& futures = *tabs->GetTaskPane(CAccountBalanceTabPane::kHKFutures);
  EXPECT_EQ(tabs->GetTabCtrl().GetActiveWnd(), &futures) << "on the HK futures tab";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return futures.IsBuilt() && futures.GetCurrencies().size() == 3; }));
  EXPECT_EQ((std::vector<CString>{u"HKD", u"CNY", u"USD"}), futures.GetCurrencies());
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return futures.GetCellText(CGlobalFuturesTaskPane::kCashBalance, kOpenBalanceRow, kHkdColumn) ==
           CString(u"1,000,000.00");
  })) << "A1's cash, in its own currency";
  EXPECT_EQ(CString(u"10,000.00"), futures.GetCellText(CGlobalFuturesTaskPane::kCashBalance, kOpenBalanceRow, 4))
      << "the CNY balance";

  // A buy above the market fills at once: the bought contracts hold margin in HKD, and a
  // future moves no cash.
  const CString cash = futures.GetCellText(CGlobalFuturesTaskPane::kCashBalance, kCashIoRow, kHkdColumn);
  IMaster* master = AccountModule::GetMaster();
  ASSERT_NE(nullptr, master);
  master->EnterOrder(u"A1", u"HSIF4", 0, 99999, 2, 1, 0, 0, CString());
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const CString margin = futures.GetCellText(CGlobalFuturesTaskPane::kMargin, kInitialMarginRow, kHkdColumn);
    return !margin.IsEmpty() && margin != CString(u"0.00");
  })) << "initial margin "
      << BalanceUtf8(futures.GetCellText(CGlobalFuturesTaskPane::kMargin, kInitialMarginRow, kHkdColumn));
  EXPECT_EQ(cash, futures.GetCellText(CGlobalFuturesTaskPane::kCashBalance, kCashIoRow, kHkdColumn))
      << "the HKD cash in and out is untouched by a future";
  EXPECT_EQ(CString(u"0.00"), futures.GetCellText(CGlobalFuturesTaskPane::kCashBalance, kCashIoRow, 4))
      << "the CNY cash is untouched";
  EXPECT_EQ(CString(u"0.00"), futures.GetCellText(CGlobalFuturesTaskPane::kMargin, kInitialMarginRow, 4))
      << "no CNY margin";

  // A price step reaches the terminal's price cache at once; the profit and loss follows the
  // new price at the refresh worker's next tick, which the clock brings within a second, and
  // not before. A step may leave HSIF4 where it was, or bring a price of the same profit and
  // loss, so the market steps again while the figure has not moved.
  const auto price = [] { return CSymbolProfitLossBidAsk::GetInstance()->GetProfitLossBidAsk("HSIF4"); };
  const auto profit_loss = [&] {
    return futures.GetCellText(CGlobalFuturesTaskPane::kProfitLoss, kProfitLossRow, kHkdColumn);
  };
  const CString profit = profit_loss();
  int ticks = futures.GetTickCountForTesting();
  EXPECT_EQ(0, ticks) << "no tick on a clock that has not moved";
  bool moved = false;
  MarketStepForTesting market(broker_, testsupport::kSecondTrader, testsupport::kSecondTraderPassword, "B1");
  ASSERT_TRUE(market.ready());
  for (int step = 0; step < 20 && !moved; ++step) {
    const auto before = price();
    const CString shown = profit_loss();
    const bool priced = market.StepAndWait(
        "HSIF4",
        [&] {
          const auto now = price();
          return now && (!before || now->BidPremium != before->BidPremium || now->AskPremium != before->AskPremium);
        },
        std::chrono::milliseconds(2000));
    // No new price: the step left HSIF4's bid and ask, or its push is late (and then comes
    // with the next step's).
    if (!priced) continue;
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(BalanceUtf8(shown), BalanceUtf8(profit_loss())) << "the new price alone moves nothing before the tick";
    EXPECT_EQ(ticks, futures.GetTickCountForTesting());
    clock->Advance(base::TimeDelta::FromSeconds(1));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return futures.GetTickCountForTesting() > ticks; }))
        << "the worker ticks within the second";
    EXPECT_EQ(++ticks, futures.GetTickCountForTesting()) << "one tick a second";
    // What the tick delivered, taken up by the UI thread.
    win32::PumpUntilIdleForTesting();
    moved = profit_loss() != profit;
  }
  EXPECT_TRUE(moved) << "the profit and loss follows the market from " << BalanceUtf8(profit);
  clock.reset();

  // The person closes the floating balance tab pane, which lies over the account window,
  // and scrolls the DELTA row into view.
  Frame()->ShowPane(tabs, FALSE, FALSE, FALSE);
  balance->GetGrid().EnsureVisible(CAccountBlanceDockPane::kDeltaRow, FALSE);
  win32::PumpUntilIdleForTesting();
  ClickCell(*balance, CAccountBlanceDockPane::kDeltaRow, 1);
  auto* deltas = DYNAMIC_DOWNCAST(CAccountDeltaTabPane, Frame()->FindPaneByID(kDeltaTabPaneId));

  ASSERT_NE(nullptr, deltas) << "the DELTA row opened the delta tab pane";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return deltas->GetHKFDeltaPane() != nullptr; }));
  CDeltaTaskPane& hkf = *deltas->GetHKFDeltaPane();
  // The delta follows the next fill of the account.
  master->EnterOrder(u"A1", u"HSIF4", 0, 99999, 1, 1, 0, 0, CString());
  // The pane may first show the delta the first fill pushed, which the broadcast keeps.
  EXPECT_TRUE(testsupport::PumpUntil([&] { return hkf.GetCellText(0, 2) == CString(u"3.00"); }))
      << "the three contracts bought: " << BalanceUtf8(hkf.GetCellText(0, 2));
  EXPECT_EQ(CString(u"HSI"), hkf.GetCellText(0, 1));
  EXPECT_EQ(1u, hkf.GetRows().size()) << "no other class, and none of the CNY and USD futures";

  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

// ae01, whose logon answers its own ID, opens the balance tab pane from its client AB01's
// heading: the pane shows AB01's HK futures, not an empty pane of the executive's ID.
class AeBalanceTabPanesEndToEndTest : public BalanceTabPanesEndToEndTest {
 protected:
  AeBalanceTabPanesEndToEndTest() : BalanceTabPanesEndToEndTest(User::kAccountExecutive) {}
};

TEST_F(AeBalanceTabPanesEndToEndTest, TheHeadingOpensTheClientsBalances) {
  CAccountBlanceDockPane* balance = SignOnToTheBalancePane();
  ASSERT_NE(nullptr, balance) << "AB01's HK futures balance in the account window";
  CAccountBalanceTabPane* tabs = OpenFuturesTabPane(*balance);
  ASSERT_NE(nullptr, tabs) << "AB01's HK futures tab";
  EXPECT_EQ(CString(u"AB01"), tabs->GetShownAccount());
  CGlobalFuturesTaskPane& futures = *tabs->GetTaskPane(CAccountBalanceTabPane::kHKFutures);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return futures.IsBuilt() && !futures.GetCurrencies().empty(); }));
  EXPECT_EQ(CString(u"HKD"), futures.GetCurrencies().front());
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    return futures.GetCellText(CGlobalFuturesTaskPane::kCashBalance, kOpenBalanceRow, kHkdColumn) ==
           CString(u"100,000.00");
  })) << "AB01's cash "
      << BalanceUtf8(futures.GetCellText(CGlobalFuturesTaskPane::kCashBalance, kOpenBalanceRow, kHkdColumn));
  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

// trader02's B1 keeps HK futures balances in HKD, CNY and USD: its balance tab pane names each
// currency in the language shown, CNY too, which its account's currency list names.
class SecondTraderBalanceTabPanesEndToEndTest : public BalanceTabPanesEndToEndTest {
 protected:
  SecondTraderBalanceTabPanesEndToEndTest() : BalanceTabPanesEndToEndTest(User::kSecondTrader) {}
};

TEST_F(SecondTraderBalanceTabPanesEndToEndTest, TheCurrencyColumnsOfTheDemoAccountAreNamedInBothLanguages) {
  CAccountBlanceDockPane* balance = SignOnToTheBalancePane();
  ASSERT_NE(nullptr, balance) << "B1's HK futures balance in the account window";
  CAccountBalanceTabPane* tabs = OpenFuturesTabPane(*balance);
  ASSERT_NE(nullptr, tabs) << "B1's HK futures tab";
  CGlobalFuturesTaskPane& futures = *tabs->GetTaskPane(CAccountBalanceTabPane::kHKFutures);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return futures.IsBuilt() && futures.GetCurrencies().size() == 3; }));
  EXPECT_EQ((std::vector<CString>{u"HKD", u"CNY", u"USD"}), futures.GetCurrencies());
  const auto headings = [&futures] {
    std::string shown;
    for (int column = kHkdColumn; column < kHkdColumn + 3; ++column) {
      shown += (shown.empty() ? "" : "|") +
               BalanceUtf8(futures.GetGrid(CGlobalFuturesTaskPane::kCashBalance).GetColumnHeading(column));
    }
    return shown;
  };
  const auto picture = [&](const std::string& name) {
    win32::PumpUntilIdleForTesting();
    const std::string file = "balance_tab_trader02_" + name + "_" + std::to_string(getpid()) + ".png";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(tabs->GetSafeHwnd(), testing::TempDir() + file));
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(tabs->GetSafeHwnd(), std::string(kept) + "/" + file));
    }
  };
  // The tabs' labels, as the person reads them.
  const auto tab_labels = [&tabs] {
    std::string shown;
    CMFCTabCtrl& tab_row = tabs->GetTabCtrl();
    for (int tab = 0; tab < tab_row.GetTabsNum(); ++tab) {
      CString label;
      tab_row.GetTabLabel(tab, label);
      label.Trim();
      shown += (shown.empty() ? "" : "|") + BalanceUtf8(label);
    }
    return shown;
  };
  EXPECT_EQ("HK Dollar|Renminbi|US Dollar", headings());
  EXPECT_EQ("HK Futures|Stock Options", tab_labels());
  picture("en");
  CConfigData::GetInstance()->SetLangue(2);
  CResMgr::GetInstance()->SwitchLang(2);
  // The language change as the main frame sends it to the panes: the tab pane relabels its
  // tabs and passes it on to its task panes.
  tabs->SendMessage(WM_SET_LANG, 2, 0);
  EXPECT_EQ("港元|人民币|美元", headings());
  EXPECT_EQ("港期|股票期权", tab_labels());
  picture("zh_CN");
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
  EXPECT_EQ(0, CloseAndRun());
  EndApplication();
}

}  // namespace
}  // namespace torvi_test
