/*
 * Finds the allow mask of a symbol's class in the data cache and tests the character for its
 * expiry month.
 */
#include "symbols/class_month_permission.h"

#include <cstdlib>
#include <string>

#include "common_api/comm_data.h"
#include "symbols/status_flag.h"
#include "torviapi/packed_fields.h"

namespace common_api {

bool ClassAllowsExpiryMonth(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP& record) {
  CCommData* cache = CCommData::GetInstance();
  const std::string exchange = TextOf(record.Exchange);
  // HKF symbols are keyed by their exchange, all others by their market.
  const MarketClasslevelKey key{exchange == "HKF" ? exchange : TextOf(record.Market), TextOf(record.Class),
                                CCommData::JudgeAllowSymboleType(FlagText(record.StatusFlag))};
  const CString mask = cache->GetClassAllowFlag(key);
  if (mask.str().find(u'1') == std::u16string::npos) return false;
  const std::string expiry = TextOf(record.ExpiryDate);
  if (expiry.size() < 6) return true;
  // The month is the fifth and sixth characters: 03 gives 3, which MonthMaskSelects looks up at
  // index 12 - 3 = 9.
  const int month = std::atoi(expiry.substr(4, 2).c_str());
  if (month < 1 || month > 12) return true;
  return MonthMaskSelects(mask.str(), month);
}

}  // namespace common_api
