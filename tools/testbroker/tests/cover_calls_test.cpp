// The covered calls of trader01's stock option account S1: the seeded calls with their
// covered contracts, amendments and cancels that move the Tencent holding's covered count,
// refusals above what the holding has uncovered, a create on a call of no cover, and the
// push of the account's calls after each change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "broker_fixture_for_testing.h"
#include "testbroker/broker_server.h"
#include "testsupport/push_log_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/client_account_requests.h"
#include "torviapi/requests/client_position_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

using testsupport::PutText;

// Each test logs trader01 on to S1 afresh and starts from the seeded calls. The helpers turn
// replies into short texts, with a refusal as "error" and its number, so one comparison covers
// both outcomes.
class CoverCallsTest : public ClientTest {
 protected:
  void SetUp() override {
    client_ = LogOn(kTrader, kTraderPassword, "S1");
    ASSERT_TRUE(client_);
  }
  // Runs before the members are destroyed, so no push can reach the recorder or use the visitor's
  // address after they are gone. Tests that registered nothing pass through here too.
  void TearDown() override { broadcast_.UnregisterVistorBroadcast(&visitor_); }

  // "order qty/cover" of each listed call.
  std::string Calls(const std::string& account = "S1") {
    // The rows sit two levels down, inside sections of the answer, and are joined in the order the
    // broker lists them. An account without calls gives an empty string, which differs from the
    // "error" text of a refused account.
    tagCLIENT_COVERCALL_QUERYVALUE request;
    PutText(request.AccountID, account);
    const ReplyView reply = Wait(client_->api()->Req_client_covercall_queryvalue(&request));
    if (reply.answer.tag() == "ERROR") return "error " + reply.answer.Get("ErrNo");
    std::string rows;
    for (const auto& section : reply.answer.children()) {
      for (const auto& row : section.children()) {
        rows += (rows.empty() ? "" : " ") + row.Get("OrderNo") + " " + row.Get("Qty") + "/" + row.Get("CoverQty");
      }
    }
    return rows;
  }
  // Asks by one call's symbol, but the answer is what the whole holding has left. Changes to
  // SO000002 move this number as well, because the calls draw on the same shares.
  std::string Available() {
    client_covercall_queryavailable_field request;
    PutText(request.AccountID, "S1");
    PutText(request.Symbol, "TCH300C4");
    return Wait(client_->api()->Req_client_covercall_queryavailable(&request)).answer.Get("AvailableQty");
  }
  // The quantity is the new total cover, not a difference. Taking SO000001 from 200 to 150 frees
  // 50, so the available quantity goes from 792 to 842.
  std::string Amend(const std::string& order_no, const std::string& trade_no, int quantity) {
    ClientCovercallRequestAmendField request;
    PutText(request.AccountID, "S1");
    PutText(request.OrderNo, order_no);
    PutText(request.TradeNo, trade_no);
    PutText(request.RequestBy, kTrader);
    request.CoverQty = quantity;
    return ResultOrError(Wait(client_->api()->Req_client_covercall_request_amend(&request)));
  }
  // Takes the cover off but leaves the call in the list with a cover of 0. The account is a
  // parameter so that a test can name one the user does not own.
  std::string Cancel(const std::string& order_no, const std::string& trade_no, const std::string& account = "S1") {
    tagCLIENT_COVERCALL_REQUESTCANCEL request;
    PutText(request.AccountID, account);
    PutText(request.OrderNo, order_no);
    PutText(request.TradeNo, trade_no);
    PutText(request.RequestBy, kTrader);
    return ResultOrError(Wait(client_->api()->Req_client_covercall_requestcancel(&request)));
  }
  // Puts cover on a listed call that has none. Unlike an amendment or a cancel, the request also
  // names the call's symbol.
  std::string Create(const std::string& order_no, const std::string& trade_no, const std::string& symbol,
                     int quantity) {
    tagCLIENT_COVERCALL_REQUESTCREATE request;
    PutText(request.AccountID, "S1");
    PutText(request.OrderNo, order_no);
    PutText(request.TradeNo, trade_no);
    PutText(request.Symbol, symbol);
    PutText(request.RequestBy, kTrader);
    request.CoverQty = quantity;
    return ResultOrError(Wait(client_->api()->Req_client_covercall_requestcreate(&request)));
  }

  // Only the address matters: it identifies this registration when it is made and when it is
  // withdrawn.
  int visitor_ = 0;
  testsupport::PushLogForTesting pushes_;
};

// The two other accounts tell apart an empty list and a refusal: A1 belongs to the user and has no
// calls, while B1 is not the user's to ask about.
TEST_F(CoverCallsTest, TheQueryListsTheSeededCallsOfTheUsersOwnAccountOnly) {
  EXPECT_EQ("SO000001 500/200 SO000002 10/4 SO000003 2/4", Calls());
  EXPECT_EQ("", Calls("A1")) << "an account of the user without calls";
  EXPECT_EQ("error 8003", Calls("B1")) << "another user's account";
  EXPECT_EQ("792", Available()) << "the holding's 1000 shares less the 208 covered";
}

TEST_F(CoverCallsTest, AmendmentsAndCancelsMoveTheHoldingAndAreRefusedAboveWhatIsUncovered) {
  // The steps run in order on one broker, each from the state the one before left. After the
  // first, 842 are free; SO000002 already has 4, so it can go to 842 + 4 = 846, and 150 + 846 + 4
  // uses all 1000. Raising SO000001 by one then fails. The cancel gives 846 back and the create
  // takes 3, leaving 843. The limit is the holding, not the order's own quantity of 10.
  const struct {
    const char* step;
    std::function<std::string()> send;
    const char* outcome;
    const char* calls;
    const char* available;
  } kSteps[] = {
      {"amend down", [&] { return Amend("SO000001", "ST000001", 150); }, "result 1",
       "SO000001 500/150 SO000002 10/4 SO000003 2/4", "842"},
      {"amend up to all that is free", [&] { return Amend("SO000002", "ST000002", 846); }, "result 1",
       "SO000001 500/150 SO000002 10/846 SO000003 2/4", "0"},
      {"one more is refused", [&] { return Amend("SO000001", "ST000001", 151); }, "error 8401",
       "SO000001 500/150 SO000002 10/846 SO000003 2/4", "0"},
      {"a cancel frees the cover", [&] { return Cancel("SO000002", "ST000002"); }, "result 1",
       "SO000001 500/150 SO000002 10/0 SO000003 2/4", "846"},
      {"a create covers a call of none", [&] { return Create("SO000002", "ST000002", "TCH320C4", 3); }, "result 1",
       "SO000001 500/150 SO000002 10/3 SO000003 2/4", "843"},
      {"zero is no amendment", [&] { return Amend("SO000001", "ST000001", 0); }, "error 8102",
       "SO000001 500/150 SO000002 10/3 SO000003 2/4", "843"},
      {"an unknown call", [&] { return Amend("SO000001", "ST000002", 5); }, "error 8103",
       "SO000001 500/150 SO000002 10/3 SO000003 2/4", "843"},
      {"another user's account", [&] { return Cancel("SO000001", "ST000001", "B1"); }, "error 8003",
       "SO000001 500/150 SO000002 10/3 SO000003 2/4", "843"},
  };
  // The list and the available quantity are read after refusals too, so a refused step that had
  // changed part of the state would show here.
  for (const auto& step : kSteps) {
    SCOPED_TRACE(step.step);
    EXPECT_EQ(step.outcome, step.send());
    EXPECT_EQ(step.calls, Calls());
    EXPECT_EQ(step.available, Available());
  }
}

TEST_F(CoverCallsTest, EachChangeIsPushedWithTheAccountsCalls) {
  // The registration is confirmed before the first change is sent. Without that wait the amendment
  // could overtake it and its push would be missed.
  broadcast_.RegCoverCallPush("S1", &visitor_, pushes_.Recorder());
  ReplyView confirmation;
  ASSERT_TRUE(client_->WaitForDocument("DFReqReply", "CLIENT_COVERCALL_PUSH", &confirmation));
  ASSERT_EQ("result 1", Amend("SO000003", "ST000003", 2));
  const auto push = pushes_.Next<client_covercall_push_rsp>(BT_CLIENT_COVERCALL_PUSH);
  ASSERT_TRUE(push);
  EXPECT_STREQ("S1", push->AccountID);
  // A push carries all of the account's calls, not just the changed one, in the order of the
  // query. That is why SO000003 is at index 2 and the untouched SO000001 at index 0.
  ASSERT_EQ(3, Value(push->SummaryCount));
  EXPECT_STREQ("SO000003", push->Summaries[2].OrderNo);
  EXPECT_EQ(2, Value(push->Summaries[2].CoverQty));
  EXPECT_EQ(200, Value(push->Summaries[2].CoverShare)) << "two contracts of 100 shares";
  EXPECT_EQ(200, Value(push->Summaries[0].CoverQty));
  ASSERT_EQ("result 1", Cancel("SO000001", "ST000001"));
  const auto cancelled = pushes_.Next<client_covercall_push_rsp>(BT_CLIENT_COVERCALL_PUSH);
  ASSERT_TRUE(cancelled);
  // The cancelled call keeps its place in the push with a cover of 0.
  EXPECT_EQ(0, Value(cancelled->Summaries[0].CoverQty));
  // The refused request goes out before a valid one. Had it caused a push, the next record taken
  // would still show a cover of 0 and not 7, so the test needs no timed wait for silence.
  ASSERT_EQ("error 8401", Amend("SO000001", "ST000001", 5000));
  ASSERT_EQ("result 1", Amend("SO000001", "ST000001", 7));
  const auto next = pushes_.Next<client_covercall_push_rsp>(BT_CLIENT_COVERCALL_PUSH);
  ASSERT_TRUE(next);
  EXPECT_EQ(7, Value(next->Summaries[0].CoverQty)) << "a refused amendment pushes nothing";
}

}  // namespace
}  // namespace testbroker_test
