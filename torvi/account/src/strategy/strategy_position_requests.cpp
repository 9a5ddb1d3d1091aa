/*
 * Routes the strategy position requests to ContextAPI through an interface whose current
 * implementation can be swapped. Get() looks up that implementation on each call. A test's
 * replacement is therefore what Get() returns from the moment a
 * ScopedStrategyPositionRequestsForTesting is made until it is destroyed.
 */
#include "account/strategy/strategy_position_requests.h"

#include "base/location.h"

namespace {

class ContextApiStrategyRequests : public StrategyPositionRequests {
 public:
  void RequestPositions(const std::string& account, Session session,
                        const ContextAPI::StrategyPositionCallback& callback) override {
    ContextAPI::Get()->RequestClientStrategyPosition(account, session, FROM_HERE, callback);
  }
  void RequestSummary(const std::string& account, Session session,
                      const ContextAPI::StrategySummaryCallback& callback) override {
    ContextAPI::Get()->RequestClientStrategyPositionSummary(account, session, FROM_HERE, callback);
  }
  void RequestUpdate(const std::string& order_no, const std::string& trade_no, const std::string& skey, int strategy,
                     Session session, const ContextAPI::StrategyResultCallback& callback) override {
    ContextAPI::Get()->RequestClientStrategyUpdate(order_no, trade_no, skey, strategy, session, FROM_HERE, callback);
  }
  void RequestSplit(const std::string& order_no, const std::string& trade_no, const std::string& skey,
                    const Splits& splits, Session session,
                    const ContextAPI::StrategyResultCallback& callback) override {
    ContextAPI::Get()->RequestClientStrategySplit(order_no, trade_no, skey, splits, session, FROM_HERE, callback);
  }
};

// Returns a reference to the pointer itself, so the scoped class can assign to it. The statics are
// made on the first call, which makes the start-up order of other globals irrelevant.
StrategyPositionRequests*& Current() {
  static ContextApiStrategyRequests context_api;
  static StrategyPositionRequests* current = &context_api;
  return current;
}

}  // namespace

StrategyPositionRequests* StrategyPositionRequests::Get() { return Current(); }

// The replacement isn't owned and must live as long as the scope. Nested scopes have to end in
// reverse order, as each puts back the pointer it found.
ScopedStrategyPositionRequestsForTesting::ScopedStrategyPositionRequestsForTesting(StrategyPositionRequests* requests)
    : previous_(Current()) {
  Current() = requests;
}

ScopedStrategyPositionRequestsForTesting::~ScopedStrategyPositionRequestsForTesting() { Current() = previous_; }
