// CGridColumnTraitQtyCell: a quantity cell that opens the quantity pick list (CListPopup,
// type 1) with its top-left corner on the cell's top-right corner, and shows the row whose
// list is open pressed (white on blue, sunken) until the list loses activation. The pane's
// quantity callback gives the row's state (-1: a plain text cell; 0 light blue; other pink)
// and its quantity: the list opens only for a quantity above 1.0 and a row the locked
// callback leaves free. Opening sends 6349 (WM_USER + 0x14CD) with the row to the grid's
// parent. The pick list is made at the first edit and kept; a copy of the trait starts
// without one.
//
// CGridColumnTraitNotifyCombo: the combo cell (CGridColumnTraitCombo) that, when its edit
// ends, posts 3024 (WM_USER + 0x7D0) with the edited row to the window it was given.
//
// Owned by the grid once inserted. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_QTY_CELL_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_QTY_CELL_H_

#include "ui/grid/traits/grid_column_trait_combo.h"

class CListPopup;

inline constexpr UINT WM_GRID_QTY_LIST_OPENING = WM_USER + 0x14CD;
inline constexpr UINT WM_GRID_NOTIFY_COMBO_ENDED = WM_USER + 0x7D0;

class CGridColumnTraitQtyCell : public CGridColumnTraitText {
 public:
  // (row, column or -1, the row's quantity written here, owner) -> the row's state.
  using QuantityCallback = int (*)(int, int, double&, void*);
  using LockedCallback = bool (*)(const int&, void*);

  CGridColumnTraitQtyCell(void* owner, QuantityCallback quantity, LockedCallback locked, int editOnClick,
                          int passColumn);
  CGridColumnTraitQtyCell(const CGridColumnTraitQtyCell& other);
  CGridColumnTraitQtyCell& operator=(const CGridColumnTraitQtyCell& other);
  ~CGridColumnTraitQtyCell() override;

  static CGridColumnTraitQtyCell* CreateInstance(void* owner, QuantityCallback quantity, LockedCallback locked,
                                                 int editOnClick, int passColumn) {
    return new CGridColumnTraitQtyCell(owner, quantity, locked, editOnClick, passColumn);
  }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

  int GetPushedRow() const { return pushedRow; }
  // Null before the first opening.
  CListPopup* GetPopup() const { return popup; }

 private:
  int pushedRow = -1;
  CListPopup* popup = nullptr;
  QuantityCallback quantityCallback;
  LockedCallback lockedCallback;
  void* owner;
  int editOnClick;
  int passColumn;
};

class CGridColumnTraitNotifyCombo : public CGridColumnTraitCombo {
 public:
  explicit CGridColumnTraitNotifyCombo(CWnd* notify) : m_pNotify(notify) {}

  static CGridColumnTraitNotifyCombo* CreateInstance(CWnd* notify) { return new CGridColumnTraitNotifyCombo(notify); }

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override;

 private:
  CWnd* m_pNotify;
  int m_nEditRow = -1;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_QTY_CELL_H_
