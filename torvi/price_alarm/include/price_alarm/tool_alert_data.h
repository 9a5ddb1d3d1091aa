// CToolAlertData: one price alert as the trade server keeps it and the client watches it,
// with the enumerations its numbers stand for. A value object, copied freely; UI thread.

#ifndef TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_TOOL_ALERT_DATA_H_
#define TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_TOOL_ALERT_DATA_H_

#include <string>

#include <boost/shared_ptr.hpp>

class SymbolDetail;

namespace korvane_common {
// The numbers travel as decimal integers in the requests and replies.
enum AlertStatusType {
  AlertStatusStopped = 0,    // kept, not watched
  AlertStatusRunning = 1,    // watched against prices
  AlertStatusDone = 2,       // the alert fired
  AlertStatusCancelled = 3,  // cancelled by the user
  AlertStatusDeleted = 4,
};
enum AlertSideType {
  AlertSideLast = 0,  // the last traded price
  AlertSideBid = 1,
  AlertSideAsk = 2,
};
enum AlertActionType {
  AlertActionSoundAndPopup = 0,
  AlertActionPopup = 1,
  AlertActionSound = 2,
};
}  // namespace korvane_common

class CToolAlertData {
 public:
  // A new record: no symbol or times, zero prices, side and action 0, running.
  CToolAlertData() = default;

  // Back to a new record for the next entry; ID and Detail stay.
  void Reset();
  // The price decimals of the symbol's reference data; 0 without a symbol or a detail.
  int GetDecimals() const;
  // Every field but ID and Detail equal.
  bool IsIdentical(const CToolAlertData& other) const;
  bool IsFinished() const {
    return Status >= korvane_common::AlertStatusDone && Status <= korvane_common::AlertStatusDeleted;
  }

  int ID = 0;
  // The row number shown in the "No." column; copies of one alert are matched by it.
  int No = 0;
  std::string Symbol;
  // 0 in either bound means that bound is not set.
  double High = 0;
  double Low = 0;
  int Side = korvane_common::AlertSideLast;
  // The latest compared price seen for the symbol.
  double Current = 0;
  int Action = korvane_common::AlertActionSoundAndPopup;
  int Status = korvane_common::AlertStatusRunning;
  std::string UpdateDateTime;
  // The price the alert fired at.
  double AlertPrice = 0;
  std::string CreatedTime;
  std::string AlertedTime;
  boost::shared_ptr<const SymbolDetail> Detail;
};

// The same alert: symbol, both bounds, side and action equal.
bool SameAlertData(const CToolAlertData& a, const CToolAlertData& b);

#endif  // TORVI_PRICE_ALARM_INCLUDE_PRICE_ALARM_TOOL_ALERT_DATA_H_
