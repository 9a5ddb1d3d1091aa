// What the strategy tab's tests share: strategy requests that record what they are asked and
// answer only when told (and, as the context API does, only while the asking session
// lives), strategy position lists made from reply items, and the tab in a test frame over
// the document of A1 with a GRID thread. The test's thread, which owns the windows, runs a
// UI message loop on virtual time, and the tasks the tab posts to the main thread run
// there when the test settles.

#ifndef TORVI_ACCOUNT_TESTS_STRATEGY_FIXTURE_H_
#define TORVI_ACCOUNT_TESTS_STRATEGY_FIXTURE_H_

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/strategy/strategy_position_requests.h"
#include "base/message_loop.h"
#include "base/virtual_time_for_testing.h"
#include "document_fixture.h"
#include "torviapi/context/client_strategy_position_list.h"

class CStrategyPositionView;
class TorviProcessThread;

namespace testsupport {
class MainWindowForTesting;
}

namespace account_testing {

class FakeStrategyRequests : public StrategyPositionRequests {
 public:
  struct Ask {
    std::string account;
    Session session;
    ContextAPI::StrategyPositionCallback positions;
    ContextAPI::StrategySummaryCallback summary;
  };
  struct Change {
    std::string order_no;
    std::string trade_no;
    std::string skey;
    int strategy = 0;
    Splits splits;
    Session session;
    ContextAPI::StrategyResultCallback result;
  };

  void RequestPositions(const std::string& account, Session session,
                        const ContextAPI::StrategyPositionCallback& callback) override;
  void RequestSummary(const std::string& account, Session session,
                      const ContextAPI::StrategySummaryCallback& callback) override;
  void RequestUpdate(const std::string& order_no, const std::string& trade_no, const std::string& skey, int strategy,
                     Session session, const ContextAPI::StrategyResultCallback& callback) override;
  void RequestSplit(const std::string& order_no, const std::string& trade_no, const std::string& skey,
                    const Splits& splits, Session session, const ContextAPI::StrategyResultCallback& callback) override;

  // Answers position ask `index` (and, with `summary`, summary ask `index`); false when its
  // session is gone.
  bool AnswerPositions(std::size_t index, boost::shared_ptr<const ClientStrategyPositionList> list);
  bool AnswerSummary(std::size_t index, boost::shared_ptr<const ClientStrategyPositionList> list);

  std::vector<Ask> position_asks;
  std::vector<Ask> summary_asks;
  std::vector<Change> updates;
  std::vector<Change> splits;
};

struct StrategyRow {
  const char* order_no;
  int qty;
  int strategy;
  int buy_sell = 1;
  int call_put = 1;
  double pl = 0;
};

// A list of one position per row, keyed "O<n>", "T<n>", "K<n>" by its order number's digits.
boost::shared_ptr<const ClientStrategyPositionList> StrategyList(const std::vector<StrategyRow>& rows);

class StrategyViewTest : public DocumentTest {
 protected:
  StrategyViewTest();
  ~StrategyViewTest() override;

  // The tab, set up and asked for A1's positions.
  CStrategyPositionView& Open();
  // The positions answer of ask `index`, settled in the list.
  void Answer(const std::vector<StrategyRow>& rows, std::size_t index = 0);
  void Settle();

  base::VirtualTimeForTesting clock_;
  base::MessageLoopForUI loop_;
  FakeStrategyRequests requests_;
  ScopedStrategyPositionRequestsForTesting scoped_requests_{&requests_};
  std::unique_ptr<testsupport::MainWindowForTesting> main_;
  std::unique_ptr<TorviProcessThread> grid_thread_;
  CStrategyPositionView* view_ = nullptr;
};

}  // namespace account_testing

#endif  // TORVI_ACCOUNT_TESTS_STRATEGY_FIXTURE_H_
