// What the two credit lists build their columns from: the bold Arial of their status,
// action and button cells, the coloured cells, the state and date-time header filters over a
// credit order row, and the headings of one "|"-separated text. UI thread.

#ifndef TORVI_CREDIT_SIGNOFF_SRC_PANE_CREDIT_GRID_COLUMNS_H_
#define TORVI_CREDIT_SIGNOFF_SRC_PANE_CREDIT_GRID_COLUMNS_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "win32/types.h"

class CAECreditOrderItem;
class CGridColumnRowColorStrategy;
class CGridColumnTrait;
class CGridHeaderCtrlTrait;
class CGridListCtrlEx;
class CWnd;

namespace credit_columns {

// Arial, height 14, weight 900.
LOGFONTW HeavyArial();
// A text cell, or with `pressed` a pressed 3D cell, in the strategy's colours and HeavyArial.
CGridColumnTrait* ColouredCell(boost::shared_ptr<CGridColumnRowColorStrategy> strategy, bool pressed);
// State filters over the row's credit status, action and side, labelled with their texts.
CGridHeaderCtrlTrait* CreditStatusFilter();
CGridHeaderCtrlTrait* ActionFilter();
CGridHeaderCtrlTrait* SideFilter();
// A date-time filter over one of the row's date-times.
CGridHeaderCtrlTrait* DateTimeFilter(const COleDateTime& (CAECreditOrderItem::*getter)() const);
// The segments of `text` become the headings of columns 1, 2, ... up to `last`, until a
// segment is empty; a lone space stands for an empty heading.
void ApplyHeadings(CGridListCtrlEx& list, const CString& text, int last);
// The list keeps its top-left corner and reaches the pane's client right and bottom edges.
void FitListToPane(CWnd& pane, CWnd& list);

}  // namespace credit_columns

#endif  // TORVI_CREDIT_SIGNOFF_SRC_PANE_CREDIT_GRID_COLUMNS_H_
