#include "ui/grid/grid_row_trait_xp.h"

#include "mfc/afxwin.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

namespace {

bool IsExplicitXpColor(COLORREF color) { return color <= 0xFFFFFFu; }

}  // namespace

void CGridRowTraitXP::PaintImageBackground(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD) {
  const int nRow = static_cast<int>(pLVCD->nmcd.dwItemSpec);
  const int nCol = pLVCD->iSubItem;
  CImageList* images = owner.GetImageList(LVSIL_SMALL);
  if (images == nullptr || owner.GetCellImage(nRow, nCol) < 0) return;

  COLORREF background = CLR_NONE;
  const bool selected = owner.IsRowSelected(nRow) != FALSE;
  const bool fullRow = (owner.GetExtendedStyle() & LVS_EX_FULLROWSELECT) != 0;
  if ((owner.GetExtendedStyle() & LVS_EX_TRACKSELECT) && owner.GetHotItem() == nRow) {
    background = GetSysColor(COLOR_HOTLIGHT);
  } else if (!selected) {
    if (IsExplicitXpColor(pLVCD->clrTextBk)) background = pLVCD->clrTextBk;
  } else if (!fullRow) {
    return;
  } else if (nRow == owner.GetFocusRow() && nCol == owner.GetFocusCell()) {
    if (IsExplicitXpColor(pLVCD->clrTextBk)) background = pLVCD->clrTextBk;
  } else if (CWnd::GetFocus() == &owner || owner.IsCellEditorOpen()) {
    background = GetSysColor(COLOR_HIGHLIGHT);
  } else if (owner.GetStyle() & LVS_SHOWSELALWAYS) {
    background = GetSysColor(COLOR_BTNFACE);
  }
  if (background == CLR_NONE) return;

  CRect icon;
  if (!owner.GetCellRect(nRow, nCol, LVIR_ICON, icon)) return;
  CRect cell;
  owner.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell);
  CDC* pDC = CDC::FromHandle(pLVCD->nmcd.hdc);
  pDC->FillSolidRect(CRect(cell.left, cell.top, icon.right + 2, cell.bottom), background);
  const COLORREF previous = images->SetBkColor(background);
  images->Draw(pDC, owner.GetCellImage(nRow, nCol), icon.TopLeft(), ILD_NORMAL);
  images->SetBkColor(previous);
}

void CGridRowTraitXP::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!owner.UsingVisualStyle()) {
    if (pLVCD->nmcd.dwDrawStage == (CDDS_ITEMPREPAINT | CDDS_SUBITEM)) {
      *pResult |= CDRF_NOTIFYPOSTPAINT;
    } else if (pLVCD->nmcd.dwDrawStage == (CDDS_ITEMPOSTPAINT | CDDS_SUBITEM) && !IsRectEmpty(&pLVCD->nmcd.rc)) {
      PaintImageBackground(owner, pLVCD);
    }
  }
  CGridRowTraitText::OnCustomDraw(owner, pLVCD, pResult);
}
