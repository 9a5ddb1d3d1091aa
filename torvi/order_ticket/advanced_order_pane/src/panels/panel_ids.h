// The condition panels' templates, controls and texts.

#ifndef TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PANEL_IDS_H_
#define TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PANEL_IDS_H_

#include "win32/types.h"

namespace panel_ids {

// Trigger panel (template 2006).
inline constexpr UINT kTriggerTemplate = 2006;
// Control ids are looked up inside one panel's window, so they must be unique within a template
// but may repeat in another.
inline constexpr UINT kTriggerGroup = 2089;
inline constexpr UINT kTriggerPriceLabel = 2095;
inline constexpr UINT kTriggerPriceEdit = 2091;
inline constexpr UINT kTriggerSpin = 2093;
inline constexpr UINT kTriggerDirection = 2100;
// The three numbers from here on are string ids for captions, not controls of the template.
inline constexpr UINT kUpDirectionText = 2327;
inline constexpr UINT kDownDirectionText = 2328;
inline constexpr UINT kDownTriggerTitleText = 2349;

// OCO (2269).
inline constexpr UINT kOcoTemplate = 2269;
// Panels that call ApplyWalkingTexts use a control's id as its text id too, so giving a label,
// group or button a new number also changes which caption it gets.
inline constexpr UINT kOcoGroup = 2256;
inline constexpr UINT kOcoStopLabel = 2316;
inline constexpr UINT kOcoStopEdit = 2260;
inline constexpr UINT kOcoStopSpin = 2262;
// COcoCtl writes this label itself, with '>' before the price for side 0, '<' for side 1 and no
// sign for side -1.
inline constexpr UINT kOcoReference = 2271;
inline constexpr UINT kOcoTolerLabel = 2270;
inline constexpr UINT kOcoTolerEdit = 2265;
inline constexpr UINT kOcoTolerSpin = 2268;
// An output label, rewritten after each change of the stop price or toler. Its number lies among
// those of the trigger panel, apart from the other OCO controls.
inline constexpr UINT kOcoTolerPrice = 2099;

// Stop limit (3146).
inline constexpr UINT kStopLimitTemplate = 3146;
inline constexpr UINT kStopLimitGroup = 3148;
inline constexpr UINT kStopLimitLabel = 3149;
inline constexpr UINT kStopLimitPriceEdit = 3150;
inline constexpr UINT kStopLimitSpin = 3151;
inline constexpr UINT kStopLimitText = 3180;
// This text id and the next are far from the control numbers above, so they cannot be mistaken for
// ids in the template.
inline constexpr UINT kStopLimitTitleText = 13307;
inline constexpr UINT kStopLimitLabelText = 13308;

// Enhanced stop (3206).
inline constexpr UINT kEnhancedTemplate = 3206;
inline constexpr UINT kEnhancedGroup = 3228;
inline constexpr UINT kEnhancedTriggerLabel = 3229;
inline constexpr UINT kEnhancedTolerLabel = 3230;
inline constexpr UINT kEnhancedTriggerEdit = 3231;
inline constexpr UINT kEnhancedTolerEdit = 3232;
// Edit and spin numbers have no common distance: the trigger and toler spins are 2 above their
// edits (3231 and 3233), while the step spin is 1 above (3237 and 3238).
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
// The toler edit comes after its spin, 3218 against 3217, while the gain and loss spins are 3
// above their edits. Use the names, not arithmetic, to get from one to the other.
inline constexpr UINT kBullBearTolerEdit = 3218;
inline constexpr UINT kBullBearGainSpin = 3215;
inline constexpr UINT kBullBearLossSpin = 3216;
inline constexpr UINT kBullBearTolerSpin = 3217;

// Time to send (3205).
inline constexpr UINT kTimeToSendTemplate = 3205;
// These six controls run without a gap from 3220 to 3225, between the bull and bear block and the
// enhanced stop block.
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
// 2260, 2262 and 2271 are also the OCO panel's stop edit, stop spin and reference label. The two
// sets live in different templates, so a lookup through the right panel stays unambiguous.
inline constexpr UINT kPingPongPriceEdit = 2260;
inline constexpr UINT kPingPongSpin = 2262;
inline constexpr UINT kPingPongReference = 2271;
// The ping-pong 2 controls come in threes of label, edit and spin, so 3384, 3385 and 3386 are
// followed by the bid's 3387 to 3389 and the loop's 3390 to 3392.
inline constexpr UINT kAskSpreadLabel = 3384;
inline constexpr UINT kAskSpreadEdit = 3385;
inline constexpr UINT kAskSpreadSpin = 3386;
inline constexpr UINT kBidSpreadLabel = 3387;
inline constexpr UINT kBidSpreadEdit = 3388;
inline constexpr UINT kBidSpreadSpin = 3389;
inline constexpr UINT kTotalLoopLabel = 3390;
// CPingPong2Order hands out the number in this edit through GetAutoRegen.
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
// The same number as kCoverCallGroup: one is a string id and the other a control id, so they do
// not clash, but changing one does not change the other.
inline constexpr UINT kCoverCallTitleText = 3295;
inline constexpr UINT kCoverCallTooManyText = 3301;

// Market maker (3337).
inline constexpr UINT kMarketMakerTemplate = 3337;
inline constexpr UINT kMarketMakerGroup = 3339;
inline constexpr UINT kMmBidPriceLabel = 3340;
inline constexpr UINT kMmBidQtyLabel = 3341;
inline constexpr UINT kMmAskPriceLabel = 3342;
inline constexpr UINT kMmAskQtyLabel = 3343;
// Each edit is followed directly by its spin through kMmAskQtySpin, from 3344 and 3345 up to 3350
// and 3351.
inline constexpr UINT kMmBidPriceEdit = 3344;
inline constexpr UINT kMmBidPriceSpin = 3345;
inline constexpr UINT kMmBidQtyEdit = 3346;
inline constexpr UINT kMmBidQtySpin = 3347;
inline constexpr UINT kMmAskPriceEdit = 3348;
inline constexpr UINT kMmAskPriceSpin = 3349;
inline constexpr UINT kMmAskQtyEdit = 3350;
inline constexpr UINT kMmAskQtySpin = 3351;
inline constexpr UINT kMmStrategyList = 3354;
// From here to kMmAutoRegenEdit, each label is followed by its edit, the label having the odd
// number.
inline constexpr UINT kMmAdjustmentLabel = 3367;
inline constexpr UINT kMmAdjustmentEdit = 3368;
inline constexpr UINT kMmBidSpreadLabel = 3369;
inline constexpr UINT kMmBidSpreadEdit = 3370;
inline constexpr UINT kMmAskSpreadLabel = 3371;
inline constexpr UINT kMmAskSpreadEdit = 3372;
inline constexpr UINT kMmExeQtyLabel = 3373;
inline constexpr UINT kMmExeQtyEdit = 3374;
inline constexpr UINT kMmAutoRegenLabel = 3375;
inline constexpr UINT kMmAutoRegenEdit = 3376;
inline constexpr UINT kMmLegList = 3378;
inline constexpr UINT kMmLegAddImage = 3379;
inline constexpr UINT kMmLegDeleteImage = 3380;
inline constexpr UINT kMmDescription = 3381;
// 3383 to 3392, skipped here, belong to the ping-pong 2 template and its controls. The four spread
// ids with a 1 are 24 above their counterparts: 3369 becomes 3393.
inline constexpr UINT kMmBidSpread1Label = 3393;
inline constexpr UINT kMmBidSpread1Edit = 3394;
inline constexpr UINT kMmAskSpread1Label = 3395;
inline constexpr UINT kMmAskSpread1Edit = 3396;
inline constexpr UINT kMmMinFairBidLabel = 3397;
inline constexpr UINT kMmMinFairBidEdit = 3398;
inline constexpr UINT kMmMaxFairAskLabel = 3399;
inline constexpr UINT kMmMaxFairAskEdit = 3400;
inline constexpr UINT kMmSettlePick = 3401;
inline constexpr UINT kMmSettleSymbolEdit = 3402;
inline constexpr UINT kMmSettleSourceLabel = 3403;
inline constexpr UINT kMmSettleSourceList = 3404;
inline constexpr UINT kMmSettleSpreadLabel = 3405;
inline constexpr UINT kMmSettleSpreadEdit = 3406;
inline constexpr UINT kMmAutoSettle = 3407;
inline constexpr UINT kMmSave = 3408;
inline constexpr UINT kMmLoad = 3409;
inline constexpr UINT kMmThresholdLabel = 3410;
inline constexpr UINT kMmThresholdEdit = 3411;
inline constexpr UINT kMmPreview = 3412;
// The second settle set repeats the order of the first, 12 higher, so 3401 to 3406 become 3413 to
// 3418. The threshold pair does not follow this: it moves by 9, from 3410 to 3419.
inline constexpr UINT kMmSettlePick1 = 3413;
inline constexpr UINT kMmSettleSymbol1Edit = 3414;
inline constexpr UINT kMmSettleSource1Label = 3415;
inline constexpr UINT kMmSettleSource1List = 3416;
inline constexpr UINT kMmSettleSpread1Label = 3417;
inline constexpr UINT kMmSettleSpread1Edit = 3418;
inline constexpr UINT kMmThreshold1Label = 3419;
inline constexpr UINT kMmThreshold1Edit = 3420;
inline constexpr UINT kMmBoundSpreadLabel = 3422;
inline constexpr UINT kMmBoundSpreadEdit = 3423;
// Its texts: quantities missing, an unknown leg, the delete confirmation.
inline constexpr UINT kMmQuantityText = 3267;
// A string id again, although its value lies close to the control ids of the OCO panel.
inline constexpr UINT kMmInvalidSymbolText = 2332;
inline constexpr UINT kMmDeleteText = 44167;
inline constexpr UINT kMmDeleteCaption = 44126;
// The leg list's messages: a button cell's click and a symbol cell's pick.
inline constexpr UINT kWmMmLegButton = 36025;
// This number is in the WM_USER range, which starts at 1024, and the button message is in the
// WM_APP range, which starts at 32768. Sender and receiver must both use the constant.
inline constexpr UINT kWmMmLegSymbolPick = 6895;

// Messages the pane takes from the panels (adv_order_pane_ids.h names them for the pane).
inline constexpr UINT kWmPanelZoom = 10124;

}  // namespace panel_ids

#endif  // TORVI_ORDER_TICKET_ADVANCED_ORDER_PANE_SRC_PANELS_PANEL_IDS_H_
