// Working orders changed as an order list changes them, against the test broker: a client
// order through the amendment dialog, the amend confirmation and the order operator, and a
// trigger order of each type and a market-making order through the shared controls' amend
// proxy and the operator. What the broker pushes back is the test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "amendment/amendment_ids.h"
#include "amendment_broker_fixture.h"
#include "module/order_ticket_module.h"
#include "order_ticket/adv_order_obj.h"
#include "order_ticket/amend_confirm.h"
#include "order_ticket/order_amendment_dlg.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/amend_enhance_stop_trigger_order_dialog.h"
#include "shared_controls/amend_trigger_order_dialog_proxy.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "win32/controls.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/ui_test_hooks.h"
#include "win32/window.h"

namespace order_ticket_test {
namespace {

using testsupport::PutText;

using namespace amendment_ids;

// The side the orders of these tests carry as BuySell 1, in the type the amendment dialog is
// initialized with.
constexpr auto kBuy = static_cast<korvane_common::BuySellType>(1);

// The value control of row `row` (from 1) of a property dialog of the shared controls.
int ValueId(int row) {
  const int index = row - 1;
  // Ids run in steps of four for each pair of rows, with the odd row's id one above the even
  // row's. Row 8 has index 7, so 2 * 7 + 2 = 16; row 9 has index 8, so 3 + 16 + 2 = 21; row 10
  // gives 20.
  return (index % 2 == 0 ? 3 + 2 * index : 2 * index) + 2;
}

// Each test follows one path: send an order, make its row from the push, count the order's pushes,
// amend it through dialogs driven by a script, hand the request to the operator and wait for the
// next push. The values checked at the end come from the broker's push, not from the request, so a
// term lost anywhere on the way shows up.
class AmendmentEndToEndTest : public AmendmentBrokerTest {
 protected:
  // A failed sign-on is a fatal failure inside SetUp, so googletest does not go on to run the test
  // body.
  void SetUp() override { SignOnWith(testbroker::BrokerOptions()); }

  // A trigger order of A1 for HSIF4, buy, of `qty` at 17000, with the terms `terms` sets.
  Row SendTriggerOrder(int type, int qty, const std::function<void(tagTRIGGER_ORDER_REQUESTCREATE&)>& terms) {
    tagTRIGGER_ORDER_REQUESTCREATE order;
    PutText(order.AccountID, "A1");
    PutText(order.Symbol, "HSIF4");
    PutText(order.Exchange, "HKF");
    PutText(order.Price, "17000");
    order.TriggerType = type;
    order.BuySell = 1;
    order.Status = 1;
    order.Qty = qty;
    // Runs after the common fields are filled, so a case can add its own terms or replace a
    // default.
    terms(order);
    CAdvOrderObj::Instance().SendTriggerOrder(&order, nullptr);
    Push added = WaitForNewOrder("HSIF4");
    return added ? RowOf(*added) : Row();
  }

  // Runs `show` with the one dialog it opens driven by `drive` (and `boxes` message boxes
  // answered OK on the way).
  static void WithDialog(const ModalScript::Drive& drive, const std::function<void()>& show, int boxes = 0) {
    // The script has to be in place before `show`, which does not come back until the modal dialog
    // has ended, and it must live until then. The answers to message boxes are queued behind the
    // drive of the dialog, in the order the windows are expected.
    ModalScript script;
    script.Then(drive);
    for (int box = 0; box < boxes; ++box) script.End(IDOK);
    show();
  }
};

TEST_F(AmendmentEndToEndTest, AClientOrderIsAmendedThroughTheDialogTheConfirmationAndTheOperator) {
  Row row = SendClientOrder("HSIF4", 10, "17000");
  ASSERT_TRUE(row);
  const std::string order_no = FieldString(row->GetRecord().OrderNo);
  // Counted before anything is amended. If the order has had one push so far, WaitForChange skips
  // that one and returns the second, so the push of the new order cannot pass for the amendment.
  const std::size_t seen = PushCount(order_no);

  COrderAmendmentDlg amendment;
  const COrderItem::Record& order = row->GetRecord();
  amendment.Initialize(kBuy, order.AccountID, order.OrderNo, order.Symbol, order.Currency, order.Price, order.Qty,
                       row->GetPriceDecimals(), row->GetTicksPerPoint(), row->GetTickSize(), false);
  INT_PTR amended = 0;
  WithDialog(
      [](HWND window, kit_testing::IdleSteps& steps) {
        // Price, quantity and the button are separate steps run in this order, so both edits hold
        // their new text when the dialog is confirmed.
        steps.Then([window] { TypeInto(window, kAmendPriceEdit, u"17010"); });
        steps.Then([window] { TypeInto(window, kAmendQtyEdit, u"4"); });
        steps.Then([window] { ClickButton(window, kAmendConfirm); });
      },
      [&] {
        order_ticket::ScopedOrderTicketResources resources;
        amended = amendment.DoModal();
      });
  ASSERT_EQ(IDOK, amended);
  ClientOrderRequestAmendField request;
  // Takes the order's old price and quantity, 17000 and 10, beside the 17010 and 4 typed into the
  // dialog. Both differ, hence the Status of 3 expected below; a change of one alone has another
  // status.
  amendment.BuildClientOrderRequestAmend(&request, order.Price, order.Qty);
  EXPECT_EQ(3, request.Status) << "price and quantity";
  // The list names the order's account and exchange for the preview.
  PutText(request.AccountID, FieldString(order.AccountID));
  PutText(request.Exchange, FieldString(order.Exchange));

  CAmendConfirm confirm;
  confirm.m_strAccount = u"A1";
  confirm.m_strSymbol = u"HSIF4";
  confirm.m_nSide = 0;
  // The confirmation is given the address of the request, which therefore has to outlive the modal
  // run.
  confirm.SetData(&request);
  CString margin;
  INT_PTR confirmed = 0;
  WithDialog(
      [&](HWND window, kit_testing::IdleSteps& steps) {
        // The margin row stays empty until the broker has answered the preview, so the click waits
        // for it. Clicking at once could end the dialog with OK before there is any margin to
        // read.
        steps.ThenWhen([&] { return !confirm.GetRowValue(kMarginRow).IsEmpty(); },
                       [&, window] {
                         margin = confirm.GetRowValue(kMarginRow);
                         ClickButton(window, kAmendConfirmButton);
                       });
      },
      [&] {
        order_ticket::ScopedOrderTicketResources resources;
        confirmed = confirm.DoModal();
      });
  ASSERT_EQ(IDOK, confirmed);
  EXPECT_FALSE(margin.IsEmpty());

  EXPECT_EQ(1, GetOrderOperator()->AmendOrder(row, request));
  Push changed = WaitForChange(order_no, seen);
  ASSERT_TRUE(changed);
  EXPECT_EQ(17010, Value(changed->Price));
  EXPECT_EQ(4, Value(changed->Qty));
  // Counts only the amendment itself, as the confirmation's preview goes out under a request name
  // of its own.
  EXPECT_EQ(1, Sent("CLIENT_ORDER_REQUESTAMEND", "OrderNo=\"" + order_no + "\""));
}

// One trigger type: what the order is sent with, what is typed into its amend dialog and
// what the broker's push must then carry.
struct TriggerCase {
  // Labels the failures of a case through SCOPED_TRACE.
  const char* name;
  int type;
  std::function<void(tagTRIGGER_ORDER_REQUESTCREATE&)> terms;
  // Only queues the typing; the loop over the cases adds the click on OK.
  std::function<void(HWND, kit_testing::IdleSteps&)> type_in;
  std::function<void(const tagCLIENT_ORDER_PUSH_RSP&)> expect;
};

std::function<void(HWND, kit_testing::IdleSteps&)> Typing(std::vector<std::pair<int, std::u16string>> typed) {
  // The steps run after this function and the loop inside have finished, so the list, the ids and
  // the texts are captured by value. The init-captures copy the two structured bindings.
  return [typed](HWND dialog, kit_testing::IdleSteps& steps) {
    for (const auto& [id, text] : typed) {
      steps.Then([dialog, id = id, text = text] { TypeInto(dialog, id, text); });
    }
  };
}

TEST_F(AmendmentEndToEndTest, ATriggerOrderOfEachTypeIsAmendedThroughTheProxyAndTheOperator) {
  const TriggerCase cases[] = {
      {"time to send", 1, [](tagTRIGGER_ORDER_REQUESTCREATE& o) { PutText(o.TriggerTime, "20240315093000000"); },
       [](HWND dialog, kit_testing::IdleSteps& steps) {
         // The click near the left edge puts the input on the hour, 10 replaces 09, the right
         // arrow moves to the minutes and 15 replaces 30. The time goes from 0930 to 1015 while
         // the date and the seconds stay as sent.
         steps.Then([dialog] {
           win32::ClickForTesting(::GetDlgItem(dialog, ValueId(9)), POINT{3, 5});
           win32::TypeTextForTesting(u"10");
           win32::KeyPressForTesting(VK_RIGHT);
           win32::TypeTextForTesting(u"15");
         });
       },
       [](const tagCLIENT_ORDER_PUSH_RSP& p) { EXPECT_STREQ("20240315101500000", p.TriggerTime); }},
      {"OCO", 3,
       [](tagTRIGGER_ORDER_REQUESTCREATE& o) {
         PutText(o.TriggerPrice, "17100");
         PutText(o.TriggerTolerPrice, "16900");
         PutText(o.TriggerToler, "5");
       },
       Typing({{ValueId(8), u"16850"}, {ValueId(9), u"7"}}),
       [](const tagCLIENT_ORDER_PUSH_RSP& p) {
         EXPECT_EQ(16850, Value(p.TriggerTolerPrice));
         EXPECT_EQ(7, Value(p.TriggerToler));
         // Not typed in this case, so it shows that the amendment carries over a term the user
         // left alone.
         EXPECT_EQ(17100, Value(p.TriggerPrice)) << "kept";
       }},
      {"enhanced stop", 8,
       [](tagTRIGGER_ORDER_REQUESTCREATE& o) {
         PutText(o.TriggerTolerPrice, "16900");
         PutText(o.TriggerToler, "5");
       },
       Typing({{AmendEnhanceStopTriggerOrderDialog::kTolerancePriceEdit, u"16950"},
               {AmendEnhanceStopTriggerOrderDialog::kToleranceEdit, u"10"}}),
       [](const tagCLIENT_ORDER_PUSH_RSP& p) {
         // The price is not typed but follows from the two typed values: 16950 + 10 = 16960, in
         // place of the 17000 the order was sent at.
         EXPECT_EQ(16960, Value(p.Price)) << "the stop price of a buy";
         EXPECT_EQ(16950, Value(p.TriggerTolerPrice));
         EXPECT_EQ(10, Value(p.TriggerToler));
       }},
      {"stop limit", 11, [](tagTRIGGER_ORDER_REQUESTCREATE& o) { PutText(o.TriggerPrice, "17100"); },
       Typing({{ValueId(4), u"17020"}, {ValueId(8), u"17150"}}),
       [](const tagCLIENT_ORDER_PUSH_RSP& p) {
         // Row 4 of this dialog holds the order price and row 8 the trigger price; both are
         // changed to tell the two apart.
         EXPECT_EQ(17020, Value(p.Price));
         EXPECT_EQ(17150, Value(p.TriggerPrice));
       }},
      {"up trigger", 12, [](tagTRIGGER_ORDER_REQUESTCREATE& o) { PutText(o.TriggerPrice, "17100"); },
       Typing({{ValueId(8), u"17200"}}),
       [](const tagCLIENT_ORDER_PUSH_RSP& p) { EXPECT_EQ(17200, Value(p.TriggerPrice)); }},
      {"down trigger with fewer lots", 13, [](tagTRIGGER_ORDER_REQUESTCREATE& o) { PutText(o.TriggerPrice, "16900"); },
       Typing({{ValueId(6), u"2"}, {ValueId(8), u"16800"}}),
       [](const tagCLIENT_ORDER_PUSH_RSP& p) {
         // Each order starts with 3 lots, so row 6 has brought it down by one.
         EXPECT_EQ(2, Value(p.Qty));
         EXPECT_EQ(16800, Value(p.TriggerPrice));
       }},
      {"bull and bear", 14,
       [](tagTRIGGER_ORDER_REQUESTCREATE& o) {
         PutText(o.TriggerTolerGain, "50");
         PutText(o.TriggerTolerLoss, "40");
         PutText(o.TriggerToler, "5");
       },
       Typing({{ValueId(8), u"60"}, {ValueId(9), u"30"}, {ValueId(10), u"6"}}),
       [](const tagCLIENT_ORDER_PUSH_RSP& p) {
         // Three different numbers, so a value landing in a neighbouring field is noticed.
         EXPECT_EQ(60, Value(p.TriggerTolerGain));
         EXPECT_EQ(30, Value(p.TriggerTolerLoss));
         EXPECT_EQ(6, Value(p.TriggerToler));
       }},
      {"ping-pong", 15, [](tagTRIGGER_ORDER_REQUESTCREATE& o) { PutText(o.TriggerTolerPrice, "30"); },
       Typing({{ValueId(8), u"35"}}),
       [](const tagCLIENT_ORDER_PUSH_RSP& p) { EXPECT_EQ(35, Value(p.TriggerTolerPrice)); }},
      {"ping-pong 2", 16,
       [](tagTRIGGER_ORDER_REQUESTCREATE& o) {
         o.TriggerAskSpread = 2;
         o.TriggerBidSpread = 3;
         o.TriggerAutoRegen = 4;
       },
       Typing({{ValueId(9), u"7"}, {ValueId(10), u"5"}}),
       [](const tagCLIENT_ORDER_PUSH_RSP& p) {
         // Left untouched in the dialog, this has to come back as the 2 it was sent with.
         EXPECT_EQ(2, Value(p.TriggerAskSpread));
         EXPECT_EQ(7, Value(p.TriggerBidSpread));
         EXPECT_EQ(5, Value(p.TriggerAutoRegen));
       }},
  };
  for (const TriggerCase& each : cases) {
    SCOPED_TRACE(each.name);
    // The orders are all for HSIF4 and earlier ones are not removed; WaitForNewOrder tells them
    // apart by order number.
    Row row = SendTriggerOrder(each.type, 3, each.terms);
    ASSERT_TRUE(row);
    // An ASSERT leaves the whole test, not just this case, so the cases after it do not run.
    ASSERT_EQ(each.type, row->GetRecord().TriggerType);
    const std::string order_no = FieldString(row->GetRecord().OrderNo);
    const std::size_t seen = PushCount(order_no);

    // Starts fresh for each case and is filled through the proxy, which holds its address.
    tagTRIGGER_ORDER_REQUESTAMEND request;
    AmendTriggerOrderDialogProxy proxy(&request);
    WithDialog(
        [&](HWND dialog, kit_testing::IdleSteps& steps) {
          each.type_in(dialog, steps);
          // Queued after the typing steps, so OK is clicked once every value is in.
          steps.Then([dialog] { ClickButton(dialog, IDOK); });
        },
        [&] { proxy.ShowDialog(row); });
    ASSERT_TRUE(proxy.HasAmend());
    EXPECT_EQ(1, GetOrderOperator()->AmendTriggerOrder(row, request));
    Push changed = WaitForChange(order_no, seen);
    ASSERT_TRUE(changed);
    EXPECT_EQ(each.type, Value(changed->TriggerType));
    each.expect(*changed);
  }
  // One amendment for each of the nine cases, counted over the whole test; a case added to the
  // table raises this number.
  EXPECT_EQ(9, Sent("TRIGGER_ORDER_REQUESTAMEND", "Action=\"7\""));
}

TEST_F(AmendmentEndToEndTest, AMarketMakingOrderIsAmendedThroughTheProxyAndTheOperator) {
  tagMARKET_MAKING_REQUESTCREATE_FIELD create;
  PutText(create.AccountID, "A1");
  PutText(create.Symbol, "HSIF4");
  PutText(create.Exchange, "HKF");
  create.BuySell = 1;
  create.Status = 1;
  PutText(create.BidPrice, "16990");
  create.BidQty = 3;
  PutText(create.AskPrice, "17010");
  create.AskQty = 3;
  CAdvOrderObj::Instance().SendMarketMakingOrder(&create, nullptr);
  Push added = WaitForNewOrder("HSIF4");
  ASSERT_TRUE(added);
  Row row = RowOf(*added);
  const std::string order_no = FieldString(row->GetRecord().OrderNo);
  const std::size_t seen = PushCount(order_no);

  // The list shows the dialog for a copy of its row marked as market making.
  auto copy = boost::make_shared<COrderItem>(*row);
  // Only the copy is marked. The row itself keeps the type its push gave it, and it is the row
  // that goes to the operator below.
  copy->GetRecord().TriggerType = 99;
  tagMARKET_MAKING_REQUESTAMEND_FIELD request;
  // Unlike in the trigger test, the request is given its exchange and order number before the
  // proxy sees it.
  PutText(request.Exchange, "HKF");
  PutText(request.OrderNo, order_no);
  AmendTriggerOrderDialogProxy proxy(&request);
  WithDialog(
      [](HWND dialog, kit_testing::IdleSteps& steps) {
        // Rows 4 to 7 are bid price, bid quantity, ask price and ask quantity, with the ids 8, 13,
        // 12 and 17.
        steps.Then([dialog] { TypeInto(dialog, ValueId(4), u"16985"); });
        steps.Then([dialog] { TypeInto(dialog, ValueId(5), u"4"); });
        steps.Then([dialog] { TypeInto(dialog, ValueId(6), u"17015"); });
        steps.Then([dialog] { TypeInto(dialog, ValueId(7), u"6"); });
        steps.Then([dialog] { ClickButton(dialog, IDOK); });
      },
      [&] { proxy.ShowDialog(copy); });
  ASSERT_TRUE(proxy.HasAmend());
  EXPECT_EQ(1, GetOrderOperator()->AmendMarketMakerOrder(row, request));
  Push changed = WaitForChange(order_no, seen);
  ASSERT_TRUE(changed);
  EXPECT_EQ(16985, Value(changed->BidPrice));
  // Both sides started at 3 lots and now differ, 4 against 6, so swapped sides would fail here.
  EXPECT_EQ(4, Value(changed->BidQty));
  EXPECT_EQ(17015, Value(changed->AskPrice));
  EXPECT_EQ(6, Value(changed->AskQty));
  EXPECT_EQ(1, Sent("MARKET_MAKING_REQUESTAMEND", "OrderNo=\"" + order_no + "\""));
}

}  // namespace
}  // namespace order_ticket_test
