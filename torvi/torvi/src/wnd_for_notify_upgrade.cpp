#include "torvi/wnd_for_notify_upgrade.h"

#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "win32/shell.h"
#include "win32/window.h"

BEGIN_MESSAGE_MAP(CWndForNotifyUpgrade, CDialog)
  ON_MESSAGE(WM_UPDATER_CLOSE_REQUEST, &CWndForNotifyUpgrade::OnUpdaterCloseRequest)
END_MESSAGE_MAP()

CWndForNotifyUpgrade::CWndForNotifyUpgrade() = default;

bool CWndForNotifyUpgrade::CreateFor(CWnd* owner) {
  if (!Create(IDD_ABOUTBOX, owner)) return false;
  m_pOwner = owner;
  ShowWindow(SW_HIDE);
  SetWindowText(kTitle);
  return true;
}

LRESULT CWndForNotifyUpgrade::OnUpdaterCloseRequest(WPARAM wparam, LPARAM lparam) {
  if (m_pOwner != nullptr && ::IsWindow(m_pOwner->GetSafeHwnd())) {
    m_pOwner->PostMessage(WM_UPDATER_CLOSE_REQUEST, wparam, lparam);
  }
  return 0;
}
