// The cash balance tab's requests as trader01 makes them on A1: the cash balance list of each
// market by currency with the pending amounts of the account's vouchers, and the client's
// withdrawal of a pending voucher (VoucherStatus 4), pushed to the account's subscribers and
// answered with or without the voucher number as the switch says.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_server.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;

// The vouchers made in SetUp are numbered in the order of its lines: CV1001 is the futures deposit
// of 500 and CV1002 the withdrawal of 300. The tests name them by these numbers, so a voucher put
// in front would shift them.
class CashBalancesTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOnTrader();
    ASSERT_TRUE(client_);
    // A pending deposit and withdrawal of the futures market, and a deposit of the stock
    // options one.
    for (const char* line :
         {"create-voucher A1 FIO 1 500", "create-voucher A1 FIO 2 300", "create-voucher A1 EO 11 50"}) {
      // rfind from position 0 tests for a prefix: a line the broker refuses starts with "error:"
      // and so fails here, before a test counts on the voucher.
      ASSERT_EQ(server().RunControlLine(line).rfind("create-voucher: CV", 0), 0u) << line;
    }
  }

  // "currency unsettled/unpresented" of each row.
  std::string Balances(const std::string& type, const std::string& currency = "", const std::string& account = "A1") {
    // An empty currency asks for all the currencies of the market; a named one leaves its row
    // alone, or no row when the market lacks it.
    tagCLIENT_CASHBALANCE_LIST request;
    PutText(request.AccountID, account);
    PutText(request.AccountType, type);
    PutText(request.Currency, currency);
    const ReplyView reply = Wait(client_->api()->Req_client_cashbalance_list(&request));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string rows;
    for (const auto& row : reply.answer.children()) {
      // std::stoi keeps the whole part of an amount, so the expected rows need no decimals; it
      // throws on text that does not begin with a number, which fails the test.
      rows += (rows.empty() ? "" : " ") + row.Get("Currency") + " " + std::to_string(std::stoi(row.Get("Unsettled"))) +
              "/" + std::to_string(std::stoi(row.Get("Unpresented")));
    }
    return rows;
  }

  // The type sent is 1 whichever voucher is named; CV1002 was created with type 2 and its
  // withdrawal is accepted all the same.
  ReplyView Withdraw(const std::string& voucher_no) {
    ClientVoucherRequestHandleField request;
    PutText(request.AccountID, "A1");
    PutText(request.VoucherNo, voucher_no);
    PutText(request.RequestBy, kTrader);
    request.VoucherType = 1;
    request.VoucherStatus = 4;
    return Wait(client_->api()->Req_client_voucher_requesthandle(&request));
  }

  // Its address is the key under which the push is registered and unregistered; its value is not
  // used.
  int visitor_ = 0;
};

// In the first row the withdrawal of 300 stands as unsettled and the deposit of 500 as
// unpresented, giving "HKD 300/500"; the type 11 voucher counts as a deposit in EO. A currency the
// market lacks gives an empty list, while an unknown market and an account the login may not ask
// for give errors.
TEST_F(CashBalancesTest, EachMarketListsItsCurrenciesWithThePendingAmounts) {
  const struct {
    const char* type;
    const char* currency;
    const char* account;
    const char* rows;
  } kCases[] = {
      {"FIO", "", "A1", "HKD 300/500 USD 0/0 CNY 0/0"},
      {"EO", "", "A1", "HKD 0/50 CNY 0/0"},
      {"GFIO", "", "A1", "HKD 0/0 USD 0/0 CNY 0/0"},
      {"FIO", "USD", "A1", "USD 0/0"},
      {"FIO", "EUR", "A1", ""},
      {"EO", "", "S1", "HKD 0/0 CNY 0/0"},
      {"XX", "", "A1", "error 8102"},
      {"FIO", "", "B1", "error 8003"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.rows, Balances(c.type, c.currency, c.account)) << c.type << " " << c.account;
}

TEST_F(CashBalancesTest, AClientWithdrawsAPendingVoucherWithAPushAndTheSwitchDropsTheNumber) {
  broadcast_.RegistClientVoucherPush("A1", &visitor_,
                                     [](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {});
  std::size_t cursor = 0;
  ReplyView push;
  // The first push document answers the registration. Waiting for it moves the cursor past it, so
  // the next wait finds the push of the withdrawal and not this one.
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_VOUCHER_PUSH", &push, &cursor));
  const ReplyView withdrawn = Withdraw("CV1001");
  EXPECT_EQ("1", withdrawn.answer.Get("Result")) << withdrawn.xml;
  EXPECT_EQ("CV1001", withdrawn.answer.Get("VoucherNo"));
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_VOUCHER_PUSH", &push, &cursor));
  EXPECT_EQ("CV1001", push.answer.Get("VoucherNo"));
  EXPECT_EQ("4", push.answer.Get("VoucherStatus"));
  EXPECT_EQ("HKD 300/0 USD 0/0 CNY 0/0", Balances("FIO")) << "the deposit is no longer pending";
  // The first withdrawal took the voucher out of the pending state, so the same request is now
  // refused.
  EXPECT_EQ("8302", Withdraw("CV1001").answer.Get("ErrNo")) << "only a pending voucher";

  EXPECT_EQ("error: voucher-handle-without-number: expected on or off",
            server().RunControlLine("voucher-handle-without-number maybe"));
  EXPECT_EQ("voucher-handle-without-number: on", server().RunControlLine("voucher-handle-without-number on"));
  const ReplyView bare = Withdraw("CV1002");
  EXPECT_EQ("1", bare.answer.Get("Result"));
  // The raw text is searched so that a number sent empty would not pass for one left out.
  EXPECT_EQ(bare.xml.find("VoucherNo"), std::string::npos) << bare.xml;
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_VOUCHER_PUSH", &push, &cursor));
  EXPECT_EQ("CV1002", push.answer.Get("VoucherNo")) << "the voucher changed all the same";
  EXPECT_EQ("HKD 0/0 USD 0/0 CNY 0/0", Balances("FIO"));
  EXPECT_EQ("voucher-handle-without-number: off", server().RunControlLine("voucher-handle-without-number off"));
  // Unregistered while visitor_ still exists: the broadcast manager belongs to the base fixture
  // and outlives this class's members.
  broadcast_.UnregisterVistorBroadcast(&visitor_);
}

}  // namespace
}  // namespace testbroker_test
