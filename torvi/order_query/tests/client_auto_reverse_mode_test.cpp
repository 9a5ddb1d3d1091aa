// The auto-reverse settings model: the list replies' rows and which of them are shown, the
// update's record with its exchange, the result calls and the texts that do not fit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_api/comm_data.h"
#include "order_query/client_auto_reverse_mode.h"
#include "testsupport/record_text_for_testing.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/error_rsp.h"
#include "torviapi/exchange_symbol_details_list_rsp.h"
#include "torviapi/replies/auto_reverse_credit_order_replies.h"

namespace client_auto_reverse_mode_test {
namespace {

using Handle = boost::shared_ptr<CAPITrait>;
using List = boost::shared_ptr<CClientAutoReverseListContainer>;

// The values follow the member order: exchange, account, symbol, bid spread, ask spread, enable.
// {"HKF", "A1", "FUTA4", 0, 1234567, 1} is therefore a row with bid spread 0, ask spread 1234567
// and the enable flag set.
struct Row {
  const char* exchange;
  const char* account;
  const char* symbol;
  int bid, ask, enable;
};

tagCLIENT_AUTOREVERSE_LIST_RSP* ListReply(const std::vector<Row>& rows) {
  auto* reply = new tagCLIENT_AUTOREVERSE_LIST_RSP;
  // TotalItem is what gives the number of rows. It must match rows.size(), because the array below
  // is one element longer and that spare element is not part of the reply.
  reply->TotalItem = static_cast<int>(rows.size());
  // One spare element is allocated, so an empty row list still gives an array, as the TotalItem 0
  // case needs. The closing parentheses value-initialise the elements, so fields a test does not
  // set are not left indeterminate by plain storage.
  reply->Items = new tagCLIENT_AUTOREVERSE_LIST_RSP::_ItemDataStream[rows.size() + 1]();
  for (size_t i = 0; i < rows.size(); ++i) {
    testsupport::PutText(reply->Items[i].Exchange, rows[i].exchange);
    testsupport::PutText(reply->Items[i].AccountID, rows[i].account);
    testsupport::PutText(reply->Items[i].Symbol, rows[i].symbol);
    reply->Items[i].BidSpread = rows[i].bid;
    reply->Items[i].AskSpread = rows[i].ask;
    reply->Items[i].Enable = rows[i].enable;
  }
  return reply;
}

// The callback as the API thread runs it; the closure it leaves is handed back, to run as
// the UI thread would. `thrown` tells whether it reported an API error.
boost::function<void()> Deliver(const Handle& handle, bool* thrown) {
  // Stays empty unless the callback stores something, so its truth value tells a test whether any
  // UI work was left to run.
  boost::function<void()> closure;
  *thrown = false;
  try {
    // A throw does not lose what the callback had stored in the closure before it. The refused
    // update depends on this: it reports its error and still leaves work for the UI thread.
    handle->m_fnCallback(handle, &closure);
  } catch (CAPIException* error) {
    *thrown = true;
    // The exception arrives by pointer, so the catcher has to release it; MFC exceptions are
    // released with Delete(), not with the delete operator.
    error->Delete();
  }
  return closure;
}

// Stands in for both ends of the model: requests are caught in sent_ instead of going out, and the
// result functions record what they are given. A test sends a request, answers its handle, then
// runs the returned closure itself, which lets it check the state before and after the UI step.
class ClientAutoReverseModeTest : public ::testing::Test {
 protected:
  ClientAutoReverseModeTest() {
    // Handles are kept in the order of sending, so sent_[n] is the request made by the n+1th call
    // that sends one.
    model_.SetSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    // The shared pointer itself is kept, not a copy of the rows, so a test can see whether a list
    // already handed out is changed later.
    model_.SetListResultFunc([this](List list) { lists_.push_back(list); });
    model_.SetUpdateResultFunc([this] { ++updates_; });
  }

  // The reply has to be in the handle before the callback runs, since the callback receives
  // nothing but the handle and the closure.
  boost::function<void()> Answer(const Handle& handle, _ReferenceNoType* reply, bool* thrown) {
    handle->SetAPIStructPtr(reply);
    return Deliver(handle, thrown);
  }
  // Gives the handle an error record in place of a reply record and then takes the same path as
  // Answer, so both outcomes are seen through the same callback.
  boost::function<void()> Refuse(const Handle& handle, int err_no, bool* thrown) {
    auto* error = new error_rsp;
    error->ErrNo = err_no;
    handle->SetRspErrorPtr(error);
    return Deliver(handle, thrown);
  }
  tagCLIENT_AUTOREVERSE_UPDATE Update(int i) {
    // at() throws for an index outside sent_, including a converted -1, instead of reading past
    // the vector. The record is returned by value and stays as it was sent while sent_ grows.
    return boost::dynamic_pointer_cast<CAPI_client_autoreverse_update>(sent_.at(i))->GetData();
  }

  // Declared first and so destroyed last: the handles in sent_ carry its address as their visitor
  // and are dropped before it goes.
  CClientAutoReverseMode model_;
  std::vector<Handle> sent_;
  std::vector<List> lists_;
  int updates_ = 0;
};

// Rows 0 and 2 agree in exchange, account and symbol, and row 1 differs from them in the account
// alone. All three must come through in reply order, so the key must not be used to merge or
// replace rows.
TEST_F(ClientAutoReverseModeTest, AListReplyKeepsItsRowsInOrderRepeatedKeysToo) {
  model_.ReqClientAutoReverseList();
  ASSERT_EQ(sent_.size(), 1u);
  ASSERT_TRUE(boost::dynamic_pointer_cast<CAPI_client_autoreverse_list>(sent_[0]));
  EXPECT_EQ(sent_[0]->GetVistorPtr(), &model_);
  bool thrown = false;
  auto closure = Answer(
      sent_[0],
      ListReply(
          {{"HKF", "A1", "FUTA4", 0, 1234567, 1}, {"HKF", "A2", "FUTA4", 5, 6, 0}, {"HKF", "A1", "FUTA4", 7, 8, 0}}),
      &thrown);
  EXPECT_FALSE(thrown);
  EXPECT_TRUE(lists_.empty()) << "nothing shows before the UI thread runs the closure";
  ASSERT_TRUE(closure);
  closure();
  ASSERT_EQ(lists_.size(), 1u);
  const auto& rows = *lists_[0];
  ASSERT_EQ(rows.size(), 3u);
  // The pointers are compared, not the contents: the result function receives the very list that
  // GetList returns.
  EXPECT_EQ(lists_[0], model_.GetList());
  EXPECT_EQ(rows[0]->GetAccountIDText(), CString(u"A1"));
  EXPECT_EQ(rows[1]->GetAccountIDText(), CString(u"A2"));
  EXPECT_EQ(rows[2]->GetBidSpreadText(), CString(u"7"));
  EXPECT_TRUE(rows[0]->IsSameKey(*rows[2]));
  EXPECT_FALSE(rows[0]->IsSameKey(*rows[1]));
  EXPECT_EQ(rows[0]->GetBidSpreadText(), CString(u"0"));
  // Spreads are shown with thousands separators, 1234567 as 1,234,567, while a zero spread is the
  // text 0 and not a blank.
  EXPECT_EQ(rows[0]->GetAskSpreadText(), CString(u"1,234,567"));
  EXPECT_EQ(rows[0]->GetExchangeText(), CString(u"HKF"));
  EXPECT_EQ(rows[0]->GetSymbolText(), CString(u"FUTA4"));
}

// Both requests are answered before either closure runs, and the closures then run newest first.
// The older one has two rows and the newest has one, so the size of the single recorded list shows
// which of them got through.
TEST_F(ClientAutoReverseModeTest, OnlyTheLatestOfOverlappingRequestsShowsAndNoneAfterAnEmptyOrFailedOne) {
  model_.ReqClientAutoReverseList();
  model_.ReqClientAutoReverseList();
  ASSERT_EQ(sent_.size(), 2u);
  bool thrown = false;
  // The second request is answered first, the order in which a late reply to the first could
  // wrongly replace newer rows.
  auto latest = Answer(sent_[1], ListReply({{"HKF", "A2", "FUTA4", 1, 1, 1}}), &thrown);
  auto older = Answer(sent_[0], ListReply({{"HKF", "A1", "FUTA4", 1, 1, 1}, {"HKF", "A3", "FUTA4", 1, 1, 1}}), &thrown);
  latest();
  older();
  ASSERT_EQ(lists_.size(), 1u) << "the overtaken reply shows nothing";
  ASSERT_EQ(lists_[0]->size(), 1u);
  EXPECT_EQ((*lists_[0])[0]->GetAccountIDText(), CString(u"A2"));

  model_.ReqClientAutoReverseList();
  EXPECT_TRUE(model_.GetList()->empty()) << "a request forgets the shown list";
  EXPECT_EQ(lists_[0]->size(), 1u) << "the list handed out before is not emptied under its holder";
  auto empty = Answer(sent_[2], ListReply({}), &thrown);
  empty();
  ASSERT_EQ(lists_.size(), 2u);
  EXPECT_TRUE(lists_[1]->empty()) << "TotalItem 0";

  model_.ReqClientAutoReverseList();
  // Index 3 is the fourth request: two overlapping ones, the one answered with no rows, and this
  // one.
  auto refused = Refuse(sent_[3], 8102, &thrown);
  EXPECT_TRUE(thrown);
  EXPECT_FALSE(refused) << "an error calls no result function";
  EXPECT_EQ(lists_.size(), 2u);
}

// Runs in two halves: first the records built for four settings are inspected as sent, then two of
// those same requests are answered, one with success and one with an error.
TEST_F(ClientAutoReverseModeTest, AnUpdateTakesAGivenExchangeOrTheSymbolsAndCallsOneResultEvenWhenRefused) {
  tagEXCHANGE_SYMBOLDETAILS_LIST_RSP detail;
  testsupport::PutText(detail.Symbol, "ARVS1");
  testsupport::PutText(detail.Exchange, "SEHK");
  // The symbol details live in a process-wide singleton, so the test uses a symbol of its own,
  // ARVS1, and gives it the exchange SEHK for the look-up below.
  CCommData::GetInstance()->AddToSymbolDetailTempMap("ARVS1", &detail);
  struct Case {
    const char* exchange;
    const char* symbol;
    const char* sent_exchange;
  };
  // A given exchange wins: HKF is sent although the details say SEHK. An empty one is filled from
  // the symbol's details, and when the symbol is unknown or empty the exchange stays empty and the
  // request is still sent.
  const Case cases[] = {{"HKF", "ARVS1", "HKF"}, {"", "ARVS1", "SEHK"}, {"", "NOSUCH9", ""}, {"", "", ""}};
  for (const Case& c : cases) {
    CClientAutoReverseListItem setting;
    testsupport::PutText(setting.Exchange, c.exchange);
    testsupport::PutText(setting.AccountID, "A1");
    testsupport::PutText(setting.Symbol, c.symbol);
    setting.BidSpread = 3;
    setting.AskSpread = 4;
    setting.Enable = 1;
    model_.ReqClientAutoReverseUpdate(setting);
    const tagCLIENT_AUTOREVERSE_UPDATE sent = Update(static_cast<int>(sent_.size()) - 1);
    EXPECT_STREQ(sent.Exchange, c.sent_exchange) << c.symbol;
    EXPECT_STREQ(sent.Symbol, c.symbol);
    EXPECT_STREQ(sent.AccountID, "") << "the account is not sent";
    EXPECT_EQ(sent.BidSpread, 3);
    EXPECT_EQ(sent.AskSpread, 4);
    // The setting's Enable travels in the field called Status of the update record.
    EXPECT_EQ(sent.Status, 1);
    EXPECT_EQ(sent_.back()->GetVistorPtr(), &model_);
  }
  CCommData::GetInstance()->UpdateSymbolDetailCache("ARVS1");

  bool thrown = false;
  auto done = Answer(sent_[0], new tagCLIENT_AUTOREVERSE_UPDATE_RSP, &thrown);
  EXPECT_FALSE(thrown);
  ASSERT_TRUE(done);
  done();
  EXPECT_EQ(updates_, 1);
  // Unlike a refused list request, a refused update gives both an exception and a closure. Running
  // the closure takes updates_ from 1 to 2.
  auto refused = Refuse(sent_[1], 8003, &thrown);
  EXPECT_TRUE(thrown) << "the refusal reaches the main frame";
  ASSERT_TRUE(refused) << "and the list is reloaded, so the boxes show the server's state";
  refused();
  EXPECT_EQ(updates_, 2);
  EXPECT_EQ(lists_.size(), 0u);
}

// The longest texts accepted are 30 characters for the account, 49 for the symbol and 9 for the
// exchange. The refused cases exceed one limit at a time by one character (31, 50, 10), and three
// empty texts are accepted.
TEST(ClientAutoReverseItemTest, TextsThatDoNotFitTheirFieldsAreRefusedNotCut) {
  struct Case {
    size_t account, symbol, exchange;
    bool fits;
  };
  const Case cases[] = {{30, 49, 9, true}, {31, 1, 1, false}, {1, 50, 1, false}, {1, 1, 10, false}, {0, 0, 0, true}};
  for (const Case& c : cases) {
    CClientAutoReverseListItem setting;
    // A marker written beforehand: if a refused conversion had already stored its symbol, KEPT
    // would be gone.
    testsupport::PutText(setting.Symbol, "KEPT");
    const bool made = CClientAutoReverseListItem::FromTexts(
        CString(std::u16string(c.account, u'A').c_str()), CString(std::u16string(c.symbol, u'S').c_str()),
        CString(std::u16string(c.exchange, u'E').c_str()), -5, 1000, 1, &setting);
    EXPECT_EQ(made, c.fits) << c.account << " " << c.symbol << " " << c.exchange;
    if (!made) {
      EXPECT_STREQ(setting.Symbol, "KEPT");
      continue;
    }
    EXPECT_EQ(std::string(setting.AccountID), std::string(c.account, 'A'));
    EXPECT_EQ(std::string(setting.Symbol), std::string(c.symbol, 'S'));
    EXPECT_EQ(std::string(setting.Exchange), std::string(c.exchange, 'E'));
    // A negative spread is not refused, and it keeps its sign in the text.
    EXPECT_EQ(setting.GetBidSpreadText(), CString(u"-5"));
    EXPECT_EQ(setting.GetAskSpreadText(), CString(u"1,000"));
    EXPECT_EQ(setting.Enable, 1);
  }
}

}  // namespace
}  // namespace client_auto_reverse_mode_test
