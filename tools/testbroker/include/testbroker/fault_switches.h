// The fault switches of a running broker that control commands turn on and off; the
// options give their first state. A plain value on the broker's thread.
#ifndef TESTBROKER_FAULT_SWITCHES_H_
#define TESTBROKER_FAULT_SWITCHES_H_

#include "testbroker/broker_options.h"

namespace testbroker {

struct FaultSwitches {
  explicit FaultSwitches(const BrokerOptions& options)
      : refuse_trade_connections(options.refuse_trade_connections) {}

  // New trade connections are closed as soon as they are accepted.
  bool refuse_trade_connections = false;
};

}  // namespace testbroker

#endif  // TESTBROKER_FAULT_SWITCHES_H_
