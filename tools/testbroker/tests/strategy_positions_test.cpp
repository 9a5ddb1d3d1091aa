// The broker's strategy positions as trader02 asks for them on account B1: none while no
// information row of the account has StrategyType 1; then the seeded three, a split that
// must add up to the position, and a move to another strategy, each refused for a position
// the account does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_server.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/client_account_requests.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;

// Asks the broker for the strategy positions of one account and changes them by splits and
// updates, with each reply reduced to a short string. A test first calls LogOnB1, which sets the
// client that the other helpers send through and decides whether the account has strategies at
// all. Refused and accepted changes then run against the same positions, and a final query shows
// that just the accepted ones took effect.
class StrategyPositionsTest : public ClientTest {
 protected:
  void LogOnB1(bool strategy_account) {
    if (strategy_account) {
      // The seed is changed before the client logs on, so that what the account is told about
      // itself already has the strategy type. The assignment replaces the rows under that name by
      // a single one.
      for (testbroker::SeedAccount& account : seed().accounts) {
        if (account.id == "B1") account.information["GFIO"] = {{{"StrategyType", 1}}};
      }
    }
    client_ = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
    ASSERT_TRUE(client_);
  }
  // "SKey qty/strategy" of each position.
  std::string Positions(const std::string& account = "B1") {
    client_strategyposition_queryvalue_field request;
    PutText(request.AccountID, account);
    const ReplyView reply = Wait(client_->api()->Req_client_strategyposition_queryvalue(&request));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string rows;
    for (const auto& row : reply.answer.children()) {
      rows += (rows.empty() ? "" : " ") + row.Get("SKey") + " " + row.Get("Qty") + "/" + row.Get("Strategy");
    }
    return rows;
  }
  std::string Split(const char* order_no, const char* trade_no, const char* skey,
                    const std::vector<client_strategy_requestsplit_row>& rows) {
    client_strategy_requestsplit_field request;
    PutText(request.AccountID, "B1");
    PutText(request.OrderNo, order_no);
    PutText(request.TradeNo, trade_no);
    PutText(request.SKey, skey);
    request.RowCount = static_cast<int>(rows.size());
    // Lends the caller's rows to the request by pointer; they stay alive because the reply is
    // awaited within this call.
    request.Rows = rows.data();
    return ResultOrError(Wait(client_->api()->Req_client_strategy_requestsplit(&request)));
  }
  std::string Update(const char* skey, int strategy) {
    client_strategy_requestupdate_field request;
    PutText(request.AccountID, "B1");
    // The order and trade are fixed to those of B1-S2, so a test that passes another key sends a
    // pair that does not match.
    PutText(request.OrderNo, "SP000012");
    PutText(request.TradeNo, "ST000012");
    PutText(request.SKey, skey);
    request.Strategy = strategy;
    return ResultOrError(Wait(client_->api()->Req_client_strategy_requestupdate(&request)));
  }
};

TEST_F(StrategyPositionsTest, AnAccountWithoutStrategyTypeOneListsNone) {
  // Without the type the query succeeds with an empty list, which differs from the error for an
  // account of another user.
  LogOnB1(false);
  EXPECT_EQ("", Positions());
  EXPECT_EQ("error 8003", Positions("A2")) << "another user's account";
}

TEST_F(StrategyPositionsTest, ASplitMustAddUpAndReplacesThePositionByItsParts) {
  LogOnB1(true);
  EXPECT_EQ("B1-S1 1/0 B1-S2 2/1 B1-S3 10/2", Positions());
  // The position is 10. 4 + 5 = 9 falls short; 0 + 10 adds up but has an empty part; 4 + 6 adds up
  // but names strategy 6, above the highest allowed, 5. The accepted split comes last because it
  // removes B1-S3, which the refused rows need.
  const struct Case {
    const char* name;
    const char* skey;
    std::vector<client_strategy_requestsplit_row> rows;
    const char* outcome;
  } cases[] = {
      {"not the whole", "B1-S3", {{4, 1}, {5, 2}}, "error 8102"},
      {"a zero part", "B1-S3", {{0, 1}, {10, 2}}, "error 8102"},
      {"strategy 6", "B1-S3", {{4, 6}, {6, 2}}, "error 8102"},
      {"unknown key", "B1-S9", {{4, 1}, {6, 2}}, "error 8103"},
      {"4 and 6", "B1-S3", {{4, 1}, {6, 2}}, "result 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.outcome, Split("SP000013", "ST000013", c.skey, c.rows)) << c.name;
  // The parts take the old key with -1 and -2 added, in the order of the rows, and stand where the
  // whole position stood.
  EXPECT_EQ("B1-S1 1/0 B1-S2 2/1 B1-S3-1 4/1 B1-S3-2 6/2", Positions());
}

TEST_F(StrategyPositionsTest, AnUpdateMovesThePositionToAStrategyOfZeroToFive) {
  LogOnB1(true);
  EXPECT_EQ("error 8102", Update("B1-S2", 6));
  // Strategy 3 is valid, so the refusal can come from the key alone.
  EXPECT_EQ("error 8103", Update("B1-S1", 3)) << "the key of another position";
  EXPECT_EQ("result 1", Update("B1-S2", 5));
  // 5 is the upper limit and is accepted, where 6 was not; the quantity and the other positions
  // stay as they were.
  EXPECT_EQ("B1-S1 1/0 B1-S2 2/5 B1-S3 10/2", Positions());
}

}  // namespace
}  // namespace testbroker_test
