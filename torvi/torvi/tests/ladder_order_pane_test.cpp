// The price ladder in the signed-on main frame against the test broker: message 3385 opens a
// ladder on HSIF4 centred on the broker's best bid and ask with its depth, a resting buy
// placed before the ladder opened shows in the own-bid column, Market Buy is confirmed and
// fills into the position beside the previous day's lot, Market Close All sells it back, and a credit refusal reaches
// the user as the broker's text.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "depth_ladder/ladder_market_data.h"
#include "depth_ladder/ladder_order_book.h"
#include "depth_ladder/ladder_order_dock_pane.h"
#include "depth_ladder/ladder_order_entry.h"
#include "depth_ladder/ladder_order_list.h"
#include "depth_ladder/ladder_price_column.h"
#include "depth_ladder/symbol_subscriber.h"
#include "order_ticket/msg_bok.h"
#include "order_ticket/order_confirm_dlg.h"
#include "testbroker/broker_options.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/torvi_app_fixture.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/torvi_messages.h"
#include "win32/modal_responder.h"
#include "win32/ui_test_hooks.h"

namespace torvi_test {
namespace {

class LadderOrderPaneTest : public TorviAppTest {
 protected:
  LadderOrderPaneTest() {
    UseProgramTradingPaneHooks({&TorviPaneClasses::ladder_order});
    CConfigData::GetInstance()->SetUIStyle(0);
    dialog_answer_ = [this](const win32::ModalRequest& request) {
      if (dynamic_cast<COrderConfirmDlg*>(CWnd::FromHandlePermanent(request.window)) != nullptr) {
        ++confirmations_;
        return win32::ModalReply::End(IDOK);
      }
      // The terminal's own message boxes: their texts.
      other_texts_.push_back(ItemText(request.window, kTrvBoxText));
      return win32::ModalReply::End(IDOK);
    };
  }

  CLadderOrderDockPane* OpenLadder() {
    ::SendMessageW(Frame()->GetSafeHwnd(), WM_OPEN_LADDER_ORDER, reinterpret_cast<WPARAM>(u"HSIF4"), 0);
    win32::PumpUntilIdleForTesting();
    for (UINT id = torvi::kLadderOrderPanes.first_id; id <= torvi::kLadderOrderPanes.last_id; ++id) {
      if (auto* pane = dynamic_cast<CLadderOrderDockPane*>(Frame()->FindPaneByID(id))) {
        if (pane != ladder_) return pane;
      }
    }
    return nullptr;
  }

  // The ladder's filed orders of one side and validity, as the broker's pushes gave them.
  std::vector<COrderItem::Record> Orders(int side, int ov) {
    std::vector<COrderItem::Record> found;
    for (const auto& [number, order] : ladder_->Column().Data()->working_orders) {
      const COrderItem::Record& record = order.GetRecord();
      if (record.Side == side && record.OV == ov) found.push_back(record);
    }
    return found;
  }

  CString Position() {
    CString text;
    ladder_->GetDlgItemText(8184, text);
    return text;
  }

  CLadderOrderDockPane* ladder_ = nullptr;
  int confirmations_ = 0;
  std::vector<CString> other_texts_;
};

TEST_F(LadderOrderPaneTest, TheLadderTradesFromTheBrokersDepth) {
  broker_.Start();
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);

  // A first ladder leaves a resting buy far below the market.
  ladder_ = OpenLadder();
  ASSERT_NE(ladder_, nullptr);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    return ladder_->Column().BestBid().load() != DBL_MAX &&
           ladder_->Column().FindRow(ladder_->Column().BestBid().load()) >= 0;
  })) << "the column is built and the depth placed";
  const double best_bid = ladder_->Column().BestBid().load();
  const double resting = ladder_->Column().GetTolerPrice(best_bid, 30, 2);
  ladder_->m_nConfirm = 0;
  ladder_->UpdateData(FALSE);
  LadderOrderContext context;
  context.symbol = "HSIF4";
  context.has_details = true;
  context.hkf = true;
  context.confirm = 0;
  ASSERT_TRUE(ladder_->Entry().CallSendOrder(context, resting, 1, 0, 2, 0, false));
  ASSERT_TRUE(testsupport::PumpUntil([&] { return ladder_->Book().GetBidOrderQtyFromMap(resting) == u"2"; }));

  // The ladder the test follows opens after it: centred on the market, with the depth and
  // the resting order in their columns.
  CLadderOrderDockPane* first = ladder_;
  ladder_ = OpenLadder();
  ASSERT_NE(ladder_, nullptr);
  ASSERT_NE(ladder_, first);
  LadderPriceColumn& column = ladder_->Column();
  // The broker's book moves while the test reads it: the rows and their cells are taken
  // together, in the one look that finds both sides placed.
  int bid_row = -1;
  int ask_row = -1;
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const double bid = column.BestBid().load();
    const double ask = column.BestAsk().load();
    if (bid == DBL_MAX || ask == DBL_MAX) return false;
    bid_row = column.FindRow(bid);
    ask_row = column.FindRow(ask);
    return bid_row >= 0 && ask_row >= 0 && !ladder_->GetCellText(bid_row, 4).IsEmpty() &&
           !ladder_->GetCellText(ask_row, 6).IsEmpty();
  })) << "both sides of the depth placed";
  EXPECT_LT(ask_row, bid_row) << "the ask above the bid";
  ASSERT_TRUE(testsupport::PumpUntil([&] { return ladder_->GetCellText(column.FindRow(resting), 2) == CString(u"2"); }))
      << "the resting buy from the unfilled list";
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const int top = ladder_->GetList()->GetTopIndex();
    const int bottom = top + ladder_->GetList()->GetCountPerPage();
    return top <= bid_row && ask_row < bottom;
  })) << "centred on the best bid and ask";

  // Market Buy with Confirm ticked: confirmed, filled, the position shows it.
  ladder_->CheckDlgButton(8151, 1);
  ladder_->SetDlgItemInt(8149, 1);
  ladder_->SendMessage(WM_COMMAND, MAKEWPARAM(8181, BN_CLICKED),
                       reinterpret_cast<LPARAM>(ladder_->GetDlgItem(8181)->GetSafeHwnd()));
  EXPECT_EQ(confirmations_, 1);
  // B1 holds one HSIF4 from the previous day: the buy makes two.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return Position().Find(u"2") >= 0; }));

  // What the broker took from the request: the ladder's order fields.
  ASSERT_TRUE(testsupport::PumpUntil([&] { return !Orders(1, 3).empty(); }));
  const COrderItem::Record buy = Orders(1, 3).back();
  EXPECT_STREQ(buy.Symbol, "HSIF4");
  EXPECT_STREQ(buy.Exchange, "HKF");
  EXPECT_STREQ(buy.AccountID, "B1");
  EXPECT_EQ(buy.Qty, 1);
  EXPECT_EQ(buy.OrdType, 2) << "OI";
  EXPECT_EQ(buy.OpenClose, 1);
  EXPECT_EQ(buy.FIFO, 1);
  EXPECT_EQ(buy.T_Plus_1, 0);

  // Market Close All sells the position back, in the order quantity: both lots.
  ladder_->SetDlgItemInt(8149, 2);
  ladder_->SendMessage(WM_COMMAND, MAKEWPARAM(8183, BN_CLICKED),
                       reinterpret_cast<LPARAM>(ladder_->GetDlgItem(8183)->GetSafeHwnd()));
  EXPECT_EQ(confirmations_, 2);
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    const CString text = Position();
    return text.GetLength() > 0 && text[text.GetLength() - 1] == u'0' && text.Find(u"10") < 0;
  }));

  ASSERT_TRUE(testsupport::PumpUntil([&] { return !Orders(2, 1).empty(); })) << "a sell FAK";

  // A credit refusal shows the broker's text.
  broker_.server().RunControlLine("credit-check B1 1 51 CID:3,C:-25000,L:100000,M:150000");
  ladder_->SendMessage(WM_COMMAND, MAKEWPARAM(8181, BN_CLICKED),
                       reinterpret_cast<LPARAM>(ladder_->GetDlgItem(8181)->GetSafeHwnd()));
  EXPECT_EQ(confirmations_, 3);
  // The order module's error box, with the server's text of the error.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    for (POSITION at = CMsgBok::OpenBoxes().GetHeadPosition(); at != nullptr;) {
      if (CMsgBok::OpenBoxes().GetNext(at)->GetErrorNo() == 51) return true;
    }
    return false;
  })) << "the error reaches the user";
  const CMsgBok* box = CMsgBok::OpenBoxes().GetTail();
  EXPECT_FALSE(box->GetBody().IsEmpty());
  for (POSITION at = CMsgBok::OpenBoxes().GetHeadPosition(); at != nullptr;) {
    CMsgBok* open = CMsgBok::OpenBoxes().GetNext(at);
    if (open->GetSafeHwnd() != nullptr) open->DestroyWindow();
  }
  broker_.server().RunControlLine("credit-check B1 off");
}

// Symbol changes while the broker streams prices and the list and details replies are still
// on their way, then a close through the safe-close chain: what arrives late reaches no
// freed pane (the sanitizers' build sees any that would).
TEST_F(LadderOrderPaneTest, ManySymbolChangesAndACloseWhileRepliesAreInFlight) {
  testbroker::BrokerOptions options;
  options.price_rate = 50;
  broker_.Start(options);
  ASSERT_TRUE(Start());
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(Frame(), nullptr);
  ladder_ = OpenLadder();
  ASSERT_NE(ladder_, nullptr);
  const char16_t* symbols[] = {u"HSIF4", u"HSIG4", u"MHIF4", u"CME\\NQ\\2403"};
  for (int i = 0; i < 50; ++i) {
    ladder_->SetSymbol(symbols[i % 4]);
    if (i % 5 == 0) win32::PumpUntilIdleForTesting();
  }
  EXPECT_EQ(ladder_->GetSymbol(), "HSIG4");
  ASSERT_TRUE(testsupport::PumpUntil([&] { return ladder_->Column().Data()->rows.size() == 3001u; }))
      << "the last symbol's column is built";
  EXPECT_EQ(ladder_->Column().FindRow(17265), 1500) << "around its close";
  EXPECT_EQ(ladder_->Subscriber().GetSymbol(), "HSIG4");
  EXPECT_EQ(ladder_->Column().FindRow(17250), 1515) << "on its own grid";
  ladder_->SetSymbol(u"HSIF4");
  CLadderOrderDockPane* closing = ladder_;
  ladder_ = nullptr;
  Frame()->ClosePane(closing->GetParent(), closing);
  const auto no_ladder = [&] {
    for (UINT id = torvi::kLadderOrderPanes.first_id; id <= torvi::kLadderOrderPanes.last_id; ++id) {
      if (dynamic_cast<CLadderOrderDockPane*>(Frame()->FindPaneByID(id)) != nullptr) return false;
    }
    return true;
  };
  // The safe-close chain ends the pane on the process threads, however slowly they run.
  EXPECT_TRUE(testsupport::PumpUntil(no_ladder)) << "the closed ladder is gone";
  // The list and details replies asked for before the close keep coming after it: they have
  // all come, and reached whatever they reach, once a request made after the close is
  // answered on the same session and the thread has handled what they posted.
  SettleTerminalRequests();
  win32::PumpUntilIdleForTesting();
  for (UINT id = torvi::kLadderOrderPanes.first_id; id <= torvi::kLadderOrderPanes.last_id; ++id) {
    EXPECT_EQ(dynamic_cast<CLadderOrderDockPane*>(Frame()->FindPaneByID(id)), nullptr) << id;
  }
}

}  // namespace
}  // namespace torvi_test
