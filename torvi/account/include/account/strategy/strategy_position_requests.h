// The strategy position requests of the account window's strategy tab and its summary
// dialog: the context API's strategy position model by default, or what a test put in its
// place. Each request carries the caller's session and answers on the calling thread, only
// while that session lives (torviapi/context/context_api.h). UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_POSITION_REQUESTS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_POSITION_REQUESTS_H_

#include <string>
#include <utility>
#include <vector>

#include "torviapi/context/context_api.h"

class StrategyPositionRequests {
 public:
  using Session = ContextAPI::Session;
  // The pairs of a split: (quantity, strategy number), in the order sent.
  using Splits = std::vector<std::pair<int, int>>;

  virtual ~StrategyPositionRequests() = default;

  virtual void RequestPositions(const std::string& account, Session session,
                                const ContextAPI::StrategyPositionCallback& callback) = 0;
  virtual void RequestSummary(const std::string& account, Session session,
                              const ContextAPI::StrategySummaryCallback& callback) = 0;
  virtual void RequestUpdate(const std::string& order_no, const std::string& trade_no, const std::string& skey,
                             int strategy, Session session, const ContextAPI::StrategyResultCallback& callback) = 0;
  virtual void RequestSplit(const std::string& order_no, const std::string& trade_no, const std::string& skey,
                            const Splits& splits, Session session,
                            const ContextAPI::StrategyResultCallback& callback) = 0;

  // The requests in use: the context API's unless a test replaced them.
  static StrategyPositionRequests* Get();
};

// Tests: `requests` serve for the scope; the previous ones come back after it.
class ScopedStrategyPositionRequestsForTesting {
 public:
  explicit ScopedStrategyPositionRequestsForTesting(StrategyPositionRequests* requests);
  ScopedStrategyPositionRequestsForTesting(const ScopedStrategyPositionRequestsForTesting&) = delete;
  ScopedStrategyPositionRequestsForTesting& operator=(const ScopedStrategyPositionRequestsForTesting&) = delete;
  ~ScopedStrategyPositionRequestsForTesting();

 private:
  StrategyPositionRequests* previous_;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_POSITION_REQUESTS_H_
