// The trigger orders list in the order enquiry pane: its status changes (Pending to 27 and
// back, nothing else), the amendment test by trigger type, the context menu by status and
// owner, the selection notice and buttons, the clicks, and its requests among the pane's
// visitors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "mfc/menu.h"
#include "order_query/order_query_trigger_view.h"
#include "order_query_pane_fixture.h"
#include "shared_controls/depth_pane_seam.h"
#include "shared_controls/sh_btn_splitter.h"
#include "torviapi/packed_fields.h"
#include "win32/modal_responder.h"

namespace order_query_testing {
namespace {

using ::testing::ElementsAre;

// The defaults give an order that IsAmendable accepts at status 20, so a case names only what it
// varies.
Record TriggerOrder(const char* order_no, int status, int type = 3, int trailing = 0) {
  return testsupport::TriggerOfType(OrderRecord(order_no, status), type, trailing);
}

// Opens the pane for each test and works on its trigger list; list_ is borrowed from the view and
// never deleted here.
class TriggerListTest : public PaneTest {
 protected:
  // The list exists only once the pane is open. Right "1" is what puts Amend and Cancel in the
  // menu, as the menu test shows by taking it away.
  void SetUp() override {
    Open();
    list_ = View().GetTriggerView();
    ASSERT_NE(nullptr, list_);
    GrantRights({"1"});
  }
  // Runs after a failed assertion too, so the right never stays granted past its test.
  void TearDown() override { GrantRights({}); }

  // Answers the three list requests in turn, the triggers first and then two empty order lists, so
  // that the given triggers are the only orders loaded. Each reply may leave a closure, which is
  // run here before the next reply.
  void Load(const std::vector<Record>& triggers) {
    Book().InitRegAndReq();
    Settle();
    COrderQueryDocument::Closure closure;
    Book().API_trigger_orders_listfill_RSP(Replied<CAPI_ae_trigger_orders_listField>(ListOf(triggers)), &closure);
    if (closure) closure();
    // Emptied so that a reply which sets no closure does not run the previous one again.
    closure = COrderQueryDocument::Closure();
    Book().API_ae_orders_listfill_RSP(Replied<CAPI_ae_orders_listfillField>(ListOf({})), &closure);
    if (closure) closure();
    closure = COrderQueryDocument::Closure();
    Book().API_ae_orders_listunfill_RSP(Replied<CAPI_ae_orders_listunfillField>(ListOf({})), &closure);
    if (closure) closure();
    Settle();
  }
  // Looks the row up afresh by order number, so tests don't depend on the order in which the grid
  // sorts its rows. A missing order fails the test and gives -1.
  int RowOf(const char* order_no) {
    for (int row = 0; row < Book().GetTriggerGridMode()->GetItemCount(); ++row) {
      if (TextOf(list_->GetItem(row)->GetRecord().OrderNo) == order_no) return row;
    }
    ADD_FAILURE() << order_no << " is not listed";
    return -1;
  }
  // Clears every row first, so exactly the named order is selected whatever an earlier step left.
  void Select(const char* order_no) {
    CMultipurposeGridListCtrl& grid = list_->GetGrid();
    for (int row = 0; row < grid.GetItemCount(); ++row) grid.SetItemState(row, 0, LVIS_SELECTED);
    grid.SetItemState(RowOf(order_no), LVIS_SELECTED, LVIS_SELECTED);
  }
  // Sends the list the notice its grid would send for a mouse click. It sets no selection itself,
  // and row -1 stands for a click beside the rows.
  void Click(int row, int column) {
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = list_->GetGrid().GetSafeHwnd();
    notice.hdr.idFrom = COrderQueryTriggerView::kGridId;
    notice.hdr.code = NM_CLICK;
    notice.iItem = row;
    notice.iSubItem = column;
    list_->SendMessage(WM_NOTIFY, COrderQueryTriggerView::kGridId, reinterpret_cast<LPARAM>(&notice));
    Settle();
  }
  // The menu items of `record`.
  std::vector<std::string> MenuOf(const Record& record) {
    // The menu is built for the record handed in, so the order need not be loaded in the list.
    list_->SetMenuRow(boost::shared_ptr<COrderItem>(new COrderItem(record, false)));
    CMenu menu;
    list_->BuildContextMenu(menu);
    return MenuItemsOf(menu, COrderQueryTriggerView::kAmendCommand);
  }
  // Counts the amendment requests sent since the test began that contain every given part; with no
  // parts it counts them all.
  int Amendments(const std::vector<std::string>& parts) {
    std::vector<std::string> all{"<TRIGGER_ORDER_REQUESTAMEND ", "Action=\"4\""};
    all.insert(all.end(), parts.begin(), parts.end());
    return Sent(all);
  }

  COrderQueryTriggerView* list_ = nullptr;
};

TEST_F(TriggerListTest, StatusChangesGoFromPendingTo27AndBackAndNowhereElse) {
  Record others = TriggerOrder("X1", 20);
  others.OthersOrder = 1;
  Load({TriggerOrder("P20", 20, 8), TriggerOrder("I27", 27), TriggerOrder("C23", 23), others});
  ASSERT_EQ(4, Book().GetTriggerGridMode()->GetItemCount());
  // Ends any modal box with OK, so a confirmation can't hold up the test.
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  struct Case {
    const char* order;
    bool release;
    const char* from;  // null: nothing sent
    const char* to;
  };
  const Case cases[] = {
      {"P20", false, "20", "27"},       {"I27", true, "27", "20"},        {"P20", true, nullptr, nullptr},
      {"I27", false, nullptr, nullptr}, {"C23", false, nullptr, nullptr}, {"C23", true, nullptr, nullptr},
      {"X1", false, nullptr, nullptr},
  };
  // A running total, because requests add up over the cases: 1 after P20, 2 after I27, and still 2
  // after the five cases that must send nothing.
  int sent = 0;
  for (const Case& c : cases) {
    Select(c.order);
    // No reply is delivered in this loop, so a row keeps its loaded status. P20 is therefore still
    // at 20 when the third case tries to release it.
    list_->InactivateOrRelease(c.release);
    if (c.from != nullptr) {
      ++sent;
      EXPECT_EQ(1, Amendments({std::string("OrderNo=\"") + c.order + "\"", std::string("FromStatus=\"") + c.from + "\"",
                               std::string("ToStatus=\"") + c.to + "\"", "AccountID=\"A1\"", "Exchange=\"HKF\"",
                               "From=\"1\""}))
          << c.order;
    }
    EXPECT_EQ(sent, Amendments({})) << c.order << (c.release ? " released" : " inactivated");
  }
  // The request carries the type the order was loaded with, here 8 and not the default 3.
  EXPECT_EQ(1, Amendments({"OrderNo=\"P20\"", "TriggerType=\"8\""}));
}

// Needs no pane, since the check is static and looks only at the item. Most refused cases differ
// from an accepted one in a single field: type 8 passes with trailing 0 and fails with 1, and type
// 3 passes at status 20 and fails at 23.
TEST(TriggerAmendableTest, ByTriggerTypeTrailingStopStatusAndOwner) {
  struct Case {
    int type;
    int trailing;
    int status;
    int others;
    bool amendable;
  };
  const Case cases[] = {
      {8, 0, 20, 0, true},  {8, 1, 20, 0, false}, {14, 0, 20, 0, false}, {3, 0, 20, 0, true},
      {3, 0, 23, 0, false}, {3, 0, 20, 1, false}, {1, 0, 27, 0, true},
  };
  for (const Case& c : cases) {
    Record record = TriggerOrder("T1", c.status, c.type, c.trailing);
    record.OthersOrder = c.others;
    EXPECT_EQ(c.amendable, COrderQueryTriggerView::IsAmendable(COrderItem(record, false)))
        << "type " << c.type << ", trailing " << c.trailing << ", status " << c.status << ", others " << c.others;
  }
}

TEST_F(TriggerListTest, TheMenuByStatusAndOwner) {
  Load({TriggerOrder("P20", 20)});
  Record others = TriggerOrder("X1", 20);
  others.OthersOrder = 1;
  // 0 Amend, 1 Cancel, 2 Inactive, 3 Release, 4 Order Details (greyed without the dialog),
  // 5 Abort amendment.
  EXPECT_THAT(MenuOf(TriggerOrder("P20", 20)), ElementsAre("0", "1", "2", "4g"));
  EXPECT_THAT(MenuOf(TriggerOrder("I27", 27)), ElementsAre("0", "1", "3", "4g"));
  EXPECT_THAT(MenuOf(TriggerOrder("A14", 14)), ElementsAre("0", "1g", "4g", "5"));
  EXPECT_THAT(MenuOf(TriggerOrder("S14", 20, 14)), ElementsAre("1", "2", "4g")) << "type 14 is never amended";
  EXPECT_THAT(MenuOf(others), ElementsAre("1g", "4g")) << "no Amend for another user's order";
  // Without the right Amend and Cancel are left out altogether, not greyed, while Inactive stays.
  GrantRights({});
  EXPECT_THAT(MenuOf(TriggerOrder("P20", 20)), ElementsAre("2", "4g"));
}

// Follows a selection from the list's notice to the view's buttons, and from a button back to a
// request for the selected order.
TEST_F(TriggerListTest, SelectionNoticesSetTheButtonsAndARefreshPostsTheListKind) {
  Load({TriggerOrder("P20", 20), TriggerOrder("I27", 27, 14)});
  win32::MessageSpyForTesting spy(View().GetSafeHwnd());
  spy.KeepOnly({COrderQueryView::kSelectionNotice});
  Select("I27");
  Settle();
  // Selecting may post notices of its own; they are settled and dropped, so the one counted below
  // comes from PostSelectionNotice.
  spy.Clear();
  list_->PostSelectionNotice();
  Settle();
  ASSERT_EQ(1u, spy.messages().size());
  EXPECT_EQ(WPARAM{3}, spy.messages()[0].wParam);
  EXPECT_EQ(LPARAM{0}, spy.messages()[0].lParam);
  // The order here fixes the digits of the strings below: "10100111" means Cancel, Release and the
  // three All buttons are enabled, with Amend, Inactive and Ack disabled.
  constexpr UINT kButtons[] = {COrderQueryView::kCancelButton,     COrderQueryView::kAmendButton,
                               COrderQueryView::kReleaseButton,    COrderQueryView::kInactiveButton,
                               COrderQueryView::kAckButton,        COrderQueryView::kDeleteAllButton,
                               COrderQueryView::kReleaseAllButton, COrderQueryView::kInactiveAllButton};
  const auto enabled = [this, &kButtons] {
    std::string states;
    for (UINT id : kButtons) states += View().GetDlgItem(id)->IsWindowEnabled() ? '1' : '0';
    return states;
  };
  EXPECT_EQ("10100111", enabled()) << "release, not amend for type 14";
  Select("P20");
  // Sent rather than posted, so the view has handled the notice before the buttons are read.
  View().SendMessage(COrderQueryView::kSelectionNotice, IOrderQueryListView::kTriggerList, 0);
  EXPECT_EQ("11010111", enabled());
  win32::testing::ScopedModalResponder responder(
      [](const win32::ModalRequest&) { return win32::ModalReply::End(IDOK); });
  View().SendMessage(WM_COMMAND, MAKEWPARAM(COrderQueryView::kInactiveButton, BN_CLICKED), 0);
  Settle();
  EXPECT_EQ(1, Amendments({"OrderNo=\"P20\"", "ToStatus=\"27\""}));
  // Clears the selection as well, and even the three All buttons go off.
  Click(-1, 0);
  EXPECT_EQ("00000000", enabled()) << "a click beside the rows";
  EXPECT_EQ(0u, list_->GetGrid().GetSelectedCount());
}

TEST_F(TriggerListTest, ClicksOpenTheTicketAndTheDepthOnlyWithThePreference) {
  Load({TriggerOrder("P20", 20)});
  TicketRecordingMaster master;
  // The previous master is kept to be put back, as the recording one lives only as long as this
  // test.
  IMaster* const before = SetMasterOrderQuery(&master);
  std::vector<std::string> depths;
  SetAdvPriceDepthOpener([&depths](LPCWSTR symbol) { depths.push_back(TicketRecordingMaster::TextOf(symbol)); });
  Click(RowOf("P20"), COrderQueryTriggerView::kOrderNoColumn);
  // The value works the other way round from its name: with 1 a click on the symbol opens no
  // depth, with 0 it does.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(1);
  Click(RowOf("P20"), COrderQueryTriggerView::kSymbolColumn);
  EXPECT_TRUE(depths.empty()) << "the preference is off";
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
  Click(RowOf("P20"), COrderQueryTriggerView::kSymbolColumn);
  // A single entry also proves that neither click on the symbol column opened a ticket.
  EXPECT_THAT(master.calls, ElementsAre("ticket A1 FUTA4 100 -1"));
  EXPECT_THAT(depths, ElementsAre("FUTA4"));
  // The opener holds a reference to the local depths, so it must be gone before the test returns.
  SetAdvPriceDepthOpener(nullptr);
  SetMasterOrderQuery(before);
}

TEST_F(TriggerListTest, TheLastRowRemovedCollapsesTheTriggerRow) {
  Load({TriggerOrder("P20", 20), TriggerOrder("I27", 27)});
  CSHBtnSplitter& splitter = *View().GetSplitter();
  // Without this the final check would prove nothing, since a row never shown would pass it too.
  ASSERT_TRUE(splitter.IsFirstRowShown()) << "the loaded triggers show their row";
  // Hands the book a new item with the same order number at status 5, which takes the loaded row
  // out of the trigger list.
  const auto cancelled = [this](const char* order_no) {
    Book().MoveTriggerOrder2UnFilled2Vec(boost::make_shared<COrderItem>(TriggerOrder(order_no, 5), false));
    Settle();
  };
  cancelled("P20");
  EXPECT_EQ(1, Book().GetTriggerGridMode()->GetItemCount());
  EXPECT_TRUE(splitter.IsFirstRowShown()) << "a row is left";
  cancelled("I27");
  EXPECT_EQ(0, Book().GetTriggerGridMode()->GetItemCount());
  EXPECT_FALSE(splitter.IsFirstRowShown()) << "the last row went";
}

// Opening the pane is enough to register the list as a visitor; nothing is loaded here.
TEST_F(TriggerListTest, TheListOwnsItsAmendmentsAmongThePanesVisitors) {
  std::vector<void*> visitors;
  Book().GetVistors(visitors);
  EXPECT_NE(visitors.end(), std::find(visitors.begin(), visitors.end(), static_cast<void*>(list_)));
  // The grid has one column more than its headings, hence the subtraction.
  EXPECT_EQ(21, list_->GetGrid().GetColumnCount() - 1) << "one column for each of the 21 headings";
}

}  // namespace
}  // namespace order_query_testing
