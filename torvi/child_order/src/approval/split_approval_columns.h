// What the split approval list and the history list show alike: the twenty texts of a split
// request from its status to its approval date-time.

#ifndef TORVI_CHILD_ORDER_SRC_APPROVAL_SPLIT_APPROVAL_COLUMNS_H_
#define TORVI_CHILD_ORDER_SRC_APPROVAL_SPLIT_APPROVAL_COLUMNS_H_

#include "mfc/c_string.h"

class CSplitOrderApprovalItem;

namespace split_columns {

inline constexpr int kRequestFieldCount = 20;

// Field 0 the status, 1 the from order number ... 19 the approval date-time, as both lists
// order their columns; any other field an empty text.
CString RequestFieldText(const CSplitOrderApprovalItem& row, int field);

}  // namespace split_columns

#endif  // TORVI_CHILD_ORDER_SRC_APPROVAL_SPLIT_APPROVAL_COLUMNS_H_
