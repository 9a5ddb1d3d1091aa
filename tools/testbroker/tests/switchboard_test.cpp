// The push switchboard against the terminal's own parsers and broadcast manager: every kind
// of trade push, and data-feed pushes, sent on command with the caller's attributes, to the
// sessions of a login, one session or one connection, from a C++ call and from a control
// line.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "broker_fixture_for_testing.h"
#include "korvane/packet_option.h"
#include "testbroker/element_reader.h"
#include "testbroker/switchboard.h"
#include "testsupport/push_log_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/df_push_records.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "torviapi/trade_push_records.h"
#include "win32/code_page.h"

namespace testbroker_test {
namespace {

using testbroker::BrokerPort;
using testbroker::PushTarget;

// Turns the XML of a test into the element Push takes. A text that does not parse is reported
// together with its XML, and the element is returned all the same.
testbroker::AnswerElement Element(const std::string& xml) {
  testbroker::AnswerElement element;
  EXPECT_TRUE(testbroker::ParseElement(xml, &element)) << xml;
  return element;
}

// Logs one trader on and keeps what the tests address it by. The address of visitor_ identifies
// the fixture's broadcast registrations, and the pushes they deliver collect in pushes_.
class SwitchboardTest : public BrokerTest {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(kSecondTrader);
    client_ = LogOnTrader();
    ASSERT_TRUE(client_);
    // The code addresses this session in pushes, and the data-feed clients connect with it, so no
    // test can start before it has arrived.
    ASSERT_TRUE(client_->WaitForSessionCode(&session_code_));
  }

  // Runs before the members are destroyed, so the broadcast manager no longer holds callbacks that
  // write to pushes_ when the log goes away.
  void TearDown() override { broadcast_.UnregisterVistorBroadcast(&visitor_); }

  // The subscriptions of a test share one log, which is why the tests take records out of it by
  // push type.
  PushCallback Recorder() { return pushes_.Recorder(); }

  // Waits for the broker's confirmation of a push registration the manager sent.
  ::testing::AssertionResult Registered(const std::string& push) {
    ReplyView confirmation;
    // The search starts afresh on each call, so confirmations may be asked for in another order
    // than they came, and the same one can be found twice, as happens for the order and fill rows
    // that share a registration.
    std::size_t from = 0;
    if (!client_->WaitForDocument("DFReqReply", push, &confirmation, &from)) {
      return ::testing::AssertionFailure() << "no confirmation of " << push;
    }
    return ::testing::AssertionSuccess();
  }

  std::unique_ptr<TradeClientForTesting> client_;
  std::string session_code_;
  int visitor_ = 0;
  testsupport::PushLogForTesting pushes_;
};

// The broker as scripts/run starts it: a rate registration hears the rate at once, without
// the control command; the broker of the tests leaves it to the switch.
TEST_F(BrokerTest, ARateRegistrationHearsItsRateAtOnceWithTheStartOptionOn) {
  // Built on BrokerTest because the option has to go in with the logon, and SwitchboardTest has
  // already logged on with the defaults by the time a test body runs.
  broker_.RegisterDevice(kSecondTrader);
  testbroker::BrokerOptions options;
  options.push_rates_on_registration = true;
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader(options);
  ASSERT_TRUE(client);
  // This test has no fixture to unregister for it, so it keeps its own visitor and has to release
  // it before the local log goes out of scope.
  int visitor = 0;
  testsupport::PushLogForTesting pushes;
  broadcast_.RegForexRatePush("USD", "HKF", &visitor, pushes.Recorder());
  // Nothing is pushed by command in this test; the registration alone must bring the rate.
  const auto rate = pushes.Next(BT_FOREX_RATE_PUSH);
  ASSERT_TRUE(rate);
  EXPECT_EQ(7.8, Value(dynamic_cast<const tagFOREX_RATE_PUSH_RSP&>(*rate).CurrencyRate));
  broadcast_.UnregisterVistorBroadcast(&visitor);
}

TEST_F(SwitchboardTest, EveryKindOfTradePushReachesTheTerminalWithTheCallersAttributes) {
  using korvane_common::MARGIN_HK_FUTURES_HKD;
  // One row for each push: the API whose registration is confirmed, the type under which the log
  // files the record, and the steps to subscribe, send and check. A new kind of push needs only a
  // new row, as the loops below do the rest.
  const struct {
    const char* kind;
    const char* api;
    unsigned char type;
    std::function<void()> subscribe;
    std::string xml;
    std::function<void(const BasePushRespond&)> check;
  } kPushes[] = {
      {"order", "CLIENT_ORDER_PUSH", BT_CLIENT_ORDER_PUSH,
       [&] { broadcast_.RegClientOrderPush("A1", &visitor_, Recorder()); },
       R"(<ANSWER API="CLIENT_ORDER_PUSH" BroadcastSymbol="A1" AccountID="A1" Action="1" OrderNo="SW1" Status="4"
           Symbol="HSIF4" Qty="3" FillType="0"/>)",
       [](const BasePushRespond& push) {
         // A cast to a reference throws std::bad_cast when the record is of another type, so a
         // wrong parser fails the test here instead of giving misread fields.
         const auto& order = dynamic_cast<const tagCLIENT_ORDER_PUSH_RSP&>(push);
         EXPECT_STREQ("SW1", order.OrderNo);
         EXPECT_EQ(4, Value(order.Status));
         EXPECT_EQ(3, Value(order.Qty));
       }},
      {"fill", "CLIENT_ORDER_PUSH", BT_CLIENT_ORDER_PUSH, [] {},
       R"(<ANSWER API="CLIENT_ORDER_PUSH" BroadcastSymbol="A1" AccountID="A1" Action="2" OrderNo="SW1" Status="8"
           FillType="1" TradeNo="TRSW1" DealQty="3" DealPrice="17251"/>)",
       [](const BasePushRespond& push) {
         // A fill arrives as the same push type as an order, under the same registration, so this
         // row subscribes nothing. Its record is the next of that type, since the order row has
         // already taken its own.
         const auto& fill = dynamic_cast<const tagCLIENT_ORDER_PUSH_RSP&>(push);
         EXPECT_EQ(1, Value(fill.FillType));
         EXPECT_STREQ("TRSW1", fill.TradeNo);
         EXPECT_EQ(3, Value(fill.DealQty));
         EXPECT_EQ(17251, Value(fill.DealPrice));
       }},
      {"margin", "CLIENT_MARGINVALUES_PUSH", BT_CLIENT_MARGINVALUES_PUSH,
       [&] { broadcast_.RegClientMarginvaluesPush("A1", MARGIN_HK_FUTURES_HKD, "HKD", &visitor_, Recorder()); },
       R"(<ANSWER API="CLIENT_MARGINVALUES_PUSH" BroadcastSymbol="A1" Action="1" MarginAccountType="0"
           Currency="HKD" ClientMargin="4321.5"/>)",
       [](const BasePushRespond& push) {
         // The margin is a figure supplied by the element, which shows that the caller's value
         // passes through unchanged.
         const auto& margin = dynamic_cast<const tagCLIENT_MARGINVALUES_PUSH_RSP&>(push);
         EXPECT_EQ(4321.5, Value(margin.ClientMargin));
       }},
      {"position", "CLIENT_MARGINPOSITION_PUSH", BT_CLIENT_MARGINPOSITION_PUSH,
       [&] { broadcast_.RegClientMarginPositionPush("A1", MARGIN_HK_FUTURES_HKD, "HKD", &visitor_, Recorder()); },
       R"(<ANSWER API="CLIENT_MARGINPOSITION_PUSH" BroadcastSymbol="A1" Action="1" MarginAccountType="0"
           Currency="HKD"><SUMMARY><ROW Symbol="HHIF4" LongQty="7" ShortQty="2"/></SUMMARY></ANSWER>)",
       [](const BasePushRespond& push) {
         const auto& positions = dynamic_cast<const tagCLIENT_MARGINPOSITION_PUSH_RSP&>(push);
         // Summaries[0] is read next, so the count has to be right first; ASSERT leaves the
         // lambda, not the whole test.
         ASSERT_EQ(1, Value(positions.SummaryCount));
         EXPECT_STREQ("HHIF4", positions.Summaries[0].Symbol);
         EXPECT_EQ(7, Value(positions.Summaries[0].LongQty));
       }},
      {"system message", "SYSTEM_MESSAGE_PUSH", BT_SYSTEM_MESSAGE_PUSH,
       [&] { broadcast_.RegSystemMsgPush(&visitor_, Recorder()); },
       R"(<ANSWERS API="SYSTEM_MESSAGE_PUSH" Action="1"><ROW MsgType="2" MsgValue="Closing early"/></ANSWERS>)",
       [](const BasePushRespond& push) {
         const auto& message = dynamic_cast<const SystemMessagePushRsp&>(push);
         ASSERT_EQ(1, Value(message.Count));
         EXPECT_EQ(2, Value(message.Items[0].MsgType));
         EXPECT_STREQ("Closing early", message.Items[0].MsgValue);
       }},
      {"new version", "NEW_VERSION_UPGRADE_PUSH", BT_NEW_VERSION_UPGRADE_PUSH,
       [&] { broadcast_.RegNewVersionUpgrade(&visitor_, Recorder()); },
       R"(<ANSWER API="NEW_VERSION_UPGRADE_PUSH" Version="5.2.0"/>)",
       [](const BasePushRespond& push) {
         EXPECT_STREQ("5.2.0", dynamic_cast<const new_version_upgrade_push_rsp_t&>(push).Version);
       }},
      {"exchange trade date", "EXCHANGE_TRADEDATE_PUSH", BT_EXCHANGE_TRADEDATE_PUSH,
       [&] { broadcast_.RegExchangeTradeDatePush(&visitor_, Recorder()); },
       R"(<ANSWERS API="EXCHANGE_TRADEDATE_PUSH" TotalItem="1">
           <ROW Exchange="HKF" TradeDate="20240201"/></ANSWERS>)",
       [](const BasePushRespond& push) {
         const auto& dates = dynamic_cast<const ExchangeTradeDatePushRsp&>(push);
         ASSERT_EQ(1, Value(dates.Count));
         EXPECT_STREQ("20240201", dates.Items[0].TradeDate);
       }},
      {"account", "CLIENT_STATUS_PUSH", BT_CLIENT_STATUS_PUSH,
       [&] { broadcast_.RegistClientStatusPush("A1", &visitor_, Recorder()); },
       R"(<ANSWER API="CLIENT_STATUS_PUSH" BroadcastSymbol="A1" Action="1" Online="1"/>)",
       [](const BasePushRespond& push) {
         EXPECT_EQ(1, Value(dynamic_cast<const tagCLIENT_STATUS_PUSH_RSP&>(push).Online));
       }},
      {"forex rate", "FOREX_RATE_PUSH", BT_FOREX_RATE_PUSH,
       [&] { broadcast_.RegForexRatePush("USD", "HKF", &visitor_, Recorder()); },
       R"(<ANSWER API="FOREX_RATE_PUSH" BroadcastSymbol="USD" Exchange="HKF" Action="1" CurrencyRate="7.8125"/>)",
       [](const BasePushRespond& push) {
         // The rate differs from the 7.8 the broker sends by itself, so the two cannot be
         // confused. It is 125/16, which a double holds exactly, so the plain comparison is sound.
         EXPECT_EQ(7.8125, Value(dynamic_cast<const tagFOREX_RATE_PUSH_RSP&>(push).CurrencyRate));
       }},
      {"online", "CLIENT_ONLINE_PUSH", BT_CLIENT_ONLINE_PUSH,
       [&] { broadcast_.RegClientOnlinePush("A1", &visitor_, Recorder()); },
       R"(<ANSWERS API="CLIENT_ONLINE_PUSH" AccountID="A1" Action="1" EServiceType="3" PromptMsgNow="1"/>)",
       [](const BasePushRespond& push) {
         // This element names its account in AccountID and has no BroadcastSymbol, yet it must
         // reach the registration made for A1.
         EXPECT_EQ(3, Value(dynamic_cast<const tagCLIENT_ONLINE_PUSH_RSP&>(push).EServiceType));
       }},
      {"show/hide", "ORDER_SHOWHIDE_PUSH", BT_ORDER_SHOWHIDE_PUSH,
       [&] { broadcast_.RegOrderShowHidePush(&visitor_, Recorder()); },
       R"(<ANSWER API="ORDER_SHOWHIDE_PUSH" UserID="trader01" OrderNo="SW1" StatusFlag="1"/>)",
       [](const BasePushRespond& push) {
         EXPECT_STREQ("SW1", dynamic_cast<const _order_showhide_push_t&>(push).OrderNo);
       }},
  };
  // All registrations are made and confirmed before the first push goes out, so no push can race
  // its own registration.
  for (const auto& push : kPushes) push.subscribe();
  for (const auto& push : kPushes) ASSERT_TRUE(Registered(push.api));
  // Takes the broker's own margin push out of the log. Left there, it would be the first record of
  // its type, and the margin row would compare it with 4321.5 instead of the push it sent.
  ASSERT_TRUE(pushes_.Next(BT_CLIENT_MARGINVALUES_PUSH)) << "margin values follow their registration at once";

  for (const auto& push : kPushes) {
    SCOPED_TRACE(push.kind);
    // Push returns the number of sessions it reached, and only the fixture's client is logged on
    // here.
    EXPECT_EQ(1, server().Push(BrokerPort::kTrade, PushTarget::Login(kTrader), Element(push.xml)));
    const auto record = pushes_.Next(push.type);
    ASSERT_TRUE(record);
    push.check(*record);
  }

  // The system status goes to the callback interface, which needs no registration.
  EXPECT_EQ(1, server().Push(BrokerPort::kTrade, PushTarget::Login(kTrader),
                             Element(R"(<ANSWER API="SYSTEM_STATUS_PUSH" StatusType="1" SystemStatus="11"/>)")));
  // The status is awaited among the client's session events, as it never passes through the
  // broadcast manager or pushes_.
  SessionEvent status;
  ASSERT_TRUE(
      client_->events().WaitFor([](const SessionEvent& e) { return e.kind == SessionEvent::kSystemStatus; }, &status));
  EXPECT_EQ(1, Value(status.system_status->StatusType));
  EXPECT_EQ(11, Value(status.system_status->SystemStatus));
}

TEST_F(SwitchboardTest, APushReachesEverySessionOfTheLoginOrTheOneSessionOrConnectionNamed) {
  // The fixture's client is the broker's first connection.
  std::unique_ptr<TradeClientForTesting> second = Connect(kTrader, kTraderPassword);
  // A second session of the same login and, below, one of another login make the counts telling: a
  // push to the login reaches 2, one to a session or connection 1.
  ASSERT_TRUE(second->LogOn("A2"));
  std::unique_ptr<TradeClientForTesting> other = Connect(kSecondTrader, kSecondTraderPassword);
  ASSERT_TRUE(other->LogOn("B1"));
  // Each push carries a status number of its own, so the lists at the end show which pushes a
  // client received and in what order.
  const auto status = [](int value) {
    return Element(R"(<ANSWER API="SYSTEM_STATUS_PUSH" StatusType="1" SystemStatus=")" + std::to_string(value) +
                   R"("/>)");
  };
  EXPECT_EQ(2, server().Push(BrokerPort::kTrade, PushTarget::Login(kTrader), status(21)));
  EXPECT_EQ(1, server().Push(BrokerPort::kTrade, PushTarget::SessionCode(session_code_), status(22)));
  EXPECT_EQ(1, server().Push(BrokerPort::kTrade, PushTarget::Connection("trade#1"), status(23)));
  // An unknown login is no error but a count of 0, and its status 24 must be missing from all
  // three lists.
  EXPECT_EQ(0, server().Push(BrokerPort::kTrade, PushTarget::Login("nobody"), status(24)));
  // The login as the terminal sends it, upper-cased.
  EXPECT_EQ(2, server().Push(BrokerPort::kTrade, PushTarget::Login("TRADER01"), status(25)));

  // Each client's statuses, after a request whose reply follows anything pushed before.
  const auto statuses = [](TradeClientForTesting& client) {
    ReplyView reply;
    tagSYSTEM_SETTING_REQUESTQUERY clock{};
    // The record starts zeroed and the copy stops one byte short, so the name stays terminated.
    std::strncpy(clock.QueryName, "Clock", sizeof(clock.QueryName) - 1);
    EXPECT_TRUE(client.WaitForReply(client.api()->Req_system_setting_requestquery(&clock), &reply));
    std::vector<int> seen;
    // The snapshot does not wait for anything; it is complete only because the reply above has
    // already come in behind the pushes.
    for (const SessionEvent& event : client.events().Snapshot()) {
      if (event.kind == SessionEvent::kSystemStatus) seen.push_back(Value(event.system_status->SystemStatus));
    }
    return seen;
  };
  // The named session gets the login's pushes as well as its own two, while the second session of
  // the login gets just 21 and 25.
  EXPECT_EQ((std::vector<int>{21, 22, 23, 25}), statuses(*client_));
  EXPECT_EQ((std::vector<int>{21, 25}), statuses(*second));
  EXPECT_EQ((std::vector<int>{}), statuses(*other));
}

TEST_F(SwitchboardTest, DataFeedPushesGoToTheLoginsFeedSessionsAndPriceRecordsGetAStamp) {
  // The feed connects with the trade session's code, and that is what ties it to the login the
  // pushes are addressed to.
  DataFeedClientForTesting feed(data_feed_port(), session_code_);
  // Until the feed session is up there is nothing for Push to count, and the expected 1 could come
  // out as 0.
  ASSERT_TRUE(feed.WaitFor(FeedEvent::kConnect));
  // Carried from one wait to the next, so the second wait for the same push type finds the second
  // push and not the first again.
  std::size_t cursor = 0;
  EXPECT_EQ(1, server().Push(BrokerPort::kDataFeed, PushTarget::Login(kTrader),
                             Element(R"(<ANSWER API="SYMBOL_PRICEINFO_EAS" BroadcastSymbol="HSIF4" Action="1"
                                         EAS="17248"/>)")));
  FeedEvent event;
  ASSERT_TRUE(feed.WaitForPush(BT_SYMBOL_PRICEINFO_EAS, &event, &cursor));
  // This cast checks nothing at run time; it is valid because WaitForPush has just matched the
  // type id that belongs to the record.
  auto eas = std::static_pointer_cast<tagSYMBOL_PRICEINFO_EAS_RSP>(event.push);
  EXPECT_STREQ("HSIF4", eas->BroadcastSymbol);
  EXPECT_EQ(17248, Value(eas->EAS));
  // The element carried no TimeStamp, so the value is the broker's and cannot be foretold; the
  // test asks only for a positive number.
  EXPECT_GT(std::stoll(eas->TimeStamp), 0) << eas->TimeStamp;

  // A caller's stamp is kept, so that a stale one can be sent; a push that is no price
  // record gets none.
  EXPECT_EQ(1, server().Push(BrokerPort::kDataFeed, PushTarget::SessionCode(session_code_),
                             Element(R"(<ANSWER API="SYMBOL_PRICEINFO_EAS" BroadcastSymbol="HSIF4" Action="1"
                                         TimeStamp="5" EAS="17247"/>)")));
  ASSERT_TRUE(feed.WaitForPush(BT_SYMBOL_PRICEINFO_EAS, &event, &cursor));
  EXPECT_STREQ("5", std::static_pointer_cast<tagSYMBOL_PRICEINFO_EAS_RSP>(event.push)->TimeStamp);
  // Connections are numbered across both ports: the fixture's trade client came first, so the feed
  // is number 2, not 1.
  EXPECT_EQ(1, server().Push(BrokerPort::kDataFeed, PushTarget::Connection("data-feed#2"),
                             Element(R"(<ANSWERS API="SYMBOL_EXCHANGEMESSAGE" Action="1" TotalItem="1">
                                         <ROW RefNo="1" LineText="Market opens late"/></ANSWERS>)")));
  ASSERT_TRUE(feed.WaitForPush(BT_SYMBOL_EXCHANGEMESSAGE, &event, &cursor));
  auto message = std::static_pointer_cast<tagSYMBOL_EXCHANGEMESSAGE_RSP>(event.push);
  ASSERT_EQ(1, Value(message->Count));
  EXPECT_STREQ("Market opens late", message->Items[0].LineText);
  // The exchange message is no price record, so its stamp stays empty.
  EXPECT_STREQ("", message->TimeStamp);
  // The trade port's sessions are not the feed's.
  EXPECT_EQ(0, server().Push(BrokerPort::kDataFeed, PushTarget::Connection("trade#1"),
                             Element(R"(<ANSWER API="SYMBOL_EXCHANGEMESSAGE" Action="1"/>)")));
}

// An auction ("AO") premium reaches the feed's long depth and depth records as their flags.
TEST_F(SwitchboardTest, AnAuctionPremiumReachesTheLongDepthAndTheDepthRecords) {
  DataFeedClientForTesting feed(data_feed_port(), session_code_);
  ASSERT_TRUE(feed.WaitFor(FeedEvent::kConnect));
  std::size_t cursor = 0;
  // The first row has only a bid side and the second only an ask side, so a flag set on the wrong
  // row or side would show.
  EXPECT_EQ(1, server().Push(BrokerPort::kDataFeed, PushTarget::Login(kTrader),
                             Element(R"(<ANSWERS API="SYMBOL_LONGPRICEDEPTH" BroadcastSymbol="HSIF4" Action="1">
                                         <ROW RefNo="1" BidPremium="AO" BidDemand="12" BidOrderCount="2"/>
                                         <ROW RefNo="2" AskPremium="17251" AskDemand="8" AskOrderCount="1"/>
                                         </ANSWERS>)")));
  FeedEvent event;
  ASSERT_TRUE(feed.WaitForPush(BT_SYMBOL_LONGPRICEDEPTH, &event, &cursor));
  auto long_depth = std::static_pointer_cast<tagSYMBOL_LONGPRICEDEPTH_RSP>(event.push);
  ASSERT_EQ(2, Value(long_depth->Count));
  // The mask tests the bid's bit alone. The second row's premium is the plain price 17251, so its
  // flags must be zero as a whole.
  EXPECT_EQ(kAOBid, long_depth->Items[0].AOFlags & kAOBid);
  EXPECT_EQ(12, Value(long_depth->Items[0].BidDemand));
  EXPECT_EQ(0, long_depth->Items[1].AOFlags);
  EXPECT_GT(std::stoll(long_depth->TimeStamp), 0) << "a price record gets the symbol's stamp";

  EXPECT_EQ(1, server().Push(BrokerPort::kDataFeed, PushTarget::Login(kTrader),
                             Element(R"(<ANSWERS API="SYMBOL_PRICEDEPTH" BroadcastSymbol="HSIF4" Action="1">
                                         <ROW RefNo="1" BidPremium="17250" AskPremium="AO" BidDemand="5"
                                              AskDemand="7"/></ANSWERS>)")));
  ASSERT_TRUE(feed.WaitForPush(BT_SYMBOL_PRICEDEPTH, &event, &cursor));
  auto depth = std::static_pointer_cast<tagSYMBOL_PRICEDEPTH_RSP>(event.push);
  // This record keeps one flag field for all its levels, and the bit is chosen by level number
  // counted from 1, while Levels counts from 0: RefNo 1 is bit 1 and Levels[0]. Comparing the
  // whole field also shows that the bid of 17250 set no flag.
  EXPECT_EQ(PriceDepthAskAOBit(1), depth->AOFlags);
  EXPECT_EQ(17250, Value(depth->Levels[0].BidPremium));
  EXPECT_EQ(7, Value(depth->Levels[0].AskDemand));
}

TEST_F(SwitchboardTest, AControlLinePushesItsUtf8TextsAsTheProtocolsGbk) {
  broadcast_.RegSystemMsgPush(&visitor_, Recorder());
  ASSERT_TRUE(Registered("SYSTEM_MESSAGE_PUSH"));
  // The line holds the login and then the element, spaces and all, up to its end. The reply names
  // the push and the number of sessions reached.
  EXPECT_EQ("push-trade: SYSTEM_MESSAGE_PUSH sent to 1 session",
            server().RunControlLine(R"(push-trade trader01 <ANSWERS API="SYSTEM_MESSAGE_PUSH" Action="1">)"
                                    R"(<ROW MsgType="1" MsgValue="系统维护"/></ANSWERS>)"));
  auto message = pushes_.Next<SystemMessagePushRsp>(BT_SYSTEM_MESSAGE_PUSH);
  ASSERT_TRUE(message);
  ASSERT_EQ(1, Value(message->Count));
  // Code page 936 is GBK. The four characters take 12 bytes in UTF-8 and 8 in GBK, so decoding
  // gives the same text back only if the control line was converted on its way out.
  EXPECT_EQ(u"系统维护", win32::MultiByteToWide(message->Items[0].MsgValue, 936));
}

}  // namespace
}  // namespace testbroker_test
