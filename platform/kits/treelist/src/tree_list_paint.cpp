// How the tree-list draws its rows, cells and header items.
#include <algorithm>

#include "tree_list_geometry.h"
#include "treelist/tree_list_ctrl.h"
#include "win32/header_control.h"
#include "win32/system_metrics.h"

using namespace treelist;

namespace {

constexpr COLORREF kGridColour = RGB(192, 192, 192);

}  // namespace

// Maps a column's alignment bits to DrawText flags. Without any, text is centred vertically and
// set left; top wins over bottom, and right over centre. The column must exist, as it is not
// checked here.
UINT CTreeListCtrl::TextFormat(int nColumn) const {
  const DWORD format = m_columns[static_cast<size_t>(nColumn)].format;
  // DrawText honours DT_VCENTER and DT_BOTTOM only together with this flag.
  UINT flags = DT_SINGLELINE;
  if (format & TLF_TEXTALIGN_TOP) {
    flags |= DT_TOP;
  } else if (format & TLF_TEXTALIGN_BOTTOM) {
    flags |= DT_BOTTOM;
  } else {
    flags |= DT_VCENTER;
  }
  if (format & TLF_TEXTALIGN_RIGHT) {
    flags |= DT_RIGHT;
  } else if (format & TLF_TEXTALIGN_CENTER) {
    flags |= DT_CENTER;
  } else {
    flags |= DT_LEFT;
  }
  return flags;
}

void CTreeListCtrl::Paint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  const int top = HeaderHeight();
  dc.FillSolidRect(client.left, top, client.Width(), std::max(client.Height() - top, 0), m_crBkColor);
  CFont* oldFont = dc.SelectObject(RowFont());
  dc.SetBkMode(TRANSPARENT);
  const std::vector<CTreeListItem*> rows = Rows();
  const int height = RowHeight();
  for (size_t row = static_cast<size_t>(m_nTopRow); row < rows.size(); ++row) {
    const int y = top + (static_cast<int>(row) - m_nTopRow) * height;
    // A row cut off by the bottom edge is still drawn, though VisibleRowCount does not count it.
    if (y >= client.bottom) break;
    PaintRow(dc, rows[row], y);
  }
  dc.SelectObject(oldFont);
}

// Shared by painting and OnClick, so the drawn box is also the one that reacts. At level 1,
// unscrolled, with rows of 20, it starts (16 - 9) / 2 = 3 from the left and (20 - 9) / 2 = 5 below
// the row's top.
CRect CTreeListCtrl::ButtonRect(const CTreeListItem* pItem, int nTop) const {
  const int left = -m_nScrollX + (pItem->m_nLevel - 1) * kIndent + (kIndent - kButtonSide) / 2;
  const int y = nTop + (RowHeight() - kButtonSide) / 2;
  return CRect(left, y, left + kButtonSide, y + kButtonSide);
}

void CTreeListCtrl::PaintRow(CDC& dc, CTreeListItem* pItem, int nTop) {
  CRect client;
  GetClientRect(&client);
  const int height = RowHeight();
  // Reaches at least to the client's right edge, so the row's colour and its grid line go on past
  // the last column.
  const CRect row(-m_nScrollX, nTop, std::max(TotalWidth() - m_nScrollX, client.right), nTop + height);
  dc.FillSolidRect(&row, pItem->m_crBkColor != CLR_NONE ? pItem->m_crBkColor : m_crBkColor);
  const bool hot = (m_dwStyle & TLC_HOTTRACK) && pItem == m_pHot;
  int x = -m_nScrollX;
  for (int column = 0; column < GetColumnCount(); ++column) {
    const int width = m_columns[static_cast<size_t>(column)].width;
    CRect cell(x, nTop, x + width, nTop + height);
    x += width;
    if (column == 0) {
      // In a column narrower than the indentation the cell becomes empty instead of inverted, and
      // the base DrawItemText skips it.
      cell.left = std::min(cell.left + Indent(pItem), cell.right);
      if ((m_dwStyle & TLC_TREELIST) && (m_dwStyle & TLC_BUTTON) && HasChildren(pItem)) {
        const CRect box = ButtonRect(pItem, nTop);
        dc.FillSolidRect(&box, GetSysColor(COLOR_WINDOW));
        dc.Draw3dRect(&box, GetSysColor(COLOR_GRAYTEXT), GetSysColor(COLOR_GRAYTEXT));
        const CPoint mid = box.CenterPoint();
        // A bar 5 pixels wide inside the box of 9 makes the minus; the upright bar below turns it
        // into a plus while the node is closed.
        dc.FillSolidRect(box.left + 2, mid.y, kButtonSide - 4, 1, GetSysColor(COLOR_WINDOWTEXT));
        if (!(pItem->m_dwState & TLIS_EXPANDED)) {
          dc.FillSolidRect(mid.x, box.top + 2, 1, kButtonSide - 4, GetSysColor(COLOR_WINDOWTEXT));
        }
      }
    }
    CRect text = cell;
    text.DeflateRect(kTextMargin, 0);
    dc.SetTextColor(hot ? GetSysColor(COLOR_HOTLIGHT) : m_crTextColor);
    DrawItemText(&dc, cell, text, pItem, column);
    // Drawn after the cell, or the selection's fill would cover the line.
    if (m_dwStyle & TLC_VGRID) dc.FillSolidRect(x - 1, nTop, 1, height, kGridColour);
  }
  if (m_dwStyle & TLC_HGRID) dc.FillSolidRect(row.left, row.bottom - 1, row.Width(), 1, kGridColour);
}

void CTreeListCtrl::DrawItemText(CDC* pDC, CRect rcItem, CRect rcText, CTreeListItem* pItem, int nCol) {
  if (pDC == nullptr || pItem == nullptr || rcItem.IsRectEmpty() || rcText.IsRectEmpty()) return;
  if (nCol < 0 || nCol >= GetColumnCount()) return;
  const COLORREF oldText = pDC->GetTextColor();
  const bool showSelection = pItem->GetSelected() && (GetFocus() == this || (m_dwStyle & TLC_SHOWSELALWAYS));
  if (showSelection) {
    // Column 0's rectangle starts after the indentation, so the highlight leaves the button
    // uncovered.
    pDC->FillSolidRect(&rcItem, GetSysColor(COLOR_HIGHLIGHT));
    pDC->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
  }
  CString text(pItem->GetText(nCol));
  pDC->DrawText(text, &rcText, TextFormat(nCol));
  // Hands the DC back with the colour PaintRow set, whether or not the row was highlighted.
  pDC->SetTextColor(oldText);
}

void CTreeListCtrl::PaintHeaderItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
  const int column = static_cast<int>(lpDrawItemStruct->itemID);
  if (column < 0 || column >= GetColumnCount()) return;
  CDC& dc = *CDC::FromHandle(lpDrawItemStruct->hDC);
  CRect rect(lpDrawItemStruct->rcItem);
  dc.FillSolidRect(&rect, m_crHeaderBack);
  dc.FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), GetSysColor(COLOR_BTNSHADOW));
  CFont* oldFont = dc.SelectObject(RowFont());
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(m_crHeaderText);
  rect.DeflateRect(kTextMargin, 0);
  // A heading follows only the horizontal alignment of its column; vertically it is centred
  // whatever the cells do.
  const UINT align = TextFormat(column) & (DT_LEFT | DT_CENTER | DT_RIGHT);
  dc.DrawText(m_columns[static_cast<size_t>(column)].heading, &rect, align | DT_SINGLELINE | DT_VCENTER);
  dc.SelectObject(oldFont);
}
