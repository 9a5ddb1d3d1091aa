/*
 * Drives the advanced depth pane inside a test host and checks its list, lower price block,
 * collapsing strip, menu, saved state and threads. Test data goes in through the shared price and
 * depth caches, or straight into the pane for long depth. Poll then runs the pane's update passes
 * on the test's thread and pumps messages, after which the cells can be read. Orders end up in a
 * recording master and chart requests in MainWindow. Language, account and caches are shared
 * singletons, so the fixture sets the language and account before it creates the pane.
 */
#include "depth_ladder/adv_price_depth_pane.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <cfloat>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "advanced/adv_ids.h"
#include "advanced/adv_price_depth_down_part.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/symbol_subscriber.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "shared_controls/depth_pane_seam.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/recording_master_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window_paint.h"

namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Item = tagSYMBOL_LONGPRICEDEPTH_RSP::_ItemDataStream;
namespace ids = adv_ids;

// The text itself has single backslashes. The pane does not treat this symbol as HKF, so it takes
// the long depth path with 20 rows.
constexpr char kNhk[] = "CME\\NQ\\2403";

std::string Utf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// HSIF4's depth in the cache: bids from `bid` down, asks from `bid` + 1 up, quantities 10 and
// 30 on; level 5's ask without quantity when `empty_fifth_ask`.
void CacheDepth(const char* stamp, double bid, bool empty_fifth_ask = false) {
  auto depth = boost::make_shared<tagSYMBOL_PRICEDEPTH_RSP>();
  std::strcpy(depth->BroadcastSymbol, "HSIF4");
  std::strcpy(depth->TimeStamp, stamp);
  depth->Count = 1;
  for (int level = 0; level < kPriceDepthLevels; ++level) {
    // The order is bid price, ask price, bid quantity, ask quantity. With a bid of 17249, level
    // index 4 becomes bid 17245 for 14 and ask 17254 for 34.
    depth->Levels[level] = {bid - level, bid + 1 + level, 10 + level, 30 + level};
  }
  // The price stays in the record, so a test can tell whether the pane judges a level by its
  // quantity.
  if (empty_fifth_ask) depth->Levels[4].AskDemand = 0;
  CSymbolPriceDepth::GetInstance()->UpdatePriceDepth(depth);
}

void CachePrice(const char* stamp, double last) {
  auto prices = boost::make_shared<tagSYMBOL_PRICEINFO_PRICE_RSP>();
  std::strcpy(prices->BroadcastSymbol, "HSIF4");
  std::strcpy(prices->TimeStamp, stamp);
  prices->Count = 1;
  prices->LastPrice = last;
  prices->PrevClosePrice = 17250;
  prices->HighPrice = 17260;
  prices->LowPrice = 17240;
  prices->OpenPrice = 17245;
  // DBL_MAX is also the price that the double-click test expects for a level without quantity.
  prices->EquPrice = DBL_MAX;
  CSymbolPriceInfo::GetInstance()->UpdatePriceInfoPrice(prices);
}

// The long depth of the NHK symbol: `levels` levels, best bid 100 and best ask 100.25, a
// quarter apart.
boost::shared_ptr<CLongPriceDepthContain> LongDepth(int levels, double best_bid = 100) {
  tagSYMBOL_LONGPRICEDEPTH_RSP push;
  std::strcpy(push.BroadcastSymbol, kNhk);
  // Bids and asks share one array, bids at even and asks at odd positions, so the count is twice
  // the levels. Three levels give bids 100, 99.75 and 99.50 and asks 100.25, 100.50 and 100.75.
  push.Count = levels * 2;
  push.Items = new Item[static_cast<size_t>(levels) * 2];
  for (int level = 0; level < levels; ++level) {
    Item& bid = push.Items[level * 2];
    bid.IsBid = 1;
    bid.RefNo = level + 1;
    bid.BidPremium = best_bid - 0.25 * level;
    bid.BidDemand = 5 + level;
    bid.BidOrderCount = 1;
    Item& ask = push.Items[level * 2 + 1];
    // The level number starts at 1 on both sides, so a bid and an ask can carry the same one and
    // IsBid tells them apart.
    ask.RefNo = level + 1;
    ask.AskPremium = best_bid + 0.25 + 0.25 * level;
    ask.AskDemand = 7 + level;
    ask.AskOrderCount = 1;
  }
  auto container = boost::make_shared<CLongPriceDepthContain>();
  // Two decimals and a tick of 0.25, which the pane is later expected to report as its own. The
  // format is set before the levels are read in.
  container->SetPriceFormat(2, 0, 0.25);
  container->UpdateFromPush(&push);
  return container;
}

// The host's main frame, writing down the messages the pane sends it.
class MainWindow : public kit_testing::TestHost {
 public:
  struct Sent {
    UINT message;
    std::string symbol;
    LPARAM period;
    // Lets a test compare the whole list of messages at once, including their order and number.
    bool operator==(const Sent&) const = default;
  };
  std::vector<Sent> sent;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // These four messages carry the text in wParam and the period in lParam, while 3254 below
    // carries a CString in lParam. Either way the text is copied during the call, so the record
    // does not depend on the sender's buffer.
    if (message >= 3255 && message <= 3258) {
      // The symbol comes as wide text, as the frame reads it.
      sent.push_back({message, win32::WideToMultiByte(reinterpret_cast<const char16_t*>(wParam), CP_ACP), lParam});
      return 0;
    }
    if (message == 3254) {
      sent.push_back({message, Utf8(*reinterpret_cast<const CString*>(lParam)), 0});
      return 0;
    }
    return kit_testing::TestHost::WindowProc(message, wParam, lParam);
  }
};

class AdvPriceDepthPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
    // The getter returns a reference, so this sets the account itself. B1 is the first argument in
    // the expected order calls.
    CCommData::GetInstance()->GetCurAccountID() = "B1";
    ASSERT_TRUE(host_.CreateHost(CSize(400, 700)));
    SetMasterDepth(&master_);
    // The pane is made through its MFC runtime class, which needs the class to support dynamic
    // creation. The fixture keeps a raw pointer to it.
    pane_ = static_cast<CAdvPriceDepthDockPane*>(RUNTIME_CLASS(CAdvPriceDepthDockPane)->CreateObject());
    ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 41100));
    pane_->MoveWindow(0, 0, 400, 700);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    // A test that closes the pane itself sets the pointer to null, and this step is then skipped.
    // The pane goes before the master is withdrawn, and the pump in between handles messages still
    // queued.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    win32::PumpUntilIdleForTesting();
    SetMasterDepth(nullptr);
    CCommData::GetInstance()->GetCurAccountID().clear();
    kit_testing::UiTest::TearDown();
  }
  // One pass of each thread as they run them, and what they asked of the UI thread.
  void Poll() {
    // Calling the passes here gives a test its result without waiting for the pane's own threads.
    // The pump has to come last, because it handles what the two passes posted.
    pane_->Update_ViewItem();
    pane_->Update_BidAskUIRefresh();
    win32::PumpUntilIdleForTesting();
  }
  std::string Cell(int row, int column) { return Utf8(pane_->GetList().GetItemText(row, column)); }
  void Notify(UINT code, int row, int column) {
    // The pane gets the message as if the list had sent it. SendMessage returns after the pane has
    // handled it, so a notice on the stack lives long enough.
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = pane_->GetList().GetSafeHwnd();
    notice.hdr.idFrom = ids::kList;
    notice.hdr.code = code;
    notice.iItem = row;
    notice.iSubItem = column;
    pane_->SendMessage(WM_NOTIFY, ids::kList, reinterpret_cast<LPARAM>(&notice));
  }
  // The title goes to the pane's parent, here the host.
  std::string Title() {
    CString title;
    host_.GetWindowText(title);
    return Utf8(title);
  }
  void ClickStrip(CPoint point) {
    // The strip gets just the button release, in its own client coordinates, the same ones
    // GetButtonRect uses.
    pane_->GetStrip().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    win32::PumpUntilIdleForTesting();
  }

  ladder_testing::LadderEnvironment environment_;
  kit_testing::TestHost host_;
  testsupport::RecordingMasterForTesting master_;
  CAdvPriceDepthDockPane* pane_ = nullptr;
};

TEST_F(AdvPriceDepthPaneTest, AnHkfSymbolShowsFiveAsksOverFiveBidsFromNewerDepthOnly) {
  EXPECT_TRUE(pane_->AreThreadsRunning());
  pane_->SetSymbol(u"HSIF4");
  EXPECT_TRUE(pane_->IsHKFMode());
  EXPECT_EQ(pane_->GetList().GetItemCount(), 10);
  EXPECT_EQ(Title(), "HSIF4(Hang Seng Index Futures 202402) -- Advanced Price Depth");
  CacheDepth("100", 17249);
  Poll();
  EXPECT_EQ(Utf8(pane_->GetCurrentSymbol()), "HSIF4");
  // Asks fill rows 0 to 4 with the best at the bottom, and bids rows 5 to 9 with the best on top.
  // Row 0 is therefore level index 4, 17249 + 1 + 4 = 17,254 with quantity 34, and row 9 is 17249
  // - 4 = 17,245 with 14. The last two cases check that the opposite side of a row stays blank.
  struct Case {
    int row, column;
    const char* text;
  } const cells[] = {{0, 3, "17,254"}, {0, 4, "34"},     {4, 3, "17,250"}, {4, 4, "30"}, {5, 2, "17,249"},
                     {5, 1, "10"},     {9, 2, "17,245"}, {9, 1, "14"},     {0, 2, ""},   {9, 3, ""}};
  for (const Case& c : cells) EXPECT_EQ(Cell(c.row, c.column), c.text) << c.row << "," << c.column;
  // An equal or smaller stamp is old; a greater one is taken.
  for (const char* stamp : {"100", "99"}) {
    CacheDepth(stamp, 17000);
    Poll();
    EXPECT_EQ(Cell(5, 2), "17,249") << stamp;
  }
  CacheDepth("101", 17300);
  Poll();
  EXPECT_EQ(Cell(5, 2), "17,300");
  EXPECT_EQ(pane_->GetSymbolDecIn(0), 0);
  EXPECT_DOUBLE_EQ(pane_->GetSymbolTickPrice(0), 1.0);
}

TEST_F(AdvPriceDepthPaneTest, AnotherSymbolShowsTenAsksOverTenBidsOfLongDepth) {
  pane_->SetSymbol(CString(win32::MultiByteToWide(kNhk, CP_ACP).c_str()));
  EXPECT_FALSE(pane_->IsHKFMode());
  EXPECT_EQ(pane_->GetList().GetItemCount(), 20);
  // Another symbol's long depth is not this pane's.
  auto other = LongDepth(3);
  // A container that was never filled carries no matching symbol, and the current symbol has to
  // stay empty after it.
  pane_->OnUpdateLongPriceDepth(boost::make_shared<CLongPriceDepthContain>());
  EXPECT_TRUE(pane_->GetCurrentSymbol().IsEmpty());
  pane_->OnUpdateLongPriceDepth(LongDepth(3));
  pane_->Update_BidAskUIRefresh();
  win32::PumpUntilIdleForTesting();
  // The best ask is in row 9 and the best bid in row 10, so an ask's index is 9 - row and a bid's
  // is row - 10. Row 7 gives index 2, 100.25 + 0.50 = 100.75. Rows 6 and 13 would be index 3, past
  // the three levels, and give -1.
  struct Case {
    int row, index;
    int column;
    const char* text;
  } const rows[] = {{9, 0, 3, "100.25"}, {9, 0, 4, "7"}, {7, 2, 3, "100.75"}, {10, 0, 2, "100.00"}, {10, 0, 1, "5"},
                    {12, 2, 2, "99.50"}, {6, -1, 3, ""}, {13, -1, 2, ""},     {0, -1, 3, ""},       {20, -1, 2, ""}};
  for (const Case& c : rows) {
    EXPECT_EQ(pane_->GetLongPriceDepthIndex(c.row), c.index) << c.row;
    if (c.row < 20) {  // row 20 is past the list
      EXPECT_EQ(Cell(c.row, c.column), c.text) << c.row;
    }
  }
  EXPECT_EQ(pane_->GetSymbolDecIn(0), 2);
  EXPECT_DOUBLE_EQ(pane_->GetSymbolTickPrice(0), 0.25);
  // The best levels' movements against the copy they replace.
  pane_->OnUpdateLongPriceDepth(LongDepth(3, 101));
  EXPECT_EQ(pane_->GetPriceChangeState(10, 2), 1);
  EXPECT_EQ(pane_->GetPriceChangeState(9, 3), 1);
  EXPECT_EQ(pane_->GetPriceChangeState(9, 1), 0);
}

TEST_F(AdvPriceDepthPaneTest, ADoubleClickOpensTheAdvancedOrderAtTheLevelsPrice) {
  pane_->SetSymbol(u"HSIF4");
  // The flag takes the quantity from the ask shown in row 0, which the third case below clicks.
  CacheDepth("100", 17249, true);
  Poll();
  struct Case {
    int row, column;
    const char* call;
  } const five_level[] = {
      {5, 1, "CreateAdvOrderDlg(B1,HSIF4,17249,-1)"},         // thousands separators are ignored
      {4, 2, "CreateAdvOrderDlg(B1,HSIF4,17250,-1)"},         // the row decides, not the column
      {0, 3, "CreateAdvOrderDlg(B1,HSIF4,1.79769e+308,-1)"},  // an empty level: no price
      {-1, 3, nullptr},
  };
  for (const Case& c : five_level) {
    // Emptied before each click, so the comparison covers that click alone and a null call means
    // that nothing was opened.
    master_.calls.clear();
    Notify(NM_DBLCLK, c.row, c.column);
    EXPECT_EQ(master_.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.row;
  }
  // Before the host handed over its services nothing opens.
  SetMasterDepth(nullptr);
  Notify(NM_DBLCLK, 5, 2);
  // The cases below record into this master again, so it has to be back before them.
  SetMasterDepth(&master_);

  pane_->SetSymbol(CString(win32::MultiByteToWide(kNhk, CP_ACP).c_str()));
  // No refresh pass runs before the clicks, so the price has to be there as soon as the depth is
  // handed over. With two levels, rows 8 to 11 are filled and row 0 is empty.
  pane_->OnUpdateLongPriceDepth(LongDepth(2));
  const Case long_depth[] = {
      {9, 3, "CreateAdvOrderDlg(B1,CME\\NQ\\2403,100.25,-1)"},
      {10, 2, "CreateAdvOrderDlg(B1,CME\\NQ\\2403,100,-1)"},
      {0, 3, nullptr},  // no level there
  };
  for (const Case& c : long_depth) {
    master_.calls.clear();
    Notify(NM_DBLCLK, c.row, c.column);
    EXPECT_EQ(master_.calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{}) << c.row;
  }
}

TEST_F(AdvPriceDepthPaneTest, ClearAllAndANewSymbolLeaveNothingOfTheOldOne) {
  pane_->SetSymbol(u"HSIF4");
  CacheDepth("100", 17249);
  Poll();
  ASSERT_EQ(Cell(5, 2), "17,249");
  pane_->SendMessage(WM_COMMAND, ids::kCmdClearAll, 0);
  EXPECT_EQ(pane_->GetList().GetItemCount(), 0);
  EXPECT_TRUE(pane_->GetCurrentSymbol().IsEmpty()) << "the five-level copy went too";
  EXPECT_EQ(Title(), "");
  EXPECT_TRUE(pane_->GetSubscriber().GetSymbol().empty());
  // A new symbol's rows show nothing of the old one's levels.
  pane_->SetSymbol(u"HSIG4");
  EXPECT_EQ(pane_->GetList().GetItemCount(), 10);
  EXPECT_EQ(Cell(5, 2), "");
  // The cleared stamps let the next record in.
  pane_->SetSymbol(u"HSIF4");
  // The cache still holds the record stamped 100, which the pane had already shown. It is accepted
  // a second time because clearing also forgot the last stamp.
  Poll();
  EXPECT_EQ(Cell(5, 2), "17,249");
}

TEST_F(AdvPriceDepthPaneTest, TheMenuGreysWhatNeedsASymbolOrARowAndChartsReachTheHost) {
  struct Case {
    bool symbol;
    // The cases share one pane and build on each other: the one without a symbol must come first,
    // since the later two set it.
    int row;
  } const cases[] = {{false, -1}, {true, -1}, {true, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.symbol << "," << c.row);
    if (c.symbol) {
      pane_->SetSymbol(u"HSIF4");
      CacheDepth("100", 17249);
      Poll();
    }
    std::vector<UINT> greyed;
    // The responder answers the pop-up menu, which would otherwise wait for a user. It reads the
    // grey states while the menu is still open.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      EXPECT_EQ(request.kind, ModalKind::kPopupMenu);
      for (UINT id : {ids::kCmdInsertSymbol, ids::kCmdAdvancedOrder, ids::kCmdQuoteRequest, ids::kCmdClearAll,
                      ids::kCmdTickerData, ids::kCmdTickerChart}) {
        if ((::GetMenuState(request.menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0) greyed.push_back(id);
      }
      // These two entries are looked up by position, not by command, and are recorded under their
      // position numbers.
      for (UINT position : {8u, 9u}) {
        if ((::GetMenuState(request.menu, position, MF_BYPOSITION) & MF_GRAYED) != 0) greyed.push_back(position);
      }
      return ModalReply::End(0);
    });
    Notify(NM_RCLICK, c.row, 2);
    ASSERT_EQ(responder.requests().size(), 1u);
    // Filled in the same order as the responder checks the entries, because the vectors are
    // compared element by element. Without symbol and row all but the insert command are grey,
    // with a symbol just the advanced order, and with both nothing.
    std::vector<UINT> expected;
    if (c.row < 0) expected.push_back(ids::kCmdAdvancedOrder);
    if (!c.symbol) {
      expected.insert(expected.end(),
                      {ids::kCmdQuoteRequest, ids::kCmdClearAll, ids::kCmdTickerData, ids::kCmdTickerChart, 8u, 9u});
    }
    EXPECT_EQ(greyed, expected);
  }
  // 1016 and 1017 send the same one-minute chart; the tick commands period 0.
  CWinApp app;
  MainWindow main;
  ASSERT_TRUE(main.CreateHost(CSize(100, 100)));
  // The chart commands reach the host through the application's main window. The pointer is taken
  // back after the commands, as main is destroyed before app at the end of the test.
  app.m_pMainWnd = &main;
  for (UINT id : {1016u, 1017u, 1014u, 1015u, 1024u, 1032u}) pane_->SendMessage(WM_COMMAND, id, 0);
  app.m_pMainWnd = nullptr;
  const std::vector<MainWindow::Sent> expected = {{3256, "HSIF4", 1}, {3256, "HSIF4", 1},  {3257, "HSIF4", 0},
                                                  {3255, "HSIF4", 0}, {3256, "HSIF4", 23}, {3258, "HSIF4", 7}};
  EXPECT_EQ(main.sent, expected);
}

TEST_F(AdvPriceDepthPaneTest, TheLibraryOpensTheAdvancedPaneForTheSharedDepthSeam) {
  CWinApp app;
  MainWindow main;
  ASSERT_TRUE(main.CreateHost(CSize(100, 100)));
  app.m_pMainWnd = &main;
  // The call gets no window, so the message can reach main just through the application object.
  // The recorded period is the fixed 0 that MainWindow stores for 3254.
  CreateAdvPriceDepth(u"HSIF4");
  app.m_pMainWnd = nullptr;
  EXPECT_EQ(main.sent, (std::vector<MainWindow::Sent>{{3254, "HSIF4", 0}}));
}

TEST_F(AdvPriceDepthPaneTest, TheLowerPartShowsThePricesAndRedrawsOnlyChangedCells) {
  CAdvPriceDepthDownPart& lower = pane_->GetLowerPart();
  EXPECT_EQ(CAdvPriceDepthDownPart::GetHeight(), 216);
  for (int key = 0; key < CAdvPriceDepthDownPart::kRows; ++key) {
    // Each value sits in a frame that keeps 5 pixels clear on either side.
    EXPECT_EQ(lower.GetValueCell(key).Width() + 10, key == CAdvPriceDepthDownPart::kStatusKey ? 150 : 100) << key;
    // The title texts have consecutive resource numbers, so the order of the keys has to follow
    // them.
    EXPECT_EQ(lower.GetTitleCell(key).GetResourceId(), 8058 + key);
  }
  pane_->SetSymbol(u"HSIF4");
  CachePrice("100", 17252);
  Poll();
  // Unlike the list, this block shows the price without a thousands separator. Key 0 is the last
  // price and key 3 the high.
  EXPECT_EQ(Utf8(lower.GetValueCell(0).GetText()), "17252") << "handed over by the price-update thread";
  EXPECT_EQ(Utf8(lower.GetValueCell(3).GetText()), "17260");
  // GetUpdateRect reports whether a repaint is outstanding without clearing it, so the check can
  // be repeated. UpdateWindow is what settles it.
  auto pending = [&] {
    RECT area{};
    return ::GetUpdateRect(lower.GetSafeHwnd(), &area, FALSE) != FALSE;
  };
  // Apart from the last price, the values equal those of CachePrice. A record with 17252 is thus
  // identical to what is already shown, and one with 17253 differs in a single value.
  auto info = [](double last) {
    tagSYMBOL_PRICEINFO_PRICE_RSP push;
    std::strcpy(push.BroadcastSymbol, "HSIF4");
    push.LastPrice = last;
    push.PrevClosePrice = 17250;
    push.HighPrice = 17260;
    push.LowPrice = 17240;
    push.OpenPrice = 17245;
    push.EquPrice = DBL_MAX;
    auto record = boost::make_shared<CPriceInfo>();
    record->UpdateByPricePush(push);
    return record;
  };
  // Paints what the first prices left outstanding, so a later pending area must come from the call
  // under test.
  lower.UpdateWindow();
  ASSERT_FALSE(pending());
  lower.OnPriceInfo(info(17252));
  EXPECT_FALSE(pending()) << "nothing changed, nothing to redraw";
  lower.OnExchangeStatus(u"Trading");
  EXPECT_TRUE(pending());
  lower.UpdateWindow();
  lower.OnExchangeStatus(u"Trading");
  EXPECT_FALSE(pending()) << "the same state";
  lower.OnPriceInfo(info(17253));
  EXPECT_TRUE(pending());
  EXPECT_EQ(Utf8(lower.GetValueCell(0).GetText()), "17253");
  EXPECT_EQ(Utf8(lower.GetValueCell(CAdvPriceDepthDownPart::kStatusKey).GetText()), "Trading")
      << "a price record keeps the state";
  pane_->SendMessage(WM_COMMAND, ids::kCmdClearAll, 0);
  EXPECT_EQ(Utf8(lower.GetValueCell(0).GetText()), "");
  EXPECT_EQ(Utf8(lower.GetValueCell(CAdvPriceDepthDownPart::kStatusKey).GetText()), "");
}

TEST_F(AdvPriceDepthPaneTest, TheStripCollapsesTheLowerPartFromItsButtonOnly) {
  CAdvPriceDepthSplitter& strip = pane_->GetStrip();
  EXPECT_EQ(strip.IsCollapsed(), 0);
  EXPECT_EQ(strip.GetImage(), CAdvPriceDepthSplitter::kExpandedImage);
  // The rectangle is used again after the pane was resized. That works because the resizes change
  // its height and leave the width at 400.
  const CRect button = strip.GetButtonRect();
  EXPECT_EQ(button.Width(), 16);
  CRect before;
  host_.GetWindowRect(&before);
  ClickStrip(CPoint(1, 1));
  EXPECT_EQ(strip.IsCollapsed(), 0) << "outside the button";
  ClickStrip(button.CenterPoint());
  EXPECT_EQ(strip.IsCollapsed(), 1);
  EXPECT_EQ(strip.GetImage(), CAdvPriceDepthSplitter::kCollapsedImage);
  // The layout with the part collapsed: the list to 8 pixels above the bottom.
  pane_->MoveWindow(0, 0, 400, 300);
  win32::PumpUntilIdleForTesting();
  CRect list;
  pane_->GetList().GetWindowRect(&list);
  pane_->ScreenToClient(&list);
  CRect strip_rect;
  strip.GetWindowRect(&strip_rect);
  pane_->ScreenToClient(&strip_rect);
  EXPECT_EQ(list.bottom, 292);
  EXPECT_EQ(strip_rect.top, 292);
  EXPECT_EQ(strip_rect.Height(), 10);
  EXPECT_FALSE(pane_->GetLowerPart().IsWindowVisible());
  ClickStrip(button.CenterPoint());
  EXPECT_EQ(strip.IsCollapsed(), 0);
  pane_->MoveWindow(0, 0, 400, 500);
  win32::PumpUntilIdleForTesting();
  EXPECT_TRUE(pane_->GetLowerPart().IsWindowVisible());
  CRect lower;
  pane_->GetLowerPart().GetWindowRect(&lower);
  pane_->ScreenToClient(&lower);
  pane_->GetList().GetWindowRect(&list);
  pane_->ScreenToClient(&list);
  EXPECT_EQ(lower.top, list.bottom + 10) << "below the strip";
  // After the first size events the four columns share the list's width less 20.
  pane_->GetList().GetWindowRect(&list);
  // The division drops the remainder: a list 400 wide would give (400 - 20) / 4 = 95 for each of
  // the four columns. Column 0 is not part of the split.
  for (int column = 1; column <= 4; ++column)
    EXPECT_EQ(pane_->GetList().GetColumnWidth(column), (list.Width() - 20) / 4);
}

TEST_F(AdvPriceDepthPaneTest, TheStateKeepsTheSymbolAndRestoresACollapsedLowerPart) {
  pane_->SetSymbol(u"HSIF4");
  pane_->GetStrip().SetCollapsed(1, true);
  ASSERT_TRUE(pane_->SaveState(u"AdvDepthTest", 3));
  {
    // The block closes the store before the pane is destroyed and a new one reads the same
    // section.
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, TRUE);
    ASSERT_TRUE(registry.Open(pane_->GetSectionStr(u"AdvDepthTest", 3, static_cast<UINT>(-1))));
    CString saved;
    ASSERT_TRUE(registry.Read(u"SymbolHistory", saved));
    EXPECT_EQ(Utf8(saved), "HSIF4");
  }
  pane_->DestroyWindow();
  win32::PumpUntilIdleForTesting();
  // A new pane starts expanded, so a collapsed strip after LoadState can come just from the saved
  // state.
  pane_ = new CAdvPriceDepthDockPane;
  ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 41101));
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(pane_->GetStrip().IsCollapsed(), 0);
  pane_->LoadState(u"AdvDepthTest", 3);
  EXPECT_EQ(pane_->GetStrip().IsCollapsed(), 1);
  // A saved symbol the database does not know is not loaded.
  {
    CSettingsStoreSP store;
    CSettingsStore& registry = store.Create(FALSE, FALSE);
    ASSERT_TRUE(registry.CreateKey(pane_->GetSectionStr(u"AdvDepthTest", 4, static_cast<UINT>(-1))));
    registry.Write(u"SymbolHistory", u"NOSUCH");
  }
  // Removes any symbol left from section 3, so that an empty subscriber afterwards tells about
  // section 4 alone.
  pane_->OnClearAll();
  pane_->LoadState(u"AdvDepthTest", 4);
  EXPECT_TRUE(pane_->GetSubscriber().GetSymbol().empty());
}

// The threads run on their own while the symbol changes again and again and the cache
// moves; the pane then closes with them running. Nothing reaches the closed pane.
TEST_F(AdvPriceDepthPaneTest, SymbolsChangeAndThePaneClosesWhileItsThreadsRun) {
  ASSERT_TRUE(pane_->AreThreadsRunning());
  for (int round = 0; round < 40; ++round) {
    // Rounds 2, 5 and so on up to 38 use the long depth symbol, the other 27 use HSIF4. The pane
    // thus switches between the 10 and 20 row layouts while its threads read the cache.
    pane_->SetSymbol(round % 3 == 2 ? CString(win32::MultiByteToWide(kNhk, CP_ACP).c_str()) : CString(u"HSIF4"));
    // The stamps grow from 1000 to 1039, so no round's record is refused as old.
    CacheDepth(std::to_string(1000 + round).c_str(), 17000 + round);
    CachePrice(std::to_string(1000 + round).c_str(), 17000 + round);
    if (round % 3 == 2) pane_->OnUpdateLongPriceDepth(LongDepth(3, 100 + round));
    win32::PumpUntilIdleForTesting();
  }
  pane_->SetSymbol(u"HSIF4");
  pane_->DestroyWindow();
  // Tells TearDown that the pane is already gone. The record cached next and the last pump give
  // late work a chance to arrive, and the test passes when nothing fails.
  pane_ = nullptr;
  CacheDepth("2000", 18000);
  win32::PumpUntilIdleForTesting();
}

// The pane expanded with HSIF4's depth and prices, and collapsed, in English and simplified
// Chinese.
TEST_F(AdvPriceDepthPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  pane_->MoveWindow(0, 0, 330, 500);
  pane_->SetSymbol(u"HSIF4");
  CacheDepth("100", 17249);
  CachePrice("100", 17252);
  Poll();
  pane_->GetLowerPart().OnExchangeStatus(u"Continuous Trading");
  for (int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    // The pane is told last, after the configuration and the resources have switched, so texts it
    // loads now are in the new language.
    pane_->SetLang(language);
    for (int collapsed : {0, 1}) {
      pane_->GetStrip().SetCollapsed(collapsed, false);
      pane_->MoveWindow(0, 0, 330, collapsed != 0 ? 300 : 500);
      win32::PumpUntilIdleForTesting();
      const std::string name =
          std::string(collapsed != 0 ? "collapsed_" : "expanded_") + (language == 0 ? "en" : "zh_CN");
      const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
      CRect list;
      pane_->GetList().GetWindowRect(&list);
      pane_->ScreenToClient(&list);
      // One ask cell and one bid cell stand for the list; both are filled by the depth cached
      // above.
      for (const auto& [row, column] : {std::pair{0, 3}, std::pair{5, 2}}) {
        CRect cell;
        ASSERT_TRUE(pane_->GetList().GetSubItemRect(row, column, LVIR_BOUNDS, cell));
        // The cell is relative to the list but the picture shows the whole pane, so the list's
        // offset is added.
        cell.OffsetRect(list.left, list.top);
        EXPECT_GT(testsupport::InkInForTesting(image, cell), 0) << name << " row " << row;
      }
      if (collapsed == 0) {
        CRect lower;
        pane_->GetLowerPart().GetWindowRect(&lower);
        pane_->ScreenToClient(&lower);
        EXPECT_GT(testsupport::InkInForTesting(image, lower), 0) << name << " the price block";
      }
      EXPECT_TRUE(ladder_testing::KeepPicture(pane_->GetSafeHwnd(), "adv_price_depth_" + name));
    }
  }
  // These singletons outlive the test, so the language goes back to 0 for whatever runs next.
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

// On the virtual clock: redraws refit the columns during the first 120 seconds after the
// symbol was set, and later only repaint the rows.
class AdvPriceDepthRefreshTest : public AdvPriceDepthPaneTest {
 protected:
  void SetUp() override {
    // The virtual clock must exist before the pane and its threads start, and it is released after
    // they have gone. Otherwise part of their time would run on the real clock.
    time_ = std::make_unique<base::VirtualTimeForTesting>();
    AdvPriceDepthPaneTest::SetUp();
  }
  void TearDown() override {
    AdvPriceDepthPaneTest::TearDown();
    time_.reset();
  }
  int RedrawnWidth(const char* stamp) {
    // A width of 5 serves as a marker: a refit makes the column wider, while a plain repaint
    // leaves it at 5.
    pane_->GetList().SetColumnWidth(2, 5);
    CacheDepth(stamp, 17249);
    Poll();
    return pane_->GetList().GetColumnWidth(2);
  }
  // As RedrawnWidth, polling again until the width changed: the pane's own price thread may
  // take the new stamp first, and its redraw comes later. Waits in real time, as the test's
  // clock is virtual.
  bool Refitted(const char* stamp) {
    pane_->GetList().SetColumnWidth(2, 5);
    CacheDepth(stamp, 17249);
    // The limit of 60 real seconds turns a refit that does not come into a failed test instead of
    // an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      Poll();
      if (pane_->GetList().GetColumnWidth(2) > 5) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      usleep(2000);
    }
  }
  std::unique_ptr<base::VirtualTimeForTesting> time_;
};

TEST_F(AdvPriceDepthRefreshTest, ColumnsAreRefittedOnlyDuringTheFirst120Seconds) {
  pane_->SetSymbol(u"HSIF4");
  // 119 seconds is still inside the period. The 2 seconds added below make it 121, just past the
  // limit.
  time_->Advance(base::TimeDelta::FromSeconds(119));
  EXPECT_TRUE(Refitted("200"));
  time_->Advance(base::TimeDelta::FromSeconds(2));
  EXPECT_EQ(RedrawnWidth("201"), 5) << "only repainted";
  // Nothing new: no redraw at all.
  pane_->GetList().SetColumnWidth(2, 5);
  pane_->SetSymbol(u"HSIF4");
  Poll();
  // Stamp 201 was already used above, so this call brings nothing newer and the marker width
  // stays.
  EXPECT_EQ(RedrawnWidth("201"), 5) << "an old stamp";
}

}  // namespace
