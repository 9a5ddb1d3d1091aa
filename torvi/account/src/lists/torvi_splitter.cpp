#include "account/torvi_splitter.h"

#include <algorithm>

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "mfc/message_map.h"
#include "win32/cursor.h"
#include "win32/region.h"
#include "win32/system_metrics.h"
#include "win32/window.h"

namespace {

void Frame(CDC& dc, const CRect& rect, COLORREF colour) {
  CBrush brush;
  brush.CreateSolidBrush(colour);
  dc.FrameRect(&rect, &brush);
}

void FillTriangle(CDC& dc, const POINT (&points)[3], COLORREF colour) {
  HRGN region = CreatePolygonRgn(points, 3, ALTERNATE);
  if (region == nullptr) return;
  CBrush brush;
  brush.CreateSolidBrush(colour);
  FillRgn(dc.GetSafeHdc(), region, static_cast<HBRUSH>(brush.GetSafeHandle()));
  DeleteObject(region);
}

}  // namespace

IMPLEMENT_DYNAMIC(CTorviSplitter, CSplitterWnd)

BEGIN_MESSAGE_MAP(CTorviSplitter, CSplitterWnd)
  ON_WM_LBUTTONDOWN()
  ON_WM_MOUSEMOVE()
  ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CTorviSplitter::CTorviSplitter() = default;
CTorviSplitter::~CTorviSplitter() = default;

void CTorviSplitter::NudgeRows(int step) {
  if (m_pRowInfo == nullptr) return;
  for (int row = 0; row < m_nRows; ++row) {
    CRowColInfo& info = m_pRowInfo[row];
    info.nIdealSize = std::max(info.nIdealSize + step, 0);
  }
  RecalcLayout();
}

void CTorviSplitter::OnInvertTracker(const CRect& rect) { CSplitterWnd::OnInvertTracker(rect); }

void CTorviSplitter::DrawBar(CDC& dc, const CRect& rect) {
  POINT triangle[3];
  CRect fill = rect;
  if (!m_bVertical) {
    const int m = rect.left + rect.Width() / 2;
    if (m_bFolded) {
      triangle[0] = {m - 5, rect.bottom - 1};
      triangle[1] = {m + 5, rect.bottom - 1};
      triangle[2] = {m, rect.top};
    } else {
      triangle[0] = {m - 5, rect.top + 1};
      triangle[1] = {m + 5, rect.top + 1};
      triangle[2] = {m, rect.bottom - 1};
    }
    m_ButtonRect.SetRect(m - 5, rect.top, m + 5, rect.bottom);
    fill.DeflateRect(1, 0);
    dc.FillSolidRect(&fill, kBarColour);
    dc.FillSolidRect(rect.left, rect.top + rect.Height() / 2, rect.Width(), 1, kLineColour);
  } else {
    const int m = rect.top + rect.Height() / 2;
    if (m_bFolded) {
      triangle[0] = {rect.right - 1, m - 5};
      triangle[1] = {rect.right - 1, m + 5};
      triangle[2] = {rect.left, m};
    } else {
      triangle[0] = {rect.left + 1, m - 5};
      triangle[1] = {rect.left + 1, m + 5};
      triangle[2] = {rect.right - 1, m};
    }
    m_ButtonRect.SetRect(rect.left, m - 5, rect.right, m + 5);
    fill.DeflateRect(0, 1);
    dc.FillSolidRect(&fill, kBarColour);
    dc.FillSolidRect(rect.left + rect.Width() / 2, rect.top, 1, rect.Height(), kLineColour);
  }
  FillTriangle(dc, triangle, m_ArrowColor);
}

void CTorviSplitter::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) {
  if (pDC == nullptr) {
    RedrawWindow(&rect, nullptr, RDW_NOCHILDREN | RDW_INVALIDATE);
    return;
  }
  CRect box = rect;
  switch (nType) {
    case splitBox:
      Frame(*pDC, box, kBarColour);
      box.DeflateRect(1, 1);
      Frame(*pDC, box, kBarColour);
      break;
    case splitBar:
      DrawBar(*pDC, rect);
      break;
    case splitBorder:
      box.DeflateRect(1, 1);
      Frame(*pDC, box, kLineColour);
      break;
    case splitIntersection:
      break;
  }
}

BOOL CTorviSplitter::OnEraseBkgnd(CDC* pDC) {
  CRect client;
  GetClientRect(&client);
  Frame(*pDC, client, kLineColour);
  return TRUE;
}

void CTorviSplitter::OnLButtonDown(UINT nFlags, CPoint point) {
  if (!m_ButtonRect.PtInRect(point)) {
    CSplitterWnd::OnLButtonDown(nFlags, point);
    return;
  }
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  StartTracking(HitTest(point));
  if (!m_bTracking) return;
  if (!m_bFolded) {
    // The far edge: beyond any room the frame can have.
    if (m_bVertical) {
      const int width = GetSystemMetrics(SM_CXSCREEN);
      m_nSavedBarPos = m_rectTracker.left;
      m_rectTracker.left = width;
      m_rectTracker.right += width + 4;
    } else {
      const int height = GetSystemMetrics(SM_CYSCREEN);
      m_nSavedBarPos = m_rectTracker.top;
      m_rectTracker.top = height;
      m_rectTracker.bottom += height + 4;
    }
    m_bFolded = true;
  } else {
    if (m_bVertical) {
      m_rectTracker.left = m_nSavedBarPos;
      m_rectTracker.right = m_nSavedBarPos + 4;
    } else {
      m_rectTracker.top = m_nSavedBarPos;
      m_rectTracker.bottom = m_nSavedBarPos + 4;
    }
    m_bFolded = false;
  }
  StopTracking(TRUE);
}

void CTorviSplitter::OnMouseMove(UINT nFlags, CPoint point) {
  CSplitterWnd::OnMouseMove(nFlags, point);
  if (m_ButtonRect.PtInRect(point)) ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  if (m_bTracking) m_bFolded = false;
}
