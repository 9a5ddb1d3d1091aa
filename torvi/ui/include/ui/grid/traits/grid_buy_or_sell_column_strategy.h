// CGridBuyOrSellColumnStrategy: the text colour of a buy/sell column by the cell's own text:
// exactly "Buy" blue, exactly "Sell" red; any other text is drawn in the grid's own colour
// (a trait keeps the colour of the cell drawn before), and the background is never changed. It has no data and is
// shared by its column's trait in a boost::shared_ptr. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_BUY_OR_SELL_COLUMN_STRATEGY_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_BUY_OR_SELL_COLUMN_STRATEGY_H_

#include "ui/grid/traits/grid_column_trait_order_cells.h"

class CGridBuyOrSellColumnStrategy : public CGridColumnRowColorStrategy {
 public:
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override {
    GetCellColor(owner, nRow, nCol, text, back);
  }
  virtual void GetCellColor(CGridListCtrlEx& grid, int nRow, int nSubItem, COLORREF& text, COLORREF& back);
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_BUY_OR_SELL_COLUMN_STRATEGY_H_
