/*
 * Lets a user type, look up or pick an account id in an edit with a drop-down list. Typing goes
 * through OnChange to the popup list, while Enter or loss of focus goes through CommitText to a
 * look-up, whose answer returns in OnLookedUp. That either stores the account or clears it, and
 * tells the parent through a WM_COMMAND code. Text set by the code itself passes through
 * SetTextQuietly, so it does not count as typing. Most steps do nothing until the popup list has
 * been created.
 */
#include "shared_controls/search_account_edit.h"

#include <memory>

#include "mfc/message_map.h"
#include "shared_controls/account_id_history.h"
#include "shared_controls/search_account_popup_list.h"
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

// The list goes before the frame because it is created inside the frame's window.
CSearchAccountEdit::~CSearchAccountEdit() {
  if (m_pPopupList != nullptr && ::IsWindow(m_pPopupList->GetSafeHwnd())) m_pPopupList->DestroyWindow();
  m_pPopupList.reset();
  // The frame is a pop-up owned by this edit's top-level window, and deletes itself when its
  // window goes: that may have happened with the top-level window before this destructor.
  if (m_pPopupFrame != nullptr && CWnd::FromHandlePermanent(m_hPopupFrame) == m_pPopupFrame) {
    m_pPopupFrame->DestroyWindow();
  }
}

void CSearchAccountEdit::CreateSearchAccountWindow() {
  // Both PreSubclassWindow and OnCreate come here, so an existing list ends the second call.
  if (m_pPopupList != nullptr || GetSafeHwnd() == nullptr) return;
  auto* frame = new CHDFPopupFrame;
  // A frame deletes itself when its window cannot be made.
  if (!frame->Create(this, 0, 0)) return;
  // The handle is kept beside the pointer so that the destructor can ask MFC whether this frame
  // still exists without touching an object that may have deleted itself.
  m_pPopupFrame = frame;
  m_hPopupFrame = frame->GetSafeHwnd();
  auto list = std::make_unique<CSearchAccountPopupList>();
  // The callback captures this edit, which also owns the list and takes it down in its destructor.
  if (!list->Create(frame,
                    [this](bool found, const CString& id, const CString& name) { OnLookedUp(found, id, name); })) {
    return;
  }
  m_pPopupList = std::move(list);
  CRect client;
  m_pPopupList->GetWindowRect(&client);
  // The frame is two pixels larger each way and the list sits at 1,1, leaving a one-pixel border:
  // a 200 by 150 list gets a 202 by 152 frame.
  frame->SetWindowPos(nullptr, 0, 0, client.Width() + 2, client.Height() + 2, SWP_NOZORDER | SWP_NOACTIVATE);
  m_pPopupList->SetWindowPos(nullptr, 1, 1, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  frame->ShowWindow(SW_HIDE);
}

void CSearchAccountEdit::ShowPopupFrame() {
  if (m_pPopupFrame == nullptr) return;
  CRect rect;
  GetWindowRect(&rect);
  // Opens at the lower left corner of the edit. SWP_NOACTIVATE leaves the focus in the edit, so
  // typing can go on.
  m_pPopupFrame->SetWindowPos(nullptr, rect.left, rect.bottom, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
}

void CSearchAccountEdit::OnLookedUp(bool found, const CString& id, const CString& name) {
  if (found) {
    SetAccount(id, name);
  } else {
    OnAccountIDDoesnotExist();
  }
}

void CSearchAccountEdit::CommitText() {
  if (m_pPopupList == nullptr) return;
  CString text;
  GetWindowText(text);
  if (text.IsEmpty() || text == m_AccountId) return;
  // Padding comes before the second comparison: with auto-fill, "12ab" becomes "000012AB", and
  // "1234" may turn out to be the current "00001234". Then the full id is shown again and no
  // look-up starts.
  if (IsAutoFill()) {
    while (text.GetLength() < kAccountIdChars) text.Insert(0, u'0');
  }
  text.MakeUpper();
  SetTextQuietly(text);
  if (text != m_AccountId) m_pPopupList->LookUp(text);
}

void CSearchAccountEdit::PreSubclassWindow() {
  CMFCEditBrowseCtrl::PreSubclassWindow();
  ModifyStyle(0, ES_UPPERCASE);
  // The limit applies to typed and pasted text; SetWindowText is not bound by it.
  SendMessage(EM_LIMITTEXT, kAccountIdChars);
  CreateSearchAccountWindow();
}

BOOL CSearchAccountEdit::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN) {
    // The arrows move the mark in the list although the focus is in the edit, and are consumed so
    // that the caret stays put. Enter is acted on but still passed to the base class.
    if (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_UP) {
      if (m_pPopupList != nullptr) m_pPopupList->MoveSelection(pMsg->wParam == VK_DOWN ? 1 : -1);
      return TRUE;
    }
    if (pMsg->wParam == VK_RETURN) OnEnterKeyDown();
  }
  return CMFCEditBrowseCtrl::PreTranslateMessage(pMsg);
}

void CSearchAccountEdit::SetTextQuietly(const CString& text) {
  // SetWindowText raises EN_CHANGE before it returns, so reacting must be off around the call, or
  // OnChange would take the new text for typing.
  if (m_pPopupList != nullptr) m_pPopupList->SetReact(false);
  SetWindowText(text);
  if (m_pPopupList != nullptr) m_pPopupList->SetReact(true);
}

void CSearchAccountEdit::NotifyParent(UINT code) {
  CWnd* parent = GetParent();
  if (parent == nullptr) return;
  // Sent, not posted, so the parent's handler runs before the caller goes on.
  parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CSearchAccountEdit::SetAccount(const CString& id, const CString& name) {
  // The members are set before the parent is told, so its handler reads the new account.
  m_AccountId = id;
  m_AccountName = name;
  SetTextQuietly(id);
  NotifyParent(EN_ACCOUNT_ID_CHANGE);
}

void CSearchAccountEdit::ClearText() {
  SetAccount(CString(), CString());
  SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), EN_KILLFOCUS), reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CSearchAccountEdit::OnAccountIDDoesnotExist() {
  // The old account is dropped before the text is cleared and the parent told, so no stale id
  // remains beside an empty box.
  m_AccountId.Empty();
  m_AccountName.Empty();
  SetTextQuietly(CString());
  NotifyParent(EN_ACCOUNT_ID_NOT_EXIST);
}

void CSearchAccountEdit::OnOnwerWindowsClose(std::vector<void*>& visitors) {
  // From here on, losing the focus no longer commits the text, so closing starts no look-up. The
  // pointer handed out is valid while the popup list lives.
  m_OwnerClosing = 1;
  if (m_pPopupList != nullptr) visitors.push_back(&m_pPopupList->Search());
}

void CSearchAccountEdit::SetLang() {
  if (m_pPopupList != nullptr) m_pPopupList->SetLang();
}

void CSearchAccountEdit::OnBrowse() {
  if (m_pPopupList == nullptr) return;
  // The history is loaded at each opening, so it includes ids added since the last one.
  m_pPopupList->ShowHistory(LoadAccountIdHistory());
  ShowPopupFrame();
}

void CSearchAccountEdit::OnEnterKeyDown() {
  if (m_pPopupFrame != nullptr) m_pPopupFrame->ShowWindow(SW_HIDE);
  // A marked list entry wins over the typed text, which is committed only when ChooseMarked takes
  // nothing.
  if (m_pPopupList != nullptr && !m_pPopupList->ChooseMarked()) CommitText();
}

void CSearchAccountEdit::OnChange() {
  if (m_pPopupList == nullptr || !m_pPopupList->IsReacting()) return;
  // Only text typed here: a text put into this box while another account box has the
  // focus (a pane restoring its state) opens no list.
  CWnd* focus = GetFocus();
  if (focus == nullptr || focus->GetSafeHwnd() != GetSafeHwnd()) return;
  CString text;
  GetWindowText(text);
  m_pPopupList->OnTextChanged(text);
  if (text.IsEmpty()) {
    m_pPopupFrame->ShowWindow(SW_HIDE);
  } else {
    ShowPopupFrame();
  }
}

void CSearchAccountEdit::OnEnSetfocus() {
  // Selects the whole text so that typing replaces the old id.
  SetSel(0, -1);
  SendMessage(EM_SCROLLCARET);
}

bool CSearchAccountEdit::IsPopupFrame(CWnd* pWnd) {
  return pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CHDFPopupFrame));
}

void CSearchAccountEdit::OnEnKillfocus() {
  // Focus moving to the popup frame still counts as using this control, so the list stays open and
  // nothing is committed.
  if (IsPopupFrame(GetFocus())) return;
  if (m_pPopupFrame != nullptr) m_pPopupFrame->ShowWindow(SW_HIDE);
  if (m_pPopupList != nullptr && m_OwnerClosing == 0) CommitText();
}

int CSearchAccountEdit::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMFCEditBrowseCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  // Made by Create, the edit's state is set up only now: a limit given before is lost.
  SendMessage(EM_LIMITTEXT, kAccountIdChars);
  CreateSearchAccountWindow();
  return 0;
}

void CSearchAccountEdit::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  // The first characters change how much of the box the browse button's frame leaves.
  if (GetWindowTextLength() < 2) Invalidate(TRUE);
  Default();
}

void CSearchAccountEdit::OnLButtonDown(UINT nFlags, CPoint point) {
  // Taking the focus first lets the select-all in OnEnSetfocus happen before the base class
  // handles the click and places the caret.
  if (GetFocus() != this) SetFocus();
  CMFCEditBrowseCtrl::OnLButtonDown(nFlags, point);
}
