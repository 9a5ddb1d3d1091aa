// The condition panels' templates, controls and texts.
#ifndef ADVANCED_ORDER_PANE_PANELS_PANEL_IDS_H_
#define ADVANCED_ORDER_PANE_PANELS_PANEL_IDS_H_

#include "win32/types.h"

namespace panel_ids {

// Trigger panel (template 2006).
inline constexpr UINT kTriggerTemplate = 2006;
inline constexpr UINT kTriggerGroup = 2089;
inline constexpr UINT kTriggerPriceLabel = 2095;
inline constexpr UINT kTriggerPriceEdit = 2091;
inline constexpr UINT kTriggerSpin = 2093;
inline constexpr UINT kTriggerDirection = 2100;
inline constexpr UINT kUpDirectionText = 2327;
inline constexpr UINT kDownDirectionText = 2328;
inline constexpr UINT kDownTriggerTitleText = 2349;

// OCO (2269).
inline constexpr UINT kOcoTemplate = 2269;
inline constexpr UINT kOcoGroup = 2256;
inline constexpr UINT kOcoStopLabel = 2316;
inline constexpr UINT kOcoStopEdit = 2260;
inline constexpr UINT kOcoStopSpin = 2262;
inline constexpr UINT kOcoReference = 2271;
inline constexpr UINT kOcoTolerLabel = 2270;
inline constexpr UINT kOcoTolerEdit = 2265;
inline constexpr UINT kOcoTolerSpin = 2268;
inline constexpr UINT kOcoTolerPrice = 2099;

// Stop limit (3146).
inline constexpr UINT kStopLimitTemplate = 3146;
inline constexpr UINT kStopLimitGroup = 3148;
inline constexpr UINT kStopLimitLabel = 3149;
inline constexpr UINT kStopLimitPriceEdit = 3150;
inline constexpr UINT kStopLimitSpin = 3151;
inline constexpr UINT kStopLimitText = 3180;
inline constexpr UINT kStopLimitTitleText = 13307;
inline constexpr UINT kStopLimitLabelText = 13308;

// Enhanced stop (3206).
inline constexpr UINT kEnhancedTemplate = 3206;
inline constexpr UINT kEnhancedGroup = 3228;
inline constexpr UINT kEnhancedTriggerLabel = 3229;
inline constexpr UINT kEnhancedTolerLabel = 3230;
inline constexpr UINT kEnhancedTriggerEdit = 3231;
inline constexpr UINT kEnhancedTolerEdit = 3232;
inline constexpr UINT kEnhancedTriggerSpin = 3233;
inline constexpr UINT kEnhancedTolerSpin = 3234;
inline constexpr UINT kEnhancedLabel = 3235;
inline constexpr UINT kEnhancedTrailingCheck = 3236;
inline constexpr UINT kEnhancedStepEdit = 3237;
inline constexpr UINT kEnhancedStepSpin = 3238;
inline constexpr UINT kEnhancedStopMessage = 13364;

// Bull and bear (3204).
inline constexpr UINT kBullBearTemplate = 3204;
inline constexpr UINT kBullBearGroup = 3208;
inline constexpr UINT kBullBearGainLabel = 3209;
inline constexpr UINT kBullBearLossLabel = 3210;
inline constexpr UINT kBullBearTolerLabel = 3211;
inline constexpr UINT kBullBearGainEdit = 3212;
inline constexpr UINT kBullBearLossEdit = 3213;
inline constexpr UINT kBullBearTolerEdit = 3218;
inline constexpr UINT kBullBearGainSpin = 3215;
inline constexpr UINT kBullBearLossSpin = 3216;
inline constexpr UINT kBullBearTolerSpin = 3217;

// Time to send (3205).
inline constexpr UINT kTimeToSendTemplate = 3205;
inline constexpr UINT kTimeToSendGroup = 3220;
inline constexpr UINT kTimeToSendDateLabel = 3221;
inline constexpr UINT kTimeToSendTimeLabel = 3222;
inline constexpr UINT kTimeToSendNote = 3223;
inline constexpr UINT kTimeToSendDate = 3224;
inline constexpr UINT kTimeToSendTime = 3225;

// Ping-pong (3335) and ping-pong 2 (3383).
inline constexpr UINT kPingPongTemplate = 3335;
inline constexpr UINT kPingPong2Template = 3383;
inline constexpr UINT kPingPongGroup = 3336;
inline constexpr UINT kPingPongPriceLabel = 2121;
inline constexpr UINT kPingPongPriceEdit = 2260;
inline constexpr UINT kPingPongSpin = 2262;
inline constexpr UINT kPingPongReference = 2271;
inline constexpr UINT kAskSpreadLabel = 3384;
inline constexpr UINT kAskSpreadEdit = 3385;
inline constexpr UINT kAskSpreadSpin = 3386;
inline constexpr UINT kBidSpreadLabel = 3387;
inline constexpr UINT kBidSpreadEdit = 3388;
inline constexpr UINT kBidSpreadSpin = 3389;
inline constexpr UINT kTotalLoopLabel = 3390;
inline constexpr UINT kTotalLoopEdit = 3391;
inline constexpr UINT kTotalLoopSpin = 3392;

// Cover call (3299).
inline constexpr UINT kCoverCallTemplate = 3299;
inline constexpr UINT kCoverCallGroup = 3295;
inline constexpr UINT kCoverCallLabel = 3296;
inline constexpr UINT kCoverCallQtyEdit = 3297;
inline constexpr UINT kCoverCallSpin = 3298;
inline constexpr UINT kCoverCallRefresh = 3300;
inline constexpr UINT kCoverCallAvailableText = 3292;
inline constexpr UINT kCoverCallTitleText = 3295;
inline constexpr UINT kCoverCallTooManyText = 3301;

// Messages the pane takes from the panels (adv_order_pane_ids.h names them for the pane).
inline constexpr UINT kWmPanelZoom = 10124;

}  // namespace panel_ids

#endif  // ADVANCED_ORDER_PANE_PANELS_PANEL_IDS_H_
