/*
 * Draws a grid cell and opens a pick list on it for editing, with m_nEditRow holding the row being
 * edited, or -1, for both the drawing and the list.
 */
#include "account/strategy/strategy_cell.h"

#include "cells/account_cell_drawing.h"
#include "cells/covered_qty_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/widgets/list_popup.h"

CGridColumnTraitStrategyCell::CGridColumnTraitStrategyCell(void* owner, ValueCallback value)
    : m_fnValue(value), m_pOwner(owner) {}

CGridColumnTraitStrategyCell::~CGridColumnTraitStrategyCell() {
  if (m_pPopup != nullptr && m_pPopup->GetSafeHwnd() != nullptr) m_pPopup->DestroyWindow();
  m_pPopup.reset();
}

void CGridColumnTraitStrategyCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  account_cells::DrawCoveredQtyCell(owner, pLVCD, pResult, m_nEditRow);
}

CWnd* CGridColumnTraitStrategyCell::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  m_nEditRow = nRow;
  account_cells::InvalidateCell(owner, nRow, nCol);
  // SendMessage returns only after the parent has handled it, so the parent knows the row before
  // m_fnValue asks for its value.
  if (CWnd* parent = owner.GetParent()) parent->SendMessage(WM_GRID_QTY_LIST_OPENING, static_cast<WPARAM>(nRow), 0);
  if (account_cells::PreparePickList(m_pPopup, owner, &m_nEditRow, nRow, nCol) == nullptr) {
    m_nEditRow = -1;
    return nullptr;
  }
  int value = -1;
  if (m_fnValue != nullptr) m_fnValue(m_pOwner, &value);
  // A negative number means there is no value to start from. The row was already marked as edited,
  // so the mark is taken back and the cell repainted.
  if (value < 0) {
    m_nEditRow = -1;
    account_cells::InvalidateCell(owner, nRow, nCol);
    return nullptr;
  }
  return account_cells::PlacePickList(*m_pPopup, owner, nRow, nCol, value, CListPopup::kFixedQuantities);
}
