// Price cells of the quote and depth panes.
//
//   CGridColumnTraitBidAsk   a bid (mode 1) or ask (mode 0) cell: with the price sub-menu
//                            preference on, a raised cell on the side's background; off, a
//                            plain cell in the side's text colour. An empty cell is left to
//                            the list.
//   CGridColumnTraitPrice    as bid/ask, but while the preference is on a price the pane
//                            reports as changed up or down is white on the up or down colour
//   CGridColumnTraitPriceEx  a price cell drawn whole by the trait: background, frame, and
//                            the price with a smaller decimal tail
//
// The change state is asked from the pane for every cell drawn; nothing is kept per row.
// UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_BID_ASK_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_BID_ASK_H_

#include <boost/function.hpp>

#include "ui/grid/traits/grid_column_trait_3d_cell.h"

class CGridColumnTraitBidAsk : public CGridColumnTrait3DCell {
 public:
  enum { ASK_MODE = 0, BID_MODE = 1 };

  CGridColumnTraitBidAsk() = default;
  CGridColumnTraitBidAsk(const CGridColumnTraitBidAsk&) = default;
  CGridColumnTraitBidAsk& operator=(const CGridColumnTraitBidAsk&) = default;

  static CGridColumnTraitBidAsk* CreateInstance() { return new CGridColumnTraitBidAsk; }

  void SetBidAskMode(int mode) { m_Mode = mode; }
  int GetBidAskMode() const { return m_Mode; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  // Called at every pre-paint the bid/ask drawing took; does nothing here.
  virtual void DoBidAskItemPrePaint(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult);

 protected:
  int m_Mode = BID_MODE;
};

class CGridColumnTraitPrice : public CGridColumnTraitBidAsk {
 public:
  enum E_PRICE_STATE { PRICE_UNCHANGED = 0, PRICE_UP = 1, PRICE_DOWN = 2 };

  CGridColumnTraitPrice() = default;
  CGridColumnTraitPrice(const CGridColumnTraitPrice&) = default;
  CGridColumnTraitPrice& operator=(const CGridColumnTraitPrice&) = default;

  static CGridColumnTraitPrice* CreateInstance() { return new CGridColumnTraitPrice; }

  // The pane's change of the cell: positive up, negative down, 0 unchanged.
  void SetGetPriceChangeState(boost::function<int(int, int)> getter) { m_GetChangeState = getter; }
  // Equal, or less than the double epsilon apart.
  static bool IsEqualFloat(double a, double b);
  E_PRICE_STATE GetPriceChangeState(int nRow, int nCol) const;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  virtual bool IsShowUpDownColor(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD);

 private:
  boost::function<int(int, int)> m_GetChangeState;
};

class CGridColumnTraitPriceEx : public CGridColumnTraitPrice {
 public:
  static CGridColumnTraitPriceEx* CreateInstance() { return new CGridColumnTraitPriceEx; }

  void DoBidAskItemPrePaint(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_BID_ASK_H_
