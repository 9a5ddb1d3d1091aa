// The tick chart pane, signed on to the test broker: the focus pane and the pane count, the
// symbol it takes and the one subscription it keeps, the ticks a push becomes (the buy
// side's volume, year 0, a date that is none), the tick pop-up's placements, and the order
// dialog at the hovered tick's price. PNGs in English and simplified Chinese.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "mfc/c_time.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/win_app.h"
#include "quote_board_windows_test_support.h"
#include "quote_test_support.h"
#include "quote_view_test_support.h"
#include "quoteboard/quoteboard_exports.h"
#include "quoteboard/tick_data_dock_pane.h"
#include "quoteboard/tick_data_wnd.h"
#include "quoteboard/tick_dock_pane.h"
#include "quoteboard/tick_mdi_frame.h"
#include "quoteboard/tick_view.h"
#include "quoteboard/ticker_info_dlg.h"
#include "shared_controls/mdi_frame_wnd_ex2.h"
#include "shared_controls/syb_sel_dlg.h"
#include "testsupport/ink_for_testing.h"
#include "tick_chart/tick_chart_module.h"
#include "tick_chart/ticker_data.h"
#include "torviapi/df_push_records.h"
#include "win32/cursor.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace quote_test;

// Open adds the number of panes already open, so the first pane gets 41300 and the second 41301.
constexpr UINT kFirstPaneId = 41300;

// Language 0 is English and any other value expects the Chinese caption. The symbol is part of the
// text, so callers must have set TESTF4.
CString ExpectedCaption(int language) { return CString(language == 0 ? u"Tick Chart-TESTF4" : u"分时图-TESTF4"); }

// One trade inside a push. The cases below show side 1 counted as buying and side 2 left out of
// the sum.
struct Item {
  int side;
  int quantity;
};

// Without items the push is a single trade that stands for itself. With items it is marked as not
// single, which makes the view take the volume from the items instead of `volume`.
boost::shared_ptr<tagSYMBOL_TICKER_RSP> Ticker(const std::string& stamp, double price, int volume,
                                               const std::vector<Item>& items = {},
                                               const std::string& symbol = "HSIF4") {
  auto push = boost::make_shared<tagSYMBOL_TICKER_RSP>();
  PutText(push->Symbol, symbol);
  PutText(push->TimeStamp, stamp);
  push->Price = price;
  push->Volume = volume;
  // A push without a list still counts as one item.
  push->TotalItem = items.empty() ? 1 : static_cast<int>(items.size());
  push->IsSingle = items.empty() ? 1 : 0;
  if (!items.empty()) {
    push->Items = new tagSYMBOL_TICKER_RSP::_ItemDataStream[items.size()];
    for (std::size_t i = 0; i < items.size(); ++i) {
      push->Items[i].BuySell = items[i].side;
      push->Items[i].DealQty = items[i].quantity;
    }
  }
  return push;
}

// Each test starts signed on, with a docking main window and a recording order master, but without
// a pane: the tests open their own. The tab of the base class is never opened here.
class TickChartHostTest : public QuoteTabTest {
 protected:
  void SetUp() override {
    SignOn();
    // An assertion that fails in SignOn ends only SignOn, so SetUp has to stop by itself.
    if (HasFatalFailure()) return;
    app_.m_pszAppName = u"TickChartHostTests";
    app_.SetRegistryKey(u"QuoteBoardTests");
    // Keeps the docking layout out of the registry, so that one run does not start from the panes
    // of another.
    app_.m_bSaveState = FALSE;
    // The master is a member of the fixture, so TearDown takes it out again before the member is
    // destroyed.
    SetMasterMarket(&master_);
    frame_ = new DockFrame;
    // Set before the frame is loaded and before any pane exists, so code that asks the application
    // for its main window finds this one.
    app_.m_pMainWnd = frame_;
    ASSERT_TRUE(frame_->LoadFrame(0));
    frame_->SetWindowPos(nullptr, 0, 0, 640, 420, SWP_NOZORDER);
    frame_->ShowWindow(SW_SHOW);
  }
  // Panes go first, newest to oldest, while the frame that holds them still exists. Close takes
  // each pane out of the list, which is what ends the loop.
  void TearDown() override {
    while (!panes_.empty()) Close(panes_.back());
    SetMasterMarket(nullptr);
    app_.m_pMainWnd = nullptr;
    // The frame object deletes itself with its window, so it is destroyed and not deleted.
    if (frame_ != nullptr && ::IsWindow(frame_->m_hWnd)) frame_->DestroyWindow();
    frame_ = nullptr;
  }

  // Gives back null, with a failure recorded, when the pane cannot be created; each caller checks
  // this. The pane enters panes_ only after it is docked, and TearDown closes whatever is still
  // listed.
  CTickDockPane* Open() {
    auto* pane = new CTickDockPane;
    const UINT id = kFirstPaneId + static_cast<UINT>(panes_.size());
    if (!pane->Create(u"Tick", frame_, CRect(0, 0, 600, 360), TRUE, id,
                      WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_LEFT | CBRS_FLOATING,
                      AFX_CBRS_REGULAR_TABS, AFX_CBRS_FLOAT | AFX_CBRS_RESIZE | AFX_CBRS_CLOSE)) {
      ADD_FAILURE() << "the pane was not made";
      return nullptr;
    }
    // The pane has to allow docking before the frame can dock it, and the layout afterwards gives
    // it its real size.
    pane->EnableDocking(CBRS_ALIGN_ANY);
    frame_->DockPane(pane);
    frame_->RecalcLayout();
    win32::PumpUntilIdleForTesting();
    panes_.push_back(pane);
    return pane;
  }
  // As the host closes it: the safe close of its visitors, then its window.
  void Close(CTickDockPane* pane) {
    // Taken off the list first, so TearDown cannot close the same pane again.
    std::erase(panes_, pane);
    std::vector<void*> visitors;
    pane->GetVistors(visitors);
    // The window is destroyed inside the safe-close chain, after the work queued for the visitors.
    // The pane must not be used once this returns.
    SafeCloseForTesting(visitors, [pane] { pane->DestroyWindow(); });
  }

  CWinAppEx app_;
  // Hides the base class's member of the same name, which is a quote frame. The base's CloseTab
  // works with its own pointer and returns at once here, as no document was made.
  DockFrame* frame_ = nullptr;
  RecordingMaster master_;
  std::vector<CTickDockPane*> panes_;
};

TEST_F(TickChartHostTest, TheNewestOrFocusedPaneTakesTheChartCommandsAndTheCountFollowsThePanes) {
  // The count is static and outlives a test, so the expectations are relative to its value at the
  // start.
  const int before = CTickDockPane::m_nTotalPane;
  CTickDockPane* first = Open();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CTickDockPane::m_pFocusPane, first);
  CTickDockPane* second = Open();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(CTickDockPane::m_pFocusPane, second);
  EXPECT_EQ(CTickDockPane::m_nTotalPane, before + 2);
  // Creation left the second pane with the focus role; moving the keyboard focus must be enough to
  // hand it back.
  first->SetFocus();
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(CTickDockPane::m_pFocusPane, first);

  // The chart commands reach the focused pane's view.
  win32::MessageSpyForTesting spy(first->GetView()->m_hWnd);
  // Other window messages are filtered out, so the recorded ids can be compared as an exact list,
  // order included.
  spy.KeepOnly({tick_chart::WM_TICK_PAN_TOOL, tick_chart::WM_TICK_RESET_VIEW});
  CTickDockPane::m_pFocusPane->SetActionCommand(tick_chart::WM_TICK_PAN_TOOL, 1);
  CTickDockPane::m_pFocusPane->SetActionCommand(tick_chart::WM_TICK_RESET_VIEW, 0);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(spy.ids(), (std::vector<UINT>{tick_chart::WM_TICK_PAN_TOOL, tick_chart::WM_TICK_RESET_VIEW}));

  // The first pane holds the focus role at this point, yet the end of the second clears the
  // pointer. It stays null until a pane takes the role again.
  Close(second);
  EXPECT_EQ(CTickDockPane::m_pFocusPane, nullptr) << "any pane's end clears the focus pane";
  EXPECT_EQ(CTickDockPane::m_nTotalPane, before + 1);
  Close(first);
  EXPECT_EQ(CTickDockPane::m_nTotalPane, before);
}

TEST_F(TickChartHostTest, ASymbolIsSubscribedOnceAndAnEmptyOrOverlongOneIsRefused) {
  CTickDockPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  CTickView* view = pane->GetView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetModule(), nullptr);
  {
    win32::MessageSpyForTesting spy(view->m_hWnd);
    // Both refused symbols are watched at the window itself: a false return alone would not show
    // that no message was posted.
    spy.KeepOnly({CTickView::kSymbolMessage});
    EXPECT_FALSE(pane->SetSymbol(CString(u"")));
    // Both sides of the limit are tried: 50 characters are refused here and 49 are taken below.
    EXPECT_FALSE(pane->SetSymbol(CString(std::u16string(50, u'S').c_str())));
    win32::PumpUntilIdleForTesting();
    EXPECT_TRUE(spy.ids().empty()) << "nothing is posted";
  }
  EXPECT_TRUE(pane->SetSymbol(CString(std::u16string(49, u'S').c_str()))) << "49 characters fit";
  // SetSymbol posts the symbol, so the view knows it only after the queue has been handled.
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(view->GetSymbol(), std::string(49, 'S'));

  EXPECT_TRUE(pane->SetSymbol(CString(u"HSIF4")));
  // The repeated call also returns true. That it sends no second request shows in the exact count
  // further down.
  EXPECT_TRUE(pane->SetSymbol(CString(u"HSIF4")));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(view->GetSymbol(), "HSIF4");
  // Action 1 subscribes and Action 0 drops. The match is on plain text, so the attributes must
  // appear in exactly this order.
  ASSERT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""));
  EXPECT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"0\" Symbol=\"" + std::string(49, 'S')))
      << "the old symbol is dropped";
  // A block without its terminator is no symbol.
  char* unterminated = new char[CTickView::kSymbolBytes];
  // Every byte is filled, so the block holds no zero at all. The message is sent and not posted,
  // which lets the next line check the symbol without pumping.
  std::memset(unterminated, 'X', CTickView::kSymbolBytes);
  view->SendMessage(CTickView::kSymbolMessage, reinterpret_cast<WPARAM>(unterminated));
  EXPECT_EQ(view->GetSymbol(), "HSIF4");
  // A later pane's own subscription lets the broker tell the first one was asked for once.
  CTickDockPane* other = Open();
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->SetSymbol(CString(u"HHIG4")));
  ASSERT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"1\" Symbol=\"HHIG4\""));
  // Sent gives the exact number; WaitForSent would be content with two requests as well.
  EXPECT_EQ(Sent("SYMBOL_TICKER", "Action=\"1\" Symbol=\"HSIF4\""), 1);

  CString caption;
  view->GetWindowText(caption);
  EXPECT_EQ(Narrow(caption), "Tick Chart-HSIF4");
  pane->GetWindowText(caption);
  EXPECT_EQ(Narrow(caption), "Tick Chart-HSIF4");
  frame_->GetWindowText(caption);
  EXPECT_EQ(caption.Find(u"Tick Chart"), -1) << "the main window's title stays its own: " << Narrow(caption);
  // Only this pane is closed here; the other one is left to TearDown.
  Close(pane);
  EXPECT_TRUE(WaitForSent(1, "SYMBOL_TICKER", "Action=\"0\" Symbol=\"HSIF4\"")) << "closing drops the subscription";
}

TEST_F(TickChartHostTest, EachPushBecomesOneTickOrIsDropped) {
  // CTime reads these fields as local time, so the expected value fits whatever time zone the test
  // runs in.
  const long long local = CTime(2024, 1, 2, 9, 30, 5).GetTime();
  // `volume` and `time` count only for pushes that are kept. The stamps are year to second plus
  // three digits of milliseconds, which are dropped: 093005123 and 093005000 give the same second.
  // In the item list the buy side is 2 + 3 + 5 = 10; the 7 of side 2 and the push's own 99 are
  // ignored.
  const struct {
    const char* name;
    boost::shared_ptr<tagSYMBOL_TICKER_RSP> push;
    bool kept;
    double volume;
    long long time;
  } cases[] = {
      {"a plain push keeps its volume", Ticker("20240102093005123", 16500, 4), true, 4, local},
      {"an item list sums its buy side", Ticker("20240102093005000", 16500, 99, {{1, 2}, {1, 3}, {2, 7}, {1, 5}}), true,
       10, local},
      {"a single trade with items keeps the push's volume",
       [] {
         auto push = Ticker("20240102093005000", 1, 6, {{1, 2}});
         // With the single flag set the item's 2 is ignored and the push's 6 stays.
         push->IsSingle = 1;
         return push;
       }(),
       true, 6, local},
      {"year 0 gives time 0", Ticker("00000000000000000", 1, 1), true, 1, 0},
      {"a year below 1900 gives time 0 whatever the rest", Ticker("18991399996161000", 1, 1), true, 1, 0},
      {"month 13 is no date", Ticker("20241302093005000", 1, 1), false, 0, 0},
      {"30 February is no date", Ticker("20240230093005000", 1, 1), false, 0, 0},
      {"hour 24 is no time", Ticker("20240102240000000", 1, 1), false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // TickOf hands over a new tick or null, and the unique_ptr frees it.
    std::unique_ptr<CTickerData> tick(CTickView::TickOf(*c.push));
    ASSERT_EQ(tick != nullptr, c.kept);
    // A dropped push has no tick whose fields could be compared.
    if (!tick) continue;
    EXPECT_EQ(tick->m_dPrice, c.push->Price);
    EXPECT_EQ(tick->m_dVolume, c.volume);
    EXPECT_EQ(tick->m_tTime, c.time);
  }

  // Through the window: a kept tick reaches the chart and is freed by the view (the address
  // sanitizer tells a leak); a dropped one posts nothing.
  CTickDockPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  CTickView* view = pane->GetView();
  win32::MessageSpyForTesting spy(view->m_hWnd);
  spy.KeepOnly({CTickView::kTickMessage});
  // Without a closure to fill, the tick is posted to the view's window directly. Of these two
  // pushes only the first has a real date, so one message is expected.
  view->OnTickerPush(Ticker("20240102093005000", 16500, 4), nullptr);
  view->OnTickerPush(Ticker("20241302093005000", 16500, 4), nullptr);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(spy.ids().size(), 1u);

  // A push of the data feed carries its tick in the UI thread's closure: handed to the chart
  // while the view lives, and left behind by a view that closed first (nothing posted leaks).
  boost::function<void()> taken;
  // With a closure to fill, nothing is posted yet: the tick waits in `taken` until it is called.
  view->OnTickerPush(Ticker("20240102093006000", 16501, 2), &taken);
  ASSERT_TRUE(taken);
  EXPECT_EQ(spy.ids().size(), 1u) << "nothing before the closure runs";
  taken();
  EXPECT_EQ(spy.ids().size(), 2u);
  boost::function<void()> late;
  view->OnTickerPush(Ticker("20240102093007000", 16502, 2), &late);
  ASSERT_TRUE(late);
  // The view is closed and its queue emptied while the closure still holds its tick, so the call
  // below meets a view that is gone.
  Close(pane);
  win32::PumpUntilIdleForTesting();
  // The call itself is the check: it must get by without the closed view, and the tick must still
  // be freed.
  late();
}

TEST_F(TickChartHostTest, ThePopUpShowsBelowOrAboveThePointAndHidesOffTheChart) {
  CTickDockPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  CTickView* view = pane->GetView();
  CRect client;
  view->GetClientRect(&client);
  // Tips carry screen coordinates, so the client area is converted before points are taken from
  // it.
  view->ClientToScreen(&client);
  TickTipInfo tip;
  tip.x = client.left + 300;
  tip.y = client.top + 100;
  tip.price = u"16,500";
  tip.time = u"09:30:05";
  tip.volume = u"10";
  // The cursor away from the pop-up: below and to the left of the point.
  ::SetCursorPos(client.left + 5, client.top + 5);
  // The tip lives on the stack, so it has to be sent: a posted pointer could be read after the
  // function has moved on.
  view->SendMessage(CTickView::kTickTipMessage, reinterpret_cast<WPARAM>(&tip), 1);
  CTickerInfoDLG* popup = view->GetInfoDlg();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsWindowVisible());
  CRect placed;
  popup->GetWindowRect(&placed);
  CRect size;
  popup->GetClientRect(&size);
  // The pop-up keeps 2 pixels from the point. With the client area at (100, 50) the tip is at
  // (400, 150), so the right edge is at 398 and the top at 152.
  EXPECT_EQ(placed.right, tip.x - 2);
  EXPECT_EQ(placed.top, tip.y + 2);
  CString text;
  popup->GetDlgItemText(CTickerInfoDLG::kPriceValue, text);
  // The pop-up puts a space before each value, hence the blank in the expected texts.
  EXPECT_EQ(Narrow(text), " 16,500");
  popup->GetDlgItemText(CTickerInfoDLG::kVolumeValue, text);
  EXPECT_EQ(Narrow(text), " 10");
  popup->GetDlgItemText(CTickerInfoDLG::kTimeValue, text);
  EXPECT_EQ(Narrow(text), " 09:30:05");

  // A visible pop-up stays where it is.
  tip.x += 20;
  view->SendMessage(CTickView::kTickTipMessage, reinterpret_cast<WPARAM>(&tip), 1);
  CRect kept;
  popup->GetWindowRect(&kept);
  // The tip moved 20 pixels to the right, so a pop-up that followed it would differ here.
  EXPECT_EQ(kept, placed);
  // 0 hides it.
  view->SendMessage(CTickView::kTickTipMessage, 0, 0);
  EXPECT_FALSE(popup->IsWindowVisible());

  // The cursor where the pop-up would go: it moves above the point.
  ::SetCursorPos(tip.x - 10, tip.y + 10);
  // The cursor is now 10 pixels left of the point and 10 below it, inside the place used before.
  // The pop-up was hidden first because a visible one keeps its place whatever the cursor does.
  view->SendMessage(CTickView::kTickTipMessage, reinterpret_cast<WPARAM>(&tip), 1);
  ASSERT_TRUE(popup->IsWindowVisible());
  popup->GetWindowRect(&placed);
  // Only the vertical side changes: the bottom edge is 2 pixels above the point, and the right
  // edge keeps its rule.
  EXPECT_EQ(placed.bottom, tip.y - 2);
  EXPECT_EQ(placed.right, tip.x - 2);

  // A point off the chart hides it.
  tip.x = client.right + 50;
  // The tip is complete and its pointer is valid; the position alone makes the view hide the
  // pop-up.
  view->SendMessage(CTickView::kTickTipMessage, reinterpret_cast<WPARAM>(&tip), 1);
  EXPECT_FALSE(popup->IsWindowVisible());
  // WM_CLOSE only hides it.
  tip.x = client.left + 300;
  // Shown again first, since closing a pop-up that is already hidden would prove nothing.
  view->SendMessage(CTickView::kTickTipMessage, reinterpret_cast<WPARAM>(&tip), 1);
  popup->SendMessage(WM_CLOSE);
  EXPECT_FALSE(popup->IsWindowVisible());
  EXPECT_TRUE(::IsWindow(popup->m_hWnd));
}

TEST_F(TickChartHostTest, TheOrderCommandsOpenTheirDialogsForTheViewsSymbol) {
  CTickDockPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  CTickView* view = pane->GetView();
  ASSERT_TRUE(pane->SetSymbol(CString(u"HSIF4")));
  win32::PumpUntilIdleForTesting();
  // The getter returns a reference, so this assignment selects the account that the expected calls
  // name.
  CCommData::GetInstance()->GetCurSelAccountID() = "A1";
  view->SendMessage(WM_COMMAND, CTickView::kAdvancedOrderCommand);
  view->SendMessage(WM_COMMAND, CTickView::kQuickOrderCommand);
  // The whole list is compared, so an additional call or another order fails too.
  EXPECT_EQ(master_.calls, (std::vector<std::string>{"CreateAdvOrderDlg(A1,HSIF4,0,-1)", "QuickOrder(A1,HSIF4,100)"}))
      << "without a hovered tick the price is 0";
}

TEST_F(TickChartHostTest, TheHoveredTicksPriceFillsThePopUpAndTheOrderDialog) {
  // The symbol's details are planted before the pane asks for it.
  PlantDetail(Detail("TESTF4", "HKF", 0, 1));
  CTickDockPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  CTickView* view = pane->GetView();
  ASSERT_TRUE(pane->SetSymbol(CString(u"TESTF4")));
  win32::PumpUntilIdleForTesting();
  // Trades of the exchange's last seconds, stamped as the data feed stamps them: the
  // exchange clock's fields.
  const long long now = CCommData::GetInstance()->GetExchangeTime().GetTime();
  const double prices[] = {16500, 16510, 16520};
  for (int i = 0; i < 3; ++i) {
    // The three trades lie 3, 2 and 1 seconds before now, so none is in the future.
    const CTime at(now - 3 + i);
    char stamp[32];
    // Seventeen characters: fourteen for date and time, then 000 for the milliseconds.
    std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d%02d%02d%02d000", at.GetYear(), at.GetMonth(), at.GetDay(),
                  at.GetHour(), at.GetMinute(), at.GetSecond());
    view->OnTickerPush(Ticker(stamp, prices[i], 2, {}, "TESTF4"), nullptr);
  }
  win32::PumpUntilIdleForTesting();
  // The refresh is triggered by hand, so the test does not wait for the timer.
  view->SendMessage(WM_TIMER, tick_chart::kRefreshTimer);
  // The mouse moves along the price pane as a person looks for a tick.
  CRect client;
  view->GetClientRect(&client);
  CTickerData current;
  // Where a tick is drawn depends on the layout, so each pixel column is tried, from the right
  // edge to the left, at a quarter of the height.
  for (int x = client.right - 1; x >= 0; --x) {
    win32::MouseMoveForTesting(view->m_hWnd, POINT{x, client.Height() / 4});
    win32::PumpUntilIdleForTesting();
    // Cleared before each question, so a price other than 0 can only come from the view's answer
    // at this position.
    current.m_dPrice = 0;
    view->SendMessage(CTickView::kCurrentTickMessage, reinterpret_cast<WPARAM>(&current));
    // The mouse stays on the tick that was found, so the pop-up and the order command below refer
    // to the same one.
    if (current.m_dPrice != 0) break;
  }
  ASSERT_NE(current.m_dPrice, 0) << "a tick is under the mouse somewhere on the line";
  // Which of the three ticks is met first is left open; it only has to be one of those pushed.
  EXPECT_NE(std::find(std::begin(prices), std::end(prices), current.m_dPrice), std::end(prices));
  ASSERT_NE(view->GetInfoDlg(), nullptr) << "the chart asked for the pop-up";
  EXPECT_TRUE(view->GetInfoDlg()->IsWindowVisible());
  CString shown;
  view->GetInfoDlg()->GetDlgItemText(CTickerInfoDLG::kVolumeValue, shown);
  EXPECT_EQ(Narrow(shown), " 2");
  CCommData::GetInstance()->GetCurSelAccountID() = "A1";
  view->SendMessage(WM_COMMAND, CTickView::kAdvancedOrderCommand);
  char expected[64];
  // %g writes the price without trailing zeros, so 16510 gives
  // CreateAdvOrderDlg(A1,TESTF4,16510,-1).
  std::snprintf(expected, sizeof(expected), "CreateAdvOrderDlg(A1,TESTF4,%g,-1)", current.m_dPrice);
  EXPECT_EQ(master_.calls, std::vector<std::string>{expected});
}

TEST_F(TickChartHostTest, TheSymbolDialogChangesTheSymbolAndACancelChangesNothing) {
  CTickDockPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  CTickView* view = pane->GetView();
  ASSERT_TRUE(pane->SetSymbol(CString(u"HHIG4")));
  win32::PumpUntilIdleForTesting();
  // The cancelled round comes first, while HHIG4 is still set; after a confirmed one there would
  // be no old symbol to keep.
  for (const bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    // The responder has to be in place before the command is sent, because the dialog opens inside
    // that SendMessage.
    win32::testing::ScopedModalResponder responder([&](const win32::ModalRequest& request) {
      if (!confirm) return win32::ModalReply::End(IDCANCEL);
      return TypeIntoSymbolBar(request, u"HSIF4");
    });
    view->SendMessage(WM_COMMAND, CTickView::kSelectSymbolCommand);
    win32::PumpUntilIdleForTesting();
    EXPECT_EQ(view->GetSymbol(), confirm ? "HSIF4" : "HHIG4");
  }
}

TEST_F(TickChartHostTest, TheChartTemplatesFrameHoldsATimeAndSalesPaneBesideTheTickView) {
  auto* main = new CMDIFrameWndEx2;
  ASSERT_TRUE(main->LoadFrame(0));
  main->SetWindowPos(nullptr, 0, 0, 800, 500, SWP_NOZORDER);
  main->ShowWindow(SW_SHOW);
  // This test needs an MDI main window, so it takes the place of the fixture's frame until the
  // end.
  app_.m_pMainWnd = main;
  // Each call gives a template of its own, which the caller owns; the unique_ptr frees it.
  std::unique_ptr<QuoteBoardModule::CMultiDocTemplateEx> templ(InitTickViewDocTemp());
  ASSERT_NE(templ, nullptr);
  std::unique_ptr<QuoteBoardModule::CMultiDocTemplateEx> another(InitTickViewDocTemp());
  EXPECT_NE(another.get(), templ.get()) << "a new template at every call";
  // Document, frame and initial update are made step by step, so that each result can be checked
  // before the next step uses it.
  CDocument* document = templ->CreateNewDocument();
  ASSERT_NE(document, nullptr);
  CFrameWnd* made = templ->CreateNewFrame(document, nullptr);
  ASSERT_NE(made, nullptr);
  templ->InitialUpdateFrame(made, document);
  win32::PumpUntilIdleForTesting();
  auto* frame = dynamic_cast<CTickMDIFrame*>(made);
  ASSERT_NE(frame, nullptr);
  CTickDataDockPane* pane = frame->GetTickDataPane();
  ASSERT_NE(pane, nullptr) << "the frame made its time-and-sales pane";
  EXPECT_EQ(pane->GetParent(), frame) << "docked inside the frame";
  EXPECT_NE(pane->GetTickDataWnd(), nullptr);
  EXPECT_TRUE(pane->IsVisible());
  POSITION at = document->GetFirstViewPosition();
  auto* view = dynamic_cast<CTickView*>(document->GetNextView(at));
  ASSERT_NE(view, nullptr) << "the template's view";
  EXPECT_NE(view->GetModule(), nullptr);
  // The inner frame goes first and the queue is emptied before its main window follows.
  made->DestroyWindow();
  win32::PumpUntilIdleForTesting();
  // The application points to the fixture's frame again before the other main window is destroyed,
  // so it never holds a dead one.
  app_.m_pMainWnd = frame_;
  main->DestroyWindow();
}

TEST_F(TickChartHostTest, PicturesInEnglishAndSimplifiedChinese) {
  // A symbol the broker does not trade, so that only these ticks are drawn.
  PlantDetail(Detail("TESTF4", "HKF", 0, 1));
  CTickDockPane* pane = Open();
  ASSERT_NE(pane, nullptr);
  CTickView* view = pane->GetView();
  // 0 is English and 2 is simplified Chinese. Both rounds use the same pane, so the second also
  // shows a change of language on a living window.
  for (int language : {0, 2}) {
    // Lasts for one round and sets English again at its end.
    UiLanguage ui(language);
    // The open pane is told separately of the new language.
    pane->SetLang(language);
    ASSERT_TRUE(pane->SetSymbol(CString(u"TESTF4")));
    win32::PumpUntilIdleForTesting();
    // The exchange's last minute, stamped as the data feed stamps its trades.
    const long long now = CCommData::GetInstance()->GetExchangeTime().GetTime();
    for (int second = 0; second < 60; ++second) {
      // The ticks run from 60 seconds to 1 second before now, one for each second.
      const CTime at(now - 60 + second);
      char stamp[32];
      std::snprintf(stamp, sizeof(stamp), "%04d%02d%02d%02d%02d%02d000", at.GetYear(), at.GetMonth(), at.GetDay(),
                    at.GetHour(), at.GetMinute(), at.GetSecond());
      // A sawtooth with a slow fall, in whole numbers. Second 10 gives 16500 + 3 * 3 - 2 = 16507
      // with volume 1; second 59 gives 16500 + 9 - 14 = 16495 with volume 5.
      view->OnTickerPush(Ticker(stamp, 16500 + (second % 7) * 3 - second / 4, 1 + second % 5, {}, "TESTF4"), nullptr);
    }
    win32::PumpUntilIdleForTesting();
    view->SendMessage(WM_TIMER, tick_chart::kRefreshTimer);
    view->UpdateWindow();
    CRect client;
    view->GetClientRect(&client);
    view->ClientToScreen(&client);
    TickTipInfo tip;
    tip.x = client.left + client.Width() / 2;
    tip.y = client.top + client.Height() / 3;
    // Fixed texts that need not match any tick above: the pop-up shows what the tip carries.
    tip.price = u"16,512";
    tip.time = u"09:30:05";
    tip.volume = u"3";
    ::SetCursorPos(client.left + 2, client.top + 2);
    view->SendMessage(CTickView::kTickTipMessage, reinterpret_cast<WPARAM>(&tip), 1);
    win32::PumpUntilIdleForTesting();
    WritePng(pane->m_hWnd, language == 0 ? "tick_chart_pane_en" : "tick_chart_pane_zh_CN");
    CTickerInfoDLG* popup = view->GetInfoDlg();
    ASSERT_NE(popup, nullptr);
    WritePng(popup->m_hWnd, language == 0 ? "tick_pop_up_en" : "tick_pop_up_zh_CN");
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(popup->m_hWnd);
    for (int id : {CTickerInfoDLG::kPriceLabel, CTickerInfoDLG::kVolumeLabel, CTickerInfoDLG::kTimeLabel,
                   CTickerInfoDLG::kPriceValue, CTickerInfoDLG::kVolumeValue, CTickerInfoDLG::kTimeValue}) {
      CRect item;
      popup->GetDlgItem(id)->GetWindowRect(&item);
      // The image is in the pop-up's own coordinates, so each item's screen rectangle is converted
      // before its ink is counted.
      popup->ScreenToClient(&item);
      // Any ink will do: this finds a label or value that was left blank in one language, not a
      // wrong text.
      EXPECT_GT(testsupport::InkInForTesting(image, item), 0) << "item " << id << ", language " << language;
    }
    CString caption;
    pane->GetWindowText(caption);
    EXPECT_EQ(caption, ExpectedCaption(language));
    // Hidden at the end of the round, because a visible pop-up would keep its place and the next
    // language would not place it anew.
    view->SendMessage(CTickView::kTickTipMessage, 0, 0);
  }
}

}  // namespace
