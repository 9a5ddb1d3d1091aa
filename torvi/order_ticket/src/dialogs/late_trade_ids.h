// The late trade pane's template (2007), its controls and its texts. A control's number is
// also the number of its text in the language libraries.

#ifndef TORVI_ORDER_TICKET_SRC_DIALOGS_LATE_TRADE_IDS_H_
#define TORVI_ORDER_TICKET_SRC_DIALOGS_LATE_TRADE_IDS_H_

#include "win32/types.h"

namespace late_trade_ids {

inline constexpr UINT kLateTradeDialog = 2007;

inline constexpr UINT kClientLabel = 2197;
inline constexpr UINT kClientEdit = 2198;
inline constexpr UINT kClientLock = 2199;
inline constexpr UINT kNameLabel = 2200;
inline constexpr UINT kSymbolButton = 2201;
inline constexpr UINT kSymbolEdit = 2202;
inline constexpr UINT kSymbolLock = 2203;
inline constexpr UINT kPriceLabel = 2204;
inline constexpr UINT kPriceEdit = 2205;
inline constexpr UINT kPriceSpin = 2206;
inline constexpr UINT kPriceLock = 2207;
inline constexpr UINT kQtyLabel = 2210;
inline constexpr UINT kQtyEdit = 2211;
inline constexpr UINT kQtySpin = 2212;
inline constexpr UINT kQtyLock = 2213;
inline constexpr UINT kFifoCheck = 2214;
inline constexpr UINT kOpenCheck = 2215;
inline constexpr UINT kTPlusOneCheck = 3262;
inline constexpr UINT kChannelLabel = 3330;
inline constexpr UINT kChannelCombo = 3331;
inline constexpr UINT kOptionGroup = 3273;
inline constexpr UINT kEnableCheck = 3271;
inline constexpr UINT kTradeNoLabel = 3272;
inline constexpr UINT kTradeNoEdit = 3288;
inline constexpr UINT kExecuteLabel = 3286;
inline constexpr UINT kExecuteDate = 3287;
inline constexpr UINT kExecuteTime = 3274;
inline constexpr UINT kClearDateLabel = 3289;
inline constexpr UINT kClearDate = 3275;
inline constexpr UINT kBuyButton = 2217;
inline constexpr UINT kSellButton = 2218;
// "[Esc] to cancel BUY" stands on the SELL button's place, "... SELL" on BUY's.
inline constexpr UINT kCancelBuyLabel = 2272;
inline constexpr UINT kCancelSellLabel = 2273;

// Posted to the pane when the price field takes the focus: select its last two characters.
inline constexpr UINT kWmPriceSelect = 9032;

// Texts.
inline constexpr UINT kInvalidSymbolText = 2332;
inline constexpr UINT kAccountUnknownText = 2331;
inline constexpr UINT kWarningText = 2048;
inline constexpr UINT kTradeNoRequiredText = 2274;
inline constexpr UINT kClientTooLongText = 2275;
inline constexpr UINT kTradeNoTooLongText = 2276;
inline constexpr UINT kSymbolTooLongText = 2277;
inline constexpr UINT kPriceTooLongText = 2278;

}  // namespace late_trade_ids

#endif  // TORVI_ORDER_TICKET_SRC_DIALOGS_LATE_TRADE_IDS_H_
