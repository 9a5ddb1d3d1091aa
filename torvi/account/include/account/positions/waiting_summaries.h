// WaitingSummaries: the updated summaries a position list gets from any thread, kept newest
// per symbol until its UI thread takes them; one message is to be posted for however many
// come before it does.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_WAITING_SUMMARIES_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_WAITING_SUMMARIES_H_

#include <map>
#include <string>

#include "account/positions/position_roles.h"
#include "torviapi/ccs.h"

namespace account {

class WaitingSummaries {
 public:
  // True when the caller is to post the message that takes them.
  bool Put(PositionSummaryPtr summary);
  std::map<std::string, PositionSummaryPtr> Take();
  void Clear();

 private:
  CCS lock_;
  std::map<std::string, PositionSummaryPtr> waiting_;
  bool posted_ = false;
};

}  // namespace account

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_WAITING_SUMMARIES_H_
