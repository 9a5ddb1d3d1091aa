// The text numbers of the cash voucher screens.

#ifndef TORVI_ACCOUNT_SRC_CASH_VOUCHER_CASH_VOUCHER_TEXTS_H_
#define TORVI_ACCOUNT_SRC_CASH_VOUCHER_CASH_VOUCHER_TEXTS_H_

#include <string>

#include "mfc/c_string.h"
#include "mfc/string_conversion.h"
#include "win32/types.h"

namespace account {

inline constexpr UINT kApproveConfirmTitleText = 1434;
inline constexpr UINT kApproveConfirmText = 1435;
inline constexpr UINT kRejectConfirmTitleText = 1436;
inline constexpr UINT kRejectConfirmText = 1437;
inline constexpr UINT kHkFuturesText = 1462;
inline constexpr UINT kStockOptionsText = 1463;
inline constexpr UINT kGlobalFuturesText = 1464;
inline constexpr UINT kApprovedText = 13352;
inline constexpr UINT kRejectedText = 13353;
inline constexpr UINT kPendingText = 13354;
inline constexpr UINT kCancelledText = 13355;
inline constexpr UINT kCompletedText = 13356;
inline constexpr UINT kHandlingText = 13357;
inline constexpr UINT kApproveCaptionText = 13228;
inline constexpr UINT kRejectCaptionText = 13229;
inline constexpr UINT kHandlingCaptionText = 13230;
inline constexpr UINT kApprovalHeadingsText = 1388;
inline constexpr UINT kApprovalPaneTitleText = 1456;
inline constexpr UINT kHistoryHeadingsText = 1390;
inline constexpr UINT kHistoryPaneTitleText = 1457;
inline constexpr UINT kExportCsvItemText = 11584;
inline constexpr UINT kCancelVoucherItemText = 11590;

// The approval pane's template and its list.
inline constexpr UINT kApprovalPaneTemplate = 1065;
inline constexpr UINT kApprovalListControl = 1236;
// The history pane's template.
inline constexpr UINT kHistoryPaneTemplate = 1187;

// The export pane's template, title and headings.
inline constexpr UINT kExportPaneTemplate = 11802;
inline constexpr UINT kExportPaneTitleText = 11803;
inline constexpr UINT kExportHeadingsText = 11804;

// The account details dialog: its template, list, buttons and reason; the heading word
// before the voucher number and the rows' labels.
inline constexpr UINT kDetailsDialogTemplate = 1068;
inline constexpr UINT kDetailsListControl = 1074;
inline constexpr UINT kDetailsApproveButton = 1189;
inline constexpr UINT kDetailsRejectButton = 1223;
inline constexpr UINT kDetailsReasonLabel = 1195;
inline constexpr UINT kDetailsReasonEdit = 1188;
inline constexpr UINT kApprovePicture = 1182;
inline constexpr UINT kApprovePressedPicture = 1180;
inline constexpr UINT kRejectPicture = 1190;
inline constexpr UINT kRejectPressedPicture = 1193;
inline constexpr UINT kDetailsHeadingText = 1568;
inline constexpr UINT kDetailsLabelsText = 1489;

// The text of the statuses every voucher kind has: 13354 pending (1), 13352 approved (2),
// 13353 rejected (3), 13355 cancelled (4); empty for any other.
CString VoucherStatusText(int status);

// A text for the wire, in the ANSI code page.
inline std::string VoucherWireText(const CString& text) { return std::string(CW2A(text.GetString(), CP_ACP)); }

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_CASH_VOUCHER_CASH_VOUCHER_TEXTS_H_
