// The broker's margin preview requests as trader01 asks for them on account A1: the positions
// of one margin account type (the carried-over lots as OfficeType 0, in the answer's one
// section), and a portfolio's margin from the seed's rates, the error symbol refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_server.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/symbol_setting_requests.h"

namespace testbroker_test {
namespace {

class MarginPreviewRequestsTest : public ClientTest {
 protected:
  // A fatal failure here makes gtest skip the test body, so the helpers below can use client_
  // without checking it.
  void SetUp() override {
    client_ = LogOnTrader();
    ASSERT_TRUE(client_);
  }

  // "symbol office/side/qty@price date" of each position, or the error.
  std::string Positions(const std::string& account, int type) {
    client_position_queryvalue_field request;
    testsupport::PutText(request.AccountID, account);
    request.MarginAccountType = type;
    const ReplyView reply = Wait(client_->api()->request_client_position_queryvalue(&request));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string rows;
    for (const auto& section : reply.answer.children()) {
      for (const auto& row : section.children()) {
        rows += (rows.empty() ? "" : " ") + row.Get("Symbol") + " " + row.Get("OfficeType") + "/" + row.Get("BuySell") +
                "/" + row.Get("Qty") + "@" + row.Get("Price") + " " + row.Get("TradeDate");
      }
    }
    return rows;
  }

  // "ClientMargin/EqtHKD_MaxMargin/TransactionAmount" of the preview, or the error.
  std::string Preview(int type, const std::vector<std::pair<const char*, int>>& orders) {
    // Sized once and kept in scope until the reply has arrived, because the request holds only a
    // raw pointer to these rows and their count.
    std::vector<client_trade_previewportfolio_row> rows(orders.size());
    for (size_t i = 0; i < orders.size(); ++i) {
      testsupport::PutText(rows[i].Symbol, orders[i].first);
      testsupport::PutText(rows[i].Price, "10");
      rows[i].Qty = orders[i].second;
      rows[i].BuySell = 1;
    }
    client_trade_previewportfolio_field request;
    testsupport::PutText(request.AccountID, "A1");
    request.MarginAccountType = type;
    request.RowCount = static_cast<int>(rows.size());
    request.Rows = rows.data();
    const ReplyView reply = Wait(client_->api()->request_client_trade_previewportfolio(&request));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    return reply.answer.Get("MarginAccountType") + ": " + reply.answer.Get("ClientMargin") + "/" +
           reply.answer.Get("EqtHKD_MaxMargin") + "/" + reply.answer.Get("TransactionAmount");
  }
};

TEST_F(MarginPreviewRequestsTest, PositionsOfOneMarginTypeListTheCarriedOverLotsInOneSection) {
  // The command's B and S come back as BuySell 1 and 2, and its dashed date as 20240313. The two
  // positions fall under different margin types, so each query below must leave the other one out.
  server().RunControlLine("open-position A1 HSIH4 B 2 17200 2024-03-13");
  server().RunControlLine("open-position A1 TCH300C4 S 3 6.5 2024-03-14");
  EXPECT_EQ(Positions("A1", 0), "HSIH4 0/1/2@17200 20240313");
  EXPECT_EQ(Positions("A1", 1), "TCH300C4 0/2/3@6.5 20240314") << "a stock option is type 1";
  // A type without positions is answered with no rows, not with an error.
  EXPECT_EQ(Positions("A1", 4), "");
  EXPECT_EQ(Positions("B1", 0), "error 8003") << "another user's account";
}

TEST_F(MarginPreviewRequestsTest, APortfolioIsAnsweredWithTheClassRatesAndTheErrorSymbolRefused) {
  EXPECT_EQ(Preview(0, {{"HSIH4", 2}, {"MHIH4", 1}}), "0: 286000/286000/0");
  // 3,200 x 0.8 = 2560 for both margins, and one contract at price 10 over 100 shares = 1000 for
  // the amount.
  EXPECT_EQ(Preview(1, {{"TCH300C4", 1}}), "1: 2560/2560/1000") << "TCH's 3,200 at 0.8, and 10 x 100 shares";
  // HSIH4 was accepted above, so MHIJ4 causes the error, and one such row refuses the whole
  // portfolio. An unknown symbol gets a different number, 8101.
  EXPECT_EQ(Preview(0, {{"HSIH4", 1}, {"MHIJ4", 1}}), "error 8106");
  EXPECT_EQ(Preview(0, {{"NOSUCH", 1}}), "error 8101");
}

}  // namespace
}  // namespace testbroker_test
