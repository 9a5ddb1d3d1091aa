// The advanced order pane signed on to the test broker: trigger orders filled in through
// their condition panels reach the broker with their fields, and its trigger list returns
// them.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "adv_order_pane_ids.h"
#include "advanced_order_pane/adv_order_dlg.h"
#include "common_api/comm_data.h"
#include "common_api/server_connect_status.h"
#include "config_store/config_data.h"
#include "kit_testing/ui_test_host.h"
#include "module/order_ticket_ids.h"
#include "module/order_ticket_module.h"
#include "order_ticket/grid_with_hdr_list.h"
#include "order_ticket/msg_bok.h"
#include "order_ticket/order_ticket_exports.h"
#include "order_ticket_test_support.h"
#include "pane_test_support.h"
#include "panels/panel_ids.h"
#include "testsupport/broker_for_testing.h"
#include "testsupport/pump_for_testing.h"
#include "testsupport/trade_client_for_testing.h"
#include "torviapi/reply_records.h"
#include "torviapi/requests/order_list_requests.h"
#include "win32/input.h"
#include "win32/ui_test_hooks.h"

namespace {

using namespace panel_ids;

class PaneBrokerTest : public order_ticket_test::SignedOnTest {
 protected:
  void SetUp() override {
    SignOn("A1");
    CConfigData::GetInstance()->SetCheckConfirm(0);
    CConfigData::GetInstance()->SetOrderCom(0);
    CCommData::GetInstance()->SetPingPong2Type(1);
    ASSERT_TRUE(host_.CreateHost(CSize(700, 760)));
    pane_ = new CADVOrderDlg;
    ASSERT_TRUE(pane_->Create(u"", &host_, WS_CHILD | WS_VISIBLE, 40001));
    pane_->InitClientProductDialog();
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    if (pane_ != nullptr && pane_->GetSafeHwnd() != nullptr) pane_->DestroyWindow();
    CCommData::GetInstance()->SetPingPong2Type(0);
    if (host_.GetSafeHwnd() != nullptr) host_.DestroyWindow();
  }
  // The pane clears its ticket after each order: the host fills it again, the kind is chosen.
  void SelectKind(int kind) {
    pane_->SetAccountSymbolPrice(u"A1", u"HSIF4", 18000);
    win32::PumpUntilIdleForTesting();
    pane_test::SelectKindForTesting(*pane_, kind);
    // The price again: leaving the enhanced stop gives the price field back empty.
    if (pane_->GetDlgItem(adv_order_ids::kPriceEdit)->IsWindowEnabled()) {
      pane_->GetDlgItem(adv_order_ids::kPriceEdit)->SetWindowText(u"18000");
      win32::PumpUntilIdleForTesting();
    }
  }
  CWnd* Item(int kind, UINT id) { return pane_->GetPanel(kind)->GetPanelWindow()->GetDlgItem(id); }
  void TypeIn(int kind, UINT id, const char16_t* text) {
    Item(kind, id)->SetFocus();
    Item(kind, id)->SetWindowText(text);
    win32::PumpUntilIdleForTesting();
  }
  void ClickIn(CWnd* item) {
    CRect rect;
    item->GetClientRect(&rect);
    win32::ClickForTesting(item->GetSafeHwnd(), rect.CenterPoint());
    win32::PumpUntilIdleForTesting();
  }
  // BUY, confirmed in the order confirmation (after the time-to-send warning when `warned`).
  void Buy(bool warned = false) {
    CWnd* buy = pane_->GetDlgItem(adv_order_ids::kBuyButton);
    EXPECT_TRUE(buy->IsWindowVisible());
    order_ticket_test::ModalScript script;
    if (warned) script.End(IDOK);
    script.End(IDOK);
    // Pressed and released on the button itself: the labels that stand over the buttons of
    // an armed side do not take the click.
    const std::size_t answered = reflector_.answered_triggers().size();
    buy->SendMessage(BM_CLICK, 0, 0);
    win32::PumpUntilIdleForTesting();
    // The next order goes once the broker has answered this one.
    EXPECT_TRUE(testsupport::PumpUntil([&] { return reflector_.answered_triggers().size() > answered; }));
    EXPECT_EQ(0u, script.remaining());
  }
  // The request's attribute as the broker logged it.
  bool SentWith(const std::string& type, const std::string& attributes) {
    return WaitForSent(1, "TRIGGER_ORDER_REQUESTCREATE", "TriggerType=\"" + type + "\"") &&
           LastSent("TRIGGER_ORDER_REQUESTCREATE").find(attributes) != std::string::npos;
  }

  order_ticket_test::RecordingReflector reflector_;
  kit_testing::TestHost host_;
  CADVOrderDlg* pane_ = nullptr;
};

TEST_F(PaneBrokerTest, TriggerOrdersFromThePanelsReachTheBrokerAndItsTriggerList) {
  SelectKind(1);
  TypeIn(1, kTriggerPriceEdit, u"18100");
  Buy();
  EXPECT_TRUE(SentWith("12", "TriggerPrice=\"18100.0\"")) << LastSent("TRIGGER_ORDER_REQUESTCREATE");

  SelectKind(3);
  TypeIn(3, kOcoStopEdit, u"17900");
  TypeIn(3, kOcoTolerEdit, u"5");
  Buy();
  EXPECT_TRUE(SentWith("3", "TriggerTolerPrice=\"17900.0\"")) << LastSent("TRIGGER_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, LastSent("TRIGGER_ORDER_REQUESTCREATE").find("TriggerToler=\"5.0\""));

  SelectKind(5);
  TypeIn(5, kEnhancedTriggerEdit, u"18050");
  TypeIn(5, kEnhancedTolerEdit, u"3");
  ClickIn(Item(5, kEnhancedTrailingCheck));
  TypeIn(5, kEnhancedStepEdit, u"2");
  Buy();
  EXPECT_TRUE(SentWith("8", "TrailingStop=\"1\"")) << LastSent("TRIGGER_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, LastSent("TRIGGER_ORDER_REQUESTCREATE").find("TriggerStepValue=\"2\""));

  SelectKind(6);
  Buy(/*warned=*/true);
  ASSERT_TRUE(WaitForSent(1, "TRIGGER_ORDER_REQUESTCREATE", "TriggerType=\"1\""));

  SelectKind(10);
  TypeIn(10, kAskSpreadEdit, u"3");
  TypeIn(10, kBidSpreadEdit, u"4");
  TypeIn(10, kTotalLoopEdit, u"2");
  Buy();
  EXPECT_TRUE(SentWith("16", "TriggerAskSpread=\"3\"")) << LastSent("TRIGGER_ORDER_REQUESTCREATE");
  EXPECT_NE(std::string::npos, LastSent("TRIGGER_ORDER_REQUESTCREATE").find("TriggerAutoRegen=\"2\""));
  EXPECT_EQ(0, ApiErrors());

  std::unique_ptr<testsupport::TradeClientForTesting> lister =
      broker_.Connect(testsupport::kTrader, testsupport::kTraderPassword);
  ASSERT_TRUE(lister->LogOn("A1"));
  tagCLIENT_TRIGGER_ORDERS_LIST request;
  std::strcpy(request.AccountID, "A1");
  testsupport::ReplyView reply;
  ASSERT_TRUE(lister->WaitForReply(lister->api()->Req_client_trigger_orders_list(&request), &reply));
  std::string types;
  for (const auto& row : reply.answer.children()) types += row.Get("TriggerType") + " ";
  EXPECT_EQ("12 3 8 1 16 ", types);
  EXPECT_EQ("18100.0", reply.answer.children().front().Get("TriggerPrice"));
  EXPECT_EQ("3", reply.answer.children().back().Get("TriggerAskSpread"));
}

// The box the main frame opens for an API error, in each picture language: its body, and a
// picture of it as `name`; a second error of the number opens no second box.
void LookAtErrorBox(int error_no, CWnd* owner, UINT body_text, const std::string& name) {
  for (const order_ticket_test::PictureLanguage& language : order_ticket_test::kPictureLanguages) {
    SCOPED_TRACE(language.suffix);
    order_ticket_test::UiLanguage shown(language.number);
    const INT_PTR before = CMsgBok::OpenBoxes().GetCount();
    ASSERT_EQ(1, APIErroMsgBox(error_no, nullptr, nullptr, owner));
    ASSERT_EQ(before + 1, CMsgBok::OpenBoxes().GetCount());
    CMsgBok* box = CMsgBok::OpenBoxes().GetTail();
    win32::PumpUntilIdleForTesting();
    const CString body = order_ticket::LoadOrderTicketString(body_text);
    EXPECT_FALSE(body.IsEmpty());
    EXPECT_EQ(body, box->GetBody());
    APIErroMsgBox(error_no, nullptr, nullptr, owner);
    EXPECT_EQ(before + 1, CMsgBok::OpenBoxes().GetCount()) << "one box for the one connection";
    order_ticket_test::WritePng(box->GetSafeHwnd(), name + "_" + language.suffix);
    box->DestroyWindow();
    win32::PumpUntilIdleForTesting();
  }
}

// BUY while the trade connection is down: the order is answered as not sent, the error box
// says so plainly, and the ticket keeps the order to send again. An order whose connection is
// cut before its answer is answered as lost, and its box says that the order lists tell.
TEST_F(PaneBrokerTest, AnOrderTheConnectionCannotCarryIsReportedNotSentOrLost) {
  pane_->SetAccountSymbolPrice(u"A1", u"HSIF4", 15000);
  pane_->GetDlgItem(adv_order_ids::kQtyEdit)->SetWindowText(u"2");
  // Sent at once, without the confirmation.
  if (pane_->IsDlgButtonChecked(adv_order_ids::kConfirmCheck)) ClickIn(pane_->GetDlgItem(adv_order_ids::kConfirmCheck));
  ASSERT_FALSE(pane_->IsDlgButtonChecked(adv_order_ids::kConfirmCheck));
  win32::PumpUntilIdleForTesting();
  CString price;
  pane_->GetDlgItem(adv_order_ids::kPriceEdit)->GetWindowText(price);
  ServerConnectStatus* status = module_->delegate()->GetServerConnectStatus();
  const auto trade_is = [status](ServerConnectStatus::ServerStatus wanted) {
    return testsupport::PumpUntil([&] { return status->GetServerStatusList()[0].status == wanted; });
  };
  broker_.server().RunControlLine("refuse-trade-connections on");
  broker_.server().DropConnections();
  ASSERT_TRUE(trade_is(ServerConnectStatus::STATUS_DISCONNECTED));

  pane_->GetDlgItem(adv_order_ids::kBuyButton)->SendMessage(BM_CLICK, 0, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(kReplyErrNotSent, WaitForApiErrors(1));
  EXPECT_EQ(0, Sent("CLIENT_ORDER_REQUESTCREATE"));
  CString kept;
  pane_->GetDlgItem(adv_order_ids::kPriceEdit)->GetWindowText(kept);
  EXPECT_EQ(price, kept) << "the ticket is not cleared as after an accepted order";
  LookAtErrorBox(kReplyErrNotSent, pane_, order_ticket_ids::kNotSentText, "order_not_sent");

  broker_.server().RunControlLine("refuse-trade-connections off");
  ASSERT_TRUE(trade_is(ServerConnectStatus::STATUS_CONNECTED));
  broker_.server().RunControlLine("hold-answers CLIENT_ORDER_REQUESTCREATE");
  pane_->GetDlgItem(adv_order_ids::kBuyButton)->SendMessage(BM_CLICK, 0, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(WaitForSent(1, "CLIENT_ORDER_REQUESTCREATE"));
  broker_.server().DropConnections();
  ASSERT_EQ(kReplyErrConnectionLost, WaitForApiErrors(2));
  broker_.server().RunControlLine("hold-answers off");
  LookAtErrorBox(kReplyErrConnectionLost, pane_, order_ticket_ids::kConnectionLostText, "order_connection_lost");
  ASSERT_TRUE(trade_is(ServerConnectStatus::STATUS_CONNECTED));
  EXPECT_EQ(1, Sent("CLIENT_ORDER_REQUESTCREATE")) << "not sent again by itself";
}

// The data feed cannot be reached when the person gives the pane a symbol: the reference
// price query fails as not sent, the main frame is told, and the symbol stays, without a
// reference price, so that the order can still go to the trade server.
TEST_F(PaneBrokerTest, AReferencePriceTheDataFeedCannotCarryLeavesTheSymbol) {
  ServerConnectStatus* status = module_->delegate()->GetServerConnectStatus();
  const auto feed_is = [status](ServerConnectStatus::ServerStatus wanted) {
    return testsupport::PumpUntil([&] {
      for (const auto& entry : status->GetServerStatusList()) {
        if (entry.type == ServerConnectStatus::SERVER_DATA_FEED) return entry.status == wanted;
      }
      return false;
    });
  };
  broker_.server().RunControlLine("refuse-feed-connections on");
  broker_.server().RunControlLine("drop-data-feed");
  ASSERT_TRUE(feed_is(ServerConnectStatus::STATUS_DISCONNECTED));

  pane_->SetAccountSymbolPrice(u"A1", u"HSIF4", 15000);
  ASSERT_EQ(kReplyErrNotSent, WaitForApiErrors(1));
  win32::PumpUntilIdleForTesting();
  CString symbol;
  pane_->GetDlgItem(adv_order_ids::kSymbolEdit)->GetWindowText(symbol);
  EXPECT_EQ(CString(u"HSIF4"), symbol) << "the symbol was taken for a refused one";
  broker_.server().RunControlLine("refuse-feed-connections off");
  ASSERT_TRUE(feed_is(ServerConnectStatus::STATUS_CONNECTED));
}

TEST_F(PaneBrokerTest, AStrategyMarketMakingOrderReachesTheBrokerWithItsLegs) {
  CCommData::GetInstance()->SetMMOrderType(1);
  SelectKind(9);
  CCommData::GetInstance()->SetMMOrderType(0);
  IConditionPanel* panel = pane_->GetPanel(9);
  ASSERT_NE(nullptr, panel);
  auto* strategies = static_cast<CComboBox*>(Item(9, kMmStrategyList));
  // The server's strategies (3 and 12) in place of the two stand-ins the panel starts with.
  ASSERT_TRUE(testsupport::PumpUntil([&] {
    CString second;
    if (strategies->GetCount() == 3) strategies->GetLBText(1, second);
    return second == CString(u"Auto Order 3") && panel->GetStrategyID() == 0;
  }));
  strategies->SetCurSel(1);
  panel->GetPanelWindow()->SendMessage(WM_COMMAND, MAKEWPARAM(kMmStrategyList, CBN_SELCHANGE),
                                       reinterpret_cast<LPARAM>(strategies->GetSafeHwnd()));
  ASSERT_EQ(3, panel->GetStrategyID());
  auto& legs = *static_cast<CGridWithHdrList*>(Item(9, kMmLegList));
  legs.SetItemText(0, 2, u"HSIF4");
  legs.SetItemText(0, 3, u"HKF");
  panel->GetPanelWindow()->SendMessage(kWmMmLegButton, kMmLegList, MAKELPARAM(0, 1));
  ASSERT_EQ(2, legs.GetItemCount());
  legs.SetItemText(1, 2, u"HHIF4");
  legs.SetItemText(1, 3, u"NHK");
  TypeIn(9, kMmBidPriceEdit, u"17990");
  TypeIn(9, kMmAskPriceEdit, u"18010");
  TypeIn(9, kMmBidQtyEdit, u"2");
  TypeIn(9, kMmAskQtyEdit, u"3");
  TypeIn(9, kMmBidSpreadEdit, u"1");
  order_ticket_test::ModalScript script;
  script.End(IDOK);
  pane_->GetDlgItem(adv_order_ids::kBuyButton)->SendMessage(BM_CLICK, 0, 0);
  win32::PumpUntilIdleForTesting();
  ASSERT_TRUE(WaitForSent(1, "MARKET_MAKING_REQUESTCREATE"));
  const std::string sent = LastSent("MARKET_MAKING_REQUESTCREATE");
  for (const char* part :
       {"StrategyID=\"3\"", "Symbol_1=\"HSIF4\"", "Symbol_1_Src=\"11\"", "Symbol_2=\"HHIF4\"", "Symbol_2_Src=\"12\"",
        "BidQty=\"2\"", "AskQty=\"3\"", "BidSpread=\"1\"", "AutoSettle=\"0\""}) {
    EXPECT_NE(std::string::npos, sent.find(part)) << part << " in " << sent;
  }
  EXPECT_EQ(0, ApiErrors());
}

}  // namespace
