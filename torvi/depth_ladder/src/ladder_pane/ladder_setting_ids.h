// The ladder settings dialog's template, controls and texts.

#ifndef TORVI_DEPTH_LADDER_SRC_LADDER_PANE_LADDER_SETTING_IDS_H_
#define TORVI_DEPTH_LADDER_SRC_LADDER_PANE_LADDER_SETTING_IDS_H_

#include "win32/types.h"

namespace ladder_setting_ids {

inline constexpr UINT kTemplate = 8165;
// The title, the labels and the buttons use one number both as control and as string, so
// renumbering one means moving its text as well.
inline constexpr UINT kTitle = 8166;
// Each quantity button row: label, edit, spin.
inline constexpr UINT kQty1Label = 8167;
inline constexpr UINT kQty1Edit = 8168;
// Each spin needs an entry in the dialog's kSpinRanges to get its limits.
inline constexpr UINT kQty1Spin = 8169;
inline constexpr UINT kQty2Label = 8170;
inline constexpr UINT kQty2Edit = 8171;
inline constexpr UINT kQty2Spin = 8172;
inline constexpr UINT kQty3Label = 8173;
inline constexpr UINT kQty3Edit = 8174;
inline constexpr UINT kQty3Spin = 8175;
inline constexpr UINT kQty4Label = 8176;
inline constexpr UINT kQty4Edit = 8177;
inline constexpr UINT kQty4Spin = 8178;
// The numbering jumps from 8178 to 8186 because 8179 to 8185 are in use by the pane in ladder_ids.
inline constexpr UINT kStopLimitTolerLabel = 8186;
inline constexpr UINT kStopLimitTolerEdit = 8187;
inline constexpr UINT kStopLimitTolerSpin = 8188;
inline constexpr UINT kMarketBuyLabel = 8189;
inline constexpr UINT kMarketBuyEdit = 8190;
inline constexpr UINT kMarketBuySpin = 8191;
inline constexpr UINT kMarketSellLabel = 8192;
inline constexpr UINT kMarketSellEdit = 8193;
inline constexpr UINT kMarketSellSpin = 8194;
inline constexpr UINT kCloseAllLabel = 8195;
inline constexpr UINT kCloseAllEdit = 8196;
inline constexpr UINT kCloseAllSpin = 8197;
// Update and Cancel have numbers of their own in place of IDOK and IDCANCEL, so clicks reach the
// dialog's handlers and not CDialog::OnOK or OnCancel.
inline constexpr UINT kUpdate = 8198;
inline constexpr UINT kCancel = 8199;
inline constexpr UINT kTriggerPriceLabel = 8200;
inline constexpr UINT kTriggerPriceList = 8201;
// The drop-down's four items: the clicked price, best bid, best ask, last price.
inline constexpr UINT kTriggerPriceText0 = 8202;
// 8203 to 8205 are reached by counting up from kTriggerPriceText0, and 8207 is the pane's
// kBullBearCheck.
inline constexpr UINT kHotKey = 8208;
// This and the next number are texts for a message box, without a control.
inline constexpr UINT kHotKeyTitle = 8209;
inline constexpr UINT kHotKeyText = 8210;
inline constexpr UINT kStopGainLabel = 8211;
inline constexpr UINT kStopGainEdit = 8212;
inline constexpr UINT kStopGainSpin = 8213;
inline constexpr UINT kStopLossLabel = 8214;
inline constexpr UINT kStopLossEdit = 8215;
inline constexpr UINT kStopLossSpin = 8216;
inline constexpr UINT kLossGainLabel = 8217;
inline constexpr UINT kLossGainEdit = 8218;
inline constexpr UINT kLossGainSpin = 8219;
// 8220 is left out here, being kFreeze in ladder_ids.
inline constexpr UINT kFreezeLabel = 8221;
inline constexpr UINT kFreezeEdit = 8222;
inline constexpr UINT kFreezeSpin = 8223;
// 8224 is left out here, being kSymbolCombo in ladder_ids.
inline constexpr UINT kBindOrderLabel = 8225;
inline constexpr UINT kBindOrderCheck = 8226;
inline constexpr UINT kBindKChartLabel = 8227;
inline constexpr UINT kBindKChartCheck = 8228;

}  // namespace ladder_setting_ids

#endif  // TORVI_DEPTH_LADDER_SRC_LADDER_PANE_LADDER_SETTING_IDS_H_
