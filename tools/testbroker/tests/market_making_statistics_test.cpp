// The auto-reverse settings and the market-making statistics as ae01 asks for them: the seeded
// settings with a key listed twice, an update replacing a known key and adding a new one; the
// exchange-request pairs with one twice; the history by days, account and symbol with the
// undated entries in every range; a registered pair's statistics push from the switchboard
// and as a stream whose TotalSecond grows; and the refusal and hold switches on these steps.
#include <gtest/gtest.h>

#include <string>

#include "answer_rows_for_testing.h"
#include "broker_fixture_for_testing.h"
#include "testsupport/push_log_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/requests/client_position_requests.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

// Logs ae01 on with account AB01 for each test and turns each request's answer into one string,
// rows parted by spaces and fields by colons, so a whole list, its order and its duplicates are
// checked in one comparison.
class MarketMakingStatisticsTest : public BrokerTest {
 protected:
  void SetUp() override {
    ae_ = LogOn(kAeUser, kAePassword, "AB01");
    ASSERT_TRUE(ae_);
  }
  // Runs for every test, also those that never register and leave visitor_ at 0.
  void TearDown() override { broadcast_.UnregisterVistorBroadcast(&visitor_); }

  std::string Settings() {
    return Rows(Ask(*ae_, tagCLIENT_AUTOREVERSE_LIST{}, &CTorviApi::Req_client_autoreverse_list),
                {"AccountID", "Exchange", "Symbol", "BidSpread", "AskSpread", "Enable"});
  }
  // Sends no account. The result is the answer's TotalItem, or "error N" on refusal. The status
  // sent here is what Settings shows in its Enable column.
  std::string Update(const char* exchange, const char* symbol, int bid, int ask, int status) {
    tagCLIENT_AUTOREVERSE_UPDATE update;
    testsupport::PutText(update.Exchange, exchange);
    testsupport::PutText(update.Symbol, symbol);
    update.BidSpread = bid;
    update.AskSpread = ask;
    update.Status = status;
    const ReplyView reply = Ask(*ae_, update, &CTorviApi::Req_client_autoreverse_update);
    return reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : reply.answer.Get("TotalItem");
  }
  // An empty account or symbol does not filter. Days are written with dashes, as in 2024-01-29.
  std::string History(const char* from, const char* to, const char* account = "", const char* symbol = "") {
    tagMM_EXCHREQ_HISTORY_LIST request;
    testsupport::PutText(request.OrderDateFrom, from);
    testsupport::PutText(request.OrderDateTo, to);
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.Symbol, symbol);
    return Rows(Ask(*ae_, request, &CTorviApi::Req_mm_exchreq_history_list),
                {"AccountID", "OrderDate", "Session", "Symbol", "TotalSecond"});
  }
  std::string Command(const std::string& line) { return server().RunControlLine(line); }

  std::unique_ptr<TradeClientForTesting> ae_;
  int visitor_ = 0;
};

TEST_F(MarketMakingStatisticsTest, TheSettingsAreListedAndAnUpdateReplacesItsKeyOrAddsOne) {
  EXPECT_EQ(
      "AB01:HKF:HSIF4:2:3:1 AB02:HKF:HSIF4:1:1:1 AB02:HKF:HSIF4:1:1:1 AB02:HKF:HHIF4:5:4:0 AB03:HKF:MHIG4:10:12:1",
      Settings());
  // The key is found by exchange and symbol: the row replaced belongs to AB02, although the logon
  // is with AB01.
  EXPECT_EQ("1", Update("HKF", "HHIF4", 6, 7, 1));
  // No row has this key yet, so one is appended at the end of the list under the logon's account,
  // AB01.
  EXPECT_EQ("1", Update("HKF", "HSIG4", 1, 2, 0)) << "a new key";
  EXPECT_EQ("error 8102", Update("", "HSIG4", 1, 2, 0)) << "no exchange";
  EXPECT_EQ(
      "AB01:HKF:HSIF4:2:3:1 AB02:HKF:HSIF4:1:1:1 AB02:HKF:HSIF4:1:1:1 AB02:HKF:HHIF4:6:7:1 AB03:HKF:MHIG4:10:12:1 "
      "AB01:HKF:HSIG4:1:2:0",
      Settings());
  // The answer counts 1 even though the key stands in two AB02 rows, and both take the new values.
  EXPECT_EQ("1", Update("HKF", "HSIF4", 4, 4, 0));
  EXPECT_NE(std::string::npos, Settings().find("AB02:HKF:HSIF4:4:4:0 AB02:HKF:HSIF4:4:4:0")) << "both rows of the key";
}

TEST_F(MarketMakingStatisticsTest, ThePairsAndTheHistoryByDaysAccountAndSymbol) {
  // AB01:HSIF4 comes twice, and the list is passed on with its duplicate and in its order.
  EXPECT_EQ("AB01:HSIF4 AB02:HHIF4 AB01:HSIF4 AB01:MHIG4",
            Rows(Ask(*ae_, tagMARKET_MAKING_EXCHANGEREQ_LIST{}, &CTorviApi::Req_market_making_exchangereq_list),
                 {"AccountID", "Symbol"}));
  struct Case {
    const char* from;
    const char* to;
    const char* account;
    const char* symbol;
    const char* rows;
  };
  // A dated entry must fall within the days, both ends included: 20240129091500 and 20240129130000
  // both match the single day 2024-01-29. An entry with an empty OrderDate passes any range but
  // still obeys the account and symbol filters, so AB01 gets its own Night row and not AB02's. The
  // reversed range is no error; it is empty because MHIG4 has no undated entry. A day without
  // dashes is refused with 8102.
  const Case cases[] = {
      {"2024-01-29", "2024-01-29", "", "",
       "AB01:20240129091500:Morning:HSIF4:7200 AB01:20240129130000:Afternoon:HSIF4:9000 AB01::Night:HSIF4:61 "
       "AB02::Night:HHIF4:0"},
      {"2024-01-30", "2024-01-31", "AB01", "", "AB01:20240131091500:Morning:MHIG4:86399 AB01::Night:HSIF4:61"},
      {"2024-01-01", "2024-12-31", "AB02", "HHIF4", "AB02:20240130091500:Morning:HHIF4:3600 AB02::Night:HHIF4:0"},
      {"2024-02-01", "2024-01-01", "", "MHIG4", ""},
      {"20240129", "2024-01-29", "", "", "error 8102"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.rows, History(c.from, c.to, c.account, c.symbol)) << c.from << " " << c.account << " " << c.symbol;
  }
}

TEST_F(MarketMakingStatisticsTest, ARegisteredPairHearsTheSwitchboardAndAStreamThatGrows) {
  testsupport::PushLogForTesting pushes;
  broadcast_.RegMarketMakingStatisticsPush("AB01", "HSIF4", &visitor_, pushes.Recorder());
  ReplyView confirmation;
  // The registration has to be confirmed before anything is pushed, as the next command expects
  // exactly one session to receive it.
  ASSERT_TRUE(ae_->WaitForDocument("DFReqReply", "MARKETMAKING_STATISTICS_PUSH", &confirmation));
  EXPECT_EQ("push-trade: MARKETMAKING_STATISTICS_PUSH sent to 1 session",
            Command(R"(push-trade ae01 <ANSWER API="MARKETMAKING_STATISTICS_PUSH" BroadcastSymbol="AB01" )"
                    R"(AccountID="AB01" Symbol="HSIF4" TotalSecond="42"/>)"));
  auto first = pushes.Next<tagMARKETMAKING_STATISTICS_PUSH_RSP>(BT_MARKETMAKING_STATISTICS_PUSH);
  ASSERT_TRUE(first);
  EXPECT_EQ(42, first->TotalSecond);

  // The arguments after the pair are the interval in milliseconds, the number of pushes and the
  // first TotalSecond, which then grows by one a push: 3 pushes from 100 give 100, 101 and 102.
  EXPECT_EQ("mm-stats-stream: 3 pushes of AB01 HSIF4, one every 20 ms", Command("mm-stats-stream AB01 HSIF4 20 3 100"));
  for (int expected : {100, 101, 102}) {
    auto push = pushes.Next<tagMARKETMAKING_STATISTICS_PUSH_RSP>(BT_MARKETMAKING_STATISTICS_PUSH);
    ASSERT_TRUE(push) << expected;
    EXPECT_EQ(std::string("AB01"), push->AccountID);
    EXPECT_EQ(std::string("HSIF4"), push->Symbol);
    EXPECT_EQ(expected, push->TotalSecond);
  }
  // The starting value may be left out.
  EXPECT_EQ("mm-stats-stream: 1 pushes of AB02 HHIF4, one every 1000 ms", Command("mm-stats-stream AB02 HHIF4 1000 1"));
  // An interval of zero, a missing count, and a missing interval and count are each refused.
  for (const char* bad : {"mm-stats-stream AB01 HSIF4 0 3", "mm-stats-stream AB01 HSIF4 20", "mm-stats-stream AB01"}) {
    // rfind with position 0 can match only at the very start, so this checks the prefix and leaves
    // the rest of the message free.
    EXPECT_EQ(0u, Command(bad).rfind("error: mm-stats-stream:", 0)) << bad;
  }
}

TEST_F(MarketMakingStatisticsTest, TheRefusalAndHoldSwitchesReachTheseSteps) {
  // The switch is used up by one answer and stops the update before it touches the settings, which
  // the list asked for next shows.
  Command("fail-next-answer CLIENT_AUTOREVERSE_UPDATE 8102");
  EXPECT_EQ("error 8102", Update("HKF", "HHIF4", 9, 9, 1));
  EXPECT_EQ(std::string::npos, Settings().find(":9:9:")) << "nothing changed";
  Command("fail-next-answer MARKET_MAKING_EXCHANGEREQ_LIST 8003");
  // No columns are named, as only the error text is of interest.
  EXPECT_EQ("error 8003",
            Rows(Ask(*ae_, tagMARKET_MAKING_EXCHANGEREQ_LIST{}, &CTorviApi::Req_market_making_exchangereq_list), {}));

  // Holds only the three lists named; the update is not among them.
  Command("hold-answers CLIENT_AUTOREVERSE_LIST MARKET_MAKING_EXCHANGEREQ_LIST MM_EXCHREQ_HISTORY_LIST");
  tagCLIENT_AUTOREVERSE_LIST list{};
  // Sent through the API directly, keeping the reference to wait on later, because the answer is
  // held and waiting for it here would block the steps that follow.
  const int held = ae_->api()->Req_client_autoreverse_list(&list);
  EXPECT_EQ("1", Update("HKF", "HHIF4", 3, 3, 1)) << "an update is answered while the list, asked first, is held";
  Command("hold-answers off");
  ReplyView reply;
  ASSERT_TRUE(ae_->WaitForReply(held, &reply));
  // Still the five seeded rows: the update made meanwhile replaced the HHIF4 row and added none.
  EXPECT_EQ("5", reply.answer.Get("TotalItem"));
}

}  // namespace
}  // namespace testbroker_test
