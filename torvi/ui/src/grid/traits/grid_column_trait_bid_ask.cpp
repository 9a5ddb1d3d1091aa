/*
 * Colours bid, ask and price cells on top of the framed text trait. The colours are chosen in the
 * item pre-paint step, and other steps go on to CGridColumnTrait3DCell, which draws the frame. A
 * price cell tries the up or down colours first and falls back to the bid or ask ones when no
 * change is to be shown. Both routes lead to the DoBidAskItemPrePaint hook, which
 * CGridColumnTraitPriceEx uses to paint the whole cell, so the colours must be in pLVCD before it
 * is called.
 */
#include "ui/grid/traits/grid_column_trait_bid_ask.h"

#include <cfloat>
#include <cmath>

#include "config_store/config_data.h"
#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/price_text_drawing.h"

namespace {

constexpr COLORREF kBidBack = RGB(153, 204, 255);
constexpr COLORREF kAskBack = RGB(255, 192, 203);
constexpr COLORREF kBidText = RGB(0, 0, 255);
constexpr COLORREF kAskText = RGB(255, 0, 0);

// Read again at each paint, so a changed preference shows at the next redraw.
bool PriceSubMenuPopup() { return CConfigData::GetInstance()->IsEnablePriceSubMenuPopup() != 0; }

}  // namespace

void CGridColumnTraitBidAsk::DoBidAskItemPrePaint(CGridListCtrlEx& /*owner*/, NMLVCUSTOMDRAW* /*pLVCD*/,
                                                  LRESULT* /*pResult*/) {}

void CGridColumnTraitBidAsk::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) {
    CGridColumnTrait3DCell::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  // An empty cell gets no colour, and as no post-paint is asked for here, no frame either.
  if (owner.GetItemText(grid_traits::RowOf(pLVCD), pLVCD->iSubItem).IsEmpty()) return;
  // A mode other than BID_MODE counts as ask.
  const bool bid = m_Mode == BID_MODE;
  if (PriceSubMenuPopup()) {
    pLVCD->clrTextBk = bid ? kBidBack : kAskBack;
    CGridColumnTrait3DCell::OnCustomDraw(owner, pLVCD, pResult);
  } else {
    // With the preference off the side shows in the text colour alone, and the frame's pre-paint
    // step is left out.
    pLVCD->clrText = bid ? kBidText : kAskText;
  }
  DoBidAskItemPrePaint(owner, pLVCD, pResult);
}

// --- CGridColumnTraitPrice --------------------------------------------------------------

bool CGridColumnTraitPrice::IsEqualFloat(double a, double b) { return a == b || std::fabs(a - b) < DBL_EPSILON; }

// Just the sign of the callback's answer counts: 3 is up, -2 is down, and 0 or no callback is
// unchanged.
CGridColumnTraitPrice::E_PRICE_STATE CGridColumnTraitPrice::GetPriceChangeState(int nRow, int nCol) const {
  if (!m_GetChangeState) return PRICE_UNCHANGED;
  const int change = m_GetChangeState(nRow, nCol);
  if (change > 0) return PRICE_UP;
  if (change < 0) return PRICE_DOWN;
  return PRICE_UNCHANGED;
}

bool CGridColumnTraitPrice::IsShowUpDownColor(CGridListCtrlEx& /*owner*/, NMLVCUSTOMDRAW* /*pLVCD*/) { return true; }

void CGridColumnTraitPrice::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (grid_traits::IsItemPrePaint(pLVCD) && PriceSubMenuPopup() && IsShowUpDownColor(owner, pLVCD)) {
    const E_PRICE_STATE state = GetPriceChangeState(grid_traits::RowOf(pLVCD), pLVCD->iSubItem);
    if (state != PRICE_UNCHANGED) {
      CConfigData* preferences = CConfigData::GetInstance();
      pLVCD->clrText = grid_traits::kWhite;
      pLVCD->clrTextBk = state == PRICE_UP ? preferences->GetPriceUpColor() : preferences->GetPriceDownColor();
      *pResult |= CDRF_NOTIFYPOSTPAINT;
      // This route bypasses the base class's pre-paint, so it has asked for the post-paint frame
      // itself; the hook comes last because it may replace that result.
      DoBidAskItemPrePaint(owner, pLVCD, pResult);
      return;
    }
  }
  CGridColumnTraitBidAsk::OnCustomDraw(owner, pLVCD, pResult);
}

// --- CGridColumnTraitPriceEx ------------------------------------------------------------

void CGridColumnTraitPriceEx::DoBidAskItemPrePaint(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = grid_traits::RowOf(pLVCD);
  const CRect rect = grid_traits::CellRect(owner, nRow, pLVCD->iSubItem);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  dc.FillSolidRect(&rect, pLVCD->clrTextBk);
  Draw3DFrame(dc, rect);
  // The device context is the list's, so its text colour is put back after drawing.
  const COLORREF previous = dc.SetTextColor(pLVCD->clrText);
  DrawPriceText(&dc, owner.GetItemText(nRow, pLVCD->iSubItem), rect);
  dc.SetTextColor(previous);
  *pResult = CDRF_SKIPDEFAULT;
}
