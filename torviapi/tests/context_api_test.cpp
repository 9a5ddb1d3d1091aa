// The context API's road: requests posted to the models on CORE, results delivered on the
// caller's thread while its session lives; and the two request-once models on it, the
// account information and the account currency list.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "torviapi/context/account_base_info.h"
#include "torviapi/context/client_strategy_position_list.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/account_money_replies.h"

namespace context_test {
namespace {

using CurrencyList = boost::shared_ptr<const std::vector<std::string>>;
using AccountInfo = boost::shared_ptr<const AccountBaseInfo>;

// Makes a heap record with one item per currency. Tests hand it to Answer(), which passes
// ownership on, so they never delete it themselves.
tagACCOUNT_CURRENCY_LIST_RSP* CurrencyAnswer(std::vector<std::string> currencies) {
  auto* answer = new tagACCOUNT_CURRENCY_LIST_RSP;
  answer->TotalItem = static_cast<int>(currencies.size());
  answer->Items = new tagACCOUNT_CURRENCY_LIST_RSP::_ItemDataStream[currencies.size()]();
  // string::copy writes no terminating zero; the text ends properly because the items were
  // value-initialised. The limit of 9 characters caps what goes into each Currency field.
  for (size_t index = 0; index < currencies.size(); ++index) currencies[index].copy(answer->Items[index].Currency, 9);
  return answer;
}

// Gives every item the same id and flags. The item count can be set to 0 or 2 to build the answers
// that the model must not accept; with 0 the array is empty and the loop never runs.
tagASSOCIATED_ACCOUNT_LIST_RSP* AccountAnswer(const char* account_id, int flags, int items = 1) {
  auto* answer = new tagASSOCIATED_ACCOUNT_LIST_RSP;
  answer->TotalItem = items;
  answer->Items = new tagASSOCIATED_ACCOUNT_LIST_RSP::_ItemDataStream[items]();
  for (int index = 0; index < items; ++index) {
    std::string(account_id).copy(answer->Items[index].AccountID, 30);
    answer->Items[index].AccountTypeFlag = flags;
  }
  return answer;
}

class ContextApiTest : public ContextModelTest {
 protected:
  // Returns once the UI task has run, not once the list has arrived, so a test still has to settle
  // and answer. CollectInto binds the address of `into`, which must therefore outlive any
  // delivery.
  void AskCurrencies(ContextAPISession* session, Received<CurrencyList>& into) {
    OnUi([&] { api()->RequestAccountCurrencyList(session->AsWeakPtr(), FROM_HERE, CollectInto(into)); });
  }
  void AskAccount(ContextAPISession* session, const std::string& id, Received<AccountInfo>& into) {
    OnUi([&] { api()->RequestAccountInfo(id, session->AsWeakPtr(), FROM_HERE, CollectInto(into)); });
  }
};

// A plain TEST with its own delegate, because the fixture would start the context models and their
// posts would blur the count.
TEST(ContextApiSessionTest, IdsCountUpAndDisconnectingTwiceIsOneDisconnect) {
  TestContextDelegate delegate;
  // Each disconnect notice is one task posted to the context thread; nothing else posts here.
  const int posted_before = delegate.context_thread_posts();
  {
    ContextAPISession first;
    ContextAPISession second;
    EXPECT_GE(first.GetSessionID(), 1);
    // Ids come from one process-wide counter that earlier tests may already have advanced, so only
    // the difference between the two sessions can be checked.
    EXPECT_EQ(second.GetSessionID(), first.GetSessionID() + 1);
    // The counter holds the last id given out, not the next one.
    EXPECT_EQ(ContextAPISession::s_session_id_increment.load(), second.GetSessionID());
    auto weak = first.AsWeakPtr();
    first.Disconnect();
    first.Disconnect();
    EXPECT_EQ(delegate.context_thread_posts() - posted_before, 1);
    // Disconnecting does not invalidate; only destruction does.
    EXPECT_TRUE(weak.get());
  }
  // The disconnected session goes without a second notice, the other one with its first.
  EXPECT_EQ(delegate.context_thread_posts() - posted_before, 2);
}

TEST_F(ContextApiTest, ResultsReachTheCallersThreadAndADestroyedSessionGetsNothing) {
  ContextAPISession* kept = NewSession();
  ContextAPISession* gone = NewSession();
  ContextAPISession* disconnected = NewSession();
  Received<CurrencyList> kept_got, gone_got, disconnected_got;
  AskCurrencies(kept, kept_got);
  AskCurrencies(gone, gone_got);
  AskCurrencies(disconnected, disconnected_got);
  std::vector<SentRequest> sent = Sent();
  // Three callers, one request: those who ask while it is on its way join the first and wait for
  // the same answer.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "ACCOUNT_CURRENCY_LIST");

  // Both sessions change between the request and its answer, while their callbacks are still held.
  // The destroyed one must be skipped at delivery; the disconnected one must not be.
  DestroySession(gone);
  OnUi([&] { disconnected->Disconnect(); });
  Answer(sent[0].reference, CurrencyAnswer({"HKD", "USD", "CNY"}));

  ASSERT_EQ(kept_got.size(), 1u);
  EXPECT_EQ(kept_got.threads[0], ui_thread());
  EXPECT_EQ(*kept_got.results[0], (std::vector<std::string>{"HKD", "USD", "CNY"}));
  EXPECT_EQ(gone_got.size(), 0u);
  // A disconnected session that still exists receives what was on its way.
  ASSERT_EQ(disconnected_got.size(), 1u);
  // Compares the pointers, not the contents: callers who waited for one answer share one list
  // object.
  EXPECT_EQ(disconnected_got.results[0], kept_got.results[0]);
}

// Served, such a request would be kept under session id 0, which no disconnect notice ever
// names: the strategy model would refuse every later request for the account.
TEST_F(ContextApiTest, ARequestWithoutALiveSessionIsNotServed) {
  using Positions = boost::shared_ptr<const ClientStrategyPositionList>;
  Received<CurrencyList> currencies;
  Received<Positions> positions;
  ContextAPISession* gone = NewSession();
  base::WeakPtr<ContextAPISession> dead;
  // The weak pointer is taken while the session still lives, so that after DestroySession it is
  // one that has lost its target, unlike the default-made pointer that never had one.
  OnUi([&] { dead = gone->AsWeakPtr(); });
  DestroySession(gone);
  for (const bool null_session : {true, false}) {
    SCOPED_TRACE(null_session ? "no session" : "a destroyed session");
    OnUi([&] {
      const base::WeakPtr<ContextAPISession> session = null_session ? base::WeakPtr<ContextAPISession>() : dead;
      api()->RequestAccountCurrencyList(session, FROM_HERE, CollectInto(currencies));
      api()->RequestClientStrategyPosition("A1", session, FROM_HERE, CollectInto(positions));
    });
    // Sent() first lets all the threads run, so an empty result means the requests were refused,
    // not merely delayed.
    EXPECT_TRUE(Sent().empty());
  }

  ContextAPISession* live = NewSession();
  // Asks for the same account "A1" as the refused calls. It is sent only if those left no entry
  // behind for that account.
  OnUi([&] { api()->RequestClientStrategyPosition("A1", live->AsWeakPtr(), FROM_HERE, CollectInto(positions)); });
  const std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "CLIENT_STRATEGYPOSITION_QUERYVALUE");
  EXPECT_EQ(currencies.size(), 0u);
}

TEST_F(ContextApiTest, NoModelsServeNothingAndAReplyAfterShutdownIsDropped) {
  ContextAPISession* session = NewSession();
  Received<CurrencyList> got;
  AskCurrencies(session, got);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);

  // Shuts down while the request is still unanswered, and the Settle() after it lets the shutdown
  // finish before the late reply comes in.
  api()->Shutdown();
  Settle();
  Answer(sent[0].reference, CurrencyAnswer({"HKD"}));
  // With the models gone, a new request is neither sent nor kept for later.
  AskCurrencies(session, got);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(got.size(), 0u);

  // Serving again with new models.
  api()->Initial();
  AskCurrencies(session, got);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  Answer(sent[0].reference, CurrencyAnswer({"HKD"}));
  // Three requests were made into `got` and only the last one is answered: callers from before the
  // shutdown are not carried over to the new models.
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(ContextApiTest, CurrencyListIsAskedOnceAndLaterCallersGetTheirOwnCopy) {
  ContextAPISession* session = NewSession();
  Received<CurrencyList> first, second, third, later;
  AskCurrencies(session, first);
  AskCurrencies(session, second);
  AskCurrencies(session, third);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  Answer(sent[0].reference, CurrencyAnswer({"HKD", "USD"}));
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(third.size(), 1u);
  // Pointer equality again: the three callers who waited together hold the same list.
  EXPECT_EQ(first.results[0], second.results[0]);
  EXPECT_EQ(first.results[0], third.results[0]);

  AskCurrencies(session, later);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(later.size(), 1u);
  // A caller served from the stored list gets a different object with equal contents, so this
  // pointer must differ while the comparison below still holds.
  EXPECT_NE(later.results[0], first.results[0]);
  EXPECT_EQ(*later.results[0], *first.results[0]);
}

// An error ends the request on its way but keeps its callers waiting. They are served by the
// answer to whichever request comes next.
TEST_F(ContextApiTest, CurrencyListErrorAnswersNobodyAndTheNextRequestAsksAgain) {
  ContextAPISession* session = NewSession();
  Received<CurrencyList> waiting, next;
  AskCurrencies(session, waiting);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  AnswerError(sent[0].reference);
  EXPECT_EQ(waiting.size(), 0u);

  AskCurrencies(session, next);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  Answer(sent[0].reference, CurrencyAnswer({"USD"}));
  // This caller asked before the error, yet gets its one result from the second request's answer.
  EXPECT_EQ(waiting.size(), 1u);
  EXPECT_EQ(next.size(), 1u);
}

TEST_F(ContextApiTest, AccountInfoIsCachedUnderTheAnsweredIdAndReadsItsProductBits) {
  ContextAPISession* session = NewSession();
  Received<AccountInfo> first, again, lower;
  AskAccount(session, "AC01", first);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "ACCOUNT_DETAILS_LIST");
  EXPECT_NE(sent[0].xml.find("AccountID=\"AC01\""), std::string::npos);
  // 5 is binary 101, so two product bits are set and the one between them is clear. That matches
  // the two supported products and the one unsupported product checked below.
  Answer(sent[0].reference, AccountAnswer("AC01", 5));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.threads[0], ui_thread());
  EXPECT_EQ(first.results[0]->account_id(), "AC01");
  EXPECT_TRUE(first.results[0]->IsSupportHKFuture());
  EXPECT_FALSE(first.results[0]->IsSupportHKStockOption());
  EXPECT_TRUE(first.results[0]->IsSupportNHKFuture());

  AskAccount(session, "AC01", again);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(again.size(), 1u);
  // Unlike the currency list, a cached account is handed out as the very same object, not as a
  // copy.
  EXPECT_EQ(again.results[0], first.results[0]);

  // A lower-case id is answered, but cached under the answer's upper-case id.
  for (int round = 0; round < 2; ++round) {
    AskAccount(session, "ac02", lower);
    sent = Sent();
    // In the second round the lookup for "ac02" misses the entry stored as "AC02", so a request
    // goes out again. With a hit, nothing would be sent here.
    ASSERT_EQ(sent.size(), 1u);
    Answer(sent[0].reference, AccountAnswer("AC02", 2));
  }
  EXPECT_EQ(lower.size(), 2u);
}

TEST_F(ContextApiTest, AccountInfoWithoutExactlyOneItemAnswersNobodyAndAsksAgain) {
  ContextAPISession* session = NewSession();
  Received<AccountInfo> got;
  for (int items : {0, 2}) {
    AskAccount(session, "AC09", got);
    std::vector<SentRequest> sent = Sent();
    // In the second round this also shows that the empty answer ended the first request; had it
    // stayed open, the new caller would only have joined it and nothing would be sent.
    ASSERT_EQ(sent.size(), 1u) << items;
    Answer(sent[0].reference, AccountAnswer("AC09", 1, items));
  }
  AskAccount(session, "AC09", got);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  AnswerError(sent[0].reference);
  EXPECT_EQ(got.size(), 0u);
  // Too long for the request's field: nothing is sent and nobody answered.
  AskAccount(session, std::string(31, 'A'), got);
  // AccountAnswer above fills at most 30 characters of an id, and this one has 31.
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(got.size(), 0u);
}

}  // namespace
}  // namespace context_test
