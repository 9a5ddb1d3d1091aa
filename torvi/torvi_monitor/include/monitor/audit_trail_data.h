// The audit trail's rows and its list request: CAuditTrailItem is one entry of the server's
// audit log (AUDIT_TRAIL_LIST), CAuditTrailList the entries of one answer in its order,
// CApiDataActionList the action names of AUDIT_TRAIL_ACTION_LIST, and CAuditTrailListMode
// sends the list request and hands its answer to the callback. Requests are numbered: the
// answer to an older request than the last is dropped. The mode is the visitor of its
// requests; it is made and used on the UI thread, its reply handler runs on the API thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_AUDIT_TRAIL_DATA_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_AUDIT_TRAIL_DATA_H_

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

class CAPITrait;
struct AuditTrailListRsp;
struct AuditTrailActionListRsp;

class CAuditTrailItem {
 public:
  std::string m_strMessageType;
  std::string m_strAction;
  std::string m_strRequestBy;
  std::string m_strAccountID;
  std::string m_strUpdateDateTime;
  std::string m_strDescription;
  std::string m_strOrderNo;
  std::string m_strSession;
  std::string m_strReference;
};

class CAuditTrailList : public std::vector<boost::shared_ptr<CAuditTrailItem>> {
 public:
  // One item per reply item; nothing for a null reply.
  void Load(const AuditTrailListRsp* reply);
};

class CApiDataActionList : public std::vector<CString> {
 public:
  void Load(const AuditTrailActionListRsp* reply);
};

// The filter of one list request, as the user typed it.
struct AuditTrailFilter {
  std::string user;
  std::string account;
  std::string order;
  std::string logDate;
  std::string action;
};

class CAuditTrailListMode {
 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using Callback = boost::function<void(boost::shared_ptr<CAuditTrailList>)>;
  using Sender = boost::function<void(const Handle&)>;

  // The widths of the record's fields, their terminating zero included.
  static constexpr size_t kUserBytes = 255;
  static constexpr size_t kAccountBytes = 31;
  static constexpr size_t kOrderBytes = 21;

  CAuditTrailListMode();

  void SetCallback(Callback callback) { m_Callback = std::move(callback); }
  // Whether every text fits its field; nothing is ever sent cut.
  static bool Fits(const AuditTrailFilter& filter);
  // Sends AUDIT_TRAIL_LIST; false, and nothing sent, for a filter that does not fit.
  bool Request(const AuditTrailFilter& filter);
  // API thread: a closure that hands the list on, when the request is still the last.
  void OnResponse(const Handle& handle, int number, Closure* out);

  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }

 private:
  Callback m_Callback;
  Sender m_Sender;
  // The number of the last request; read and written on the UI thread.
  int m_nRequest = 0;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_AUDIT_TRAIL_DATA_H_
