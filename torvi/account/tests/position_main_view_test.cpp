// The OPEN POSITION tab: its strip of market checks and Close, the frame with the summary and
// the lots, the market filter shared with the today-order tab, closing the selected symbol,
// its layout on resizes and the split kept across a restart.
#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"

#include "account/account_exports.h"
#include "account/account_tab_pages.h"
#include "account/positions/account_balance_controller.h"
#include "account/positions/account_balance_dock_pane.h"
#include "account/positions/open_position_view.h"
#include "account/positions/position_main_view.h"
#include "account/positions/position_summary_view.h"
#include "account_windows_test_support.h"
#include "cash_voucher_fixture.h"
#include "common_api/symbol_position_summary.h"
#include "document_fixture.h"
#include "mfc/settings_store.h"
#include "mfc/tab_ctrl_ex.h"
#include "mfc/win_app.h"
#include "position_fakes.h"
#include "shared_controls/embed_frame_wnd.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/main_window_for_testing.h"
#include "testsupport/position_records_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "torvi_core/torvi_process_thread.h"
#include "torviapi/price_cache_profit_loss.h"
#include "ui/widget_module.h"
#include "win32/modal_loop.h"
#include "win32/modal_responder.h"
#include "win32/registry.h"
#include "win32/system_metrics.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using testsupport::PutText;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Gives the settings an application name and registry key to be stored under, which UseProfile
// fills in.
class App : public CWinApp {};

// A position whose sign decides the side: net -5 gives a short quantity of 5 with a sum of 500,
// and one lot L1 with BuySell 2 and quantity 5. Every lot costs 100, and the lot's profit is a
// fixed 50 that does not follow the price.
PositionSummaryPtr MainViewPosition(const char* symbol, int net, double market) {
  tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream item{};
  PutText(item.Symbol, symbol);
  PutText(item.Currency, "HKD");
  item.TicksPerPoint = 1;
  item.LongQty = net > 0 ? net : 0;
  item.ShortQty = net < 0 ? -net : 0;
  item.LongSum = item.LongQty * 100.0;
  item.ShortSum = item.ShortQty * 100.0;
  auto summary = boost::make_shared<SymbolPositionSummary>();
  summary->SetAccountType(korvane_common::MARGIN_HK_FUTURES_HKD);
  summary->SetInputCurrency("HKD");
  summary->SetSummaryData(&item);
  SymbolPositionSummary::PositionItem lot{};
  PutText(lot.Symbol, symbol);
  PutText(lot.OrderNo, "L1");
  lot.BuySell = net >= 0 ? 1 : 2;
  lot.Qty = net >= 0 ? net : -net;
  lot.Price = 100;
  lot.SymbolPL = 50;
  summary->AddPositionDetail(&lot);
  // DBL_MAX stands for no market price: the summary then gets no quote at all. Otherwise bid and
  // ask are equal, so the market price is the same whichever side the position is on.
  if (market != DBL_MAX) {
    auto price = boost::make_shared<SymbolBidAskPrice>();
    price->symbol = symbol;
    price->bid = price->ask = market;
    summary->SetProfitlossBidAsk(price);
  }
  return summary;
}

// Waits for the refresh thread's tick after `before`, with a real bound only so that a
// broken worker fails.
bool TickedAfter(const CAccountBlanceController& refresh, int before) {
  // Measured on the standard library's clock, because the tests that use this put the base
  // library's time under their own control.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (refresh.GetTickCountForTesting() == before && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::yield();
  }
  return refresh.GetTickCountForTesting() > before;
}

class PositionMainViewTest : public DocumentTest {
 protected:
  // The registry is redirected to a file in the temporary folder before a tab is opened, so the
  // settings tabs read and write stay inside the test. The frame is made larger than the 1000 by
  // 400 tab.
  PositionMainViewTest() {
    win32::SetRegistryFileForTesting(folder_.path() + "/registry");
    UseLanguage(0);
    host_.frame().MoveWindow(0, 0, 1200, 500);
  }
  // The tab is closed while the registry still points to the test's file, since closing stores the
  // split there.
  ~PositionMainViewTest() override {
    Close();
    win32::SetRegistryFileForTesting("");
  }
  // Call this before Open: both names are part of the registry path from which the split is
  // restored.
  void UseProfile(const char16_t* name) {
    app_.m_pszAppName = name;
    app_.SetRegistryKey(u"PositionTabTests");
  }
  // The tab's first update switches the document to its account, which clears the tab once
  // the old account's work is done, whenever that is: the tests' tab starts without one and
  // is given the account after.
  CPositionMainView& Open() {
    const std::string account = document().GetCurAccountID();
    document().SetCurAccountID("");
    view_ = host_.Add(new CPositionMainView);
    view_->ShowWindow(SW_SHOW);
    view_->MoveWindow(0, 0, 1000, 400);
    view_->OnInitialUpdate();
    // The work started by the first update is finished and its messages handled while the document
    // still has no account. Setting the account earlier would let the late clearing hit a tab
    // already in use.
    SettleCashVoucherGrid();
    DocumentHost::Pump();
    document().SetCurAccountID(account);
    return *view_;
  }
  void Close() {
    // Lets a test close the tab itself, or have it destroyed with a parent window, without the
    // destructor closing it a second time.
    if (view_ == nullptr) return;
    // Grid work still under way is settled before the data and the window go, and settled again
    // afterwards, so nothing is left over for the next tab.
    SettleCashVoucherGrid();
    view_->ClearData();
    view_->DestroyWindow();
    view_ = nullptr;
    SettleCashVoucherGrid();
    DocumentHost::Pump();
  }
  CRect FrameAfterResize(int width) {
    view_->MoveWindow(0, 0, width, 400);
    DocumentHost::Pump();
    CRect frame;
    view_->GetPositionFrame()->GetWindowRect(&frame);
    // Turns screen coordinates into the tab's own, so expected rectangles can start at 0.
    view_->ScreenToClient(&frame);
    return frame;
  }
  int RowHeight(int row) {
    int current = 0;
    int minimum = 0;
    view_->GetSplitter()->GetRowInfo(row, current, minimum);
    return current;
  }
  // Looks at the control's own style bit. IsWindowVisible would also depend on every parent being
  // shown.
  bool Visible(UINT id) { return (view_->GetDlgItem(id)->GetStyle() & WS_VISIBLE) != 0; }
  bool Checked(UINT id) { return static_cast<CButton*>(view_->GetDlgItem(id))->GetCheck() == BST_CHECKED; }

  testsupport::TempFolderForTesting folder_;
  App app_;
  // The lists filter and sort on this thread. The destructor body closes the tab before this
  // member is destroyed, so the thread is there for as long as the tab is.
  PositionGridForTesting grid_;
  CPositionMainView* view_ = nullptr;
};

TEST_F(PositionMainViewTest, TheTabHoldsItsStripAndBothListsWiredToItsHub) {
  CPositionMainView& view = Open();
  const struct {
    UINT id;
    const char16_t* text;
  } controls[] = {{CPositionMainView::kFuturesCheck, u"HKF FUTURES"},
                  {CPositionMainView::kStockOptionsCheck, u"HKF STK OPTIONS"},
                  {CPositionMainView::kCloseButton, u"Close"}};
  for (const auto& control : controls) {
    CString text;
    view.GetDlgItem(control.id)->GetWindowText(text);
    EXPECT_EQ(text, CString(control.text));
  }
  EXPECT_FALSE(view.GetDlgItem(CPositionMainView::kCloseButton)->IsWindowEnabled());
  ASSERT_NE(view.GetSummaryView(), nullptr);
  ASSERT_NE(view.GetOpenPositionView(), nullptr);
  EXPECT_EQ(view.GetOpenPositionView()->GetHub(), &view.GetHub());
  EXPECT_TRUE(view.GetSummaryView()->IsPositionListReady());
  // The document holds the interface pointer. The cast matters because the address of a base can
  // differ from that of the whole object.
  EXPECT_EQ(document().GetPosMainView(), static_cast<IPositionMainView*>(&view));
  EXPECT_EQ(GetAccountTabPageClass(kPositionTabPage), RUNTIME_CLASS(CPositionMainView));

  // Without its own fair-price flag the tab takes the document's enabling and passes its
  // fair-price switches by.
  EXPECT_FALSE(view.GetFairPriceFlag());
  view.EnableControls(TRUE);
  EXPECT_TRUE(view.GetDlgItem(CPositionMainView::kCloseButton)->IsWindowEnabled());
  // The tab's own flag is off, so the switch must not travel on to the hub.
  view.SetFairPrice(1);
  EXPECT_FALSE(view.GetHub().GetFairPrice());
  view.EnableControls(FALSE);
  EXPECT_FALSE(view.GetDlgItem(CPositionMainView::kCloseButton)->IsWindowEnabled());
  std::vector<void*> visitors;
  view.GetVistors(visitors);
  EXPECT_FALSE(visitors.empty());
}

TEST_F(PositionMainViewTest, ChecksFollowTheAccountsMarketsAndTheTodayOrderFilterBothWays) {
  // Set before the tab opens. With this setting only the futures check is shown, while the
  // today-order filter differs from it on purpose.
  TradeMarkets(1);
  host_.today->futures = true;
  host_.today->stock_options = false;
  host_.today->global = true;
  CPositionMainView& view = Open();
  view.InitRegAndReq();
  EXPECT_TRUE(Visible(CPositionMainView::kFuturesCheck));
  EXPECT_FALSE(Visible(CPositionMainView::kStockOptionsCheck));
  EXPECT_FALSE(Visible(CPositionMainView::kGlobalFuturesCheck));
  int futures = 0, stock_options = 0, global = 0;
  view.GetClassOptions(futures, stock_options, global);
  // The three options as digits. Global stays 1 although its check is hidden, so the filter's
  // value and the visibility of a check are separate things.
  EXPECT_EQ(futures * 100 + stock_options * 10 + global, 101) << "the today-order tab's filter";
  EXPECT_EQ(view.GetHub().GetAccount(), "A1");

  // Rows of a market the checks hide leave the summary.
  PositionSummaries futures_rows{MainViewPosition("HSIF4", 1, 101)};
  view.GetSummaryView()->UpdateAllSummaries(korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", &futures_rows);
  SettleCashVoucherGrid();
  EXPECT_EQ(view.GetSummaryView()->GetGrid().GetItemCount(), 1);
  auto* box = static_cast<CButton*>(view.GetDlgItem(CPositionMainView::kFuturesCheck));
  box->SetCheck(BST_UNCHECKED);
  // SetCheck changes the mark without any notification, so the click has to be sent by hand for
  // the tab to react.
  view.SendMessage(WM_COMMAND, MAKEWPARAM(CPositionMainView::kFuturesCheck, BN_CLICKED),
                   reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
  // The rows are filtered on the GRID thread and come back to the main window's thread, so the
  // count is right only after both have caught up.
  SettleCashVoucherGrid();
  DocumentHost::Pump();
  EXPECT_EQ(view.GetSummaryView()->GetGrid().GetItemCount(), 0);
  EXPECT_FALSE(host_.today->futures) << "the today-order tab unticks the same market";
  EXPECT_TRUE(host_.today->global);

  // And the other way: the today-order tab's change shows here.
  static_cast<IPositionMainView&>(view).SetClassOptions(1, 1, 0);
  EXPECT_TRUE(Checked(CPositionMainView::kFuturesCheck));
  EXPECT_TRUE(Checked(CPositionMainView::kStockOptionsCheck));
  EXPECT_FALSE(Checked(CPositionMainView::kGlobalFuturesCheck));
  SettleCashVoucherGrid();
  // The row returns without a new update: unticking the market only hid it, and the summary had
  // kept it.
  EXPECT_EQ(view.GetSummaryView()->GetGrid().GetItemCount(), 1);
}

TEST_F(PositionMainViewTest, CloseProposesTheOppositeSideOfTheSelectedNet) {
  IMaster* previous = AccountModule::GetMaster();
  ClosingMasterForTesting master;
  SetMasterACC(&master);
  CPositionMainView& view = Open();
  view.InitRegAndReq();
  CPositionSummaryView* summary = view.GetSummaryView();
  // One short, one long and one long without a market price, in an order that is not alphabetical.
  // The cases below address them by row number.
  PositionSummaries rows{MainViewPosition("HSIF4", -5, 101.5), MainViewPosition("MHIF4", 3, 17000),
                         MainViewPosition("HHIF4", 2, DBL_MAX)};
  summary->UpdateAllSummaries(korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", &rows);
  SettleCashVoucherGrid();
  ASSERT_EQ(summary->GetGrid().GetItemCount(), 3);
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
  view.ClosePosition();
  EXPECT_TRUE(master.orders.empty()) << "nothing is selected";
  const struct {
    int row;
    // Net -5 is closed by buying 5 (buy 1) at 101.5, net 3 by selling 3 (buy 0) at 17000. HHIF4
    // has no price, so its order carries 0.
    const char16_t* order;
  } cases[] = {{0, u"A1 HSIF4 HKF 101.5 5 1"}, {1, u"A1 MHIF4 HKF 17000 3 0"}, {2, u"A1 HHIF4 HKF 0 2 0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    master.orders.clear();
    // Row -1 addresses all rows, so the previous selection is dropped and exactly one row is
    // selected next.
    summary->GetGrid().SetItemState(-1, 0, LVIS_SELECTED);
    summary->GetGrid().SetItemState(c.row, LVIS_SELECTED, LVIS_SELECTED);
    DocumentHost::Pump();
    EXPECT_TRUE(view.GetDlgItem(CPositionMainView::kCloseButton)->IsWindowEnabled());
    // Compares pointers: the lots view shows the very summary that was handed to the list, not a
    // copy of it.
    EXPECT_EQ(view.GetOpenPositionView()->GetShownSummary(), rows[static_cast<size_t>(c.row)]);
    view.SendMessage(WM_COMMAND, MAKEWPARAM(CPositionMainView::kCloseButton, BN_CLICKED), 0);
    EXPECT_EQ(std::vector<std::u16string>{c.order}, master.orders);
  }
  SetMasterACC(previous);
}

TEST_F(PositionMainViewTest, ANarrowTabKeepsTheChecksWidthAndTheSplitIsNudgedBothWays) {
  CPositionMainView& view = Open();
  const int bar = ::GetSystemMetrics(SM_CXHSCROLL);
  ASSERT_GT(bar, 0);
  CRect check;
  // The right edge of this check, in the tab's coordinates, is the smallest width the frame may
  // take.
  view.GetDlgItem(CPositionMainView::kStockOptionsCheck)->GetWindowRect(&check);
  view.ScreenToClient(&check);
  const CRect wide = FrameAfterResize(800);
  EXPECT_EQ(wide, CRect(0, CPositionMainView::kFrameTop, 800, 400));
  // At 200 the tab is narrower than the checks, so the frame keeps their width and ends one bar
  // higher.
  const CRect narrow = FrameAfterResize(200);
  EXPECT_EQ(narrow, CRect(0, CPositionMainView::kFrameTop, check.right, 400 - bar));
  EXPECT_EQ(FrameAfterResize(150).Height(), 400 - CPositionMainView::kFrameTop) << "shortened once only";
  // The result depends on the step taken, not just on the width: going narrow takes the bar off,
  // staying narrow does not, and going wide again adds it. The calls must therefore keep this
  // order.
  EXPECT_EQ(FrameAfterResize(900), CRect(0, CPositionMainView::kFrameTop, 900, 400 + bar));

  // Each resize nudges the split by one pixel, up then down.
  const int before = RowHeight(0);
  // The resizes above have already flipped the direction, so it is read here and not assumed. Two
  // nudges in a row cancel out: one pixel one way, then one back.
  const bool up = view.GetNudgeDirection();
  view.SendMessage(CPositionMainView::kNudge, 0, 0);
  EXPECT_EQ(RowHeight(0), before + (up ? 1 : -1));
  view.SendMessage(CPositionMainView::kNudge, 0, 0);
  EXPECT_EQ(RowHeight(0), before);
}

TEST_F(PositionMainViewTest, TheSplitIsKeptAcrossARestart) {
  // Has to come before the first Open, so that closing and reopening use the same registry path.
  UseProfile(u"Trader");
  Open();
  view_->GetSplitter()->SetRowInfo(0, 150, 0);
  // SetRowInfo only records the wished height. The rows move when the layout is recalculated.
  view_->GetSplitter()->RecalcLayout();
  ASSERT_EQ(RowHeight(0), 150);
  Close();
  // Opened for the current user and read-only: the test looks at what closing the tab stored and
  // changes nothing.
  CSettingsStore store(FALSE, TRUE);
  ASSERT_TRUE(store.Open(u"Software\\PositionTabTests\\Trader\\Workspace\\"));
  int kept = 0;
  ASSERT_TRUE(store.Read(u"Position_Split_Pos", kept));
  EXPECT_EQ(kept, 150);
  Open();
  EXPECT_NEAR(RowHeight(0), 150, 1) << "restored, then nudged by a pixel";
}

// The frame's balance pane polls the tab's hub once a second from its refresh thread; a tab
// that closes while a tick runs takes the hub from the pane first, and later ticks reach
// nothing of it (under the sanitizers a poll of a freed hub is a report).
TEST_F(PositionMainViewTest, ATabClosingWhileTheBalanceRefreshTicksLeavesThePaneNoHub) {
  // Declared first, so the refresh thread runs on the test's clock from its start and the clock
  // outlives the pane.
  base::VirtualTimeForTesting clock;
  TradeMarkets(1);
  CAccountBlanceDockPane pane;
  ASSERT_TRUE(pane.Create(u"ACCOUNT BALANCE", &host_.frame(), CRect(0, 0, 300, 400), TRUE, 1010,
                          WS_CHILD | WS_VISIBLE | CBRS_LEFT));
  CAccountBlanceController& refresh = pane.GetController();
  const auto tick = [&refresh, &clock] {
    // The count is read before the clock moves. Read afterwards, it might already include the new
    // tick, and TickedAfter would wait for one more that never comes.
    const int before = refresh.GetTickCountForTesting();
    clock.Advance(base::TimeDelta::FromMilliseconds(1000));
    return before;
  };
  // One pane serves three tabs in turn, so each round also proves that the pane accepts a new hub
  // after losing the last one.
  for (int round = 0; round < 3; ++round) {
    CPositionMainView& view = Open();
    view.InitRegAndReq();
    view.SetSummaryWnd(&pane);
    EXPECT_EQ(&view.GetHub(), pane.GetPositionControl());
    view.GetHub().StartMarketModes(PositionControl::kFuturesGroup);
    ASSERT_FALSE(view.GetHub().GetModesForTesting().empty());
    // The refresh starts once, in the first round. Later rounds find it still running, with the
    // account already set.
    if (round == 0) refresh.SetAccount("A1", 1, true);
    ASSERT_TRUE(refresh.IsRefreshRunningForTesting());
    // Makes sure a poll has really gone through this tab's hub before the tab closes.
    ASSERT_TRUE(TickedAfter(refresh, tick())) << "a poll with the tab open, round " << round;
    // The clock moves on but nobody waits, so the tick may run while Close takes the tab apart.
    const int before = tick();
    Close();
    EXPECT_EQ(nullptr, pane.GetPositionControl()) << "round " << round;
    // First the tick that overlapped the close must have finished, then a further one must run
    // with no hub at all.
    EXPECT_TRUE(TickedAfter(refresh, before));
    EXPECT_TRUE(TickedAfter(refresh, tick())) << "the refresh goes on without the tab";
  }
  // The refresh thread is stopped while the pane it belongs to still has its window.
  refresh.Shutdown();
  pane.DestroyWindow();
  DocumentHost::Pump();
}

// In the account window the tab is a page of a tab control, which hands its pages back to
// its own parent as it goes. The window closing while the balance pane's refresh thread
// polls the tab's hub, each poll handing the lists a newer price of the held symbol, still
// takes the hub from the pane and releases its modes before the lists are freed (under the
// thread sanitizer a poll reaching a freed list is a report).
TEST_F(PositionMainViewTest, TheWindowClosingMidTickTakesTheHubBeforeTheListsAreFreed) {
  base::VirtualTimeForTesting clock;
  TradeMarkets(1);
  CAccountBlanceDockPane pane;
  ASSERT_TRUE(pane.Create(u"ACCOUNT BALANCE", &host_.frame(), CRect(0, 0, 300, 400), TRUE, 1010,
                          WS_CHILD | WS_VISIBLE | CBRS_LEFT));
  CStatic holder;
  ASSERT_TRUE(holder.Create(u"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 400), &host_.frame(), 1011));
  CMFCTabCtrl tabs;
  // The tab control must not destroy its pages itself, which leads to the handing back described
  // above.
  tabs.AutoDestroyWindow(FALSE);
  ASSERT_TRUE(tabs.Create(CMFCTabCtrl::STYLE_3D, CRect(0, 0, 1000, 400), &holder, 1012));
  CPositionMainView& view = Open();
  // Open puts the tab straight into the host. Here it is moved under the tab control to get the
  // nesting of the account window.
  view.SetParent(&tabs);
  tabs.AddTab(&view, u"OPEN POSITION");
  view.InitRegAndReq();
  view.SetSummaryWnd(&pane);
  view.GetHub().StartMarketModes(PositionControl::kFuturesGroup);
  // Without a held symbol the polls would have no summary to price, and the lists would never be
  // reached.
  ASSERT_EQ(1, delegate_->broadcasts.Deliver("RegClientMarginPositionPush", "A1|0|HKD",
                                             testsupport::MarginPositionPush("A1", {{"HSIF4", 2, 100}})));
  CAccountBlanceController& refresh = pane.GetController();
  refresh.SetAccount("A1", 1, true);
  const auto tick = [&refresh, &clock](int stamp) {
    // A newer quote is stored before the clock moves, so the coming poll finds it. Stamp 1 quotes
    // 101 and 102 with the time text 1001. Each call needs a higher stamp than the last.
    CSymbolProfitLossBidAsk::GetInstance()->UpdateProfitLossBidAsk(
        testsupport::BidAsk("HSIF4", 100 + stamp, 101 + stamp, std::to_string(1000 + stamp)));
    const int before = refresh.GetTickCountForTesting();
    clock.Advance(base::TimeDelta::FromMilliseconds(1000));
    return before;
  };
  for (int stamp = 1; stamp <= 3; ++stamp) ASSERT_TRUE(TickedAfter(refresh, tick(stamp))) << "poll " << stamp;
  DocumentHost::Pump();
  // Refers to a group inside the summary view, so it must not be used once the window is destroyed
  // below.
  const PositionSummaries& futures =
      view.GetSummaryView()->GetGroup(CPositionSummaryView::GroupOf(korvane_common::MARGIN_HK_FUTURES_HKD, "HKD"));
  ASSERT_EQ(1u, futures.size());
  // Stamp 3 quotes 103 and 104, and the summary shows the first of the two.
  EXPECT_DOUBLE_EQ(103, futures[0]->get_market_price()) << "the last poll's price reached the summary";
  // Earlier releases stay in the record, so the number is taken now and compared as a difference
  // later.
  const std::size_t released = Registrations("UnRegClientMarginPositionPush").size();

  // The result is ignored on purpose: the window is destroyed without waiting for this fourth
  // poll, so the two can overlap.
  tick(4);
  // The tab goes with the holder window below. Cleared here so that the fixture's Close does not
  // touch it again.
  view_ = nullptr;
  holder.DestroyWindow();
  EXPECT_EQ(nullptr, pane.GetPositionControl());
  // Three more releases, one for each mode of the futures group started above.
  EXPECT_EQ(released + 3, Registrations("UnRegClientMarginPositionPush").size())
      << "the tab released its three modes as its window went";
  refresh.Shutdown();
  pane.DestroyWindow();
  DocumentHost::Pump();
}

}  // namespace
}  // namespace account_testing

namespace account_testing {
namespace {

// The tab as a person sees it, in English and in simplified Chinese: two futures and a
// stock option, the first selected with its lot below, and the HKD totals under the headings.
TEST_F(PositionMainViewTest, PicturesInEnglishAndSimplifiedChinese) {
  CPositionMainView& view = Open();
  view.InitRegAndReq();
  view.MoveWindow(0, 0, 1000, 400);
  view.GetSplitter()->SetRowInfo(0, 200, 0);
  view.GetSplitter()->RecalcLayout();
  // The same tab goes through both languages, so the second pass also shows that texts already on
  // screen are replaced. The rows are sent again in each pass.
  for (const int language : {0, 2}) {
    SCOPED_TRACE(language);
    PositionSummaries futures{MainViewPosition("HSIF4", 2, 17010), MainViewPosition("MHIF4", -1, 16990)};
    view.GetSummaryView()->UpdateAllSummaries(korvane_common::MARGIN_HK_FUTURES_HKD, "HKD", &futures);
    SettleCashVoucherGrid();
    CPositionSummaryView* summary = view.GetSummaryView();
    // Selecting the row is what brings its lot into the lower list, which is counted further down.
    summary->GetGrid().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    DocumentHost::Pump();
    SettleCashVoucherGrid();
    // The language changes with rows shown, whose texts the columns are fitted to.
    UseLanguage(language);
    view.SetLang(language);
    summary->SetLang(language);
    view.GetOpenPositionView()->SetLang(language);
    DocumentHost::Pump();
    // Repaints the tab and all its children at once, so the picture does not show texts from
    // before the change.
    view.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    DocumentHost::Pump();

    const std::string name = language == 0 ? "open_position_tab_en_US" : "open_position_tab_zh_CN";
    EXPECT_TRUE(win32::RenderWindowToPngForTesting(view.GetSafeHwnd(), folder_.Native(name + ".png")));
    // The pictures in the temporary folder go away with the test. When this variable names a
    // folder, copies are kept there.
    if (const char* kept = std::getenv("TORVI_TEST_PICTURES")) {
      EXPECT_TRUE(win32::RenderWindowToPngForTesting(view.GetSafeHwnd(), std::string(kept) + "/" + name + ".png"));
    }
    CPositionParentHeadCtrl& header = summary->GetGrid().GetPositionHeader();
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(header.GetSafeHwnd());
    CRect total;
    header.GetItemRect(CPositionSummaryView::kFloatingColumn, &total);
    // Looks for drawn pixels in a strip of the header, from 42 to 58 in height. Two pixels on
    // either side are left out, so the edges of the column do not count as text.
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(total.left + 2, 42, total.right - 2, 58)), 0)
        << "the floating total is written";
    EXPECT_EQ(view.GetOpenPositionView()->GetGrid().GetItemCount(), 1) << "the selected symbol's lot";
    EXPECT_EQ(summary->GetGrid().GetPositionHeader().Parents()[0].caption, CString(language == 0 ? u"SYMB" : u"合约"));
  }
  UseLanguage(0);
}

}  // namespace
}  // namespace account_testing
