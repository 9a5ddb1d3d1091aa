// The numbers of the library's templates, controls, pictures and texts.

#ifndef TORVI_CHILD_ORDER_SRC_MODULE_CHILD_ORDER_IDS_H_
#define TORVI_CHILD_ORDER_SRC_MODULE_CHILD_ORDER_IDS_H_

#include "win32/types.h"

namespace child_order_ids {

// The split order dialog.
inline constexpr UINT kSplitDialog = 11200;
// The int constants are control numbers, which need to be unique only within their own dialog
// template, while most UINT ones name a resource that is found by its kind and number.
inline constexpr int kHeaderList = 11201;
inline constexpr int kFillList = 11202;
inline constexpr int kArrangementList = 11204;
inline constexpr int kSubmitButton = 11206;
inline constexpr int kFillCaption = 11207;
inline constexpr int kArrangementCaption = 11208;
// Pictures share the number run with the controls around them: 11203 lies between the lists 11202
// and 11204. That is no clash, since a bitmap is never looked up as a control.
inline constexpr UINT kSubmitPressedPicture = 11203;
inline constexpr UINT kSubmitPicture = 11209;
inline constexpr UINT kAddPicture = 11212;
inline constexpr UINT kRemovePicture = 11214;
inline constexpr UINT kSplitIcon = 11217;

// The approval pane.
inline constexpr UINT kApprovalTemplate = 11215;
inline constexpr int kApprovalList = 11211;

// The approval history pane.
inline constexpr UINT kHistoryTemplate = 11237;
// The same number, 11234, is also kAccountTooLongText. One is a control and the other a text, so
// each is found in its own place.
inline constexpr int kHistoryDateFrom = 11234;
inline constexpr int kHistoryDateTo = 11235;
inline constexpr int kHistoryRequestButton = 11238;
inline constexpr int kHistoryDateFromLabel = 11239;
inline constexpr int kHistoryDateToLabel = 11240;
inline constexpr int kHistoryRequestByLabel = 11241;
inline constexpr int kHistoryRequestBy = 11242;
inline constexpr int kHistoryList = 11243;
// A command number and a control number both arrive in the low word of WM_COMMAND, so this one
// must differ from the control numbers of the window that handles it.
inline constexpr UINT kHistoryExportCommand = 11244;
// A timer number counts per window, so 101 has to differ only from other timers of the same
// window.
inline constexpr UINT_PTR kHistoryCountdownTimer = 101;

// Texts.
inline constexpr UINT kInvalidSymbolText = 2332;
inline constexpr UINT kApprovalHeadingsText = 11218;
inline constexpr UINT kRejectTitleText = 11219;
inline constexpr UINT kRejectQuestionText = 11220;
inline constexpr UINT kApproveTitleText = 11221;
inline constexpr UINT kApproveQuestionText = 11222;
inline constexpr UINT kConfirmTitleText = 11223;
inline constexpr UINT kConfirmQuestionText = 11224;
inline constexpr UINT kHeaderHeadingsText = 11225;
inline constexpr UINT kFillHeadingsText = 11226;
inline constexpr UINT kArrangementHeadingsText = 11227;
inline constexpr UINT kSuccessTitleText = 11228;
inline constexpr UINT kSuccessText = 11229;
inline constexpr UINT kFailureTitleText = 11230;
inline constexpr UINT kFailureText = 11231;
inline constexpr UINT kExceededTitleText = 11232;
inline constexpr UINT kExceededText = 11233;
inline constexpr UINT kAccountTooLongText = 11234;
inline constexpr UINT kExportCsvText = 11584;
inline constexpr UINT kApprovalTabText = 11604;
inline constexpr UINT kHistoryTabText = 11605;
inline constexpr UINT kHistoryHeadingsText = 11606;
inline constexpr UINT kRequestByTooLongText = 11690;
inline constexpr UINT kApproveCaptionText = 13228;
inline constexpr UINT kRejectCaptionText = 13229;
// The approval statuses -2 to 3.
inline constexpr UINT kFirstStatusText = 13251;

}  // namespace child_order_ids

#endif  // TORVI_CHILD_ORDER_SRC_MODULE_CHILD_ORDER_IDS_H_
