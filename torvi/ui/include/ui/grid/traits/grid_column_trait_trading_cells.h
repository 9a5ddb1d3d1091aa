// The cells that give a trading column its look.
//
//   CGridColumnTraitNormalPriceCell  the price with its decimal tail smaller (DrawPriceText),
//                                    on the row's background, highlighted when selected
//   CGridColumnTraitSymbolCell       with the price sub-menu pop-up on, a raised gold cell in
//                                    the heavy symbol font; off, a flat centred cell
//   CGridColumnTraitColorBSText      the text blue or red by the pane's answer for the cell
//                                    (0 buy, 1 sell; anything else leaves the list's colour)
//   CGridColumnTraitColorCPText      the text brown or blue by the pane's answer (0 call,
//                                    1 put), the column always passed as -1
//
// The order-number, filled and status cells are in grid_column_trait_order_cells.h. Each is
// made by CreateInstance and owned by the grid from InsertColumnTrait on. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_TRADING_CELLS_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_TRADING_CELLS_H_

#include <boost/function.hpp>

#include "ui/grid/traits/grid_column_trait_3d_cell.h"

class CGridColumnTraitNormalPriceCell : public CGridColumnTraitText {
 public:
  static CGridColumnTraitNormalPriceCell* CreateInstance() { return new CGridColumnTraitNormalPriceCell; }
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
};

class CGridColumnTraitSymbolCell : public CGridColumnTrait3DCell {
 public:
  // Black on gold, raised.
  CGridColumnTraitSymbolCell();

  static CGridColumnTraitSymbolCell* CreateInstance() { return new CGridColumnTraitSymbolCell; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  // The heavy symbol font, whatever font the column was given.
  bool UpdateFont(CGridListCtrlEx& owner, int nRow, int nCol, LOGFONTW& logfont) override;
};

class CGridColumnTraitColorBSText : public CGridColumnTraitText {
 public:
  // (row, column, a number the pane may write) -> 0 buy, 1 sell, -1 or other: no colour.
  using Callback = boost::function<int(int, int, double&)>;

  explicit CGridColumnTraitColorBSText(Callback callback) : m_Callback(callback) {}

  static CGridColumnTraitColorBSText* CreateInstance(Callback callback) {
    return new CGridColumnTraitColorBSText(callback);
  }
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  Callback m_Callback;
};

class CGridColumnTraitColorCPText : public CGridColumnTraitText {
 public:
  // (row, -1, a number the pane may write, owner) -> 0 call, 1 put, -1 or other: no colour.
  using Callback = int (*)(int, int, double&, void*);

  CGridColumnTraitColorCPText(void* owner, Callback callback) : m_Callback(callback), m_pOwner(owner) {}

  static CGridColumnTraitColorCPText* CreateInstance(void* owner, Callback callback) {
    return new CGridColumnTraitColorCPText(owner, callback);
  }
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 private:
  Callback m_Callback;
  void* m_pOwner;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_TRADING_CELLS_H_
