/*
 * Provides the borderless-looking popup window that hosts the filter dialogs and keeps it inside
 * the monitor's work area. Creation and each resize recompute the position from the stored origin.
 * Losing activation hides the window instead of destroying it, then calls the optional handler, so
 * the same popup can be shown again.
 */
#include "ui/grid/filters/hdf_popup_frame.h"

#include <algorithm>

#include "mfc/afxwin.h"
#include "mfc/exception.h"
#include "win32/cursor.h"
#include "win32/monitor.h"
#include "win32/system_metrics.h"

IMPLEMENT_DYNCREATE(CHDFPopupFrame, CMiniFrameWnd)

BEGIN_MESSAGE_MAP(CHDFPopupFrame, CMiniFrameWnd)
  ON_WM_CREATE()
  ON_WM_SIZE()
  ON_WM_PAINT()
  ON_WM_ACTIVATE()
  ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

CRect WorkAreaNear(CPoint point) {
  MONITORINFO info{};
  // GetMonitorInfo fails unless cbSize is set; on failure the primary monitor's work area is used.
  info.cbSize = sizeof(info);
  if (HMONITOR monitor = MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST);
      monitor != nullptr && GetMonitorInfo(monitor, &info)) {
    return CRect(info.rcWork);
  }
  CRect work;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

// Keeps `origin` within [low, high], and the extent that follows it too.
int Clamp(int origin, int extent, int low, int high) {
  // The inner max keeps the upper limit from dropping below the lower one, for which std::clamp is
  // undefined. Example: origin 1900, extent 200 and high 1920 would end at 2100, so the origin
  // becomes 1920 - 200 - 1 = 1719.
  origin = std::clamp(origin, low, std::max(low, high));
  if (origin + extent > high) origin = high - extent - 1;
  return origin;
}

}  // namespace

CHDFPopupFrame::CHDFPopupFrame() = default;

BOOL CHDFPopupFrame::Create(CWnd* pParent, int /*nUnused1*/, int /*nUnused2*/) {
  if (pParent == nullptr) AfxThrowInvalidArgException();
  LPCWSTR windowClass =
      AfxRegisterWndClass(CS_SAVEBITS, LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  // Takes over just the right-to-left layout bit from the parent's extended style.
  const DWORD exStyle = pParent->GetExStyle() & WS_EX_LAYOUTRTL;
  return CWnd::CreateEx(exStyle, windowClass, u"", WS_POPUP | WS_CLIPSIBLINGS | WS_BORDER, CRect(0, 0, 0, 0), pParent,
                        0);
}

int CHDFPopupFrame::OnCreate(LPCREATESTRUCT /*lpCreateStruct*/) {
  if (Default() == -1) return -1;
  RecalcLayout();
  return 0;
}

void CHDFPopupFrame::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) {
  Default();
  RecalcLayout();
}

// Stores the corrected origin as well as applying it, so later calls start from the adjusted
// place. SWP_NOSIZE keeps this move from causing another WM_SIZE and so another call.
void CHDFPopupFrame::RecalcLayout() {
  const CRect work = WorkAreaNear(CPoint(m_nOriginX, m_nOriginY));
  CRect client;
  GetClientRect(&client);
  m_nOriginX = Clamp(m_nOriginX, client.Width(), work.left, work.right);
  m_nOriginY = Clamp(m_nOriginY, client.Height(), work.top, work.bottom);
  SetWindowPos(nullptr, m_nOriginX, m_nOriginY, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void CHDFPopupFrame::DrawFrameBorder(CDC* pDC, CRect rect) const { pDC->Draw3dRect(&rect, RGB(0, 0, 0), RGB(0, 0, 0)); }

void CHDFPopupFrame::DoPaint(CDC* pDC) const {
  CRect client;
  GetClientRect(&client);
  DrawFrameBorder(pDC, client);
}

void CHDFPopupFrame::OnPaint() {
  CPaintDC dc(this);
  DoPaint(&dc);
}

void CHDFPopupFrame::OnActivate(UINT nState, CWnd* /*pWndOther*/, BOOL /*bMinimized*/) {
  Default();
  if (nState != WA_INACTIVE) return;
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (m_InActiveHandler) m_InActiveHandler();
}

// Swallows WM_CLOSE, whose default handling would destroy the window.
void CHDFPopupFrame::OnClose() {}
