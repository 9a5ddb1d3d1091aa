#include "shared_controls/request_rest.h"

#include "mfc/cmd_target.h"
#include "mfc/wnd.h"

CRequestRest::CRequestRest(CWnd& pane, UINT button, UINT_PTR timer)
    : m_Pane(pane), m_nButton(button), m_nTimer(timer) {}

void CRequestRest::Begin() {
  m_bResting = true;
  if (CWnd* button = m_Pane.GetDlgItem(static_cast<int>(m_nButton))) button->EnableWindow(FALSE);
  if (m_nLeft == 0) m_Pane.SetTimer(m_nTimer, 1000, nullptr);
  m_nLeft = kSeconds;
}

void CRequestRest::End() {
  m_bResting = false;
  m_nLeft = 0;
  if (m_Pane.GetSafeHwnd() == nullptr) return;
  m_Pane.KillTimer(m_nTimer);
  if (CWnd* button = m_Pane.GetDlgItem(static_cast<int>(m_nButton))) button->EnableWindow(TRUE);
}

bool CRequestRest::OnTimer(UINT_PTR id) {
  if (id != m_nTimer) return false;
  if (--m_nLeft <= 0) End();
  return true;
}

void CRequestRest::Update(CCmdUI* cmd) const { cmd->Enable(!m_bResting); }
