// The numbers of the library's templates, controls and texts.

#ifndef TORVI_REPORT_DESK_SRC_MODULE_REPORT_DESK_IDS_H_
#define TORVI_REPORT_DESK_SRC_MODULE_REPORT_DESK_IDS_H_

#include "win32/types.h"

namespace report_desk_ids {

// The language changed (wParam the language): a dialog loads its texts again.
inline constexpr UINT kLanguageMessage = 4425;

inline constexpr UINT kAvailableReportsTemplate = 14250;
inline constexpr int kAvailableReportsList = 14274;
// The available reports' headings from column 1 on, "|" between them.
inline constexpr UINT kAvailableHeadingsText = 14241;
inline constexpr UINT kAvailableReportTitleText = 14283;
inline constexpr UINT kConfirmRemoveText = 14284;
inline constexpr UINT kFileCopyFailedText = 14288;
inline constexpr UINT kFileMissingText = 14289;
inline constexpr UINT kNewTaskCaptionText = 14282;
// The new task dialog's refusal of a name its request cannot hold.
inline constexpr UINT kTaskNameTooLongText = 14290;

// The generator's refusal of a parameter value its request cannot hold (%s the parameter).
inline constexpr UINT kParamValueTooLongText = 14291;
inline constexpr UINT kGeneratorHeadingsText = 14279;
// The general information box's refusal of a name its request cannot hold.
inline constexpr UINT kReportNameTooLongText = 14292;

}  // namespace report_desk_ids

#endif  // TORVI_REPORT_DESK_SRC_MODULE_REPORT_DESK_IDS_H_
