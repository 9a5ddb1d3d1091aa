// The calls this module makes into parts that are not built yet: the post-logon loader, the
// data-feed, K-line and report sessions that follow a logon, and the sign-on library's entry
// object behind the Logon and PreTranslateDllMessage exports. Each call site is one line
// through PendingParts(); until a part lands, its default does nothing (the sign-on answers
// 0, "not signed on"), and tests put a recorder in its place.
#ifndef COMMON_API_SEAMS_PENDING_PARTS_H_
#define COMMON_API_SEAMS_PENDING_PARTS_H_

#include <string>

#include "win32/message.h"

namespace common_api {

class PendingParts {
 public:
  virtual ~PendingParts() = default;

  // The post-logon loader: started by a successful logon and given its account; asked for
  // the server's clock by a system status push of type 2. On the trade session's thread.
  virtual void StartPostLogonLoading() {}
  virtual void SetPostLogonAccountID(const std::string& account_id) { (void)account_id; }
  virtual void QuerySystemClock(const std::string& query_name) { (void)query_name; }

  // The data-feed, K-line and report sessions, on the REQUEST thread: connected with the
  // trade session's code once the logon completes; dropped when a new logon starts and at
  // shutdown.
  virtual void ConnectSecondarySessions(const std::string& session_code) { (void)session_code; }
  virtual void ShutdownSecondarySessions() {}

  // The sign-on library's entry, on the UI thread: the modal sign-on (1 when it ended with
  // OK) and the module's keyboard handling of the host's messages.
  virtual int SignOnModuleRun(int show_disclaimer) {
    (void)show_disclaimer;
    return 0;
  }
  virtual int FilterDllMsg(MSG* message) {
    (void)message;
    return 0;
  }
};

PendingParts& GetPendingParts();

// Tests: `parts` (not owned) answers from now on; null puts the defaults back. Not while
// another thread may be calling.
void SetPendingPartsForTesting(PendingParts* parts);

}  // namespace common_api

#endif  // COMMON_API_SEAMS_PENDING_PARTS_H_
