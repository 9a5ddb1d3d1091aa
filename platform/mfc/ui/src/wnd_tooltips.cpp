// CWnd's tooltips: EnableToolTips, OnToolHitTest and the relay of mouse messages to the
// thread's tooltip control.
#include "mfc/common_controls.h"
#include "mfc/wnd.h"
#include "thread_state.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"

namespace {

bool IsMouseMessage(UINT message) {
  return (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) || message == WM_NCMOUSEMOVE;
}

CToolTipCtrl* ThreadToolTip(CWnd* owner) {
  auto& state = mfc::detail::CurrentThreadState();
  // The tip is owned by a top-level window and goes with it; a new one then takes over.
  if (state.toolTip != nullptr && !::IsWindow(state.toolTip->m_hWnd)) {
    state.toolTip.reset();
    state.toolOwner = nullptr;
    state.toolHit = -1;
  }
  if (state.toolTip == nullptr) {
    auto* tip = new CToolTipCtrl;
    if (!tip->Create(owner->GetTopLevelParent(), TTS_ALWAYSTIP)) {
      delete tip;
      return nullptr;
    }
    state.toolTip = std::unique_ptr<CWnd, void (*)(CWnd*)>(tip, [](CWnd* window) {
      if (::IsWindow(window->m_hWnd)) window->DestroyWindow();
      delete window;
    });
  }
  return static_cast<CToolTipCtrl*>(state.toolTip.get());
}

void RemoveCurrentTool(CToolTipCtrl* tip) {
  auto& state = mfc::detail::CurrentThreadState();
  if (state.toolOwner == nullptr) return;
  TOOLINFOW old{};
  old.cbSize = sizeof(old);
  old.hwnd = state.toolOwner;
  old.uId = state.toolId;
  tip->SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&old));
  state.toolOwner = nullptr;
  state.toolHit = -1;
}

}  // namespace

BOOL CWnd::EnableToolTips(BOOL bEnable) {
  const BOOL was = m_bToolTips;
  m_bToolTips = bEnable;
  auto& state = mfc::detail::CurrentThreadState();
  if (!bEnable && state.toolTip != nullptr && state.toolOwner == m_hWnd) {
    RemoveCurrentTool(static_cast<CToolTipCtrl*>(state.toolTip.get()));
  }
  return was;
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFOW* pTI) const {
  HWND child = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE);
  if (child == nullptr || child == m_hWnd) return -1;
  const int id = ::GetDlgCtrlID(child);
  if (id == 0 || id == -1) return -1;
  if (pTI != nullptr) {
    pTI->hwnd = m_hWnd;
    pTI->uId = reinterpret_cast<UINT_PTR>(child);
    pTI->uFlags |= TTF_IDISHWND;
    pTI->lpszText = LPSTR_TEXTCALLBACKW;
    if ((::SendMessageW(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) == 0) pTI->uFlags |= TTF_CENTERTIP;
  }
  return id;
}

void CWnd::FilterToolTipMessage(MSG* pMsg) {
  if (!IsMouseMessage(pMsg->message) || pMsg->hwnd == nullptr) return;
  CToolTipCtrl* tip = ThreadToolTip(this);
  if (tip == nullptr) return;
  CPoint point(static_cast<LPARAM>(pMsg->lParam));
  if (pMsg->message == WM_NCMOUSEMOVE) {
    ::ScreenToClient(m_hWnd, &point);
  } else {
    ::MapWindowPoints(pMsg->hwnd, m_hWnd, &point, 1);
  }
  TOOLINFOW ti{};
  ti.cbSize = sizeof(ti);
  const INT_PTR hit = OnToolHitTest(point, &ti);
  auto& state = mfc::detail::CurrentThreadState();
  if (hit != state.toolHit || ti.hwnd != state.toolOwner) {
    RemoveCurrentTool(tip);
    if (hit != -1) {
      if ((ti.uFlags & TTF_IDISHWND) == 0 && ti.rect.right == ti.rect.left) GetClientRect(&ti.rect);
      tip->SendMessage(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
      state.toolOwner = ti.hwnd;
      state.toolId = ti.uId;
      state.toolHit = hit;
    }
  }
  if (hit != -1) tip->RelayEvent(pMsg);
}
