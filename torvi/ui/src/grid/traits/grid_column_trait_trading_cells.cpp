/*
 * Custom drawing for price, symbol and side columns. The price and symbol cells paint background
 * and text themselves and tell the list to skip its own drawing. The side columns only change the
 * text colour, chosen by the pane's callback, and leave the drawing to the list.
 */
#include "ui/grid/traits/grid_column_trait_trading_cells.h"

#include "config_store/config_data.h"
#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/price_text_drawing.h"

namespace {

constexpr COLORREF kGold = RGB(255, 215, 0);

// The text colours of a side column by the pane's answer 0 or 1.
struct SideColors {
  COLORREF first;
  COLORREF second;
};
constexpr SideColors kBuySell = {RGB(0, 0, 255), RGB(204, 0, 0)};
constexpr SideColors kCallPut = {RGB(153, 51, 0), RGB(20, 11, 193)};

// Answer 0 takes the first colour and 1 the second: with kBuySell, 0 is blue and 1 red. Any other
// answer, or another draw stage, leaves colour and result as they were.
void ApplySideColor(int answer, const SideColors& colors, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD) || (answer != 0 && answer != 1)) return;
  pLVCD->clrText = answer == 0 ? colors.first : colors.second;
  *pResult |= CDRF_NEWFONT;
}

}  // namespace

void CGridColumnTraitNormalPriceCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  const CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  // The DC belongs to the list, which goes on drawing with it, so its text colour is kept and put
  // back after the text.
  const COLORREF previous = grid_traits::PrepareCell(owner, dc, pLVCD, rect, owner.GetBkColor());
  DrawPriceText(&dc, owner.GetItemText(nRow, pLVCD->iSubItem), rect);
  dc.SetTextColor(previous);
  *pResult = CDRF_SKIPDEFAULT;
}

// --- CGridColumnTraitSymbolCell ---------------------------------------------------------

CGridColumnTraitSymbolCell::CGridColumnTraitSymbolCell() { SetRowColor(RGB(0, 0, 0), kGold); }

bool CGridColumnTraitSymbolCell::UpdateFont(CGridListCtrlEx& owner, int /*nRow*/, int /*nCol*/, LOGFONTW& logfont) {
  grid_traits::HeavySymbolFont(owner, logfont);
  return true;
}

void CGridColumnTraitSymbolCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  // The setting is read at each draw, so a change shows at the next repaint: the 3D cell when it
  // is on, flat centred text when it is off.
  if (CConfigData::GetInstance()->IsEnablePriceSubMenuPopup()) {
    CGridColumnTrait3DCell::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  const COLORREF previous = grid_traits::PrepareCell(owner, dc, pLVCD, rect, owner.GetBkColor());
  // DT_NOPREFIX draws an ampersand in the text as it is instead of underlining the next character.
  dc.DrawText(owner.GetItemText(nRow, pLVCD->iSubItem), &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.SetTextColor(previous);
  *pResult = CDRF_SKIPDEFAULT;
}

// --- The side colours -------------------------------------------------------------------

void CGridColumnTraitColorBSText::OnCustomDraw(CGridListCtrlEx& /*owner*/, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!m_Callback) return;
  double number = 0;
  // The callback must be given a number to fill, but only its answer is used here. It is asked at
  // each draw stage, as the stage is checked later in ApplySideColor.
  const int answer = m_Callback(grid_traits::RowOf(pLVCD), pLVCD->iSubItem, number);
  ApplySideColor(answer, kBuySell, pLVCD, pResult);
}

void CGridColumnTraitColorCPText::OnCustomDraw(CGridListCtrlEx& /*owner*/, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (m_Callback == nullptr) return;
  double number = 0;
  // Unlike the trait above, this one passes -1 in place of the column, and the owner as well.
  const int answer = m_Callback(grid_traits::RowOf(pLVCD), -1, number, m_pOwner);
  ApplySideColor(answer, kCallPut, pLVCD, pResult);
}
