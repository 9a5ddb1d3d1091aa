/*
 * Drives a real ladder pane inside a test host window and checks what its list, buttons, stored
 * state and registrations show. A test sets a symbol, puts in a market through LoadMarket, which
 * runs the two worker passes on the test's own thread and then pumps messages, and reads the cells
 * back. Own orders are filed straight into the pane's order book. Language, account and bull/bear
 * type are process-wide singletons, so they are set before the pane is created or restored after
 * use. The last fixture adds virtual time to fire the centring timer without waiting.
 */
#include "depth_ladder/ladder_order_dock_pane.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cfloat>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "base/time.h"
#include "base/virtual_time_for_testing.h"
#include "common_api/comm_data.h"
#include "common_api/position_mode.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/symbol_subscriber.h"
#include "kit_testing/ui_test_host.h"
#include "ladder_test_support.h"
#include "mfc/controls.h"
#include "mfc/settings_store.h"
#include "testsupport/ink_for_testing.h"
#include "torviapi/df_push_records.h"
#include "torviapi/price_cache_depth.h"
#include "torviapi/price_cache_info.h"
#include "torviapi/trade_push_records.h"
#include "win32/ui_test_hooks.h"

namespace {

// This price lands on the column's centre row, 1500.
constexpr int kPrevClose = 17250;

// The configured language and the loaded string resources are separate states and have to change
// together. 0 is English and 2 simplified Chinese.
void UseLadderPaneLanguage(int language) {
  CConfigData::GetInstance()->SetLangue(language);
  CResMgr::GetInstance()->SwitchLang(language);
}

class LadderPaneTest : public kit_testing::UiTest {
 protected:
  // The bull/bear type is set before the pane exists, because a test below reads the bull/bear
  // control as the new pane left it. The width of 420 is what the expected column widths are
  // worked out from.
  void SetUp() override {
    UseLadderPaneLanguage(0);
    CCommData::GetInstance()->SetBullBearType(0);
    ASSERT_TRUE(host_.CreateHost(CSize(420, 760)));
    pane_ = new CLadderOrderDockPane;
    ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 44914));
    pane_->MoveWindow(0, 0, 420, 760);
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    // A test that has already closed the pane sets the pointer to null, which skips this step.
    // Otherwise the window goes before the base class tears down.
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    pane_ = nullptr;
    kit_testing::UiTest::TearDown();
    UseLadderPaneLanguage(0);
  }

  // HSIF4 with its close at 17250, five bids from 17249 and asks from 17251, passed through
  // both workers' passes as their threads would run them.
  void LoadMarket(const char* stamp) {
    // The order counts: the market data has to be there before the item pass takes it up, the
    // refresh pass follows that, and the pump lets the window messages run before a test looks at
    // the list.
    ladder_testing::PutHsiMarket(stamp);
    pane_->Update_Item();
    pane_->Update_UIRefresh(false);
    win32::PumpUntilIdleForTesting();
  }

  // Gives a row of the whole column, which equals the list's row only while freeze is off. With
  // freeze on the list has 41 rows, and its row 20 stands for the column's mid row.
  int ListRowOf(double price) { return pane_->Column().FindRow(price); }
  std::string Cell(double price, int column) {
    const CString text = pane_->GetCellText(ListRowOf(price), column);
    std::string out;
    // Each UTF-16 unit is narrowed to one char, which is enough for the digits, signs and marker
    // letters compared here but would garble Chinese text.
    for (int i = 0; i < text.GetLength(); ++i) out.push_back(static_cast<char>(text[i]));
    return out;
  }
  // Files an order with its whole quantity still open. Saving adds to the book: two calls with
  // different numbers leave both orders showing. The strings are copied without a length check, so
  // the order number must be short.
  void FileOrder(const char* number, int side, double price, int qty, int trigger_type = 0) {
    COrderItem::Record record;
    std::strcpy(record.OrderNo, number);
    std::strcpy(record.Symbol, "HSIF4");
    std::strcpy(record.Exchange, "HKF");
    record.Side = side;
    record.Price = price;
    record.Qty = qty;
    record.LeavesQty = qty;
    record.Status = 4;
    record.TriggerType = trigger_type;
    pane_->Book().SaveUnFilledOrderList(pane_->Column().Data(), {record});
  }

  ladder_testing::LadderEnvironment environment_;
  kit_testing::TestHost host_;
  CLadderOrderDockPane* pane_ = nullptr;
};

TEST_F(LadderPaneTest, ALoadedSymbolShowsItsColumnDepthOrdersAndMarkers) {
  EXPECT_TRUE(pane_->AreWorkersRunning());
  pane_->SetSymbol(u"HSIF4");
  // 1500 rows above the centre, the centre and 1500 below; the list has its full length before any
  // market data arrives.
  EXPECT_EQ(pane_->GetList()->GetItemCount(), 3001);
  CString title;
  pane_->GetWindowText(title);
  EXPECT_EQ(title, CString(u"HSIF4(Hang Seng Index Futures 202402) -- Ladder Order"));
  LoadMarket("1000");
  ASSERT_EQ(ListRowOf(kPrevClose), 1500);
  FileOrder("1", 1, 17248, 3);
  FileOrder("2", 2, 17253, 2);
  struct Case {
    double price;
    int column;
    // Columns mirror around the price in 5: bid depth in 4 and ask depth in 6, own buys in 2 and
    // own sells in 8, with the minus and plus cells on either side of the order quantities. The
    // price cell adds a letter for close, high, low or open. The row between bid and ask has no
    // depth, so its cell is empty and not "0".
    const char* text;
  } const cells[] = {
      {17250, 5, "17250 C"}, {17260, 5, "17260 H"}, {17240, 5, "17240 L"}, {17245, 5, "17245 O"}, {17249, 4, "10"},
      {17249, 6, ""},        {17251, 6, "30"},      {17248, 2, "3"},       {17253, 8, "2"},       {17248, 1, "-"},
      {17248, 3, "+"},       {17248, 7, "+"},       {17248, 9, "-"},       {17250, 4, ""},
  };
  for (const Case& c : cells) EXPECT_EQ(Cell(c.price, c.column), c.text) << c.price << " column " << c.column;
  EXPECT_EQ(pane_->GetPriceBidAskType(ListRowOf(17249)), 0) << "bid depth";
  EXPECT_EQ(pane_->GetPriceBidAskType(ListRowOf(17251)), 1) << "ask depth";
  EXPECT_EQ(pane_->GetPriceBidAskType(ListRowOf(17250)), -1) << "between the best bid and ask";
  EXPECT_EQ(pane_->GetPriceBidAskType(ListRowOf(17300)), 1) << "above the ask without depth";
  EXPECT_EQ(pane_->GetPriceBidAskType(ListRowOf(17200)), 0) << "below the bid without depth";
  // A row outside the list gives -1, the same answer as a price between bid and ask.
  EXPECT_EQ(pane_->GetPriceBidAskType(-5), -1);

  double price = 0;
  CString text;
  // The cell reads "17250 C" at this point, so both the number and the text have to come back
  // without the letter.
  ASSERT_TRUE(pane_->GetSelectedPriceFromListCtrl(ListRowOf(kPrevClose), price, text));
  EXPECT_EQ(price, kPrevClose) << "the markers are dropped";
  EXPECT_EQ(text, CString(u"17250"));
  EXPECT_FALSE(pane_->GetSelectedPriceFromListCtrl(-1, price, text));
}

TEST_F(LadderPaneTest, WidthsFollowTheListAndTheHeadingsTheLanguage) {
  CRect rect;
  pane_->GetList()->GetWindowRect(&rect);
  ASSERT_EQ(rect.Width(), 420);
  pane_->ListCtrLayout();
  // The nine widths are symmetrical about the price column and add up to 405 of the list's 420
  // pixels. A change to one side needs the same change on the other.
  const int widths[] = {26, 66, 31, 44, 71, 44, 31, 66, 26};
  for (int column = 1; column <= 9; ++column) {
    EXPECT_EQ(pane_->GetList()->GetColumnWidth(column), widths[column - 1]) << column;
  }
  // Asks the control itself for the heading, so the check covers what is displayed and not what
  // the pane meant to set.
  auto heading = [&](int column) {
    wchar_t buffer[64] = {};
    LVCOLUMNW info{};
    info.mask = LVCF_TEXT;
    info.pszText = reinterpret_cast<LPWSTR>(buffer);
    info.cchTextMax = 64;
    pane_->GetList()->GetColumn(column, &info);
    return CString(info.pszText);
  };
  EXPECT_EQ(heading(5), CString(u"Price"));
  EXPECT_EQ(heading(2), CString(u"OrderQty"));
  UseLadderPaneLanguage(2);
  // The resources are switched first, so that the pane finds the Chinese strings when it renews
  // its headings.
  pane_->SetLang(2);
  EXPECT_EQ(heading(5), CString(u"价格"));
}

TEST_F(LadderPaneTest, BullBearWaitsForItsOrderTypeAndTheBindKeyStartsWithTheDate) {
  EXPECT_FALSE(pane_->GetDlgItem(8207)->IsWindowEnabled()) << "no bull/bear orders for this user";
  for (UINT id : {8152u, 8153u, 8154u, 8164u}) EXPECT_TRUE(pane_->GetDlgItem(id)->IsWindowEnabled()) << id;
  EXPECT_TRUE(pane_->GetDlgItem(8181)->IsWindowEnabled());
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // rfind with position 0 can match just at the start of the string, so a result of 0 means that
  // the key begins with the year. The year is taken in UTC.
  EXPECT_EQ(pane_->GetBindKey().rfind(std::to_string(utc.tm_year + 1900), 0), 0u) << pane_->GetBindKey();
  CString caption;
  pane_->GetDlgItemText(8163, caption);
  EXPECT_EQ(caption, CString(u"4")) << "the fourth quantity button's default step";
}

TEST_F(LadderPaneTest, ThePositionShowsGroupedAndZeroShown) {
  pane_->SetSymbol(u"HSIF4");
  auto position_text = [&] {
    CString text;
    pane_->GetDlgItemText(8184, text);
    return text;
  };
  EXPECT_EQ(position_text(), CString(u"Position: 0"));
  // The same record is pushed twice, first with 12345 and then with 0. Each push needs a pump
  // before the text is read, because the update reaches the label through the UI thread.
  tagCLIENT_MARGINPOSITION_PUSH_RSP push;
  push.SummaryCount = 1;
  push.Summaries = new tagCLIENT_MARGINPOSITION_PUSH_RSP::_ItemDataStream[1];
  std::strcpy(push.Summaries[0].Symbol, "HSIF4");
  push.Summaries[0].LongQty = 12345;
  CLadderOrderDockPane::PositionModel().FireAllUpdatePos(&push);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(position_text(), CString(u"Position: 12,345")) << "handed to the UI thread and grouped";
  // A position of nothing must still read as 0: the bare label means that no position is known,
  // and the two states have to stay apart.
  push.Summaries[0].LongQty = 0;
  CLadderOrderDockPane::PositionModel().FireAllUpdatePos(&push);
  win32::PumpUntilIdleForTesting();
  EXPECT_EQ(position_text(), CString(u"Position: 0"));
  pane_->OnClearAll();
  EXPECT_EQ(position_text(), CString(u"Position: ")) << "the bare label after clearing";
}

TEST_F(LadderPaneTest, StateKeepsTheSymbolAndTheBindKeyOnlyWhileBound) {
  // A restored symbol must be one the signed-on user trades.
  std::strcpy(CCommData::GetInstance()->GetUserLogin().AccountID, "trader02");
  AccountCache::AccountRecord account;
  std::strcpy(account.AccountID, "trader02");
  account.AccountTypeFlag = 7;
  CCommData::GetInstance()->AddSubAccount(&account);
  pane_->SetSymbol(u"HSIF4");
  // With -1 for index and ID the section is named from the pane's own control ID, so the same
  // arguments have to be used for saving, for finding the section and for loading.
  ASSERT_TRUE(pane_->SaveState(u"Test", -1, static_cast<UINT>(-1)));
  const CString section = pane_->GetSectionStr(u"Test", -1, static_cast<UINT>(-1));
  CSettingsStoreSP store;
  // Opened for the current user and read-only, so the check cannot alter what the pane saved.
  CSettingsStore& registry = store.Create(FALSE, TRUE);
  ASSERT_TRUE(registry.Open(section));
  CString symbol;
  ASSERT_TRUE(registry.Read(u"SymbolHistory", symbol));
  EXPECT_EQ(symbol, CString(u"HSIF4"));
  CString key;
  EXPECT_FALSE(registry.Read(u"SeedDialogBind", key)) << "no bind setting, no key";

  // Just the bind setting changes before the second save, so the key that now appears is due to
  // it.
  LadderSettings settings = pane_->GetSettings();
  settings.BindAdvOrder = 1;
  pane_->SetSettings(settings);
  ASSERT_TRUE(pane_->SaveState(u"Test", -1, static_cast<UINT>(-1)));
  CSettingsStoreSP again;
  CSettingsStore& reread = again.Create(FALSE, TRUE);
  ASSERT_TRUE(reread.Open(section));
  ASSERT_TRUE(reread.Read(u"SeedDialogBind", key));
  EXPECT_EQ(key, CString(pane_->GetBindKey().c_str()));

  // A new pane of the same control ID restores them.
  const std::string bind_key = pane_->GetBindKey();
  pane_->DestroyWindow();
  pane_ = new CLadderOrderDockPane;
  ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD, 44914));
  // A new pane starts with a key of its own. Without this check the equality after LoadState would
  // prove nothing.
  EXPECT_NE(pane_->GetBindKey(), bind_key);
  ASSERT_TRUE(pane_->LoadState(u"Test", -1, static_cast<UINT>(-1)));
  EXPECT_EQ(pane_->GetSymbol(), "HSIF4");
  EXPECT_EQ(pane_->GetBindKey(), bind_key);
}

TEST_F(LadderPaneTest, FreezeShowsAWindowOfRowsAroundTheMarket) {
  pane_->SetSymbol(u"HSIF4");
  pane_->Column().SetFreeze(true);
  // The symbol is set again so that the list takes the new row count. Freeze survives the change
  // of symbol, and the list shows 20 rows on either side of the centre, 41 in all.
  pane_->SetSymbol(u"HSIF4");
  EXPECT_EQ(pane_->GetList()->GetItemCount(), 41);
  LoadMarket("2000");
  // Bid 17249 is on row 1501 and ask 17251 on row 1499, so the mid row is 1500, the row of the
  // close.
  EXPECT_EQ(pane_->Column().GetMidRow(), (ListRowOf(17249) + ListRowOf(17251)) / 2);
  EXPECT_EQ(pane_->GetCellText(20, 5), CString(u"17250 C")) << "the list's centre row shows the mid row";
  // With freeze on the price buttons leave the window where it is.
  const int top = pane_->GetList()->GetTopIndex();
  for (UINT button : {8155u, 8156u, 8157u, 8158u, 8159u}) {
    // Sends what a button sends its parent when clicked, with the control ID and notification in
    // wParam and the button's handle in lParam.
    pane_->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                       reinterpret_cast<LPARAM>(pane_->GetDlgItem(button)->GetSafeHwnd()));
    EXPECT_EQ(pane_->GetList()->GetTopIndex(), top) << button;
  }
}

TEST_F(LadderPaneTest, ClosingStopsTheWorkersBeforeTheRegistrationsGo) {
  pane_->SetSymbol(u"HSIF4");
  LoadMarket("3000");
  EXPECT_EQ(environment_.delegate().broadcasts.LiveCount("RegClientOrderPush"), 1);
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  EXPECT_EQ(visitors.size(), 3u);
  EXPECT_EQ(visitors.back(), static_cast<void*>(pane_)) << "the pane owns its requests and its order push";
  // Another account meanwhile: the push registered is the one withdrawn.
  CCommData::GetInstance()->SetCurAccountID("B2");
  pane_->DestroyWindow();
  // Tells TearDown that the window is gone already.
  pane_ = nullptr;
  CCommData::GetInstance()->SetCurAccountID("B1");
  EXPECT_EQ(environment_.Registrations("UnRegClientOrderPush").size(), 1u);
  EXPECT_NE(environment_.Registrations("UnRegClientOrderPush")[0].find("B1"), std::string::npos);
  EXPECT_EQ(environment_.delegate().broadcasts.LiveCount("RegClientOrderPush"), 0);
  // Closing has to withdraw the symbol's price depth as well as the order push.
  EXPECT_EQ(environment_.delegate().broadcasts.LiveCount("RegSymbolPriceDepth"), 0);
}

TEST_F(LadderPaneTest, PicturesInEnglishAndSimplifiedChinese) {
  pane_->SetSymbol(u"HSIF4");
  LoadMarket("4000");
  FileOrder("1", 1, 17248, 3);
  // Type 11 is the one a stop-limit order carries, so the picture holds a plain buy and a trigger
  // sell.
  FileOrder("2", 2, 17253, 2, 11);
  // The rows measured below must be in view, or there would be nothing drawn to find.
  pane_->ScrollToPosInListCtrl(kPrevClose);
  for (int language : {0, 2}) {
    UseLadderPaneLanguage(language);
    pane_->SetLang(language);
    pane_->ListCtrLayout();
    win32::PumpUntilIdleForTesting();
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(pane_->GetSafeHwnd());
    CRect list;
    pane_->GetList()->GetWindowRect(&list);
    pane_->ScreenToClient(&list);
    CRect row;
    pane_->GetList()->GetItemRect(ListRowOf(17253), &row, LVIR_BOUNDS);
    // The list reports item rectangles in its own coordinates while the image covers the whole
    // pane, so they are shifted by the list's place in the pane.
    row.OffsetRect(list.left, list.top);
    auto column_rect = [&](int column) {
      CRect cell;
      pane_->GetList()->GetSubItemRect(ListRowOf(17253), column, LVIR_BOUNDS, cell);
      cell.OffsetRect(list.left, list.top);
      return cell;
    };
    EXPECT_GT(testsupport::InkInForTesting(image, column_rect(5)), 0) << "the price column";
    EXPECT_GT(testsupport::InkInForTesting(image, column_rect(6)), 0) << "the ask depth";
    EXPECT_GT(testsupport::InkInForTesting(image, column_rect(8)), 0) << "the own sell order";
    // Language and process ID in the name keep the two pictures, and those of test processes
    // running side by side, from overwriting each other.
    const std::string path = testing::TempDir() + "ladder_pane_" + (language == 0 ? "en" : "zh_CN") + "_" +
                             std::to_string(getpid()) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(pane_->GetSafeHwnd(), path));
    std::printf("%s\n", path.c_str());
  }
}

// The centring that runs by itself, on each refresh while Center is ticked and by the timer
// after the column is built, leaves the keyboard focus where the person is typing in another
// window; it gives the list the focus only when the focus is in the ladder already.
class LadderSelfCentringTest : public LadderPaneTest {
 protected:
  // The list scrolled away from the market, so that a centring shows in its top row.
  int ScrollAway() {
    // Row 0 is the highest price, some 1500 rows from the market, so a centring is bound to change
    // the top row that is returned.
    pane_->GetList()->EnsureVisible(0, FALSE);
    win32::PumpUntilIdleForTesting();
    return pane_->GetList()->GetTopIndex();
  }

  // A fixture's members are constructed before SetUp runs, so virtual time is in force before the
  // pane is created and can start a timer.
  base::VirtualTimeForTesting time_;
};

TEST_F(LadderSelfCentringTest, KeepsTheFocusOfAnotherWindowAndTakesItOnlyFromWithinTheLadder) {
  ladder_testing::TypingWindow other;
  pane_->SetSymbol(u"HSIF4");
  LoadMarket("5000");
  ASSERT_TRUE(other.ClickIn());

  // A refresh with Center ticked.
  const int away = ScrollAway();
  LoadMarket("5001");
  EXPECT_NE(pane_->GetList()->GetTopIndex(), away) << "the refresh centred the list";
  EXPECT_EQ(::GetFocus(), other.Edit()) << "the refresh kept the other window's focus";

  // The timer after the build.
  const int still = ScrollAway();
  // Moves the virtual clock far enough for the timer to fire; the pump then delivers it.
  time_.Advance(base::TimeDelta::FromMilliseconds(1100));
  win32::PumpUntilIdleForTesting();
  EXPECT_NE(pane_->GetList()->GetTopIndex(), still) << "the timer centred the list";
  EXPECT_EQ(::GetFocus(), other.Edit()) << "the timer kept the other window's focus";

  // The keys typed go on into the edit, not to the ladder ("C" is its Center hot key).
  EXPECT_EQ(other.Type(u"C12"), "C12");

  // With the focus on one of the ladder's own buttons, the centring gives its list the focus.
  ::SetFocus(pane_->GetDlgItem(8155)->GetSafeHwnd());
  // The same refresh as before, with just the focus in a different place: it now sits on a button
  // of the pane, so the list may take it.
  LoadMarket("5002");
  EXPECT_EQ(::GetFocus(), pane_->GetList()->GetSafeHwnd());
}

}  // namespace
