// The broker's post-logon switches: the display choices a user keeps and hears pushed, the
// "Clock" answer a test sets or refuses, and the symbol list cut short or broken off; by
// option and by command.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "broker_fixture_for_testing.h"
#include "testbroker/symbol_file.h"
#include "testsupport/push_log_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/requests/reference_list_requests.h"
#include "torviapi/requests/symbol_setting_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

using PostLogonSwitchesTest = BrokerTest;

using testsupport::PutText;

// Returns the request's reference, which the callers hand to WaitForReply. The record names
// kTrader and account A1 whichever client is passed, so a caller logged on as another user would
// still send kTrader's name.
int UpdateDisplay(TradeClientForTesting& client, const std::string& order_no, const std::string& status) {
  _user_orders_showhide_update_t update;
  PutText(update.UserID, kTrader);
  PutText(update.AccountID, "A1");
  update.From = 1;
  PutText(update.OrderNo, order_no);
  PutText(update.StatusFlag, status);
  return client.api()->Req_user_orders_showhide_update(&update);
}

TEST_F(PostLogonSwitchesTest, TheDisplayListHoldsTheUsersOwnChoicesInOrderNumberOrder) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  ReplyView reply;
  // O2 goes before O1 and is sent twice. The list below must then hold two rows, O1 with "0" and
  // O2 with "1": sorted by number rather than by arrival, and with the later choice replacing the
  // earlier one.
  for (const auto& [order_no, status] : {std::pair{"O2", "0"}, std::pair{"O1", "0"}, std::pair{"O2", "1"}}) {
    ASSERT_TRUE(trader->WaitForReply(UpdateDisplay(*trader, order_no, status), &reply));
    EXPECT_EQ("1", reply.answer.Get("Result"));
  }
  // An empty order number is refused, and the refused choice must leave no row behind, or the
  // count of two below would be three.
  ASSERT_TRUE(trader->WaitForReply(UpdateDisplay(*trader, "", "0"), &reply));
  EXPECT_EQ("ERROR", reply.answer.tag());

  _user_orders_showhide_list_t list;
  PutText(list.UserID, kTrader);
  ASSERT_TRUE(trader->WaitForReply(trader->api()->Req_user_orders_showhide_list(&list), &reply));
  ASSERT_EQ(2u, reply.answer.children().size());
  EXPECT_EQ("O1", reply.answer.children()[0].Get("OrderNo"));
  EXPECT_EQ("0", reply.answer.children()[0].Get("StatusFlag"));
  EXPECT_EQ("O2", reply.answer.children()[1].Get("OrderNo"));
  EXPECT_EQ("1", reply.answer.children()[1].Get("StatusFlag"));

  // Another user's list is not this one's.
  std::unique_ptr<TradeClientForTesting> second = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
  ASSERT_TRUE(second);
  // The record sent here still names kTrader in UserID, yet no rows come back: the answer follows
  // the user of the session, not the user named in the request.
  ASSERT_TRUE(second->WaitForReply(second->api()->Req_user_orders_showhide_list(&list), &reply));
  EXPECT_EQ("0", reply.answer.Get("TotalItem"));
}

TEST_F(PostLogonSwitchesTest, AChoiceIsPushedToTheUsersSessionsThatFollowTheChoices) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  testsupport::PushLogForTesting pushes;
  int visitor = 0;
  // The address of visitor is the key of this registration; the same pointer ends it below. Both
  // visitor and pushes are locals, while broadcast_ belongs to the fixture, so the registration
  // has to end before they go out of scope.
  broadcast_.RegOrderShowHidePush(&visitor, pushes.Recorder());
  ReplyView reply;
  // The broker's answer for the push topic is awaited first. An update sent before the broker has
  // taken the registration could go by without a push, and the wait for it would fail.
  ASSERT_TRUE(trader->WaitForDocument("DFReqReply", "ORDER_SHOWHIDE_PUSH", &reply));
  // The same order is hidden and shown again, so a change to an existing choice is checked as well
  // as a first one.
  for (const auto& [order_no, status] : {std::pair{"O7", "0"}, std::pair{"O7", "1"}}) {
    ASSERT_TRUE(trader->WaitForReply(UpdateDisplay(*trader, order_no, status), &reply));
    auto push = pushes.Next<_order_showhide_push_t>(BT_ORDER_SHOWHIDE_PUSH);
    ASSERT_TRUE(push) << status;
    EXPECT_STREQ(kTrader, push->UserID);
    EXPECT_STREQ(order_no, push->OrderNo);
    EXPECT_STREQ(status, push->StatusFlag);
  }
  broadcast_.UnregisterVistorBroadcast(&visitor);
}

// Folds the three outcomes into one text that a test can compare. "no answer" and "error" have 9
// and 5 characters, so neither can pass for a clock of 17.
std::string AskClock(TradeClientForTesting& client, ReplyView* reply) {
  tagSYSTEM_SETTING_REQUESTQUERY query;
  PutText(query.QueryName, "Clock");
  if (!client.WaitForReply(client.api()->Req_system_setting_requestquery(&query), reply)) return "no answer";
  return reply->answer.tag() == "ERROR" ? "error" : reply->answer.Get("Clock");
}

TEST_F(PostLogonSwitchesTest, TheClockAnswerIsSetOrRefusedByOptionAndCommand) {
  testbroker::BrokerOptions options;
  // The option is in place before the logon, and its text must come back unchanged.
  options.clock_text = "20240131235959123";
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader(options);
  ASSERT_TRUE(trader);
  ReplyView reply;
  EXPECT_EQ("20240131235959123", AskClock(*trader, &reply));
  EXPECT_EQ("clock-error: the Clock query is answered with an error", server().RunControlLine("clock-error on"));
  EXPECT_EQ("error", AskClock(*trader, &reply));
  // The refusal is lifted before the new text is set. "1899" is answered as it stands: a set text
  // may be shorter than a full timestamp.
  server().RunControlLine("clock-error off");
  server().RunControlLine("clock 1899");
  EXPECT_EQ("1899", AskClock(*trader, &reply));
  server().RunControlLine("clock real");
  // The real time moves on, so only its length is checked: 8 digits of date, 6 of time and 3 of
  // milliseconds make 17.
  EXPECT_EQ(17u, AskClock(*trader, &reply).size());
  // The argument has 18 digits, one more than a full clock. rfind with position 0 matches only at
  // the start, so the result 0 means that the command's answer begins with "error".
  EXPECT_EQ(0u, server().RunControlLine("clock 123456789012345678").rfind("error", 0));
}

TEST_F(PostLogonSwitchesTest, EachServiceSettingNamesItsVersionAndDatabase) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  // Each row has a version of its own, so an answer taken from another service's setting would
  // show. The database name has the exchange before the server, and leaves it out where it is
  // empty.
  const struct {
    const char* server;
    const char* exchange;
    const char* setting;
  } kCases[] = {
      {"OAPI", "HKF", "Version: 3.8.1, DB: TESTBROKER_HKF_OAPI"},
      {"OAPI", "NHK", "Version: 3.8.2, DB: TESTBROKER_NHK_OAPI"},
      {"API", "", "Version: 3.8.3, DB: TESTBROKER_API"},
  };
  for (const auto& c : kCases) {
    tagSYSTEM_SETTING_REQUESTQUERY query;
    PutText(query.QueryName, "Env_Setting");
    PutText(query.Server, c.server);
    PutText(query.Exchange, c.exchange);
    ReplyView reply;
    ASSERT_TRUE(trader->WaitForReply(trader->api()->Req_system_setting_requestquery(&query), &reply));
    EXPECT_EQ(reply.answer.Get("Env_Setting"), c.setting) << c.server << " " << c.exchange;
  }
}

TEST_F(PostLogonSwitchesTest, TheSymbolListIsCutShortOrBrokenOff) {
  std::unique_ptr<TradeClientForTesting> trader = LogOnTrader();
  ASSERT_TRUE(trader);
  const struct {
    const char* command;
    const char* announced;
    // The faultless case comes last: it shows that the command clears the fault and that the same
    // session can still receive the file whole.
    bool file_whole;
  } kCases[] = {{"symbols-fault truncated-file", "failed", false},
                {"symbols-fault failed-transfer", "failed", false},
                {"symbols-fault none", "", true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.command);
    // A file left by an earlier case or test would be taken for this case's result.
    std::filesystem::remove("symbols.dat");
    ASSERT_EQ(std::string::npos, server().RunControlLine(c.command).find("error"));
    // The wait starts at the events that follow this request, so the announcement of the previous
    // case is not matched again.
    std::size_t from = trader->events().size();
    load_all_symbols_list_field stale;
    stale.DateTime = -1;
    trader->api()->Req_load_all_symbols_list(&stale);
    SessionEvent announced;
    ASSERT_TRUE(trader->events().WaitFor([&](const SessionEvent& e) { return e.kind == SessionEvent::kSymbolList; },
                                         &announced, &from));
    EXPECT_EQ(c.announced, announced.text);
    const std::size_t whole = testbroker::kSymbolsHeaderSize + seed().symbols.size() * testbroker::kSymbolRecordSize;
    const bool exists = std::filesystem::exists("symbols.dat");
    // file_size throws for a missing file, so existence is tested first. A faulty case passes with
    // no file as well as with one of the wrong size.
    EXPECT_EQ(c.file_whole, exists && std::filesystem::file_size("symbols.dat") == whole);
  }
}

}  // namespace
}  // namespace testbroker_test
