/*
 * Works a filter window that is either a text box (mode 0) or a list of check boxes (mode 1).
 * Values have to be added before creation, because OnInitDialog builds one box per value and
 * measures the list. ShowFilter prepares the controls for the mode; losing activation hides the
 * window, stores the choice and posts a result to m_hNotifyWnd.
 */
#include "admin/filter_dlg.h"

#include <algorithm>

#include "mfc/message_map.h"
#include "win32/gdi.h"
#include "win32/time_ticks.h"

IMPLEMENT_DYNAMIC(CFilterDlg, CDialog)

BEGIN_MESSAGE_MAP(CFilterDlg, CDialog)
  ON_WM_ACTIVATE()
  ON_WM_SIZE()
END_MESSAGE_MAP()

CFilterDlg::CFilterDlg(CWnd* pParent) : CDialog(kTemplateId, pParent) {}

CFilterDlg::~CFilterDlg() = default;

BOOL CFilterDlg::Create(CWnd* pParent) { return CDialog::Create(kTemplateId, pParent); }

void CFilterDlg::AddValue(const CString& value) { m_setValues.insert(value); }

BOOL CFilterDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_editText.SubclassDlgItem(kEdit, this);
  m_fontList.CreatePointFont(85, u"Arial");
  if (m_nMode == 0) {
    m_editText.SetWindowText(m_strText);
    m_editText.ShowWindow(SW_SHOW);
  } else {
    m_editText.ShowWindow(SW_HIDE);
  }
  int widest = 0;
  for (const CString& value : m_setValues) {
    auto check = std::make_unique<CButton>();
    if (!check->Create(value, WS_CHILD | BS_AUTOCHECKBOX | BS_LEFT | BS_VCENTER, CRect(0, 0, 0, 0), this, 0)) continue;
    check->SetCheck(BST_CHECKED);
    check->SetFont(&m_fontList);
    CClientDC dc(check.get());
    CFont* previous = dc.SelectObject(&m_fontList);
    widest = std::max(widest, static_cast<int>(dc.GetTextExtent(value).cx));
    dc.SelectObject(previous);
    m_vecChecks.push_back(std::move(check));
  }
  // Each row takes 25 pixels, so three values give a height of 80, with the last box ending at 75.
  m_nListWidth = widest + 30;
  m_nListHeight = static_cast<int>(m_vecChecks.size()) * 25 + 5;
  return TRUE;
}

void CFilterDlg::ShowFilter(const CString& text) {
  m_strText = text;
  if (m_nMode == 1) {
    if (m_editText.GetSafeHwnd() != nullptr) m_editText.ShowWindow(SW_HIDE);
    for (const auto& check : m_vecChecks) {
      CString value;
      check->GetWindowText(value);
      // A value not recorded as unchecked shows as checked.
      check->SetCheck(m_setUnchecked.count(value) != 0 ? BST_UNCHECKED : BST_CHECKED);
      check->ShowWindow(SW_SHOW);
    }
    CRect rect;
    GetWindowRect(&rect);
    // MoveWindow takes parent coordinates for a child window but screen coordinates for a
    // top-level one.
    if (CWnd* parent = GetParent(); parent != nullptr && (GetStyle() & WS_CHILD) != 0) parent->ScreenToClient(&rect);
    MoveWindow(rect.left, rect.top, m_nListWidth, m_nListHeight);
  } else {
    for (const auto& check : m_vecChecks) check->ShowWindow(SW_HIDE);
    if (m_editText.GetSafeHwnd() != nullptr) {
      m_editText.SetWindowText(text);
      m_editText.ShowWindow(SW_SHOW);
    }
  }
  CRect client;
  GetClientRect(&client);
  // Laid out by hand because a window whose size did not change gets no WM_SIZE.
  OnSize(SIZE_RESTORED, client.Width(), client.Height());
}

void CFilterDlg::OnSize(UINT nType, int cx, int cy) {
  CDialog::OnSize(nType, cx, cy);
  if (m_nMode == 0) {
    if (m_editText.GetSafeHwnd() != nullptr) m_editText.MoveWindow(0, 0, cx, cy);
    return;
  }
  for (std::size_t i = 0; i < m_vecChecks.size(); ++i) {
    m_vecChecks[i]->MoveWindow(5, 5 + 25 * static_cast<int>(i), m_nListWidth, 20);
  }
}

void CFilterDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CDialog::OnActivate(nState, pWndOther, bMinimized);
  if (nState != WA_INACTIVE) return;
  const DWORD now = GetTickCount();
  // Unsigned subtraction stays right when the tick count wraps: 0x10 minus 0xFFFFFFF0 is 32. A
  // deactivation inside the pause neither hides the window nor posts, yet it restarts the pause.
  const bool too_soon = m_bDeactivatedBefore && now - m_dwLastDeactivate < kDeactivationPause;
  m_dwLastDeactivate = now;
  m_bDeactivatedBefore = true;
  if (too_soon) return;
  ShowWindow(SW_HIDE);
  if (m_nMode == 1) {
    m_setUnchecked.clear();
    for (const auto& check : m_vecChecks) {
      if (check->GetCheck() == BST_CHECKED) continue;
      CString value;
      check->GetWindowText(value);
      m_setUnchecked.insert(value);
    }
    // Minus one marks a check-list result; the choice itself is in m_setUnchecked.
    if (m_hNotifyWnd != nullptr) ::PostMessageW(m_hNotifyWnd, kResultMessage, static_cast<WPARAM>(-1), 0);
    return;
  }
  // The message below carries a pointer to this member, not a copy, so the dialog must live until
  // the message is handled.
  m_editText.GetWindowText(m_strText);
  if (m_hNotifyWnd != nullptr) {
    ::PostMessageW(m_hNotifyWnd, kResultMessage, static_cast<WPARAM>(m_nListID), reinterpret_cast<LPARAM>(&m_strText));
  }
}
