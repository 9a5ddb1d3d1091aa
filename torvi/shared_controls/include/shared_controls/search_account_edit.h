// CSearchAccountEdit: the account-id box of the dialogs and panes. It takes upper-case ids
// of at most 8 characters and keeps the chosen account's id and name apart from the typed
// text: only SetAccount, ClearText and OnAccountIDDoesnotExist change them. The parent
// hears WM_COMMAND with EN_ACCOUNT_ID_CHANGE on every SetAccount (also an unchanged or
// empty one) and EN_ACCOUNT_ID_NOT_EXIST when a typed account was not found; low word the
// control id, lParam the edit's window. The edit's own EN_CHANGE, EN_SETFOCUS and
// EN_KILLFOCUS never reach the parent.
//
// Its drop-down list (a popup frame with CSearchAccountPopupList, made with the window)
// lists the signed-on AE's accounts matching the typed text; Up and Down move through it
// and are never passed on, Enter chooses the marked row or commits the text and still goes
// on to the dialog; leaving the edit commits the typed text (with auto-fill, padded to 8
// with leading zeros), which is looked up: found it is SetAccount, not found
// OnAccountIDDoesnotExist. The browse button lists the history of chosen accounts. Made by
// its owner as a member of the owner's window. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEARCH_ACCOUNT_EDIT_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEARCH_ACCOUNT_EDIT_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"
#include "mfc/edit_browse_ctrl.h"

inline constexpr UINT EN_ACCOUNT_ID_CHANGE = 0x712;
inline constexpr UINT EN_ACCOUNT_ID_NOT_EXIST = 0x713;

class CWnd;
class CSearchAccountPopupList;

class CSearchAccountEdit : public CMFCEditBrowseCtrl {
  DECLARE_DYNAMIC(CSearchAccountEdit)

 public:
  explicit CSearchAccountEdit(int autoFill = 1);
  ~CSearchAccountEdit() override;

  void SetAccount(const CString& id, const CString& name);
  const CString& GetAccountId() { return m_AccountId; }
  const CString& GetAccountName() const { return m_AccountName; }
  int IsAutoFill() { return m_AutoFill; }
  // Clears the account (telling the parent) and runs the edit's own kill-focus handling.
  void ClearText();
  void OnAccountIDDoesnotExist();
  // The owner is closing: from now on leaving the edit commits nothing. Appends the
  // requests' owner of the drop-down list, when there is one.
  void OnOnwerWindowsClose(std::vector<void*>& visitors);
  void SetLang();
  void OnBrowse() override;

 protected:
  void PreSubclassWindow() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  void CreateSearchAccountWindow();
  // Commits the typed text: looks it up when it is not the stored account.
  void CommitText();
  void ShowPopupFrame();
  void OnLookedUp(bool found, const CString& id, const CString& name);
  void OnEnterKeyDown();
  void OnChange();
  void OnEnSetfocus();
  void OnEnKillfocus();
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnLButtonDown(UINT nFlags, CPoint point);
  // Whether the window taking the focus is a drop-down frame (which is not leaving).
  static bool IsPopupFrame(CWnd* pWnd);
  void SetTextQuietly(const CString& text);
  void NotifyParent(UINT code);
  DECLARE_MESSAGE_MAP()

  CWnd* m_pPopupFrame = nullptr;
  std::unique_ptr<CSearchAccountPopupList> m_pPopupList;
  CString m_AccountId;
  CString m_AccountName;
  int m_OwnerClosing = 0;
  int m_AutoFill;

 private:
  virtual void HandlePopupFrameInactive() {}

  // The drop-down frame's window, by which the destructor finds whether the frame still lives.
  HWND m_hPopupFrame = nullptr;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_SEARCH_ACCOUNT_EDIT_H_
