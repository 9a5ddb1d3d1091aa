/*
 * Chooses the text colours of the status and buy/sell cells. A strategy fetches the row by number
 * on each call, so a changed status shows at the next drawing; background colours are left alone.
 */
#include "child_order/split_order_color_strategies.h"

#include "child_order/split_order_approval_pane.h"

// Sending and unknown statuses fall to kSplitNoColor.
COLORREF SplitStatusTextColor(int status) {
  switch (status) {
    case CSplitOrderApprovalItem::kApproved:
      return RGB(0, 0, 255);
    case CSplitOrderApprovalItem::kRejected:
      return RGB(123, 123, 192);
    case CSplitOrderApprovalItem::kWaiting:
      return RGB(0, 0, 0);
    default:
      return kSplitNoColor;
  }
}

void CSplitOrderApprovalGridStatusColumnStrategy::GetCellColor(CGridListCtrlEx&, int nRow, int, COLORREF& text,
                                                               COLORREF&) {
  const auto item = m_pPane != nullptr ? m_pPane->GetSplitOrderApprovalItem(nRow) : nullptr;
  text = item ? SplitStatusTextColor(item->m_nStatus) : kSplitNoColor;
}

// Side 1 is blue and side 2 red. For another side, or no row, text keeps the colour the caller
// passed in, whereas the status strategies overwrite it.
void CSplitOrderApprovalGridBuyOrSellColumnStrategy::GetCellColor(CGridListCtrlEx&, int nRow, int, COLORREF& text,
                                                                  COLORREF&) {
  const auto item = m_RowGetter(nRow);
  if (!item) return;
  if (item->m_nSide == 1) text = RGB(0, 0, 255);
  if (item->m_nSide == 2) text = RGB(255, 0, 0);
}

// Colours as in the approval list, but gets its row through a function, so it isn't tied to one
// pane class.
void CSplitOrderHistroyGridStatusColumnStrategy::GetCellColor(CGridListCtrlEx&, int nRow, int, COLORREF& text,
                                                              COLORREF&) {
  const auto item = m_RowGetter(nRow);
  text = item ? SplitStatusTextColor(item->m_nStatus) : kSplitNoColor;
}
