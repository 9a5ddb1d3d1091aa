// The option position queries of the staff's pane: the broker's percentages, the summary of
// the executive's accounts with option trades at one of them (an account without a short put
// leaving its value out), one account's trades, and an account the user neither holds nor
// handles refused.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "broker_fixture_for_testing.h"
#include "torviapi/requests/client_position_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"

namespace testbroker_test {
namespace {

class OptionPositionsTest : public BrokerTest {
 protected:
  void SetUp() override {
    broker_.RegisterDevice(kAeUser);
    StartBroker();
    ae_ = Connect(kAeUser, kAePassword);
    ASSERT_TRUE(ae_);
    ASSERT_TRUE(ae_->LogOn("AB01"));
    SessionEvent record;
    ASSERT_TRUE(ae_->WaitForLogonRecord(&record));
  }

  ReplyView Summary(double percentage) {
    CompanyEoSymbolSummaryQueryValueField request;
    request.Percentage = percentage;
    std::strcpy(request.Exchange, "HKF");
    ReplyView reply;
    EXPECT_TRUE(ae_->WaitForReply(ae_->api()->Req_company_eosymbolsummary_queryvalue(&request), &reply));
    return reply;
  }
  ReplyView Detail(const char* account) {
    ClientEosSymbolDetailQueryValueField request;
    std::strcpy(request.AccountID, account);
    request.Percentage = 0.125;
    std::strcpy(request.Exchange, "HKF");
    ReplyView reply;
    EXPECT_TRUE(ae_->WaitForReply(ae_->api()->Req_client_eossymboldetail_queryvalue(&request), &reply));
    return reply;
  }

  std::unique_ptr<TradeClientForTesting> ae_;
};

TEST_F(OptionPositionsTest, TheExecutiveGetsThePercentagesItsAccountsValuesAndOneAccountsTrades) {
  CompanyEopercentageQueryValueField percentages;
  std::strcpy(percentages.Exchange, "HKF");
  ReplyView offered;
  ASSERT_TRUE(ae_->WaitForReply(ae_->api()->Req_company_eopercentage_queryvalue(&percentages), &offered));
  EXPECT_EQ(ListedValues(offered, "Percentage"), "0.15 0.125 0.1 1") << offered.xml;

  const ReplyView summary = Summary(0.15);
  EXPECT_EQ(summary.answer.Get("Percentage"), "0.15") << summary.xml;
  ASSERT_EQ(ListedValues(summary, "AccountID"), "AB01 AB02 AB03") << summary.xml;
  // Two calls sold at 1030 and a put at 330, contract size 50; AB02 sold no put.
  EXPECT_EQ(ListedValues(summary, "TotalShortCallOptionsValue"), "-15450 -9675 0");
  EXPECT_EQ(summary.answer.children()[0].Get("TotalShortPutOptionsValue"), "-2475");
  for (const auto& [name, value] : summary.answer.children()[1].attributes()) {
    EXPECT_NE(name, "TotalShortPutOptionsValue") << summary.xml;
  }
  // At another percentage, in proportion.
  EXPECT_EQ(ListedValues(Summary(1), "TotalShortCallOptionsValue"), "-103000 -64500 0");

  const ReplyView detail = Detail("AB01");
  EXPECT_EQ(detail.answer.Get("AccountID"), "AB01") << detail.xml;
  EXPECT_EQ(detail.answer.Get("Percentage"), "0.125");
  ASSERT_EQ(detail.answer.children().size(), 1u) << detail.xml;
  std::string trades;
  for (const auto& row : detail.answer.children()[0].children()) {
    trades += row.Get("Symbol") + " " + row.Get("BuySell") + " " + row.Get("TradeDate") + ";";
  }
  EXPECT_EQ(trades, "HSI16400CF 2 20240115;HSI17400PF 2 20240116;HSI16600CF 1 20240117;");
  // An account the executive neither holds nor handles.
  EXPECT_EQ(ListedValues(Detail("NOSUCH"), "Symbol"), "error 8003");
}

}  // namespace
}  // namespace testbroker_test
