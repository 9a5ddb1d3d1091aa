#include "mfc/docking/pane_dialog.h"

#include "child_dialog.h"

#include "mfc/docking/docking_manager.h"
#include "mfc/message_map.h"
#include "mfc/resources.h"
#include "win32/dialog_box.h"
#include "win32/dialog_message.h"
#include "win32/input.h"

namespace {

// The pane's own message map takes everything; the dialog procedure only answers.
INT_PTR CALLBACK PaneDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

IMPLEMENT_SERIAL(CPaneDialog, CDockablePane, VERSIONABLE_SCHEMA | 1)

BEGIN_MESSAGE_MAP(CPaneDialog, CDockablePane)
  ON_MESSAGE(WM_INITDIALOG, &CPaneDialog::HandleInitDialog)
END_MESSAGE_MAP()

CPaneDialog::CPaneDialog() = default;

CPaneDialog::~CPaneDialog() = default;

BOOL CPaneDialog::Create(LPCWSTR lpszWindowName, CWnd* pParentWnd, BOOL bHasGripper, UINT nIDTemplate, UINT nStyle,
                         UINT nID, DWORD dwTabbedStyle, DWORD dwControlBarStyle) {
  m_nIDTemplate = nIDTemplate;
  return Create(lpszWindowName, pParentWnd, bHasGripper, MAKEINTRESOURCEW(nIDTemplate), nStyle, nID, dwTabbedStyle,
                dwControlBarStyle);
}

BOOL CPaneDialog::Create(LPCWSTR lpszWindowName, CWnd* pParentWnd, BOOL bHasGripper, LPCWSTR lpszTemplateName,
                         UINT nStyle, UINT nID, DWORD dwTabbedStyle, DWORD dwControlBarStyle) {
  if (pParentWnd == nullptr) return FALSE;
  m_bHasGripper = bHasGripper;
  m_dwTabbedStyle = dwTabbedStyle;
  m_dwControlBarStyle = dwControlBarStyle;
  m_dwStyle = nStyle & CBRS_ALL;
  if (m_dwEnabledAlignment == 0) m_dwEnabledAlignment = CBRS_ALIGN_ANY;
  // A child dialog: the template's frame belongs to the pane's container.
  if (!mfc::detail::CreateChildDialog(this, lpszTemplateName, pParentWnd,
                                      (nStyle & ~static_cast<DWORD>(CBRS_ALL)) | WS_CLIPSIBLINGS, 0, lpszWindowName,
                                      &PaneDialogProc, &m_sizeDialog)) {
    return FALSE;
  }
  SetDlgCtrlID(static_cast<int>(nID));
  m_bRecentVisibleState = (GetStyle() & WS_VISIBLE) != 0;
  if (CDockingManager* manager = AFXGetDockingManager(pParentWnd)) manager->AddPane(this);
  return TRUE;
}

LRESULT CPaneDialog::HandleInitDialog(WPARAM, LPARAM) {
  UpdateData(FALSE);
  return TRUE;
}

CSize CPaneDialog::CalcFixedLayout(BOOL, BOOL) { return CSize(m_sizeDialog.cx, m_sizeDialog.cy + GetCaptionHeight()); }

BOOL CPaneDialog::PreTranslateMessage(MSG* pMsg) {
  if (CDockablePane::PreTranslateMessage(pMsg)) return TRUE;
  const bool key = pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
  // Tab and the arrows move between the pane's controls; other keys belong to them.
  const bool navigation = pMsg->wParam == VK_TAB || (pMsg->wParam >= VK_LEFT && pMsg->wParam <= VK_DOWN);
  if (key && pMsg->message == WM_KEYDOWN && navigation && ::IsChild(m_hWnd, pMsg->hwnd)) {
    return ::IsDialogMessageW(m_hWnd, pMsg);
  }
  return FALSE;
}
