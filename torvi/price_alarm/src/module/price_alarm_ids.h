// The numbers of the price alert pane's and pop-up's templates and controls.

#ifndef TORVI_PRICE_ALARM_SRC_MODULE_PRICE_ALARM_IDS_H_
#define TORVI_PRICE_ALARM_SRC_MODULE_PRICE_ALARM_IDS_H_

namespace price_alarm_ids {

// The pane (template 25010).
inline constexpr unsigned kPaneTemplate = 25010;
inline constexpr unsigned kUpList = 25000;
inline constexpr unsigned kDownList = 25001;
inline constexpr unsigned kDoneCheck = 25002;
inline constexpr unsigned kCancelledCheck = 25003;
inline constexpr unsigned kDeletedCheck = 25004;
inline constexpr unsigned kStatusLabel = 25007;

// The pop-up (template 25017).
inline constexpr unsigned kPopupTemplate = 25017;
inline constexpr unsigned kPopupHeading = 25053;
inline constexpr unsigned kPopupBody = 25054;
inline constexpr unsigned kPopupOk = 25055;

}  // namespace price_alarm_ids

#endif  // TORVI_PRICE_ALARM_SRC_MODULE_PRICE_ALARM_IDS_H_
