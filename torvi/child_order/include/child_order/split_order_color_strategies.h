// The text colours of the split lists' status and buy/sell columns, by the row's status or
// side: approved blue, rejected greyish blue, waiting black, any other the grid's own; buy
// blue, sell red. Only the text colour is set; the background keeps the grid's row colours.
// Handed to their cell traits in a boost::shared_ptr. UI thread.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_COLOR_STRATEGIES_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_COLOR_STRATEGIES_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "child_order/split_order_approval_item.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"

class CSplitOrderApprovalPane;

// No colour: the cell is drawn in the grid's own text colour.
inline constexpr COLORREF kSplitNoColor = 0xFFFFFFFF;

// The colour of a split status: 1 blue, 2 greyish blue, 3 black, any other none.
COLORREF SplitStatusTextColor(int status);

// The base of the three: the row's item, and its colours.
class CSplitOrderGridColumnStrategy : public CGridColumnRowColorStrategy {
 public:
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override {
    GetCellColor(owner, nRow, nCol, text, back);
  }
  virtual void GetCellColor(CGridListCtrlEx& grid, int nRow, int nSubItem, COLORREF& text, COLORREF& back) = 0;
};

class CSplitOrderApprovalGridStatusColumnStrategy : public CSplitOrderGridColumnStrategy {
 public:
  explicit CSplitOrderApprovalGridStatusColumnStrategy(CSplitOrderApprovalPane* pane) : m_pPane(pane) {}
  void GetCellColor(CGridListCtrlEx& grid, int nRow, int nSubItem, COLORREF& text, COLORREF& back) override;

 private:
  CSplitOrderApprovalPane* m_pPane;
};

class CSplitOrderApprovalGridBuyOrSellColumnStrategy : public CSplitOrderGridColumnStrategy {
 public:
  using RowGetter = boost::function<boost::shared_ptr<const CSplitOrderApprovalItem>(int)>;

  explicit CSplitOrderApprovalGridBuyOrSellColumnStrategy(RowGetter getter) : m_RowGetter(getter) {}
  // A side other than buy and sell gets no colour.
  void GetCellColor(CGridListCtrlEx& grid, int nRow, int nSubItem, COLORREF& text, COLORREF& back) override;

 private:
  RowGetter m_RowGetter;
};

// The history list's status column: the same colours, its rows from the history pane's
// item-at-row accessor, which plugs in as a function.
class CSplitOrderHistroyGridStatusColumnStrategy : public CSplitOrderGridColumnStrategy {
 public:
  using RowGetter = CSplitOrderApprovalGridBuyOrSellColumnStrategy::RowGetter;

  explicit CSplitOrderHistroyGridStatusColumnStrategy(RowGetter getter) : m_RowGetter(getter) {}
  void GetCellColor(CGridListCtrlEx& grid, int nRow, int nSubItem, COLORREF& text, COLORREF& back) override;

 private:
  RowGetter m_RowGetter;
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_COLOR_STRATEGIES_H_
