#include "shared_controls/sh_btn_splitter.h"

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/message_map.h"
#include "win32/cursor.h"
#include "win32/message_queue.h"

namespace {

constexpr COLORREF kButtonBarColour = RGB(250, 250, 250);
constexpr int kArrowHalfWidth = 5;

void ShowArrowCursor() { ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW)); }

}  // namespace

IMPLEMENT_DYNAMIC(CSHBtnSplitter, CSplitterWnd)

BEGIN_MESSAGE_MAP(CSHBtnSplitter, CSplitterWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_SETCURSOR()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CSHBtnSplitter::CSHBtnSplitter() = default;
CSHBtnSplitter::~CSHBtnSplitter() = default;

void CSHBtnSplitter::SetRowHeight(int row, int height) {
  if (row >= m_nRows) return;
  int current = 0;
  int minimum = 0;
  GetRowInfo(row, current, minimum);
  SetRowInfo(row, height, minimum);
  RecalcLayout();
}

void CSHBtnSplitter::HideFirstRow() {
  m_bFirstRowShown = false;
  SetRowHeight(0, 0);
}

void CSHBtnSplitter::HideSecondRow() {
  m_bSecondRowShown = false;
  SetRowHeight(1, 0);
}

void CSHBtnSplitter::ShowFirstRow(int height) {
  m_bFirstRowShown = true;
  SetRowHeight(0, height);
}

void CSHBtnSplitter::ShowSecondRow(int height) {
  m_bSecondRowShown = true;
  SetRowHeight(1, height);
}

CRect CSHBtnSplitter::GetBarRect(int row) const {
  switch (row) {
    case 0:
      return m_FirstBarRect;
    case 1:
      return m_SecondBarRect;
    case 2:
      return m_ThirdBarRect;
    default:
      return CRect();
  }
}

void CSHBtnSplitter::SqueezeLastRow() {
  int third = 0;
  int fourth = 0;
  int minimum = 0;
  GetRowInfo(3, fourth, minimum);
  GetRowInfo(2, third, minimum);
  SetRowInfo(2, third + fourth, minimum);
}

void CSHBtnSplitter::ToggleLastRow() {
  if (m_nRows < 4) return;
  int third = 0;
  int minimum = 0;
  GetRowInfo(2, third, minimum);
  if (m_bLastRowFolded) {
    SetRowInfo(2, m_nSavedRowHeight, minimum);
  } else {
    m_nSavedRowHeight = third;
    SqueezeLastRow();
  }
  m_bLastRowFolded = !m_bLastRowFolded;
  RecalcLayout();
}

int CSHBtnSplitter::GetUnfoldedThirdRowHeight() const {
  if (m_bLastRowFolded) return m_nSavedRowHeight;
  int current = 0;
  int minimum = 0;
  GetRowInfo(2, current, minimum);
  return current;
}

void CSHBtnSplitter::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) {
  if (pDC == nullptr || nType != splitBar) {
    CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
    return;
  }
  // Which row the bar lies under: its top against the bottom of each of the first three
  // rows.
  int under = -1;
  for (int row = 0; row < 3 && row < m_nRows - 1 && under < 0; ++row) {
    if (rect.top == RowTop(row) + m_pRowInfo[row].nCurSize) under = row;
  }
  if (under == 0 || under == 1) {
    (under == 0 ? m_FirstBarRect : m_SecondBarRect) = rect;
    CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
    return;
  }
  if (under != 2) {
    CSplitterWnd::OnDrawSplitter(pDC, nType, rect);
    return;
  }
  m_ThirdBarRect = rect;
  pDC->FillSolidRect(&rect, kButtonBarColour);
  const int middle = (rect.right - rect.left) / 2;
  POINT arrow[3];
  if (m_bLastRowFolded) {
    arrow[0] = {middle - kArrowHalfWidth, rect.bottom - 1};
    arrow[1] = {middle + kArrowHalfWidth, rect.bottom - 1};
    arrow[2] = {middle, rect.top};
  } else {
    arrow[0] = {middle - kArrowHalfWidth, rect.top + 1};
    arrow[1] = {middle + kArrowHalfWidth, rect.top + 1};
    arrow[2] = {middle, rect.bottom - 1};
  }
  CBrush black(RGB(0, 0, 0));
  CBrush* old_brush = pDC->SelectObject(&black);
  CGdiObject* old_pen = pDC->SelectStockObject(BLACK_PEN);
  pDC->Polygon(arrow, 3);
  pDC->SelectObject(old_brush);
  if (old_pen != nullptr) pDC->SelectObject(static_cast<CPen*>(old_pen));
  m_ButtonRect = CRect(middle - kArrowHalfWidth, rect.top, middle + kArrowHalfWidth, rect.bottom);
}

bool CSHBtnSplitter::IsArrowPlace(CPoint point) const {
  return m_ButtonRect.PtInRect(point) || (m_bLastRowFolded && m_ThirdBarRect.PtInRect(point)) ||
         (!m_bFirstRowShown && m_FirstBarRect.PtInRect(point)) ||
         (!m_bSecondRowShown && m_SecondBarRect.PtInRect(point));
}

void CSHBtnSplitter::OnLButtonDown(UINT nFlags, CPoint point) {
  // A hidden row's bar and the folded bar stay where they are.
  if ((!m_bFirstRowShown && m_FirstBarRect.PtInRect(point)) ||
      (!m_bSecondRowShown && m_SecondBarRect.PtInRect(point))) {
    ShowArrowCursor();
    return;
  }
  if (m_ButtonRect.PtInRect(point)) {
    ShowArrowCursor();
    ToggleLastRow();
    return;
  }
  if (m_bLastRowFolded && m_ThirdBarRect.PtInRect(point)) {
    ShowArrowCursor();
    return;
  }
  CSplitterWnd::OnLButtonDown(nFlags, point);
}

void CSHBtnSplitter::OnMouseMove(UINT nFlags, CPoint point) {
  if (!m_bTracking && IsArrowPlace(point)) {
    ShowArrowCursor();
    return;
  }
  CSplitterWnd::OnMouseMove(nFlags, point);
}

BOOL CSHBtnSplitter::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (pWnd == this && nHitTest == HTCLIENT && !m_bTracking) {
    const DWORD at = ::GetMessagePos();
    CPoint cursor(static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at)));
    ScreenToClient(&cursor);
    if (IsArrowPlace(cursor)) {
      ShowArrowCursor();
      return TRUE;
    }
  }
  return CSplitterWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSHBtnSplitter::OnSize(UINT nType, int cx, int cy) {
  CSplitterWnd::OnSize(nType, cx, cy);
  if (!m_bLastRowFolded || m_nRows < 4) return;
  // Row 3 got the new room: give it back to row 2.
  SqueezeLastRow();
  RecalcLayout();
}
