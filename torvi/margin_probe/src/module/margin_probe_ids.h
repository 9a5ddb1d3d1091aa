// The numbers of the library's templates, controls and texts.

#ifndef TORVI_MARGIN_PROBE_SRC_MODULE_MARGIN_PROBE_IDS_H_
#define TORVI_MARGIN_PROBE_SRC_MODULE_MARGIN_PROBE_IDS_H_

#include "win32/types.h"

namespace margin_probe_ids {

// Templates.
inline constexpr UINT kPreviewMarginTemplate = 17000;
// Templates, controls and texts are looked up separately, so this number may equal that of
// kShowPosButton.
inline constexpr UINT kPositionViewTemplate = 17001;

// Controls of the pane (the position view's list is 17000 of its own template).
inline constexpr int kOrderGrid = 17000;
inline constexpr int kShowPosButton = 17001;
inline constexpr int kBalanceGrid = 17002;
inline constexpr int kClearButton = 17004;
inline constexpr int kPreviewButton = 17005;
inline constexpr int kTotalLabel = 17006;
inline constexpr int kMarginLabel = 17007;
inline constexpr int kHkdLabel = 17008;
inline constexpr int kAccountLabel = 17011;
inline constexpr int kAccountEdit = 17012;
inline constexpr int kAccountName = 17013;
// Both panels are group boxes that the template creates without WS_VISIBLE.
inline constexpr int kLeftPanel = 17014;
inline constexpr int kRightPanel = 17015;
inline constexpr int kMarginResult = 17016;
inline constexpr int kTotalValue = 17017;
inline constexpr int kFuturesRadio = 17018;
inline constexpr int kStockOptionsRadio = 17019;
// The numbers from 17020 to 17027 belong to the texts below, so the controls go on at 17028.
inline constexpr int kOptionsLabel = 17028;
inline constexpr int kOptionsResult = 17029;
inline constexpr int kMarketButton = 17030;
// The template also creates this radio button hidden.
inline constexpr int kGlobalFuturesRadio = 17031;
inline constexpr int kPositionList = 17000;

// Texts, "|" between the items of a list.
inline constexpr UINT kOrderHeadingsText = 17020;
// LoadProbeText asks the language library for a text by this number before the library's own
// table, so a changed number has to be changed in both, or the wrong text or the English one may
// appear.
inline constexpr UINT kBalanceLeftLabelsText = 17021;
inline constexpr UINT kBalanceRightLabelsText = 17022;
inline constexpr UINT kClearHeadingText = 17023;
inline constexpr UINT kClearQuestionText = 17024;
inline constexpr UINT kInvalidQtyText = 17025;
inline constexpr UINT kPositionHeadingsText = 17026;
inline constexpr UINT kPositionTitleText = 17027;

}  // namespace margin_probe_ids

#endif  // TORVI_MARGIN_PROBE_SRC_MODULE_MARGIN_PROBE_IDS_H_
