/*
 * Turns the host's messages, the mouse and a refresh timer into changes of the chart's state,
 * which a later repaint shows. New ticks go to the left end of the store, so walking it in order
 * runs from newest to oldest; adding a tick and the hover search both depend on that. m_pHovered
 * points into the store and feeds the tooltip, the menu position and WM_TICK_GET_CURRENT.
 * Left-button drags pass through StartTrack, MouseTracking and EndTrack, steered by m_nTool and
 * m_nTrackKind. The cross-hair and the zoom box are drawn in XOR straight onto the window, so the
 * old one must be drawn again before a new one appears.
 */
#include "tchart.h"

#include <cstring>

#include "common_api/comm_data.h"
#include "mfc/resource_handle.h"
#include "tick_chart/tick_chart_module.h"
#include "tick_texts.h"
#include "win32/cursor.h"
#include "win32/input.h"
#include "win32/module.h"
#include "win32/timer.h"
#include "win32/window_paint.h"

using namespace tick_chart;

namespace {

// The halves are signed: while the mouse is captured it can be left of or above the client, and
// 0xFFFB has to read as -5, not 65531.
CPoint PointOf(LPARAM lParam) { return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))); }

void ShowHandCursor() { ::SetCursor(::LoadCursor(nullptr, IDC_HAND)); }

// A 1-pixel pen of the colour drawing in XOR while it lives: drawn twice, a line is gone.
class XorPen {
 public:
  XorPen(CDC* dc, COLORREF colour) : dc_(dc), pen_(PS_SOLID, 1, colour) {
    old_ = dc_->SelectObject(&pen_);
    mode_ = dc_->SetROP2(R2_XORPEN);
  }
  // This body runs before pen_ is destroyed, so the pen is out of the DC by the time its GDI
  // object is deleted.
  ~XorPen() {
    dc_->SetROP2(mode_);
    dc_->SelectObject(old_);
  }
  XorPen(const XorPen&) = delete;
  XorPen& operator=(const XorPen&) = delete;

 private:
  CDC* dc_;
  CPen pen_;
  CPen* old_;
  int mode_;
};

}  // namespace

CTChart::CTChart() {
  m_nMarginTop = 0;
  m_nMarginLeft = 0;
  m_nMarginRight = 55;
  m_nMarginBottom = 24;
  HDC screen = ::GetDC(nullptr);
  // The size is in tenths of a point, so 85 is 8.5 points; the screen DC supplies the resolution
  // for the conversion.
  m_fontScale.CreatePointFont(85, u"Arial", CDC::FromHandle(screen));
  ::ReleaseDC(nullptr, screen);
}

CTChart::~CTChart() = default;

std::time_t CTChart::ExchangeNow() const { return CCommData::GetInstance()->GetExchangeTime().GetTime(); }

// The leftmost record, or null for an empty store. The store keeps ownership, so the pointer is
// good only until the store is cleared.
CTickerData* CTChart::Newest() const {
  CAVLTreeIterator<CTickerData> walk(m_store);
  CAVLNode<CTickerData>* first = walk.First();
  return first == nullptr ? nullptr : first->m_pData;
}

void CTChart::Invalidate(BOOL erase) {
  if (m_hWnd != nullptr) ::InvalidateRect(m_hWnd, nullptr, erase);
}

// Registration and messages ------------------------------------------------------------------

int CTChart::RegistWindow(HWND hWnd) {
  const int result = CChartBase::RegistWindow(hWnd);
  // The timer starts only once the base has accepted the window; UnregistWindow stops it, and only
  // for the window the chart is registered on.
  if (result != 0) ::SetTimer(hWnd, kRefreshTimer, kRefreshMilliseconds, nullptr);
  return result;
}

int CTChart::UnregistWindow(HWND hWnd) {
  if (hWnd != nullptr && hWnd == m_hWnd) ::KillTimer(hWnd, kRefreshTimer);
  return CChartBase::UnregistWindow(hWnd);
}

LRESULT CTChart::OnMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TICK_ADD:
      AddTick(reinterpret_cast<const CTickerData*>(wParam));
      return 0;
    case WM_TICK_PAN_TOOL:
      SetTool(1, wParam);
      return 1;
    case WM_TICK_ZOOM_OUT_TOOL:
      SetTool(2, wParam);
      return 1;
    case WM_TICK_ZOOM_IN_TOOL:
      SetTool(3, wParam);
      return 1;
    case WM_TICK_RESET_VIEW:
      ResetView();
      return 1;
    case WM_TICK_ZOOM_BOX_TOOL:
      SetTool(4, wParam);
      return 1;
    case WM_TICK_SET_SYMBOL:
      SetSymbol(reinterpret_cast<const char*>(wParam));
      return 0;
    case WM_TICK_GET_CURRENT: {
      auto* out = reinterpret_cast<CTickerData*>(wParam);
      // With no hovered tick the caller's record is left untouched and the answer is 0.
      if (m_pHovered == nullptr || out == nullptr) return 0;
      out->m_dPrice = m_pHovered->m_dPrice;
      out->m_dVolume = m_pHovered->m_dVolume;
      out->m_tTime = m_pHovered->m_tTime;
      return 1;
    }
    case WM_TICK_SET_DECIMALS:
      m_nDecimals = ClampDecimals(static_cast<int>(wParam));
      return 0;
    case WM_TICK_SET_LANG:
      m_strVolumeLabel = LoadResCString(kTextVolume);
      if (m_hWnd != nullptr) ::InvalidateRect(m_hWnd, &m_rcVolume, TRUE);
      return 0;
    case WM_SETCURSOR:
      // Non-zero tells the caller that the cursor is already set, which keeps the hand shown by
      // OnMouseMove from being replaced.
      return m_bCursorOwned ? 1 : 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kCmdSelectSymbol) EraseCrossHair();
      return 0;
    case WM_TIMER:
      if (wParam == kRefreshTimer) OnRefreshTimer();
      return 0;
    default:
      return CChartBase::OnMessage(hWnd, message, wParam, lParam);
  }
}

// Ticks, symbol, tools ------------------------------------------------------------------------

void CTChart::AddTick(const CTickerData* record) {
  if (record == nullptr || record->m_dPrice < 0 || record->m_dVolume < 0) return;
  long long delta = 0;
  if (CTickerData* newest = Newest()) {
    // Compare also merges on a match, so it may run only once per record: 10.0 x 2 followed by
    // 13.0 x 1 in the same second becomes 11.0 x 3, and a second call would count the volume
    // twice.
    if (newest->Compare(*record) == 0) {
      OnNewTick(0);
      m_bDirty = TRUE;
      return;
    }
    delta = static_cast<std::int32_t>(static_cast<std::uint32_t>(record->m_tTime) -
                                      static_cast<std::uint32_t>(newest->m_tTime));
    // Only ticks later than the newest may reach Insert, because the tree puts any differing
    // second on the left. With the newest at second 100, a record at 103 gives a delta of 3 and is
    // stored; one at 98 gives -2 and is dropped.
    if (delta < 0) {
      m_bDirty = TRUE;
      return;
    }
  }
  m_store.Insert(new CTickerData(*record));
  OnNewTick(delta);
  m_bDirty = TRUE;
}

// Tools are 0 none, 1 pan, 2 zoom out, 3 zoom in and 4 zoom box. Switching off clears whichever
// tool is active, whatever `tool` says, and lets the cross-hair follow the mouse again.
void CTChart::SetTool(int tool, WPARAM on) {
  if (on == 0) {
    m_nTool = 0;
    m_bCrossFollow = TRUE;
    return;
  }
  if (tool == m_nTool) return;
  m_nTool = tool;
  EraseCrossHair();
  m_bCrossFollow = FALSE;
}

void CTChart::ResetView() {
  m_bCrossFollow = TRUE;
  m_nZoomLevel = 2;
  m_fPixelsPerSecond = 4;
  m_nTool = 0;
  // At 4 pixels a second, a client 800 pixels wide spans 200 seconds; the lower bound keeps the
  // span at 1 or more when the client is empty.
  m_nSpan = std::max(1, static_cast<int>(m_rcClient.Width() / 4.0f));
  m_tEnd = ExchangeNow();
  Invalidate(FALSE);
}

BOOL CTChart::SetSymbol(const char* text) {
  if (text == nullptr) return FALSE;
  // A code that does not fit is refused whole: a cut one could name another symbol.
  const size_t length = strnlen(text, sizeof(m_szSymbol));
  if (length >= sizeof(m_szSymbol)) return FALSE;
  if (std::strcmp(text, m_szSymbol) == 0) return FALSE;
  m_store.Clear();
  // The hovered record was freed with the store, so the pointer must go before a tooltip or a
  // WM_TICK_GET_CURRENT can use it.
  m_pHovered = nullptr;
  std::memcpy(m_szSymbol, text, length + 1);
  if (m_hWnd != nullptr) ::InvalidateRect(m_hWnd, nullptr, TRUE);
  // Decimals start again at 0 with each new symbol, so WM_TICK_SET_DECIMALS has to follow
  // WM_TICK_SET_SYMBOL, not precede it.
  m_nDecimals = 0;
  m_bFirstTick = TRUE;
  return TRUE;
}

void CTChart::OnRefreshTimer() {
  // m_bDirty stays set when the repaint is held back, so ticks that arrive during a menu, an
  // active tool or a hidden window are shown by the first timer message after it ends.
  if (!m_bDirty || m_bMenuOpen || m_nTool != 0 || m_hWnd == nullptr || !::IsWindowVisible(m_hWnd)) return;
  Invalidate(FALSE);
  m_bDirty = FALSE;
  UpdateTickTip(TRUE);
}

// The hovered tick and the tooltip -------------------------------------------------------------

void CTChart::FindNearestTick(CPoint point) {
  m_pHovered = nullptr;
  if (!m_rcPrice.PtInRect(point)) return;
  const long long seconds = std::max<long long>(1, m_tEnd - m_tStart);
  // Half the width of one second in pixels, the farthest a tick may be from the mouse. A pane of
  // 800 pixels over 100 seconds gives 4, so a tick 5 pixels away is not hovered; over 400 seconds
  // it gives 1, and the limit below is not applied.
  const long long c = (m_rcPrice.Width() / seconds) / 2;
  CAVLTreeIterator<CTickerData> walk(m_store);
  CTickerData* nearest = nullptr;
  long long nearestDistance = 0;
  for (CAVLNode<CTickerData>* node = walk.First(); node != nullptr; node = walk.Next()) {
    const long long distance = std::abs(static_cast<long long>(point.x) - TickX(*node->m_pData, m_rcPrice));
    // Distances shrink towards the mouse and then grow, so the first larger one ends the search.
    // Equal distances go on, which makes the older of two equally near ticks win.
    if (nearest != nullptr && distance > nearestDistance) break;
    nearest = node->m_pData;
    nearestDistance = distance;
  }
  if (nearest != nullptr && c > 1 && nearestDistance > c) nearest = nullptr;
  m_pHovered = nearest;
}

void CTChart::UpdateTickTip(BOOL show) {
  if (m_hWnd == nullptr) return;
  if (m_pHovered == nullptr || !show) {
    ::SendMessage(m_hWnd, WM_TICK_TIP, 0, 0);
    return;
  }
  TickTipInfo info;
  const CString price = PriceText(m_pHovered->m_dPrice, m_nDecimals);
  const CString volume = FormatThousands(FixedText(m_pHovered->m_dVolume, 0));
  const CString time = ClockText(m_pHovered->m_tTime);
  info.price.assign(price.GetString(), price.GetLength());
  info.volume.assign(volume.GetString(), volume.GetLength());
  info.time.assign(time.GetString(), time.GetLength());
  CPoint point = TickPoint(*m_pHovered);
  // Tested before ClientToScreen, because m_rcPrice is in client coordinates.
  if (!m_rcPrice.PtInRect(point)) return;
  ::ClientToScreen(m_hWnd, &point);
  info.x = point.x;
  info.y = point.y;
  ::SendMessage(m_hWnd, WM_TICK_TIP, reinterpret_cast<WPARAM>(&info), show);
}

void CTChart::HideTip() { UpdateTickTip(FALSE); }

// Mouse ------------------------------------------------------------------------------------------

LRESULT CTChart::OnLButtonDown(HWND hWnd, UINT, LPARAM lParam) {
  const CPoint point = PointOf(lParam);
  ::SetCapture(hWnd);
  switch (m_nTool) {
    case 0:
    case 4:
      HideTip();
      EraseCrossHair();
      StartTrack(&point);
      break;
    case 1:
      ShowHandCursor();
      StartTrack(&point);
      break;
    default:
      ShowHandCursor();
      break;
  }
  return 0;
}

// Chooses what the drag does: m_nTrackKind 1 draws a zoom box, 3 pans, and 0 ignores the moves. A
// drag that starts outside the tool's rectangle stays at 0.
int CTChart::StartTrack(const CPoint* pPoint) {
  const int result = CChartBase::StartTrack(pPoint);
  if (pPoint == nullptr) return result;
  m_nTrackKind = 0;
  if (m_nTool == 1 && m_rcPlot.PtInRect(*pPoint)) {
    m_nTrackKind = 3;
  } else if (m_nTool == 4 && m_rcPrice.PtInRect(*pPoint)) {
    m_nTrackKind = 1;
    m_ptZoomAnchor = m_ptStart;
    // No outline is on the window until the first move draws one.
    m_ptZoomCorner = CPoint(-1, -1);
  }
  return result;
}

LRESULT CTChart::OnMouseMove(HWND hWnd, UINT, LPARAM lParam) {
  const CPoint point = PointOf(lParam);
  if (!m_bLeaveTracked) {
    TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hWnd, HOVER_DEFAULT};
    // Windows drops the request once it has sent WM_MOUSELEAVE, so OnMouseLeave clears the flag
    // and the next move asks again. A failed request leaves it FALSE and is retried the same way.
    m_bLeaveTracked = ::TrackMouseEvent(&track);
  }
  if (m_bTracking) {
    MouseTracking(&point);
    return 0;
  }
  switch (m_nTool) {
    case 1:
    case 2:
    case 3:
      m_bCursorOwned = m_rcPlot.PtInRect(point);
      if (m_bCursorOwned) ShowHandCursor();
      break;
    case 4:
      break;
    default:
      if (m_rcPrice.PtInRect(point)) {
        FindNearestTick(point);
        if (m_bCrossFollow) {
          EraseCrossHair();
          // The cross-hair snaps to the hovered tick and follows the bare mouse position only when
          // no tick is near enough.
          DrawCrossHairOnWindow(m_pHovered != nullptr ? TickPoint(*m_pHovered) : point);
        }
        UpdateTickTip(m_pHovered != nullptr);
      } else {
        HideTip();
        EraseCrossHair();
        m_pHovered = nullptr;
      }
      break;
  }
  return 0;
}

int CTChart::MouseTracking(const CPoint* pPoint) {
  if (pPoint == nullptr || !m_bTracking) return 0;
  if (m_nTrackKind == 1) {
    CPoint corner = *pPoint;
    // A rectangle's right and bottom edges lie outside it, hence the - 1: with a right edge of
    // 745, a drag to x = 900 stops at 744.
    corner.x = std::max(m_rcPrice.left, std::min(corner.x, m_rcPrice.right - 1));
    corner.y = std::max(m_rcPrice.top, std::min(corner.y, m_rcPrice.bottom - 1));
    TrackZoomBox(corner);
  } else if (m_nTrackKind == 3) {
    PanBy(*pPoint, FALSE);
    m_ptCurrent = *pPoint;
  }
  return 1;
}

LRESULT CTChart::OnLButtonUp(HWND hWnd, UINT, LPARAM lParam) {
  const CPoint point = PointOf(lParam);
  if (::GetCapture() == hWnd) ::ReleaseCapture();
  switch (m_nTool) {
    case 0:
    case 4:
      if (m_bTracking) {
        CClientDC client(CWnd::FromHandle(hWnd));
        EndTrack(&client, &point);
      }
      break;
    case 1:
      PanBy(point, TRUE);
      break;
    case 2:
      StepZoom(-1);
      break;
    case 3:
      StepZoom(+1);
      break;
    default:
      break;
  }
  Invalidate(FALSE);
  return 0;
}

int CTChart::EndTrack(CDC* pDC, const CPoint* pPoint) {
  if (m_nTrackKind == 1) {
    const int boxLeft = std::min(m_ptZoomAnchor.x, m_ptZoomCorner.x);
    const int boxRight = std::max(m_ptZoomAnchor.x, m_ptZoomCorner.x);
    if (m_ptZoomCorner.x > 0) {
      // Must come before the corner is reset, since the outline is removed by drawing it again
      // between the same two points.
      if (pDC != nullptr) DrawZoomBoxOutline(pDC);
      m_ptZoomCorner = CPoint(-1, -1);
    }
    if (boxRight - boxLeft > 100) ZoomToBox(boxLeft, boxRight);
  }
  m_ptZoomAnchor = CPoint(-1, -1);
  m_ptZoomCorner = CPoint(-1, -1);
  m_nTrackKind = 0;
  return CChartBase::EndTrack(pDC, pPoint);
}

LRESULT CTChart::OnRButtonDown(HWND, UINT, LPARAM) { return 0; }
LRESULT CTChart::OnLButtonDblClk(HWND, UINT, LPARAM) { return 0; }

LRESULT CTChart::OnRButtonUp(HWND, UINT, LPARAM lParam) {
  if (m_nTool != 0) return 0;
  const CPoint point = PointOf(lParam);
  // Mouse moves leave the cross-hair alone while the menu is up.
  m_bTracking = TRUE;
  // Done before the menu opens, because ShowContextMenu places itself at the hovered tick and the
  // Advanced Order command needs that tick afterwards.
  FindNearestTick(point);
  if (m_rcPrice.PtInRect(point)) {
    EraseCrossHair();
    DrawCrossHairOnWindow(m_pHovered != nullptr ? TickPoint(*m_pHovered) : point);
  }
  ShowContextMenu(point);
  Invalidate(FALSE);
  m_bTracking = FALSE;
  return 0;
}

LRESULT CTChart::OnMouseLeave(HWND, UINT, LPARAM) {
  m_bLeaveTracked = FALSE;
  m_bCursorOwned = FALSE;
  EraseCrossHair();
  if (!m_bMenuOpen) {
    HideTip();
    // The mouse is elsewhere: the refresh timer must not show the tooltip again over
    // whatever window it went to. The open menu's Advanced Order still needs the tick.
    m_pHovered = nullptr;
  }
  return 0;
}

void CTChart::ShowContextMenu(CPoint point) {
  if (m_hWnd == nullptr) return;
  const HINSTANCE previous = AfxGetResourceHandle();
  // Selects this module's resources for the two menu texts; the previous handle goes back at the
  // end, as other code in the process loads through it too.
  if (HMODULE own = ::GetModuleHandle(u"TickGraphModule"); own != nullptr) AfxSetResourceHandle(own);
  const CString selectSymbol = LoadResCString(kTextSelectSymbol);
  const CString advancedOrder = LoadResCString(kTextAdvancedOrder);
  // TrackPopupMenu handles messages until the menu closes, so timer and mouse-leave messages can
  // arrive in between. This flag makes the timer skip its repaint and OnMouseLeave keep the
  // hovered tick.
  m_bMenuOpen = TRUE;
  CPoint at = point;
  if (m_pHovered != nullptr) {
    const CPoint tick = TickPoint(*m_pHovered);
    if (m_rcPlot.PtInRect(tick)) at = tick;
  }
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kCmdSelectSymbol, selectSymbol);
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kCmdAdvancedOrder, advancedOrder);
  CPoint screen = at;
  ::ClientToScreen(m_hWnd, &screen);
  menu.TrackPopupMenu(TPM_LEFTBUTTON, screen.x + 2, screen.y + 2, CWnd::FromHandle(m_hWnd));
  menu.DestroyMenu();
  m_bMenuOpen = FALSE;
  AfxSetResourceHandle(previous);
}

// XOR aids on the window -------------------------------------------------------------------------

void CTChart::DrawCrossHairAt(CDC* pDC, CPoint point) {
  XorPen pen(pDC, m_crCross);
  pDC->MoveTo(m_rcPrice.left, point.y);
  pDC->LineTo(m_rcPrice.right, point.y);
  pDC->MoveTo(point.x, m_rcPrice.top);
  // The vertical line runs on through the volume pane, while the horizontal one stays within the
  // price pane.
  pDC->LineTo(point.x, m_rcVolume.bottom);
}

void CTChart::DrawCrossHairOnWindow(CPoint point) {
  if (m_hWnd == nullptr) return;
  CClientDC client(CWnd::FromHandle(m_hWnd));
  DrawCrossHairAt(&client, point);
  m_ptCross = point;
}

void CTChart::EraseCrossHair() {
  // A negative x means that no cross-hair is on the window. Without this test a second call would
  // draw the lines instead of removing them.
  if (m_ptCross.x < 0 || m_hWnd == nullptr) {
    m_ptCross = CPoint(-1, -1);
    return;
  }
  CClientDC client(CWnd::FromHandle(m_hWnd));
  DrawCrossHairAt(&client, m_ptCross);
  m_ptCross = CPoint(-1, -1);
}

void CTChart::DrawZoomBoxOutline(CDC* pDC) {
  XorPen pen(pDC, m_crZoomBox);
  CRect box(m_ptZoomAnchor, m_ptZoomCorner);
  // Lets the drag go in any direction: from (300, 200) to (100, 50) gives the box 100, 50 to 300,
  // 200.
  box.NormalizeRect();
  pDC->MoveTo(box.left, box.top);
  // LineTo leaves out its end pixel, so each corner is drawn once; drawn twice in XOR, it would
  // vanish from the outline.
  pDC->LineTo(box.right, box.top);
  pDC->LineTo(box.right, box.bottom);
  pDC->LineTo(box.left, box.bottom);
  pDC->LineTo(box.left, box.top);
}

void CTChart::TrackZoomBox(CPoint corner) {
  if (m_hWnd == nullptr) return;
  CClientDC client(CWnd::FromHandle(m_hWnd));
  // The old outline has to be removed while m_ptZoomCorner still holds the corner it was drawn
  // with.
  if (m_ptZoomCorner.x >= 0) DrawZoomBoxOutline(&client);
  m_ptZoomCorner = corner;
  DrawZoomBoxOutline(&client);
}
