// The client information tab's own text numbers and helpers shared by its sources.

#ifndef TORVI_ACCOUNT_SRC_CLIENT_INFO_CLIENT_INFO_TEXTS_H_
#define TORVI_ACCOUNT_SRC_CLIENT_INFO_CLIENT_INFO_TEXTS_H_

#include <string>

#include "mfc/c_string.h"
#include "module/account_strings.h"
#include "win32/types.h"

namespace client_info {

// The code the document's list requests for the tab carry, which the tab takes them by.
inline constexpr long kTabListCode = -1;
// The settings and record lists' background and row colours.
inline constexpr COLORREF kListBack = RGB(225, 225, 225);
inline constexpr COLORREF kOddRow = RGB(182, 182, 182);
inline constexpr COLORREF kEvenRow = RGB(218, 218, 218);

inline constexpr UINT kAccountTitleText = 1319;
inline constexpr UINT kAccountActivityText = 1296;
inline constexpr UINT kActiveText = 1298;
inline constexpr UINT kWorkText = 1300;
inline constexpr UINT kOnlineTexts = 1302;
inline constexpr UINT kDetailLabels = 1311;
inline constexpr UINT kSectionLabels = 1312;
inline constexpr UINT kCommentLabels = 1313;
inline constexpr UINT kAccountTypeLabels = 1314;
inline constexpr UINT kClientLimitLabels = 1315;
inline constexpr UINT kTradingRightsText = 1325;
inline constexpr UINT kNoOpenPositionText = 1326;
inline constexpr UINT kOffText = 1332;
inline constexpr UINT kNoBuyNoSellText = 1333;
inline constexpr UINT kFuturesText = 1336;
inline constexpr UINT kStockOptionsText = 1337;
inline constexpr UINT kGlobalFuturesText = 1578;
inline constexpr UINT kDailyText = 1642;
inline constexpr UINT kMonthlyText = 1643;
inline constexpr UINT kSuspendedText = 1679;
inline constexpr UINT kAccountActiveText = 11723;
inline constexpr UINT kClosedText = 11773;
inline constexpr UINT kEnabledText = 11782;
inline constexpr UINT kDisabledText = 11783;
inline constexpr UINT kOnText = 11787;
inline constexpr UINT kYesText = 11789;
inline constexpr UINT kNoText = 11790;
inline constexpr UINT kEoMarginLabel = 11817;
inline constexpr UINT kEoMarginTexts = 11818;
inline constexpr UINT kAutoRearrangeLabel = 11823;
inline constexpr UINT kTopAsCoverCallLabel = 11824;
inline constexpr UINT kClientFeeLabel = 11825;
inline constexpr UINT kLimitDialogTexts = 11796;

// The account nature's text, "Client", "Associated Client", "Company", "Staff" or "House"
// for 1 to 5 (in every language), empty for another; and back, 0 for another text.
CString NatureText(int nature);
int NatureOf(const CString& text);

// The market's code text: "FIO", "EO", "GFIO"; empty for another.
CString MarketCode(int market);
// The market of a code text; 0 for another.
int MarketOf(const CString& code);

// `text` into `field` when it fits with its terminator; false (and the field untouched)
// when it does not: identifiers are never cut.
template <std::size_t N>
bool StoreWhole(char (&field)[N], const std::string& text) {
  if (text.size() >= N) return false;
  std::fill(field, field + N, '\0');
  text.copy(field, N - 1);
  return true;
}

}  // namespace client_info

#endif  // TORVI_ACCOUNT_SRC_CLIENT_INFO_CLIENT_INFO_TEXTS_H_
