/*
 * Divides a window into a fixed grid of panes separated by bars that the user can drag. Each row
 * and column has an ideal, a minimum and a current size; RecalcLayout works out the current sizes
 * from the other two and places the panes. Painting, hit-testing and dragging share one numbering
 * of bars and crossings, which GetHitRect turns into rectangles. A drag runs from StartTracking
 * through MoveTracker to StopTracking, which on acceptance changes an ideal size and lays out
 * again. CreateStatic has to succeed before CreateView can add panes.
 */
#include "mfc/splitter.h"

#include <algorithm>

#include "window_classes.h"

#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/view.h"
#include "win32/cursor.h"
#include "win32/dc_draw.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/system_metrics.h"
#include "win32/window_paint.h"
#include "win32/window_position.h"

namespace {

constexpr char16_t kSplitterClass[] = u"AfxSplitter";
// Pane ids hold the column in steps of 16 per row, so a 17th column would collide with the next
// row. Sixteen rows or columns have 15 bars between them, which fills the code ranges tested
// below.
constexpr int kMaxSplit = 16;

bool IsRowBar(int ht) { return ht >= 101 && ht <= 115; }
bool IsColumnBar(int ht) { return ht >= 201 && ht <= 215; }

}  // namespace

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_LBUTTONDOWN()
  ON_WM_LBUTTONUP()
  ON_WM_MOUSEMOVE()
  ON_WM_SETCURSOR()
  ON_WM_CANCELMODE()
  ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd() = default;

// Works once per object while no window exists. The window starts with an empty rectangle, so the
// panes get real sizes only when it is resized.
BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID) {
  if (m_hWnd != nullptr || pParentWnd == nullptr || nRows < 1 || nCols < 1 || nRows > kMaxSplit || nCols > kMaxSplit) {
    return FALSE;
  }
  m_nRows = nRows;
  m_nCols = nCols;
  m_rows.assign(static_cast<size_t>(nRows), CRowColInfo{0, 0, 0});
  m_cols.assign(static_cast<size_t>(nCols), CRowColInfo{0, 0, 0});
  // These pointers lead into the vectors, so resizing m_rows or m_cols later would leave them
  // dangling unless they are set again.
  m_pRowInfo = m_rows.data();
  m_pColInfo = m_cols.data();
  // No double clicks: a quick second press on a bar starts another drag.
  const LPCWSTR window_class = mfc::detail::FrameworkWindowClass(kSplitterClass, 0, COLOR_3DFACE);
  return CreateEx(0, window_class, nullptr, dwStyle | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

// Fills one empty cell; a cell that already has a pane is refused.
BOOL CSplitterWnd::CreateView(int row, int col, CRuntimeClass* pViewClass, SIZE sizeInit, CCreateContext* pContext) {
  if (m_hWnd == nullptr || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols || pViewClass == nullptr ||
      GetPane(row, col) != nullptr) {
    return FALSE;
  }
  // The size applies to the whole column and row, so the last pane created decides. If cell (0,0)
  // asks for 100 wide and (1,0) then asks for 150, column 0 aims at 150.
  m_pColInfo[col].nIdealSize = sizeInit.cx;
  m_pRowInfo[row].nIdealSize = sizeInit.cy;
  CObject* object = pViewClass->CreateObject();
  auto* window = DYNAMIC_DOWNCAST(CWnd, object);
  if (window == nullptr) {
    delete object;
    return FALSE;
  }
  // Asked before Create, because a view deletes itself when its window is destroyed, and after a
  // failed Create the pointer may no longer be valid. Other windows are deleted here.
  const bool deletes_itself = window->IsKindOf(RUNTIME_CLASS(CView));
  // The splitter draws the panes' borders.
  if (!window->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW & ~WS_BORDER, CRect(CPoint(0, 0), sizeInit), this,
                      static_cast<UINT>(IdFromRowCol(row, col)), pContext)) {
    if (!deletes_itself) delete window;
    return FALSE;
  }
  RecalcLayout();
  return TRUE;
}

// An index outside the grid reads as 0 for both sizes.
void CSplitterWnd::ReadInfo(const CRowColInfo* info, int count, int index, int& cur, int& min) {
  const bool known = index >= 0 && index < count;
  cur = known ? info[index].nCurSize : 0;
  min = known ? info[index].nMinSize : 0;
}

// Only records the sizes, with negative ones raised to 0. Nothing moves until RecalcLayout runs.
void CSplitterWnd::WriteInfo(CRowColInfo* info, int count, int index, int ideal, int min) {
  if (index < 0 || index >= count) return;
  info[index].nIdealSize = std::max(0, ideal);
  info[index].nMinSize = std::max(0, min);
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const {
  ReadInfo(m_pRowInfo, m_nRows, row, cyCur, cyMin);
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin) { WriteInfo(m_pRowInfo, m_nRows, row, cyIdeal, cyMin); }

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const {
  ReadInfo(m_pColInfo, m_nCols, col, cxCur, cxMin);
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin) {
  WriteInfo(m_pColInfo, m_nCols, col, cxIdeal, cxMin);
}

// Panes are not stored anywhere; they are looked up by child id, so a pane whose id changes is no
// longer found.
CWnd* CSplitterWnd::GetPane(int row, int col) const {
  if (m_hWnd == nullptr || row < 0 || row >= m_nRows || col < 0 || col >= m_nCols) return nullptr;
  return GetDlgItem(IdFromRowCol(row, col));
}

// Only direct children count. The outputs are written on success alone, and either may be null.
BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) {
  if (pWnd == nullptr || pWnd->m_hWnd == nullptr || ::GetParent(pWnd->m_hWnd) != m_hWnd) return FALSE;
  const int id = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
  // The reverse of the pane numbering: an offset of 18 is row 1, column 2.
  const int row = id / 16;
  const int col = id % 16;
  // The sign needs its own test: an offset of -1 divides to row 0 and column -1, which would pass
  // both upper limits.
  if (id < 0 || row >= m_nRows || col >= m_nCols) return FALSE;
  if (pRow != nullptr) *pRow = row;
  if (pCol != nullptr) *pCol = col;
  return TRUE;
}

// The frame's active view comes first, if it is one of these panes.
CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol) {
  CFrameWnd* frame = GetParentFrame();
  CWnd* view = frame != nullptr ? frame->GetActiveView() : nullptr;
  if (IsChildPane(view, pRow, pCol)) return view;
  // Else the pane that holds the focus.
  for (HWND focus = ::GetFocus(); focus != nullptr; focus = ::GetParent(focus)) {
    // Climbs from the focused window to the direct child of the splitter, so focus on a control
    // inside a pane still finds that pane.
    if (::GetParent(focus) == m_hWnd) {
      CWnd* pane = CWnd::FromHandle(focus);
      return IsChildPane(pane, pRow, pCol) ? pane : nullptr;
    }
  }
  return nullptr;
}

// pWnd, when given, takes precedence over row and col. A view is activated through the frame,
// which keeps the frame's active view in step with the focus; other windows just get the focus.
void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd) {
  CWnd* pane = pWnd != nullptr ? pWnd : GetPane(row, col);
  if (pane == nullptr) return;
  CFrameWnd* frame = GetParentFrame();
  auto* view = DYNAMIC_DOWNCAST(CView, pane);
  if (view != nullptr && frame != nullptr) {
    frame->SetActiveView(view);
  } else {
    pane->SetFocus();
  }
}

// Hands out room from first to last, and the last entry takes what is left. With room 300, gap 7
// and ideals 100 and 150 before the last, the sizes are 100, 150 and 300 - 107 - 157 = 36.
void CSplitterWnd::LayoutOne(CRowColInfo* info, int count, int room, int gap) {
  int remaining = room;
  for (int i = 0; i < count; ++i) {
    if (i == count - 1) {
      info[i].nCurSize = std::max(0, remaining);
      break;
    }
    const int fits = std::max(0, remaining - gap);
    // An ideal below the minimum collapses the entry to 0: ideal 20 with minimum 30 gives 0. The
    // gap is still taken off, so the bar remains and can be dragged open again.
    info[i].nCurSize = info[i].nIdealSize < info[i].nMinSize ? 0 : std::min(info[i].nIdealSize, fits);
    remaining -= info[i].nCurSize + gap;
  }
}

// Adds up the current sizes and gaps before the row, so it is right only after LayoutOne. Rows of
// 100 and 150 with gap 7 put row 2 at 264.
int CSplitterWnd::RowTop(int row) const {
  int top = 0;
  for (int i = 0; i < row && i < m_nRows; ++i) top += m_pRowInfo[i].nCurSize + m_cySplitterGap;
  return top;
}

int CSplitterWnd::ColumnLeft(int col) const {
  int left = 0;
  for (int i = 0; i < col && i < m_nCols; ++i) left += m_pColInfo[i].nCurSize + m_cxSplitterGap;
  return left;
}

void CSplitterWnd::RecalcLayout() {
  if (m_hWnd == nullptr || m_nRows == 0) return;
  CRect client;
  GetClientRect(&client);
  // Both directions are sized before any pane moves, because RowTop and ColumnLeft read the
  // current sizes.
  LayoutOne(m_pRowInfo, m_nRows, client.Height(), m_cySplitterGap);
  LayoutOne(m_pColInfo, m_nCols, client.Width(), m_cxSplitterGap);
  for (int row = 0; row < m_nRows; ++row) {
    for (int col = 0; col < m_nCols; ++col) {
      CWnd* pane = GetPane(row, col);
      if (pane == nullptr) continue;
      const int width = m_pColInfo[col].nCurSize;
      const int height = m_pRowInfo[row].nCurSize;
      // The border is capped at half the cell so that the pane's size can't go negative: width 3
      // with border 2 uses 1 and leaves 1.
      const int border_x = std::min(m_cxBorder, width / 2);
      const int border_y = std::min(m_cyBorder, height / 2);
      pane->SetWindowPos(nullptr, ColumnLeft(col) + border_x, RowTop(row) + border_y, width - 2 * border_x,
                         height - 2 * border_y, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  // The bars and borders moved; the panes paint themselves.
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
}

// Gives a bar or crossing in client coordinates. The result is empty for codes that have no bar in
// this grid, and callers test for that.
void CSplitterWnd::GetHitRect(int ht, CRect& rect) const {
  CRect client;
  GetClientRect(&client);
  rect.SetRectEmpty();
  if (IsRowBar(ht)) {
    const int row = ht - vSplitterBar1;
    // The last row has no bar below it.
    if (row >= m_nRows - 1) return;
    const int top = RowTop(row) + m_pRowInfo[row].nCurSize;
    rect.SetRect(client.left, top, client.right, top + m_cySplitterGap);
  } else if (IsColumnBar(ht)) {
    const int col = ht - hSplitterBar1;
    if (col >= m_nCols - 1) return;
    const int left = ColumnLeft(col) + m_pColInfo[col].nCurSize;
    rect.SetRect(left, client.top, left + m_cxSplitterGap, client.bottom);
  } else if (ht >= splitterIntersection1 && ht <= splitterIntersection225) {
    // Crossings are numbered 15 to a row bar, whatever the number of columns: index 17 is row bar
    // 1 and column bar 2. HitTest and OnPaint build their codes with the same stride.
    const int index = ht - splitterIntersection1;
    CRect row_bar;
    CRect col_bar;
    GetHitRect(vSplitterBar1 + index / 15, row_bar);
    GetHitRect(hSplitterBar1 + index % 15, col_bar);
    rect.IntersectRect(&row_bar, &col_bar);
  }
}

// Row bars are tried first and each hit is checked against the column bars, so a crossing is
// reported as such and not as either bar.
int CSplitterWnd::HitTest(CPoint pt) const {
  CRect row_bar;
  CRect col_bar;
  for (int row = 0; row < m_nRows - 1; ++row) {
    GetHitRect(vSplitterBar1 + row, row_bar);
    if (!row_bar.PtInRect(pt)) continue;
    for (int col = 0; col < m_nCols - 1; ++col) {
      GetHitRect(hSplitterBar1 + col, col_bar);
      if (col_bar.PtInRect(pt)) return splitterIntersection1 + row * 15 + col;
    }
    return vSplitterBar1 + row;
  }
  for (int col = 0; col < m_nCols - 1; ++col) {
    GetHitRect(hSplitterBar1 + col, col_bar);
    if (col_bar.PtInRect(pt)) return hSplitterBar1 + col;
  }
  return noHit;
}

void CSplitterWnd::StartTracking(int ht) {
  // A crossing moves the row bar: one direction at a time.
  if (ht >= splitterIntersection1 && ht <= splitterIntersection225) {
    ht = vSplitterBar1 + (ht - splitterIntersection1) / 15;
  }
  // A point that hit nothing ends here, before any drag state changes.
  if (!IsRowBar(ht) && !IsColumnBar(ht)) return;
  CRect bar;
  GetHitRect(ht, bar);
  if (bar.IsRectEmpty()) return;
  CRect client;
  GetClientRect(&client);
  m_htTrack = ht;
  if (IsRowBar(ht)) {
    const int row = ht - vSplitterBar1;
    // The tracker is m_cySplitter thick, which may differ from the gap, and at least one pixel so
    // that it can be seen.
    m_rectTracker.SetRect(bar.left, bar.top, bar.right, bar.top + std::max(1, m_cySplitter));
    // The limits apply to the tracker's top edge. It can't rise above the start of its own row or
    // leave the client area at the bottom.
    m_rectLimit.SetRect(client.left, RowTop(row), client.right, client.bottom - m_rectTracker.Height());
  } else {
    const int col = ht - hSplitterBar1;
    m_rectTracker.SetRect(bar.left, bar.top, bar.left + std::max(1, m_cxSplitter), bar.bottom);
    m_rectLimit.SetRect(ColumnLeft(col), client.top, client.right - m_rectTracker.Width(), client.bottom);
  }
  // Where the mouse was when the message that starts the drag was sent, not where it is by
  // now.
  const DWORD at = ::GetMessagePos();
  // The casts to short keep the sign, since screen coordinates are negative on a monitor left of
  // or above the primary one: 0xFFF6 becomes -10.
  CPoint cursor(static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at)));
  ScreenToClient(&cursor);
  // Remembers where the tracker was gripped, so that it doesn't jump to put its edge under the
  // cursor on the first move.
  m_ptTrackOffset = CPoint(cursor.x - m_rectTracker.left, cursor.y - m_rectTracker.top);
  m_bTracking = TRUE;
  SetCapture();
  // Inverting the same rectangle twice restores the screen. Each tracker drawn must therefore be
  // inverted again in the same place before it moves or goes away.
  OnInvertTracker(m_rectTracker);
}

void CSplitterWnd::MoveTracker(CPoint point) {
  CRect moved = m_rectTracker;
  if (IsRowBar(m_htTrack)) {
    // std::clamp needs a lower limit no greater than the upper one. In a very small window bottom
    // can fall below top, and the max then pins the tracker to the top limit.
    const int top = std::clamp(static_cast<int>(point.y - m_ptTrackOffset.y), static_cast<int>(m_rectLimit.top),
                               std::max(static_cast<int>(m_rectLimit.top), static_cast<int>(m_rectLimit.bottom)));
    moved.OffsetRect(0, top - moved.top);
  } else {
    const int left = std::clamp(static_cast<int>(point.x - m_ptTrackOffset.x), static_cast<int>(m_rectLimit.left),
                                std::max(static_cast<int>(m_rectLimit.left), static_cast<int>(m_rectLimit.right)));
    moved.OffsetRect(left - moved.left, 0);
  }
  // Without this test, moves along the bar would erase and redraw the tracker in place and make it
  // flicker.
  if (moved == m_rectTracker) return;
  OnInvertTracker(m_rectTracker);
  m_rectTracker = moved;
  OnInvertTracker(m_rectTracker);
}

void CSplitterWnd::StopTracking(BOOL bAccept) {
  if (!m_bTracking) return;
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once. OnCaptureChanged then
  // calls StopTracking(FALSE), and that has to return early, or the tracker would be inverted once
  // more and stay visible.
  m_bTracking = FALSE;
  OnInvertTracker(m_rectTracker);
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  if (!bAccept) return;
  if (IsRowBar(m_htTrack)) {
    TrackRowSize(m_rectTracker.top, m_htTrack - vSplitterBar1);
  } else if (IsColumnBar(m_htTrack)) {
    TrackColumnSize(m_rectTracker.left, m_htTrack - hSplitterBar1);
  }
  RecalcLayout();
}

// Turns the dropped position into a size: for a row starting at 107, a tracker at 207 gives 100.
// The caller lays out afterwards.
void CSplitterWnd::TrackRowSize(int y, int row) {
  if (row >= 0 && row < m_nRows) m_pRowInfo[row].nIdealSize = std::max(0, y - RowTop(row));
}

void CSplitterWnd::TrackColumnSize(int x, int col) {
  if (col >= 0 && col < m_nCols) m_pColInfo[col].nIdealSize = std::max(0, x - ColumnLeft(col));
}

void CSplitterWnd::OnInvertTracker(const CRect& rect) {
  if (rect.IsRectEmpty()) return;
  CClientDC dc(this);
  ::InvertRect(dc.GetSafeHdc(), &rect);
}

// With a null pDC nothing is drawn; the rectangle is invalidated and painted later.
void CSplitterWnd::OnDrawSplitter(CDC* pDC, ESplitType nType, const CRect& rect) {
  if (pDC == nullptr) {
    RedrawWindow(&rect, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    return;
  }
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
  const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  switch (nType) {
    case splitBorder: {
      // Sunken, two pixels deep.
      CRect edge = rect;
      pDC->Draw3dRect(&edge, shadow, light);
      edge.DeflateRect(1, 1);
      pDC->Draw3dRect(&edge, ::GetSysColor(COLOR_WINDOWFRAME), face);
      break;
    }
    case splitBar:
    case splitBox: {
      pDC->FillSolidRect(&rect, face);
      // On a bar two pixels thick or less, the light and dark edges would leave no face visible.
      if (rect.Width() > 2 && rect.Height() > 2) pDC->Draw3dRect(&rect, light, shadow);
      break;
    }
    case splitIntersection:
      pDC->FillSolidRect(&rect, face);
      break;
  }
}

// Crossings are painted after the bars, so their plain fill covers the bar edges that meet there.
void CSplitterWnd::OnPaint() {
  CPaintDC dc(this);
  CRect bar;
  for (int row = 0; row < m_nRows - 1; ++row) {
    GetHitRect(vSplitterBar1 + row, bar);
    if (!bar.IsRectEmpty()) OnDrawSplitter(&dc, splitBar, bar);
  }
  for (int col = 0; col < m_nCols - 1; ++col) {
    GetHitRect(hSplitterBar1 + col, bar);
    if (!bar.IsRectEmpty()) OnDrawSplitter(&dc, splitBar, bar);
  }
  for (int row = 0; row < m_nRows - 1; ++row) {
    for (int col = 0; col < m_nCols - 1; ++col) {
      GetHitRect(splitterIntersection1 + row * 15 + col, bar);
      if (!bar.IsRectEmpty()) OnDrawSplitter(&dc, splitIntersection, bar);
    }
  }
  if (m_cxBorder <= 0 && m_cyBorder <= 0) return;
  for (int row = 0; row < m_nRows; ++row) {
    for (int col = 0; col < m_nCols; ++col) {
      const CRect cell(ColumnLeft(col), RowTop(row), ColumnLeft(col) + m_pColInfo[col].nCurSize,
                       RowTop(row) + m_pRowInfo[row].nCurSize);
      // Cells too small to hold the border on both sides get none.
      if (cell.Width() > 2 * m_cxBorder && cell.Height() > 2 * m_cyBorder) OnDrawSplitter(&dc, splitBorder, cell);
    }
  }
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  // A minimized or empty window keeps the current sizes, so the panes aren't squeezed to nothing.
  if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0) RecalcLayout();
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point) {
  if (m_bTracking) return;
  StartTracking(HitTest(point));
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint point) {
  if (!m_bTracking) return;
  // Takes in the release point, which may lie beyond the last reported mouse move.
  MoveTracker(point);
  StopTracking(TRUE);
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point) {
  if (m_bTracking) MoveTracker(point);
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
  if (pWnd == this && nHitTest == HTCLIENT) {
    // WM_SETCURSOR carries no coordinates, so the position comes from the message being handled.
    const DWORD at = ::GetMessagePos();
    CPoint cursor(static_cast<short>(LOWORD(at)), static_cast<short>(HIWORD(at)));
    ScreenToClient(&cursor);
    const int ht = m_bTracking ? m_htTrack : HitTest(cursor);
    LPCWSTR shape = IsRowBar(ht)                  ? IDC_SIZENS
                    : IsColumnBar(ht)             ? IDC_SIZEWE
                    : ht >= splitterIntersection1 ? IDC_SIZEALL
                                                  : nullptr;
    if (shape != nullptr) {
      ::SetCursor(::LoadCursorW(nullptr, shape));
      // TRUE stops further processing, which would otherwise replace the shape with the class
      // cursor.
      return TRUE;
    }
  }
  return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterWnd::OnCancelMode() {
  // The ideal sizes stay as they were before the drag.
  StopTracking(FALSE);
  CWnd::OnCancelMode();
}

void CSplitterWnd::OnCaptureChanged(CWnd* pWnd) {
  // Capture taken away: the drag ends where it started.
  StopTracking(FALSE);
  CWnd::OnCaptureChanged(pWnd);
}
