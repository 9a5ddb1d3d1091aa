// The broker's cash vouchers as ae01 asks for them: the lists of the user's own accounts,
// the decisions with their pushes and refusals, the switches that fail a decision and
// create a voucher, and the handling AEs.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_server.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/ae_cash_voucher_requests.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"

namespace testbroker_test {
namespace {

// The tests run on the seed's vouchers, CV0001 to CV0010, and change them through Decide. StatusOf
// asks for the list anew, so it checks what the broker keeps and not merely what a decision was
// answered.
class CashVouchersTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kAeUser, kAePassword, "AB01");
    ASSERT_TRUE(client_);
  }

  // An empty argument leaves that filter out, so List() gives the vouchers of all the user's
  // accounts.
  ReplyView List(const std::string& account = "", const std::string& from = "", const std::string& to = "") {
    ClientCashVoucherListField request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.VoucherDateFrom, from);
    testsupport::PutText(request.VoucherDateTo, to);
    return Wait(client_->api()->Req_client_cashvoucher_list(&request));
  }

  // No account is sent, unlike in a client's own withdrawal: the broker finds the voucher by its
  // number.
  ReplyView Decide(const std::string& voucher_no, int type, int status) {
    ClientVoucherRequestHandleField request;
    testsupport::PutText(request.VoucherNo, voucher_no);
    testsupport::PutText(request.RequestBy, kAeId);
    request.VoucherType = type;
    request.VoucherStatus = status;
    return Wait(client_->api()->Req_client_voucher_requesthandle(&request));
  }

  std::string StatusOf(const std::string& voucher_no) {
    const ReplyView all = List();
    for (const auto& row : all.answer.children()) {
      if (row.Get("VoucherNo") == voucher_no) return row.Get("Status");
    }
    // A voucher missing from the list gives a word that no status equals, so a comparison with a
    // status fails plainly.
    return "none";
  }
};

TEST_F(CashVouchersTest, TheListsHoldTheUsersOwnVouchers) {
  EXPECT_EQ("CV0001 CV0002 CV0003 CV0004 CV0005 CV0006 CV0007 CV0008 CV0009 CV0010", ListedValues(List(), "VoucherNo"));
  EXPECT_EQ("CV0003", ListedValues(List("AB03"), "VoucherNo"));
  EXPECT_EQ("CV0001 CV0002 CV0003 CV0004", ListedValues(List("", "20240102", "20240103"), "VoucherNo"));
  // The account and the period narrow the list together: an own account with nothing in the period
  // gives an empty list, while another user's account below is an error.
  EXPECT_EQ("", ListedValues(List("AB01", "20240103", "20240131"), "VoucherNo"));
  EXPECT_EQ("error 8003", ListedValues(List("C1"), "VoucherNo")) << "another user's account";
  const ReplyView one = List("AB03");
  // Stops the test unless there is exactly one row, since the lines below index the first.
  ASSERT_EQ(1u, one.answer.children().size());
  EXPECT_EQ("FIO", one.answer.children()[0].Get("ToAccountType"));
  EXPECT_EQ("500", one.answer.children()[0].Get("Amount"));
  tagCLIENT_CASHVOUCHER_MARKLIST marks;
  EXPECT_EQ("CV0006 CV0007", ListedValues(Wait(client_->api()->Req_client_cashvoucher_marklist(&marks)), "VoucherNo"));
  tagHANDLING_AE_LIST aes;
  EXPECT_EQ("AE01 AE02", ListedValues(Wait(client_->api()->Req_handling_ae_list(&aes)), "UserID"));
}

TEST_F(CashVouchersTest, DecisionsTakeOnlyPendingVouchersAndArePushed) {
  // The manager's own address serves as the visitor's key. The callback does nothing, because the
  // test reads the pushes from the client's documents.
  broadcast_.RegVoucherPush(&broadcast_, [](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {});
  ReplyView confirmation;
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "VOUCHER_PUSH", &confirmation));
  EXPECT_EQ("1", Decide("CV0001", 1, 2).answer.Get("Result"));
  ReplyView push;
  std::size_t cursor = 0;
  // The wait for the confirmation above was given no cursor, so this one, from 0, meets the
  // confirmation again; the second wait then gets the push of the decision on CV0001.
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "VOUCHER_PUSH", &push, &cursor));
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "VOUCHER_PUSH", &push, &cursor));
  EXPECT_EQ("CV0001", push.answer.Get("VoucherNo"));
  EXPECT_EQ("2", push.answer.Get("VoucherStatus"));
  EXPECT_EQ("AE01", push.answer.Get("ApprovalUserID"));
  struct Case {
    const char* voucher;
    int type;
    int status;
    const char* error;
  };
  // The first case relies on the approval above: CV0001 is no longer pending, so approving it
  // again gives 8302. A number that does not exist gives 8301 instead. CV0002 is pending, yet
  // statuses 5 and 7 are refused for it; status 5 is taken further down for CV0006, which is
  // already approved.
  for (const Case& c : {Case{"CV0001", 1, 2, "8302"}, Case{"CV0008", 2, 3, "8302"}, Case{"CV9999", 1, 2, "8301"},
                        Case{"CV0002", 2, 5, "8302"}, Case{"CV0002", 2, 7, "8302"}}) {
    const ReplyView refused = Decide(c.voucher, c.type, c.status);
    EXPECT_EQ("ERROR", refused.answer.tag()) << c.voucher << " " << c.status;
    EXPECT_EQ(c.error, refused.answer.Get("ErrNo")) << c.voucher << " " << c.status;
  }
  // A fund transfer's approval goes out as status 12; the lists show it approved.
  EXPECT_EQ("1", Decide("CV0004", 11, 2).answer.Get("Result"));
  EXPECT_EQ("2", StatusOf("CV0004"));
  // An approved voucher may be cancelled.
  EXPECT_EQ("1", Decide("CV0006", 1, 5).answer.Get("Result"));
  EXPECT_EQ("5", StatusOf("CV0006"));
}

TEST_F(CashVouchersTest, TheSwitchesFailADecisionAndCreateAVoucher) {
  EXPECT_EQ("error: fail-next-voucher-decision: expected an error number",
            server().RunControlLine("fail-next-voucher-decision x"));
  EXPECT_EQ("fail-next-voucher-decision: the next voucher decision fails with 8120",
            server().RunControlLine("fail-next-voucher-decision 8120"));
  // The switch works once: this decision fails with the number given and leaves CV0002 pending at
  // status 1, and the same decision sent again succeeds and sets it to 3.
  EXPECT_EQ("8120", Decide("CV0002", 2, 3).answer.Get("ErrNo"));
  EXPECT_EQ("1", StatusOf("CV0002"));
  EXPECT_EQ("1", Decide("CV0002", 2, 3).answer.Get("Result"));
  EXPECT_EQ("3", StatusOf("CV0002"));
  EXPECT_EQ("error: create-voucher: expected a seed account, its type (FIO, EO, GFIO), a voucher type and an amount",
            server().RunControlLine("create-voucher NOPE FIO 1 10"));
  // Created vouchers are numbered from CV1001, clear of the seed's numbers, and the refused line
  // above used up none. AB02 is one of the user's accounts, so the new voucher shows in the list
  // that StatusOf reads.
  EXPECT_EQ("create-voucher: CV1001 pending and pushed", server().RunControlLine("create-voucher AB02 EO 2 75"));
  EXPECT_EQ("1", StatusOf("CV1001"));
}

}  // namespace
}  // namespace testbroker_test
