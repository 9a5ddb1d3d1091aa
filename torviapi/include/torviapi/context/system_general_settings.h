// SystemGeneralSettings: the maintenance margin percentages of the three markets, from the
// SYSTEM_GENERAL_SETTINGS_LIST answer; all 0 when there is none.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYSTEM_GENERAL_SETTINGS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYSTEM_GENERAL_SETTINGS_H_

#include "torviapi/context/market_types.h"

struct system_general_settings_list_t;

class SystemGeneralSettings {
 public:
  SystemGeneralSettings() = default;
  // Null gives all 0.
  explicit SystemGeneralSettings(const system_general_settings_list_t* record);

  // 0 for a market type outside the three.
  double GetMaintainMarginPercent(korvane_common::MarketMarginAccountType market_type) const;

 private:
  double percents_[3] = {0, 0, 0};
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_CONTEXT_SYSTEM_GENERAL_SETTINGS_H_
