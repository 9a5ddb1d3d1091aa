// The two cells of the split dialog's arrangement list: SPLIT QTY, which only the last
// (blank) row edits, and the "+" / "-" button cell, "+" on the last row and "-" on a New
// row. Owned by the grid once inserted. UI thread.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_DIALOG_TRAITS_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_DIALOG_TRAITS_H_

#include "mfc/c_string.h"
#include "ui/grid/traits/grid_column_trait_buttons.h"
#include "ui/grid/traits/grid_column_trait_edit.h"

class CSplitOrderPane;

// The quantity a SPLIT QTY text holds: a whole number from 1 to `fillQty`; 0 for anything
// else ("-5", "abc", a number beyond the fill).
int ParseSplitQty(const CString& text, int fillQty);

class CGridColumnTraitEditSplitQty : public CGridColumnTraitEdit {
 public:
  void SetOwner(CSplitOrderPane* owner) { m_pOwner = owner; }

  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  // An editor on the list's last row only.
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  // The typed quantity into the owner's arrangement row.
  void OnEditEnd() override;

 private:
  int m_nRow = -1;
  CWnd* m_pEditor = nullptr;
  CSplitOrderPane* m_pOwner = nullptr;
};

class CGridColumnTraitImageButtonExSplitOrder : public CGridColumnTraitImageButtonEx {
 public:
  void SetOwner(CSplitOrderPane* owner) { m_pOwner = owner; }

  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  void OnEditEnd() override {}
  int OnSortRows(LPCWSTR, LPCWSTR, BOOL) override { return 0; }
  void Accept(CGridColumnTraitVisitor&) override {}

 private:
  // "+" (0) on the last row, "-" (1) on a New row, none (-1) on any other.
  int GetImageIndex(CGridListCtrlEx& owner, const int& nRow) override;

  CSplitOrderPane* m_pOwner = nullptr;
};

CGridColumnTraitEditSplitQty* CreateSplitQtyTrait(CSplitOrderPane* owner);
CGridColumnTraitImageButtonExSplitOrder* CreateSplitButtonTrait(CSplitOrderPane* owner);

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_DIALOG_TRAITS_H_
