#include "ui/grid/grid_row_trait_text.h"

#include "grid/trait_colors.h"
#include "mfc/afxwin.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/listview.h"
#include "win32/system_metrics.h"

namespace {

// Special values (CLR_DEFAULT, CLR_NONE) lie above 0xFFFFFF.
bool IsExplicitColor(COLORREF color) { return color <= 0xFFFFFFu; }

}  // namespace

CGridRowTraitText::CGridRowTraitText(const CGridRowTraitText& other)
    : CGridRowTrait(other),
      m_TextColor(other.m_TextColor),
      m_BackColor(other.m_BackColor),
      m_AltTextColor(other.m_AltTextColor),
      m_AltBackColor(other.m_AltBackColor) {}

CGridRowTraitText& CGridRowTraitText::operator=(const CGridRowTraitText& other) {
  m_TextColor = other.m_TextColor;
  m_BackColor = other.m_BackColor;
  m_AltTextColor = other.m_AltTextColor;
  m_AltBackColor = other.m_AltBackColor;
  return *this;
}

CGridRowTraitText::~CGridRowTraitText() {
  if (m_RowFont != nullptr) DeleteObject(m_RowFont);
}

void CGridRowTraitText::SetRowColor(COLORREF text, COLORREF back) {
  m_TextColor = text;
  m_BackColor = back;
}

void CGridRowTraitText::SetAltRowColor(COLORREF text, COLORREF back) {
  m_AltTextColor = text;
  m_AltBackColor = back;
}

bool CGridRowTraitText::UpdateTextColor(int nRow, COLORREF& textColor) {
  return grid_traits::GiveRowColor(nRow, m_AltTextColor, m_TextColor, textColor);
}

bool CGridRowTraitText::UpdateBackColor(int nRow, COLORREF& backColor) {
  return grid_traits::GiveRowColor(nRow, m_AltBackColor, m_BackColor, backColor);
}

void CGridRowTraitText::RecomputeColors(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = static_cast<int>(pLVCD->nmcd.dwItemSpec);
  if (UpdateTextColor(nRow, pLVCD->clrText)) *pResult |= CDRF_NEWFONT;
  if (UpdateBackColor(nRow, pLVCD->clrTextBk)) *pResult |= CDRF_NEWFONT;
  // The grid's own row colours come last, so they win.
  if (owner.OnDisplayRowColor(nRow, pLVCD->clrText, pLVCD->clrTextBk)) *pResult |= CDRF_NEWFONT;
}

void CGridRowTraitText::OnItemPrePaint(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  const int nRow = static_cast<int>(pLVCD->nmcd.dwItemSpec);
  RecomputeColors(owner, pLVCD, pResult);
  CDC* pDC = CDC::FromHandle(pLVCD->nmcd.hdc);
  LOGFONTW rowFont{};
  if (owner.OnDisplayRowFont(nRow, rowFont)) {
    if (m_RowFont != nullptr) DeleteObject(m_RowFont);
    m_RowFont = CreateFontIndirectW(&rowFont);
    m_pOldFont = pDC->SelectObject(CFont::FromHandle(m_RowFont));
    m_FontAllocated = 1;
    *pResult |= CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
  } else {
    CFont* cellFont = owner.GetCellFont();
    CFont* listFont = owner.GetFont();
    const HGDIOBJ cell = cellFont != nullptr ? cellFont->m_hObject : nullptr;
    const HGDIOBJ list = listFont != nullptr ? listFont->m_hObject : nullptr;
    if (cell != nullptr && cell != list) {
      m_pOldFont = pDC->SelectObject(cellFont);
      *pResult |= CDRF_NEWFONT | CDRF_NOTIFYPOSTPAINT;
    }
  }
  // The trait draws the focus itself, around the focus cell or inside the grid lines.
  const bool focusedRow = nRow == owner.GetFocusRow();
  const bool gridLines = (owner.GetExtendedStyle() & LVS_EX_GRIDLINES) != 0;
  if ((pLVCD->nmcd.uItemState & CDIS_FOCUS) && focusedRow && (owner.GetFocusCell() >= 0 || gridLines)) {
    pLVCD->nmcd.uItemState &= ~static_cast<UINT>(CDIS_FOCUS);
    *pResult |= CDRF_NOTIFYPOSTPAINT;
  }
}

void CGridRowTraitText::OnItemPostPaint(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD) {
  CDC* pDC = CDC::FromHandle(pLVCD->nmcd.hdc);
  if (m_pOldFont != nullptr) {
    pDC->SelectObject(m_pOldFont);
    m_pOldFont = nullptr;
    if (m_FontAllocated) {
      DeleteObject(m_RowFont);
      m_RowFont = nullptr;
      m_FontAllocated = 0;
    }
  }
  if (IsRectEmpty(&pLVCD->nmcd.rc)) return;
  const int nRow = static_cast<int>(pLVCD->nmcd.dwItemSpec);
  if (nRow != owner.GetFocusRow()) return;
  const bool gridLines = (owner.GetExtendedStyle() & LVS_EX_GRIDLINES) != 0;
  const int border = GetSystemMetrics(SM_CXBORDER);
  const int focusCell = owner.GetFocusCell();
  CRect rect;
  if (focusCell >= 0) {
    if (!owner.GetCellRect(nRow, focusCell, LVIR_BOUNDS, rect)) return;
    if (gridLines) {
      rect.bottom -= border;
      if (focusCell != owner.GetFirstVisibleColumn()) rect.left += border;
    }
  } else if (gridLines) {
    if (!owner.GetItemRect(nRow, &rect, LVIR_BOUNDS)) return;
    rect.bottom -= border;
  } else {
    return;
  }
  pDC->SetTextColor(RGB(0, 0, 0));
  pDC->SetBkColor(RGB(255, 255, 255));
  pDC->DrawFocusRect(&rect);
}

void CGridRowTraitText::OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) {
  switch (pLVCD->nmcd.dwDrawStage) {
    case CDDS_ITEMPREPAINT:
      OnItemPrePaint(owner, pLVCD, pResult);
      break;
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
      // Undoes a cell colour that the column trait of the previous cell set.
      if (IsExplicitColor(pLVCD->clrText) || IsExplicitColor(pLVCD->clrTextBk)) {
        pLVCD->clrText = CLR_DEFAULT;
        pLVCD->clrTextBk = CLR_DEFAULT;
        RecomputeColors(owner, pLVCD, pResult);
      }
      break;
    case CDDS_ITEMPOSTPAINT:
      OnItemPostPaint(owner, pLVCD);
      break;
    default:
      break;
  }
}
