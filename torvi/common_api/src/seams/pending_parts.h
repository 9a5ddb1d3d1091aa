// The calls this module makes into parts that are not built yet: the post-logon loader.
// Each call site is one line through PendingParts(); until a part lands, its default does
// nothing, and tests put a recorder in its place.
#ifndef COMMON_API_SEAMS_PENDING_PARTS_H_
#define COMMON_API_SEAMS_PENDING_PARTS_H_

#include <string>

namespace common_api {

class PendingParts {
 public:
  virtual ~PendingParts() = default;

  // The post-logon loader: started by a successful logon and given its account; asked for
  // the server's clock by a system status push of type 2. On the trade session's thread.
  virtual void StartPostLogonLoading() {}
  virtual void SetPostLogonAccountID(const std::string& account_id) { (void)account_id; }
  virtual void QuerySystemClock(const std::string& query_name) { (void)query_name; }
};

PendingParts& GetPendingParts();

// Tests: `parts` (not owned) answers from now on; null puts the defaults back. Not while
// another thread may be calling.
void SetPendingPartsForTesting(PendingParts* parts);

}  // namespace common_api

#endif  // COMMON_API_SEAMS_PENDING_PARTS_H_
