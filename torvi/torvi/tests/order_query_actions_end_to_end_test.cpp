// The order enquiry pane's actions end to end, signed on as ae01 against the test broker: a
// client's trigger order inactivated and released from its context menu, a client's fill
// acknowledged with the ACK button showing "Done", a quote inactivated from its status cell's
// pop-up after a cancel left unconfirmed, and Delete All cancelling the executive's working, trigger
// and market-making orders after one question.
#include <gtest/gtest.h>

#include <string>

#include "order_query/order_query_document.h"
#include "order_query/order_query_filled_view.h"
#include "order_query/order_query_mm_order_view.h"
#include "order_query/order_query_trigger_view.h"
#include "order_query/order_query_view.h"
#include "order_query_end_to_end_fixture.h"
#include "testsupport/api_thread_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/seed_orders_for_testing.h"
#include "testsupport/trade_client_for_testing.h"

namespace torvi_test {
namespace {

class OrderQueryActionsEndToEndTest : public OrderQueryEndToEndTest {
 protected:
  // The sign-on with the pane, and, once the executive's own book is in, the clients' orders
  // beside it.
  void StartWithClients() {
    StartWithStoredPane();
    FindPane();
    // Short enough for its buttons to stay on the screen below the frame's bands.
    pane_->GetParent()->SetWindowPos(nullptr, 0, 0, 1200, 480, SWP_NOMOVE | SWP_NOZORDER);
    win32::PumpUntilIdleForTesting();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(own_) >= 0; })) << own_;
    TickMyClients();
    ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(earlier_client_) >= 0; })) << earlier_client_;
  }

  // The order's status in the book's today map; -1 while it is not there. The book belongs
  // to the API thread, whose pushes write it: it is read there.
  int StatusOf(const std::string& order_no) {
    int status = -1;
    const COrderQueryDocument* document = pane_->GetDocument();
    EXPECT_TRUE(testsupport::RunOnApiThreadForTesting([&] {
      const auto& today = document->GetTodayMap();
      const auto found = today.find(order_no);
      if (found != today.end() && found->second) status = found->second->GetRecord().Status;
    })) << order_no;
    return status;
  }

  // A right-click on the order's row of a list, with `command` chosen from its menu and
  // every question after it confirmed; how many menus opened.
  int ChooseFromMenu(CMultipurposeGridListCtrl& grid, COrderQueryDocument::OrderGridMode* mode,
                     const std::string& order_no, UINT command) {
    int menus = 0;
    answer_ = [&menus, command](const win32::ModalRequest& request) {
      if (request.kind != win32::ModalKind::kPopupMenu) return win32::ModalReply::End(IDOK);
      ++menus;
      return win32::ModalReply::End(static_cast<INT_PTR>(command));
    };
    const int row = RowIn(mode, order_no);
    EXPECT_GE(row, 0) << order_no;
    if (row >= 0) ClickCell(grid, row, 3, win32::MouseButtonForTesting::kRight);
    answer_ = nullptr;
    return menus;
  }
};

TEST_F(OrderQueryActionsEndToEndTest, AClientsTriggerOrderIsInactivatedThenReleasedFromItsContextMenu) {
  PlaceOrders();
  const std::string trigger = testsupport::PlaceTriggerOrder(*trader_, {"A1", symbol_, "TRADER01", 1, close_ - 115});
  ASSERT_FALSE(trigger.empty());
  ASSERT_NO_FATAL_FAILURE(StartWithClients());
  COrderQueryDocument& book = *pane_->GetDocument();
  COrderQueryTriggerView& list = *pane_->GetView()->GetTriggerView();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowIn(book.GetTriggerGridMode(), trigger) >= 0; }))
      << "the client's trigger order in the trigger list";
  EXPECT_EQ(StatusOf(trigger), 20) << "Pending";
  EXPECT_EQ(RowOf(trigger), -1) << "not among the working orders";

  EXPECT_EQ(ChooseFromMenu(list.GetGrid(), book.GetTriggerGridMode(), trigger, COrderQueryTriggerView::kInactiveCommand), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StatusOf(trigger) == 27; })) << "inactivated";
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const int row = RowIn(book.GetTriggerGridMode(), trigger);
    return row >= 0 && book.GetTriggerGridMode()->GetItemAt(row)->GetRecord().Status == 27;
  })) << "the list's row follows";

  EXPECT_EQ(ChooseFromMenu(list.GetGrid(), book.GetTriggerGridMode(), trigger, COrderQueryTriggerView::kReleaseCommand), 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return StatusOf(trigger) == 20; })) << "released";
  EXPECT_GE(RowIn(book.GetTriggerGridMode(), trigger), 0);
  CloseProgram();
}

TEST_F(OrderQueryActionsEndToEndTest, AFillIsAcknowledgedWithTheAckButtonAndItsRowShowsDone) {
  PlaceOrders();
  ASSERT_NO_FATAL_FAILURE(StartWithClients());
  const std::string filled = Create(*trader_, "A1", "TRADER01", 1, close_ * 2);
  ASSERT_FALSE(filled.empty());
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(filled, true) >= 0; })) << filled;
  COrderQueryFilledView& list = *pane_->GetView()->GetFilledView();
  EXPECT_NE(Utf8(list.GetGrid().GetItemText(RowOf(filled, true), COrderQueryFilledView::kAckColumn)), "Done");

  ClickCell(list.GetGrid(), RowOf(filled, true), 3);
  ASSERT_TRUE(list.HasAckableSelection());
  ClickButton(COrderQueryView::kAckButton);
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const int row = RowOf(filled, true);
    return row >= 0 && Utf8(list.GetGrid().GetItemText(row, COrderQueryFilledView::kAckColumn)) == "Done";
  })) << "the acknowledged row";
  CloseProgram();
}

TEST_F(OrderQueryActionsEndToEndTest, AQuoteLeftUncancelledAtTheQuestionIsThenInactivatedFromItsStatusCell) {
  PlaceOrders();
  const std::string quote =
      testsupport::PlaceMarketMakingOrder(*ae_desk_, {"AB01", symbol_, testsupport::kAeId, 0, close_ - 130});
  ASSERT_FALSE(quote.empty());
  StartWithStoredPane();
  FindPane();
  COrderQueryDocument& book = *pane_->GetDocument();
  COrderQueryMMOrderView& list = *pane_->GetView()->GetMMOrderView();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowIn(book.GetMMOrderGridMode(), quote) >= 0; })) << quote;
  EXPECT_EQ(StatusOf(quote), 4) << "Queue";
  CMultipurposeGridListCtrl& grid = list.GetGrid();
  auto* status = dynamic_cast<CGridColumnTraitStatusCell*>(grid.GetColumnTrait(COrderQueryMMOrderView::kStatusColumn));
  ASSERT_NE(status, nullptr);

  // A click on the quote's status cell and on a line of its pop-up ("Inactive" first,
  // "Cancelled" second), the question that follows answered with `answer`; how many
  // questions were asked.
  const auto choose = [&](int line, INT_PTR answer) {
    int questions = 0;
    answer_ = [&questions, answer](const win32::ModalRequest&) {
      ++questions;
      return win32::ModalReply::End(answer);
    };
    box_answer_ = answer;
    const std::size_t boxes = boxes_.size();
    ClickCell(grid, RowIn(book.GetMMOrderGridMode(), quote), COrderQueryMMOrderView::kStatusColumn);
    CTodayOrderListPopup* popup = status->GetPopup();
    EXPECT_TRUE(popup != nullptr && popup->IsWindowVisible()) << "the status pop-up";
    CRect item;
    if (popup != nullptr && popup->GetList().GetItemRect(line, &item, LVIR_BOUNDS)) {
      win32::ClickForTesting(popup->GetList().GetSafeHwnd(), item.CenterPoint());
      win32::PumpUntilIdleForTesting();
    }
    answer_ = nullptr;
    box_answer_ = IDOK;
    return questions + static_cast<int>(boxes_.size() - boxes);
  };
  // The executive picks Cancelled and thinks better of it at the question: the quote stays
  // queued. Then Inactive, confirmed, which the quote as its row shows it now allows.
  EXPECT_EQ(choose(1, IDCANCEL), 1) << "the cancel question";
  EXPECT_EQ(choose(0, IDOK), 1) << "the inactivate question";
  EXPECT_TRUE(testsupport::PumpUntil([&] { return StatusOf(quote) == 3; })) << "inactivated: " << StatusOf(quote);
  EXPECT_TRUE(testsupport::PumpUntil([&] {
    const int row = RowIn(book.GetMMOrderGridMode(), quote);
    return row >= 0 && book.GetMMOrderGridMode()->GetItemAt(row)->GetRecord().Status == 3;
  })) << "the quote's row follows";
  CloseProgram();
}

TEST_F(OrderQueryActionsEndToEndTest, DeleteAllAsksOnceThenCancelsTheExecutivesWorkingTriggerAndMarketMakingOrders) {
  PlaceOrders();
  const std::string trigger =
      testsupport::PlaceTriggerOrder(*ae_desk_, {"AB01", symbol_, testsupport::kAeId, 0, close_ - 120});
  const std::string quote =
      testsupport::PlaceMarketMakingOrder(*ae_desk_, {"AB01", symbol_, testsupport::kAeId, 0, close_ - 130});
  ASSERT_FALSE(trigger.empty());
  ASSERT_FALSE(quote.empty());
  StartWithStoredPane();
  FindPane();
  pane_->GetParent()->SetWindowPos(nullptr, 0, 0, 1200, 480, SWP_NOMOVE | SWP_NOZORDER);
  win32::PumpUntilIdleForTesting();
  COrderQueryDocument& book = *pane_->GetDocument();
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return RowOf(own_) >= 0 && RowIn(book.GetTriggerGridMode(), trigger) >= 0 &&
           RowIn(book.GetMMOrderGridMode(), quote) >= 0;
  })) << "the executive's working, trigger and market-making orders";

  int questions = 0;
  answer_ = [&questions](const win32::ModalRequest& request) {
    if (request.kind != win32::ModalKind::kPopupMenu) ++questions;
    return win32::ModalReply::End(IDOK);
  };
  // A click on a working row wakes the buttons.
  ClickCell(pane_->GetView()->GetUnFilledView()->GetGrid(), RowOf(own_), 3);
  const std::size_t boxes = boxes_.size();
  ClickButton(COrderQueryView::kDeleteAllButton);
  answer_ = nullptr;
  EXPECT_EQ(questions + static_cast<int>(boxes_.size() - boxes), 1) << "one question for every order";
  EXPECT_TRUE(testsupport::PumpUntil([&] { return StatusOf(own_) == 5 && StatusOf(trigger) == 5 && StatusOf(quote) == 5; }))
      << "the three cancelled: " << StatusOf(own_) << " " << StatusOf(trigger) << " " << StatusOf(quote);

  // The client's order, not in the executive's book, still works.
  TickMyClients();
  ASSERT_TRUE(testsupport::PumpUntil([&] { return RowOf(earlier_client_) >= 0 && RowOf(own_) >= 0; }))
      << earlier_client_;
  EXPECT_EQ(StatusOf(earlier_client_), 4) << "Queue";
  win32::PumpUntilIdleForTesting();
  CloseProgram();
}

}  // namespace
}  // namespace torvi_test
