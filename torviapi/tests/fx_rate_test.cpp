// Exchange rates: conversion both ways and through the base currency, the no-value marker
// for every factor that cannot be known, and the model that follows the rate pushes.
// Factors are IEEE double quotients of the stored rates, compared with the same division.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context/fx_rate_result.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/trade_push_records.h"

namespace context_test {
namespace {

// The cases compare this marker with EXPECT_EQ, so it has to be a value that equals itself; a NaN
// would fail each comparison even when the table returned it correctly.
constexpr double kNoRate = FxRateResult::kNoRate;
using Table = boost::shared_ptr<const FxRateResult>;

TEST(FxRateResultTest, DirectCrossAndEqualCurrencyFactors) {
  // The third field is the price of one unit of the currency in its exchange's base: HKD for HKF
  // rows, USD for NHK rows. So HKF CNY 1.08 answers CNY to HKD directly, and NHK HKD 0.128 answers
  // HKD to USD. OTHER has a CNY rate but no known base, which makes the rate unusable.
  const FxRateResult table = TableOf({{"HKF", "CNY", 1.08},
                                      {"HKF", "USD", 7.8},
                                      {"NHK", "HKD", 0.128},
                                      {"NHK", "JPY", 0.0067},
                                      {"HKF", "ZERO", 0.0},
                                      {"NHK", "NEG", -0.5},
                                      {"OTHER", "CNY", 2.0}});
  struct Case {
    const char* exchange;
    const char* from;
    const char* to;
    double expected;
  };
  // From a currency to the base the stored rate is the factor, from the base to a currency it is 1
  // divided by the rate, and between two others it is the quotient of both rates: CNY to USD on
  // HKF is 1.08 / 7.8, about 0.138. Equal currencies give 1.0 before any lookup matters, as the
  // exchange ANY has no rows at all.
  const Case cases[] = {
      {"HKF", "CNY", "HKD", 1.08},
      {"HKF", "CNY", "USD", 1.08 / 7.8},
      {"HKF", "HKD", "USD", 1.0 / 7.8},
      {"NHK", "JPY", "USD", 0.0067},
      {"NHK", "USD", "HKD", 1.0 / 0.128},
      {"NHK", "JPY", "HKD", 0.0067 / 0.128},
      {"HKF", "USD", "USD", 1.0},
      {"ANY", "EUR", "EUR", 1.0},
      // What cannot be known is the marker, never 1.0 or 0.0.
      {"HKF", "EUR", "HKD", kNoRate},
      {"NHK", "EUR", "HKD", kNoRate},
      {"OTHER", "CNY", "HKD", kNoRate},
      {"HKF", "CNY", "EUR", kNoRate},
      {"NHK", "HKD", "EUR", kNoRate},
      // A pushed rate of 0 (an empty CurrencyRate) or below is no rate, directly or across.
      {"HKF", "ZERO", "HKD", kNoRate},
      {"HKF", "ZERO", "USD", kNoRate},
      {"NHK", "NEG", "USD", kNoRate},
      {"NHK", "NEG", "HKD", kNoRate},
  };
  for (const Case& c : cases) {
    // The comparison is exact, without a tolerance. It holds while the table does one division of
    // the stored rates; multiplying by a precomputed inverse could round differently in the last
    // bit and fail here.
    EXPECT_EQ(table.GetFxRate(c.exchange, c.from, c.to), c.expected) << c.exchange << " " << c.from << " -> " << c.to;
  }
  // A zero rate to divide by, or a cross without the target's rate.
  const FxRateResult zero_usd = TableOf({{"HKF", "CNY", 1.08}, {"HKF", "USD", 0.0}});
  // Here the source rate is good and the divisor is 0, so an unguarded 1.08 / 0.0 would yield
  // infinity instead of the marker.
  EXPECT_EQ(zero_usd.GetFxRate("HKF", "CNY", "USD"), kNoRate);
  const FxRateResult no_usd = TableOf({{"HKF", "CNY", 1.08}});
  EXPECT_EQ(no_usd.GetFxRate("HKF", "CNY", "USD"), kNoRate);
}

TEST(FxRateResultTest, ReadyOnlyWithExactlyTheExpectedRates) {
  FxRateResult table = TableOf({{"HKF", "CNY", 1.08}});
  // One rate is stored but no expected numbers have been set, and that alone does not make a table
  // ready.
  EXPECT_FALSE(table.HasBeenReady());
  // Two HKF rates and one NHK rate are now expected while the table holds one and none, so both
  // sides still fall short.
  table.SetHKFForexNumber(2);
  table.SetNHKForexNumber(1);
  EXPECT_FALSE(table.HasBeenReady());
  // The test keeps ownership of these records and passes plain pointers, which lets it change the
  // USD record and hand it in a second time below.
  std::unique_ptr<tagFOREX_RATE_PUSH_RSP> usd(RatePush("HKF", "USD", 7.8));
  std::unique_ptr<tagFOREX_RATE_PUSH_RSP> hkd(RatePush("NHK", "HKD", 0.128));
  std::unique_ptr<tagFOREX_RATE_PUSH_RSP> eur(RatePush("HKF", "EUR", 9.1));
  table.HandleForexRate(usd.get());
  table.HandleForexRate(hkd.get());
  EXPECT_TRUE(table.HasBeenReady());
  // A second rate of a currency replaces the first.
  usd->CurrencyRate = 7.7;
  table.HandleForexRate(usd.get());
  // The repeated USD rate must not be counted twice: HKF still holds CNY and USD, two as expected.
  EXPECT_TRUE(table.HasBeenReady());
  EXPECT_EQ(table.GetFxRate("HKF", "USD", "HKD"), 7.7);
  // EUR is a third HKF currency against an expected two. Readiness asks for equality, so a surplus
  // ends it just as a shortage does.
  table.HandleForexRate(eur.get());
  EXPECT_FALSE(table.HasBeenReady());
  // A clone is a table of its own.
  auto clone = table.Clone();
  // The clone took over the three HKF rates, so raising its expected number to 3 makes it ready,
  // while the original still expects 2 and stays unready.
  clone->SetHKFForexNumber(3);
  EXPECT_TRUE(clone->HasBeenReady());
  EXPECT_FALSE(table.HasBeenReady());
}

class FxRateModelTest : public ContextModelTest {
 protected:
  // Each answer adds one entry to the collector, so its size tells how often this requester was
  // answered.
  void Ask(ContextAPISession* session, Received<Table>& into) {
    OnUi([&] { api()->RequestFxRate(session->AsWeakPtr(), FROM_HERE, CollectInto(into)); });
  }
  void AnswerCurrencies(const SentRequest& request, std::vector<std::string> currencies) {
    auto* answer = new tagACCOUNT_CURRENCY_LIST_RSP;
    answer->TotalItem = static_cast<int>(currencies.size());
    answer->Items = new tagACCOUNT_CURRENCY_LIST_RSP::_ItemDataStream[currencies.size()]();
    // string::copy writes no terminating zero. A short code such as USD is ended by what the
    // value-initialised item already holds, so the parentheses after the array's new expression
    // matter.
    for (size_t index = 0; index < currencies.size(); ++index) currencies[index].copy(answer->Items[index].Currency, 9);
    Answer(request.reference, answer);
  }
  // Reduces the sent requests to their rate subscriptions, in sending order. The text is cut
  // before the closing "/>", which is why the expected strings end right after the quote of
  // Action.
  static std::vector<std::string> Registrations(const std::vector<SentRequest>& sent) {
    std::vector<std::string> registrations;
    for (const SentRequest& request : sent) {
      if (request.message != "FOREX_RATE_PUSH") continue;
      const size_t at = request.xml.find("<FOREX_RATE_PUSH");
      registrations.push_back(request.xml.substr(at, request.xml.find("/>", at) - at));
    }
    return registrations;
  }
};

TEST_F(FxRateModelTest, FollowsTheRatePushesAndAnswersEveryRequesterOnceComplete) {
  ContextAPISession* first_caller = NewSession();
  ContextAPISession* second_caller = NewSession();
  Received<Table> first, second;
  Ask(first_caller, first);
  Ask(second_caller, second);
  std::vector<SentRequest> sent = Sent();
  // Two callers have asked, yet each subscription shows up once. The two HKF rates are requested
  // without waiting for the currency list, whereas the NHK ones depend on it.
  EXPECT_EQ(Registrations(sent),
            (std::vector<std::string>{R"(<FOREX_RATE_PUSH Exchange="HKF" Currency="CNY" Action="1")",
                                      R"(<FOREX_RATE_PUSH Exchange="HKF" Currency="USD" Action="1")"}));
  // This points into the vector held in sent, so that vector has to outlive the answer given
  // below.
  const SentRequest* currency_list = nullptr;
  for (const SentRequest& request : sent) {
    if (request.message == "ACCOUNT_CURRENCY_LIST") currency_list = &request;
  }
  ASSERT_NE(currency_list, nullptr);
  AnswerCurrencies(*currency_list, {"HKD", "USD", "JPY"});
  // USD is in the list but gets no NHK subscription, being the base of those rates. That leaves
  // four rates to wait for: two from HKF and two from NHK.
  EXPECT_EQ(Registrations(Sent()),
            (std::vector<std::string>{R"(<FOREX_RATE_PUSH Exchange="NHK" Currency="HKD" Action="1")",
                                      R"(<FOREX_RATE_PUSH Exchange="NHK" Currency="JPY" Action="1")"}));

  Push(BT_FOREX_RATE_PUSH, RatePush("HKF", "CNY", 1.08));
  Push(BT_FOREX_RATE_PUSH, RatePush("HKF", "USD", 7.8));
  Push(BT_FOREX_RATE_PUSH, RatePush("NHK", "HKD", 0.128));
  // Three of the four rates are in, and nobody is answered with a partial table.
  EXPECT_EQ(first.size(), 0u);
  Push(BT_FOREX_RATE_PUSH, RatePush("NHK", "JPY", 0.0067));
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(first.threads[0], ui_thread());
  // Comparing the shared pointers shows that both requesters receive the same table object, not
  // equal copies.
  EXPECT_EQ(first.results[0], second.results[0]);
  EXPECT_EQ(first.results[0]->GetFxRate("NHK", "JPY", "HKD"), 0.0067 / 0.128);

  // While complete, each push answers every requester again; a late requester is answered
  // at once, without a new subscription.
  Push(BT_FOREX_RATE_PUSH, RatePush("HKF", "USD", 7.75));
  ASSERT_EQ(first.size(), 2u);
  // The result delivered earlier still says 7.8 after the push of 7.75. A table that has been
  // handed out is not altered; the new rate arrives in another one.
  EXPECT_EQ(first.results[0]->GetFxRate("HKF", "USD", "HKD"), 7.8);
  EXPECT_EQ(first.results[1]->GetFxRate("HKF", "USD", "HKD"), 7.75);
  Received<Table> late;
  Ask(NewSession(), late);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(late.size(), 1u);
}

// The table waits for the fixed HKF pair plus the listed currencies other than USD. With HKD alone
// listed that is 2 + 1 = 3 rates, and the third push completes it.
TEST_F(FxRateModelTest, ACurrencyListWithoutUsdStillCompletesTheTable) {
  ContextAPISession* session = NewSession();
  Received<Table> got;
  Ask(session, got);
  for (const SentRequest& request : Sent()) {
    if (request.message == "ACCOUNT_CURRENCY_LIST") AnswerCurrencies(request, {"HKD"});
  }
  // The single new subscription is the one for HKD on NHK.
  EXPECT_EQ(Registrations(Sent()).size(), 1u);
  Push(BT_FOREX_RATE_PUSH, RatePush("HKF", "CNY", 1.08));
  Push(BT_FOREX_RATE_PUSH, RatePush("HKF", "USD", 7.8));
  Push(BT_FOREX_RATE_PUSH, RatePush("NHK", "HKD", 0.128));
  EXPECT_EQ(got.size(), 1u);
}

}  // namespace
}  // namespace context_test
