// The numbers of the library's templates, controls and texts, and the host messages it sends.

#ifndef TORVI_CREDIT_SIGNOFF_SRC_MODULE_CREDIT_SIGNOFF_IDS_H_
#define TORVI_CREDIT_SIGNOFF_SRC_MODULE_CREDIT_SIGNOFF_IDS_H_

#include "win32/types.h"

namespace credit_signoff_ids {

// The approval pane.
inline constexpr UINT kApprovalTemplate = 3000;
inline constexpr int kApprovalList = 3014;

// The history pane.
inline constexpr UINT kHistoryTemplate = 3031;
inline constexpr int kHistoryList = 3032;
inline constexpr int kHistoryDateFrom = 3033;
inline constexpr int kHistoryDateTo = 3034;
inline constexpr int kHistoryRequest = 3036;
inline constexpr int kHistoryRequestBy = 3037;
inline constexpr int kHistoryRequestByLabel = 3893;
inline constexpr int kHistoryToLabel = 3894;
inline constexpr int kHistoryFromLabel = 3895;
// The timer of the history's REQUEST rest.
inline constexpr UINT_PTR kHistoryCountdownTimer = 101;

// The credit order detail dialog and its pictures.
inline constexpr UINT kDetailTemplate = 3015;
inline constexpr int kDetailList = 3016;
inline constexpr int kDetailApprove = 3019;
inline constexpr int kDetailReject = 3005;
inline constexpr int kDetailReasonLabel = 3030;
inline constexpr int kDetailReason = 3024;
inline constexpr int kDetailCreditReason = 3026;
inline constexpr UINT kApprovePicture = 3020;
inline constexpr UINT kApprovePressedPicture = 3018;
inline constexpr UINT kRejectPicture = 3025;
inline constexpr UINT kRejectPressedPicture = 3028;

// Texts.
inline constexpr UINT kDetailLabelsText = 3892;
inline constexpr UINT kDetailTitleText = 3896;
inline constexpr UINT kHistoryTitleText = 3889;
inline constexpr UINT kHistoryHeadingsText = 3039;
inline constexpr UINT kRequestByTooLongText = 3897;
inline constexpr UINT kApprovalTitleText = 3888;
inline constexpr UINT kApprovalHeadingsText = 3040;
inline constexpr UINT kRejectTitleText = 3890;
inline constexpr UINT kApproveTitleText = 3891;
inline constexpr UINT kApproveQuestionText = 2998;
inline constexpr UINT kRejectQuestionText = 2999;
inline constexpr UINT kApproveCaptionText = 13228;
inline constexpr UINT kRejectCaptionText = 13229;

// To the main frame: bring the account pane forward; lParam a CString* with the account.
inline constexpr UINT kWmShowPane = 3125;
inline constexpr WPARAM kShowAccountPane = 3138;

}  // namespace credit_signoff_ids

#endif  // TORVI_CREDIT_SIGNOFF_SRC_MODULE_CREDIT_SIGNOFF_IDS_H_
