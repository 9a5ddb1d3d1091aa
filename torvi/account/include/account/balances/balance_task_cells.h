// The cells of the balance task pane and the delta task pane.
//
//   TaskPaneGridList                     a grid that takes the focus on a vertical scroll and,
//                                        without visual styles, repaints its grid lines while
//                                        the thumb is dragged; it never refits on a scroll
//   CGridColumnTraitParam                the row label column: the trait's font, one unit
//                                        smaller in a Chinese language
//   CGridColumnTraitSymbolClass          the delta pane's symbol class column, drawn alike
//   CGridColumnTraitAccountInfoValue     the account information values: rows 2 to 4 (margin
//                                        level, delta, maximum margin) as fraction cells, the
//                                        others as plain text
//   the five row colour strategies       red, green or the grid's own colour by the sign of
//                                        the figure the cell's text starts with, by row
//   ClientGlobalFuturesProductFeature    the HK futures cash balance rows: count, texts and
//                                        value colours
//
// Colours: red RGB(255,0,0), green RGB(0,147,0), kDefaultColour (-1) the grid's own. UI
// thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_BALANCE_TASK_CELLS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_BALANCE_TASK_CELLS_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_fractional.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"

class CAccountBalanceCollection;
class CAccountBalanceItem;

namespace balance_cells {

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(0, 147, 0);
inline constexpr COLORREF kDefaultColour = static_cast<COLORREF>(-1);

// The number a cell text starts with, as the C library reads it (0 for none; a thousands
// separator ends it).
double LeadingNumber(const CString& text);

// The label font rule: the trait's font, one unit smaller in a Chinese language, scaled by
// the font increment; false without a font of the trait's own.
bool LabelFont(bool has_font, const LOGFONTW& font, LOGFONTW& logfont);

}  // namespace balance_cells

class TaskPaneGridList : public CGridListCtrlEx {
  DECLARE_DYNAMIC(TaskPaneGridList)

 protected:
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;

  DECLARE_MESSAGE_MAP()
};

class CGridColumnTraitParam : public CGridColumnTraitText {
 public:
  bool UpdateFont(CGridListCtrlEx& owner, int nRow, int nCol, LOGFONTW& logfont) override;
};

class CGridColumnTraitSymbolClass : public CGridColumnTraitText {
 public:
  bool UpdateFont(CGridListCtrlEx& owner, int nRow, int nCol, LOGFONTW& logfont) override;
};

class CGridColumnTraitAccountInfoValue : public CGridColumnTraitFractional {
 public:
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
};

// The strategies read the cell's text through the grid, as a display would.
class CGridColumnAvailableTradeRowColorStrategy : public CGridColumnRowColorStrategy {
 public:
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;
  static COLORREF ColourOf(int row, double value);
};

class CGridColumnCashBalanceListProfitLossRowColorStrategy : public CGridColumnRowColorStrategy {
 public:
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;
  static COLORREF ColourOf(int row, double value);
};

class CGridColumnHKCashBalanceListProfitLossRowColorStrategy : public CGridColumnRowColorStrategy {
 public:
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;
  static COLORREF ColourOf(int row, double value);
};

class CGridColumnMarginRequestmentRowColorStrategy : public CGridColumnRowColorStrategy {
 public:
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;
  static COLORREF ColourOf(int row, double value);
};

class CGridColumnProfitLossRowColorStrategy : public CGridColumnRowColorStrategy {
 public:
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;
  static COLORREF ColourOf(int row, double value);
};

// The rows of a global futures style cash balance: open balance, cash in/out, profit/loss,
// net asset value, margin call and charges.
class GlobalFuturesProductFeature {
 public:
  virtual int GetBalanceRowCount() = 0;
  // kind 1 the row's heading, 2 the collection's total, any other the item's value; empty
  // for a row outside 0 to 5 or a missing object.
  virtual CString GetBalanceRowText(const boost::shared_ptr<const CAccountBalanceCollection>& collection,
                                    const boost::shared_ptr<const CAccountBalanceItem>& item, int row, int kind) = 0;
  virtual int* GetBalanceValueColor(int row, double value, int* colour) = 0;

 protected:
  ~GlobalFuturesProductFeature() = default;
};

class ClientGlobalFuturesProductFeature final : public GlobalFuturesProductFeature {
 public:
  static constexpr int kRows = 6;

  int GetBalanceRowCount() override { return kRows; }
  CString GetBalanceRowText(const boost::shared_ptr<const CAccountBalanceCollection>& collection,
                            const boost::shared_ptr<const CAccountBalanceItem>& item, int row, int kind) override;
  int* GetBalanceValueColor(int row, double value, int* colour) override;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_BALANCE_TASK_CELLS_H_
