// The broker's audit log: an entry for each logon and each order created, amended or
// cancelled, in the order they happened, which AUDIT_TRAIL_LIST answers. Lives with the
// broker's context; touched on the broker's thread.

#ifndef TOOLS_TESTBROKER_INCLUDE_TESTBROKER_AUDIT_LOG_H_
#define TOOLS_TESTBROKER_INCLUDE_TESTBROKER_AUDIT_LOG_H_

#include <string>
#include <vector>

namespace testbroker {

class BrokerContext;
class TradeSession;

struct AuditEntry {
  std::string message_type;
  std::string action;
  std::string user;
  std::string account;
  // "YYYY-MM-DD hh:mm:ss", local time.
  std::string time;
  std::string description;
  std::string order_no;
  std::string session;
};

class AuditLog {
 public:
  // The action names the log uses, in the order AUDIT_TRAIL_ACTION_LIST answers them.
  static const std::vector<std::string>& ActionNames();

  void Add(AuditEntry entry);
  const std::vector<AuditEntry>& entries() const { return entries_; }

 private:
  std::vector<AuditEntry> entries_;
};

// Logs what the session's user did now, from the session's peer.
void LogAudit(BrokerContext& context, const TradeSession& session, const char* type, const char* action,
              const std::string& account, const std::string& order_no, const std::string& description);

}  // namespace testbroker

#endif  // TOOLS_TESTBROKER_INCLUDE_TESTBROKER_AUDIT_LOG_H_
