// The cover call tab's model: the rows a query answer and the account's push make, with the
// uncovered quantity never below 0 and quantities grouped; answers and pushes of another
// account or with an error left alone; the create, amend and cancel requests as sent, the
// cancel without its quantity but reporting it; a refusal of the server reported by its
// number; and keys too long for their fields refused unsent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "account/positions/cover_call_model.h"
#include "common_api/comm_data.h"
#include "document_fixture.h"
#include "mfc/string_conversion.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/replies/covered_call_transfer_replies.h"
#include "torviapi/trade_push_records.h"

namespace account_testing {
namespace {

// One row of test data, shared by the query answer and the push so that both can be built from the
// same literals.
struct Trade {
  const char* order_no;
  const char* trade_no;
  const char* symbol;
  int qty;
  int cover_qty;
};

// A template because the answer's and the push's items are separate types that share these five
// field names. The strings are copied without a length check, so a test's literal has to fit the
// field with its terminator.
template <class Item>
void Fill(Item& item, const Trade& trade) {
  std::strcpy(item.OrderNo, trade.order_no);
  std::strcpy(item.TradeNo, trade.trade_no);
  std::strcpy(item.Symbol, trade.symbol);
  item.Qty = trade.qty;
  item.CoverQty = trade.cover_qty;
}

// Builds the answer as a raw allocation with its own item array, and Answer passes it on through
// Replied. ItemCount and the array length both come from the vector, so they cannot disagree.
tagCLIENT_COVERCALL_QUERYVALUE_RSP* QueryReply(const char* account, const std::vector<Trade>& trades) {
  auto* reply = new tagCLIENT_COVERCALL_QUERYVALUE_RSP;
  std::strcpy(reply->AccountID, account);
  reply->ItemCount = static_cast<int>(trades.size());
  reply->Items = new tagCLIENT_COVERCALL_QUERYVALUE_RSP::_ItemDataStream[trades.size()];
  for (std::size_t i = 0; i < trades.size(); ++i) Fill(reply->Items[i], trades[i]);
  return reply;
}

// Carries the same rows as QueryReply, but in Summaries and SummaryCount, and returns them as the
// base type that OnRtn_CoverCallPush takes. With no trades the count is 0 and the zero-length
// array is still a valid allocation, which is how a test pushes an empty list.
boost::shared_ptr<BasePushRespond> CoverPush(const char* account, const std::vector<Trade>& trades) {
  auto push = boost::make_shared<client_covercall_push_rsp>();
  std::strcpy(push->AccountID, account);
  push->SummaryCount = static_cast<int>(trades.size());
  push->Summaries = new client_covercall_push_rsp::_ItemDataStream[trades.size()];
  for (std::size_t i = 0; i < trades.size(); ++i) Fill(push->Summaries[i], trades[i]);
  return push;
}

// Drives the model without a broker: a test calls the handlers directly, runs the closure they
// fill in, and reads the effect from the two callbacks recorded here. Sent then tells what the
// requests carried.
class CoverCallModelTest : public DocumentTest {
 protected:
  CoverCallModelTest() {
    // The login differs from the stock account S1, so a request that mixed up RequestBy and
    // AccountID would fail the checks on "U1" and "S1".
    std::strcpy(CCommData::GetInstance()->m_UserLogin.AccountID, "U1");
    model_.m_fnListUpdate = [this](boost::shared_ptr<CCoverCallModel::Rows> rows, int count) {
      ++updates_;
      last_count_ = count;
      // Compares the pointers, not the contents: the list given to the callback has to be the very
      // one the model holds at that moment.
      EXPECT_EQ(rows, model_.GetRows());
    };
    model_.m_fnRequestResult = [this](const CString& order_no, const int& quantity) {
      results_.push_back(std::string(CW2A(order_no.GetString())) + " " + std::to_string(quantity));
    };
  }
  ~CoverCallModelTest() override {
    // The login data sits in a singleton that outlives the fixture, so a test run later would
    // otherwise still see "U1".
    std::memset(CCommData::GetInstance()->m_UserLogin.AccountID, 0, sizeof(logon_rsp::AccountID));
  }

  // A closure the handler returned, run as the UI thread would.
  static void Run(boost::function<void()>& closure) {
    // A handler that ignores its input leaves the closure empty, and calling an empty
    // boost::function throws. Clearing it afterwards releases whatever it had captured.
    if (closure) closure();
    closure.clear();
  }
  // Goes through both halves of the handling, the handler and then its closure, so a test can look
  // at the rows straight after the call.
  void Answer(tagCLIENT_COVERCALL_QUERYVALUE_RSP* reply) {
    boost::function<void()> closure;
    model_.API_client_covercall_queryvalue_RSP(Replied<CAPI_client_covercall_queryvalue_field>(reply), &closure);
    Run(closure);
  }
  void Push(const boost::shared_ptr<BasePushRespond>& push) {
    boost::function<void()> closure;
    model_.OnRtn_CoverCallPush(push, &closure);
    Run(closure);
  }
  // Flattens the rows as order, uncovered, quantity, covered, symbol, trade. This is not the order
  // of Trade's fields, so an expected table cannot be copied from the input row by row.
  std::vector<std::vector<std::u16string>> Rows() {
    std::vector<std::vector<std::u16string>> rows;
    for (const auto& row : *model_.GetRows()) {
      rows.push_back({row->GetOrderNo().GetString(), row->GetUncoveredQty().GetString(), row->GetQty().GetString(),
                      row->GetCoverQty().GetString(), row->GetSymbol().GetString(), row->GetTradeNo().GetString()});
    }
    return rows;
  }

  CCoverCallModel model_;
  int updates_ = 0;
  // Starts at -1 so that a reported count of 0, as after an empty push, can be told from no report
  // at all.
  int last_count_ = -1;
  std::vector<std::string> results_;
};

using Table = std::vector<std::vector<std::u16string>>;

TEST_F(CoverCallModelTest, TheAnswerAndThePushOfTheAccountMakeTheRowsAndOthersAreLeftAlone) {
  // The query comes first because it does two more things than send: it registers for the
  // account's pushes, and it fixes S1 as the account that later answers and pushes are matched
  // against.
  ASSERT_TRUE(model_.ReqCoverCallQueryValue("S1"));
  EXPECT_EQ(1, Sent({"CLIENT_COVERCALL_QUERYVALUE", "AccountID=\"S1\""}));
  EXPECT_EQ(std::vector<std::string>{"RegCoverCallPush S1"}, Registrations("RegCoverCallPush"));

  // Uncovered is quantity less covered, held at 0: 500 - 200 gives 300, 10 - 700 gives 0 rather
  // than -690, and 12345 - 0 gives "12,345", grouped like the quantity itself.
  Answer(
      QueryReply("S1", {{"O1", "T1", "HKB", 500, 200}, {"O2", "T2", "HKB", 10, 700}, {"O3", "T3", "HKC", 12345, 0}}));
  EXPECT_EQ(1, updates_);
  EXPECT_EQ(3, last_count_);
  EXPECT_EQ((Table{{u"O1", u"300", u"500", u"200", u"HKB", u"T1"},
                   {u"O2", u"0", u"10", u"700", u"HKB", u"T2"},
                   {u"O3", u"12,345", u"12,345", u"0", u"HKC", u"T3"}}),
            Rows());

  // Another account's answer or push, an error answer: nothing changes.
  Answer(QueryReply("S2", {{"O9", "T9", "HKB", 1, 0}}));
  Push(CoverPush("S2", {{"O9", "T9", "HKB", 1, 0}}));
  boost::function<void()> closure;
  // A failed query does not throw out of the handler, unlike a refused amend or cancel; it just
  // leaves the closure empty. The update count of 1 and the three rows confirm that the old list
  // stays.
  model_.API_client_covercall_queryvalue_RSP(Failed<CAPI_client_covercall_queryvalue_field>(8103), &closure);
  EXPECT_TRUE(closure.empty());
  EXPECT_EQ(1, updates_);
  EXPECT_EQ(3u, model_.GetRows()->size());

  // A push is the whole list, not a change to it: with only O1 in it, O2 and O3 disappear.
  Push(CoverPush("S1", {{"O1", "T1", "HKB", 500, 500}}));
  EXPECT_EQ((Table{{u"O1", u"0", u"500", u"500", u"HKB", u"T1"}}), Rows());
  Push(CoverPush("S1", {}));
  // Three updates in all: the answer, the push of one row and the empty push. The S2 messages and
  // the failed answer added none.
  EXPECT_EQ(3, updates_);
  EXPECT_EQ(0, last_count_);
  EXPECT_TRUE(model_.GetRows()->empty()) << "an empty push empties the list";

  // Fills the list again first, since the empty push has already emptied it and ClearData would
  // otherwise have nothing to clear.
  Answer(QueryReply("S1", {{"O1", "T1", "HKB", 2, 4}}));
  model_.ClearData();
  EXPECT_TRUE(model_.GetRows()->empty());
  std::vector<void*> visitors;
  model_.GetVistors(visitors);
  EXPECT_EQ(std::vector<void*>{&model_}, visitors);
}

TEST_F(CoverCallModelTest, TheCoverRequestsAreSentAsAskedAndASuccessReportsTheOrderAndQuantity) {
  // The cover requests take no account argument, so the "S1" expected in them below comes from
  // this query.
  ASSERT_TRUE(model_.ReqCoverCallQueryValue("S1"));
  // The trade number comes before the order number here. Both are strings, so swapping them would
  // compile; the distinct T and O values expose it.
  ASSERT_TRUE(model_.ReqCoverCallCreate(u"T1", u"O1", u"HKB", 3));
  ASSERT_TRUE(model_.ReqCoverCallAmend(u"T2", u"O2", u"HKB", 4));
  ASSERT_TRUE(model_.ReqCoverCallCancel(u"T3", u"O3", u"HKC", 5));
  EXPECT_EQ(1, Sent({"CLIENT_COVERCALL_REQUESTCREATE", "AccountID=\"S1\"", "OrderNo=\"O1\"", "TradeNo=\"T1\"",
                     "CoverQty=\"3\"", "Symbol=\"HKB\"", "RequestBy=\"U1\"", "From=\"1\""}));
  EXPECT_EQ(1, Sent({"CLIENT_COVERCALL_REQUESTAMEND", "AccountID=\"S1\"", "OrderNo=\"O2\"", "TradeNo=\"T2\"",
                     "CoverQty=\"4\"", "RequestBy=\"U1\""}));
  EXPECT_EQ(1, Sent({"CLIENT_COVERCALL_REQUESTCANCEL", "OrderNo=\"O3\"", "TradeNo=\"T3\"", "Symbol=\"HKC\""}));
  // Sent counts the requests that contain all the given pieces, so 0 means that no cancel carried
  // a CoverQty, even though 5 was passed in.
  EXPECT_EQ(0, Sent({"CLIENT_COVERCALL_REQUESTCANCEL", "CoverQty"})) << "a cancel sends no quantity";

  // The three handlers differ in their reply types, so each case wraps its own call. The replies
  // are left unfilled: the order and quantity reported come from the handler's last two arguments,
  // for example u"O3" and 5 for "O3 5".
  struct Case {
    const char* name;
    std::function<void(boost::function<void()>*)> answer;
    std::string result;
  } cases[] = {
      {"create",
       [this](boost::function<void()>* c) {
         model_.API_client_covercall_requestcreate_RSP(
             Replied<CAPI_client_covercall_requestcreate_field>(new tagCLIENT_COVERCALL_REQUESTCREATE_RSP), c, u"O1",
             3);
       },
       "O1 3"},
      {"amend",
       [this](boost::function<void()>* c) {
         model_.API_client_covercall_request_amend_RSP(
             Replied<CAPI_client_covercall_request_amend_field>(new tagCLIENT_COVERCALL_REQUESTAMEND_RSP), c, u"O2", 4);
       },
       "O2 4"},
      {"cancel",
       [this](boost::function<void()>* c) {
         model_.API_client_covercall_requestcancel_RSP(
             Replied<CAPI_client_covercall_requestcancel_field>(new tagCLIENT_COVERCALL_REQUESTCANCEL_RSP), c, u"O3",
             5);
       },
       "O3 5"},
  };
  for (const Case& c : cases) {
    boost::function<void()> closure;
    c.answer(&closure);
    Run(closure);
    ASSERT_FALSE(results_.empty()) << c.name;
    EXPECT_EQ(c.result, results_.back()) << c.name;
  }
  // One report for each success; a handler that reported twice would pass the loop, which looks at
  // the last result, but not this count.
  EXPECT_EQ(3u, results_.size());
}

TEST_F(CoverCallModelTest, ARefusedCoverReportsTheServersNumberAndTooLongKeysAreNotSent) {
  ASSERT_TRUE(model_.ReqCoverCallQueryValue("S1"));
  boost::function<void()> closure;
  // The refusal leaves the handler as an exception holding the server's number. Nothing is put in
  // the closure, so the success callback is not reached.
  EXPECT_EQ(8301, ThrownError([&] {
              model_.API_client_covercall_request_amend_RSP(Failed<CAPI_client_covercall_request_amend_field>(8301),
                                                            &closure, u"O2", 4);
            }));
  EXPECT_EQ(8302, ThrownError([&] {
              model_.API_client_covercall_requestcancel_RSP(Failed<CAPI_client_covercall_requestcancel_field>(8302),
                                                            &closure, u"O3", 5);
            }));
  EXPECT_TRUE(closure.empty());
  EXPECT_TRUE(results_.empty());

  const CString long_order(u"O12345678901234567890");  // 21 characters: no room for the end
  const CString long_symbol(CString(u'S', 50));
  // Each of the three requests is given a different oversized key, in turn the order number, the
  // symbol and the trade number, with the other keys short enough. The return value is false and
  // the shared prefix below finds none of them sent.
  EXPECT_FALSE(model_.ReqCoverCallCreate(u"T1", long_order, u"HKB", 3));
  EXPECT_FALSE(model_.ReqCoverCallAmend(u"T1", u"O1", long_symbol, 3));
  EXPECT_FALSE(model_.ReqCoverCallCancel(CString(u'T', 21), u"O1", u"HKB", 3));
  EXPECT_EQ(0, Sent({"CLIENT_COVERCALL_REQUEST"}));
  // An account of 31 characters is refused like an empty one. The one query counted below is the
  // first one, for S1.
  EXPECT_FALSE(model_.ReqCoverCallQueryValue(std::string(31, 'A')));
  EXPECT_FALSE(model_.ReqCoverCallQueryValue(""));
  EXPECT_EQ(1, Sent({"CLIENT_COVERCALL_QUERYVALUE"}));
}

}  // namespace
}  // namespace account_testing
