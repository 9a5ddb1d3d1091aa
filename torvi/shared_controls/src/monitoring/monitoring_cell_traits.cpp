/*
 * Paints monitoring cells in place of the list view. Each trait acts at the stage accepted by
 * IsItemPrePaint, draws the cell itself and returns CDRF_SKIPDEFAULT so that the control does not
 * paint over it. At other stages the result is left untouched. Two traits hand the drawing to
 * DrawFilledCell, while the other two work on the device context and must put back the font, text
 * colour and background mode they change.
 */
#include "shared_controls/monitoring/monitoring_cell_traits.h"

#include "grid/traits/trait_drawing.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/custom_draw.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

namespace {

constexpr COLORREF kAccountGreen = RGB(55, 106, 4);
constexpr COLORREF kMarginCallRed = RGB(168, 0, 0);
constexpr COLORREF kTeamActive = RGB(255, 173, 0);
constexpr COLORREF kTeamInactive = RGB(255, 83, 83);
// RGB leaves the top byte zero, so this value cannot be mistaken for a real colour.
constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
constexpr int kMarginCallRightGap = 5;
// The colour code of black text, which a cell without a colour callback gets.
constexpr int kBlackCode = 3;

// Codes outside 0 to 2 give black, kBlackCode among them. The caller deals with -1 before it gets
// here.
COLORREF CodeColour(int code) {
  switch (code) {
    case 0:
      return RGB(51, 51, 51);
    case 1:
      return RGB(0, 0, 139);
    case 2:
      return RGB(139, 0, 0);
    default:
      return RGB(0, 0, 0);
  }
}

}  // namespace

void CGridColumnTraitAccountID::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  grid_traits::DrawFilledCell(owner, pLVCD, m_font.Get(*grid_traits::DcOf(pLVCD)), kAccountGreen, grid_traits::kWhite,
                              false, 2);
  *pResult = CDRF_SKIPDEFAULT;
}

void CGridColumnTraitTeamStatus::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int row = grid_traits::RowOf(pLVCD);
  // Item data of exactly 1 counts as active, and other values get the inactive colour.
  const COLORREF fill = owner.GetItemData(row) == 1 ? kTeamActive : kTeamInactive;
  grid_traits::DrawFilledCell(owner, pLVCD, m_font.Get(*grid_traits::DcOf(pLVCD)), fill, kNoColour, false, 2);
  *pResult = CDRF_SKIPDEFAULT;
}

void CGridColumnTraitMarginCall::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int row = grid_traits::RowOf(pLVCD);
  CDC& dc = *grid_traits::DcOf(pLVCD);
  // The device context is shared with the rest of the list's painting, so the previous font is
  // kept and selected again at the end.
  CFont* previousFont = dc.SelectObject(m_font.Get(dc));
  const CRect rect = grid_traits::CellRect(owner, row, pLVCD->iSubItem);
  const CString text = owner.GetItemText(row, pLVCD->iSubItem);
  // With m_bNoFillWhenEmpty set, an empty cell keeps its background, but its frame is still drawn
  // below.
  if (!(m_bNoFillWhenEmpty && text.IsEmpty())) dc.FillSolidRect(&rect, kMarginCallRed);
  const COLORREF previousText = dc.SetTextColor(grid_traits::kWhite);
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  // The fill and the frame use the whole cell and the text a narrower copy: with a right edge at
  // 200, the text ends at 195.
  CRect textRect = rect;
  textRect.right -= kMarginCallRightGap;
  dc.DrawText(text, &textRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(previousMode);
  grid_traits::Draw3DFrame(dc, rect, grid_traits::kFrameDark, grid_traits::kFrameLight, 2);
  dc.SetTextColor(previousText);
  dc.SelectObject(previousFont);
  *pResult = CDRF_SKIPDEFAULT;
}

void CGridColumnTraitColorNFText::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  if (!grid_traits::IsItemPrePaint(pLVCD)) return;
  const int row = grid_traits::RowOf(pLVCD);
  // A row without a callback gets code 3 and so black text.
  const int code = m_pCallback != nullptr ? m_pCallback(row, m_pUserData) : kBlackCode;
  // Code -1 leaves the cell to the plain text trait. This comes before the device context is
  // changed, so the early return has nothing to restore.
  if (code == -1) {
    CGridColumnTraitText::OnCustomDraw(owner, pLVCD, pResult);
    return;
  }
  CDC& dc = *grid_traits::DcOf(pLVCD);
  CFont* previousFont = dc.SelectObject(m_font.Get(dc));
  const CRect rect = grid_traits::CellRect(owner, row, pLVCD->iSubItem);
  COLORREF previousText = kNoColour;
  // Selection overrides the colour code, so that the text stays readable on the highlight.
  if (owner.IsRowSelected(row)) {
    dc.FillSolidRect(&rect, GetSysColor(COLOR_HIGHLIGHT));
    previousText = dc.SetTextColor(grid_traits::kWhite);
  } else {
    COLORREF text = kNoColour;
    COLORREF back = kNoColour;
    // The background is filled only when the owner supplies one. The owner's text colour is not
    // used, since the code decides it.
    if (owner.OnDisplayRowColor(row, text, back) && back != kNoColour) dc.FillSolidRect(&rect, back);
    previousText = dc.SetTextColor(CodeColour(code));
  }
  const int previousMode = dc.SetBkMode(TRANSPARENT);
  CRect textRect = rect;
  dc.DrawText(owner.GetItemText(row, pLVCD->iSubItem), &textRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetBkMode(previousMode);
  // Both branches above have set previousText, so the placeholder it started with does not reach
  // this call.
  dc.SetTextColor(previousText);
  dc.SelectObject(previousFont);
  *pResult = CDRF_SKIPDEFAULT;
}
