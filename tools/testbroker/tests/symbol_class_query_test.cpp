// A symbol class's contract size: by the class the request names, else by the symbol's
// class; an unknown class is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "broker_fixture_for_testing.h"
#include "torviapi/requests/symbol_setting_requests.h"

namespace testbroker_test {
namespace {

using SymbolClassQueryTest = BrokerTest;

// N is deduced from the field, so a text that is too long is cut to N - 1 characters and a shorter
// one is padded with zeros. The last byte is not written.
template <std::size_t N>
void CopyToField(char (&field)[N], const std::string& text) {
  std::strncpy(field, text.c_str(), N - 1);
}

TEST_F(SymbolClassQueryTest, TheContractSizeIsTheNamedClasssElseTheSymbolsClasss) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  struct Case {
    const char* symbol;
    const char* symbol_class;
    const char* outcome;
  };
  // HSIF4 alone answers 50, its own class's size, and with TCH named 100, still under the symbol
  // HSIF4. A named class that is unknown is refused, with no falling back to the symbol's class.
  const Case cases[] = {
      {"TCH300C4", "TCH", "TCH300C4 100"},
      {"HSIF4", "", "HSIF4 50"},
      // The named class holds, whatever the symbol.
      {"HSIF4", "TCH", "HSIF4 100"},
      {"HSIF4", "NOPE", "error 8101"},
      {"NOSUCH", "", "error 8101"},
  };
  for (const Case& c : cases) {
    symbol_request_contract_size_field request;
    CopyToField(request.Symbol, c.symbol);
    CopyToField(request.Exchange, "HKF");
    CopyToField(request.SymbolClass, c.symbol_class);
    request.Action = 1;
    ReplyView reply;
    ASSERT_TRUE(client->WaitForReply(client->api()->Req_symbol_contract_size_request(&request), &reply));
    // Errors and sizes are folded into one text, "error 8101" or "HSIF4 50", so a case needs one
    // expected value.
    const std::string outcome = reply.answer.tag() == "ERROR"
                                    ? "error " + reply.answer.Get("ErrNo")
                                    : reply.answer.Get("Symbol") + " " + reply.answer.Get("ContractSize");
    EXPECT_EQ(c.outcome, outcome) << c.symbol << " of " << c.symbol_class;
  }
}

}  // namespace
}  // namespace testbroker_test
