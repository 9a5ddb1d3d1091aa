#include "mfc/dc.h"
#include "shared_controls/combo_box_ext.h"
#include "win32/commctrl.h"
#include "win32/cursor.h"
#include "win32/message_queue.h"
#include "win32/timer.h"

namespace {

constexpr UINT_PTR kHideTimer = 1;
constexpr UINT kHideDelayMs = 80;

}  // namespace

CComboBoxExtList::~CComboBoxExtList() {
  if (m_hTooltip != nullptr) ::DestroyWindow(m_hTooltip);
}

void CComboBoxExtList::PreSubclassWindow() {
  CListBox::PreSubclassWindow();
  m_hTooltip =
      ::CreateWindowExW(WS_EX_TOPMOST, u"tooltips_class32", nullptr, TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, nullptr, nullptr);
  if (m_hTooltip == nullptr) return;
  m_toolInfo.cbSize = sizeof(m_toolInfo);
  m_toolInfo.uFlags = TTF_TRACK | TTF_TRANSPARENT;
  m_toolInfo.hwnd = m_hWnd;
  m_toolInfo.lpszText = const_cast<LPWSTR>(m_strTip.GetString());
  ::SendMessageW(m_hTooltip, TTM_SETMAXTIPWIDTH, 0, 0x7FFF);
  ::SendMessageW(m_hTooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&m_toolInfo));
}

void CComboBoxExtList::HideTip() {
  if (m_hTooltip != nullptr)
    ::SendMessageW(m_hTooltip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&m_toolInfo));
  m_bTipShown = 0;
}

LRESULT CComboBoxExtList::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The combo selects an item only when the edit text equals it, never on a prefix.
  if (message == LB_FINDSTRING) message = LB_FINDSTRINGEXACT;
  const LRESULT result = CListBox::WindowProc(message, wParam, lParam);
  if (message == WM_MOUSEMOVE) {
    OnMouseMoved(CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))));
  } else if (message == WM_TIMER && wParam == kHideTimer) {
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(cursor) || !IsWindowVisible()) {
      KillTimer(kHideTimer);
      HideTip();
      m_nHovered = -1;
    }
  }
  return result;
}

void CComboBoxExtList::OnMouseMoved(CPoint point) {
  if (m_pOwner == nullptr || m_nTooltips == 0 || m_hTooltip == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (!client.PtInRect(point)) {
    HideTip();
    m_nHovered = -1;
    SetTimer(kHideTimer, kHideDelayMs, nullptr);
    return;
  }
  const LRESULT hit = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  const int item = static_cast<int>(LOWORD(hit));
  if (HIWORD(hit) != 0 || item == m_nHovered) return;
  m_nHovered = item;
  m_bTipShown = 0;
  CString text;
  if (m_nInfoMode) {
    m_pOwner->GetLBInfo(item, text);
  } else {
    GetText(item, text);
  }
  CRect rect;
  GetItemRect(item, &rect);
  ClientToScreen(&rect);
  const auto show = [&](int x, int y) {
    m_strTip = text;
    m_toolInfo.lpszText = const_cast<LPWSTR>(m_strTip.GetString());
    ::SendMessageW(m_hTooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&m_toolInfo));
    ::SendMessageW(m_hTooltip, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
    ::SendMessageW(m_hTooltip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&m_toolInfo));
    m_bTipShown = 1;
  };
  if (m_nInfoMode) {
    if (m_pOwner->GetLBShowItemTooltipState(item) != 0 && !text.IsEmpty()) {
      show(m_nTooltipAtLeft ? rect.left : rect.right + 1, rect.top);
      return;
    }
  } else {
    CClientDC dc(this);
    CFont* old = dc.SelectObject(GetFont());
    const int width = dc.GetTextExtent(text).cx;
    dc.SelectObject(old);
    if (width > rect.Width() - 3) {
      show(rect.left, rect.top);
      return;
    }
  }
  HideTip();
  SetTimer(kHideTimer, kHideDelayMs, nullptr);
}
