// CGridColumnTraitPriceCell: a price column of the order lists whose click opens the price
// pick-list (CListPopup) for amending. With the price sub-menu preference off it is the
// plain price cell and opens nothing. On, each cell is filled in the colour of the side the
// pane reports (0 light blue, 1 pink; -1 leaves the cell to the plain drawing), the price
// drawn with its decimal tail smaller, and a click opens the pick-list of prices stepped by
// the row's tick (the pane's tick callback; 2 decimals, 100 ticks a point, tick 1.0
// without one), its right edge on the cell's left edge and 58 pixels above the cell's top.
// The symbol is read from column 3; a symbol without details opens nothing.
//
// Column flag 0 passes -1 as the column to the side callback when painting; editing always
// passes the real column. WM_GRID_CELL_EDIT_BEGIN (wParam the row) goes to the grid's
// parent before the symbol is looked up. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_GRID_COLUMN_TRAIT_PRICE_CELL_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_GRID_COLUMN_TRAIT_PRICE_CELL_H_

#include <memory>

#include "ui/grid/traits/grid_column_trait_trading_cells.h"

class CListPopup;

class CGridColumnTraitPriceCell : public CGridColumnTraitNormalPriceCell {
 public:
  using SideCallback = int (*)(int row, int column, double& price, void* owner);
  using RowTestCallback = bool (*)(const int& row, void* owner);
  using TickCallback = void (*)(void* owner, const int& row, int& decimals, int& ticksPerPoint, double& tickPrice);

  CGridColumnTraitPriceCell(void* owner, SideCallback side, TickCallback tick, RowTestCallback rowTest, int edit,
                            int columnFlag);
  ~CGridColumnTraitPriceCell() override;

  static CGridColumnTraitPriceCell* CreateInstance(void* owner, SideCallback side, TickCallback tick,
                                                   RowTestCallback rowTest, int edit, int columnFlag);

  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  int GetCurrentRow() const { return m_nCurrentRow; }
  CListPopup* GetPickList() const { return m_pPickList.get(); }

  // The symbol column of the order lists.
  static constexpr int kSymbolColumn = 3;
  static constexpr int kAboveCell = 58;

 private:
  int m_nCurrentRow = -1;
  std::unique_ptr<CListPopup> m_pPickList;
  SideCallback m_Side;
  RowTestCallback m_RowTest;
  TickCallback m_Tick;
  void* m_pOwner;
  int m_nEdit;
  int m_nColumnFlag;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_GRID_COLUMN_TRAIT_PRICE_CELL_H_
