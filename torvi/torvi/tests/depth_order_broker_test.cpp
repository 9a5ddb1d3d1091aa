// The depth order pane in the signed-on main frame against the test broker: message 3384
// opens it on HSIF4 with the broker's depth, two buys clicked in at one price show their
// total in the own-bid column, and a click on the outer bid column takes the order quantity
// off them, newest first.
#include <gtest/gtest.h>

#include <cfloat>

#include "config_store/config_data.h"
#include "depth_ladder/depth_order_dock_pane.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_price_column.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

class DepthOrderBrokerTest : public TorviAppTest {
 protected:
  DepthOrderBrokerTest() {
    UseProgramTradingPaneHooks({&TorviPaneClasses::depth_order});
    CConfigData::GetInstance()->SetUIStyle(0);
  }

  CDepthOrderDockPane* OpenDepthOrder() {
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_OPEN_DEPTH_ORDER, reinterpret_cast<WPARAM>(u"HSIF4"), 0);
    win32::PumpUntilIdleForTesting();
    for (UINT id = torvi::kDepthOrderPanes.first_id; id <= torvi::kDepthOrderPanes.last_id; ++id) {
      if (auto* pane = dynamic_cast<CDepthOrderDockPane*>(Frame()->FindPaneByID(id))) return pane;
    }
    return nullptr;
  }
  void Click(int row, int column) {
    CGridTorviList& list = *pane_->GetList();
    list.EnsureVisible(row, FALSE);
    win32::PumpUntilIdleForTesting();
    CRect cell;
    list.GetSubItemRect(row, column, LVIR_BOUNDS, cell);
    win32::ClickForTesting(list.GetSafeHwnd(), cell.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  int WorkingAt(double price) {
    int count = 0;
    for (const auto& [number, order] : pane_->Column().Data()->working_orders) {
      const COrderItem::Record& record = order.GetRecord();
      if (record.Price == price && record.LeavesQty > 0 && record.Status != 5) ++count;
    }
    return count;
  }

  CDepthOrderDockPane* pane_ = nullptr;
};

TEST_F(DepthOrderBrokerTest, TwoBuysAtOnePriceShowTheirTotalAndAClickTakesTheQuantityOff) {
  broker_.Start();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  pane_ = OpenDepthOrder();
  ASSERT_NE(pane_, nullptr);
  EXPECT_EQ(pane_->GetSymbol(), "HSIF4");
  LadderPriceColumn& column = pane_->Column();
  int bid_row = -1;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const double bid = column.BestBid().load();
    bid_row = bid == DBL_MAX ? -1 : column.FindRow(bid);
    return bid_row >= 0 && !pane_->GetCellText(bid_row, 4).IsEmpty();
  })) << "the column is built and the broker's depth placed";
  pane_->m_nConfirm = 0;
  pane_->UpdateData(FALSE);

  // Two buys far below the market, 2 and then 3.
  const int row = bid_row + 30;
  double price = 0;
  CString text;
  ASSERT_TRUE(pane_->GetSelectedPriceFromListCtrl(row, price, text));
  for (int qty : {2, 3}) {
    pane_->SetDlgItemInt(8006, static_cast<UINT>(qty));
    Click(row, 3);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return WorkingAt(price) == (qty == 2 ? 1 : 2); })) << qty;
  }
  // The broker queues its resting orders: none of them is new any more.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetCellText(row, 2) == CString(u"5"); }))
      << "the total of both";

  // Four off the price: the newer buy goes, the older keeps one.
  pane_->SetDlgItemInt(8006, 4);
  Click(row, 1);
  ASSERT_TRUE(testsupport::PumpUntil([&] { return pane_->GetCellText(row, 2) == CString(u"1"); }))
      << "the broker's pushes of the cancel and the amendment";
  EXPECT_EQ(WorkingAt(price), 1);
}

}  // namespace
}  // namespace torvi_test
