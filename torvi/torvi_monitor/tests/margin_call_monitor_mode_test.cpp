// The margin call monitor's loads: currency lists, rate subscriptions, the query once the
// rates are complete, the sets handed on, a stale load dropped, errors, and the report.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "monitor/margin_call_monitor_mode.h"
#include "testsupport/handle_delivery_for_testing.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/account_money_replies.h"
#include "torviapi/replies/margin_query_replies.h"
#include "torviapi/trade_push_records.h"

namespace {

using Handle = MarginCallMonitorMode::Handle;

// Runs a handle's reply callback as the API thread does, then the closure it returns as
// the UI thread does; answers whether the handler threw.
bool Deliver(const Handle& handle) { return testsupport::DeliverForTesting(handle).has_value(); }

// Makes the reply on the heap; the tests pass it to a handle with SetAPIStructPtr and do not
// delete it. The codes are copied without a length check and must fit the Currency field. An empty
// list is allowed and gives a count of 0.
tagACCOUNT_CURRENCY_LIST_RSP* CurrencyList(const std::vector<const char*>& codes) {
  auto* reply = new tagACCOUNT_CURRENCY_LIST_RSP;
  reply->TotalItem = static_cast<int>(codes.size());
  reply->Items = new tagACCOUNT_CURRENCY_LIST_RSP::_ItemDataStream[codes.size()];
  for (std::size_t i = 0; i < codes.size(); ++i) std::strcpy(reply->Items[i].Currency, codes[i]);
  return reply;
}

// Each pair is one item, not one account: the same ID may come twice with different margin types,
// which gives one account two currencies. Every item has an open balance of 100, so the expected
// sums depend on the rates alone.
tagCLIENT_MARGINCALL_QUERYVALUE_RSP* QueryReply(const std::vector<std::pair<const char*, int>>& accounts) {
  auto* reply = new tagCLIENT_MARGINCALL_QUERYVALUE_RSP;
  reply->TotalItem = static_cast<int>(accounts.size());
  reply->Items = new tagCLIENT_MARGINCALL_QUERYVALUE_RSP::_ItemDataStream[accounts.size()];
  for (std::size_t i = 0; i < accounts.size(); ++i) {
    std::strcpy(reply->Items[i].AccountID, accounts[i].first);
    reply->Items[i].MarginAccountType = accounts[i].second;
    reply->Items[i].OpenBal = 100;
    reply->Items[i].MarginPercent = 1;
  }
  return reply;
}

// The shared pointer is made straight from the derived pointer, so it remembers to delete the push
// as that type even though it is passed on as its base.
boost::shared_ptr<BasePushRespond> RatePush(const char* exchange, const char* currency, double rate) {
  auto* push = new tagFOREX_RATE_PUSH_RSP;
  std::strcpy(push->Exchange, exchange);
  std::strcpy(push->BroadcastSymbol, currency);
  push->CurrencyRate = rate;
  return boost::shared_ptr<BasePushRespond>(push);
}

// One call to the rate subscriber. A withdrawal is a call too, with an empty callback, and is
// added as a record of its own; the earlier record of the subscription stays as it was.
struct Subscription {
  std::string currency;
  std::string exchange;
  PushCallback callback;  // empty: withdrawn
};

// Puts the test in the server's place. Requests, subscriptions and delivered sets are only
// recorded, so nothing is answered until a test sets a reply and calls Deliver or pushes a rate,
// and each step between can be checked.
class MarginCallMonitorModeTest : public ::testing::Test {
 protected:
  MarginCallMonitorModeTest() {
    mode_.SetSenderForTesting([this](const Handle& handle) { sent_.push_back(handle); });
    mode_.SetRateSubscriberForTesting(
        [this](const std::string& currency, const std::string& exchange, const PushCallback& callback) {
          subscriptions_.push_back({currency, exchange, callback});
        });
    mode_.SetDataCallback([this](MarginCallMonitorMode::AccountType type, MarginCallMonitorMode::SetPtr set) {
      delivered_.emplace_back(type, set);
    });
  }

  // Pushes a rate to the newest live subscription of the currency.
  void Push(const char* exchange, const char* currency, double rate) {
    // Searched from the back because a withdrawal does not clear the older record: after a second
    // load both loads may have a record for the same currency, and the newer one has to win.
    for (auto it = subscriptions_.rbegin(); it != subscriptions_.rend(); ++it) {
      if (it->currency == currency && it->exchange == exchange && it->callback) {
        // A copy: the handler's withdrawals add to the list.
        const PushCallback callback = it->callback;
        callback(RatePush(exchange, currency, rate), nullptr);
        // Returns at once, since the callback may have added to the vector and the iterator may no
        // longer be valid.
        return;
      }
    }
    ADD_FAILURE() << "no subscription to " << currency;
  }
  // Counts withdrawals over the whole test, not per load, so the number can only grow.
  int Withdrawn() const {
    int count = 0;
    for (const auto& s : subscriptions_) count += s.callback ? 0 : 1;
    return count;
  }
  // Picks the handles of one request type and keeps the order of sending. The result covers all
  // loads so far: a first Refresh gives the currency lists at 0 (HKF) and 1 (NHK), a second one
  // adds those at 2 and 3.
  template <class T>
  std::vector<boost::shared_ptr<T>> SentOf() const {
    std::vector<boost::shared_ptr<T>> found;
    for (const Handle& h : sent_) {
      if (auto t = boost::dynamic_pointer_cast<T>(h)) found.push_back(t);
    }
    return found;
  }

  MarginCallMonitorMode mode_;
  std::vector<Handle> sent_;
  std::vector<Subscription> subscriptions_;
  std::vector<std::pair<MarginCallMonitorMode::AccountType, MarginCallMonitorMode::SetPtr>> delivered_;
};

TEST_F(MarginCallMonitorModeTest, ALoadQueriesAnExchangeOnceItsRatesAreCompleteAndHandsOnTheSetsWithRows) {
  mode_.Refresh();
  ASSERT_EQ(delivered_.size(), 3u) << "the three views are emptied";
  for (const auto& [type, set] : delivered_) EXPECT_TRUE(set->GetRows().empty());
  // Forgets the three empty sets so that the count after the query is that of its own deliveries.
  delivered_.clear();
  const auto lists = SentOf<CAPI_account_currency_list>();
  ASSERT_EQ(lists.size(), 2u) << "HKF, then NHK";

  lists[0]->SetAPIStructPtr(CurrencyList({"HKD", "USD", "USD"}));
  EXPECT_FALSE(Deliver(lists[0]));
  ASSERT_EQ(subscriptions_.size(), 2u) << "a currency listed twice is asked for once";
  // A rate of 7.8 for the base currency is wrong on purpose; the check of the finished list shows
  // that it is not taken over.
  Push("HKF", "HKD", 7.8);
  EXPECT_TRUE(SentOf<CAPI_client_margincall_queryvalue>().empty()) << "USD is still missing";
  // This is the last rate the list waits for. It makes the list complete, which withdraws both
  // subscriptions and sends the query.
  Push("HKF", "USD", 7.8);
  EXPECT_EQ(Withdrawn(), 2) << "the complete list's subscriptions are withdrawn";
  const auto queries = SentOf<CAPI_client_margincall_queryvalue>();
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_STREQ(queries[0]->GetData().Exchange, "HKF");
  EXPECT_EQ(queries[0]->GetData().BasicMode, 1);
  const FxRateList rates = mode_.GetRates("HKF");
  ASSERT_TRUE(rates);
  const std::vector<std::pair<std::string, double>> expected = {{"HKD", 1.0}, {"USD", 7.8}};
  EXPECT_EQ(*rates, expected) << "the base currency counts as 1.0 whatever the push says";

  // Types 0, 2 and 3 are all futures on HKF, so three items become two rows of a single set, and
  // the other two views get nothing.
  queries[0]->SetAPIStructPtr(QueryReply({{"F1", 0}, {"F1", 2}, {"F2", 3}}));
  EXPECT_FALSE(Deliver(queries[0]));
  ASSERT_EQ(delivered_.size(), 1u) << "only the futures set has rows";
  EXPECT_EQ(delivered_[0].first, AccountTypeClientMarginCall::kAccountTypeFutures);
  ASSERT_EQ(delivered_[0].second->GetRows().size(), 2u);
  // F1 has 100 in HKD and 100 in USD: 100 + 780 = 880. The figure also proves that the rates
  // collected by pushes are the ones used for the conversion.
  EXPECT_DOUBLE_EQ(delivered_[0].second->GetRows()[0]->GetCashBalance(), 100 + 100 * 7.8);
}

TEST_F(MarginCallMonitorModeTest, TheGlobalExchangesBaseIsTheDollarAndARateOfTheOtherExchangeCountsForNeither) {
  mode_.Refresh();
  const auto lists = SentOf<CAPI_account_currency_list>();
  ASSERT_EQ(lists.size(), 2u);
  // Index 1 is the NHK list. The HKF list is left unanswered here, so its rates stay unset to the
  // end.
  lists[1]->SetAPIStructPtr(CurrencyList({"USD", "HKD"}));
  EXPECT_FALSE(Deliver(lists[1]));
  ASSERT_EQ(subscriptions_.size(), 2u);
  // The HKF rate of the dollar, handed to the NHK subscription, is not NHK's.
  subscriptions_[0].callback(RatePush("HKF", "USD", 7.8), nullptr);
  Push("NHK", "HKD", 0.128);
  // Two pushes have come for two currencies, but the first named HKF. Had it counted as the
  // dollar's rate, the list would be complete now and the query already sent.
  EXPECT_TRUE(SentOf<CAPI_client_margincall_queryvalue>().empty()) << "USD is still missing";
  Push("NHK", "USD", 7.8);
  const auto queries = SentOf<CAPI_client_margincall_queryvalue>();
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_STREQ(queries[0]->GetData().Exchange, "NHK");
  const FxRateList rates = mode_.GetRates("NHK");
  ASSERT_TRUE(rates);
  // The currencies were listed as USD, HKD but the rates stand as HKD, USD, so the order of the
  // reply is not kept.
  const std::vector<std::pair<std::string, double>> expected = {{"HKD", 0.128}, {"USD", 1.0}};
  EXPECT_EQ(*rates, expected) << "the dollar counts as 1.0 whatever the push says";
  EXPECT_FALSE(mode_.GetRates("HKF")) << "no HKF rates came";
}

TEST_F(MarginCallMonitorModeTest, ANewerLoadWithdrawsTheOlderOnesSubscriptionsAndDropsItsAnswers) {
  mode_.Refresh();
  auto first_lists = SentOf<CAPI_account_currency_list>();
  first_lists[1]->SetAPIStructPtr(CurrencyList({"USD", "JPY"}));
  Deliver(first_lists[1]);
  ASSERT_EQ(subscriptions_.size(), 2u);
  // Copied out now, because the next Refresh adds to the vector and the callback of the first load
  // has to be called after that.
  const PushCallback stale = subscriptions_[1].callback;
  mode_.Refresh();
  // Refresh alone makes these two withdrawals. The second load subscribes to nothing yet, as none
  // of its currency lists is answered.
  EXPECT_EQ(Withdrawn(), 2) << "the first load's subscriptions go";
  stale(RatePush("NHK", "JPY", 0.05), nullptr);
  // The newest record with a callback for the dollar is still the first load's. With the yen
  // above, both of its currencies now have a rate, which would complete that load if it still
  // counted.
  Push("NHK", "USD", 1.0);
  EXPECT_TRUE(SentOf<CAPI_client_margincall_queryvalue>().empty()) << "the old load never queries";

  // A currency list of the first load answered after the second started registers nothing.
  first_lists[0]->SetAPIStructPtr(CurrencyList({"HKD"}));
  Deliver(first_lists[0]);
  // Two subscriptions and two withdrawals; the late list added no fifth record.
  EXPECT_EQ(subscriptions_.size(), 4u);

  // The second load completes; a query answer of an older load is dropped.
  auto lists = SentOf<CAPI_account_currency_list>();
  ASSERT_EQ(lists.size(), 4u);
  // Index 2 is the HKF list of the second load. With one currency in it, a single push is enough
  // to send the query.
  lists[2]->SetAPIStructPtr(CurrencyList({"HKD"}));
  Deliver(lists[2]);
  Push("HKF", "HKD", 1.0);
  const auto queries = SentOf<CAPI_client_margincall_queryvalue>();
  ASSERT_EQ(queries.size(), 1u);
  delivered_.clear();
  MarginCallMonitorMode::Closure closure;
  // Called directly, since the load number has to be one behind the current one. The number is
  // what marks the answer as old, and the closure left empty means that the UI thread gets nothing
  // to do.
  mode_.OnQueryValue(mode_.GetLoad() - 1, queries[0], "HKF", mode_.GetRates("HKF"), &closure);
  EXPECT_FALSE(closure) << "an older load's answer";
  // The same handle is now answered through its own callback, which belongs to the current load,
  // so the set does arrive. Type 1 on HKF is stock options.
  queries[0]->SetAPIStructPtr(QueryReply({{"F1", 1}}));
  Deliver(queries[0]);
  ASSERT_EQ(delivered_.size(), 1u);
  EXPECT_EQ(delivered_[0].first, AccountTypeClientMarginCall::kAccountTypeStockOptions);
}

TEST_F(MarginCallMonitorModeTest, ErrorsQueryNothingOrThrowTheServersNumber) {
  mode_.Refresh();
  auto lists = SentOf<CAPI_account_currency_list>();
  auto* error = new error_rsp;
  error->ErrNo = 1017;
  lists[0]->SetRspErrorPtr(error);
  // An error for a currency list is not thrown, unlike one for the query further down; the
  // exchange just gets no rates.
  EXPECT_FALSE(Deliver(lists[0]));
  lists[1]->SetAPIStructPtr(CurrencyList({}));
  EXPECT_FALSE(Deliver(lists[1]));
  EXPECT_TRUE(subscriptions_.empty()) << "an error or an empty list subscribes to nothing";

  // Made by hand, because without any rates the mode never sent a query of its own.
  auto query = CAPI_client_margincall_queryvalue::CreateInstance();
  query->m_pVistor = &mode_;
  query->m_fnCallback = [this](const Handle& handle, MarginCallMonitorMode::Closure* out) {
    mode_.OnQueryValue(mode_.GetLoad(), handle, "HKF", FxRateList(), out);
  };
  auto* refused = new error_rsp;
  refused->ErrNo = 2001;
  query->SetRspErrorPtr(refused);
  try {
    MarginCallMonitorMode::Closure closure;
    // The current load number matters: with an older one the answer would be dropped before its
    // error was looked at. The empty rate list does no harm, as the error ends the handling first.
    mode_.OnQueryValue(mode_.GetLoad(), query, "HKF", FxRateList(), &closure);
    ADD_FAILURE() << "no exception";
  } catch (CAPIException* thrown) {
    // The exception is thrown as a pointer, so it is caught as one and has to be given back with
    // Delete once its number is read.
    EXPECT_EQ(thrown->GetErrorNo(), 2001);
    thrown->Delete();
  }
}

TEST_F(MarginCallMonitorModeTest, TheReportFilesEachAccountWithItsTypeInAccountOrder) {
  // The accounts are given out of order, and the requests are expected sorted by ID. The type
  // number picks the text sent: 0, 1 and 2 have one each, while 9 is unknown and still goes out,
  // with an empty text.
  mode_.AddToMarginCallReport({{"B2", 1}, {"A1", 0}, {"C3", 2}, {std::string(31, 'X'), 0}, {"D4", 9}});
  const auto sent = SentOf<CAPI_client_margincallreport_addnew>();
  // Five accounts go in and four requests come out. The ID of 31 characters is left out whole,
  // because a shortened ID could be that of another client.
  ASSERT_EQ(sent.size(), 4u) << "an account ID too long for the request is not cut to another one";
  const std::pair<const char*, const char*> expected[] = {{"A1", "FIO"}, {"B2", "EO"}, {"C3", "GFIO"}, {"D4", ""}};
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_STREQ(sent[i]->GetData().AccountID, expected[i].first);
    EXPECT_STREQ(sent[i]->GetData().AccountType, expected[i].second);
  }
  auto* error = new error_rsp;
  error->ErrNo = 3;
  sent[0]->SetRspErrorPtr(error);
  // An error in the answer to a report is thrown. The next handle has neither an error nor a reply
  // and passes quietly.
  EXPECT_TRUE(Deliver(sent[0]));
  EXPECT_FALSE(Deliver(sent[1]));
}

}  // namespace

namespace {

// A reply that comes once the mode has gone (its pane closed while the request was out)
// reaches nothing of it: the handler is not run, so it reads no freed member.
TEST(MarginCallMonitorModeLifetimeTest, RepliesAfterTheModeWentReachNothingOfIt) {
  // Declared before the mode so that the handles outlive it, as requests still under way would.
  std::vector<Handle> sent;
  auto mode = std::make_unique<MarginCallMonitorMode>();
  mode->SetSenderForTesting([&sent](const Handle& handle) { sent.push_back(handle); });
  mode->SetRateSubscriberForTesting([](const std::string&, const std::string&, const PushCallback&) {});
  mode->Refresh();
  mode->AddToMarginCallReport({{"F1", 0}});
  ASSERT_EQ(sent.size(), 3u) << "two currency lists and a report";
  // From here on the three handles hold callbacks that were made for a mode which no longer
  // exists.
  mode.reset();

  // The plain pointer stays good after the temporary shared pointer is gone, because the handle in
  // the vector still owns the object.
  auto* list = boost::dynamic_pointer_cast<CAPI_account_currency_list>(sent[0]).get();
  ASSERT_NE(list, nullptr);
  list->SetAPIStructPtr(CurrencyList({"HKD"}));
  boost::function<void()> closure;
  // The callback is called directly and not through Deliver, so that the closure can be looked at.
  // It must still be callable itself; only the handler behind it is skipped.
  sent[0]->m_fnCallback(sent[0], &closure);
  EXPECT_FALSE(closure) << "nothing handed to the UI thread";
  // An error answer to the report would throw from the handler: it is not run either.
  auto* refused = new error_rsp;
  refused->ErrNo = 8102;
  sent[2]->SetRspErrorPtr(refused);
  EXPECT_NO_THROW(sent[2]->m_fnCallback(sent[2], &closure));
}

}  // namespace
