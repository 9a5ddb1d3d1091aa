// The numbers of the library's template, control and texts.

#ifndef TORVI_SETTLE_PANE_SRC_MODULE_SETTLE_PANE_IDS_H_
#define TORVI_SETTLE_PANE_SRC_MODULE_SETTLE_PANE_IDS_H_

#include "win32/types.h"

namespace settle_pane_ids {

inline constexpr UINT kClearTradeTemplate = 4000;
inline constexpr int kClearTradeList = 4008;
// The list's headings, "|" between them, in column order.
inline constexpr UINT kClearTradeHeadingsText = 4008;

}  // namespace settle_pane_ids

#endif  // TORVI_SETTLE_PANE_SRC_MODULE_SETTLE_PANE_IDS_H_
