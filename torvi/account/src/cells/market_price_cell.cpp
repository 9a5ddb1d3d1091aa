/*
 * Draws price cells as coloured push buttons and opens a price popup beside the one clicked. The
 * price callback drives both paths: with a real column it yields a price and a direction, with
 * column -1 it yields the row's side. OnEditBegin stores the row in m_nPressedRow, and
 * OnCustomDraw reads that member to show the cell pushed in. One popup is created on first use,
 * then given new settings for each edit.
 */
#include "account/market_price_cell.h"

#include <cfloat>

#include "base/logging.h"
#include "cells/account_cell_drawing.h"
#include "config_store/config_data.h"
#include "ui/grid/traits/price_text_drawing.h"
#include "ui/widgets/list_popup.h"

using namespace account_cells;

namespace {

constexpr COLORREF kFirstSideColour = RGB(255, 192, 203);
constexpr COLORREF kSecondSideColour = RGB(153, 204, 255);

bool PricePopupsOn() { return CConfigData::GetInstance()->IsEnablePriceSubMenuPopup() != 0; }

}  // namespace

CGridColumnTraitMarketCell::CGridColumnTraitMarketCell(PriceCallback price, FormatCallback format, RowTest spread,
                                                       RowTest veto)
    : m_Price(std::move(price)), m_Format(std::move(format)), m_Spread(std::move(spread)), m_Veto(std::move(veto)) {
  DCHECK(m_Price) << "a market price cell needs its price callback";
}

// The popup was handed the address of m_nPressedRow, so its window is destroyed here while that
// member still exists.
CGridColumnTraitMarketCell::~CGridColumnTraitMarketCell() {
  if (m_pPopup != nullptr && m_pPopup->GetSafeHwnd() != nullptr) m_pPopup->DestroyWindow();
}

CGridColumnTraitMarketCell* CreateMarketCellTrait(CGridColumnTraitMarketCell::PriceCallback price,
                                                  CGridColumnTraitMarketCell::FormatCallback format,
                                                  CGridColumnTraitMarketCell::RowTest spread,
                                                  CGridColumnTraitMarketCell::RowTest veto) {
  return new CGridColumnTraitMarketCell(std::move(price), std::move(format), std::move(spread), std::move(veto));
}

// An empty veto callback counts as no objection; the popup preference is read at each click, so
// changing it needs no new trait.
bool CGridColumnTraitMarketCell::OnClickEditStart(CGridListCtrlEx& /*owner*/, int nRow, int /*nCol*/, CPoint /*pt*/) {
  const bool veto = m_Veto && m_Veto(nRow);
  return PricePopupsOn() && !veto;
}

void CGridColumnTraitMarketCell::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int nRow = grid_traits::RowOf(pLVCD);
  const int nCol = pLVCD->iSubItem;
  double value = 0.0;
  const int direction = m_Price ? m_Price(nRow, nCol, &value) : -1;
  // DBL_MAX marks a missing price. Zero is a real price only on a spread row; on other rows it
  // means there is nothing to trade at, and the cell falls back to the plain price drawing.
  // Switching the popups off does the same to all cells.
  if (direction == -1 || value == DBL_MAX || (value == 0.0 && !IsSpread(nRow)) || !PricePopupsOn()) {
    CGridColumnTraitNormalPriceCell::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  CDC& dc = *grid_traits::DcOf(pLVCD);
  const CRect rect = grid_traits::CellRect(owner, nRow, nCol);
  const CConfigData& preferences = *CConfigData::GetInstance();
  // Pressed wins over the direction: a pressed cell has its own fill, white text and a frame with
  // light and dark swapped, which makes it look sunken.
  const bool pressed = nRow == m_nPressedRow;
  COLORREF fill = kNoColour;
  if (pressed) {
    fill = kPressedFill;
  } else if (direction == 0) {
    fill = preferences.GetPriceUpColor();
  } else if (direction == 1) {
    fill = preferences.GetPriceDownColor();
  } else if (direction == 2) {
    fill = grid_traits::kWhite;
  }
  // A direction other than 0, 1 or 2 leaves the background untouched, yet text and frame are still
  // drawn.
  if (fill != kNoColour) dc.FillSolidRect(&rect, fill);
  const bool whiteText = pressed || direction == 0 || direction == 1;
  const COLORREF previousText = dc.SetTextColor(whiteText ? grid_traits::kWhite : grid_traits::ListTextColor(pLVCD));
  DrawPriceText(&dc, owner.GetItemText(nRow, nCol), rect);
  dc.SetTextColor(previousText);
  if (pressed) {
    grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameDark, grid_traits::kFrameLight);
  } else {
    grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameLight, grid_traits::kFrameDark);
  }
  *pResult = CDRF_SKIPDEFAULT;
}

CWnd* CGridColumnTraitMarketCell::OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) {
  if (!m_Price) return nullptr;
  double value = 0.0;
  const int direction = m_Price(nRow, nCol, &value);
  if (direction == -1 || value == DBL_MAX) return nullptr;
  const bool spread = IsSpread(nRow);
  if (!spread && value == 0.0) return nullptr;
  double side = 0.0;
  // The returned direction is of no use here; only the side written to the third argument counts,
  // and -1.0 means the row has no side to open a list for.
  m_Price(nRow, -1, &side);
  if (side == -1.0) return nullptr;
  m_nPressedRow = nRow;
  // The row is stored before the repaint is asked for, so the cell comes up pressed when it is
  // next painted.
  InvalidateCell(owner, nRow, nCol);
  // These values stand when there is no format callback.
  int decimals = 2;
  int ticksPerPoint = 100;
  double tickPrice = 1.0;
  if (m_Format) m_Format(nRow, &decimals, &ticksPerPoint, &tickPrice);
  if (m_pPopup == nullptr) {
    auto popup = std::make_unique<CListPopup>(nullptr);
    if (!popup->Create(CListPopup::kTemplate, nullptr)) {
      // Without this reset the row would go on being drawn as pressed with no list beside it.
      m_nPressedRow = -1;
      return nullptr;
    }
    popup->SetParentPtr(owner.GetSafeHwnd());
    popup->SetCurPushPtr(&m_nPressedRow);
    m_pPopup = std::move(popup);
  }
  CListPopup& popup = *m_pPopup;
  popup.SetDecAndTickPerPoint(decimals, ticksPerPoint);
  popup.SetTickPrice(tickPrice);
  popup.IsSwapSymobl(spread);
  side = 0.0;
  m_Price(nRow, -1, &side);
  if (side == -1.0) {
    m_nPressedRow = -1;
    return nullptr;
  }
  // Side 1.0 takes the first colour and price type -1; the other sides take the second colour and
  // type 1.
  if (side == 1.0) {
    popup.SetColors(kFirstSideColour);
    popup.SetPriceType(-1);
  } else {
    popup.SetColors(kSecondSideColour);
    popup.SetPriceType(1);
  }
  popup.SetCell(nRow, nCol);
  popup.SetValueType(owner.GetItemText(nRow, nCol), CListPopup::kPrices);
  CRect window;
  popup.GetWindowRect(&window);
  CRect cell = grid_traits::CellRect(owner, nRow, nCol);
  owner.ClientToScreen(&cell);
  // Only side 2.0 opens to the right of the cell. Otherwise the popup's width is subtracted so
  // that its right edge meets the cell: with the cell's left at 300 and a popup 120 wide, x is
  // 180.
  if (side == 2.0) {
    popup.SetWindowPos(nullptr, cell.right, cell.top - kRightSideRise, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  } else {
    popup.SetWindowPos(nullptr, cell.left - window.Width(), cell.top - kLeftSideRise, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  }
  return &popup;
}
