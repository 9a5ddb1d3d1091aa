// What the two status panes' lists share: their set-up and their headings.

#ifndef TORVI_TORVI_SRC_STATUS_PANES_STATUS_LIST_H_
#define TORVI_TORVI_SRC_STATUS_PANES_STATUS_LIST_H_

#include <span>

#include "win32/types.h"

class CGridListCtrlEx;

namespace torvi {

struct StatusColumn {
  const char16_t* heading;
  int format;
};

// The list's cell margin and font at the configured size, a hidden label column and then
// `columns` as columns 1, 2, ..., 100 wide, fitted.
void SetUpStatusList(CGridListCtrlEx& list, std::span<const StatusColumn> columns);
// The "|"-separated parts of language text `text_id` head columns 1 to `columns` (empty parts
// skipped); once the parts run out, the next column's heading is emptied and the rest stay.
// An empty or missing text keeps the built-in headings.
void SetStatusListHeadings(CGridListCtrlEx& list, UINT text_id, int columns);

}  // namespace torvi

#endif  // TORVI_TORVI_SRC_STATUS_PANES_STATUS_LIST_H_
