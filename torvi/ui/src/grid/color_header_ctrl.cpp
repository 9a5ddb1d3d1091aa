/*
 * Paints a grid header in flat colours, with one clicked column's title optionally in gold.
 * OnPaint draws everything itself, from colours that SetHeaderColors stores and the column index
 * that RemoveClick resets. Column 0 is left out of the drawing, and one-pixel white gaps serve as
 * the grid lines.
 */
#include "ui/grid/color_header_ctrl.h"

IMPLEMENT_DYNAMIC(CColorHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CColorHeaderCtrl, CHeaderCtrl)
  ON_WM_PAINT()
  ON_WM_CONTEXTMENU()
  ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGold = RGB(255, 215, 0);

}  // namespace

CColorHeaderCtrl::CColorHeaderCtrl() = default;

CColorHeaderCtrl::~CColorHeaderCtrl() = default;

// The colours show at the next paint; nothing is invalidated here.
void CColorHeaderCtrl::SetHeaderColors(const COLORREF& background, const COLORREF& text) {
  m_clrBackground = background;
  m_clrText = text;
}

void CColorHeaderCtrl::RemoveClick() {
  // -1 matches no column, because the paint loop starts at 1.
  m_nClickedCol = -1;
  Invalidate();
}

// The empty handler keeps the default processing from passing the context menu request on to the
// parent.
void CColorHeaderCtrl::OnContextMenu(CWnd* /*pWnd*/, CPoint /*point*/) {}

void CColorHeaderCtrl::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) { Default(); }

void CColorHeaderCtrl::OnPaint() {
  // Made before any early return: it validates the update region, and without that WM_PAINT would
  // keep coming.
  CPaintDC paint(this);
  CRect clip;
  if (paint.GetClipBox(&clip) == ERROR || clip.IsRectEmpty()) return;
  CMemDC memory(&paint, &clip);
  CDC& dc = memory.GetDC();
  CRect client;
  GetClientRect(&client);
  CRect area;
  area.IntersectRect(&client, &clip);
  dc.FillSolidRect(&area, kWhite);
  const int count = GetItemCount();
  if (count == 0) return;
  if (!m_pFont) {
    m_pFont = std::make_unique<CFont>();
    // The negative height asks for a character height of 9 points: at 96 DPI, -MulDiv(9, 96, 72) =
    // -12 pixels.
    m_pFont->CreateFont(-MulDiv(9, dc.GetDeviceCaps(LOGPIXELSY), 72), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                        u"Arial");
  }
  CFont* previousFont = dc.SelectObject(m_pFont.get());
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF previousColor = dc.SetTextColor(m_clrText);
  int lastRight = -1;
  for (int nCol = 1; nCol < count; ++nCol) {
    CRect item;
    GetItemRect(nCol, &item);
    CRect visible;
    if (item.Width() == 0 || !visible.IntersectRect(&item, &clip)) continue;
    if (nCol != 1) item.left += 1;
    item.bottom -= 1;
    dc.FillSolidRect(&item, m_clrBackground);
    WCHAR text[256] = {};
    HDITEMW info{};
    info.mask = HDI_TEXT;
    info.pszText = text;
    info.cchTextMax = 255;
    GetItem(nCol, &info);
    const bool gold = m_bClickHighlight && nCol == m_nClickedCol;
    if (gold) dc.SetTextColor(kGold);
    dc.DrawText(text, -1, &item, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (gold) dc.SetTextColor(m_clrText);
    lastRight = item.right;
  }
  // With the last drawn column ending at 320 in a 500 pixel client area, the fill starts at 321
  // and leaves a white separator at 320.
  if (lastRight >= 0 && lastRight < client.right) {
    dc.FillSolidRect(CRect(lastRight + 1, client.top, client.right, client.bottom - 1), m_clrBackground);
  }
  dc.SetTextColor(previousColor);
  dc.SetBkMode(previousMode);
  dc.SelectObject(previousFont);
}
