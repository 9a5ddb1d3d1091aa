// What the two credit lists build their columns from beside the approval grid's set-up: the
// state and date-time header filters over a credit order row, and the headings of one
// "|"-separated text. UI thread.

#ifndef TORVI_CREDIT_SIGNOFF_SRC_PANE_CREDIT_GRID_COLUMNS_H_
#define TORVI_CREDIT_SIGNOFF_SRC_PANE_CREDIT_GRID_COLUMNS_H_

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"

class CAECreditOrderItem;
class CGridHeaderCtrlTrait;
class CGridListCtrlEx;

namespace credit_columns {

// State filters over the row's credit status, action and side, labelled with their texts.
CGridHeaderCtrlTrait* CreditStatusFilter();
CGridHeaderCtrlTrait* ActionFilter();
CGridHeaderCtrlTrait* SideFilter();
// A date-time filter over one of the row's date-times.
CGridHeaderCtrlTrait* DateTimeFilter(const COleDateTime& (CAECreditOrderItem::*getter)() const);
// The segments of `text` become the headings of columns 1, 2, ... up to `last`, until a
// segment is empty; a lone space stands for an empty heading.
void ApplyHeadings(CGridListCtrlEx& list, const CString& text, int last);

}  // namespace credit_columns

#endif  // TORVI_CREDIT_SIGNOFF_SRC_PANE_CREDIT_GRID_COLUMNS_H_
