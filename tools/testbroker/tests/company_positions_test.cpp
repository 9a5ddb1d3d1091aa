// The broker's own positions per exchange: the seed's lines of the exchange asked, with the
// class, type, expiry and side of their symbol, the previous-day net and the running totals;
// NHK symbols as exchange, commodity and contract; nothing for another exchange.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "broker_fixture_for_testing.h"
#include "torviapi/requests/voucher_credit_requests.h"

namespace testbroker_test {
namespace {

using CompanyPositionsTest = BrokerTest;

TEST_F(CompanyPositionsTest, EachExchangeAnswersItsSeedLinesWithTheirSymbolsTermsAndTotals) {
  std::unique_ptr<TradeClientForTesting> client = LogOn(kAeUser, kAePassword, "AB01");
  ASSERT_TRUE(client);
  const auto ask = [&client](const char* exchange) {
    CompanyPositionQueryValueField request{};
    std::strncpy(request.Exchange, exchange, sizeof(request.Exchange) - 1);
    ReplyView reply;
    EXPECT_TRUE(client->WaitForReply(client->api()->Req_company_position_queryvalue(&request), &reply));
    return reply;
  };
  const ReplyView hkf = ask("HKF");
  EXPECT_EQ(ListedValues(hkf, "Symbol"), "HSIF4 HSIG4 HHIF4 HSI16400CF HSI16600CF HSI16400PF HSI16400CG TCH300C4");
  EXPECT_EQ(ListedValues(hkf, "SymbolType"), "1 1 1 2 2 2 2 2");
  EXPECT_EQ(ListedValues(hkf, "StockSymbol"), "0 0 0 0 0 0 0 1");
  EXPECT_EQ(ListedValues(hkf, "CallOptions"), "0 0 0 1 1 0 1 1");
  EXPECT_EQ(ListedValues(hkf, "SymbolClass"), "HSI HSI HHI HSIO HSIO HSIO HSIO TCH");
  ASSERT_FALSE(hkf.answer.children().empty());
  const auto& first = hkf.answer.children().front();
  EXPECT_EQ(first.Get("ExpiryDate"), "20240228");
  EXPECT_EQ(first.Get("PrevNet"), "8");
  EXPECT_EQ(first.Get("TotalLong"), "42") << "12 of the day before and 30 today";
  EXPECT_EQ(first.Get("TotalShort"), "14");
  EXPECT_EQ(first.Get("LongQty"), "30");
  EXPECT_EQ(first.Get("ShortQty"), "10");

  const ReplyView nhk = ask("NHK");
  EXPECT_EQ(ListedValues(nhk, "Exchange"), "CME CME CME CME");
  EXPECT_EQ(ListedValues(nhk, "Commodity"), "NQ NQ QNO QNO");
  EXPECT_EQ(ListedValues(nhk, "Contract"), "2403 2406 2403\\C17300 2403\\P17300");
  EXPECT_EQ(ListedValues(nhk, "Symbol"), "") << "no Symbol attribute";
  EXPECT_EQ(ListedValues(nhk, "PrevNet"), "1 0 1 -2");

  EXPECT_EQ(ask("EO").answer.children().size(), 0u);
  EXPECT_EQ(ask("EO").answer.Get("TotalItem"), "0");
}

}  // namespace
}  // namespace testbroker_test
