// What the order module's amendment and phone-in dialogs ask the broker: the margin change of
// an amendment, whether an account has a phone-in password and the checks of the client's
// phone-in password and the dealer's own; and the terms of trigger and market-making orders
// that amendments keep and pushes carry.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "order_entry_fixture_for_testing.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/envelope_request_records.h"
#include "torviapi/packed_fields_for_testing.h"
#include "torviapi/requests/account_setting_requests.h"
#include "torviapi/requests/market_making_requests.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/sso_pin_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "torviapi/trade_push_records.h"

namespace testbroker_test {
namespace {

// The seed's phone-in passwords (stored as their MD5 digests).
constexpr char kA1PhoneInPin[] = "8642";
// Serves as A3's right password and as a wrong one for A1, so the two constants must stay
// different.
constexpr char kA3PhoneInPin[] = "1357";

// Each helper fills one request record, sends it through client_ and returns the awaited reply, so
// a test names only the values that matter to it. Refusals come back in the reply as ErrNo or
// Result; the helpers do not fail on them.
class AmendmentRequestsTest : public OrderEntryFixture {
 protected:
  // Waits for the order's push as well as for the answer. A push left waiting here would be taken
  // by a test's next NextOrderPush in place of the one it expects. The number returned is the key
  // for the later previews.
  std::string CreateOrder(const std::string& symbol, int qty, const std::string& price) {
    auto order = BuyRequest("A1", symbol, qty, price);
    const ReplyView created = Wait(client_->api()->Req_client_order_requestcreate(&order));
    EXPECT_TRUE(NextOrderPush());
    return created.answer.Get("OrderNo");
  }

  // Status tells the kind of amendment: the tests send 1 with a smaller quantity, 3 with a larger
  // one and 2 for a price change. The account is sent beside the order number because the broker
  // checks that the two belong together.
  ReplyView PreviewAmend(const std::string& order_no, int status, int from_qty, int to_qty,
                         const std::string& account = "A1") {
    ClientOrderPreviewamendField preview;
    testsupport::PutText(preview.AccountID, account);
    testsupport::PutText(preview.OrderNo, order_no);
    preview.Status = status;
    preview.FromQty = from_qty;
    preview.ToQty = to_qty;
    return Wait(client_->api()->Req_client_order_previewamend(&preview));
  }

  // Result "1" means that the account has no phone-in password, "0" that it has one.
  ReplyView IsNull(const std::string& account) {
    tagACCOUNT_PHONEINPIN_ISNULL request;
    testsupport::PutText(request.AccountID, account);
    return Wait(client_->api()->Req_account_phoneinpin_isnull(&request));
  }

  // The caller passes the password as plain text, not its digest. A mismatch is an ordinary answer
  // with Result "0", not an error.
  ReplyView PhoneInPin(const std::string& account, const std::string& pin) {
    AccountPhoneInPinVerifyField request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.PhoneInPin, pin);
    return Wait(client_->api()->AccountPhoneInPinVerify(&request));
  }

  // The account, the user and the password must all fit together for Result "1". The failures
  // tried below are answered with "0", whichever part is wrong.
  ReplyView Dealer(const std::string& account, const std::string& user, const std::string& password) {
    UserPinVerifyField request;
    testsupport::PutText(request.AccountID, account);
    testsupport::PutText(request.UserID, user);
    testsupport::PutText(request.Pin, password);
    return Wait(client_->api()->UserPinVerify(&request));
  }
};

TEST_F(AmendmentRequestsTest, TheMarginOfAnAmendmentChangesByTheClassMarginOfTheLotsAddedOrTakenAway) {
  const std::string order_no = CreateOrder("HSIF4", 10, "17000");
  const ReplyView fewer = PreviewAmend(order_no, 1, 10, 4);
  ASSERT_EQ("ANSWER", fewer.answer.tag()) << fewer.xml;
  // The change is signed: 4 - 10 = -6 lots at 130000 each gives -780000, margin released.
  EXPECT_EQ(-6 * 130000.0, std::stod(fewer.answer.Get("ClientMargin")));
  // Starts from 10 lots again, since the preview above only asked and amended nothing. Here 12 -
  // 10 = 2 lots add 260000.
  const ReplyView more = PreviewAmend(order_no, 3, 10, 12);
  EXPECT_EQ(2 * 130000.0, std::stod(more.answer.Get("ClientMargin"))) << more.xml;
}

TEST_F(AmendmentRequestsTest, AnAmendmentThatChangesNoMarginIsRefusedWith86) {
  const std::string order_no = CreateOrder("HSIF4", 10, "17000");
  // A price change carries no quantities, so both are sent as 0 and there are no lots to take a
  // margin on.
  EXPECT_EQ("86", PreviewAmend(order_no, 2, 0, 0).answer.Get("ErrNo")) << "a price change";
  EXPECT_EQ("86", PreviewAmend(order_no, 1, 10, 10).answer.Get("ErrNo")) << "the same quantity";
  // The quantity does change here, from 2 to 1, so the refusal comes from the option's class and
  // not from equal quantities.
  const std::string option = CreateOrder("HSI17000CF", 2, "400");
  EXPECT_EQ("86", PreviewAmend(option, 1, 2, 1).answer.Get("ErrNo")) << "a class without a rate";
}

TEST_F(AmendmentRequestsTest, TheMarginErrorSymbolAnUnknownOrderAndAnotherAccountAreRefused) {
  const std::string refused = CreateOrder("MHIJ4", 3, "17000");
  // The order exists and the quantity falls by 2, so 8106 is due to the symbol; an order that is
  // not found gives 8103 instead.
  EXPECT_EQ("8106", PreviewAmend(refused, 1, 3, 1).answer.Get("ErrNo"));
  EXPECT_EQ("8103", PreviewAmend("TB99999999", 1, 3, 1).answer.Get("ErrNo"));
  const std::string order_no = CreateOrder("HSIF4", 3, "17000");
  // The order is A1's. Naming A2 gets the same 8103 as an unknown number, so the answer does not
  // tell that the order exists.
  EXPECT_EQ("8103", PreviewAmend(order_no, 1, 3, 1, "A2").answer.Get("ErrNo")) << "named with another account";
}

TEST_F(AmendmentRequestsTest, OnlyTheAccountWithoutAPhoneInPasswordAnswersIsNull) {
  EXPECT_EQ("1", IsNull("A2").answer.Get("Result"));
  EXPECT_EQ("0", IsNull("A1").answer.Get("Result"));
  EXPECT_EQ("0", IsNull("A3").answer.Get("Result"));
}

TEST_F(AmendmentRequestsTest, ThePhoneInCheckComparesTheDigestOfThePassword) {
  const ReplyView passed = PhoneInPin("A1", kA1PhoneInPin);
  EXPECT_EQ("1", passed.answer.Get("Result")) << passed.xml;
  EXPECT_EQ("A1", passed.answer.Get("AccountID"));
  // A valid password of the seed still fails here, which shows that the digest is looked up by
  // account and not among all accounts.
  EXPECT_EQ("0", PhoneInPin("A1", kA3PhoneInPin).answer.Get("Result")) << "another account's password";
  EXPECT_EQ("1", PhoneInPin("A3", kA3PhoneInPin).answer.Get("Result"));
  // An empty password must not match a missing one: A2 answers "1" to IsNull, yet the check itself
  // stays "0".
  EXPECT_EQ("0", PhoneInPin("A2", "").answer.Get("Result")) << "an account without one";
  // Stands after the calls so that the log already holds whatever they wrote.
  EXPECT_EQ(std::string::npos, log_.Text().find(kA1PhoneInPin)) << "no password in the log";
}

TEST_F(AmendmentRequestsTest, TheDealerCheckPassesTheUserOfTheAccountWithItsOwnPassword) {
  const ReplyView passed = Dealer("A1", "TRADER01", kTraderPassword);
  EXPECT_EQ("1", passed.answer.Get("Result")) << passed.xml;
  EXPECT_EQ("TRADER01", passed.answer.Get("UserID"));
  EXPECT_EQ("0", Dealer("A1", "TRADER01", "wrong").answer.Get("Result"));
  // The password is this user's own, so the refusal can only come from the account. The locked
  // user below is likewise sent with its own password.
  EXPECT_EQ("0", Dealer("A1", kSecondTrader, kSecondTraderPassword).answer.Get("Result"))
      << "a user who does not hold the account";
  // Holding the account is not the only way to pass: its handling AE passes too, with the AE's own
  // password.
  EXPECT_EQ("1", Dealer("A1", kAeUser, kAePassword).answer.Get("Result")) << "the account's handling AE";
  EXPECT_EQ("0", Dealer("A1", kLockedUser, kLockedPassword).answer.Get("Result")) << "a locked user";
  EXPECT_EQ("0", Dealer("A1", "NOSUCH", kTraderPassword).answer.Get("Result"));
  EXPECT_EQ(std::string::npos, log_.Text().find(kTraderPassword)) << "no password in the log";
}

TEST_F(AmendmentRequestsTest, ATriggerAmendmentKeepsAndPushesTheFieldsOfItsType) {
  // The 3 is the trigger type, which the pushes below repeat, and the 2 is the quantity.
  auto order = TriggerBuyRequest("A1", "HSIF4", 3, 2, "18000");
  testsupport::PutText(order.TriggerPrice, "17100");
  testsupport::PutText(order.TriggerTolerPrice, "16900");
  testsupport::PutText(order.TriggerToler, "5");
  const ReplyView created = Wait(client_->api()->Req_trigger_order_requestcreate(&order));
  const std::string order_no = created.answer.Get("OrderNo");
  auto added = NextOrderPush();
  ASSERT_TRUE(added) << created.xml;
  EXPECT_EQ(3, Value(added->TriggerType));
  EXPECT_EQ(1, Value(added->TriggerOrder));
  EXPECT_EQ(16900, Value(added->TriggerTolerPrice));
  EXPECT_EQ(5, Value(added->TriggerToler));

  // The amendment leaves TriggerPrice unset, so the 17100 expected below can only come from the
  // stored order.
  auto amend = TriggerAmendRequest("A1", order_no, 3, "18000");
  testsupport::PutText(amend.TriggerTolerPrice, "16800.5");
  testsupport::PutText(amend.TriggerToler, "7");
  // Fields of other types go unheeded.
  amend.TriggerAskSpread = 9;
  ASSERT_EQ("1", Wait(client_->api()->Req_trigger_order_requestamend(&amend)).answer.Get("RetStatus"));
  auto changed = NextOrderPush();
  ASSERT_TRUE(changed);
  // The half point is exact in binary, so comparing doubles with EXPECT_EQ holds, and it shows
  // that the price is not cut to a whole number.
  EXPECT_EQ(16800.5, Value(changed->TriggerTolerPrice));
  EXPECT_EQ(7, Value(changed->TriggerToler));
  EXPECT_EQ(17100, Value(changed->TriggerPrice)) << "kept from the creation";
  // The 9 sent above must not be stored: a type 3 order has no ask spread, so the push still shows
  // 0.
  EXPECT_EQ(0, Value(changed->TriggerAskSpread));
  EXPECT_EQ(3, Value(changed->TriggerType));
}

TEST_F(AmendmentRequestsTest, ATimeToSendAndAPingPong2AmendmentPushTheirOwnFields) {
  auto order = TriggerBuyRequest("A1", "HSIF4", 1, 1, "18000");
  // Type 1 takes a time in place of the prices of type 3. It is sent and pushed as text, hence the
  // string comparison below.
  testsupport::PutText(order.TriggerTime, "20240315093000000");
  const std::string timed = Wait(client_->api()->Req_trigger_order_requestcreate(&order)).answer.Get("OrderNo");
  // Takes the creation's push first, so that the next one read is the amendment's; the ping-pong
  // order below needs the same.
  ASSERT_TRUE(NextOrderPush());
  auto amend = TriggerAmendRequest("A1", timed, 1, "18000");
  testsupport::PutText(amend.TriggerTime, "20240315101500000");
  ASSERT_EQ("1", Wait(client_->api()->Req_trigger_order_requestamend(&amend)).answer.Get("RetStatus"));
  auto changed = NextOrderPush();
  ASSERT_TRUE(changed);
  EXPECT_STREQ("20240315101500000", changed->TriggerTime);

  // A copy of the request already sent, so account, symbol, quantity and price stay the same and
  // only the type and its three fields are set anew.
  tagTRIGGER_ORDER_REQUESTCREATE ping = order;
  ping.TriggerType = 16;
  ping.TriggerAskSpread = 2;
  ping.TriggerBidSpread = 3;
  ping.TriggerAutoRegen = 4;
  const std::string pong = Wait(client_->api()->Req_trigger_order_requestcreate(&ping)).answer.Get("OrderNo");
  ASSERT_TRUE(NextOrderPush());
  auto spreads = TriggerAmendRequest("A1", pong, 16, "18000");
  spreads.TriggerAskSpread = 2;
  // Only the bid spread moves, from 3 to 6. The other two fields are sent again with their old
  // values, and the push must carry all three.
  spreads.TriggerBidSpread = 6;
  spreads.TriggerAutoRegen = 4;
  ASSERT_EQ("1", Wait(client_->api()->Req_trigger_order_requestamend(&spreads)).answer.Get("RetStatus"));
  auto respread = NextOrderPush();
  ASSERT_TRUE(respread);
  EXPECT_EQ(2, Value(respread->TriggerAskSpread));
  EXPECT_EQ(6, Value(respread->TriggerBidSpread));
  EXPECT_EQ(4, Value(respread->TriggerAutoRegen));
}

TEST_F(AmendmentRequestsTest, AMarketMakingAmendmentPushesItsBidAndAsk) {
  auto order = QuoteRequest("A1", "HSIF4", "16990", "17010", 3);
  const std::string order_no = Wait(client_->api()->Req_market_making_requestcreate(&order)).answer.Get("OrderNo");
  auto added = NextOrderPush();
  ASSERT_TRUE(added);
  EXPECT_EQ(16990, Value(added->BidPrice));
  EXPECT_EQ(17010, Value(added->AskPrice));

  // Unlike the trigger amendment, this request names the order alone and sets no account.
  tagMARKET_MAKING_REQUESTAMEND_FIELD amend;
  testsupport::PutText(amend.OrderNo, order_no);
  testsupport::PutText(amend.BidPrice, "16985");
  // The quantities differ, 4 to buy and 6 to sell, so a push that swapped the sides or copied one
  // to the other would fail.
  amend.BidQty = 4;
  testsupport::PutText(amend.AskPrice, "17015");
  amend.AskQty = 6;
  ASSERT_EQ("ANSWER", Wait(client_->api()->Req_market_making_requestamend(&amend)).answer.tag());
  auto changed = NextOrderPush();
  ASSERT_TRUE(changed);
  EXPECT_EQ(16985, Value(changed->BidPrice));
  EXPECT_EQ(4, Value(changed->BidQty));
  EXPECT_EQ(17015, Value(changed->AskPrice));
  EXPECT_EQ(6, Value(changed->AskQty));
}

}  // namespace
}  // namespace testbroker_test
