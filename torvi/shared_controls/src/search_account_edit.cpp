#include "shared_controls/search_account_edit.h"

#include "mfc/message_map.h"
#include "ui/grid/filters/hdf_popup_frame.h"
#include "win32/input.h"

namespace {
constexpr int kAccountIdChars = 8;
}  // namespace

IMPLEMENT_DYNAMIC(CSearchAccountEdit, CMFCEditBrowseCtrl)

BEGIN_MESSAGE_MAP(CSearchAccountEdit, CMFCEditBrowseCtrl)
  ON_CONTROL_REFLECT(EN_CHANGE, &CSearchAccountEdit::OnChange)
  ON_CONTROL_REFLECT(EN_SETFOCUS, &CSearchAccountEdit::OnEnSetfocus)
  ON_CONTROL_REFLECT(EN_KILLFOCUS, &CSearchAccountEdit::OnEnKillfocus)
  ON_WM_CREATE()
  ON_WM_CHAR()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

CSearchAccountEdit::CSearchAccountEdit(int autoFill) : m_AutoFill(autoFill) {}

CSearchAccountEdit::~CSearchAccountEdit() {
  if (m_pPopupFrame != nullptr && ::IsWindow(m_pPopupFrame->GetSafeHwnd())) {
    m_pPopupFrame->DestroyWindow();
  }
}

void CSearchAccountEdit::PreSubclassWindow() {
  CMFCEditBrowseCtrl::PreSubclassWindow();
  ModifyStyle(0, ES_UPPERCASE);
  SendMessage(EM_LIMITTEXT, kAccountIdChars);
}

BOOL CSearchAccountEdit::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    if (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_UP) return TRUE;
    if (pMsg->wParam == VK_RETURN) OnEnterKeyDown();
  }
  return CMFCEditBrowseCtrl::PreTranslateMessage(pMsg);
}

void CSearchAccountEdit::SetTextQuietly(const CString& text) { SetWindowText(text); }

void CSearchAccountEdit::NotifyParent(UINT code) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code),
                      reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CSearchAccountEdit::SetAccount(const CString& id, const CString& name) {
  m_AccountId = id;
  m_AccountName = name;
  SetTextQuietly(id);
  NotifyParent(EN_ACCOUNT_ID_CHANGE);
}

void CSearchAccountEdit::ClearText() {
  SetAccount(CString(), CString());
  SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_KILLFOCUS),
              reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CSearchAccountEdit::OnAccountIDDoesnotExist() {
  m_AccountId.Empty();
  m_AccountName.Empty();
  SetTextQuietly(CString());
  NotifyParent(EN_ACCOUNT_ID_NOT_EXIST);
}

void CSearchAccountEdit::OnOnwerWindowsClose(std::vector<void*>& visitors) {
  m_OwnerClosing = 1;
  if (m_pPopupList != nullptr) visitors.push_back(m_pPopupList);
}

void CSearchAccountEdit::SetLang() {}

void CSearchAccountEdit::OnBrowse() {}

void CSearchAccountEdit::OnEnterKeyDown() {
  if (m_pPopupFrame != nullptr) m_pPopupFrame->ShowWindow(SW_HIDE);
}

void CSearchAccountEdit::OnChange() {}

void CSearchAccountEdit::OnEnSetfocus() {
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET);
}

bool CSearchAccountEdit::IsPopupFrame(CWnd* pWnd) {
  return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CHDFPopupFrame));
}

void CSearchAccountEdit::OnEnKillfocus() {
  if (IsPopupFrame(GetFocus())) return;
  if (m_pPopupFrame != nullptr) m_pPopupFrame->ShowWindow(SW_HIDE);
}

int CSearchAccountEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMFCEditBrowseCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  // Made by Create, the edit's state is set up only now: a limit given before is lost.
  SendMessage(EM_LIMITTEXT, kAccountIdChars);
  return 0;
}

void CSearchAccountEdit::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  // The first characters change how much of the box the browse button's frame leaves.
  if (GetWindowTextLength() < 2) Invalidate(TRUE);
  Default();
}

void CSearchAccountEdit::OnLButtonDown(UINT nFlags, CPoint point) {
  if (GetFocus() != this) SetFocus();
  CMFCEditBrowseCtrl::OnLButtonDown(nFlags, point);
}
