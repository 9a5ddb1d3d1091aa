// COptionPriceList: the grid of the option chain view. Its header is the three-row
// CMultiHeadCtrl (groups "CALL OPTIONS", "CENT", "PUT OPTIONS", the headings, the underlying's
// strip); it adds column groups and grouped columns, and fits its columns itself: a column
// grows to the widest of its heading, the texts of the rows in view and a sample from the
// underlying's prices, and never narrows until the fitted widths are reset. Its cells' texts
// come from the cell text getter its owner sets. Columns cannot be dragged. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_LIST_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_LIST_H_

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/gdi_objects.h"
#include "quoteboard/multi_head_ctrl.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class CGridColumnTrait;
class UnderlyingOptionPrice;

class COptionPriceList : public CGridListCtrlEx {
 public:
  static constexpr int kMaxColumns = 50;
  using CellText = boost::function<CString(int row, int column)>;

  COptionPriceList();
  ~COptionPriceList() override;

  CMultiHeadCtrl& GetHeader() { return m_Header; }
  void SetCellTextGetter(CellText getter) { m_fnCellText = std::move(getter); }

  // The header's group count after the add.
  int AddColumnGroup(int group, const CString& title);
  // The new column's index, or -1 for an unknown group.
  int AddGroupColumn(int group, const CString& heading, int format, int width, CGridColumnTrait* trait);
  void ResetFittedWidths();
  void ReloadHeadings();
  void FitColumns(BOOL force);
  void SetSelectedSymbol(const CString& text);
  void SetUnderlyingPrice(const boost::shared_ptr<UnderlyingOptionPrice>& underlying);
  void ClearHeader();
  // The width the fitting last gave the column (0: none yet, or the user resized it).
  int GetAppliedWidth(int column) const;

  bool OnDisplayCellText(int nRow, int nCol, CString& text) override;

 protected:
  void PreSubclassWindow() override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
  BOOL OnHeaderEndResize(UINT id, NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
  BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
  // A row's drag is the chain view's (it carries one option's symbol): the grid starts none.
  BOOL OnBeginDrag(NMHDR*, LRESULT* pResult) override {
    *pResult = 0;
    return FALSE;
  }
  DECLARE_MESSAGE_MAP()

 private:
  void AttachHeader();
  void FitHeadingText(CDC& dc, int column, const CString& sample);
  void FitColumnWidths(BOOL force);
  void WidenToGroupCaptions();

  CMultiHeadCtrl m_Header;
  CFont m_MeasureFont;
  int m_nWidestText[kMaxColumns] = {};
  int m_nHeadingWidth[kMaxColumns] = {};
  int m_nAppliedWidth[kMaxColumns] = {};
  int m_nColumns = 0;
  CellText m_fnCellText;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_OPTION_PRICE_LIST_H_
