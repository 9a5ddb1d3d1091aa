#include "ui/grid/traits/grid_buy_or_sell_column_strategy.h"

#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/gdi.h"

void CGridBuyOrSellColumnStrategy::GetCellColor(CGridListCtrlEx& grid, int nRow, int nSubItem, COLORREF& text,
                                                COLORREF&) {
  const CString cell = grid.GetItemText(nRow, nSubItem);
  if (cell == u"Buy") {
    text = RGB(0, 0, 255);
  } else if (cell == u"Sell") {
    text = RGB(255, 0, 0);
  } else {
    // The trait keeps the last cell's colour; the grid's own is -1.
    text = static_cast<COLORREF>(-1);
  }
}
