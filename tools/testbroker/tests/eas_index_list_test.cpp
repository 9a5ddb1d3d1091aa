// The index classes that carry an equilibrium price: the seed's futures classes of an index,
// none of stocks, in the seed's order; and the next answer refused by the fault switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "torviapi/requests/symbol_setting_requests.h"

namespace testbroker_test {
namespace {

using EasIndexListTest = BrokerTest;

TEST_F(EasIndexListTest, TheSeedsIndexFuturesClassesAreListedAndAFaultRefusesTheNextAnswer) {
  std::unique_ptr<TradeClientForTesting> client = LogOnTrader();
  ASSERT_TRUE(client);
  const auto ask = [&] {
    tagSYMBOLCLASS_EAS_LISTALLINDEX request{};
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_symbolclass_eas_listallindex(&request), &reply));
    if (reply.answer.tag() == "ERROR") return std::vector<std::string>{"error " + reply.answer.Get("ErrNo")};
    std::vector<std::string> classes{reply.answer.Get("TotalItem")};
    for (const testbroker::AnswerElement& row : reply.answer.children()) classes.push_back(row.Get("SymbolClass"));
    return classes;
  };
  EXPECT_EQ((std::vector<std::string>{"5", "HSI", "HHI", "MHI", "NQ", "FB"}), ask());
  server().RunControlLine("fail-next-answer SYMBOLCLASS_EAS_LISTALLINDEX 9001");
  EXPECT_EQ((std::vector<std::string>{"error 9001"}), ask());
  EXPECT_EQ(6u, ask().size()) << "only the next answer is refused";
}

}  // namespace
}  // namespace testbroker_test
