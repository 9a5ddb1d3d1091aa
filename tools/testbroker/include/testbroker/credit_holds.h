// The orders the credit check holds for their handling AE's decision, and the decisions
// taken, in the order they were held.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CREDIT_HOLDS_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CREDIT_HOLDS_H_

#include <string>
#include <vector>

namespace testbroker {

struct CreditHold {
  // The order's status while it waits (9, a new order held for credit).
  static constexpr int kHeldStatus = 9;
  // CreditStatus of the history: 0 waiting, 1 approved, 2 rejected.
  enum Decision { kWaiting = 0, kApproved = 1, kRejected = 2 };

  std::string order_no;
  std::string account;
  int credit_seq = 0;
  std::string reason;
  double credit_amount = 0;
  std::string requested_by;
  std::string input_time;
  int decision = kWaiting;
  std::string decided_by;
  std::string decided_time;
  std::string comment;
};

using CreditHolds = std::vector<CreditHold>;

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_CREDIT_HOLDS_H_
