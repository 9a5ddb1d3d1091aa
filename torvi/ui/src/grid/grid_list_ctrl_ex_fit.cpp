// CGridListCtrlEx: fitting the columns to the rows in view, and the grid's fonts.
#include <algorithm>

#include "config_store/config_data.h"
#include "ui/grid/grid_column_manager.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/system_metrics.h"

namespace {

// Widens the columns to the text of the rows in view and builds the fonts of cells, header and
// tooltips. A forced FitAllColumns measures afresh and replaces the stored widest widths; an
// unforced one lets them grow, and skips the measuring while the view, the widths and the cells
// are as it last left them. SetColumnWidthAuto can later read the stored widths. ShrinkForFit and
// RestoreAfterFit work as a pair around a fit: the first saves the rectangle that the second puts
// back.
bool FitColumnsPreference() { return CConfigData::GetInstance()->IsFitCol() != 0; }

}  // namespace

// Force overrides the user's setting, but not the lack of columns.
bool CGridListCtrlEx::SkipFit(BOOL bForce) const {
  return (!bForce && !FitColumnsPreference()) || GetColumnCount() == 0;
}

// Gives the widest text in pixels, without cell padding, for rows from firstRow up to but not
// including lastRow; an empty range gives 0.
int CGridListCtrlEx::MeasureWidestText(CDC& dc, int nCol, int firstRow, int lastRow) {
  int widest = 0;
  // Cell texts are short: read into a buffer here, and again whole only when one fills it.
  WCHAR text[256];
  for (int nRow = firstRow; nRow < lastRow; ++nRow) {
    text[0] = u'\0';
    const int length = GetItemText(nRow, nCol, text, 256);
    const CSize extent =
        length < 255 ? dc.GetTextExtent(text, std::max(length, 0)) : dc.GetTextExtent(GetItemText(nRow, nCol));
    widest = std::max(widest, static_cast<int>(extent.cx));
  }
  return widest;
}

// While the control is 1 pixel wide, fitting the last column does not stretch it over the
// rest of the client area.
void CGridListCtrlEx::ShrinkForFit(CRect& saved, bool keepHeight) {
  GetWindowRect(&saved);
  // MoveWindow takes parent coordinates for a child window, while GetWindowRect gives screen ones.
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&saved);
  const int height = keepHeight ? saved.Height() : GetSystemMetrics(SM_CYSCREEN);
  // An exception from the move stops here, so the caller still gets to restore the size and turn
  // redraw on.
  try {
    MoveWindow(saved.left, saved.top, 1, height, FALSE);
  } catch (...) {
  }
}

void CGridListCtrlEx::RestoreAfterFit(const CRect& saved) {
  try {
    MoveWindow(&saved, FALSE);
  } catch (...) {
  }
}

void CGridListCtrlEx::FitAllColumns(BOOL bForce) {
  if (SkipFit(bForce)) {
    // A caller such as SetMultiColumn may have turned redraw off before the call, so it is turned
    // on even when nothing is fitted.
    SetRedraw(TRUE);
    Invalidate();
    return;
  }
  const int count = GetColumnCount();
  const int firstRow = GetTopIndex();
  // With the top row 40, 20 rows to a page and 50 items, this is min(50, 60) = 50, so rows 40 to
  // 49 are measured.
  const int lastRow = std::min(GetItemCount(), firstRow + GetCountPerPage());
  CClientDC dc(this);
  // Text must be measured in the list's own font; the previous one is selected back before the
  // device context goes.
  CFont* previous = dc.SelectObject(GetFont());
  if (bForce) {
    SetRedraw(FALSE);
    CRect saved;
    ShrinkForFit(saved, false);
    for (int nCol = 0; nCol < count; ++nCol) {
      SetColumnWidth(nCol, LVSCW_AUTOSIZE_USEHEADER);
      *MaxColWidth(nCol) = MeasureWidestText(dc, nCol, firstRow, lastRow);
    }
    RestoreAfterFit(saved);
    SetRedraw(TRUE);
  } else {
    const FitView view{firstRow, lastRow, count, dc.GetCurrentFont() ? dc.GetCurrentFont()->m_hObject : nullptr};
    // Owner-data and callback texts can change without a message that NoteCellChange sees, so such
    // lists are measured each time.
    const bool measured = !m_bCellsChangedSinceFit && !m_bCallbackTexts && !(GetStyle() & LVS_OWNERDATA) &&
                          view == m_LastFitView && m_LastFitWidths == m_MaxColsWidth;
    if (measured) {
      dc.SelectObject(previous);
      Invalidate();
      return;
    }
    int changed = 0;
    for (int nCol = 0; nCol < count; ++nCol) {
      const int widest = MeasureWidestText(dc, nCol, firstRow, lastRow);
      int* known = MaxColWidth(nCol);
      // Widths only grow here: with 120 stored, a widest text of 90 changes nothing, while 150 is
      // stored and the column is fitted again.
      if (widest <= *known) continue;
      *known = widest;
      // A hidden column has its new width stored, but its width on screen is left alone.
      if (!IsColumnVisible(nCol)) continue;
      SetColumnWidth(nCol, LVSCW_AUTOSIZE_USEHEADER);
      ++changed;
    }
    if (changed > 0) {
      SetRedraw(FALSE);
      CRect saved;
      ShrinkForFit(saved, false);
      RestoreAfterFit(saved);
      SetRedraw(TRUE);
    }
    m_LastFitView = view;
    m_LastFitWidths = m_MaxColsWidth;
    m_bCellsChangedSinceFit = false;
  }
  dc.SelectObject(previous);
  Invalidate();
}

// Fits each column twice, to its cells and then with its heading, and keeps the larger width,
// adding 2 pixels where the heading decides. Cells of 80 and a heading width of 96 give 98; cells
// of 80 and 70 give 80. The stored widest widths are not touched.
void CGridListCtrlEx::FitAllColumnsSpecail(BOOL bForce) {
  if (SkipFit(bForce)) {
    SetRedraw(TRUE);
    Invalidate();
    return;
  }
  const int count = GetColumnCount();
  SetRedraw(FALSE);
  CRect saved;
  ShrinkForFit(saved, true);
  for (int nCol = 0; nCol < count; ++nCol) {
    if (!SetColumnWidth(nCol, LVSCW_AUTOSIZE)) continue;
    const int cells = GetColumnWidth(nCol);
    SetColumnWidth(nCol, LVSCW_AUTOSIZE_USEHEADER);
    const int withHeading = GetColumnWidth(nCol);
    SetColumnWidth(nCol, withHeading >= cells ? withHeading + 2 : cells);
  }
  RestoreAfterFit(saved);
  SetRedraw(TRUE);
  Invalidate();
}

// Returns FALSE without a change while the fit setting is off. Column -1 stands for every column,
// each handled by a call of its own.
BOOL CGridListCtrlEx::SetColumnWidthAuto(int nCol, BOOL bIncludeHeader, BOOL bMaxColWidth) {
  if (!FitColumnsPreference()) return FALSE;
  if (nCol == -1) {
    for (int i = 0; i < GetColumnCount(); ++i) SetColumnWidthAuto(i, bIncludeHeader, bMaxColWidth);
    return TRUE;
  }
  if (bMaxColWidth) {
    const int* widest = MaxColWidth(nCol);
    // The stored width can widen the column but never narrows it.
    if (widest != nullptr) SetColumnWidth(nCol, std::max(GetColumnWidth(nCol), *widest));
  } else if (bIncludeHeader && m_bHeaderAttached) {
    SetColumnWidth(nCol, LVSCW_AUTOSIZE_USEHEADER);
  } else {
    SetColumnWidth(nCol, LVSCW_AUTOSIZE);
  }
  return TRUE;
}

BOOL CGridListCtrlEx::EnsureColumnVisible(int nCol, BOOL bPartialOK) {
  CHeaderCtrl* header = GetHeaderCtrl();
  if (header == nullptr || nCol < 0 || nCol >= header->GetItemCount()) return FALSE;
  CRect column;
  header->GetItemRect(nCol, &column);
  // Header coordinates become list coordinates, so a column scrolled off to the left has a
  // negative left edge.
  header->MapWindowPoints(this, &column);
  CRect view;
  GetClientRect(&view);
  if (bPartialOK && column.right > view.left && column.left < view.right) return TRUE;
  int dx = column.left - view.left;
  // A column that starts in view, would fit and sticks out on the right moves just far enough: in
  // a view of 0 to 300, one at 250 to 350 gives dx 50. Otherwise the left edges are lined up, so
  // 320 to 400 gives 320.
  if (column.Width() <= view.Width() && column.left >= view.left && column.left < view.right &&
      column.right > view.right) {
    dx = column.right - view.right;
  }
  if (dx != 0) Scroll(CSize(dx, 0));
  return TRUE;
}

void CGridListCtrlEx::CreateViewListFont(int nPointSize) {
  if (CConfigData::GetInstance()->GetFontSizeString() == 0) return;
  CFont font;
  // CreatePointFont counts in tenths of a point, so 90 means 9 points. This font only supplies the
  // LOGFONT; SetListFont creates the ones in use.
  if (!font.CreatePointFont(nPointSize, u"Arial")) return;
  LOGFONTW logfont{};
  font.GetLogFont(&logfont);
  SetListFont(logfont);
}

void CGridListCtrlEx::SetListFont(LOGFONTW& logfont) {
  CFont header;
  header.CreateFontIndirect(&logfont);
  // The header font is already created at the unscaled size. The caller's logfont is changed in
  // place, and the cast drops the fraction: -12 with a margin of 1.3 becomes -15.
  logfont.lfHeight = static_cast<LONG>(logfont.lfHeight * m_Margin);
  logfont.lfWidth = static_cast<LONG>(logfont.lfWidth * m_Margin);
  CFont list;
  list.CreateFontIndirect(&logfont);
  // The windows take the new fonts before the old ones go.
  SetFont(&list);
  if (CHeaderCtrl* headerCtrl = GetHeaderCtrl()) headerCtrl->SetFont(&header);
  if (CToolTipCtrl* tips = GetToolTips()) tips->SetFont(&header);
  m_GridFont.DeleteObject();
  // Detach hands the font over to the member; otherwise the local object would delete it on return
  // while the list still uses it.
  m_GridFont.Attach(list.Detach());
  m_HeaderFont.DeleteObject();
  m_HeaderFont.Attach(header.Detach());
}

CFont* CGridListCtrlEx::GetCellFont() {
  if (m_CellFont.m_hObject != nullptr) return &m_CellFont;
  return GetFont();
}

void CGridListCtrlEx::OnLangChange() {
  if (FitColumnsPreference()) FitAllColumns(TRUE);
}

void CGridListCtrlEx::OnCustomSettingChange() {
  if (FitColumnsPreference()) {
    // Forced, because an unforced fit could not make a column narrower again.
    FitAllColumns(TRUE);
  } else {
    m_pColumnConfig->OnColumnResize(*this);
  }
}
