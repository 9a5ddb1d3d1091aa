// The quick order panes' templates, controls and texts.

#ifndef TORVI_ORDER_TICKET_SRC_QUICK_QUICK_IDS_H_
#define TORVI_ORDER_TICKET_SRC_QUICK_QUICK_IDS_H_

#include "win32/types.h"

namespace quick_ids {

// The offset dialog (template 2290).
inline constexpr UINT kOffsetDialog = 2290;
// The text here is what counts: the dialog parses it again on a spin step and on OK, so a typed
// offset replaces the one held in memory.
inline constexpr UINT kOffsetEdit = 2278;
inline constexpr UINT kOffsetSpin = 2281;
// Shows the ticks per point as "/32" when prices are displayed as fractions, and is hidden when
// they are displayed as decimals.
inline constexpr UINT kOffsetDenominator = 3145;
// Not IDOK, so the click needs its own message map entry; the dialog's OnOK leads to the same
// check.
inline constexpr UINT kOffsetOk = 2284;
inline constexpr UINT kOffsetCancel = 2287;

// The quick order pane (template 2295).
inline constexpr UINT kQuickOrderDialog = 2295;
inline constexpr UINT kQtyLabel = 2297;
// Filled with "1" to "5" when the pane is initialised; an order parses its text, not the selected
// index.
inline constexpr UINT kQtyCombo = 2298;
inline constexpr UINT kLastLabel = 2299;
inline constexpr UINT kLastEdit = 2300;
// A click here sells, while a click on kAskButton buys.
inline constexpr UINT kBidButton = 2301;
inline constexpr UINT kAskButton = 2302;
inline constexpr UINT kOpenFace = 2304;
inline constexpr UINT kClosedFace = 2274;
// This and kBidFace are given to LoadBackground; a button is fitted to its picture only if the
// load succeeds.
inline constexpr UINT kAskFace = 2283;
inline constexpr UINT kBidFace = 2286;

// The global quick order pane (template 3168).
inline constexpr UINT kGlobalQuickDialog = 3168;
inline constexpr UINT kGqSymbolButton = 3174;
inline constexpr UINT kGqSymbolEdit = 3154;
inline constexpr UINT kGqSymbolLock = 3155;
inline constexpr UINT kGqSymbolLabel = 3156;
inline constexpr UINT kGqQtyLabel = 3157;
inline constexpr UINT kGqQtyEdit = 3169;
inline constexpr UINT kGqQtyUp = 3256;
inline constexpr UINT kGqQtyDown = 3257;
inline constexpr UINT kGqQtySpin = 3170;
inline constexpr UINT kGqQtyLock = 3159;
inline constexpr UINT kGqTPlusOne = 3181;
inline constexpr UINT kGqAskLabel = 3160;
inline constexpr UINT kGqAskPrice = 3161;
inline constexpr UINT kGqAskOffset = 3162;
// Same number as kOffsetSpin. Control ids need to be unique only within their parent window, so
// the two dialogs do not clash.
inline constexpr UINT kGqAskSpin = 2281;
inline constexpr UINT kGqBuyButton = 3163;
inline constexpr UINT kGqBidLabel = 3164;
inline constexpr UINT kGqBidPrice = 3165;
inline constexpr UINT kGqBidOffset = 3166;
inline constexpr UINT kGqBidSpin = 2282;
inline constexpr UINT kGqSellButton = 3167;
inline constexpr UINT kGqTopLine = 3171;
inline constexpr UINT kGqMiddleLine = 3172;

// The quick buy/sell pane (template 2008).
inline constexpr UINT kQuickBuySellDialog = 2008;
inline constexpr UINT kQbsClientLabel = 2009;
inline constexpr UINT kQbsClientCombo = 2010;
inline constexpr UINT kQbsCodeLabel = 2011;
inline constexpr UINT kQbsCodeEdit = 2012;
inline constexpr UINT kQbsBuyArea = 2162;
inline constexpr UINT kQbsSellArea = 2163;
inline constexpr UINT kQbsBuyPriceHead = 2017;
inline constexpr UINT kQbsBuyPriceTail = 2018;
inline constexpr UINT kQbsBuyPriceEdit = 2019;
inline constexpr UINT kQbsBuyPriceSpin = 2020;
inline constexpr UINT kQbsBuyQtyEdit = 2022;
inline constexpr UINT kQbsBuyQtySpin = 2023;
inline constexpr UINT kQbsBuyButton = 2015;
inline constexpr UINT kQbsSellPriceHead = 2026;
inline constexpr UINT kQbsSellPriceTail = 2027;
inline constexpr UINT kQbsSellPriceEdit = 2028;
inline constexpr UINT kQbsSellPriceSpin = 2029;
inline constexpr UINT kQbsSellQtyEdit = 2031;
inline constexpr UINT kQbsSellQtySpin = 2032;
inline constexpr UINT kQbsSellButton = 2024;

// Texts.
inline constexpr UINT kOkText = 1;
// Loaded through LoadLanguageString, as kOkText is, and not through LoadOrderTicketString like the
// captions.
inline constexpr UINT kCancelText = 2;
inline constexpr UINT kAskText = 2317;
inline constexpr UINT kBidText = 2318;
// Shares 2290 with kOffsetDialog. Windows looks resources up by type as well as number, so a
// string and a dialog can have the same id.
inline constexpr UINT kSetTolerText = 2290;
inline constexpr UINT kMoreText = 4994;
inline constexpr UINT kCurrencyText = 2183;
inline constexpr UINT kQuickOrderCaptionText = 2334;
inline constexpr UINT kSelectSymbolText = 5000;
inline constexpr UINT kFieldTooLongText = 2391;
inline constexpr UINT kQtyText = 2021;
inline constexpr UINT kInvalidSymbolText = 2332;
// Equal to kGqBuyButton, as kSellText is to kGqSellButton; one is a string id and the other a
// control id, so changing one does not change the other.
inline constexpr UINT kBuyText = 3163;
inline constexpr UINT kSellText = 3167;
inline constexpr UINT kSymbolButtonText = 3175;
inline constexpr UINT kMarketText = 13328;
inline constexpr UINT kEmptyClientCodeText = 3249;

}  // namespace quick_ids

#endif  // TORVI_ORDER_TICKET_SRC_QUICK_QUICK_IDS_H_
