// The trigger order list over the account document: its cell values, the actions its
// selection allows, and the cancels, status changes and details it sends from the tab's
// buttons and its context menu, caught before the wire.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/account_exports.h"
#include "account/trigger/trigger_list_view.h"
#include "common_api/comm_data.h"
#include "order_list_fixture.h"
#include "shared_controls/order_details_seam.h"
#include "win32/menu.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace account_testing {
namespace {

using win32::ModalKind;
using win32::ModalReply;
using win32::ModalRequest;
using win32::testing::ScopedModalResponder;

// Takes the fixture's plain order and has testsupport turn it into a trigger order of the given
// type. Type 3 is the default; the tests pass 8, 11 or 14 where the type matters to the case.
Record TriggerOf(const char* order_no, int status, int trigger_type = 3) {
  return testsupport::TriggerOfType(OrderRecord(order_no, status), trigger_type);
}

struct MenuChoice {
  UINT command;
  bool enabled;
};

// Reads the commands and their states straight from the menu handle, so it has to run while the
// popup is still open, which is why the tests call it from inside the modal responder and keep the
// copied result.
std::vector<MenuChoice> ChoicesOf(HMENU menu) {
  std::vector<MenuChoice> items;
  for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
    const UINT command = ::GetMenuItemID(menu, position);
    // GetMenuItemID answers 0 for a separator and -1 for an item that opens a submenu; neither is
    // a command that can be chosen, so both are left out of the comparison.
    if (command == 0 || command == static_cast<UINT>(-1)) continue;
    // The state is looked up by command, not by position, and only the greyed bit counts against
    // an item.
    items.push_back({command, (::GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) == 0});
  }
  return items;
}

class TriggerListTest : public OrderListTest<CTriggerListView> {
 protected:
  TriggerListTest() { ReplaceStandIn(host_.trigger); }

  // Trigger orders travel as the third list; the working list and the one after it stay empty. The
  // pump lets pending messages run before a test looks up rows.
  void Load(const std::vector<Record>& triggers) {
    LoadLists({}, {}, triggers);
    DocumentHost::Pump();
  }
  // Counts requests over the whole test so far, not since the last call, so a later check of the
  // same order must still expect the earlier send. The closing quotes belong to the match: order
  // P1 does not match P10, nor status 2 match 20.
  int StatusChanges(const char* order_no, int to_status) {
    return Sent({"<TRIGGER_ORDER_REQUESTAMEND ", std::string("OrderNo=\"") + order_no + "\"", "Action=\"4\"",
                 "ToStatus=\"" + std::to_string(to_status) + "\""});
  }
  int Cancels(const char* order_no) {
    return Sent({"<TRIGGER_ORDER_REQUESTCANCEL ", std::string("OrderNo=\"") + order_no + "\""});
  }
};

// The cases differ in one trait at a time. S1 and E1 are both type 8 in status 20, but S1 trails
// its stop and loses amend; B1 loses it by its type, 14; C1, in status 23, keeps cancel alone.
TEST_F(TriggerListTest, CellsAndTheActionsASelectionAllows) {
  Record others = TriggerOf("X1", 20);
  others.OthersOrder = 1;
  std::strcpy(others.BrokerID, "1002");
  Record part_filled = TriggerOf("W1", 24);
  part_filled.LeavesQty = 4;
  Record trailing = TriggerOf("S1", 20, 8);
  trailing.TrailingStop = 1;
  Load({TriggerOf("P1", 20), TriggerOf("I1", 27), others, part_filled, trailing, TriggerOf("B1", 20, 14),
        TriggerOf("E1", 20, 8), TriggerOf("C1", 23)});
  double value = 0;
  // A part-filled order answers a display code in place of its own status: W1 stands in 24 with 4
  // left and gives 106, while the untouched P1 gives its plain 20.
  EXPECT_EQ(106, CTriggerListView::GetStatusValue(RowOf("W1"), 2, value, view_)) << "part-filled and working";
  EXPECT_EQ(1.0, value);
  EXPECT_EQ(20, CTriggerListView::GetStatusValue(RowOf("P1"), 2, value, view_));
  EXPECT_EQ(1, CTriggerListView::GetOrderNoValue(RowOf("X1"), view_));
  // Another user's order is coloured by its broker, so the expected colour is asked for with the
  // same id the record was given, 1002.
  EXPECT_EQ(CCommData::GetInstance()->GetOthersOrderColor("1002"),
            CTriggerListView::GetOrderNoColour(RowOf("X1"), view_));
  EXPECT_EQ(-1, CTriggerListView::GetStatusValue(99, 2, value, view_)) << "no order";
  EXPECT_EQ(CString(), view_->GetCellText(view_->GetOrderItem(RowOf("P1")), CTriggerListView::kRefOrderNoColumn));

  struct Case {
    const char* order;
    std::vector<int> allows;  // cancel, amend, inactivate, release
  };
  const Case cases[] = {
      {"P1", {1, 1, 1, 0}}, {"I1", {1, 1, 0, 1}}, {"X1", {0, 0, 1, 0}}, {"W1", {1, 1, 1, 0}},
      {"S1", {1, 0, 1, 0}}, {"B1", {1, 0, 1, 0}}, {"E1", {1, 1, 1, 0}}, {"C1", {1, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    Select({RowOf(c.order)});
    // The view fills five flags through references, in the order cancel, amend, inactivate,
    // release, acknowledge. The table holds the first four, and the fifth is checked apart because
    // it is 0 for every case.
    std::vector<int> allows(5, 0);
    view_->GetSelectionActions(allows[0], allows[1], allows[2], allows[3], allows[4]);
    EXPECT_EQ(c.allows, std::vector<int>(allows.begin(), allows.begin() + 4));
    EXPECT_EQ(0, allows[4]) << "no acknowledgement here";
  }
  // With nothing selected the flags must all come back 0, not keep what the last selected order
  // allowed.
  view_->ClearSelection();
  std::vector<int> none(5, 0);
  view_->GetSelectionActions(none[0], none[1], none[2], none[3], none[4]);
  EXPECT_EQ(std::vector<int>(5, 0), none);
}

// With BuySell at 0, the text can come only from Side: 1 gives Buy and 2 gives Sell. Columns 8 and
// 9 split the same direction in two, so D1 fills column 8 and leaves 9 empty, and D2 the other way
// round.
TEST_F(TriggerListTest, TheDirectionIsShownAsTheTriggerListCarriesIt) {
  // The trigger list's reply fills Side from its BuySell attribute and leaves BuySell empty.
  Record buy = TriggerOf("D1", 20, 11);
  buy.BuySell = 0;
  buy.Side = 1;
  Record sell = TriggerOf("D2", 20, 11);
  sell.BuySell = 0;
  sell.Side = 2;
  Load({buy, sell});
  struct Case {
    const char* order;
    const char16_t* buy_sell;
    const char16_t* buy_only;
    const char16_t* sell_only;
  };
  for (const Case& c : {Case{"D1", u"Buy", u"Buy", u""}, Case{"D2", u"Sell", u"", u"Sell"}}) {
    SCOPED_TRACE(c.order);
    const auto item = view_->GetOrderItem(RowOf(c.order));
    EXPECT_EQ(CString(c.buy_sell), view_->GetCellText(item, CTriggerListView::kBuySellColumn));
    EXPECT_EQ(CString(c.buy_only), view_->GetCellText(item, 8));
    EXPECT_EQ(CString(c.sell_only), view_->GetCellText(item, 9));
  }
}

// One selection of five orders runs through release, inactivate and a refused inactivate. Release
// asks for status 20 and inactivate for 27, so the target status tells the two kinds of request
// apart in the running counts.
TEST_F(TriggerListTest, ReleaseAndInactivateAskOnceAndSkipWhatTheyMust) {
  Record others = TriggerOf("X1", 27);
  others.OthersOrder = 1;
  Load({TriggerOf("P1", 20), TriggerOf("I1", 27), TriggerOf("N1", 1), TriggerOf("D1", 23), others});
  Select({RowOf("P1"), RowOf("I1"), RowOf("N1"), RowOf("D1"), RowOf("X1")});
  {
    // Reply 1 is IDOK, the consent to the question; the request count shows that five selected
    // rows still lead to a single question.
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(1); });
    view_->ReleaseSelection();
    EXPECT_EQ(1u, responder.requests().size()) << "one question";
  }
  EXPECT_EQ(1, StatusChanges("P1", 20)) << "sent whatever the order's present state";
  EXPECT_EQ(1, StatusChanges("I1", 20));
  EXPECT_EQ(1, StatusChanges("N1", 20));
  EXPECT_EQ(0, StatusChanges("D1", 20)) << "waiting for credit";
  EXPECT_EQ(0, StatusChanges("X1", 20)) << "another user's order";
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(1); });
    view_->InactivateSelection();
  }
  EXPECT_EQ(1, StatusChanges("P1", 27));
  EXPECT_EQ(0, StatusChanges("I1", 27)) << "already inactive";
  EXPECT_EQ(1, StatusChanges("N1", 27));
  EXPECT_EQ(0, StatusChanges("D1", 27) + StatusChanges("X1", 27));
  {
    // Reply 2 is IDCANCEL. P1 was already sent once to 27 above, so its count staying at 1 shows
    // that the refusal added nothing.
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(2); });
    view_->InactivateSelection();
  }
  EXPECT_EQ(1, StatusChanges("P1", 27)) << "a refused question sends nothing";
}

TEST_F(TriggerListTest, CancelWithoutASelectionSaysSoAndTheMenuFollowsTheStatus) {
  Record others = TriggerOf("X1", 20);
  others.OthersOrder = 1;
  Load({TriggerOf("P1", 20), TriggerOf("I1", 27), TriggerOf("D1", 23), others});
  {
    std::vector<std::u16string> texts;
    ScopedModalResponder responder([&texts](const ModalRequest& request) {
      texts.push_back(request.text);
      return ModalReply::End(IDOK);
    });
    // No row has been selected yet, so the one modal to appear must be the notice; a confirmation
    // as well would make two texts.
    view_->CancelSelection();
    ASSERT_EQ(1u, texts.size());
    EXPECT_EQ(u"Please Select order.", texts[0]);
  }
  struct Case {
    const char* order;
    std::vector<UINT> commands;
    bool cancel_enabled;
  };
  // Items that do not apply are missing from the menu, not greyed: 20002 is offered for the order
  // in 27 and 20003 for the one in 20, while D1 in 23 has neither. Cancel stays enabled in all
  // three.
  const Case cases[] = {
      {"P1", {20000, 20001, 20003, 20004}, true},
      {"I1", {20000, 20001, 20002, 20004}, true},
      {"D1", {20001, 20004}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.order);
    std::vector<MenuChoice> items;
    ScopedModalResponder responder([&items](const ModalRequest& request) {
      if (request.kind == ModalKind::kPopupMenu) items = ChoicesOf(request.menu);
      // Ending the popup with 0 means that nothing was chosen, so looking at the menus sends no
      // request.
      return ModalReply::End(0);
    });
    RightClick(RowOf(c.order));
    std::vector<UINT> commands;
    for (const MenuChoice& item : items) commands.push_back(item.command);
    EXPECT_EQ(c.commands, commands);
    for (const MenuChoice& item : items) {
      if (item.command == CTriggerListView::kCancelCommand) EXPECT_EQ(c.cancel_enabled, item.enabled);
    }
  }
  // The menu's cancel asks, then sends; another user's selected order never goes.
  {
    // The replies are used in order: the first picks Cancel in the popup, the second agrees to the
    // question that follows. Swapped, the menu would get the answer meant for the question.
    ScopedModalResponder responder(
        win32::testing::RespondInTurn({ModalReply::End(CTriggerListView::kCancelCommand), ModalReply::End(1)}));
    RightClick(RowOf("P1"));
  }
  EXPECT_EQ(1, Cancels("P1"));
  Select({RowOf("I1"), RowOf("X1")});
  {
    ScopedModalResponder responder([](const ModalRequest&) { return ModalReply::End(1); });
    view_->CancelSelection();
  }
  EXPECT_EQ(1, Cancels("I1"));
  EXPECT_EQ(0, Cancels("X1"));

  std::vector<std::u16string> shown;
  // The opener is shared beyond this test and the lambda holds a reference to the local list, so
  // the real opener has to be put back before the function ends. The mode is written as one digit,
  // giving I1/A1/0 for mode 0.
  SetOrderDetailsOpener([&shown](LPCWSTR order_no, LPCWSTR account, int, int mode) {
    shown.push_back(std::u16string(order_no) + u"/" + account + u"/" + char16_t(u'0' + mode));
  });
  {
    ScopedModalResponder responder(
        [](const ModalRequest&) { return ModalReply::End(CTriggerListView::kDetailsCommand); });
    RightClick(RowOf("I1"));
  }
  SetOrderDetailsOpener(&AccountModule::ShowOrderDetails);
  EXPECT_EQ(std::vector<std::u16string>{u"I1/A1/0"}, shown);
}

// The menu's greyed Cancel (statuses 0, 5 to 8, 14, 15) and its abort-amendment item (14,
// 15) answer states that a trigger order leaves the list in: the document places such an
// order in another list, whether the trigger list's answer or a push brings it.
TEST_F(TriggerListTest, OrdersInStatesTheMenuGreysAreNotListedHere) {
  // Seven trigger orders go in and only P1, in status 20, may get a row.
  Load({TriggerOf("P1", 20), TriggerOf("N0", 0), TriggerOf("K5", 5), TriggerOf("R6", 6), TriggerOf("F8", 8),
        TriggerOf("A14", 14), TriggerOf("A15", 15)});
  ASSERT_EQ(1, view_->GetGrid().GetItemCount());
  EXPECT_STREQ("P1", view_->GetOrderItem(0)->GetRecord().OrderNo);
  // P1 was listed a moment ago; a push that moves it to status 14 must take its row away without a
  // reload.
  Deliver(Push("P1", 0, 14));
  DocumentHost::Pump();
  EXPECT_EQ(0, view_->GetGrid().GetItemCount()) << "amending, the order left the list";
}

}  // namespace
}  // namespace account_testing
