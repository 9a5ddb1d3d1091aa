// The colours of the credit lists' status, action and buy/sell columns, by the row the grid
// shows at the painted index: the status's and side's text colour, the action's text and
// back colour. Where a table gives none, or the row is missing, the colour is the grid's own
// (kCreditNoColor). Handed to their cell traits in a boost::shared_ptr. UI thread.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_COLOR_STRATEGIES_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_COLOR_STRATEGIES_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "ui/grid/traits/grid_column_trait_order_cells.h"

class CAECreditOrderItem;

// No colour: the cell is drawn in the grid's own colour.
inline constexpr COLORREF kCreditNoColor = 0xFFFFFFFF;

// By credit status: 0 blue, 1 greyish blue, 2 red, 3 black.
COLORREF CreditStatusTextColor(int status);
// By action: 1 black on lilac, 2 to 5 black on greyish blue, 7 white on purple, 8 white on
// navy.
void CreditActionColors(int action, COLORREF& text, COLORREF& back);
// Buy blue, sell red.
COLORREF CreditSideTextColor(int side);

// The credit lists' own strategies live in a namespace of their own: a buy/sell strategy of
// the same name is the grid library's (ui/grid/traits/grid_buy_or_sell_column_strategy.h),
// and two classes of one name in two libraries of one program are one class to the dynamic
// linker, which then gives one library's shared pointers the other's destructor.
namespace credit_signoff {

// The base of the three: the pane's row at a shown index.
class CCreditOrderColumnStrategy : public CGridColumnRowColorStrategy {
 public:
  using RowGetter = boost::function<boost::shared_ptr<const CAECreditOrderItem>(int)>;

  explicit CCreditOrderColumnStrategy(RowGetter getter) : m_RowGetter(std::move(getter)) {}
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override {
    GetRowColors(owner, nRow, nCol, text, back);
  }
  virtual void GetRowColors(CGridListCtrlEx& grid, int row, int subItem, COLORREF& text, COLORREF& back) = 0;

 protected:
  RowGetter m_RowGetter;
};

class CGridStatusColumnStrategy : public CCreditOrderColumnStrategy {
 public:
  using CCreditOrderColumnStrategy::CCreditOrderColumnStrategy;
  void GetRowColors(CGridListCtrlEx& grid, int row, int subItem, COLORREF& text, COLORREF& back) override;
};

class CGridActiveColumnStrategy : public CCreditOrderColumnStrategy {
 public:
  using CCreditOrderColumnStrategy::CCreditOrderColumnStrategy;
  void GetRowColors(CGridListCtrlEx& grid, int row, int subItem, COLORREF& text, COLORREF& back) override;
};

class CGridBuyOrSellColumnStrategy : public CCreditOrderColumnStrategy {
 public:
  using CCreditOrderColumnStrategy::CCreditOrderColumnStrategy;
  void GetRowColors(CGridListCtrlEx& grid, int row, int subItem, COLORREF& text, COLORREF& back) override;
};

}  // namespace credit_signoff

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_ORDER_COLOR_STRATEGIES_H_
