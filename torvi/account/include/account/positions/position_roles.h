// The parts of the position views that the position control and the balance controller
// drive, each by the role it plays: the summary list of the open position tab, its list of
// one summary's lots, the frame's open position summary pane and the balance pane's NAV
// readiness. The views implement them; the controls hold them without owning them.
//
// Summaries come on the thread that delivers them (the UI thread for pushes, the balance
// controller's refresh thread for its polls); a view that shows them keeps its windows to the
// UI thread. Everything else is called on the UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_ROLES_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_ROLES_H_

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "korvane/packet_option.h"

class SymbolPositionSummary;

using PositionSummaryPtr = boost::shared_ptr<const SymbolPositionSummary>;
using PositionSummaries = std::vector<PositionSummaryPtr>;

// The tab's summary list, one row per symbol.
class IPositionSummaryList {
 public:
  // Whether the list's window exists.
  virtual bool IsPositionListReady() const = 0;
  // The rows of one market group (types 0, 3 and 2 without currency: futures; 1 and 4: stock
  // options; 2 with a currency: global futures).
  virtual void UpdateAllSummaries(korvane_common::MarginAccountTypeType type, const std::string& currency,
                                  PositionSummaries* summaries) = 0;
  // One changed summary; ignored while single updates are suspended.
  virtual void UpdateSummary(korvane_common::MarginAccountTypeType type, PositionSummaryPtr summary) = 0;
  // The three market hide flags (futures, stock options, global futures).
  virtual void SetClassOptions(int futures, int stock_options, int global) = 0;
  virtual PositionSummaryPtr GetSelectedSummary() = 0;
  virtual void ClearList() = 0;
  // Single updates are ignored until the next whole list.
  virtual void SuspendSingleUpdates() = 0;

 protected:
  ~IPositionSummaryList() = default;
};

// The tab's list of the lots of one summary.
class IOpenPositionList {
 public:
  virtual bool IsPositionListReady() const = 0;
  virtual void ShowSummary(PositionSummaryPtr summary) = 0;
  // Stored and redrawn only when it is the shown symbol's and updates are not suspended.
  virtual void UpdateSummary(PositionSummaryPtr summary) = 0;
  virtual void ClearList() = 0;
  virtual void SuspendSingleUpdates() = 0;

 protected:
  ~IOpenPositionList() = default;
};

// The frame's open position summary pane: one tab per market (flags 1, 2, 4).
class IOpenPositionSummaryPane {
 public:
  virtual void UpdateAllSummaries(korvane_common::MarginAccountTypeType type, const std::string& currency,
                                  PositionSummaries* summaries) = 0;
  virtual void AddMarketTab(int flag) = 0;
  virtual void RemoveMarketTab(int flag) = 0;

 protected:
  ~IOpenPositionSummaryPane() = default;
};

// The balance pane, as the position control asks it.
class IBalanceNavSource {
 public:
  // Whether the balance collection of the group (0 HK futures, 1 stock options, 2 global
  // futures) has its net asset value.
  virtual bool IsNAVReady(int group) = 0;

 protected:
  ~IBalanceNavSource() = default;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_ROLES_H_
