// The strategy position model on the real road: the account's positions with their symbol
// details, summaries per strategy, strategy updates and splits, and the one position caller
// per account.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <boost/shared_ptr.hpp>

#include "context_model_test_support.h"
#include "torviapi/context/client_strategy_position_list.h"

namespace context_test {
namespace {

using List = boost::shared_ptr<const ClientStrategyPositionList>;
using Summary = boost::shared_ptr<const ClientStrategyPositionSummaryList>;

std::string Row(const std::string& order_no, const std::string& symbol, int strategy, double pl) {
  return "<R OfficeType=\"1\" OrderNo=\"" + order_no + "\" TradeNo=\"T" + order_no + "\" Symbol=\"" + symbol +
         "\" BuySell=\"2\" Qty=\"5\" Strategy=\"" + std::to_string(strategy) + "\" CallPut=\"C\" SKey=\"K" + order_no +
         "\" PL=\"" + std::to_string(pl) + "\"/>";
}

std::vector<ClientStrategyPositionList::Position> PositionsOf(const List& list) {
  std::vector<ClientStrategyPositionList::Position> positions;
  list->GetContain(&positions);
  return positions;
}

std::vector<int> StrategiesOf(const Summary& summary) {
  std::vector<boost::shared_ptr<const ClientStrategyPositionSummary>> summaries;
  summary->GetContain(&summaries);
  std::vector<int> strategies;
  for (const auto& one : summaries) strategies.push_back(one->strategy());
  return strategies;
}

class ClientStrategyPositionModelTest : public ContextModelTest {
 protected:
  void AskPositions(ContextAPISession* session, Received<List>& into, const std::string& account = "AC1") {
    OnUi([&] { api()->RequestClientStrategyPosition(account, session->AsWeakPtr(), FROM_HERE, CollectInto(into)); });
  }
  void AskSummary(ContextAPISession* session, Received<Summary>& into) {
    OnUi([&] {
      api()->RequestClientStrategyPositionSummary("AC1", session->AsWeakPtr(), FROM_HERE, CollectInto(into));
    });
  }
  void Update(ContextAPISession* session, const std::string& order_no, int strategy, Received<int>& into) {
    OnUi([&] {
      api()->RequestClientStrategyUpdate(order_no, "T" + order_no, "K" + order_no, strategy, session->AsWeakPtr(),
                                         FROM_HERE, CollectInto(into));
    });
  }
  void ReplyTo(const SentRequest& request, const std::string& answer) {
    Receive("<TASKREPLY><MESSAGE Type=\"APIReqReply\" Reference=\"" + std::to_string(request.reference) + "\">" +
            answer + "</MESSAGE></TASKREPLY>");
  }
  void AnswerPositions(const SentRequest& request, const std::vector<std::string>& rows) {
    std::string items;
    for (const std::string& row : rows) items += row;
    ReplyTo(request, "<ANSWERS API=\"CLIENT_STRATEGYPOSITION_QUERYVALUE\" TotalItem=\"" + std::to_string(rows.size()) +
                         "\">" + items + "</ANSWERS>");
  }
  void AnswerDetail(const SentRequest& request, const std::string& symbol, const std::string& exchange) {
    ReplyTo(request, "<ANSWER API=\"EXCHANGE_SYMBOLDETAILS_LIST\" TotalItem=\"1\" Symbol=\"" + symbol +
                         "\" Exchange=\"" + exchange + "\"/>");
  }
  // Follows AC1's positions O1 (HSIZ6, strategy 1) and O2 (MHIZ6, strategy 2) with their
  // details joined.
  void FollowPositions(ContextAPISession* session, Received<List>& into) {
    AskPositions(session, into);
    std::vector<SentRequest> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    AnswerPositions(sent[0], {Row("1", "HSIZ6", 1, 10), Row("2", "MHIZ6", 2, 20)});
    sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    AnswerDetail(sent[0], "HSIZ6", "HKF");
    AnswerDetail(sent[1], "MHIZ6", "HKF");
    ASSERT_EQ(into.size(), 1u);
  }
};

TEST_F(ClientStrategyPositionModelTest, PositionsComeWithTheirDetailsAndSummariesComeFirst) {
  ContextAPISession* caller = NewSession();
  ContextAPISession* summary_caller = NewSession();
  Received<List> positions;
  Received<Summary> summaries, late_summaries;
  AskSummary(summary_caller, summaries);
  AskPositions(caller, positions);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "CLIENT_STRATEGYPOSITION_QUERYVALUE");
  EXPECT_EQ(Attribute(sent[0].xml, "AccountID"), "AC1");
  EXPECT_EQ(Attribute(sent[0].xml, "Exchange"), "NHK");
  EXPECT_EQ(summaries.size(), 0u);

  AnswerPositions(sent[0], {Row("1", "A", 3, 1), Row("2", "A", 1, 2), Row("3", "B", 3, 4), Row("4", "A", 2, 8)});
  // The summary goes out with the position answer, before the details.
  ASSERT_EQ(summaries.size(), 1u);
  EXPECT_EQ(StrategiesOf(summaries.results[0]), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(positions.size(), 0u);
  // A, A, B, A asks for A, B and A; the detail model asks the server once per symbol.
  sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  AnswerDetail(sent[0], "A", "HKF");
  EXPECT_EQ(positions.size(), 0u);
  AnswerDetail(sent[1], "B", "NHK");
  ASSERT_EQ(positions.size(), 1u);
  EXPECT_EQ(positions.threads[0], ui_thread());
  const auto lines = PositionsOf(positions.results[0]);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2]->symbol_detail()->exchange(), "NHK");
  EXPECT_EQ(lines[3]->symbol_detail()->exchange(), "HKF");
  EXPECT_EQ(static_cast<int>(lines[0]->call_put()), 1);

  // One summary caller per account; once it leaves, a later one is answered at once.
  Received<Summary> refused_summaries;
  AskSummary(NewSession(), refused_summaries);
  DestroySession(summary_caller);
  AskSummary(NewSession(), late_summaries);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(refused_summaries.size(), 0u);
  EXPECT_EQ(late_summaries.size(), 1u);
}

TEST_F(ClientStrategyPositionModelTest, UpdatesShowAtOnceAndAnswerTheServersOutcome) {
  ContextAPISession* caller = NewSession();
  Received<List> positions;
  Received<Summary> summaries;
  FollowPositions(caller, positions);
  AskSummary(caller, summaries);
  Sent();
  ASSERT_EQ(summaries.size(), 1u);

  Received<int> accepted, refused, same;
  Update(caller, "1", 7, accepted);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "CLIENT_STRATEGY_REQUESTUPDATE");
  EXPECT_NE(
      sent[0].xml.find(
          R"(AccountID="AC1" OrderNo="1" TradeNo="T1" Symbol="HSIZ6" BuySell="2" SKey="K1" Strategy="7" Exchange="HKF")"),
      std::string::npos)
      << sent[0].xml;
  // The position caller sees the new number before the server answers.
  ASSERT_EQ(positions.size(), 2u);
  EXPECT_EQ(PositionsOf(positions.results[1])[0]->strategy(), 7);
  EXPECT_EQ(PositionsOf(positions.results[0])[0]->strategy(), 1);
  ReplyTo(sent[0], "<ANSWER API=\"CLIENT_STRATEGY_REQUESTUPDATE\" Result=\"1\"/>");
  ASSERT_EQ(accepted.size(), 1u);
  EXPECT_EQ(accepted.results[0], 0);

  // Refused by the server: the caller gets the error number, the list keeps the number.
  Update(caller, "2", 9, refused);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  AnswerError(sent[0].reference);
  ASSERT_EQ(refused.size(), 1u);
  EXPECT_EQ(refused.results[0], 9001);
  EXPECT_EQ(PositionsOf(positions.results.back())[1]->strategy(), 9);

  // The same number again sends nothing and answers nobody; summaries wait for the next
  // position answer.
  Update(caller, "2", 9, same);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(same.size(), 0u);
  EXPECT_EQ(positions.size(), 3u);
  EXPECT_EQ(summaries.size(), 1u);
}

TEST_F(ClientStrategyPositionModelTest, ASplitSendsOneRowPerPartAndLeavesTheList) {
  ContextAPISession* caller = NewSession();
  Received<List> positions;
  FollowPositions(caller, positions);
  Received<int> split;
  OnUi([&] {
    api()->RequestClientStrategySplit("2", "T2", "K2", {{100, 2}, {50, 3}}, caller->AsWeakPtr(), FROM_HERE,
                                      CollectInto(split));
  });
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].message, "CLIENT_STRATEGY_REQUESTSPLIT");
  EXPECT_EQ(Attribute(sent[0].xml, "Strategy"), "2");
  const size_t first = sent[0].xml.find(R"(<ROW SplitQty="100" SplitStrategy="2"/>)");
  const size_t second = sent[0].xml.find(R"(<ROW SplitQty="50" SplitStrategy="3"/>)");
  ASSERT_NE(first, std::string::npos) << sent[0].xml;
  ASSERT_NE(second, std::string::npos) << sent[0].xml;
  EXPECT_LT(first, second);
  EXPECT_EQ(positions.size(), 1u);
  ReplyTo(sent[0], "<ANSWER API=\"CLIENT_STRATEGY_REQUESTSPLIT\" Result=\"1\"/>");
  ASSERT_EQ(split.size(), 1u);
  EXPECT_EQ(split.results[0], 0);

  // A key no position has sends nothing.
  Received<int> unknown;
  OnUi([&] {
    api()->RequestClientStrategySplit("9", "T9", "K9", {{1, 1}}, caller->AsWeakPtr(), FROM_HERE, CollectInto(unknown));
  });
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(unknown.size(), 0u);
}

TEST_F(ClientStrategyPositionModelTest, OnePositionCallerPerAccountUntilItLeaves) {
  ContextAPISession* first_caller = NewSession();
  ContextAPISession* second_caller = NewSession();
  ContextAPISession* summary_caller = NewSession();
  Received<List> first, second, third;
  Received<Summary> summaries;
  Received<int> stray;
  AskSummary(summary_caller, summaries);
  AskPositions(first_caller, first);
  std::vector<SentRequest> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // A second caller of the account is refused; so is an update from a session that asked
  // for no positions.
  AskPositions(second_caller, second);
  Update(second_caller, "1", 4, stray);
  EXPECT_TRUE(Sent().empty());

  // A failed query answers nobody and keeps the account taken.
  AnswerError(sent[0].reference);
  AskPositions(second_caller, second);
  EXPECT_TRUE(Sent().empty());

  // Once the caller leaves, a new one is served; an answer still on its way to the old
  // caller is dropped.
  DestroySession(first_caller);
  AskPositions(second_caller, second);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  DestroySession(second_caller);
  AnswerPositions(sent[0], {Row("1", "HSIZ6", 1, 10)});
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(second.size(), 0u);
  EXPECT_EQ(summaries.size(), 0u);

  // The summary caller stays registered across position callers.
  AskPositions(NewSession(), third);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  AnswerPositions(sent[0], {Row("1", "HSIZ6", 1, 10)});
  EXPECT_EQ(summaries.size(), 1u);
  EXPECT_EQ(first.size(), 0u);
  EXPECT_EQ(stray.size(), 0u);
}

}  // namespace
}  // namespace context_test
