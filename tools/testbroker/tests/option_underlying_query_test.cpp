// The future an option chain follows: the underlying of the class's series of that month,
// with its last price; a class or month without series is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/price_walk.h"
#include "torviapi/requests/symbol_setting_requests.h"

namespace testbroker_test {
namespace {

using OptionUnderlyingQueryTest = BrokerTest;

// N is deduced from the array, so a plain pointer doesn't compile. Longer text is cut to N - 1
// characters and the last byte is left as it was, so the field has to start out zeroed.
template <std::size_t N>
void Copy(char (&field)[N], const std::string& text) {
  std::strncpy(field, text.c_str(), N - 1);
}

TEST_F(OptionUnderlyingQueryTest, AChainsMonthNamesItsFuture) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  // Checked first, so that a seed without the future isn't mistaken for a failing query.
  const testbroker::SeedSymbol* future = seed().FindSymbol("HSIF4");
  ASSERT_NE(nullptr, future);
  struct Case {
    const char* symbol_class;
    const char* month;
    std::string outcome;
  };
  // The second row has a known class in a month without series, the third an unknown class; both
  // get the same error number.
  const Case cases[] = {
      {"HSIO", "202402", "HSIF4"},
      {"HSIO", "209912", "error 8101"},
      {"NOPE", "202402", "error 8101"},
  };
  for (const Case& c : cases) {
    tagSYMBOL_OPTIONS_UNDERLYINGFUTURES request;
    Copy(request.Exchange, "HKF");
    Copy(request.Market, "HKF");
    Copy(request.SymbolClass, c.symbol_class);
    Copy(request.Month, c.month);
    ReplyView reply;
    ASSERT_TRUE(client->WaitForReply(client->api()->Req_symbol_options_underlyingfutures(&request), &reply));
    // Folds an answer and a refusal into one string, so one column of the table can expect either.
    const std::string outcome =
        reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : reply.answer.Get("Symbols");
    EXPECT_EQ(c.outcome, outcome) << c.symbol_class << " " << c.month;
    // Only its presence is checked, not its value.
    if (reply.answer.tag() != "ERROR") EXPECT_FALSE(reply.answer.Get("Last").empty());
  }
}

}  // namespace
}  // namespace testbroker_test
