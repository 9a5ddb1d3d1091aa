// CCPOptionMode: the client option position pane's requests. It asks for the percentages the
// server offers, the summary of every client account at one percentage and one account's
// option trades at it, all on "HKF"; each reply becomes a list on the API thread and goes
// to its callback on the UI thread, through the closure the client module runs there. An
// error reply throws CAPIException with the server's number; a reply without rows delivers
// nothing. The object is the visitor of its requests, and its gate, closed by its
// destruction, keeps a reply under way or a closure not yet run from reaching a callback
// of a pane that is gone.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_MODE_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_MODE_H_

#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"

class CAPITrait;
class CCPOptionSummary;
class CEosSymbolDetail;
class DeliveryGate;

class CCPOptionMode {
 public:
  using Handle = boost::shared_ptr<CAPITrait>;
  using Closure = boost::function<void()>;
  using PercentageCallback = boost::function<void(boost::shared_ptr<std::vector<double>>)>;
  using SummaryCallback = boost::function<void(boost::shared_ptr<CCPOptionSummary>)>;
  using DetailCallback = boost::function<void(boost::shared_ptr<CEosSymbolDetail>)>;
  using Sender = boost::function<void(const Handle&)>;

  CCPOptionMode();
  ~CCPOptionMode();
  CCPOptionMode(const CCPOptionMode&) = delete;
  CCPOptionMode& operator=(const CCPOptionMode&) = delete;

  void SetPercentageReplyHandler(PercentageCallback callback) { m_PercentageCallback = std::move(callback); }
  void SetSummaryReplyHandler(SummaryCallback callback) { m_SummaryCallback = std::move(callback); }
  void SetDetailReplyHandler(DetailCallback callback) { m_DetailCallback = std::move(callback); }

  void RequestPercentageList();
  void RequestCompanySymbolSummary(double percentage);
  // Nothing goes out for an account ID longer than the request's field: a cut ID could name
  // another account.
  void RequestClientSymbolDetail(const CString& account, double percentage);

  // API thread.
  void OnRspPercentageList(const Handle& handle, Closure* closure);
  void OnRspCompanySymbolSummary(const Handle& handle, Closure* closure);
  void OnRspClientSymbolDetail(const Handle& handle, Closure* closure);

  // The requests go through `sender` instead of the request queue.
  void SetSenderForTesting(Sender sender) { m_Sender = std::move(sender); }

 private:
  void Send(const Handle& handle, void (CCPOptionMode::*handler)(const Handle&, Closure*));
  // The closure that hands `list` to `callback` while the gate is open.
  template <class Callback, class List>
  Closure Deliver(const Callback& callback, const List& list) const;

  std::shared_ptr<DeliveryGate> m_pGate;
  PercentageCallback m_PercentageCallback;
  SummaryCallback m_SummaryCallback;
  DetailCallback m_DetailCallback;
  Sender m_Sender;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_MODE_H_
