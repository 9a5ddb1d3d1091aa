/*
 * Records how wide each column's texts run, sizes the columns of a tree list control from those
 * records, and draws the top rows in bold. Callers report texts through RecordColumnTextWidth as
 * they fill cells, then call FitColumnWidths, which reads the shared map of widths. Texts must
 * therefore be recorded before the fit, since the fit measures nothing itself.
 */
#include "account/cash_voucher/cash_balance_summary_tree.h"

#include <algorithm>
#include <memory>

#include "config_store/config_data.h"
#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "win32/font.h"
#include "win32/gdi.h"
#include "win32/system_metrics.h"
#include "win32/window.h"
#include "win32/window_position.h"

IMPLEMENT_DYNCREATE(CCashBalanceSummaryTree, CTreeListCtrl)

CCashBalanceSummaryTree::CCashBalanceSummaryTree() = default;

CCashBalanceSummaryTree::~CCashBalanceSummaryTree() = default;

void CCashBalanceSummaryTree::RecordColumnTextWidth(int column, const CString& text, bool wide_margin) {
  int width = 0;
  if (GetSafeHwnd() != nullptr) {
    // The client context as it comes, with no font chosen into it.
    CClientDC dc(this);
    width = dc.GetTextExtent(text).cx;
  }
  width += wide_margin ? 20 : 10;
  // A new column starts at 0 and an entry only grows: a text 48 pixels wide with the narrow margin
  // gives 58, and a later 40 leaves it at 58. Without a window the margin alone counts.
  int& entry = m_mapColumnWidths[column];
  entry = std::max(entry, width);
}

int CCashBalanceSummaryTree::GetRecordedWidth(int column) const {
  const auto found = m_mapColumnWidths.find(column);
  return found != m_mapColumnWidths.end() ? found->second : -1;
}

void CCashBalanceSummaryTree::FitColumnWidths(bool apply) {
  if (GetSafeHwnd() == nullptr) return;
  if (!apply && CConfigData::GetInstance()->IsFitCol() == 0) {
    SendMessage(WM_SETREDRAW, 1, 0);
    Invalidate(TRUE);
    return;
  }
  SendMessage(WM_SETREDRAW, 0, 0);
  CRect place;
  GetWindowRect(&place);
  // SetWindowPos places a child in its parent's client coordinates, so the screen rectangle is
  // converted before it is used to restore the tree.
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&place);
  // Shrunk to one pixel, no column change lays out the rows again.
  SetWindowPos(nullptr, 0, 0, 1, ::GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  for (int column = 0; column < GetColumnCount(); ++column) {
    // A column with nothing recorded gets an entry of 0, after which GetRecordedWidth returns 0
    // for it and no longer -1.
    const int width = m_mapColumnWidths.try_emplace(column, 0).first->second;
    if (!apply) continue;
    SetColumnWidth(column, TLSCW_AUTOSIZE_USEHEADER, 0, 0);
    SetColumnWidth(column, width, 0, 0);
  }
  SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
  SendMessage(WM_SETREDRAW, 1, 0);
  Invalidate(TRUE);
}

void CCashBalanceSummaryTree::DrawItemText(CDC* pDC, CRect rcItem, CRect rcText, CTreeListItem* pItem, int nCol) {
  if (pDC == nullptr || pItem == nullptr || rcItem.IsRectEmpty() || rcText.IsRectEmpty()) return;
  // A market row hangs from the hidden root and reads in bold.
  const bool market_row = pItem->GetParent() == GetRootItem();
  if (!market_row) {
    CTreeListCtrl::DrawItemText(pDC, rcItem, rcText, pItem, nCol);
    return;
  }
  if (m_pBoldFont == nullptr) {
    LOGFONTW font = {};
    // Nine points become pixels of the device: at 96 dots per inch, 9 * 96 / 72 gives 12, negative
    // to ask for character height. The font is built on the first bold row and kept for later
    // ones.
    font.lfHeight = -::MulDiv(9, pDC->GetDeviceCaps(LOGPIXELSY), 72);
    font.lfWeight = FW_BOLD;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_DEFAULT_PRECIS;
    font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    font.lfQuality = DEFAULT_QUALITY;
    font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    const char16_t face[] = u"Arial";
    std::copy(std::begin(face), std::end(face), font.lfFaceName);
    m_pBoldFont = std::make_unique<CFont>();
    m_pBoldFont->CreateFontIndirect(&font);
  }
  CFont* previous = pDC->SelectObject(m_pBoldFont.get());
  CTreeListCtrl::DrawItemText(pDC, rcItem, rcText, pItem, nCol);
  // The DC is the caller's, so its own font goes back before returning.
  pDC->SelectObject(previous);
}
