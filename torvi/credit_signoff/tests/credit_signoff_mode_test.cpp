/*
 * Drives CCreditSignoffMode without a window, with a catching sender in place of the network and a
 * recording delegate in place of the broadcasts. A test calls the mode, reads the caught request
 * as message text, answers it by hand and looks at what came back through the handlers, which
 * append to lists_ and pushed_. Because the answers are given by hand, they can come late, out of
 * order, as errors or as not sent. The tests cover the pending list, the history, the decision on
 * an order, pushed orders and the chain of requests behind an order's detail. A last test checks
 * that the module is a single object.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/account_balance_data.h"
#include "common_api/comm_data.h"
#include "credit_signoff/credit_order_detail_item.h"
#include "credit_signoff/credit_order_item.h"
#include "credit_signoff/credit_signoff_mode.h"
#include "credit_signoff/credit_signoff_module.h"
#include "credit_test_support.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/credit_order_approval_replies.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/replies/order_detail_split_replies.h"
#include "torviapi/replies/system_user_replies.h"
#include "torviapi/trade_push_records.h"
#include "win32/code_page.h"

namespace {

using credit_test::Answer;
using credit_test::ListItem;
using credit_test::Put;
using ::testing::HasSubstr;
using Row = boost::shared_ptr<CAECreditOrderItem>;

// Builds a pending push (status 9) for account B1. The tests vary what decides its fate: the
// amount, the reason text, the fill type and the account name, which when blank makes the mode
// look the name up.
boost::shared_ptr<tagCREDIT_ORDER_PUSH_RSP> CreditPush(const char* order, double amount, const char* name,
                                                       int fillType = 0, const char* reason = "") {
  auto push = boost::make_shared<tagCREDIT_ORDER_PUSH_RSP>();
  Put(push->OrderNo, order);
  Put(push->AccountID, "B1");
  Put(push->AccountName, name);
  Put(push->Exchange, "HKFE");
  Put(push->ErrDesc, reason);
  push->FillType = fillType;
  push->Status = 9;
  push->CreditAmount = amount;
  push->CreditSeqNo = 3;
  return push;
}

class CreditSignoffModeTest : public ::testing::Test {
 protected:
  // The delegate is set up with its API objects before the mode is made. The sender is replaced
  // before any request, so each one lands in sent_.
  CreditSignoffModeTest() {
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    delegate_->set_api_objects(wire_.api(), nullptr, nullptr);
    mode_ = std::make_unique<CCreditSignoffMode>();
    mode_->SetSenderForTesting(sent_.Sender());
    // Each call adds an entry, even for an empty list. That lets a test tell "the handler was
    // called with no rows" from "the handler was not called".
    mode_->SetCreditOrderListHandler(
        [this](const boost::shared_ptr<CAECreditOrderList>& list) { lists_.push_back(list); });
    mode_->SetCreditOrderPushHandler([this](const Row& row) { pushed_.push_back(row); });
  }
  // The delegate is flushed first, while the mode still exists. Then the mode goes before the
  // delegate, and both go before lists_ and pushed_, which the mode's handlers write to through
  // this.
  ~CreditSignoffModeTest() override {
    delegate_->FlushRoad();
    mode_.reset();
    delegate_.reset();
  }

  // Sends the last caught handle's message, as the REQUEST thread does.
  std::string Wire() { return wire_.Send(sent_.last()); }

  credit_test::ScopedLimits limits_{500000, 200};
  credit_test::WireForTesting wire_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
  std::unique_ptr<CCreditSignoffMode> mode_;
  credit_test::CaughtHandles sent_;
  std::vector<boost::shared_ptr<CAECreditOrderList>> lists_;
  std::vector<Row> pushed_;
};

TEST_F(CreditSignoffModeTest, ThePendingListAsksForAllAccountsAndEveryAnswerIsTheWholeList) {
  mode_->RequestPendingCreditOrders("");
  EXPECT_THAT(Wire(), HasSubstr("<CLIENT_CREDIT_ORDERS_LIST"));
  // Both rows are pending. O1's 100 is within the limit of 500000 and O2's 600000 is not, so one
  // row remains.
  Answer(sent_.last(), credit_test::ListReply({{"O1", 9, 100}, {"O2", 9, 600000}}));
  ASSERT_EQ(lists_.size(), 1u);
  EXPECT_EQ(lists_[0]->size(), 1u) << "the row over the limit is left out";

  mode_->RequestPendingCreditOrders("");
  // A reply without rows is a real answer and must reach the handler; otherwise rows from an
  // earlier answer would stay on the screen.
  Answer(sent_.last(), credit_test::ListReply({}));
  ASSERT_EQ(lists_.size(), 2u) << "no rows empties the list";
  EXPECT_TRUE(lists_[1]->empty());

  mode_->RequestPendingCreditOrders("");
  // An error and a request not sent say nothing about the orders, so the handler must not be
  // called: an empty list here would wipe a good one.
  credit_test::AnswerError(sent_.last(), 8001);
  mode_->RequestPendingCreditOrders("");
  credit_test::AnswerNotSent(sent_.last());
  EXPECT_EQ(lists_.size(), 2u) << "an error or a request not sent gives nothing";
}

TEST_F(CreditSignoffModeTest, TheHistoryAsksForDaysAndOnlyTheLatestAnswerCounts) {
  // The from time, 17:45, is later than the to time, 8:00, on the same day. The request is
  // accepted because the days alone are compared and sent.
  EXPECT_TRUE(mode_->RequestCreditOrderHistory(u"ae01", COleDateTime(2024, 3, 1, 17, 45, 0),
                                               COleDateTime(2024, 3, 1, 8, 0, 0)));
  const std::string wire = Wire();
  EXPECT_THAT(wire, HasSubstr("OrderDateFrom=\"2024-03-01\""));
  EXPECT_THAT(wire, HasSubstr("OrderDateTo=\"2024-03-01\""));
  EXPECT_THAT(wire, HasSubstr("RequestBy=\"ae01\""));
  const auto first = sent_.last();
  Answer(first, credit_test::ListReply({}));
  ASSERT_EQ(lists_.size(), 1u) << "an empty history empties the grid";
  EXPECT_TRUE(lists_[0]->empty());

  ASSERT_TRUE(
      mode_->RequestCreditOrderHistory(u"", COleDateTime(2024, 3, 1, 0, 0, 0), COleDateTime(2024, 3, 2, 0, 0, 0)));
  // Both handles are kept, so that the newer request can be answered first and the older one after
  // it.
  const auto older = sent_.last();
  ASSERT_TRUE(
      mode_->RequestCreditOrderHistory(u"", COleDateTime(2024, 3, 1, 0, 0, 0), COleDateTime(2024, 3, 3, 0, 0, 0)));
  const auto newer = sent_.last();
  // Status 2 becomes kCreditApproved. The amount is over the credit limit, yet the decided row
  // stays in the history.
  Answer(newer, credit_test::ListReply({{"H1", 2, 600000, "", 0, "", "ZZCR1", 1}}));
  Answer(older, credit_test::ListReply({{"H0", 2}}));
  ASSERT_EQ(lists_.size(), 2u) << "the older answer came last and was dropped";
  ASSERT_EQ(lists_[1]->size(), 1u);
  EXPECT_EQ((*lists_[1])[0]->GetCreditStatus(), CAECreditOrderItem::kCreditApproved);
  // An error on the latest request after its list was delivered adds no further list.
  credit_test::AnswerError(newer, 8001);
  EXPECT_EQ(lists_.size(), 2u);

  const int sent = sent_.count();
  // The requester has 31 characters. The call returns false and sends nothing, and the caller can
  // tell from the result that there is no answer to wait for.
  EXPECT_FALSE(mode_->RequestCreditOrderHistory(u"A123456789012345678901234567890", COleDateTime(2024, 3, 1, 0, 0, 0),
                                                COleDateTime(2024, 3, 1, 0, 0, 0)));
  EXPECT_EQ(sent_.count(), sent) << "a requester over 28 bytes is not asked for";
}

TEST_F(CreditSignoffModeTest, ApprovingSendsTheRowsKeysAndOnlyAFailureCallsBack) {
  // The row is made through the pending list, so it carries its keys as a listed order does.
  // SetByPendingList gets a plain pointer and the unique_ptr here keeps the reply, which has to
  // outlive that call.
  auto list = std::make_unique<CAECreditOrderList>();
  std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(credit_test::ListReply({{"O1", 9, 100}}));
  list->SetByPendingList(reply.get());
  const Row row = (*list)[0];
  int failures = 0;
  // Counts the failures and checks that a closure comes with each. The closure itself is not run
  // here.
  const auto onFailure = [&failures](boost::function<void()>* closure) {
    ++failures;
    ASSERT_NE(closure, nullptr);
  };
  mode_->HandleCreditOrder(row, CCreditSignoffMode::kApprove, u"AE01", u"fine by me", onFailure);
  const std::string wire = Wire();
  // The list item gives just the order number, status and amount; the account, exchange and
  // sequence number 7 are filled in by the test support. They must come back in the request as the
  // row holds them. Approving is sent as Status 1.
  for (const char* part : {"<CREDIT_ORDER_REQUESTHANDLE", "AccountID=\"B1\"", "OrderNo=\"O1\"", "Exchange=\"HKFE\"",
                           "RequestBy=\"AE01\"", "Comment=\"fine by me\"", "CreditSeqNo=\"7\"", "Status=\"1\""}) {
    EXPECT_THAT(wire, HasSubstr(part));
  }
  // A good answer makes no callback: the row's new state comes with the pushed order, so a caller
  // must not take silence for failure.
  Answer(sent_.last(), new tagCREDIT_ORDER_REQUESTHANDLE_RSP);
  EXPECT_EQ(failures, 0) << "success waits for the push";

  mode_->HandleCreditOrder(row, CCreditSignoffMode::kReject, u"AE01", u"", onFailure);
  // The result tells whether the error is passed on. An error from the server is (true), a request
  // not sent is not (false), but both call onFailure, so that the row can be given back.
  EXPECT_TRUE(credit_test::AnswerError(sent_.last(), 8302)) << "the error goes on to the main frame";
  EXPECT_EQ(failures, 1);
  mode_->HandleCreditOrder(row, CCreditSignoffMode::kReject, u"AE01", u"", onFailure);
  EXPECT_FALSE(credit_test::AnswerNotSent(sent_.last()));
  EXPECT_EQ(failures, 2) << "a request not sent fails too";

  // The comment is cut to 254 bytes at a character; in the GBK code page a Chinese
  // character takes two.
  CString longer;
  // 300 one-byte characters are cut to 254.
  for (int i = 0; i < 300; ++i) longer += u"x";
  mode_->HandleCreditOrder(row, CCreditSignoffMode::kApprove, u"AE01", longer, onFailure);
  EXPECT_THAT(Wire(), HasSubstr("Comment=\"" + std::string(254, 'x') + "\""));
  CString chinese;
  for (int i = 0; i < 200; ++i) chinese += u"中";
  mode_->HandleCreditOrder(row, CCreditSignoffMode::kApprove, u"AE01", chinese, onFailure);
  // The expected text is worked out from the code page in force, so the test holds in more than
  // one. In GBK, at two bytes each, 127 characters fill the 254 bytes. In UTF-8, at three bytes
  // each, 84 make 252 and one more would make 255, so two bytes stay unused.
  const std::string one = win32::WideToMultiByte(u"中", CP_ACP);
  std::string whole;
  while (whole.size() + one.size() <= CCreditSignoffMode::kCommentBytes) whole += one;
  EXPECT_THAT(Wire(), HasSubstr("Comment=\"" + whole + "\"")) << "whole characters only";

  // An identifier that does not fit is never sent cut: the row is given back at once.
  const int count = sent_.count();
  // The user name has 35 characters. A cut name could be another user's, so nothing is sent, and
  // onFailure has already been called when HandleCreditOrder returns.
  mode_->HandleCreditOrder(row, CCreditSignoffMode::kApprove, u"USER-NAME-OF-MORE-THAN-THIRTY-BYTES", u"", onFailure);
  EXPECT_EQ(sent_.count(), count);
  EXPECT_EQ(failures, 3);
}

TEST_F(CreditSignoffModeTest, PushesBecomeRowsByTheListsRuleWithTheirAccountNames) {
  // Nothing is received until this call, which must leave exactly one live subscription; a second
  // one would deliver each push twice.
  mode_->RegisterCreditOrderPush();
  auto& broadcasts = delegate_->broadcasts;
  EXPECT_EQ(broadcasts.LiveCount("RegCreditOrderPush"), 1);
  // S1's amount of 100 is within the limit, so it is the fill type 5 that keeps it out. O1 is over
  // the limit by one.
  broadcasts.Deliver("RegCreditOrderPush", "", CreditPush("S1", 100, "Named", 5));
  broadcasts.Deliver("RegCreditOrderPush", "", CreditPush("O1", 500001, "Named"));
  EXPECT_TRUE(pushed_.empty()) << "a split push and one over the limit";
  EXPECT_EQ(sent_.count(), 0);

  // The limit itself is still allowed: 500000 passes where 500001 did not. The push has a name, so
  // the row arrives without any request.
  broadcasts.Deliver("RegCreditOrderPush", "", CreditPush("O2", 500000, "Named"));
  ASSERT_EQ(pushed_.size(), 1u) << "at the limit, named: no look-up";
  EXPECT_EQ(sent_.count(), 0);
  // This amount is further over the credit limit than O1's, but the push has a reason text, and
  // with that text the lot limit is the one that counts.
  broadcasts.Deliver("RegCreditOrderPush", "", CreditPush("O3", 900000, "Named", 0, "CID:4,C:10"));
  ASSERT_EQ(pushed_.size(), 2u) << "over the credit limit but within the lot limit";

  // The row is held back until the look-up for its account is answered, so pushed_ does not grow
  // yet.
  broadcasts.Deliver("RegCreditOrderPush", "", CreditPush("O4", 100, ""));
  ASSERT_EQ(pushed_.size(), 2u) << "waits for its account's name";
  EXPECT_THAT(Wire(), HasSubstr("<ACCOUNT_DETAILS_LIST AccountID=\"B1\""));
  auto* details = new tagASSOCIATED_ACCOUNT_LIST_RSP;
  details->TotalItem = 1;
  // The trailing parentheses set all fields of the item to zero, so the fields not filled below
  // are blank and not garbage.
  details->Items = new tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream[1]();
  Put(details->Items[0].AccountID, "B1");
  Put(details->Items[0].AccountName, "Client B1");
  Answer(sent_.last(), details);
  ASSERT_EQ(pushed_.size(), 3u);
  EXPECT_EQ(pushed_[2]->GetAccountName(), CString(u"Client B1"));

  // O5 has the same account as O4 but is looked up again. When that fails the row is still handed
  // on, with a blank name, because a pending order must not vanish for want of one.
  broadcasts.Deliver("RegCreditOrderPush", "", CreditPush("O5", 100, ""));
  EXPECT_TRUE(credit_test::AnswerError(sent_.last(), 8001));
  ASSERT_EQ(pushed_.size(), 4u) << "a failed look-up loses no held order";
  EXPECT_EQ(pushed_[3]->GetOrderNo(), CString(u"O5"));
  EXPECT_EQ(pushed_[3]->GetAccountName(), CString());
}

TEST_F(CreditSignoffModeTest, TheDetailChainGathersTheAccountsFigures) {
  std::vector<boost::shared_ptr<CCreditOrderDetailItem>> details;
  const auto onDetail = [&details](const boost::shared_ptr<CCreditOrderDetailItem>& detail) {
    details.push_back(detail);
  };
  // Each case gives an account type and what the chain must make of it: the margin type in the
  // second request, then the exchange and currency in the third. The last case has no type on the
  // row, so the chain has to ask for the order first.
  struct Case {
    const char* account_type;
    int margin_type;
    const char* exchange;
    const char* currency;
  } const cases[] = {{"EO", 1, "HKF", "HKD"}, {"GFIO", 2, "NHK", "USD"}, {"", 0, "HKF", "HKD"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.account_type);
    details.clear();
    auto list = std::make_unique<CAECreditOrderList>();
    std::unique_ptr<tagCLIENT_CREDIT_ORDERS_LIST_RSP> reply(
        credit_test::ListReply({{"O1", 9, 100, "", 0, c.account_type}}));
    list->SetByPendingList(reply.get());
    // A copy is used, so the check at the end can show that the detail refers to this very object
    // and not to the one in the list.
    const Row row = (*list)[0]->Clone();
    mode_->RequestCreditOrderDetail(row, onDetail);
    if (*c.account_type == 0) {
      EXPECT_THAT(Wire(), HasSubstr("<SIMPLE_ORDER_DETAIL_LIST OrderNo=\"O1\""));
      auto* order = new tagSIMPLE_ORDER_DETAIL_LIST_RSP;
      order->TotalItem = 1;
      order->Items = new tagSIMPLE_ORDER_DETAIL_LIST_RSP::_ItemDataStream[1]();
      // The answer supplies the type missing from the row. FIO leads to margin type 0, with HKF
      // and HKD.
      Put(order->Items[0].AccountType, "FIO");
      Answer(sent_.last(), order);
    }
    // From here on the steps are the same for all cases. Each request is caught only after the
    // step before it was answered, so the order of the answers cannot be changed.
    auto values_handle = sent_.Last<CAPI_client_marginvalues_list_field>();
    ASSERT_TRUE(values_handle);
    EXPECT_STREQ(values_handle->GetData().AccountID, "B1");
    EXPECT_EQ(values_handle->GetData().MarginAccountType, c.margin_type);
    auto* values = new tagCLIENT_MARGINVALUES_LIST_RSP;
    values->TotalItem = 1;
    values->Items = new tagCLIENT_MARGINVALUES_LIST_RSP::_ItemDataStream[1]();
    Put(values->Items[0].AccountID, "B1");
    // The handling AE is "ae01" here and "AE01" in the user list below, and the name is still
    // expected to be found, so the difference in case must not matter.
    Put(values->Items[0].HandlingAE, "ae01");
    values->Items[0].MarginAccountType = c.margin_type;
    Answer(values_handle, values);
    auto query_handle = sent_.Last<CAPI_client_margin_queryvalue>();
    ASSERT_TRUE(query_handle);
    EXPECT_STREQ(query_handle->GetData().Exchange, c.exchange);
    EXPECT_STREQ(query_handle->GetData().Currency, c.currency);
    auto* query = new ClientMarginQueryValueRsp;
    query->MarginAccountType = c.margin_type;
    query->OpenBal = 1000;
    Answer(query_handle, query);
    ASSERT_TRUE(sent_.Last<CAPI_handling_ae_listField>());
    auto* aes = new tagHANDLING_AE_LIST_RSP;
    aes->TotalItem = 1;
    aes->Items = new tagHANDLING_AE_LIST_RSP::_ItemDataStream[1]();
    Put(aes->Items[0].UserID, "AE01");
    Put(aes->Items[0].UserName, "Dealer One");
    EXPECT_TRUE(details.empty()) << "nothing before the last step";
    Answer(sent_.last(), aes);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(details[0]->GetHandlingAEName(), CString(u"Dealer One"));
    // The detail holds the row that was passed in, so the caller can compare pointers to see which
    // order a detail is for.
    EXPECT_EQ(details[0]->GetOrderItem().get(), row.get());
  }

  // An order the server no longer finds, and a step answered with an error, end the chain.
  details.clear();
  // This push sets no account type, so both requests below begin with the order look-up.
  tagCREDIT_ORDER_PUSH_RSP push;
  Put(push.OrderNo, "GONE");
  auto pushed = boost::make_shared<CAECreditOrderItem>();
  pushed->SetByCreditOrderPush(&push);
  mode_->RequestCreditOrderDetail(pushed, onDetail);
  // The reply has no items, so there is no account type to go on with and the handler is not
  // called.
  auto* none = new tagSIMPLE_ORDER_DETAIL_LIST_RSP;
  Answer(sent_.last(), none);
  const int count = sent_.count();
  mode_->RequestCreditOrderDetail(pushed, onDetail);
  credit_test::AnswerError(sent_.last(), 8103);
  // The one request added is the second order look-up itself. The error on it led to no margin
  // request.
  EXPECT_EQ(sent_.count(), count + 1);
  EXPECT_TRUE(details.empty());
}

TEST(CreditSignoffModuleTest, TheModuleIsOneObject) {
  CCreditSignoffModule* module = CCreditSignoffModule::GetInstance();
  EXPECT_NE(module, nullptr);
  EXPECT_EQ(module, CCreditSignoffModule::GetInstance());
  // Assigning the module to itself must give back the same object, not a copy.
  EXPECT_EQ(&(*module = *module), module);
}

}  // namespace
