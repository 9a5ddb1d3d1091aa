// The broker's market-making lists and fair price preview as trader02 asks for them: the
// price feeds and strategies, and a preview from its legs' walk prices, from the quoted
// symbol's own without legs, and refused when nothing has a price.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "answer_rows_for_testing.h"
#include "broker_fixture_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/market_making_requests.h"

namespace testbroker_test {
namespace {

class MarketMakerRequestsTest : public BrokerTest {
 protected:
  void SetUp() override {
    // Logs on with account B1, the same account that Preview puts in each request.
    client_ = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
    ASSERT_TRUE(client_);
  }
  // Fills in the account, symbols and strategy 1. The spreads and the adjustment stay as the
  // record initialises them, so a test sets only those it is about. An empty leg means no leg.
  tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_FIELD Preview(const char* symbol, const char* leg1 = "", const char* leg2 = "") {
    tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_FIELD request;
    testsupport::PutText(request.AccountID, "B1");
    testsupport::PutText(request.Symbol, symbol);
    testsupport::PutText(request.Symbol_1, leg1);
    testsupport::PutText(request.Symbol_2, leg2);
    request.StrategyID = 1;
    return request;
  }
  // "bid/ask" of the preview's answer, or "error N".
  std::string Fair(const tagMARKET_MAKING_PREVIEW_FAIR_BIDASK_FIELD& request, double* bid = nullptr) {
    const auto reply = Ask(*client_, request, &CTorviApi::Req_market_making_preview_fair_bidask);
    // An error answer returns early, so `bid` is then left as the caller had it.
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    if (bid != nullptr) *bid = std::strtod(reply.answer.Get("FairBid").c_str(), nullptr);
    // The prices themselves depend on the walk, so only the difference of ask and bid is compared
    // as text; a test that needs the level takes it through `bid`.
    const double spread = std::strtod(reply.answer.Get("FairAsk").c_str(), nullptr) -
                          std::strtod(reply.answer.Get("FairBid").c_str(), nullptr);
    // Adding 0.5 before the cast rounds to the nearest whole number, so a difference of 4.9999
    // from decimal text gives 5, not 4. This holds for spreads that are not negative.
    return "spread " + std::to_string(static_cast<int>(spread + 0.5));
  }

  std::unique_ptr<testsupport::TradeClientForTesting> client_;
};

TEST_F(MarketMakerRequestsTest, TheFeedsAndStrategiesAreListed) {
  EXPECT_EQ("1:11:HKF 2:12:NHK 3:13:IB",
            Rows(Ask(*client_, tagMM_PRICEFEED_LISTALL{}, &CTorviApi::Req_mm_pricefeed_listall),
                 {"Src_ID", "MM_Feed_ID", "Description"}));
  EXPECT_EQ("3:2:Spread over two legs 12:1:Follow one leg",
            Rows(Ask(*client_, tagMM_STRATEGY_LISTALL_FIELD{}, &CTorviApi::Req_mm_strategy_listall),
                 {"StrategyID", "SymbolInUse", "StrategyDesc"}));
}

TEST_F(MarketMakerRequestsTest, APreviewQuotesAroundItsLegsWithTheSpreadsAndTheAdjustment) {
  // Only the first leg has a price. The bid spread of 2 and the ask spread of 3 add up to the
  // expected 5.
  auto request = Preview("HSIF4", "HSIF4", "NOSUCH");
  request.BidSpread = 2;
  request.AskSpread = 3;
  double plain = 0;
  EXPECT_EQ("spread 5", Fair(request, &plain)) << "five ticks of one point; an unknown leg is left out";
  // The adjustment moves bid and ask alike: the spread stays 5 while the bid rises by 10.
  request.Adjustment = 10;
  double adjusted = 0;
  EXPECT_EQ("spread 5", Fair(request, &adjusted));
  EXPECT_NEAR(10, adjusted - plain, 1e-6) << "the walk stands still between the two asks";
  // With no spreads set, bid and ask coincide, hence 0.
  EXPECT_EQ("spread 0", Fair(Preview("HHIF4"))) << "no legs: the symbol's own price";
  // Neither the quoted symbol nor its leg has a price, so there is nothing to fall back on.
  EXPECT_EQ("error 8411", Fair(Preview("NOSUCH", "NOSUCH2")));
}

}  // namespace
}  // namespace testbroker_test
