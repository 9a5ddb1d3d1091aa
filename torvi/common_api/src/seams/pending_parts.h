// The calls the trade session makes into the post-logon loader, through one seam so that
// tests can put a recorder in the loader's place. The default is the loader itself.

#ifndef TORVI_COMMON_API_SRC_SEAMS_PENDING_PARTS_H_
#define TORVI_COMMON_API_SRC_SEAMS_PENDING_PARTS_H_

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

#endif  // TORVI_COMMON_API_SRC_SEAMS_PENDING_PARTS_H_
