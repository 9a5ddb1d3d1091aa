// The price columns of the depth panes. A click on a price opens the pick list of
// neighbouring prices (CListPopupEx) beside the cell, on the side's own side: to the left of a
// bid cell, to the right of an ask cell; a second click on the same row closes it. The cell
// whose list is open is drawn white on blue in a sunken frame. The owner sets the side, the
// list's colour, what a picked price does, and the row's tick, decimals and ticks per point
// (2 decimals and 100 ticks a point without getters).
//
// CGridColumnTraitAdvPrice and CGridColumnTraitTopRowPrice colour up and down changes only in
// the advanced pane's best cells and in the top row; CGridColumnTraitPriceDepthMultiButton
// draws its row buttons on every other row. UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_PRICE_DEPTH_TRAITS_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_PRICE_DEPTH_TRAITS_H_

#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "ui/grid/traits/grid_column_trait_bid_ask.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"

class CListPopupEx;
class CSubMenuCommandHandle;

template <class Base>
class CGridColumnTraitPriceSubMenu : public Base {
 public:
  // Where the pick list sits beside its cell, in pixels.
  static constexpr int kAskListAbove = 21;
  static constexpr int kBidListBelow = 19;

  CGridColumnTraitPriceSubMenu() = default;
  CGridColumnTraitPriceSubMenu(const CGridColumnTraitPriceSubMenu&) = delete;
  CGridColumnTraitPriceSubMenu& operator=(const CGridColumnTraitPriceSubMenu&) = delete;
  ~CGridColumnTraitPriceSubMenu() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  // Only with the price pick-list preference on.
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  // Opens the list for the cell, or closes it on the open row; the list's window or null.
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override {}

  // 0 a bid column, 1 an ask column.
  void SetSide(int side) { m_nSide = side; }
  int GetSide() const { return m_nSide; }
  void SetPopupColor(COLORREF colour) { m_PopupColor = colour; }
  void SetCommandHandler(boost::shared_ptr<CSubMenuCommandHandle> handler) { m_Handler = std::move(handler); }
  void SetGetTickSize(boost::function<double(int)> getter) { m_GetTickSize = std::move(getter); }
  void SetGetDecimals(boost::function<int(int)> getter) { m_GetDecimals = std::move(getter); }
  void SetGetTicksPerPoint(boost::function<int(int)> getter) { m_GetTicksPerPoint = std::move(getter); }

  // The row whose list is open, -1 for none.
  int GetCurrentPopupRow() const { return m_nCurPopupRow; }
  CListPopupEx* GetPopup() const { return m_pPopup.get(); }

 protected:
  // Draws the open cell highlighted; false for any other cell.
  bool DrawOpenCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult);

  int m_nCurPopupRow = -1;
  COLORREF m_PopupColor = static_cast<COLORREF>(-1);
  std::unique_ptr<CListPopupEx> m_pPopup;
  int m_nSide = 0;
  boost::shared_ptr<CSubMenuCommandHandle> m_Handler;
  boost::function<double(int)> m_GetTickSize;
  boost::function<int(int)> m_GetDecimals;
  boost::function<int(int)> m_GetTicksPerPoint;
};

using CGridColumnTraitPriceExSubMenu = CGridColumnTraitPriceSubMenu<CGridColumnTraitPriceEx>;
extern template class CGridColumnTraitPriceSubMenu<CGridColumnTraitPriceEx>;

// The advanced pane's best bid (row 10, column 2) and best ask (row 9, column 3).
class CGridColumnTraitAdvPrice : public CGridColumnTraitPriceExSubMenu {
 public:
  static CGridColumnTraitAdvPrice* CreateInstance() { return new CGridColumnTraitAdvPrice; }
  bool IsShowUpDownColor(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD) override;
};

// The first row only.
class CGridColumnTraitTopRowPrice : public CGridColumnTraitPriceExSubMenu {
 public:
  static CGridColumnTraitTopRowPrice* CreateInstance() { return new CGridColumnTraitTopRowPrice; }
  bool IsShowUpDownColor(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD) override;
};

// Buttons on the even rows; never an editor, never sorted.
class CGridColumnTraitPriceDepthMultiButton : public CGridColumnTraitMultiButton {
 public:
  static CGridColumnTraitPriceDepthMultiButton* CreateInstance() { return new CGridColumnTraitPriceDepthMultiButton; }
  CWnd* OnEditBegin(CGridListCtrlEx&, int, int) override { return nullptr; }
  void OnEditEnd() override {}
  int OnSortRows(LPCWSTR, LPCWSTR, BOOL) override { return 0; }
  void Accept(CGridColumnTraitVisitor&) override {}
  bool IsDrawButtonImage(int nRow) const override { return nRow % 2 == 0; }
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_PRICE_DEPTH_TRAITS_H_
