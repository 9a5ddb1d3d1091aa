// What the auto-reverse and statistics panes share: their static, dialog and button
// children's texts, the column headings from one "|" text, and the list that fills the pane.

#ifndef TORVI_ORDER_QUERY_SRC_AUTO_REVERSE_PANE_TEXTS_H_
#define TORVI_ORDER_QUERY_SRC_AUTO_REVERSE_PANE_TEXTS_H_

#include "mfc/c_string.h"
#include "win32/types.h"

class CGridListCtrlEx;
class CWnd;

namespace order_query {

// Every child whose class is STATIC, DIALOG or BUTTON (any case) gets the text numbered by
// its control id; a number no library holds leaves it empty.
void LoadChildTexts(CWnd& parent);
// The headings of columns 1, 2, ... from the "|" text `text_id` (empty tokens skipped): the
// column after the last token gets the empty text, the columns after it keep theirs, and
// an empty text changes nothing.
void ApplyHeadings(CGridListCtrlEx& list, UINT text_id, int column_count);
// The same from the text itself.
void ApplyHeadingText(CGridListCtrlEx& list, const CString& text, int column_count);

}  // namespace order_query

#endif  // TORVI_ORDER_QUERY_SRC_AUTO_REVERSE_PANE_TEXTS_H_
