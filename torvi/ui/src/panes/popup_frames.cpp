#include "ui/panes/popup_frames.h"

#include "mfc/archive.h"
#include "mfc/docking/docking_manager.h"
#include "placement_archive.h"
#include "ui/panes/rc_pane_dialog.h"
#include "win32/cursor.h"
#include "win32/system_metrics.h"
#include "win32/window_position.h"

namespace {

constexpr UINT kSetQuietly = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSENDCHANGING;

void SetWindowRectQuietly(HWND window, const CRect& rect) {
  ::SetWindowPos(window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), kSetQuietly);
}

}  // namespace

IMPLEMENT_SERIAL(CPopupPaneCaptionFrameWnd, CPaneFrameWnd, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CPopupPaneCaptionNoResizeableSizeFrameWnd, CPopupPaneCaptionFrameWnd, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CPopupPaneCaptionStableSizeFrameWnd, CPopupPaneCaptionNoResizeableSizeFrameWnd, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CPopupPaneCaptionNotReSizeFrameWnd, CPopupPaneCaptionNoResizeableSizeFrameWnd, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CPopupPaneNotCaptionFrameWnd, CPopupPaneCaptionFrameWnd, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CPopupPaneCloseIsHidenFrameWnd, CPopupPaneCaptionFrameWnd, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_SERIAL(CPopupPaneCaptionV2FrameWnd, CPopupPaneCaptionFrameWnd, VERSIONABLE_SCHEMA | 3)

CPopupPaneCaptionFrameWnd::CPopupPaneCaptionFrameWnd() = default;
CPopupPaneCaptionFrameWnd::~CPopupPaneCaptionFrameWnd() = default;

DWORD CPopupPaneCaptionFrameWnd::GetAddedStyle() const { return WS_OVERLAPPEDWINDOW; }

BOOL CPopupPaneCaptionFrameWnd::Create(LPCWSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                                       CCreateContext* pContext) {
  return CreateEx(0, lpszWindowName, dwStyle | GetAddedStyle(), rect, pParentWnd, pContext);
}

BOOL CPopupPaneCaptionFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CPaneFrameWnd::PreCreateWindow(cs)) return FALSE;
  cs.style &= ~WS_DISABLED;
  return TRUE;
}

LRESULT CPopupPaneCaptionFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // A resize takes effect in one step, when the mouse is released.
    case WM_ENTERSIZEMOVE:
      GetWindowRect(&m_rectStart);
      m_rectTrack = m_rectStart;
      SetWindowRectQuietly(m_hWnd, m_rectStart);
      return 0;
    case WM_SIZING: {
      auto* proposed = reinterpret_cast<RECT*>(lParam);
      m_rectTrack = *proposed;
      *proposed = m_rectStart;
      return TRUE;
    }
    case WM_MOVING:
      m_rectTrack = *reinterpret_cast<const RECT*>(lParam);
      return TRUE;
    case WM_EXITSIZEMOVE:
      SetWindowRectQuietly(m_hWnd, m_rectTrack);
      break;
    case WM_NCCALCSIZE:
    case WM_NCHITTEST:
    case WM_NCPAINT:
    case WM_ERASEBKGND:
      return DefWindowProc(message, wParam, lParam);
    case WM_KEYDOWN:
      return 0;
    case WM_CLOSE:
      if (m_bClosing) return 0;
      m_bClosing = TRUE;
      break;
    default:
      break;
  }
  return CPaneFrameWnd::WindowProc(message, wParam, lParam);
}

void CPopupPaneCaptionFrameWnd::SerializePlacement(CArchive& ar) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (ar.IsStoring()) {
    GetWindowPlacement(&placement);
    widget_panes::StorePlacement(ar, placement, widget_panes::PlacementOrder::kWindowsRecord);
    return;
  }
  widget_panes::LoadPlacement(ar, placement, widget_panes::PlacementOrder::kWindowsRecord);
  // The docking manager shows the frame once its pane is back in it.
  placement.showCmd = SW_HIDE;
  SetWindowPlacement(&placement);
}

void CPopupPaneCaptionFrameWnd::Serialize(CArchive& ar) {
  CPaneFrameWnd::Serialize(ar);
  SerializePlacement(ar);
}

CPopupPaneCaptionNoResizeableSizeFrameWnd::CPopupPaneCaptionNoResizeableSizeFrameWnd() = default;
CPopupPaneCaptionNoResizeableSizeFrameWnd::~CPopupPaneCaptionNoResizeableSizeFrameWnd() = default;

DWORD CPopupPaneCaptionNoResizeableSizeFrameWnd::GetAddedStyle() const {
  return WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
}

CRect CPopupPaneCaptionNoResizeableSizeFrameWnd::RectWithoutFrame() const {
  CRect rect;
  GetWindowRect(&rect);
  rect.right -= 2 * GetSystemMetrics(SM_CXBORDER);
  rect.bottom -= GetSystemMetrics(SM_CYBORDER) + GetSystemMetrics(SM_CYCAPTION);
  return rect;
}

void CPopupPaneCaptionNoResizeableSizeFrameWnd::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    StoreFrameRecord(ar, RectWithoutFrame());
  } else {
    LoadFrameRecord(ar, 0);
  }
  SerializePlacement(ar);
}

void CPopupPaneCaptionNoResizeableSizeFrameWnd::SaveRecentFloatingState() {
  // A minimised frame's rectangle is not the one to reopen at.
  if (m_hWnd == nullptr || IsIconic()) return;
  m_rectRecentFloatingRect = RectWithoutFrame();
  auto* pane = DYNAMIC_DOWNCAST(CBasePane, GetPane());
  if (pane == nullptr) return;
  pane->m_recentDockInfo.m_rectRecentFloatingRect = m_rectRecentFloatingRect;
  POINT cursor{};
  ::GetCursorPos(&cursor);
  pane->ScreenToClient(&cursor);
  pane->m_ptClientHotSpot = cursor;
}

void CPopupPaneCaptionNoResizeableSizeFrameWnd::TakeTemplateSize(const CRCPaneDialog* pDialog) {
  const CSize size = pDialog->GetDialogResourceSize();
  if (size == CSize(0, 0) || m_hWnd == nullptr) return;
  // The frame's own caption and borders, as the window system draws them, so that the
  // client area holds the whole form.
  CRect window;
  CRect client;
  GetWindowRect(&window);
  GetClientRect(&client);
  SetWindowPos(nullptr, 0, 0, size.cx + window.Width() - client.Width(), size.cy + window.Height() - client.Height(),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CPopupPaneCaptionStableSizeFrameWnd::CPopupPaneCaptionStableSizeFrameWnd() = default;
CPopupPaneCaptionStableSizeFrameWnd::~CPopupPaneCaptionStableSizeFrameWnd() = default;

void CPopupPaneCaptionStableSizeFrameWnd::SetDockState(CDockingManager* pDockManager) {
  CPaneFrameWnd::SetDockState(pDockManager);
  if (const auto* dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, GetPane())) TakeTemplateSize(dialog);
}

CPopupPaneCaptionNotReSizeFrameWnd::CPopupPaneCaptionNotReSizeFrameWnd() = default;
CPopupPaneCaptionNotReSizeFrameWnd::~CPopupPaneCaptionNotReSizeFrameWnd() = default;

void CPopupPaneCaptionNotReSizeFrameWnd::SetDockState(CDockingManager* pDockManager) {
  CRCPaneDialog* dialog = nullptr;
  if (GetRestoredPaneID() != 0 && pDockManager != nullptr) {
    dialog = DYNAMIC_DOWNCAST(CRCPaneDialog, pDockManager->FindPaneByID(GetRestoredPaneID(), TRUE));
  }
  if (dialog == nullptr || dialog->GetDialogResourceSize() == CSize(0, 0)) {
    CPaneFrameWnd::SetDockState(pDockManager);
    return;
  }
  const CPaneFrameWnd* previous = dialog->GetParentMiniFrame(TRUE);
  const bool was_stable = previous != nullptr && previous->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  CPaneFrameWnd::SetDockState(pDockManager);
  if (was_stable) TakeTemplateSize(dialog);
}

CPopupPaneNotCaptionFrameWnd::CPopupPaneNotCaptionFrameWnd() = default;
CPopupPaneNotCaptionFrameWnd::~CPopupPaneNotCaptionFrameWnd() = default;

CPopupPaneCloseIsHidenFrameWnd::CPopupPaneCloseIsHidenFrameWnd() = default;
CPopupPaneCloseIsHidenFrameWnd::~CPopupPaneCloseIsHidenFrameWnd() = default;

LRESULT CPopupPaneCloseIsHidenFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) return CPaneFrameWnd::WindowProc(message, wParam, lParam);
  return CPopupPaneCaptionFrameWnd::WindowProc(message, wParam, lParam);
}

CPopupPaneCaptionV2FrameWnd::CPopupPaneCaptionV2FrameWnd() = default;
CPopupPaneCaptionV2FrameWnd::~CPopupPaneCaptionV2FrameWnd() = default;

LRESULT CPopupPaneCaptionV2FrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCLBUTTONDOWN) return DefWindowProc(message, wParam, lParam);
  if (message == WM_NCACTIVATE) return CPaneFrameWnd::WindowProc(message, wParam, lParam);
  return CPopupPaneCaptionFrameWnd::WindowProc(message, wParam, lParam);
}
