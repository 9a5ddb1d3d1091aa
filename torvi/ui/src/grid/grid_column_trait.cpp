#include "ui/grid/grid_column_trait.h"

void CGridColumnTrait::OnColumnInserted(CGridListCtrlEx& /*owner*/, int /*nCol*/) {}

void CGridColumnTrait::OnCustomDraw(CGridListCtrlEx& /*owner*/, NMLVCUSTOMDRAW* /*pLVCD*/, LRESULT* /*pResult*/) {}

bool CGridColumnTrait::OnClickEditStart(CGridListCtrlEx& /*owner*/, int /*nRow*/, int /*nCol*/, CPoint /*pt*/) {
  return true;
}

CWnd* CGridColumnTrait::OnEditBegin(CGridListCtrlEx& /*owner*/, int /*nRow*/, int /*nCol*/) { return nullptr; }

void CGridColumnTrait::OnEditEnd() {}

int CGridColumnTrait::OnSortRows(LPCWSTR /*pszLeftValue*/, LPCWSTR /*pszRightValue*/, BOOL /*bAscending*/) { return 0; }

void CGridColumnTrait::Accept(CGridColumnTraitVisitor& /*visitor*/) {}
