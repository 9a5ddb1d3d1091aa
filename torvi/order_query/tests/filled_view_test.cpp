// The filled orders list in the order enquiry pane: its headings and cell values, the
// acknowledgements from the menu, the ACK button and the Ack cell's pop-up, the order number
// click, the context menu's items by the order and the user's rights, and the buttons its
// selection enables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "mfc/menu.h"
#include "order_query/order_query_filled_view.h"
#include "order_query_pane_fixture.h"
#include "shared_controls/order_cell_messages.h"
#include "shared_controls/order_details_seam.h"
#include "torviapi/packed_fields.h"
#include "win32/modal_responder.h"

namespace order_query_testing {
namespace {

using ::testing::ElementsAre;

// A queued order with 4 of its 10 filled.
Record PartFilled(const char* order_no) {
  Record record = Filled(OrderRecord(order_no, 4), 4, 100);
  // These fields are set after Filled has done its part, so that the record reads as a queued
  // order whose 4 filled and 6 left add up to 10.
  record.Status = 4;
  record.Qty = 10;
  record.LeavesQty = 6;
  return record;
}

// A wholly filled order of status 8 with the given acknowledgement state. In the tests below 2 is
// the done state, shown as Done, and orders in state 1 or 3 can still be acknowledged.
Record FilledWith(const char* order_no, int ack_status, int fill_count = 1) {
  Record record = Filled(OrderRecord(order_no, 8), 10, 100);
  record.AckStatus = ack_status;
  record.FillCount = fill_count;
  return record;
}

// Works on the filled list inside the opened pane. Rows are addressed by order number, and clicks
// are sent as the grid's own notifications, so the view's message handling is tested along with
// its methods.
class FilledListTest : public PaneTest {
 protected:
  void SetUp() override {
    Open();
    filled_list_ = View().GetFilledView();
    ASSERT_NE(nullptr, filled_list_);
  }
  // Takes back the rights a test has granted, so that they do not reach the next one.
  void TearDown() override { GrantRights({}); }

  // Goes through a whole load, because the book shows its lists only after the three replies. The
  // trigger and working lists are answered without rows, which leaves the filled reply as the
  // source of the items.
  void LoadFilled(const std::vector<Record>& filled) {
    Book().InitRegAndReq();
    Settle();
    COrderQueryDocument::Closure closure;
    Book().API_trigger_orders_listfill_RSP(Replied<CAPI_ae_trigger_orders_listField>(ListOf({})), &closure);
    if (closure) closure();
    // Cleared between the replies; a reply that left no closure would otherwise have the previous
    // one run a second time.
    closure = COrderQueryDocument::Closure();
    Book().API_ae_orders_listfill_RSP(Replied<CAPI_ae_orders_listfillField>(ListOf(filled)), &closure);
    if (closure) closure();
    closure = COrderQueryDocument::Closure();
    Book().API_ae_orders_listunfill_RSP(Replied<CAPI_ae_orders_listunfillField>(ListOf({})), &closure);
    if (closure) closure();
    Settle();
  }
  int RowOf(const char* order_no) {
    for (int row = 0; row < Book().GetFilledGridMode()->GetItemCount(); ++row) {
      if (TextOf(filled_list_->GetRowOrder(row)->GetRecord().OrderNo) == order_no) return row;
    }
    // Marks the test as failed but does not stop it, so callers go on with row -1, the value that
    // also means no row in a click.
    ADD_FAILURE() << order_no << " is not listed";
    return -1;
  }
  void Select(std::initializer_list<const char*> orders) {
    CMultipurposeGridListCtrl& grid = filled_list_->GetGrid();
    // The third argument names the bits to change. A state of 0 under the mask LVIS_SELECTED
    // clears the selection, so calls to Select do not add up.
    for (int row = 0; row < grid.GetItemCount(); ++row) grid.SetItemState(row, 0, LVIS_SELECTED);
    for (const char* order : orders) grid.SetItemState(RowOf(order), LVIS_SELECTED, LVIS_SELECTED);
  }
  // Builds the record the grid would send to its parent. A row of -1 stands for a click beside the
  // rows.
  void Notify(UINT code, int row, int column) {
    NMITEMACTIVATE notice{};
    notice.hdr.hwndFrom = filled_list_->GetGrid().GetSafeHwnd();
    notice.hdr.idFrom = COrderQueryFilledView::kGridId;
    notice.hdr.code = code;
    notice.iItem = row;
    notice.iSubItem = column;
    // SendMessage returns after the notification has been handled, so the record may live on the
    // stack.
    filled_list_->SendMessage(WM_NOTIFY, COrderQueryFilledView::kGridId, reinterpret_cast<LPARAM>(&notice));
  }
  // A right-click whose menu is closed at once; the row's order becomes the current one.
  void RightClick(int row) {
    // Answers the pop-up menu with 0, no command chosen; a real menu would wait for the user. The
    // responder must be in place before the notification, and it goes when this function ends.
    win32::testing::ScopedModalResponder responder(
        [](const win32::ModalRequest&) { return win32::ModalReply::End(0); });
    Notify(NM_RCLICK, row, COrderQueryFilledView::kOrderNoColumn);
  }
  int Acks(const std::vector<std::string>& parts) {
    // The fragments given are looked for along with the request's name, so Acks({}) counts every
    // acknowledgement sent so far.
    std::vector<std::string> all{"<CLIENT_ORDERFILL_REQUESTACK "};
    all.insert(all.end(), parts.begin(), parts.end());
    return Sent(all);
  }
  UINT MenuState(UINT command) {
    CMenu menu;
    filled_list_->BuildContextMenu(menu);
    // GetMenuState gives -1 for a command the menu does not have. Tests must compare with that
    // value before looking at MF_GRAYED, since in -1 every flag is set.
    const UINT state = menu.GetMenuState(command, MF_BYCOMMAND);
    menu.DestroyMenu();
    return state;
  }

  COrderQueryFilledView* filled_list_ = nullptr;
};

// Checks the headings by column number, so an inserted or moved column is noticed, and then the
// texts and sort values of one order.
TEST_F(FilledListTest, HeadingsComeFromTheTextAndTheCellsShowTheFill) {
  Record order = FilledWith("F1", 2);
  std::strcpy(order.BrokerID, "1002");
  order.OthersOrder = 1;
  LoadFilled({order});
  CMultipurposeGridListCtrl& grid = filled_list_->GetGrid();
  // kLastColumn is an index counted from 0, hence the added one.
  ASSERT_EQ(COrderQueryFilledView::kLastColumn + 1, grid.GetColumnCount());
  const std::pair<int, const char16_t*> headings[] = {
      {1, u"Order No."}, {7, u"month"}, {9, u"Buy"},       {13, u"F.Price"},   {27, u"T+1"},
      {28, u"FIFO"},     {31, u"Ack"},  {32, u"BrokerID"}, {33, u"Show/Hide"}, {35, u"Ack Time"}};
  for (const auto& [column, heading] : headings) {
    EXPECT_EQ(std::u16string(heading), Text(grid.GetColumnHeading(column))) << "column " << column;
  }
  const int row = RowOf("F1");
  const OrderRow item = filled_list_->GetRowOrder(row);
  EXPECT_EQ(u"F1", Text(filled_list_->GetRowText(item, COrderQueryFilledView::kOrderNoColumn)));
  EXPECT_EQ(u"Done", Text(filled_list_->GetRowText(item, COrderQueryFilledView::kAckColumn)));
  EXPECT_EQ(Text(filled_list_->GetRowText(item, 30)), Text(filled_list_->GetRowText(item, 32)))
      << "the broker ID in both the Others and the BrokerID column";
  EXPECT_EQ(u"", Text(filled_list_->GetRowText(OrderRow(), 1))) << "no row, no text";
  EXPECT_EQ(1, COrderQueryFilledView::GetOrderNoValue(row, filled_list_));
  // The list has one row, so row + 1 is just past its end. The value functions answer -1 for that
  // and for a negative row, instead of reading an item.
  EXPECT_EQ(-1, COrderQueryFilledView::GetOrderNoValue(row + 1, filled_list_));
  double unused = 0;
  EXPECT_EQ(2, COrderQueryFilledView::GetAckValue(row, -1, unused, filled_list_));
  EXPECT_EQ(0, COrderQueryFilledView::GetShowHideValue(row, -1, unused, filled_list_));
  EXPECT_EQ(-1, COrderQueryFilledView::GetAckValue(-1, -1, unused, filled_list_));
}

// With status 8, one fill stays 8, three fills at one price give 2, and three at several prices
// give 4. With status 4 and 4 of 10 filled, one fill gives 1 and two give 3. With nothing left to
// fill it stays 4, and status 5 is passed through.
TEST(FilledStatusValueTest, FillsAtOnePriceAtSeveralAndAPartFilledQueue) {
  struct Case {
    int status;
    int fill_count;
    bool several_prices;
    int qty;
    int filled;
    int value;
  };
  const Case cases[] = {
      {8, 1, false, 10, 10, 8}, {8, 3, false, 10, 10, 2}, {8, 3, true, 10, 10, 4}, {4, 2, false, 10, 4, 3},
      {4, 1, false, 10, 4, 1},  {4, 1, false, 10, 10, 4}, {5, 1, false, 10, 4, 5},
  };
  for (const Case& c : cases) {
    Record record = OrderRecord("F1", c.status);
    record.FillCount = c.fill_count;
    record.MutlFillDifPri = c.several_prices ? 1 : 0;
    record.Qty = c.qty;
    record.FillQty = c.filled;
    // Derived so that the record is consistent: 10 ordered and 4 filled leave 6, while 10 of 10
    // leave 0, the case where status 4 keeps its own value.
    record.LeavesQty = c.qty - c.filled;
    const COrderItem item(record, false);
    EXPECT_EQ(c.value, COrderQueryFilledView::StatusValueOf(item))
        << "status " << c.status << ", fills " << c.fill_count << ", several prices " << c.several_prices;
  }
}

// The four rows cover a part fill, a done order and two that can be acknowledged. One that can is
// enough to enable the button, and the click must then skip the other two and send for W1 and S1
// alone.
TEST_F(FilledListTest, AckOfFourSelectedRowsSendsTwoAndTheButtonFollowsTheSelection) {
  LoadFilled({PartFilled("P1"), FilledWith("D1", 2), FilledWith("W1", 1), FilledWith("S1", 3)});
  ASSERT_EQ(4, Book().GetFilledGridMode()->GetItemCount());
  Select({"P1", "D1"});
  EXPECT_FALSE(filled_list_->HasAckableSelection()) << "a part fill and a done one";
  // The pane is told of the selection by hand, because the button state is worked out when this
  // notice arrives.
  View().SendMessage(COrderQueryView::kSelectionNotice, IOrderQueryListView::kFilledList, 0);
  EXPECT_FALSE(View().GetDlgItem(COrderQueryView::kAckButton)->IsWindowEnabled());

  Select({"P1", "D1", "W1", "S1"});
  EXPECT_TRUE(filled_list_->HasAckableSelection());
  View().SendMessage(COrderQueryView::kSelectionNotice, IOrderQueryListView::kFilledList, 0);
  EXPECT_TRUE(View().GetDlgItem(COrderQueryView::kAckButton)->IsWindowEnabled());
  for (UINT id : {COrderQueryView::kCancelButton, COrderQueryView::kAmendButton, COrderQueryView::kReleaseButton,
                  COrderQueryView::kInactiveButton, COrderQueryView::kDeleteAllButton,
                  COrderQueryView::kInactiveAllButton, COrderQueryView::kReleaseAllButton}) {
    EXPECT_FALSE(View().GetDlgItem(id)->IsWindowEnabled()) << "button " << id << " on the filled list";
  }
  // Set to 0 first, so that the 1 read back below shows that the acknowledgement changed it.
  CConfigData::GetInstance()->SetAckCurSelOrder(0);
  View().SendMessage(WM_COMMAND, MAKEWPARAM(COrderQueryView::kAckButton, BN_CLICKED),
                     reinterpret_cast<LPARAM>(View().GetDlgItem(COrderQueryView::kAckButton)->GetSafeHwnd()));
  Settle();
  EXPECT_EQ(2, Acks({}));
  EXPECT_EQ(1,
            Acks({"OrderNo=\"W1\"", "AckStatus=\"2\"", "AccountID=\"A1\"", "RequestBy=\"AE01\"", "Exchange=\"HKF\""}));
  EXPECT_EQ(1, Acks({"OrderNo=\"S1\"", "AckStatus=\"2\""}));
  EXPECT_EQ(1, CConfigData::GetInstance()->IsAckCurSelOrder());
  EXPECT_EQ(1, Book().GetFilledMap().at("W1")->GetRecord().AckStatus) << "the row waits for the server's answer";
}

// What a choice means depends on the order's state. The first choice sends 1 for a done order and
// 2 for one in state 1 or 3; the second sends 3 for W1, and the third sends 1 for D1. A choice of
// -1 or 3 sends nothing, and neither does any choice on a part fill.
TEST_F(FilledListTest, TheAckCellsChoicesByStateAndNothingForAnOrderNotFilled) {
  LoadFilled({FilledWith("D1", 2), FilledWith("W1", 1), FilledWith("S1", 3), PartFilled("P1")});
  const auto choose = [this](const char* order, int choice, int column) {
    // The start of the edit is announced with its row before the choice is sent, the order in
    // which the cell's pop-up would produce them.
    filled_list_->SendMessage(WM_GRID_CELL_EDIT_BEGIN, static_cast<WPARAM>(RowOf(order)), 0);
    // The row and the column travel together in the second parameter, row in the low word and
    // column in the high word.
    filled_list_->SendMessage(WM_ORDER_CELL_CHOICE, static_cast<WPARAM>(choice), MAKELPARAM(RowOf(order), column));
    Settle();
  };
  struct Case {
    const char* order;
    int choice;
    const char* ack_status;  // null: nothing sent
  };
  const Case cases[] = {
      {"D1", 0, "1"}, {"W1", 0, "2"},      {"S1", 0, "2"},     {"W1", 1, "3"},
      {"D1", 2, "1"}, {"W1", -1, nullptr}, {"W1", 3, nullptr}, {"P1", 0, nullptr},
  };
  // Counts the requests expected over the whole table. Since no answer is delivered, the orders
  // keep their state from case to case and W1 can be used four times.
  int sent = 0;
  for (const Case& c : cases) {
    const std::vector<std::string> parts{std::string("OrderNo=\"") + c.order + "\"",
                                         std::string("AckStatus=\"") + (c.ack_status ? c.ack_status : "") + "\""};
    // Counted before each choice, because D1 with state 1 is sent twice, by choice 0 and again by
    // choice 2.
    const int before = Acks(parts);
    choose(c.order, c.choice, COrderQueryFilledView::kAckColumn);
    if (c.ack_status != nullptr) {
      ++sent;
      EXPECT_EQ(before + 1, Acks(parts)) << c.order << " choice " << c.choice;
    }
    EXPECT_EQ(sent, Acks({})) << c.order << " choice " << c.choice;
  }
  choose("W1", 0, COrderQueryFilledView::kStatusColumn);
  EXPECT_EQ(sent, Acks({})) << "another column's choice";
}

// The menu is built for the order that was last right-clicked, so each check is preceded by a
// click on the row it is about. Without right 1 the Split command is missing altogether; with it
// the command is present and greyed by the order.
TEST_F(FilledListTest, TheMenuGreysAckAndSplitByTheOrderAndShowsSplitOnlyWithRightOne) {
  LoadFilled({FilledWith("D1", 2), FilledWith("W1", 1), PartFilled("P1")});
  GrantRights({});
  SetOrderDetailsOpener(nullptr);  // the account library, when loaded, sets its own
  RightClick(RowOf("W1"));
  Settle();
  EXPECT_EQ(0u, MenuState(COrderQueryFilledView::kAckCommand) & MF_GRAYED);
  EXPECT_EQ(static_cast<UINT>(-1), MenuState(COrderQueryFilledView::kSplitCommand)) << "no Split without right 1";
  EXPECT_NE(0u, MenuState(COrderQueryFilledView::kDetailsCommand) & MF_GRAYED) << "no details dialog yet";

  GrantRights({"1"});
  RightClick(RowOf("D1"));
  EXPECT_NE(0u, MenuState(COrderQueryFilledView::kAckCommand) & MF_GRAYED) << "already done";
  EXPECT_NE(static_cast<UINT>(-1), MenuState(COrderQueryFilledView::kSplitCommand));
  EXPECT_EQ(0u, MenuState(COrderQueryFilledView::kSplitCommand) & MF_GRAYED) << "the item's split test holds";
  RightClick(RowOf("P1"));
  EXPECT_NE(0u, MenuState(COrderQueryFilledView::kAckCommand) & MF_GRAYED) << "not filled";
  EXPECT_NE(0u, MenuState(COrderQueryFilledView::kSplitCommand) & MF_GRAYED) << "the item's split test fails";

  std::vector<std::string> shown;
  // The opener refers to the local vector, so it must be removed before the test ends, as the last
  // line does.
  SetOrderDetailsOpener([&shown](LPCWSTR order_no, LPCWSTR account, int multi_price, int mode) {
    shown.push_back(TicketRecordingMaster::TextOf(order_no) + " " + TicketRecordingMaster::TextOf(account) + " " +
                    std::to_string(multi_price) + " " + std::to_string(mode));
  });
  EXPECT_EQ(0u, MenuState(COrderQueryFilledView::kDetailsCommand) & MF_GRAYED);
  {
    // Chooses Ack when the pop-up menu is shown and cancels any other modal window, so that a
    // message box cannot stop the test.
    win32::testing::ScopedModalResponder responder([](const win32::ModalRequest& request) {
      return request.kind == win32::ModalKind::kPopupMenu
                 ? win32::ModalReply::End(static_cast<INT_PTR>(COrderQueryFilledView::kAckCommand))
                 : win32::ModalReply::End(IDCANCEL);
    });
    // The selection is made before the right-click, since Ack works on the selected rows, while
    // the details command works on the order last clicked.
    Select({"W1"});
    Notify(NM_RCLICK, RowOf("W1"), COrderQueryFilledView::kOrderNoColumn);
    Settle();
  }
  EXPECT_EQ(1, Acks({"OrderNo=\"W1\"", "AckStatus=\"2\""})) << "the menu's Ack acknowledges the selection";
  filled_list_->SendMessage(WM_COMMAND, COrderQueryFilledView::kDetailsCommand, 0);
  // The opener receives the order number, the account, the several-prices flag and the mode, here
  // W1, A1, 0 and 0.
  EXPECT_THAT(shown, ElementsAre("W1 A1 0 0"));
  SetOrderDetailsOpener(nullptr);
}

TEST_F(FilledListTest, ClicksOpenTheTicketTellTheFormAndFlipShowHide) {
  Record order = FilledWith("F1", 1);
  order.Price = 99.5;
  LoadFilled({order});
  TicketRecordingMaster master;
  // The former master is kept and put back before the local recording one is destroyed, or the
  // pane would be left with a dangling pointer.
  IMaster* const before = SetMasterOrderQuery(&master);
  Notify(NM_CLICK, RowOf("F1"), COrderQueryFilledView::kOrderNoColumn);
  // Row 5 does not exist in a list of one, so the click asks for an empty ticket instead of one
  // filled from an order.
  Notify(NM_CLICK, 5, COrderQueryFilledView::kOrderNoColumn);
  // The ticket takes the order's price 99.5, not the 100 at which it was filled.
  EXPECT_THAT(master.calls, ElementsAre("ticket A1 FUTA4 99.5 -1", "empty ticket -1 floating"));
  SetMasterOrderQuery(before);

  Select({"F1"});
  View().SendMessage(COrderQueryView::kSelectionNotice, IOrderQueryListView::kFilledList, 0);
  ASSERT_TRUE(View().GetDlgItem(COrderQueryView::kAckButton)->IsWindowEnabled());
  // No selection notice is sent by hand this time: the click itself has to clear the selection and
  // have the pane disable the button.
  Notify(NM_CLICK, -1, 0);
  Settle();
  EXPECT_EQ(0u, filled_list_->GetGrid().GetSelectedCount()) << "a click beside the rows clears the selection";
  EXPECT_FALSE(View().GetDlgItem(COrderQueryView::kAckButton)->IsWindowEnabled());

  // A click in this column flips the order's show flag, here from 1 to 0, and the list is filtered
  // again at once, so the row disappears.
  Notify(NM_CLICK, RowOf("F1"), COrderQueryFilledView::kShowHideColumn);
  Settle();
  EXPECT_EQ(0, Book().GetFilledMap().at("F1")->GetShowFlag()) << "hidden through the book";
  EXPECT_EQ(0, Book().GetFilledGridMode()->GetItemCount()) << "filtered out while Hidden is clear";
}

}  // namespace
}  // namespace order_query_testing
