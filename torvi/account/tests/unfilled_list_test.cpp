// The unfilled order list over the account document, driven as a person drives it: clicks
// on its grid, its context menu and confirmations answered by modal responders, and the
// requests the order operator sends caught before the wire.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "account/account_exports.h"
#include "account/unfilled/list_panel_up_view.h"
#include "account_windows_test_support.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "order_list_fixture.h"
#include "shared_controls/depth_pane_seam.h"
#include "shared_controls/order_cell_messages.h"
#include "shared_controls/order_details_seam.h"
#include "testsupport/refused_export_for_testing.h"
#include "testsupport/temp_folder_for_testing.h"
#include "ui/grid/filters/grid_type_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/type_filter_task_creator.h"
#include "ui/widgets/list_popup.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// The signed-on user's title grants `rights`.
void GrantRights(const std::vector<const char*>& rights) {
  // The user and the title are tied by the shared id T1. Old titles are cleared first, so a second
  // call replaces the rights instead of adding to them, and UpdateRight comes last because it has
  // to see both records in place.
  CCommData* data = CCommData::GetInstance();
  AccountCache::UserMaster user;
  std::strcpy(user.Title, "T1");
  data->SetUserMaster(&user);
  data->ClearTitleMaster();
  AccountCache::TitleMaster title;
  std::strcpy(title.TitleID, "T1");
  for (std::size_t i = 0; i < rights.size(); ++i) std::strcpy(title.Rights[i], rights[i]);
  data->AddTitleMaster(&title);
  data->UpdateRight();
}

// Drives the real list through window messages. The constructor gives every test the right "1"; a
// test that needs other rights calls GrantRights again before it clicks.
class UnfilledListTest : public OrderListTest<CListPanelUpView> {
 protected:
  UnfilledListTest() {
    GrantRights({"1"});
    // The setting lives in a shared object, so it is fixed here and not left to an earlier test.
    // The selection tests below still meet their question with it off.
    CConfigData::GetInstance()->SetCheckConfirm(false);
    // The real list takes the stand-in's place.
    ReplaceStandIn(host_.working);
  }

  // Fills the first of the document's lists and pumps, so that the rows exist before RowOf or Cell
  // is asked about them.
  void Load(const std::vector<Record>& working) {
    LoadLists(working);
    DocumentHost::Pump();
  }
  HWND Grid() { return view_->GetGrid().GetSafeHwnd(); }
  // The point is relative to the grid's own window, which is why Click sends it to Grid() and not
  // to the view.
  CPoint Cell(int row, int column) {
    CRect cell;
    view_->GetGrid().GetCellRect(row, column, LVIR_BOUNDS, cell);
    return cell.CenterPoint();
  }
  // A right click can open a modal menu before this returns, so a test must have its responder in
  // place first. The pump afterwards lets messages posted by the click finish.
  void Click(int row, int column, win32::MouseButtonForTesting button = win32::MouseButtonForTesting::kLeft) {
    win32::ClickForTesting(Grid(), Cell(row, column), button);
    DocumentHost::Pump();
  }
  // Puts the request's opening tag before the caller's attributes, so that they are matched
  // against amendments. Given an order number alone it counts any amendment of that order, which
  // suits checks that nothing was sent.
  int Amendments(const std::vector<std::string>& parts) {
    std::vector<std::string> all{"<CLIENT_ORDER_REQUESTAMEND "};
    all.insert(all.end(), parts.begin(), parts.end());
    return Sent(all);
  }
  int Cancels(const char* order_no) {
    return Sent({"<CLIENT_ORDER_REQUESTCANCEL ", std::string("OrderNo=\"") + order_no + "\""});
  }
};

// What a right-click menu offered: each command's text and whether it can be chosen.
struct MenuItem {
  UINT command;
  std::u16string text;
  bool enabled;
};

// Like the trigger list's reader, this needs a live menu and passes over separators (0) and
// submenus (-1). It also keeps the text, because the items name the order and symbol they act on.
std::vector<MenuItem> ItemsOf(HMENU menu) {
  std::vector<MenuItem> items;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    const UINT command = GetMenuItemID(menu, position);
    if (command == 0 || command == static_cast<UINT>(-1)) continue;
    WCHAR text[256] = {};
    GetMenuStringW(menu, command, text, 256, MF_BYCOMMAND);
    const UINT state = GetMenuState(menu, command, MF_BYCOMMAND);
    // Greyed and disabled are separate bits in the menu state, and either one means that the item
    // cannot be chosen.
    items.push_back({command, text, (state & (MF_GRAYED | MF_DISABLED)) == 0});
  }
  return items;
}

// Status 3 is the one that allows Release, while 1 and 4 allow Inactive. X1 has the same status as
// Q1, 4, yet gets nothing, so its row tests ownership alone.
TEST_F(UnfilledListTest, TheMenuGreysTheActionsAnOrderCannotTake) {
  Record others = OrderRecord("X1", 4);
  others.OthersOrder = 1;
  Load({OrderRecord("Q1", 4), OrderRecord("I1", 3), OrderRecord("H1", 2), OrderRecord("C1", 9), OrderRecord("N1", 1),
        OrderRecord("F1", 5), others});
  const struct {
    const char* order;
    // Cancel, Amend, Release, Inactive enabled.
    std::vector<bool> enabled;
  } cases[] = {
      {"Q1", {true, true, false, true}},    {"I1", {true, true, true, false}}, {"H1", {true, true, false, false}},
      {"C1", {true, false, false, false}},  {"N1", {true, true, false, true}}, {"F1", {false, false, false, false}},
      {"X1", {false, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.order);
    std::vector<MenuItem> items;
    ScopedModalResponder responder([&items](const ModalRequest& request) {
      if (request.kind == ModalKind::kPopupMenu) items = ItemsOf(request.menu);
      return ModalReply::End(0);
    });
    Click(RowOf(c.order), CListPanelUpView::kSymbolColumn, win32::MouseButtonForTesting::kRight);
    // Fewer than four items would make the indexing below run past the end, so the test stops here
    // instead.
    ASSERT_GE(items.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      // The four commands must have consecutive ids in this order, since the expected id is the
      // cancel command plus the index.
      EXPECT_EQ(CListPanelUpView::kCancelCommand + static_cast<UINT>(i), items[i].command);
      EXPECT_EQ(c.enabled[i], items[i].enabled) << "item " << i;
    }
    // The right click also makes its row the current order, which the menu's commands then act on.
    EXPECT_EQ(c.order, view_->GetCurrentOrderNo());
  }
}

// S1 is a sell order in status 14 and Q1 a buy order in status 4. The abort item is added at the
// end, so S1's menu has 13 entries and Q1's 12, and the positions of the others stay the same in
// both.
TEST_F(UnfilledListTest, TheMenuNamesTheOrderAndSymbolAndOffersAbortOnlyWhileAmending) {
  Record sell = OrderRecord("S1", 14);
  sell.BuySell = 2;
  Load({sell, OrderRecord("Q1", 4)});
  std::vector<MenuItem> items;
  ScopedModalResponder responder([&items](const ModalRequest& request) {
    if (request.kind == ModalKind::kPopupMenu) items = ItemsOf(request.menu);
    return ModalReply::End(0);
  });
  Click(RowOf("S1"), CListPanelUpView::kOrderNoColumn, win32::MouseButtonForTesting::kRight);
  ASSERT_EQ(13u, items.size());
  EXPECT_EQ(u"CancelOrder S1", items[0].text);
  EXPECT_EQ(u"InactiveS1", items[3].text);
  // Item 6 follows the clicked order's side, hence Sell here; for the buy order Q1 the same group
  // reads Buy. Item 11 covers both sides whichever row was clicked.
  EXPECT_EQ(u"CancelOrder All[" + std::u16string(u"FUTA4") + u"]Sell", items[6].text);
  EXPECT_EQ(u"Inactive All[FUTA4] Buy And Sell", items[11].text);
  EXPECT_EQ(CListPanelUpView::kAbortAmendCommand, items.back().command);
  EXPECT_EQ(u"Abort amendment", items.back().text);

  // The responder is still active and assigns the list afresh, so from here items describes Q1's
  // menu alone.
  Click(RowOf("Q1"), CListPanelUpView::kOrderNoColumn, win32::MouseButtonForTesting::kRight);
  ASSERT_EQ(12u, items.size());
  EXPECT_EQ(CListPanelUpView::kInactivateSymbolCommand, items.back().command) << "no abort item";
  EXPECT_EQ(u"Release ALL[FUTA4]Buy", items[8].text);
}

TEST_F(UnfilledListTest, WithoutTheTradingRightNoMenuOpens) {
  // Replaces the right "1" from the constructor, so the signed-on user now holds "2" and nothing
  // else.
  GrantRights({"2"});
  Load({OrderRecord("Q1", 4)});
  // Should a menu open after all, the responder records and closes it, so the test fails on the
  // count and does not wait for a person.
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(0); });
  Click(0, CListPanelUpView::kSymbolColumn, win32::MouseButtonForTesting::kRight);
  EXPECT_TRUE(responder.requests().empty());
  // Without the right the click does not even set the current order.
  EXPECT_TRUE(view_->GetCurrentOrderNo().empty());
}

// Host services that write down each order pane they are asked for.
class RecordingMaster : public account_windows_testing::StandInMaster {
 public:
  int CreateAdvOrderDlg(LPCWSTR account, LPCWSTR symbol, double price, int quantity) override {
    calls.push_back(u"order " + std::u16string(account) + u" " + symbol + u" " + Number(price) + u" " +
                    Number(quantity));
    return 1;
  }
  int CreateAdvOrderDlg(int id, bool floating) override {
    calls.push_back(u"plain " + Number(id) + (floating ? u" floating" : u" docked"));
    return 1;
  }
  int CreateAdvOrderDlg_ForMM(LPCWSTR account, LPCWSTR symbol, double bid, double ask) override {
    calls.push_back(u"market maker " + std::u16string(account) + u" " + symbol + u" " + Number(bid) + u" " +
                    Number(ask));
    return 1;
  }
  using StandInMaster::CreateAdvOrderDlg;

  // All three overloads write to one log in call order, so a single comparison shows which
  // overload ran, with what arguments, and that no other call came between.
  std::vector<std::u16string> calls;

 private:
  // %g drops trailing zeros, so 100.0 reads 100 and 99.5 stays 99.5. It keeps six significant
  // digits, enough for the prices used here.
  static std::u16string Number(double value) {
    CString text;
    text.Format(u"%g", value);
    return text.GetString();
  }
};

// A plain text column: a click there opens no editor.
constexpr int kFilledQtyColumn = 17;

TEST_F(UnfilledListTest, OrderNumberAndSymbolClicksOpenTheHostsOrderPaneAndTheDepthSeam) {
  // Held, a market-maker order stays in the unfilled list.
  Record market_maker = OrderRecord("M1", 2, "MMA4");
  // The flag sends the click to the market-maker overload, which takes the bid and ask in place of
  // one price and a quantity.
  market_maker.MMOrder = 1;
  market_maker.BidPrice = 99.5;
  market_maker.AskPrice = 101.5;
  Load({OrderRecord("Q1", 4), market_maker});
  std::vector<std::u16string> depth;
  // The lambda refers to the local list, so the opener is cleared further down, before that list
  // goes out of scope.
  SetAdvPriceDepthOpener([&](LPCWSTR symbol) { depth.push_back(symbol); });
  // The recording host is a local object; the previous one is kept so that the module is not left
  // pointing at it when the test ends.
  IMaster* previous = AccountModule::GetMaster();

  // Before the sign-on hands over the host's services a click opens nothing.
  SetMasterACC(nullptr);
  // This click must leave no trace: the log compared below starts with the first click made after
  // the host was set.
  Click(RowOf("Q1"), CListPanelUpView::kOrderNoColumn);
  RecordingMaster master;
  SetMasterACC(&master);
  Click(RowOf("Q1"), CListPanelUpView::kOrderNoColumn);
  Click(RowOf("M1"), CListPanelUpView::kOrderNoColumn);
  Click(RowOf("Q1"), kFilledQtyColumn);
  // Three clicks with a host give two entries, since the quantity column opens nothing. The plain
  // order passes its price, 100, and -1 as the quantity.
  EXPECT_EQ((std::vector<std::u16string>{u"order A1 FUTA4 100 -1", u"market maker A1 MMA4 99.5 101.5"}), master.calls)
      << "only the order number opens the pane";

  // A value of 1 turns the symbol click off and 0 leaves it on, the reverse of what the setter's
  // name suggests.
  for (const int popups_off : {0, 1}) {
    SCOPED_TRACE(popups_off);
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(popups_off);
    depth.clear();
    Click(RowOf("M1"), CListPanelUpView::kSymbolColumn);
    EXPECT_EQ(popups_off ? std::vector<std::u16string>{} : std::vector<std::u16string>{u"MMA4"}, depth);
  }
  // The setting goes back to 0, so that the missing opener is the one reason left for the next
  // click to do nothing. The list is already empty from the loop's last round.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  SetAdvPriceDepthOpener(nullptr);
  Click(RowOf("M1"), CListPanelUpView::kSymbolColumn);
  EXPECT_TRUE(depth.empty()) << "without the depth library the seam does nothing";
  // The log still holds the two order number clicks, so none of the symbol clicks reached the
  // host.
  EXPECT_EQ(2u, master.calls.size()) << "nor does the host hear of it";
  SetMasterACC(previous);
}

// The click goes to the second order, Q2, so an answer built from the first row would show as Q1.
TEST_F(UnfilledListTest, OrderDetailsFromTheMenuOpenTheRightClickedOrder) {
  Load({OrderRecord("Q1", 4), OrderRecord("Q2", 4)});
  std::vector<std::u16string> shown;
  SetOrderDetailsOpener([&shown](LPCWSTR order_no, LPCWSTR account, int, int mode) {
    shown.push_back(std::u16string(order_no) + u"/" + account + u"/" + char16_t(u'0' + mode));
  });
  std::vector<MenuItem> items;
  ScopedModalResponder responder([&items](const ModalRequest& request) {
    if (request.kind == ModalKind::kPopupMenu) items = ItemsOf(request.menu);
    // The reply picks the command by id whatever the item's state, so whether Details was enabled
    // is checked separately at the end.
    return ModalReply::End(CListPanelUpView::kDetailsCommand);
  });
  Click(RowOf("Q2"), CListPanelUpView::kSymbolColumn, win32::MouseButtonForTesting::kRight);
  // Puts the real opener back before the local list that the lambda refers to is destroyed.
  SetOrderDetailsOpener(&AccountModule::ShowOrderDetails);
  EXPECT_EQ(std::vector<std::u16string>{u"Q2/A1/0"}, shown);
  bool enabled = false;
  for (const MenuItem& item : items)
    enabled = enabled || (item.command == CListPanelUpView::kDetailsCommand && item.enabled);
  EXPECT_TRUE(enabled);
}

TEST_F(UnfilledListTest, CancelFromTheMenuAsksThenSends) {
  Load({OrderRecord("Q1", 4)});
  // Two rounds of menu and question: the first question is refused, the second accepted. The count
  // of four requests below shows that both rounds asked, and that nothing else opened.
  ScopedModalResponder responder(
      win32::testing::RespondInTurn({ModalReply::End(CListPanelUpView::kCancelCommand), ModalReply::End(IDCANCEL),
                                     ModalReply::End(CListPanelUpView::kCancelCommand), ModalReply::End(IDOK)}));
  Click(0, CListPanelUpView::kSymbolColumn, win32::MouseButtonForTesting::kRight);
  EXPECT_EQ(0, Cancels("Q1")) << "the question was refused";
  Click(0, CListPanelUpView::kSymbolColumn, win32::MouseButtonForTesting::kRight);
  EXPECT_EQ(1, Cancels("Q1"));
  ASSERT_EQ(4u, responder.requests().size());
  EXPECT_EQ(ModalKind::kPopupMenu, responder.requests()[2].kind);
  EXPECT_NE(ModalKind::kPopupMenu, responder.requests()[3].kind) << "the confirmation";
}

// Three orders are selected but only Q1 can go: F1 is done (status 5) and X1 belongs to another
// user. One question covers the whole selection.
TEST_F(UnfilledListTest, CancelOfASelectionAsksOnceAndSkipsWhatItCannotCancel) {
  Record others = OrderRecord("X1", 4);
  others.OthersOrder = 1;
  // A done order, as a filled one would be if it stood in the list.
  Load({OrderRecord("Q1", 4), OrderRecord("F1", 5), others});
  Select({RowOf("Q1"), RowOf("F1"), RowOf("X1")});
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
  view_->CancelOrders(false);
  EXPECT_EQ(1u, responder.requests().size());
  EXPECT_EQ(1, Cancels("Q1"));
  EXPECT_EQ(0, Cancels("F1"));
  EXPECT_EQ(0, Cancels("X1"));
}

// The flags are joined over the selected rows: an action is on if at least one row allows it. With
// Q1, I1 and R1 together, inactivate comes from Q1, release from I1 and acknowledge from R1, so
// all five are 1. The order here has inactivate before release, unlike the menu.
TEST_F(UnfilledListTest, SelectionActionsFollowTheSelectedRows) {
  Record others = OrderRecord("X1", 3);
  others.OthersOrder = 1;
  Load({OrderRecord("Q1", 4), OrderRecord("I1", 3), OrderRecord("R1", 6), others});
  const struct {
    std::vector<const char*> selected;
    std::vector<int> flags;  // cancel, amend, inactivate, release, ack
  } cases[] = {
      {{"Q1"}, {1, 1, 1, 0, 0}},
      {{"I1"}, {1, 1, 0, 1, 0}},
      {{"R1"}, {0, 0, 0, 0, 1}},
      {{"X1"}, {0, 0, 0, 0, 0}},
      {{"Q1", "I1", "R1"}, {1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    std::vector<int> rows;
    for (const char* order : c.selected) rows.push_back(RowOf(order));
    // Without this the rows of the previous case would stay selected and add their flags.
    view_->ClearSelection();
    Select(rows);
    std::vector<int> flags(5, 0);
    view_->GetSelectionActions(flags[0], flags[1], flags[2], flags[3], flags[4]);
    EXPECT_EQ(c.flags, flags) << c.selected.size() << " rows from " << c.selected[0];
  }
}

// Both commands run over the same three rows, and each picks what it can act on: release takes I1
// from 3 to 1, inactivate takes Q1 from 4 to 3. Status="4" is the same in both requests, so it is
// not the order's own state, which travels in FromStatus.
TEST_F(UnfilledListTest, ReleaseAndInactivateOfASelectionLeaveAnotherUsersOrder) {
  Record others = OrderRecord("X1", 3);
  others.OthersOrder = 1;
  Load({OrderRecord("I1", 3), others, OrderRecord("Q1", 4)});
  Select({RowOf("I1"), RowOf("X1"), RowOf("Q1")});
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
  view_->ReleaseOrders(false);
  view_->InactivateOrders(false);
  // Two commands, two questions: each asks once however many rows are selected.
  EXPECT_EQ(2u, responder.requests().size());
  EXPECT_EQ(1, Amendments({"OrderNo=\"I1\"", "Status=\"4\"", "FromStatus=\"3\"", "ToStatus=\"1\""}));
  // With no status given, this would catch either command touching X1, even though its status, 3,
  // is one that release accepts.
  EXPECT_EQ(0, Amendments({"OrderNo=\"X1\""}));
  EXPECT_EQ(1, Amendments({"OrderNo=\"Q1\"", "Status=\"4\"", "FromStatus=\"4\"", "ToStatus=\"3\""}));
}

// The pick list offers what should remain, but the request carries the order's total. Of 10 with 7
// left, 3 are filled; picking 5 must therefore send 3 + 5 = 8.
TEST_F(UnfilledListTest, PickingARemainingQuantitySendsTheWholeOrdersQuantity) {
  Record part_filled = OrderRecord("P1", 4);
  part_filled.LeavesQty = 7;
  Load({part_filled});
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
  // The cell names its row's order before its pick list opens; the list then sends the
  // picked row's text.
  view_->SendMessage(WM_GRID_CELL_EDIT_BEGIN, 0, 0);
  const CString picked(u"5");
  // The message carries a bare pointer to the text. SendMessage returns after the handler has run,
  // so the local string outlives its use; a posted message would not give that.
  view_->SendMessage(WM_LIST_POPUP_PICKED, reinterpret_cast<WPARAM>(picked.GetString()),
                     MAKELPARAM(0, CListPanelUpView::kQtyColumn));
  DocumentHost::Pump();
  ASSERT_EQ(1u, responder.requests().size()) << "the amendment was confirmed";
  EXPECT_EQ(1, Amendments({"OrderNo=\"P1\"", "Status=\"1\"", "FromQty=\"10\"", "ToQty=\"8\""}));
}

TEST_F(UnfilledListTest, CancellingAllOfTheSymbolReachesTheRowsAFilterHides) {
  // Q1 and I1 share a symbol, Q2 is on another, and D1 shares theirs but is already done, so each
  // order tests a different reason to be sent or passed over.
  Load({OrderRecord("Q1", 4), OrderRecord("Q2", 4, kNextFuture), OrderRecord("I1", 3), OrderRecord("D1", 5)});
  // The Status column's filter, as its header's check list changes it: Inactive unchecked.
  auto filter =
      boost::dynamic_pointer_cast<CGridTypeFilter>(view_->GetGrid().GetFilter(CListPanelUpView::kStatusColumn));
  ASSERT_TRUE(filter);
  GridTypeList statuses;
  filter->GetTypeList(statuses);
  int inactive = -1;
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    // The entry is found by its text because its place in the list is not fixed here; if it is
    // missing, the index stays -1 and the assertion below stops the test.
    if (statuses[i].first == CString(u"Inactive")) inactive = static_cast<int>(i);
  }
  ASSERT_GE(inactive, 0) << statuses.size() << " statuses";
  // The last argument, 0, unchecks the entry. The change is made through a task, so the pump has
  // to run before the rows are counted.
  CTypeFilterTaskCreator().CreateTypeChangeTask(&view_->GetGrid(), CListPanelUpView::kStatusColumn, inactive, 0);
  DocumentHost::Pump();
  ASSERT_EQ(3, view_->GetGrid().GetItemCount()) << "the inactive order is filtered out";

  ScopedModalResponder responder(
      win32::testing::RespondInTurn({ModalReply::End(CListPanelUpView::kCancelSymbolCommand)}));
  // The click is on Q1, whose symbol decides what is cancelled. I1 has no row at this point, so it
  // can be reached only through the document's orders and not through the grid.
  Click(RowOf("Q1"), CListPanelUpView::kSymbolColumn, win32::MouseButtonForTesting::kRight);
  EXPECT_EQ(1, Cancels("Q1"));
  EXPECT_EQ(1, Cancels("I1")) << "filtered out, still the symbol's";
  EXPECT_EQ(0, Cancels("Q2")) << "another symbol";
  EXPECT_EQ(0, Cancels("D1")) << "already cancelled";
}

// Each order stands for one kind: Q1 works, D1 is done and still shown, R1 is done and marked
// hidden. With both switches at 0 only Q1 is left; turning the hidden switch to 1 brings back R1
// but not D1, giving two rows.
TEST_F(UnfilledListTest, TheShowAndHiddenSwitchesFilterTheDoneOrders) {
  Load({OrderRecord("Q1", 4), OrderRecord("D1", 5), OrderRecord("R1", 6)});
  document().GetLiveOrderMap().at("R1")->SetShowHide(0, true);
  view_->SetShowSwitch(0);
  view_->SetHiddenSwitch(0);
  DocumentHost::Pump();
  ASSERT_EQ(1, view_->GetGrid().GetItemCount()) << "a working order has no show state to filter";
  view_->SetHiddenSwitch(1);
  DocumentHost::Pump();
  ASSERT_EQ(2, view_->GetGrid().GetItemCount());
  EXPECT_GE(RowOf("R1"), 0);
}

// The same acknowledgement has two routes. AckOrders(false) changes the show flag locally, while
// the menu's command also sends a request, so the local effect and the empty wire are checked
// before the command runs.
TEST_F(UnfilledListTest, AcknowledgingHidesDoneOrdersOnly) {
  Load({OrderRecord("R1", 6), OrderRecord("Q1", 4)});
  Select({RowOf("R1"), RowOf("Q1")});
  view_->AckOrders(false);
  const auto& orders = document().GetLiveOrderMap();
  EXPECT_EQ(0, orders.at("R1")->GetShowFlag());
  EXPECT_EQ(CString(u"Hidden"), orders.at("R1")->GetColumnTexts()[18]);
  EXPECT_EQ(1, orders.at("Q1")->GetShowFlag());
  EXPECT_EQ(0, Sent({"CLIENT_ORDERUNFILL_REQUESTACK"})) << "the buttons' form tells the server nothing";
  // Names R1 as the current order, because the command message that follows carries no row of its
  // own.
  view_->SendMessage(WM_GRID_CELL_EDIT_BEGIN, RowOf("R1"), 0);
  view_->SendMessage(WM_COMMAND, CListPanelUpView::kAckCommand, 0);
  EXPECT_EQ(1, Sent({"<CLIENT_ORDERUNFILL_REQUESTACK ", "OrderNo=\"R1\"", "AckStatus=\"2\""}));
}

// Two codes stand in for the plain status: 106 for a working order with fills (10 ordered, 6 left)
// and 102 once its cancel has been sent. An order without either, such as I1, gives its own
// status, 3, and a row with no order gives -1.
TEST_F(UnfilledListTest, TheStatusCellValueShowsFillsAndPendingCancels) {
  Record part_filled = OrderRecord("P1", 4);
  part_filled.LeavesQty = 6;
  Load({part_filled, OrderRecord("I1", 3)});
  double trigger = 0;
  EXPECT_EQ(106, CListPanelUpView::GetStatusValue(RowOf("P1"), -1, trigger, view_));
  EXPECT_EQ(3, CListPanelUpView::GetStatusValue(RowOf("I1"), -1, trigger, view_));
  EXPECT_EQ(-1, CListPanelUpView::GetStatusValue(5, -1, trigger, view_));
  ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(IDOK); });
  view_->SendMessage(WM_GRID_CELL_EDIT_BEGIN, RowOf("P1"), 0);
  // Choice 1 in the status cell is the cancel. The low word of the last argument holds the row and
  // the high word the column.
  view_->SendMessage(WM_ORDER_CELL_CHOICE, 1, MAKELPARAM(RowOf("P1"), CListPanelUpView::kStatusColumn));
  // No answer has come from the server; the cell changes as soon as the request goes out.
  EXPECT_EQ(102, CListPanelUpView::GetStatusValue(RowOf("P1"), -1, trigger, view_));
  EXPECT_EQ(1, Cancels("P1"));
}

TEST_F(UnfilledListTest, TheExportWritesTheVisibleColumnsWithQuotesDoubled) {
  // A quote inside a field would end it early, so it is written twice: Q"1 must appear in the file
  // as "Q""1".
  Record quoted = OrderRecord("Q\"1", 4);
  Load({quoted});
  testsupport::TempFolderForTesting folder;
  const std::string path = folder.path() + "/orders.csv";
  ScopedModalResponder responder([&path](const ModalRequest& request) {
    // The path is given to the save dialog alone; any other modal would be ended with 0 and show
    // up in the request count.
    return request.kind == ModalKind::kSaveFile ? ModalReply::File(std::u16string(path.begin(), path.end()))
                                                : ModalReply::End(0);
  });
  view_->ExportUnfilledOrders();
  ASSERT_EQ(1u, responder.requests().size());
  EXPECT_EQ(0u, responder.requests()[0].file.find(u"NewOrders"));
  // Opened as binary so that the line ends are compared as written; text mode on Windows would
  // turn CR LF into a single LF.
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const std::string csv = text.str();
  // Position 0 also means that nothing, such as a byte order mark, comes before the header.
  EXPECT_EQ(0u, csv.find("\"Order No.\" ,\"Status\" ,\"Symbol\" ,")) << csv;
  EXPECT_NE(std::string::npos, csv.find("\r\n\"Q\"\"1\" ,")) << csv;
  EXPECT_EQ(std::string::npos, csv.find("\"Name\"")) << "a hidden column is left out";
}

TEST_F(UnfilledListTest, AnExportToAFileThatCannotBeCreatedIsTold) {
  Load({OrderRecord("W1", 4)});
  // Has to exist before the export starts, since it arranges the refusal and then counts what the
  // user was told.
  testsupport::RefusedExportForTesting refused;
  view_->ExportUnfilledOrders();
  EXPECT_TRUE(refused.ToldOnce());
}

TEST_F(UnfilledListTest, PngInEnglishAndTraditionalChinese) {
  Record sell = OrderRecord("S1", 3);
  sell.BuySell = 2;
  Record part_filled = OrderRecord("P1", 4);
  part_filled.LeavesQty = 4;
  Record others = OrderRecord("X1", 4);
  others.OthersOrder = 1;
  // The rows cover the looks a row can take in the pictures: working, an inactive sell,
  // part-filled, done and another user's order.
  Load({OrderRecord("Q1", 4), sell, part_filled, OrderRecord("R1", 6), others});
  for (int language : {0, 1}) {
    UseLanguage(language);
    view_->SetLang(language);
    DocumentHost::Pump();
    const std::string path = testing::TempDir() + (language == 0 ? "unfilled_list_en.png" : "unfilled_list_zh_TW.png");
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(view_->GetSafeHwnd(), path));
    // The checks cover only that the picture was written; the path is printed so that a person can
    // open it.
    std::printf("Unfilled list: %s\n", path.c_str());
    EXPECT_GT(std::filesystem::file_size(path), 0u);
  }
  // Holds because the loop ends on language 1, so the heading is read while the list is still in
  // Traditional Chinese.
  EXPECT_EQ(CString(u"訂單編號"), view_->GetGrid().GetColumnHeading(CListPanelUpView::kOrderNoColumn));
  // The language is shared with other tests, so it goes back to English.
  UseLanguage(0);
}

// The order numbers, in the heavy font their cells draw them in, read whole: the column is
// wide enough for the widest with the cell's frame, and its ink reaches the end of the
// number. In English and both Chinese languages, whose headings differ in width.
TEST_F(UnfilledListTest, TheOrderNumbersReadWholeInTheirHeavyFont) {
  Load({OrderRecord("2026121900001234", 4), OrderRecord("2026121900000077", 6)});
  for (int language : {0, 1, 2}) {
    SCOPED_TRACE(language);
    UseLanguage(language);
    view_->SetLang(language);
    // Has to follow the change of language, since the headings differ in width and the fit takes
    // in the new ones.
    view_->GetGrid().FitAllColumns(TRUE);
    DocumentHost::Pump();
    const std::string path = testing::TempDir() + "unfilled_order_numbers_" + std::to_string(language) + ".png";
    ASSERT_TRUE(win32::RenderWindowToPngForTesting(view_->GetSafeHwnd(), path));
    std::printf("Order numbers: %s\n", path.c_str());

    CGridListCtrlEx& grid = view_->GetGrid();
    LOGFONTW heavy{};
    auto* trait = dynamic_cast<CGridColumnTraitText*>(grid.GetColumnTrait(CListPanelUpView::kOrderNoColumn));
    ASSERT_NE(trait, nullptr);
    // Asks the column for the font it draws this cell with, so the measurement below uses the
    // heavy face and not the grid's normal one, which would come out too narrow.
    ASSERT_TRUE(trait->UpdateFont(grid, 0, CListPanelUpView::kOrderNoColumn, heavy));
    CFont font;
    font.CreateFontIndirect(&heavy);
    CClientDC dc(&grid);
    CFont* previous = dc.SelectObject(&font);
    const int number = dc.GetTextExtent(CString(u"2026121900001234")).cx;
    // The font is taken out of the device context before either is destroyed; GDI does not delete
    // a font that is still selected.
    dc.SelectObject(previous);
    CRect cell;
    grid.GetCellRect(0, CListPanelUpView::kOrderNoColumn, LVIR_BOUNDS, cell);
    EXPECT_GE(cell.Width(), number + 8) << "the number and the cell's frame and margins";

    const win32::WindowImageForTesting image = win32::RenderWindowToImageForTesting(grid.GetSafeHwnd());
    // Dark pixels of the number (black on the cell's lilac) in its last character's place.
    int ink = 0;
    // Looks at a strip around the end of the number. For a number 120 pixels wide it runs from 114
    // to 121 pixels right of the cell's left edge, and it keeps 2 pixels clear of the frame. If
    // the text were cut short or ended in dots, little ink would fall there.
    for (int y = cell.top + 2; y < cell.bottom - 2; ++y) {
      for (int x = cell.left + number - 6; x < cell.left + number + 2 && x < cell.right - 2; ++x) {
        const COLORREF pixel = image.PixelAt(x, y);
        // Adds 1 for a pixel whose three channels sum to less than 200: black gives 0 and counts,
        // as does a grey of 60 each (180), while 70 each (210) and the light background do not.
        ink += GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 200;
      }
    }
    EXPECT_GT(ink, 5) << "the number's last digit is drawn";
  }
  UseLanguage(0);
}

}  // namespace
}  // namespace account_testing
