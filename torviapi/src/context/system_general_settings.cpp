/*
 * Keeps three maintenance margin percents from a server record and looks them up by market type,
 * whose numeric value is the array index.
 */
#include "torviapi/context/system_general_settings.h"

#include "base/logging.h"
#include "korvane/packet_option.h"
#include "torviapi/replies/symbol_system_replies.h"

SystemGeneralSettings::SystemGeneralSettings(const system_general_settings_list_t* record) {
  if (!record) return;
  percents_[0] = record->MaintainMarginPercent;
  percents_[1] = record->MaintainMarginPercent_EO;
  percents_[2] = record->MaintainMarginPercent_GFIO;
}

double SystemGeneralSettings::GetMaintainMarginPercent(korvane_common::MarketMarginAccountType market_type) const {
  // Guards the array index: 0 to 2 are valid, and another value is logged and yields 0.
  if (market_type < 0 || market_type > 2) {
    LOG(ERROR) << "No maintenance margin percent for market type " << market_type;
    return 0;
  }
  return percents_[market_type];
}
