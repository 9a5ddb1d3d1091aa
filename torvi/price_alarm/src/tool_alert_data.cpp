/*
 * Resets an alert record to its defaults and compares records in two ways: in full, to find
 * repeats, or by the alert's own terms alone.
 */
#include "price_alarm/tool_alert_data.h"

#include "torviapi/context/symbol_detail.h"

void CToolAlertData::Reset() {
  No = 0;
  Symbol.clear();
  UpdateDateTime.clear();
  CreatedTime.clear();
  AlertedTime.clear();
  High = 0;
  Low = 0;
  Current = 0;
  AlertPrice = 0;
  Side = korvane_common::AlertSideLast;
  Action = korvane_common::AlertActionSoundAndPopup;
  Status = korvane_common::AlertStatusRunning;
}

int CToolAlertData::GetDecimals() const {
  // Reset leaves Detail in place, so an empty symbol is tested as well.
  if (Symbol.empty() || !Detail) return 0;
  return Detail->decin_premium();
}

// ID and Detail are left out of the comparison.
bool CToolAlertData::IsIdentical(const CToolAlertData& other) const {
  return No == other.No && Symbol == other.Symbol && High == other.High && Low == other.Low && Side == other.Side &&
         Current == other.Current && Action == other.Action && Status == other.Status &&
         UpdateDateTime == other.UpdateDateTime && AlertedTime == other.AlertedTime &&
         CreatedTime == other.CreatedTime && AlertPrice == other.AlertPrice;
}

// Ignores number, status, current price and times, so an alert still matches its old record after
// it fires.
bool SameAlertData(const CToolAlertData& a, const CToolAlertData& b) {
  return a.Symbol == b.Symbol && a.High == b.High && a.Low == b.Low && a.Side == b.Side && a.Action == b.Action;
}
