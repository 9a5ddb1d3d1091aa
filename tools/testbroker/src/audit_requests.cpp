// The audit trail of the trade port: the action names (AUDIT_TRAIL_ACTION_LIST) and the
// logged entries (AUDIT_TRAIL_LIST) by user, account, order number, day and action, "ALL"
// or an empty action for every action; and the log itself, which the logon and the order
// requests write to.
#include <ctime>
#include <string>
#include <vector>

#include "testbroker/audit_log.h"
#include "testbroker/broker_context.h"
#include "testbroker/trade_session.h"
#include "trade_request_kit.h"

namespace testbroker {

const std::vector<std::string>& AuditLog::ActionNames() {
  static const std::vector<std::string> kNames = {"Logon", "Create Order", "Amend Order", "Cancel Order"};
  return kNames;
}

void AuditLog::Add(AuditEntry entry) { entries_.push_back(std::move(entry)); }

namespace {

std::string NowText() {
  const std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

void AuditActionList(TradeRequest& request) {
  const std::vector<std::string>& names = AuditLog::ActionNames();
  // Both audit lists answer as one "ANSWER" element, which is what the terminal reads them in.
  AnswerElement answer = List(request, names.size(), "ANSWER");
  for (const std::string& name : names) answer.AddChild().Set("ActionList", name);
  Answer(request, answer);
}

// Each given filter must match whole; the day is the entry's date ("YYYY-MM-DD").
void AuditTrailList(TradeRequest& request) {
  const std::string user = request.message.Get("UserID");
  const std::string account = request.message.Get("AccountID");
  const std::string order = request.message.Get("OrderNo");
  const std::string day = request.message.Get("LogDate");
  const std::string action = request.message.Get("Action");
  std::vector<const AuditEntry*> found;
  for (const AuditEntry& entry : request.context.audit_log().entries()) {
    if (!user.empty() && entry.user != user) continue;
    if (!account.empty() && entry.account != account) continue;
    if (!order.empty() && entry.order_no != order) continue;
    if (!day.empty() && entry.time.compare(0, day.size(), day) != 0) continue;
    if (!action.empty() && action != "ALL" && entry.action != action) continue;
    found.push_back(&entry);
  }
  AnswerElement answer = List(request, found.size(), "ANSWER");
  for (const AuditEntry* entry : found) {
    answer.AddChild()
        .Set("MessageType", entry->message_type)
        .Set("Action", entry->action)
        .Set("RequestBy", entry->user)
        .Set("AccountID", entry->account)
        .Set("UpdateDateTime", entry->time)
        .Set("Description", entry->description)
        .Set("OrderNo", entry->order_no)
        .Set("Session", entry->session)
        .Set("Reference", "");
  }
  Answer(request, answer);
}

}  // namespace

void LogAudit(BrokerContext& context, const TradeSession& session, const char* type, const char* action,
              const std::string& account, const std::string& order_no, const std::string& description) {
  context.audit_log().Add(
      {type, action, session.logon_id(), account, NowText(), description, order_no, session.peer()});
}

RequestHandler FindAuditRequestHandler(const std::string& name) {
  if (name == "AUDIT_TRAIL_ACTION_LIST") return &AuditActionList;
  if (name == "AUDIT_TRAIL_LIST") return &AuditTrailList;
  return nullptr;
}

}  // namespace testbroker
