/*
 * Drives the long price depth pane, and the account executive's form of it, inside a real host
 * window on a virtual clock, then checks what the grid shows and which order calls reach the host.
 * Depth is built by HsiLongDepth, handed over through Push, and drawn once Redraw has moved the
 * clock past the pane's 100 ms timer. Clicks go in as list notifications through Notify, and the
 * recording master keeps the resulting calls as text. The language, the login account, the master
 * and the remembered pane belong to the process, so a test that changes them affects later ones
 * unless they are put back.
 */
#include "depth_ladder/long_price_depth_pane.h"

#include "depth_ladder/ae_long_price_depth_pane.h"
#include "shared_controls/search_account_edit.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <cfloat>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "depth_ladder/depth_records.h"
#include "depth_ladder/long_price_depth_mode.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "long_depth/symbol_list_mode.h"
#include "mfc/settings_store.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/recording_master_for_testing.h"
#include "torviapi/df_push_records.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/code_page.h"
#include "win32/listview.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;
using Item = tagSYMBOL_LONGPRICEDEPTH_RSP::_ItemDataStream;

// Pushes are stamped with this symbol and tests load the same one, because the pane drops a push
// for a symbol it is not showing.
constexpr char kSymbol[] = "HSIF4";

std::string LongPaneUtf8(const CString& text) { return win32::Utf16ToUtf8(text.GetString()); }

// `levels` levels of HSIF4 from the best bid down and the best ask up, a point apart; the
// second level's ask at auction when `auction_ask`.
boost::shared_ptr<CLongPriceDepthContain> HsiLongDepth(int levels, double best_bid, bool auction_ask = false) {
  tagSYMBOL_LONGPRICEDEPTH_RSP push;
  std::strcpy(push.BroadcastSymbol, kSymbol);
  // Count is in items, not levels: each level takes one bid and one ask, so 3 levels give 6 items.
  push.Count = levels * 2;
  push.Items = new Item[static_cast<size_t>(levels) * 2];
  for (int level = 0; level < levels; ++level) {
    // Bids take the even slots and asks the odd ones, so level 1 fills slots 2 and 3.
    Item& bid = push.Items[level * 2];
    bid.IsBid = 1;
    bid.RefNo = level + 1;
    bid.BidPremium = best_bid - level;
    // The total includes the two lot buckets set below. At the best level 60 in 3 orders, less 4
    // in 1 and 20 in 1, leaves 36 in 1, which the grid is expected to show as 36(1) in column 1.
    bid.BidDemand = 60 + level;
    bid.BidOrderCount = 3;
    bid.Bid5LotDemand = 4;
    bid.Bid5LotOrderCount = 1;
    bid.Bid50LotDemand = 20;
    bid.Bid50LotOrderCount = 1;
    Item& ask = push.Items[level * 2 + 1];
    ask.RefNo = level + 1;
    // Asks start one point above the best bid: for 17250 they run 17251, 17252, 17253 while the
    // bids run 17250, 17249, 17248.
    ask.AskPremium = best_bid + 1 + level;
    ask.AskDemand = 8 + level;
    ask.AskOrderCount = 2;
    // Index 1 is the second row of the grid, and the flag goes on the ask alone, so the bid of
    // that level keeps its price.
    if (auction_ask && level == 1) ask.AOFlags = kAOAsk;
  }
  auto container = boost::make_shared<CLongPriceDepthContain>();
  container->SetPriceFormat(0, 0, 1);
  container->UpdateFromPush(&push);
  return container;
}

// Opens one pane in a host window for each test. The fixture closes the pane's window and does not
// delete the object, so pane_ must be nulled or replaced by a test that closes the pane itself.
class LongPriceDepthPaneTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // The virtual clock is in place before the host and the pane exist and is dropped last in
    // TearDown, so the pane's timers run on it for their whole life.
    time_ = std::make_unique<base::VirtualTimeForTesting>();
    CConfigData::GetInstance()->SetLangue(0);
    CResMgr::GetInstance()->SwitchLang(0);
    // This login account is the first argument expected in the recorded calls of the ordinary
    // pane.
    std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "trader02");
    ASSERT_TRUE(host_.CreateHost(CSize(800, 400)));
    SetMasterDepth(&master_);
    pane_ = CreateLongPriceDepth();
    ASSERT_NE(pane_, nullptr);
    ASSERT_TRUE(pane_->Create(u"Long Price Depth", &host_, WS_CHILD | WS_VISIBLE, 32892));
    pane_->MoveWindow(0, 0, 800, 400);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    // The checks let TearDown run after a SetUp that stopped early and after a test that already
    // closed its pane.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    win32::PumpUntilIdleForTesting();
    // The module holds a plain pointer to master_, a member of this fixture, so the pointer is
    // cleared before the fixture is destroyed.
    SetMasterDepth(nullptr);
    std::memset(CCommData::GetInstance()->GetUserLogin().AccountID, 0, 31);
    kit_testing::UiTest::TearDown();
    time_.reset();
  }
  // A push as the subscription hands it over, and the 100 ms redraw after it.
  void Push(boost::shared_ptr<CLongPriceDepthContain> container) {
    // The pump handles waiting messages but leaves the virtual clock where it is, so nothing is
    // drawn yet. Two calls in a row therefore fall inside the same 100 ms.
    pane_->OnUpdateLPriceDepth(std::move(container));
    win32::PumpUntilIdleForTesting();
  }
  void Redraw() {
    // 150 ms is past the 100 ms timer; the pump afterwards lets the timer's message reach the
    // pane.
    time_->Advance(base::TimeDelta::FromMilliseconds(150));
    win32::PumpUntilIdleForTesting();
  }
  std::string Cell(int row, int column) { return LongPaneUtf8(pane_->GetGrid().GetItemText(row, column)); }
  // Sends the pane the notification its grid would send. No mouse position is involved, so a test
  // can name a row outside the list, such as -1 or one past the last level.
  void Notify(UINT code, int row, int column) {
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = pane_->GetGrid().GetSafeHwnd();
    notice.hdr.idFrom = 8011;
    notice.hdr.code = code;
    notice.iItem = row;
    notice.iSubItem = column;
    pane_->SendMessage(WM_NOTIFY, 8011, reinterpret_cast<LPARAM>(&notice));
  }

  std::unique_ptr<base::VirtualTimeForTesting> time_;
  ladder_testing::LadderEnvironment environment_;
  kit_testing::TestHost host_;
  testsupport::RecordingMasterForTesting master_;
  CLongPriceDepthPane* pane_ = nullptr;
};

TEST_F(LongPriceDepthPaneTest, TheLibraryRemembersTheOpenPaneAndAccountChangesLeaveIt) {
  EXPECT_EQ(DepthLadderModule::GetRememberedLongPriceDepth(), pane_);
  pane_->LoadSymbol(kSymbol);
  // The message is handled with result 0 and must leave the loaded symbol as it was.
  EXPECT_EQ(pane_->SendMessage(21593, 0, 0), 0);
  EXPECT_EQ(LongPaneUtf8(pane_->GetSymbol()), kSymbol);
  pane_->DestroyWindow();
  pane_ = nullptr;
  // The module keeps a plain pointer, so closing the window has to clear it or the module would go
  // on pointing at a closed pane.
  EXPECT_EQ(DepthLadderModule::GetRememberedLongPriceDepth(), nullptr);
}

TEST_F(LongPriceDepthPaneTest, PushesWithin100MsDrawOnlyTheLastWithItsChange) {
  pane_->LoadSymbol(kSymbol);
  EXPECT_EQ(pane_->GetShowStyle(), 0) << "Distributed after the dialog starts";
  Push(HsiLongDepth(3, 17249));
  Push(HsiLongDepth(4, 17250));
  EXPECT_EQ(pane_->GetGrid().GetItemCount(), 0) << "not before the 100 ms";
  Redraw();
  ASSERT_EQ(pane_->GetGrid().GetItemCount(), 4);
  // The prices come from the second push: row 3 is 17250 - 3 = 17247. An ask has no lot buckets in
  // the test data, so column 8 is expected blank.
  struct Case {
    int row, column;
    const char* text;
  } const cells[] = {{0, 5, "17,250"}, {0, 6, "17,251"}, {3, 5, "17,247"}, {0, 4, "60(3)"}, {0, 3, "4(1)"},
                     {0, 2, "20(1)"},  {0, 1, "36(1)"},  {0, 7, "8(2)"},   {0, 8, ""}};
  for (const Case& c : cells) EXPECT_EQ(Cell(c.row, c.column), c.text) << c.row << "," << c.column;
  // Row 2 went from 17249 - 2 = 17247 to 17250 - 2 = 17248, a rise, although the first push was
  // never drawn. The best bid's quantity was 60(3) in both pushes, so its state is 0.
  EXPECT_EQ(pane_->GetPriceChangeState(2, 5), 1) << "against the first push";
  EXPECT_EQ(pane_->GetPriceChangeState(0, 4), 0);
  // Another symbol's push, late after a change, is dropped.
  auto other = HsiLongDepth(2, 100);
  pane_->LoadSymbol("HSIG4");
  Push(HsiLongDepth(2, 17000));
  Redraw();
  // Four rows were on show before, so a count of 0 proves two things: loading HSIG4 emptied the
  // grid, and the HSIF4 push did not fill it again.
  EXPECT_EQ(pane_->GetGrid().GetItemCount(), 0);
}

TEST_F(LongPriceDepthPaneTest, ADoubleClickSellsAtABidAndBuysAtAnAsk) {
  pane_->LoadSymbol(kSymbol);
  Push(HsiLongDepth(3, 17250, true));
  Redraw();
  EXPECT_EQ(pane_->GetDecimals(0), 0);
  EXPECT_DOUBLE_EQ(pane_->GetTickSize(0), 1.0);
  // In the expected text the number two places after the price is the side, 0 for a sale at a bid
  // and 1 for a purchase at an ask. Row 2's ask is 17250 + 1 + 2 = 17253. A level without a price
  // gives DBL_MAX, printed as 1.79769e+308, while a row past the three levels gives 0.
  struct Case {
    int row, column;
    const char* call;
  } const cases[] = {
      {0, 4, "EnterOrder(trader02,HSIF4,1,17250,1,0,1,0,)"},
      {2, 7, "EnterOrder(trader02,HSIF4,1,17253,1,1,1,0,)"},
      {1, 6, "CreateAdvOrderDlg(trader02,HSIF4,1.79769e+308,-1)"},  // at auction: no price
      {5, 6, "CreateAdvOrderDlg(trader02,HSIF4,0,-1)"},             // past the levels
  };
  for (const Case& c : cases) {
    master_.calls.clear();
    Notify(NM_DBLCLK, c.row, c.column);
    EXPECT_EQ(master_.calls, std::vector<std::string>{c.call}) << c.row << "," << c.column;
  }
  // Without a client code the order pane opens with the level's price.
  std::memset(CCommData::GetInstance()->GetUserLogin().AccountID, 0, 31);
  master_.calls.clear();
  Notify(NM_DBLCLK, 0, 5);
  // The first argument is empty and the price is kept, where the same bid side with a login
  // account entered an order directly.
  EXPECT_EQ(master_.calls, std::vector<std::string>{"CreateAdvOrderDlg(,HSIF4,17250,-1)"});
  // Before the host handed over its services nothing happens.
  SetMasterDepth(nullptr);
  master_.calls.clear();
  Notify(NM_DBLCLK, 0, 5);
  SetMasterDepth(&master_);
  EXPECT_TRUE(master_.calls.empty());
}

TEST_F(LongPriceDepthPaneTest, TheMenuListsTheFirst101SymbolsFrom900AndGreysWithoutASymbol) {
  std::vector<std::string> symbols;
  for (int i = 0; i < 105; ++i) symbols.push_back("SYM" + std::to_string(i));
  // Menu id 900 stands for the first symbol of the list, so the command sent at the end of the
  // test must load HSIG4.
  symbols[0] = "HSIG4";
  pane_->GetSymbolList().Append(symbols);
  // The case without a symbol has to come first, since the loaded symbol stays in the pane for the
  // rest of the test.
  for (bool with_symbol : {false, true}) {
    SCOPED_TRACE(with_symbol);
    if (with_symbol) pane_->LoadSymbol(kSymbol);
    std::vector<UINT> ids;
    bool order_greyed = false;
    // The popup menu is modal, so the responder must be in place before the click is sent. It
    // inspects the menu while it is open and then closes it with 0, which picks nothing.
    ScopedModalResponder responder([&](const ModalRequest& request) {
      EXPECT_EQ(request.kind, ModalKind::kPopupMenu);
      const int count = ::GetMenuItemCount(request.menu);
      for (int i = 0; i < count; ++i) {
        const UINT id = ::GetMenuItemID(request.menu, i);
        // The range keeps the symbol entries only. Separators report id 0 and submenus report -1,
        // and both fall outside it.
        if (id >= 900 && id <= 1000) ids.push_back(id);
      }
      order_greyed = (::GetMenuState(request.menu, 1010, MF_BYCOMMAND) & MF_GRAYED) != 0;
      return ModalReply::End(0);
    });
    Notify(NM_RCLICK, -1, 0);
    // 105 symbols were added, and ids 900 to 1000 inclusive make room for 101.
    ASSERT_EQ(ids.size(), 101u);
    EXPECT_EQ(ids.front(), 900u);
    EXPECT_EQ(ids.back(), 1000u);
    EXPECT_EQ(order_greyed, !with_symbol);
  }
  // Choosing a symbol clears the pane before the new one is subscribed.
  Push(HsiLongDepth(2, 17250));
  Redraw();
  ASSERT_EQ(pane_->GetGrid().GetItemCount(), 2);
  pane_->SendMessage(WM_COMMAND, 900, 0);
  EXPECT_EQ(pane_->GetGrid().GetItemCount(), 0);
  EXPECT_EQ(LongPaneUtf8(pane_->GetSymbol()), "HSIG4");
}

TEST_F(LongPriceDepthPaneTest, BasicHidesTheBucketsAndASavedBasicStyleLeavesTheColumns) {
  // Reads the shown columns off the grid itself, leaving column 0 out of the comparison.
  auto visible = [&] {
    std::vector<int> shown;
    for (int column = 1; column <= 10; ++column) {
      if (pane_->GetGrid().IsColumnVisible(column)) shown.push_back(column);
    }
    return shown;
  };
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  EXPECT_EQ(visible(), all);
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(8057, BN_CLICKED), 0);
  EXPECT_EQ(pane_->GetShowStyle(), 1);
  // Basic keeps the prices and the total quantities of both sides, and hides the bucket columns 1
  // to 3 and 8 to 10.
  EXPECT_EQ(visible(), (std::vector<int>{4, 5, 6, 7}));
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(8022, BN_CLICKED), 0);
  EXPECT_EQ(visible(), all);

  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(8057, BN_CLICKED), 0);
  pane_->LoadSymbol(kSymbol);
  ASSERT_TRUE(pane_->SaveState(u"LongDepthTest", 2));
  // Going back to the full style and clearing the symbol means that what the load brings back can
  // only come from the saved state.
  pane_->SendMessage(WM_COMMAND, MAKEWPARAM(8022, BN_CLICKED), 0);
  pane_->OnClearAll();
  pane_->LoadState(u"LongDepthTest", 2);
  EXPECT_EQ(pane_->GetShowStyle(), 1);
  EXPECT_EQ(visible(), all) << "the columns stay until the user picks a style";
  EXPECT_EQ(LongPaneUtf8(pane_->GetSymbol()), kSymbol);
}

// The Distributed view of HSIF4's long depth, in English and simplified Chinese.
TEST_F(LongPriceDepthPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  pane_->MoveWindow(0, 0, 640, 260);
  pane_->LoadSymbol(kSymbol);
  Push(HsiLongDepth(6, 17250));
  Redraw();
  for (int language : {0, 2}) {
    CConfigData::GetInstance()->SetLangue(language);
    CResMgr::GetInstance()->SwitchLang(language);
    pane_->SetLang(language);
    win32::PumpUntilIdleForTesting();
    const std::string name = language == 0 ? "en" : "zh_CN";
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    CRect grid;
    pane_->GetGrid().GetWindowRect(&grid);
    pane_->ScreenToClient(&grid);
    for (int column : {2, 5, 6, 10}) {
      CRect cell;
      ASSERT_TRUE(pane_->GetGrid().GetSubItemRect(0, column, LVIR_BOUNDS, cell));
      // The cell's rectangle is relative to the grid but the picture is of the whole pane, so it
      // is moved by the grid's position in the pane.
      cell.OffsetRect(grid.left, grid.top);
      EXPECT_GT(testsupport::InkInForTesting(image, cell), 0) << name << " column " << column;
    }
    EXPECT_TRUE(ladder_testing::KeepPicture(pane_->GetSafeHwnd(), "long_price_depth_" + name));
  }
  // The language is shared by the process, so it goes back to 0 for the tests that follow.
  CConfigData::GetInstance()->SetLangue(0);
  CResMgr::GetInstance()->SwitchLang(0);
}

// The account executive's pane orders for the account in its box, which the host's account
// changes fill and a loaded layout sets to the current account.
TEST_F(LongPriceDepthPaneTest, TheAccountExecutivesPaneOrdersForTheAccountInItsBox) {
  // SetUp opened the ordinary pane. It is closed and replaced in pane_, so that Push, Notify and
  // TearDown work on the account executive's pane instead.
  pane_->DestroyWindow();
  win32::PumpUntilIdleForTesting();
  auto* ae = static_cast<CAELongPriceDepthPane*>(RUNTIME_CLASS(CAELongPriceDepthPane)->CreateObject());
  pane_ = ae;
  ASSERT_TRUE(ae->Create(u"AE Long Price Depth", &host_, WS_CHILD | WS_VISIBLE, 32893));
  ae->MoveWindow(0, 0, 800, 400);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(DepthLadderModule::GetRememberedLongPriceDepth(), ae);
  ae->LoadSymbol(kSymbol);
  Push(HsiLongDepth(2, 17250));
  Redraw();
  // An empty box: the order pane opens with the level's price.
  master_.calls.clear();
  Notify(NM_DBLCLK, 0, 5);
  // The login account is still trader02, yet the call carries an empty account: this pane looks at
  // its box, not at the login.
  EXPECT_EQ(master_.calls, std::vector<std::string>{"CreateAdvOrderDlg(,HSIF4,17250,-1)"});
  EXPECT_EQ(ChangeClientAccountID(u"C1001"), 1);
  EXPECT_EQ(LongPaneUtf8(ae->GetClientCode()), "C1001");
  master_.calls.clear();
  Notify(NM_DBLCLK, 0, 6);
  EXPECT_EQ(master_.calls, std::vector<std::string>{"EnterOrder(C1001,HSIF4,1,17251,1,1,1,0,)"});
  // Saved with one account, loaded after another became current.
  ASSERT_TRUE(ae->SaveState(u"AELongDepthTest", 1));
  // The state was saved with C1001 in the box, so C2002 after the load shows that the current
  // account wins over the saved one.
  CCommData::GetInstance()->GetCurAccountID() = "C2002";
  ae->LoadState(u"AELongDepthTest", 1);
  // Cleared before the check, so the box must have taken the account during the load and not look
  // it up when asked.
  CCommData::GetInstance()->GetCurAccountID().clear();
  EXPECT_EQ(LongPaneUtf8(ae->GetClientCode()), "C2002");
}

}  // namespace
