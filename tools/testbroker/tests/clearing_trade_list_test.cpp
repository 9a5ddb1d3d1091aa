// The clearing trades of a day: the seed's day for any date asked, each row dated with it and
// carrying the seeded attributes; a date that is no day is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "broker_fixture_for_testing.h"
#include "torviapi/requests/symbol_setting_requests.h"

namespace testbroker_test {
namespace {

using ClearingTradeListTest = BrokerTest;

TEST_F(ClearingTradeListTest, AnyDayGetsTheSeededTradesAndADateThatIsNoDayIsRefused) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  const auto& seeded = seed().clearing_trades;
  ASSERT_GT(seeded.size(), 16u);
  struct Case {
    const char* date;
    std::string outcome;
  };
  const Case cases[] = {
      {"2026-12-20", std::to_string(seeded.size())},
      {"2024-02-29", std::to_string(seeded.size())},
      {"2024-02-30", "error 8102"},
      {"0000-00-00", "error 8102"},
      {"20261220", "error 8102"},
  };
  for (const Case& c : cases) {
    tagSYMBOL_CLEARINGTRADE_LIST request{};
    std::strncpy(request.TradeDate, c.date, sizeof(request.TradeDate) - 1);
    ReplyView reply;
    ASSERT_TRUE(client->WaitForReply(client->api()->Req_symbol_clearingtrade_list(&request), &reply));
    const std::string outcome = reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo")
                                                              : std::to_string(reply.answer.children().size());
    EXPECT_EQ(c.outcome, outcome) << c.date;
    if (reply.answer.tag() == "ERROR") continue;
    const auto& first = reply.answer.children().front();
    EXPECT_EQ(first.Get("Date"), c.date);
    EXPECT_EQ(first.Get("TradeNo"), seeded.front().attributes.at(2).second);
    EXPECT_EQ(reply.answer.children().back().Get("TradeType"), "17");
  }
}

}  // namespace
}  // namespace testbroker_test
