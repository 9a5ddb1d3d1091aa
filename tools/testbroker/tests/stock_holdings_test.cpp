// The broker's stock holdings as trader02 asks for them on account B1: the seeded holdings,
// a class the seed lacks among them, the shares free to cover a call, and covers accepted up
// to those shares and refused above them.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_server.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/client_position_requests.h"

namespace testbroker_test {
namespace {

// Asks the broker about stock holdings through one logged-on client and turns each reply into a
// short string, so that a test compares a whole answer in one line. An error reply becomes "error"
// and its number. Covers change what the broker holds, so the second test reads the free shares,
// places its covers in a fixed order and then reads the holdings again.
class StockHoldingsTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kSecondTrader, kSecondTraderPassword, "B1");
    ASSERT_TRUE(client_);
  }

  // "class hold/cover" for each row of the holding query.
  std::string Holdings(const std::string& account = "B1") {
    tagCLIENT_STOCKHOLDING_QUERYVALUE request;
    testsupport::PutText(request.AccountID, account);
    const ReplyView reply = Wait(client_->api()->Req_client_stockholding_queryvalue(&request));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string rows;
    // The rows sit one level down, inside sections, so two loops are needed; the sections
    // themselves leave no trace in the text.
    for (const auto& section : reply.answer.children()) {
      for (const auto& row : section.children()) {
        rows += (rows.empty() ? "" : " ") + row.Get("SymbolClass") + " " + row.Get("HoldShare") + "/" +
                row.Get("CoverShare");
      }
    }
    return rows;
  }
  std::string Available(const std::string& symbol) {
    client_covercall_queryavailable_field request;
    testsupport::PutText(request.AccountID, "B1");
    testsupport::PutText(request.Symbol, symbol);
    const ReplyView reply = Wait(client_->api()->Req_client_covercall_queryavailable(&request));
    return reply.answer.tag() == "ERROR" ? "error " + reply.answer.Get("ErrNo") : reply.answer.Get("AvailableQty");
  }
  std::string Cover(const std::string& symbol, int quantity) {
    tagCLIENT_COVERCALL_REQUESTCREATE request;
    testsupport::PutText(request.AccountID, "B1");
    testsupport::PutText(request.Symbol, symbol);
    testsupport::PutText(request.OrderNo, "O1");
    testsupport::PutText(request.TradeNo, "T1");
    request.CoverQty = quantity;
    return ResultOrError(Wait(client_->api()->Req_client_covercall_requestcreate(&request)));
  }
};

TEST_F(StockHoldingsTest, TheQueryListsTheSeededHoldingsOfTheUsersOwnAccountOnly) {
  EXPECT_EQ("TCH 2000/500 XYZ 300/0", Holdings());
  EXPECT_EQ("error 8003", Holdings("A1")) << "another user's account";
}

TEST_F(StockHoldingsTest, CoversDrawOnTheSharesNotYetCoveredAndAreRefusedAboveThem) {
  // 2000 shares held less 500 covered leaves 1500.
  EXPECT_EQ("1500", Available("TCH300C4")) << "the call's class holding, less what is covered";
  EXPECT_EQ("0", Available("HSIF4")) << "no holding of that class";
  // The order matters, as accepted covers lower what is left. 1600 exceeds the 1500 free, and zero
  // and negative quantities are refused too. 1000 leaves 500, so 501 is one too many and 500 takes
  // exactly the rest.
  struct Case {
    int quantity;
    const char* answer;
  } cases[] = {{1600, "error 8401"}, {0, "error 8401"},   {-5, "error 8401"},
               {1000, "result 1"},   {501, "error 8401"}, {500, "result 1"}};
  for (const Case& c : cases) EXPECT_EQ(c.answer, Cover("TCH300C4", c.quantity)) << c.quantity;
  // Asks with another call of the same class: the shares are counted by class, so covers made for
  // TCH300C4 use them up for this one too.
  EXPECT_EQ("0", Available("TCH320C4"));
  // 500 + 1000 + 500 = 2000 covered; the refused requests added nothing, and the other class is
  // unchanged.
  EXPECT_EQ("TCH 2000/2000 XYZ 300/0", Holdings());
}

}  // namespace
}  // namespace testbroker_test
