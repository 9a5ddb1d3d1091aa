// CPriceAlertManager: the price alerts of one pane, in two lists: the wait list (stopped and
// running alerts, which the pane watches) and the finished list (done, cancelled and deleted
// ones). It loads them from the server's list reply and keeps them as replies and firings
// change them. A plain object with no window, owned by its pane; UI thread.

#ifndef TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_MANAGER_H_
#define TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_MANAGER_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "price_alarm/tool_alert_data.h"

class SymbolDetailProvider;
struct tagPRICE_ALERT_LIST_RSP;

using AlertRows = std::vector<CToolAlertData>;

class CPriceAlertManager {
 public:
  // `details` gives each loaded alert its symbol's reference data; may be null.
  explicit CPriceAlertManager(boost::shared_ptr<SymbolDetailProvider> details);

  // Replaces both lists by the reply's items: stopped and running ones into the wait list,
  // numbered 1, 2, 3...; done, cancelled and deleted ones into the finished list, once for
  // items that differ only in their ID, numbered on after the wait list; other statuses
  // are dropped.
  void LoadFromList(const tagPRICE_ALERT_LIST_RSP& reply);
  // Appends `record` to the wait list numbered after it (and after the finished list too
  // when `numberAfterFinished`), unless an identical record is there; whether it added.
  bool AddWaitData(CToolAlertData& record, bool numberAfterFinished);
  // Overwrites every record of that list with the record's No.
  void UpdateWaitData(const CToolAlertData& record);
  void UpdateFinishedData(const CToolAlertData& record);
  // Every finished record of the record's No takes its Status and UpdateDateTime.
  void SetFinishedStatus(const CToolAlertData& record);
  // Appends `record` to the finished list and takes the first same alert off the wait list.
  void MoveToFinished(const CToolAlertData& record);
  void CopyWaitData(AlertRows& target) const;
  // Every finished record into `all`, and by its status into one of the other three.
  void SplitFinishedData(AlertRows& all, AlertRows& done, AlertRows& cancelled, AlertRows& deleted) const;

  const AlertRows& wait_list() const { return wait_; }
  const AlertRows& finished_list() const { return finished_; }

 private:
  boost::shared_ptr<SymbolDetailProvider> details_;
  AlertRows wait_;
  AlertRows finished_;
};

#endif  // TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_PRICE_ALERT_MANAGER_H_
