// The order enquiry pane's actions end to end, signed on as ae01 against the test broker: a
// client's fill acknowledged with the ACK button shows "Done".
#include <gtest/gtest.h>

#include <string>

#include "order_query/order_query_document.h"
#include "order_query/order_query_filled_view.h"
#include "order_query/order_query_view.h"
#include "order_query_end_to_end_fixture.h"
#include "testsupport/pump_for_testing.h"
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
};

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

}  // namespace
}  // namespace torvi_test
