#include "ui/grid/traits/grid_column_trait_fractional.h"

#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/price_text_drawing.h"

bool CGridColumnTraitFractional::UpdateTextColor(int /*nRow*/, COLORREF& color) {
  return UpdateTextColor(color);
}

void CGridColumnTraitFractional::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD,
                                              LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  const int nCol = pLVCD->iSubItem;
  CRect rect = grid_traits::CellRect(owner, nRow, nCol);
  COLORREF text = static_cast<COLORREF>(-1);
  COLORREF back = static_cast<COLORREF>(-1);
  owner.OnDisplayRowColor(nRow, text, back);
  UpdateTextColor(nRow, text);
  if (text == static_cast<COLORREF>(-1)) text = grid_traits::ListTextColor(pLVCD);
  LOGFONTW logfont{};
  if (UpdateFont(owner, nRow, nCol, logfont)) {
    CFont big;
    big.CreateFontIndirect(&logfont);
    logfont.lfHeight = static_cast<LONG>(logfont.lfHeight * 0.8);
    CFont small;
    small.CreateFontIndirect(&logfont);
    HDITEMW heading{};
    heading.mask = HDI_FORMAT;
    if (CHeaderCtrl* header = owner.GetHeaderCtrl()) header->GetItem(nCol, &heading);
    UINT alignment = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    if (heading.fmt & HDF_CENTER) {
      alignment = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    } else if (heading.fmt & HDF_RIGHT) {
      alignment = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    }
    CDC& dc = *grid_traits::DcOf(pLVCD);
    // Without alternating row colours the grid gives no background: the list's own.
    dc.FillSolidRect(&rect, back != static_cast<COLORREF>(-1) ? back : owner.GetBkColor());
    rect.left += dc.GetTextExtent(CString(u" ")).cx;
    DrawFractionText(&dc, rect, owner.GetItemText(nRow, nCol), &big, &small,
                     static_cast<COLORREF>(-1), text, alignment);
  }
  *pResult = CDRF_SKIPDEFAULT;
}
