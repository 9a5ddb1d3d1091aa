// The numbers of the EAS index pane's texts.

#ifndef TORVI_QUOTEBOARD_SRC_EAS_INDEX_EAS_TEXTS_H_
#define TORVI_QUOTEBOARD_SRC_EAS_INDEX_EAS_TEXTS_H_

#include "win32/types.h"

namespace eas_texts {

// The grid's headings from the Index column on, split at "|".
inline constexpr UINT kHeadings = 6826;
// The label of the pane's tab.
inline constexpr UINT kTabLabel = 44862;
// The pane window's name.
inline constexpr UINT kPaneName = 44865;

}  // namespace eas_texts

#endif  // TORVI_QUOTEBOARD_SRC_EAS_INDEX_EAS_TEXTS_H_
