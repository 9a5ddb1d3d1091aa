// The broker's instrument vouchers as ae01 raises and decides them: creation and its
// refusals, the AE's and one account's lists with the wire's voucher types, the decisions of
// pending vouchers only, their pushes to both registrations, and the history.
#include <gtest/gtest.h>

#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_server.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/requests/client_position_requests.h"
#include "torviapi/requests/voucher_credit_requests.h"

namespace testbroker_test {
namespace {

// The tests act as one AE user who works on several accounts. The helpers return the whole reply,
// because a caller may want Result, a voucher field or the ErrNo of a refusal from it.
class InstrumentVouchersTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kAeUser, kAePassword, "AB01");
    ASSERT_TRUE(client_);
  }

  // A good request needs an account of this user, type 1 or 2, a symbol and a share count above
  // zero; the refusal table of the first test breaks these one by one.
  ReplyView Create(const std::string& account, int type, const std::string& symbol, int share) {
    client_instrumentvoucher_requestcreate_field request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.SymbolNo, symbol);
    request.VoucherType = type;
    request.Share = share;
    request.VoucherStatus = 1;
    return Wait(client_->api()->Req_instrument_voucher_request_create(&request));
  }

  // No filter is set, so the list covers the vouchers of both AB01 and AB02, decided ones
  // included.
  ReplyView AeList() {
    instrumentvoucher_list_field request;
    return Wait(client_->api()->Req_instrumentvoucher_list(&request));
  }

  // The dates are yyyymmdd text and both ends count: passing the same day twice selects that day.
  ReplyView ClientList(const std::string& account, const std::string& from, const std::string& to) {
    client_instrumentvoucher_list_field request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.DateFrom, from);
    testsupport::PutText(request.DateTo, to);
    return Wait(client_->api()->Req_client_instrumentvoucher_list(&request));
  }

  // VoucherType is 1 whatever the voucher was created with. IV1001 of the second test has type 2
  // and is still approved, so the account and the voucher number are what find the voucher.
  ReplyView Decide(const std::string& account, const std::string& voucher_no, int status) {
    client_instrumentvoucher_requesthandle_field request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.VoucherNo, voucher_no);
    request.VoucherType = 1;
    request.VoucherStatus = status;
    return Wait(client_->api()->Req_client_instrumentvoucher_requesthandle(&request));
  }

  // An empty `by` asks for the vouchers of every requester; the dates work as in ClientList.
  ReplyView History(const std::string& by, const std::string& from, const std::string& to) {
    instrumentvoucher_history_list_field request;
    testsupport::PutText(request.RequestBy, by);
    testsupport::PutText(request.DateFrom, from);
    testsupport::PutText(request.DateTo, to);
    return Wait(client_->api()->Req_instrumentvoucher_history_list(&request));
  }
};

// Types 1 and 2 go in and 21 and 22 come back in the list, so a test must not compare the type it
// sent with the type it reads.
TEST_F(InstrumentVouchersTest, CreatedVouchersAreListedWithTheWiresTypes) {
  // The numbers expected below hold because the broker starts without vouchers.
  EXPECT_EQ("", ListedValues(AeList(), "VoucherNo"));
  EXPECT_EQ("1", Create("AB01", 1, "00700", 500).answer.Get("Result"));
  EXPECT_EQ("1", Create("AB02", 2, "00005", 300).answer.Get("Result"));
  struct Refusal {
    const char* account;
    int type;
    const char* symbol;
    int share;
    const char* error;
  };
  // Each case spoils one field of a request that would otherwise pass: an account that is not the
  // user's (8003), then an unknown type, an empty symbol and a zero share (8102 for all three).
  for (const Refusal& c : {Refusal{"K1", 1, "00700", 5, "8003"}, Refusal{"AB01", 3, "00700", 5, "8102"},
                           Refusal{"AB01", 1, "", 5, "8102"}, Refusal{"AB01", 1, "00700", 0, "8102"}}) {
    EXPECT_EQ(c.error, Create(c.account, c.type, c.symbol, c.share).answer.Get("ErrNo")) << c.account << c.type;
  }
  const ReplyView all = AeList();
  // Two vouchers are listed after six requests, so the four refused ones left nothing behind.
  EXPECT_EQ("IV1001 IV1002", ListedValues(all, "VoucherNo"));
  EXPECT_EQ("21 22", ListedValues(all, "VoucherType"));
  EXPECT_EQ("500 300", ListedValues(all, "Share"));
  EXPECT_EQ("AE01 AE01", ListedValues(all, "InputUserID"));
  EXPECT_EQ("1 1", ListedValues(all, "VoucherStatus"));
  // The day comes from the first voucher's own time, such as the first eight characters of
  // yyyymmddhhmmss, so the date filters hold on whatever day the test runs.
  const std::string today = all.answer.children().at(0).Get("InputDateTime").substr(0, 8);
  EXPECT_EQ("IV1002", ListedValues(ClientList("AB02", today, today), "VoucherNo"));
  EXPECT_EQ("", ListedValues(ClientList("AB02", "20000101", "20000102"), "VoucherNo"));
  // An ERROR answer comes out of ListedValues as text, which tells a forbidden account from one
  // with an empty list.
  EXPECT_EQ("error 8003", ListedValues(ClientList("C1", today, today), "VoucherNo"));
}

TEST_F(InstrumentVouchersTest, DecisionsTakePendingVouchersArePushedAndMakeTheHistory) {
  // The callbacks do nothing because the test reads the pushes as documents of the session. The
  // registrations are still needed, since they ask the broker for both kinds of push.
  broadcast_.RegInstrumentVoucherPush(&broadcast_,
                                      [](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {});
  broadcast_.RegClientInstrumentVoucherPush("AB01", &broadcast_,
                                            [](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {});
  // The cursor keeps the place reached among the received documents, so that each wait goes on
  // after the document found before it.
  std::size_t cursor = 0;
  ReplyView push;
  // No voucher exists yet, so these two documents belong to the registrations. Taking them here
  // keeps them from being mistaken for the push of the first voucher.
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "INSTRUMENTVOUCHER_PUSH", &push, &cursor));
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_INSTRUMENTVOUCHER_PUSH", &push, &cursor));
  // The first voucher has type 2 and becomes IV1001, which is why its push below shows type 22.
  ASSERT_EQ("1", Create("AB01", 2, "00700", 500).answer.Get("Result"));
  ASSERT_EQ("1", Create("AB01", 1, "00005", 40).answer.Get("Result"));
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "INSTRUMENTVOUCHER_PUSH", &push, &cursor));
  EXPECT_EQ("IV1001", push.answer.Get("VoucherNo"));
  EXPECT_EQ("22", push.answer.Get("VoucherType"));
  EXPECT_EQ("1", push.answer.Get("VoucherStatus"));

  const ReplyView approved = Decide("AB01", "IV1001", 2);
  EXPECT_EQ("IV1001", approved.answer.Get("VoucherNo"));
  EXPECT_EQ("2", approved.answer.Get("VoucherStatus"));
  // The wait for the AE's push may pass over the client's push of the same decision. The copy lets
  // the second search start from the place before that, whichever of the two came first.
  std::size_t client_cursor = cursor;
  // Pushes with status 1 from the creations may still lie ahead, so the loop passes them until the
  // approval comes. The assertion inside ends the test if no further push arrives, so the loop
  // cannot run on forever.
  do {
    ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "INSTRUMENTVOUCHER_PUSH", &push, &cursor));
  } while (push.answer.Get("VoucherStatus") != "2");
  EXPECT_EQ("AE01", push.answer.Get("ApprovalUserID"));
  // Fourteen characters are a date of eight and a time of six, down to the second.
  EXPECT_EQ(14u, push.answer.Get("ApprovalDateTime").size());
  do {
    ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_INSTRUMENTVOUCHER_PUSH", &push, &client_cursor));
  } while (push.answer.Get("VoucherStatus") != "2");
  EXPECT_EQ("IV1001", push.answer.Get("VoucherNo"));

  struct Case {
    const char* account;
    const char* voucher;
    int status;
    const char* error;
  };
  // IV1001 is already decided and 5 is not accepted for the pending IV1002, both 8302. IV9999 does
  // not exist, and IV1002 belongs to AB01 and so is not found under AB02, both 8301.
  for (const Case& c : {Case{"AB01", "IV1001", 3, "8302"}, Case{"AB01", "IV1002", 5, "8302"},
                        Case{"AB01", "IV9999", 2, "8301"}, Case{"AB02", "IV1002", 2, "8301"}}) {
    EXPECT_EQ(c.error, Decide(c.account, c.voucher, c.status).answer.Get("ErrNo")) << c.voucher << " " << c.status;
  }
  // IV1002 is still pending after two refused decisions on it, so status 4 is accepted now.
  EXPECT_EQ("4", Decide("AB01", "IV1002", 4).answer.Get("VoucherStatus"));

  // Both vouchers are decided by now, and the day is read from the approval time the broker wrote.
  const std::string today = AeList().answer.children().at(0).Get("ApprovalDateTime").substr(0, 8);
  const ReplyView history = History("AE01", today, today);
  EXPECT_EQ("IV1001 IV1002", ListedValues(history, "VoucherNo"));
  // The history names the fields Status and Qty where the lists have VoucherStatus and Share; the
  // values are those of the decisions (2 and 4) and of the creations (500 and 40).
  EXPECT_EQ("2 4", ListedValues(history, "Status"));
  EXPECT_EQ("500 40", ListedValues(history, "Qty"));
  EXPECT_EQ("IV1001 IV1002", ListedValues(History("", today, today), "VoucherNo")) << "everyone's";
  EXPECT_EQ("", ListedValues(History("AE02", today, today), "VoucherNo"));
  EXPECT_EQ("", ListedValues(History("AE01", "20000101", "20000101"), "VoucherNo"));
}

}  // namespace
}  // namespace testbroker_test
