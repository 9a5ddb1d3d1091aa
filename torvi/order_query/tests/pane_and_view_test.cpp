// The order enquiry pane as the main frame hosts it: made by its run-time class, it embeds
// the form view over a new order book, keeps the filter boxes in its section, loads again
// after a reconnection; the form view's layout, owner boxes, split position and fill
// pop-up; the working list's headings, menus and actions. Also the pictures of the pane.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "account/event_information_dlg.h"
#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "lists/order_query_rules.h"
#include "mfc/frame_wnd_ex.h"
#include "mfc/menu.h"
#include "mfc/message_map.h"
#include "mfc/settings_store.h"
#include "mfc/win_app.h"
#include "order_query/order_query_dock_pane.h"
#include "order_query/order_query_exports.h"
#include "order_query/order_query_unfilled_view.h"
#include "order_query/order_query_view.h"
#include "order_query_pane_fixture.h"
#include "order_query_test_support.h"
#include "shared_controls/depth_pane_seam.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/order_cell_messages.h"
#include "shared_controls/order_details_seam.h"
#include "shared_controls/sh_btn_splitter.h"
#include "shared_controls/today_order_list_popup.h"
#include "testsupport/ink_for_testing.h"
#include "testsupport/looking_window_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"
#include "ui/grid/filters/grid_state_filter.h"
#include "ui/panes/pane_messages.h"
#include "ui/widgets/list_popup.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"
#include "win32/window_position.h"

namespace order_query_testing {
namespace {

using ::testing::ElementsAre;

// Nothing has been saved under this section name by the test, so LoadState has to supply the
// starting ticks itself.
TEST_F(PaneTest, TheFirstStartTicksByMeShowAndTheMarketsAndAsksForTheBook) {
  Open();
  pane_->LoadState(u"FirstStart", -1, static_cast<UINT>(-1));
  Settle();
  for (UINT id : {COrderQueryView::kByMeCheck, COrderQueryView::kShowCheck, COrderQueryView::kFuturesCheck,
                  COrderQueryView::kStockOptionsCheck, COrderQueryView::kGlobalFuturesCheck}) {
    EXPECT_TRUE(Checked(id)) << id;
  }
  for (UINT id : {COrderQueryView::kByOtherAECheck, COrderQueryView::kByMyClientsCheck,
                  COrderQueryView::kByOtherClientsCheck, COrderQueryView::kHiddenCheck}) {
    EXPECT_FALSE(Checked(id)) << id;
  }
  // Sent counts from the start of the test, so exactly one means that opening the pane and loading
  // its state together ask for the working orders once, with the flag that goes with the By Me
  // tick alone.
  EXPECT_EQ(1, Sent({"<AE_ORDERS_LISTUNFILL", "RequestByFlag=\"1\""}));
}

// Saves one set of ticks, changes the boxes, and loads again. Global Futures is the exception: it
// is not written to the section and comes back ticked whatever it was.
TEST_F(PaneTest, SavedBoxesComeBackWithGlobalFuturesAlwaysTicked) {
  Open();
  pane_->LoadState(u"Saved", -1, static_cast<UINT>(-1));
  View().SetFilterStates(1, 1, 0, 0, 1, 0, 1, 1, 0);
  pane_->SaveState(u"Saved", -1, static_cast<UINT>(-1));
  {
    // The inner block closes the store before the section is used again. The second read must
    // fail, which shows that the value is absent rather than stored as 0.
    CSettingsStore store(FALSE, FALSE);
    ASSERT_TRUE(store.Open(pane_->GetSectionStr(u"Saved", -1, static_cast<UINT>(-1))));
    int value = -1;
    EXPECT_TRUE(store.Read(u"Others", value));
    EXPECT_EQ(1, value);
    EXPECT_FALSE(store.Read(u"Global Futures", value)) << "GLOBAL FUTURES is not saved";
  }
  // The second, fourth, sixth and eighth values differ from the saved set, so the load that
  // follows has to change boxes and cannot pass by finding them already right.
  View().SetFilterStates(1, 0, 0, 1, 1, 1, 1, 0, 0);
  pane_->LoadState(u"Saved", -1, static_cast<UINT>(-1));
  EXPECT_TRUE(Checked(COrderQueryView::kByOtherAECheck));
  EXPECT_FALSE(Checked(COrderQueryView::kFuturesCheck));
  EXPECT_TRUE(Checked(COrderQueryView::kHiddenCheck));
  EXPECT_TRUE(Checked(COrderQueryView::kGlobalFuturesCheck));
  // A section without "Hide" or "Show" keeps Hidden clear and Show ticked.
  {
    CSettingsStore store(FALSE, FALSE);
    // Writing ByMe alone makes a section that exists but is incomplete, a different case from a
    // section that was never created: the missing values must fall back one at a time.
    ASSERT_TRUE(store.CreateKey(pane_->GetSectionStr(u"Partial", -1, static_cast<UINT>(-1))));
    store.Write(u"ByMe", 1);
  }
  pane_->LoadState(u"Partial", -1, static_cast<UINT>(-1));
  EXPECT_FALSE(Checked(COrderQueryView::kHiddenCheck));
  EXPECT_TRUE(Checked(COrderQueryView::kShowCheck));
}

// Covers two things that must travel from the pane to all it holds: a reconnection, which renews
// the document's registration and request, and a change of language.
TEST_F(PaneTest, AReconnectionRegistersAndAsksAgainAndLanguageReachesEveryView) {
  Open();
  pane_->LoadState(u"Reconnect", -1, static_cast<UINT>(-1));
  Settle();
  pane_->SendMessage(COrderQueryDockPane::kReconnected, 0, 0);
  Settle();
  // The counts are totals for the test. The first load registers and asks once; the reconnection
  // takes that registration back and then registers and asks once more, giving one removal, two
  // registrations and two requests.
  EXPECT_EQ(1u, Registrations("UnRegAeStatusPush").size());
  EXPECT_EQ(2u, Registrations("RegAeStatusPush").size());
  EXPECT_EQ(2, Sent({"<AE_ORDERS_LISTUNFILL"}));
  // Visitors are compared by address as void pointers, with the document expected first. The
  // working list has to be among them, or it would not be offered the acknowledgements it handles.
  std::vector<void*> visitors;
  pane_->GetVistors(visitors);
  ASSERT_GE(visitors.size(), 6u);
  EXPECT_EQ(&Book(), visitors[0]);
  EXPECT_NE(visitors.end(), std::find(visitors.begin(), visitors.end(), View().GetUnFilledView()))
      << "the working list owns its acknowledgements";
  // Language 2 is Simplified Chinese here. One expected text is on a box of the form and the other
  // heads a column of the list nested inside it, so the change has to reach both levels.
  UseLanguage(2);
  pane_->SendMessage(WM_PANE_SETLANG, 2, 0);
  CString text;
  View().GetDlgItem(COrderQueryView::kGlobalFuturesCheck)->GetWindowText(text);
  EXPECT_EQ(u"环球期货", Text(text));
  EXPECT_EQ(u"订单号", Text(View().GetUnFilledView()->GetGrid().GetColumnHeading(1)));
}

// With a height of 600, the buttons run from 566 to 596, which leaves 4 pixels below them, and the
// lists end at 562, 4 pixels above them.
TEST_F(PaneTest, ButtonsSitAtTheBottomAndTheListsEndAboveThem) {
  Open();
  SizeView(1000, 600);
  const CRect cancel = PlaceOf(COrderQueryView::kCancelButton);
  EXPECT_EQ(566, cancel.top);
  EXPECT_EQ(596, cancel.bottom);
  EXPECT_EQ(5, cancel.left);
  EXPECT_EQ(751, PlaceOf(COrderQueryView::kInactiveAllButton).left);
  // These buttons depend on a selection or a notice from one of the lists, and neither has
  // happened yet, so they start disabled.
  for (UINT id : {COrderQueryView::kCancelButton, COrderQueryView::kAmendButton, COrderQueryView::kAckButton,
                  COrderQueryView::kReleaseAllButton}) {
    EXPECT_FALSE(View().GetDlgItem(id)->IsWindowEnabled()) << id;
  }
  // The splitter's parent is the window that bounds the lists. GetWindowRect answers in screen
  // coordinates, so the rectangle is converted to the form's own before it is compared.
  CWnd* frame = View().GetSplitter()->GetParent();
  CRect place;
  frame->GetWindowRect(&place);
  View().ScreenToClient(&place);
  EXPECT_EQ(562, place.bottom);
  EXPECT_EQ(30, place.top);
}

// The leader message carries 0 when the user leads nobody and 1 otherwise. The left edge of By Me
// is taken first, because after the message the first separator is expected to stand exactly
// there.
TEST_F(PaneTest, ALeaderOfNobodyHidesTheOwnerBoxesTicksThemAndMovesTheMarketBoxes) {
  Open();
  const int by_me_left = PlaceOf(COrderQueryView::kByMeCheck).left;
  View().SendMessage(kOrderQueryLeaderMessage, 0, 0);
  EXPECT_FALSE(View().AreAEFiltersShown());
  EXPECT_FALSE(View().GetDlgItem(COrderQueryView::kByMeCheck)->IsWindowVisible());
  // Hiding the owner boxes does not tick all four: By Other AE reads 0 while the other three read
  // 1, so the filter still covers the user's own orders and both kinds of client order.
  const OrderQueryBoxes boxes = View().GetFilterBoxes();
  EXPECT_EQ(1, boxes.by_me);
  EXPECT_EQ(0, boxes.by_other_ae);
  EXPECT_EQ(1, boxes.by_my_clients);
  EXPECT_EQ(1, boxes.by_other_clients);
  EXPECT_EQ(by_me_left, PlaceOf(COrderQueryView::kFirstSeparator).left);
  // The message can arrive again with the same value. If the boxes were moved by an offset each
  // time, this second notice would shift them further left.
  const CRect futures = PlaceOf(COrderQueryView::kFuturesCheck);
  View().SendMessage(kOrderQueryLeaderMessage, 0, 0);
  EXPECT_EQ(futures, PlaceOf(COrderQueryView::kFuturesCheck)) << "a second notice changes nothing";
  View().SendMessage(kOrderQueryLeaderMessage, 1, 0);
  EXPECT_TRUE(View().GetDlgItem(COrderQueryView::kByOtherClientsCheck)->IsWindowVisible());
  // Once the owner boxes are back, the separator stands 5 pixels after the last of them again.
  EXPECT_EQ(PlaceOf(COrderQueryView::kByOtherClientsCheck).right + 5, PlaceOf(COrderQueryView::kFirstSeparator).left);
}

// Destroys a pane whose last row is folded, reads the stored value directly, and then checks that
// a new pane starts folded from it.
TEST_F(PaneTest, TheFoldIsSavedAsTwoAndComesBack) {
  Open();
  View().GetSplitter()->ToggleLastRow();
  pane_->DestroyWindow();
  Settle();
  {
    CSettingsStore store(FALSE, TRUE);
    ASSERT_TRUE(store.Open(u"SOFTWARE\\OrderQueryTests\\OrderQueryTests\\Workspace"));
    int folded = 0;
    EXPECT_TRUE(store.Read(u"OrderQuery_Split_Hiden", folded));
    // The stored number for a folded row is 2, not 1, so code that reads this value must not treat
    // it as a plain yes or no.
    EXPECT_EQ(2, folded);
  }
  Open();
  EXPECT_TRUE(View().GetSplitter()->IsLastRowFolded());
  // Unfolds the row again so that the fold does not stay behind for a pane opened later from the
  // same settings.
  View().GetSplitter()->ToggleLastRow();
}

// The difference under test is the topmost style: while the host is minimised a fill's pop-up is
// made visible without it, but a trigger's pop-up gets it even then.
TEST_F(PaneTest, AFillWhileTheTerminalIsMinimisedQueuesItsPopUpWithoutRaisingIt) {
  Open();
  host_->ShowWindow(SW_MINIMIZE);
  Settle();
  auto info = std::make_unique<FilledInfo>();
  info->order_no = u"F1";
  // release() hands the record to the form through lParam, so the test must not touch or delete it
  // after this call.
  View().SendMessage(COrderQueryView::kFilledEvent, 0, reinterpret_cast<LPARAM>(info.release()));
  // Fills and triggers have separate pop-ups, at index 0 and index 1, so the second event cannot
  // alter the one just checked.
  CEventInformationDlg* popup = View().GetEventPopup(0);
  ASSERT_NE(nullptr, popup);
  EXPECT_TRUE(popup->IsWindowVisible());
  EXPECT_EQ(0u, popup->GetExStyle() & WS_EX_TOPMOST);
  auto trigger = std::make_unique<TriggerInfo>();
  View().SendMessage(COrderQueryView::kTriggerEvent, 0, reinterpret_cast<LPARAM>(trigger.release()));
  CEventInformationDlg* trigger_popup = View().GetEventPopup(1);
  ASSERT_NE(nullptr, trigger_popup);
  EXPECT_NE(0u, trigger_popup->GetExStyle() & WS_EX_TOPMOST) << "a trigger is raised all the same";
  host_->ShowWindow(SW_RESTORE);
}

// The working list --------------------------------------------------------------------------------

TEST_F(PaneTest, TheWorkingListHasTwentyFiveHeadingsAndShowsTheBook) {
  Open();
  COrderQueryUnFilledView* working = View().GetUnFilledView();
  ASSERT_NE(nullptr, working);
  CMultipurposeGridListCtrl& grid = working->GetGrid();
  // The 25 headings head the columns they name; the buy and sell columns take the side texts.
  const std::vector<std::pair<int, std::u16string>> headings = {
      {1, u"Order No."}, {8, u"Buy/Sell"}, {9, u"Buy"},        {10, u"Sell"},    {11, u"C/P"},
      {13, u"Price"},    {14, u"O.Qty"},   {15, u"F.Qty"},     {20, u"T+1"},     {21, u"Order Time"},
      {24, u"Others"},   {25, u""},        {26, u"Show/Hide"}, {28, u"Ack Time"}};
  // Fourteen of the columns are sampled. Column 25 is expected to have an empty heading, which is
  // a checked value and not a gap in the table.
  for (const auto& [column, heading] : headings) EXPECT_EQ(heading, Text(grid.GetColumnHeading(column))) << column;
  LoadBook({OrderRecord("W1", 4), OrderRecord("W2", 3)});
  Settle();
  EXPECT_EQ(2, grid.GetItemCount());
  // Since the list hands out a copy, changing it does not change the book; a test that needs
  // another state in the row itself has to go through Book(). A row past the end, here row 2 of
  // two, gives null.
  const OrderRow copy = working->GetItemAtRow(0);
  ASSERT_TRUE(copy);
  EXPECT_NE(Book().GetUnFilledGridMode()->GetItemAt(0), copy) << "a copy, never the mode's row";
  EXPECT_FALSE(working->GetItemAtRow(2));
}

// The shown status is not the raw one. Status 4 alone shows as 4, a pending action 2 shows as 103,
// and a part fill, 6 left of 10, shows as 106. A pending action of -1 means none.
TEST(OrderQueryRulesTest, StatusValuesAndInPlaceEditing) {
  COrderItem queued(OrderRecord("W1", 4), false);
  double trigger = -1;
  EXPECT_EQ(4, order_query::StatusValue(queued, trigger));
  queued.SetPendingAction(2);
  EXPECT_EQ(103, order_query::StatusValue(queued, trigger));
  queued.SetPendingAction(-1);
  queued.GetRecord().LeavesQty = 6;
  EXPECT_EQ(106, order_query::StatusValue(queued, trigger));
  queued.SetPendingAction(1);
  double value = 0;
  // The same order can be edited again two lines further on once the pending action is cleared, so
  // the -1 comes from the pending cancel and not from the part fill.
  EXPECT_EQ(-1, order_query::PriceQtyValue(queued, 13, value)) << "a cancel sent from the pop-up";
  queued.SetPendingAction(-1);
  EXPECT_EQ(0, order_query::PriceQtyValue(queued, 14, value));
  // Column 14 gives the order's full quantity of 10, although LeavesQty was set to 6 above.
  EXPECT_EQ(10, value);
}

// Runs the menu rule over statuses, owners and the show flag. A set bit greys its item: 0x14 is
// bits 2 and 4, so for status 4 items 20002 and 20004 are grey and the other three can be chosen.
TEST(OrderQueryRulesTest, TheMenuGreysItsItemsByStatusAndOwner) {
  struct Case {
    int status;
    int others;
    int shown;
    unsigned greyed;  // bit n: item 20000 + n
  };
  // A finished order, such as status 5, keeps item 20004 alone (0x0F) and loses it as well once
  // hidden (0x1F). Another user's working order has every item grey, but another user's finished
  // order still keeps 20004.
  const Case cases[] = {
      {0, 0, 1, 0x1F}, {1, 0, 1, 0x14},  {4, 0, 1, 0x14},  {2, 0, 1, 0x1C}, {3, 0, 1, 0x18},  {5, 0, 1, 0x0F},
      {6, 0, 1, 0x0F}, {7, 0, 1, 0x0F},  {5, 0, 0, 0x1F},  {8, 0, 1, 0x1F}, {14, 0, 1, 0x1F}, {15, 0, 1, 0x1F},
      {9, 0, 1, 0x1E}, {31, 0, 1, 0x1E}, {20, 0, 1, 0x10}, {4, 1, 1, 0x1F}, {5, 1, 1, 0x0F},
  };
  for (const Case& c : cases) {
    COrderItem item(OrderRecord("X", c.status), false);
    item.GetRecord().OthersOrder = c.others;
    // The show flag is applied just to statuses 5 to 8, so for the other rows of the table the
    // `shown` value plays no part.
    if (c.status >= 5 && c.status <= 8) item.SetShowHide(c.shown, true);
    EXPECT_EQ(c.greyed, order_query::GreyedMenuItems(item)) << "status " << c.status << " others " << c.others;
  }
  // The four rules are asked directly as well, because a greyed menu item does not stop an action
  // that is started from a button or a cell.
  COrderItem others(OrderRecord("Y", 4), false);
  others.GetRecord().OthersOrder = 1;
  EXPECT_FALSE(order_query::CanAmend(others)) << "no road amends another user's order";
  EXPECT_FALSE(order_query::CanRelease(others));
  EXPECT_FALSE(order_query::CanInactivate(others));
  EXPECT_FALSE(order_query::CanCancel(others));
}

// Building the menu reads the current order, so that is set first. The symbol and the side in the
// texts come from that order, as FUTA4 with Buy and then with Sell.
TEST_F(PaneTest, TheMenuOfABuyOrderAndOfAnAmendingOne) {
  Open();
  COrderQueryUnFilledView* working = View().GetUnFilledView();
  working->SetCurrentItem(boost::make_shared<COrderItem>(OrderRecord("B1", 4), true));
  CMenu menu;
  working->BuildContextMenu(menu);
  CString text;
  menu.GetMenuString(COrderQueryUnFilledView::kCancelSymbolSideCommand, text, MF_BYCOMMAND);
  EXPECT_EQ(u"CancelOrder All[FUTA4]Buy", Text(text));
  menu.GetMenuString(COrderQueryUnFilledView::kReleaseSymbolCommand, text, MF_BYCOMMAND);
  EXPECT_EQ(u"Release All[FUTA4] Buy And Sell", Text(text));
  // GetMenuState answers -1 for a command that is not in the menu, so this asserts absence, while
  // the next check asserts an item that is present but grey.
  EXPECT_EQ(static_cast<UINT>(-1), menu.GetMenuState(COrderQueryUnFilledView::kAbortAmendCommand, MF_BYCOMMAND));
  EXPECT_NE(0u, menu.GetMenuState(COrderQueryUnFilledView::kReleaseCommand, MF_BYCOMMAND) & MF_GRAYED);
  // The menu is destroyed before it is built a second time for the other order; otherwise the
  // items of the first would still belong to it.
  menu.DestroyMenu();
  // Status 14 is an order being amended, the case in which the menu gains the Abort amendment
  // item.
  Record sell = OrderRecord("S1", 14);
  sell.BuySell = 2;
  working->SetCurrentItem(boost::make_shared<COrderItem>(sell, true));
  working->BuildContextMenu(menu);
  menu.GetMenuString(COrderQueryUnFilledView::kReleaseSymbolSideCommand, text, MF_BYCOMMAND);
  EXPECT_EQ(u"Release ALL[FUTA4]Sell", Text(text));
  menu.GetMenuString(COrderQueryUnFilledView::kAbortAmendCommand, text, MF_BYCOMMAND);
  EXPECT_EQ(u"Abort amendment", Text(text));
  menu.DestroyMenu();
}

// Follows one acknowledgement from the list to the request it sends and back to the book, where
// the row loses its show flag and so drops out of the filtered list.
TEST_F(PaneTest, TheAcknowledgementNamesTheOrdersOwnAccountAndHidesTheRowThroughTheBook) {
  Open();
  Record cancelled = OrderRecord("C1", 5);
  std::strcpy(cancelled.AccountID, "B7");
  LoadBook({cancelled});
  Settle();
  COrderQueryUnFilledView* working = View().GetUnFilledView();
  // The current account is set to one that no order has. If the request took its account from
  // there instead of from the order, it would name ZZ99 and the count for B7 would be 0.
  CCommData::GetInstance()->SetCurAccountID("ZZ99");
  working->SetCurrentItem(working->GetItemAtRow(0));
  working->AckOrders(true);
  Settle();
  EXPECT_EQ(1, Sent({"<CLIENT_ORDERUNFILL_REQUESTACK", "AccountID=\"B7\"", "OrderNo=\"C1\"", "AckStatus=\"2\""}));
  EXPECT_EQ(0, Book().GetTodayMap().at("C1")->GetShowFlag()) << "the row itself, not only the copy";
  EXPECT_EQ(0, Book().GetUnFilledGridMode()->GetItemCount()) << "hidden, so filtered out while Hidden is clear";
  // The current account is process-wide, so it is emptied again for the tests that follow.
  CCommData::GetInstance()->SetCurAccountID("");
}

// Opens the pane for each test and keeps the working list at hand. The request counters add up
// over the whole test, so a second identical action raises the expected number instead of starting
// from 1.
class WorkingListActionTest : public PaneTest {
 protected:
  void SetUp() override {
    Open();
    working_list_ = View().GetUnFilledView();
  }
  int Amendments(const std::vector<std::string>& parts) {
    // The trailing space ends the tag name, so a request whose name merely begins the same way is
    // not counted. With no parts given, this counts all amendments.
    std::vector<std::string> all{"<CLIENT_ORDER_REQUESTAMEND "};
    all.insert(all.end(), parts.begin(), parts.end());
    return Sent(all);
  }
  int Cancels(const char* order_no) {
    return Sent({"<CLIENT_ORDER_REQUESTCANCEL ", std::string("OrderNo=\"") + order_no + "\""});
  }
  // Looks through the rows that pass the filters now, so a hidden order is not found. A miss
  // records a failure and returns null, but the earlier current item stays and the test carries on
  // with it.
  OrderRow Current(const char* order_no) {
    for (int row = 0; row < Book().GetUnFilledGridMode()->GetItemCount(); ++row) {
      OrderRow item = working_list_->GetItemAtRow(row);
      if (TextOf(item->GetRecord().OrderNo) == order_no) {
        working_list_->SetCurrentItem(item);
        return item;
      }
    }
    ADD_FAILURE() << order_no << " is not listed";
    return OrderRow();
  }
  // A right-click on the row's order number, as a person makes it.
  void RightClick(int row) {
    // The notice lives on the stack and is passed by address, which is why it is sent and not
    // posted.
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = working_list_->GetGrid().GetSafeHwnd();
    notice.hdr.idFrom = COrderQueryUnFilledView::kGridId;
    notice.hdr.code = NM_RCLICK;
    notice.iItem = row;
    notice.iSubItem = 1;
    working_list_->SendMessage(WM_NOTIFY, COrderQueryUnFilledView::kGridId, reinterpret_cast<LPARAM>(&notice));
  }

  COrderQueryUnFilledView* working_list_ = nullptr;
};

// Steps through four orders with the OK button answered for each question: an inactive one, a
// queued one, another user's and one already being cancelled.
TEST_F(WorkingListActionTest, ReleaseInactivateAndCancelReachTheOperatorAndLeaveAnotherUsersOrder) {
  Record others = OrderRecord("X1", 4);
  others.OthersOrder = 1;
  LoadBook({OrderRecord("I1", 3), OrderRecord("Q1", 4), others, OrderRecord("K1", 15)});
  Settle();
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  Current("I1");
  working_list_->ReleaseOrders(true);
  Current("Q1");
  working_list_->InactiveOrders(true);
  working_list_->CancelOrders(true);
  Current("X1");
  working_list_->InactiveOrders(true);
  working_list_->CancelOrders(true);
  working_list_->AmendOrders(true);
  Current("K1");
  working_list_->CancelOrders(true);
  Settle();
  // The three questions are the release of I1 and the inactivation and the cancel of Q1. X1 and K1
  // are refused before anything is asked, so an OK cannot let them through.
  EXPECT_EQ(3u, responder.requests().size()) << "no question for another user's or a cancelling order";
  // A release goes from status 3 to 1 and an inactivation from 4 to 3; the Status field is 4 in
  // both requests, so the From and To values are what tells them apart.
  EXPECT_EQ(1, Amendments({"OrderNo=\"I1\"", "Status=\"4\"", "FromStatus=\"3\"", "ToStatus=\"1\""}));
  EXPECT_EQ(1, Amendments({"OrderNo=\"Q1\"", "Status=\"4\"", "FromStatus=\"4\"", "ToStatus=\"3\""}));
  EXPECT_EQ(1, Cancels("Q1"));
  EXPECT_EQ(0, Amendments({"OrderNo=\"X1\""}));
  EXPECT_EQ(0, Cancels("X1"));
  EXPECT_EQ(0, Cancels("K1"));
}

// The form enables its buttons from two inputs: the list number carried by the notice and, for the
// working list, the orders selected there.
TEST_F(WorkingListActionTest, TheSelectionNoticesSetTheButtonsByTheListAndTheWorkingListsSelection) {
  Record others = OrderRecord("X1", 4);
  others.OthersOrder = 1;
  LoadBook({OrderRecord("C1", 5), OrderRecord("I1", 3), OrderRecord("Q1", 4), others});
  Settle();
  constexpr UINT kButtons[] = {COrderQueryView::kCancelButton,     COrderQueryView::kAmendButton,
                               COrderQueryView::kReleaseButton,    COrderQueryView::kInactiveButton,
                               COrderQueryView::kAckButton,        COrderQueryView::kDeleteAllButton,
                               COrderQueryView::kReleaseAllButton, COrderQueryView::kInactiveAllButton};
  // Reads the eight buttons into a string of ones and zeros in the order of kButtons, so
  // \"11100111\" means Cancel, Amend, Release and the three All buttons are enabled, and Inactive
  // and ACK are not.
  const auto enabled = [this, &kButtons] {
    std::string states;
    for (UINT id : kButtons) states += View().GetDlgItem(id)->IsWindowEnabled() ? '1' : '0';
    return states;
  };
  CMultipurposeGridListCtrl& grid = working_list_->GetGrid();
  // Clears the selection of each row before it sets the wanted ones, so nothing is carried over
  // from the case before.
  const auto select = [&grid](std::initializer_list<int> rows) {
    for (int row = 0; row < grid.GetItemCount(); ++row) grid.SetItemState(row, 0, LVIS_SELECTED);
    for (int row : rows) grid.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
  };
  struct Case {
    std::initializer_list<int> selected;
    WPARAM list;
    LPARAM detail;
    const char* buttons;  // Cancel, Amend, Release, Inactive, ACK, Delete All, Release All, Inactive All
  };
  // The rows are C1, I1, Q1 and X1, numbered from 0. Selecting I1 and Q1 together gives the union:
  // I1 allows Release and Q1 allows Inactive, so both are enabled although neither order allows
  // both.
  const Case cases[] = {
      {{1}, 1, 0, "11100111"},     // Inactive: cancel, amend, release
      {{2}, 1, 0, "11010111"},     // Queue: cancel, amend, inactivate
      {{0}, 1, 0, "00001111"},     // Cancelled: its acknowledgement
      {{3}, 1, 0, "00000111"},     // another user's
      {{1, 2}, 1, 0, "11110111"},  // either's
      {{1}, 2, 0, "00000000"},     // the filled list: nothing but its own acknowledgement
      {{1}, 3, 0, "00000111"},     // the trigger and market-making lists' own tests are not built
      {{1}, 4, 0, "00000111"},    {{1}, 9, 0, "00000111"},  // another list number changes nothing
      {{1}, 0, 0, "00000000"},                              // no selection anywhere
  };
  for (const Case& c : cases) {
    select(c.selected);
    View().SendMessage(COrderQueryView::kSelectionNotice, c.list, c.detail);
    EXPECT_EQ(c.buttons, enabled()) << "list " << c.list << ", rows " << *c.selected.begin();
  }
  // The last case selected row 1 and then sent list 0, meaning nothing is selected anywhere, and
  // the form answered by clearing the grid.
  EXPECT_EQ(0u, grid.GetSelectedCount()) << "no selection notice clears the working list's";
  select({1});
  View().SendMessage(COrderQueryView::kSelectionNotice, 3, 0);
  EXPECT_EQ(0u, grid.GetSelectedCount()) << "another list's selection takes the working list's away";
}

// Presses the real buttons with the mouse, first on one selected order and then the three All
// buttons, with OK given to every question.
TEST_F(WorkingListActionTest, TheButtonsActOnTheSelectionAndTheAllButtonsOnEveryRowTheyMayChange) {
  Record others = OrderRecord("X1", 4);
  others.OthersOrder = 1;
  LoadBook({OrderRecord("H1", 2), OrderRecord("I1", 3), OrderRecord("K1", 15), OrderRecord("Q1", 4), others});
  Settle();
  int asked = 0;
  // Answers OK and counts the questions, which is how the test tells one question per press from
  // one per order.
  win32::testing::ScopedModalResponder responder([&asked](const win32::ModalRequest&) {
    ++asked;
    return win32::ModalReply::End(IDOK);
  });
  const auto press = [this](UINT id) {
    CWnd* button = View().GetDlgItem(id);
    // A disabled button would ignore the click without a sign, so this is checked first. The
    // ASSERT leaves the lambda alone and not the test, which goes on to the next press.
    ASSERT_TRUE(button->IsWindowEnabled()) << id;
    CRect place;
    button->GetClientRect(&place);
    win32::ClickForTesting(button->GetSafeHwnd(), place.CenterPoint());
    Settle();
  };
  // Cancel and Inactive on the selected Queue order.
  working_list_->GetGrid().SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
  Settle();
  // Confirms that row 3 is Q1 before any button acts on it, since the rest of the test depends on
  // that position.
  ASSERT_EQ("Q1", TextOf(working_list_->GetItemAtRow(3)->GetRecord().OrderNo));
  press(COrderQueryView::kCancelButton);
  press(COrderQueryView::kInactiveButton);
  EXPECT_EQ(1, Cancels("Q1"));
  EXPECT_EQ(1, Amendments({"OrderNo=\"Q1\"", "Status=\"4\"", "FromStatus=\"4\"", "ToStatus=\"3\""}));
  EXPECT_EQ(2, asked);

  // Each "All" asks once and leaves the held, cancelling and another user's orders alone.
  press(COrderQueryView::kInactiveAllButton);
  // The total is 2 because the single Inactive press sent one already. No reply has come from the
  // server side, so Q1 still has status 4 in the book and qualifies again.
  EXPECT_EQ(2, Amendments({"OrderNo=\"Q1\"", "ToStatus=\"3\""}));
  EXPECT_EQ(0, Amendments({"OrderNo=\"H1\""}));
  press(COrderQueryView::kReleaseAllButton);
  EXPECT_EQ(1, Amendments({"OrderNo=\"I1\"", "Status=\"4\"", "FromStatus=\"3\"", "ToStatus=\"1\""}));
  press(COrderQueryView::kDeleteAllButton);
  // Two questions from the single actions and one from each of the three All buttons make 5,
  // however many orders a button covers.
  EXPECT_EQ(5, asked);
  // The held order H1 is passed over by Inactive All but not by Delete All. Q1 reaches 2 because
  // the Cancel button has sent one before.
  EXPECT_EQ(1, Cancels("H1"));
  EXPECT_EQ(1, Cancels("I1"));
  EXPECT_EQ(2, Cancels("Q1"));
  EXPECT_EQ(0, Cancels("K1"));
  EXPECT_EQ(0, Cancels("X1"));
  EXPECT_EQ(0, Amendments({"OrderNo=\"X1\""}));
}

// Answering Cancel must stop all three All actions after their question and before any request.
TEST_F(WorkingListActionTest, DeclinedAllButtonsSendNothing) {
  LoadBook({OrderRecord("I1", 3), OrderRecord("Q1", 4)});
  Settle();
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDCANCEL); });
  // A notice from list 3 enables just the three All buttons, so they can be used with no row
  // selected.
  View().SendMessage(COrderQueryView::kSelectionNotice, 3, 0);
  for (UINT id :
       {COrderQueryView::kDeleteAllButton, COrderQueryView::kInactiveAllButton, COrderQueryView::kReleaseAllButton}) {
    View().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(View().GetDlgItem(id)->GetSafeHwnd()));
  }
  Settle();
  EXPECT_EQ(3u, responder.requests().size());
  EXPECT_EQ(0, Cancels("I1") + Cancels("Q1"));
  // With no parts to match this counts every amendment, so it covers both orders and both of the
  // amending buttons.
  EXPECT_EQ(0, Amendments({}));
}

// Cancelling from the status cell has to mark the order in the book, so the row shows a pending
// cancel before any reply arrives.
TEST_F(WorkingListActionTest, ThePopUpsCancelMarksTheListedRowPending) {
  LoadBook({OrderRecord("Q1", 4)});
  Settle();
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest&) { return win32::ModalReply::End(1); });
  // The two messages stand for opening the cell of row 0 and then picking choice 1 in it; lParam
  // packs the row and the column.
  working_list_->SendMessage(WM_GRID_CELL_EDIT_BEGIN, 0, 0);
  working_list_->SendMessage(WM_ORDER_CELL_CHOICE, 1, MAKELPARAM(0, COrderQueryUnFilledView::kStatusColumn));
  Settle();
  EXPECT_EQ(1, Cancels("Q1"));
  EXPECT_EQ(1, Book().GetUnFilledGridMode()->GetItemAt(0)->GetPendingAction()) << "the row shows the pending cancel";
  double trigger = 0;
  // The pending action 1 shows as 102 in place of the order's status 4.
  EXPECT_EQ(102,
            COrderQueryUnFilledView::GetStatusValue(0, COrderQueryUnFilledView::kStatusColumn, trigger, working_list_));
}

// The number picked in the cell is what should remain open. The order has 50 with 30 left, so 20
// are filled; picking 10 must ask for a total of 20 + 10 = 30.
TEST_F(WorkingListActionTest, AnInPlaceQuantityIsTheNewOutstandingQuantityAndTheConfirmationPreferenceSkipsTheDialog) {
  Record part = OrderRecord("P1", 4);
  part.Qty = 50;
  part.LeavesQty = 30;
  LoadBook({part});
  Settle();
  // The value 1 turns the confirmation off. It belongs to the process-wide settings, so it is set
  // back to 0 before the test ends.
  CConfigData::GetInstance()->SetCheckConfirm(1);
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  working_list_->SendMessage(WM_GRID_CELL_EDIT_BEGIN, 0, 0);
  const CString picked(u"10");
  // The message carries the address of the text, so `picked` has to stay alive until SendMessage
  // returns.
  working_list_->SendMessage(WM_LIST_POPUP_PICKED, reinterpret_cast<WPARAM>(picked.GetString()),
                             MAKELPARAM(0, COrderQueryUnFilledView::kQtyColumn));
  Settle();
  CConfigData::GetInstance()->SetCheckConfirm(0);
  EXPECT_TRUE(responder.requests().empty()) << "sent without the confirmation";
  EXPECT_EQ(1, Amendments({"OrderNo=\"P1\"", "Status=\"1\"", "FromQty=\"50\"", "ToQty=\"30\""}));
}

// Watches the notices that reach the form, then checks which orders the Show/Hide cell can change.
TEST_F(WorkingListActionTest, ClicksTellTheFormOfTheSelectionAndTheShowHideCellFlipsAFinishedOrder) {
  LoadBook({OrderRecord("C1", 5), OrderRecord("Q1", 4)});
  Settle();
  win32::MessageSpyForTesting spy(View().GetSafeHwnd());
  spy.KeepOnly({COrderQueryView::kSelectionNotice});
  const auto click = [this](int row, int column) {
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = working_list_->GetGrid().GetSafeHwnd();
    notice.hdr.idFrom = COrderQueryUnFilledView::kGridId;
    notice.hdr.code = NM_CLICK;
    notice.iItem = row;
    notice.iSubItem = column;
    working_list_->SendMessage(WM_NOTIFY, COrderQueryUnFilledView::kGridId, reinterpret_cast<LPARAM>(&notice));
    Settle();
  };
  // Row -1 is a click on no row at all, which must tell the form that nothing is selected: notice
  // 0. Selecting row 1 afterwards gives notice 1, the working list's number.
  click(-1, 3);
  working_list_->GetGrid().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  Settle();
  std::vector<std::pair<WPARAM, LPARAM>> notices;
  for (const win32::SpiedMessage& message : spy.messages()) notices.emplace_back(message.wParam, message.lParam);
  EXPECT_THAT(notices, ElementsAre(std::make_pair(WPARAM{0}, LPARAM{0}), std::make_pair(WPARAM{1}, LPARAM{0})));
  ASSERT_EQ("C1", TextOf(Book().GetUnFilledGridMode()->GetItemAt(0)->GetRecord().OrderNo));
  // The queued order is clicked first on purpose. Hiding C1 filters it out, which would move Q1 up
  // from row 1 to row 0.
  click(1, COrderQueryUnFilledView::kShowHideColumn);
  EXPECT_EQ(1, Book().GetTodayMap().at("Q1")->GetShowFlag()) << "a queued order is not hidden";
  click(0, COrderQueryUnFilledView::kShowHideColumn);
  EXPECT_EQ(0, Book().GetTodayMap().at("C1")->GetShowFlag()) << "a cancelled one is";
}

// Puts recorders in place of the ticket and the depth window and clicks single cells to see which
// of the two opens.
TEST_F(WorkingListActionTest, OrderNumberAndSymbolClicksOpenTheTicketAndTheAdvancedDepthAsThePreferenceAllows) {
  Record order = OrderRecord("Q1", 4);
  order.Price = 101.5;
  LoadBook({order});
  Settle();
  TicketRecordingMaster master;
  // The previous master is kept and put back at the end, because the recorder is a local object
  // that is gone when the test returns.
  IMaster* const before = SetMasterOrderQuery(&master);
  std::vector<std::string> depths;
  SetAdvPriceDepthOpener([&depths](LPCWSTR symbol) { depths.push_back(TicketRecordingMaster::TextOf(symbol)); });
  const auto click = [this](int row, int column) {
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = working_list_->GetGrid().GetSafeHwnd();
    notice.hdr.idFrom = COrderQueryUnFilledView::kGridId;
    notice.hdr.code = NM_CLICK;
    notice.iItem = row;
    notice.iSubItem = column;
    working_list_->SendMessage(WM_NOTIFY, COrderQueryUnFilledView::kGridId, reinterpret_cast<LPARAM>(&notice));
    Settle();
  };
  // The stored preference is inverted: 0 lets the symbol's click open the depth.
  struct Case {
    int price_popup_setting;
    int row;
    int column;
    std::vector<std::string> tickets;
    std::vector<std::string> depths;
  };
  // Row 5 lies past the one listed order, so the click opens an empty ticket instead of one for
  // the order. The column next to the symbol opens nothing, and with the setting at 1 neither does
  // the symbol.
  const Case cases[] = {
      {0, 0, COrderQueryUnFilledView::kOrderNoColumn, {"ticket A1 FUTA4 101.5 -1"}, {}},
      {0, 5, COrderQueryUnFilledView::kOrderNoColumn, {"empty ticket -1 floating"}, {}},
      {0, 0, COrderQueryUnFilledView::kSymbolColumn, {}, {"FUTA4"}},
      {1, 0, COrderQueryUnFilledView::kSymbolColumn, {}, {}},
      {0, 0, COrderQueryUnFilledView::kSymbolColumn + 1, {}, {}},
  };
  for (const Case& c : cases) {
    // Both records are emptied for each case, so a call left over from the one before cannot
    // satisfy it.
    master.calls.clear();
    depths.clear();
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(c.price_popup_setting);
    click(c.row, c.column);
    EXPECT_EQ(c.tickets, master.calls) << "row " << c.row << ", column " << c.column;
    EXPECT_EQ(c.depths, depths) << "row " << c.row << ", column " << c.column << ", setting " << c.price_popup_setting;
  }
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  SetAdvPriceDepthOpener(nullptr);
  SetMasterOrderQuery(before);
}

// The details item depends on whether an opener is set, and the opener must receive the values of
// the chosen order, not those of the current one.
TEST_F(WorkingListActionTest, OrderDetailsIsGreyedWithoutTheDialogAndShowsTheChosenRowsOrder) {
  Record several = OrderRecord("Q2", 4);
  std::strcpy(several.AccountID, "B7");
  several.MutlFillDifPri = 1;
  LoadBook({OrderRecord("Q1", 4), several});
  Settle();
  // Builds a new menu for each query, because the item is greyed or enabled while the menu is
  // built.
  const auto details_state = [this] {
    CMenu menu;
    working_list_->BuildContextMenu(menu);
    const UINT state = menu.GetMenuState(COrderQueryUnFilledView::kDetailsCommand, MF_BYCOMMAND);
    menu.DestroyMenu();
    return state;
  };
  Current("Q1");
  SetOrderDetailsOpener(nullptr);  // the account library, when loaded, sets its own
  EXPECT_NE(0u, details_state() & MF_GRAYED) << "no order details dialog yet";

  std::vector<std::string> shown;
  SetOrderDetailsOpener([&shown](LPCWSTR order_no, LPCWSTR account, int multi_price, int mode) {
    shown.push_back(TicketRecordingMaster::TextOf(order_no) + " " + TicketRecordingMaster::TextOf(account) + " " +
                    std::to_string(multi_price) + " " + std::to_string(mode));
  });
  EXPECT_EQ(0u, details_state() & MF_GRAYED);
  // From the menu on a right-clicked row, and for a row named by its number.
  win32::testing::ScopedModalResponder responder([](const win32::ModalRequest& request) {
    return request.kind == win32::ModalKind::kPopupMenu
               ? win32::ModalReply::End(static_cast<INT_PTR>(COrderQueryUnFilledView::kDetailsCommand))
               : win32::ModalReply::End(IDCANCEL);
  });
  // The current order is still Q1 here, so getting Q2 shows that the right-click changes it. The
  // call after that names row 0 directly and must give Q1 although Q2 is current by then.
  RightClick(1);
  Settle();
  working_list_->ShowOrderDetail(0);
  EXPECT_THAT(shown, ElementsAre("Q2 B7 1 0", "Q1 A1 0 0"));
  // The opener holds a reference to the local `shown`, so it has to be removed before the test
  // returns.
  SetOrderDetailsOpener(nullptr);
}

// A1 and C1 share one state, so four orders give three filter entries, listed as A1, B1 and D1
// introduce them.
TEST_F(WorkingListActionTest, TheStatusFilterListsEachStateOnceInTheOrderMetAndSelectAllChecksOrClearsThemAll) {
  // States 21 (status 20), 4 (a pending action 3), 21 again and 18 (status 3).
  LoadBook({OrderRecord("A1", 20), OrderRecord("B1", 4), OrderRecord("C1", 20), OrderRecord("D1", 3)});
  Settle();
  // Set on the book's own order, not on a copy. It gives B1 a state of its own, apart from its
  // plain status 4.
  Book().GetTodayMap().at("B1")->SetPendingAction(3);
  CMultipurposeGridListCtrl& grid = working_list_->GetGrid();
  using Creator = CStateFilterTaskCreator<COrderItem, COrderItem::InerOrderStateType>;
  // The list of checks arrives through a callback in a task, and the callback writes to a local,
  // so the lambda has to settle before it returns.
  const auto checks = [this, &grid] {
    std::vector<int> list;
    Creator().CreateGetTypeListTask(&grid, COrderQueryUnFilledView::kStatusColumn, [&list](GridTypeList types) {
      for (const auto& type : types) list.push_back(type.second);
    });
    Settle();
    return list;
  };
  const auto shown = [this] {
    std::vector<std::string> orders;
    for (int row = 0; row < Book().GetUnFilledGridMode()->GetItemCount(); ++row) {
      orders.push_back(TextOf(working_list_->GetItemAtRow(row)->GetRecord().OrderNo));
    }
    return orders;
  };
  ASSERT_THAT(shown(), ElementsAre("A1", "B1", "C1", "D1"));
  ASSERT_THAT(checks(), ElementsAre(1, 1, 1)) << "three states, all ticked";
  auto* filter = StateFilterOf<COrderItem, COrderItem::InerOrderStateType>(
      Book().GetUnFilledGridMode()->GetFilter(COrderQueryUnFilledView::kStatusColumn));
  ASSERT_NE(nullptr, filter);
  CGridStateFilter<COrderItem, COrderItem::InerOrderStateType>::StateList states;
  filter->GetStateList(states);
  ASSERT_EQ(3u, states.size());
  // For each entry, the order that introduced it; the entry's text must equal that order's status
  // text.
  const char* const firsts[] = {"A1", "B1", "D1"};
  for (size_t i = 0; i < states.size(); ++i) {
    EXPECT_EQ(Book().GetTodayMap().at(firsts[i])->GetStatusText(), states[i].first()) << "entry " << i;
  }
  EXPECT_NE(states[0].first(), states[1].first());
  EXPECT_FALSE(filter->IsFiltered());

  // Clears entry 0. It belongs to the state and not to an order, so A1 and C1 disappear together.
  Creator().CreateTypeChangeTask(&grid, COrderQueryUnFilledView::kStatusColumn, 0, 0);
  Settle();
  EXPECT_THAT(shown(), ElementsAre("B1", "D1")) << "both rows of state 21 hidden";
  Creator().CreateTypeChangeAllTask(&grid, COrderQueryUnFilledView::kStatusColumn, 0);
  Settle();
  EXPECT_THAT(checks(), ElementsAre(0, 0, 0));
  EXPECT_THAT(shown(), ElementsAre());
  Creator().CreateTypeChangeAllTask(&grid, COrderQueryUnFilledView::kStatusColumn, 1);
  Settle();
  EXPECT_THAT(checks(), ElementsAre(1, 1, 1));
  // Ticking everything has to bring all four orders back; their sequence after that is not part of
  // the check.
  EXPECT_THAT(shown(), ::testing::UnorderedElementsAre("A1", "B1", "C1", "D1"));
  EXPECT_FALSE(filter->IsFiltered());
}

// The context menu runs its own message loop and RightClick does not return until it closes, so
// the picture has to be taken from inside that loop.
TEST_F(WorkingListActionTest, PicturesOfTheContextMenuInEnglishAndSimplifiedChinese) {
  LoadBook({OrderRecord("Q1", 4)});
  Settle();
  LookingWindow looker;
  ASSERT_TRUE(looker.CreateEx(0, AfxRegisterWndClass(0), u"look", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
  for (int language : {0, 2}) {
    UseLanguage(language);
    int gutter_ink = 0;
    int text_ink = 0;
    // Set again for each language because it writes to counters that belong to this pass of the
    // loop. If no menu window is found they stay 0 and the checks below fail.
    looker.look = [&] {
      HWND menu = FindWindowW(u"#32768", nullptr);
      if (menu != nullptr) {
        // The process number in the name keeps test runs going on at the same time from writing
        // over each other's picture.
        const std::string path = testing::TempDir() + "order_query_menu_" + (language == 0 ? "en" : "zh_CN") + "_" +
                                 std::to_string(getpid()) + ".png";
        EXPECT_TRUE(win32::RenderWindowToPngForTesting(menu, path));
        std::printf("%s\n", path.c_str());
        const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(menu);
        // The first 22 pixels hold the items' pictures and the rest their texts. Measuring them
        // apart means a menu that has lost its pictures cannot pass on its texts.
        gutter_ink = testsupport::InkInForTesting(image, CRect(0, 0, 22, image.height));
        text_ink = testsupport::InkInForTesting(image, CRect(22, 0, image.width, image.height));
      }
      // Escape closes the menu; without it the right-click below would wait for ever.
      win32::KeyPressForTesting(VK_ESCAPE);
    };
    win32::testing::ScopedModalResponder responder([&looker](const win32::ModalRequest&) {
      // Posted and not sent, so that it is handled after the menu is up, by the menu's own loop,
      // which Drive leaves running.
      looker.PostMessage(LookingWindow::kLook, 0, 0);
      return win32::ModalReply::Drive();
    });
    RightClick(0);
    Settle();
    EXPECT_GT(gutter_ink, 100) << "the items' pictures, language " << language;
    EXPECT_GT(text_ink, 300) << "the items' texts, language " << language;
  }
  looker.DestroyWindow();
}

// Opens the pop-up through a click on the status cell, as a user would, so the link from the cell
// to the list's current order is tested along with the picture.
TEST_F(WorkingListActionTest, PicturesOfTheStatusPopUpOfAQueuedOrder) {
  LoadBook({OrderRecord("Q1", 4)});
  Settle();
  CMultipurposeGridListCtrl& grid = working_list_->GetGrid();
  auto* status = dynamic_cast<CGridColumnTraitStatusCell*>(grid.GetColumnTrait(COrderQueryUnFilledView::kStatusColumn));
  ASSERT_NE(nullptr, status);
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SendMessage(WM_PANE_SETLANG, language, 0);
    Settle();
    CRect cell;
    // The rectangle is in the grid's client coordinates, which is what the click needs, so nothing
    // is converted here.
    grid.GetCellRect(0, COrderQueryUnFilledView::kStatusColumn, LVIR_BOUNDS, cell);
    win32::ClickForTesting(grid.GetSafeHwnd(), cell.CenterPoint());
    Settle();
    CTodayOrderListPopup* popup = status->GetPopup();
    ASSERT_NE(nullptr, popup);
    ASSERT_TRUE(popup->IsWindowVisible());
    EXPECT_EQ("Q1", TextOf(working_list_->GetCurrentItem()->GetRecord().OrderNo)) << "the opening names the row";
    const std::string path = testing::TempDir() + "order_query_status_popup_" + (language == 0 ? "en" : "zh_CN") + "_" +
                             std::to_string(getpid()) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(popup->GetSafeHwnd(), path));
    std::printf("%s\n", path.c_str());
    const auto image = win32::RenderWindowToImageForTesting(popup->GetSafeHwnd());
    EXPECT_GT(testsupport::InkInForTesting(image, CRect(0, 0, image.width, image.height)), 20);
    // Hidden again so that in the next language the visibility check cannot be met by the pop-up
    // from this pass.
    popup->ShowWindow(SW_HIDE);
    Settle();
  }
}

// Renders the whole host window in two languages and then looks for ink where certain controls and
// price cells should be, so an empty or misplaced part fails even though no reference picture is
// compared.
TEST_F(PaneTest, PicturesOfThePaneInEnglishAndSimplifiedChinese) {
  Open();
  Record sell = OrderRecord("W2", 3, "AE02", 1);
  sell.BuySell = 2;
  LoadBook({OrderRecord("W1", 4), sell, OrderRecord("C1", 5)});
  Settle();
  CMultipurposeGridListCtrl& grid = View().GetUnFilledView()->GetGrid();
  for (int language : {0, 2}) {
    UseLanguage(language);
    pane_->SendMessage(WM_PANE_SETLANG, language, 0);
    Settle();
    WritePng(language == 0 ? "pane_en" : "pane_zh_CN");
    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(host_->GetSafeHwnd());
    CRect host;
    host_->GetWindowRect(&host);
    // The picture is the host's whole window.
    const auto in_image = [&host](CRect rect) {
      // Shifts a screen rectangle by the host's corner: with the host at 100,50 a control at
      // 130,90 is found at 30,40 in the picture.
      rect.OffsetRect(-host.left, -host.top);
      return rect;
    };
    const auto ink_of = [&image, &in_image](CWnd* window) {
      CRect rect;
      window->GetWindowRect(&rect);
      return testsupport::InkInForTesting(image, in_image(rect));
    };
    EXPECT_GT(ink_of(View().GetDlgItem(COrderQueryView::kByMeCheck)), 20) << language;
    EXPECT_GT(ink_of(View().GetDlgItem(COrderQueryView::kGlobalFuturesCheck)), 20) << language;
    for (int row = 0; row < 2; ++row) {
      CRect cell;
      grid.GetCellRect(row, COrderQueryUnFilledView::kPriceColumn, LVIR_BOUNDS, cell);
      // Cell rectangles come in the grid's client coordinates, so they go to screen coordinates
      // first and from there to the picture's.
      grid.ClientToScreen(&cell);
      EXPECT_GT(testsupport::InkInForTesting(image, in_image(cell)), 5) << "the price of row " << row;
    }
  }
}

}  // namespace
}  // namespace order_query_testing
