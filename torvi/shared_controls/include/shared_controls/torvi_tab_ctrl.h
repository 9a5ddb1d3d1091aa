// CTorviTabCtrl: the tab strip of the tabbed MDI frames (shared_controls/mdi_frame_wnd_ex2.h).
// Each tab stands for an MDI child; beside the tabs the strip carries, by its type, a "+"
// button (TAB_ADD_BUTTON), a clear button (TAB_CLEAR_BUTTON), a phone-in button
// (TAB_PHONE_IN_BUTTON, made disabled) and an account search edit (TAB_ACCOUNT_EDIT) with
// the current account's name drawn large in its client's colour. It behaves as CMFCTabCtrl
// otherwise, with the tabs stopping 370 pixels short of the strip's end to leave room for
// the account; the account frames use type 7, the quote boards type 1. The buttons follow
// the tabs; the edit takes the last 160 pixels of the tabs' room and the name is drawn in the
// room the tabs leave, both moved right of the buttons when those reach further (a narrow
// tab group), so that nothing lies under anything else.
//
// Every user action reaches the owning frame (the parent of the strip's parent) as a
// message; without an owning frame nothing is sent or posted:
//   WM_ACCOUNT_TAB_ADD (21590, sent, wParam an empty CString*): "+" with fewer than 5 tabs;
//     with 5 the message box "Number of Tab exceeds limit. (5)" shows instead;
//   WM_ACCOUNT_TAB_TEXT (21591, posted): the account text changed (also SetAccountDetail);
//     wParam is a new CString* holding the account id, which the receiver owns and deletes
//     (the strip may be gone by the time the message is handled);
//   WM_ACCOUNT_TAB_ACTIVATED (21592, sent): wParam the new active tab, lParam the strip;
//   WM_CHANGE_CLIENT_ACCOUNT (21593, sent, wParam an empty CString*): clear;
//   WM_ACCOUNT_TAB_PHONE_IN (21600, sent, wParam an empty CString*): phone-in;
// and WM_CLIENT_ID_CHANGE (6140, sent, wParam a CString* of the account id, valid during
// the call) goes to the data cache's main frame when the edit reports a non-empty account.
// After clear, the accounts the edit reports are taken as empty until SetCurAccount shows
// one or Enter or a click reaches the edit. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_TORVI_TAB_CTRL_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_TORVI_TAB_CTRL_H_

#include <map>
#include <memory>

#include "mfc/gdi_objects.h"
#include "mfc/mfc_button.h"
#include "mfc/tab_ctrl_ex.h"
#include "shared_controls/account_tab_messages.h"
#include "shared_controls/search_account_edit_ex.h"

class CTorviTabCtrl : public CMFCTabCtrl {
  DECLARE_DYNAMIC(CTorviTabCtrl)

 public:
  enum TAB_TYPE : UINT {
    TAB_ADD_BUTTON = 1,
    TAB_CLEAR_BUTTON = 2,
    TAB_ACCOUNT_EDIT = 4,
    TAB_PHONE_IN_BUTTON = 8,
  };
  enum {
    IDC_ADD_BUTTON = 11111,
    IDC_ACCOUNT_EDIT = 11112,
    IDC_CLEAR_BUTTON = 11113,
    IDC_PHONE_IN_BUTTON = 11114,
  };
  // The most tabs "+" lets the frame add.
  static constexpr int kMaxTabs = 5;
  // The tabs stop this far short of the strip's end.
  static constexpr int kAccountRoom = 370;

  CTorviTabCtrl(UINT messageTextId, TAB_TYPE type);
  ~CTorviTabCtrl() override;

  // With the account edit: an empty text or "NEW 1" empties the edit and the drawn name;
  // any other shows that account. FALSE (nothing done) without the edit.
  BOOL SetCurAccount(CString account);
  // With the account edit, an empty title or "NEW 1" empties it as SetCurAccount does.
  int SetCurTitle(CString title);
  // Clears the drawn name (the argument is not used).
  int SetAccountName(const wchar_t* name);
  // `accountEntry` is an account list entry: its name becomes the drawn name, and the frame
  // hears WM_ACCOUNT_TAB_TEXT.
  bool SetAccountDetail(void* accountEntry);
  // A non-zero colour for the client's name; 0 removes it.
  void SetClientNameTextColor(const CString& name, COLORREF colour);
  void EraseAccountNameColor();
  void ClearOldData() { m_strAccountName.Empty(); }
  bool EnablePhonin(bool enable);
  void OnLangChange();
  void OnCbnEditchangeUserList();
  virtual void AdjustControls();
  void FireChangeActiveTab(int nNewTab) override;
  void OnChangeTabs() override {}
  BOOL PreTranslateMessage(MSG* pMsg) override;

  TAB_TYPE GetTabType() const { return m_type; }
  const CString& GetAccountNameText() const { return m_strAccountName; }
  CPoint GetAccountNamePosition() const { return CPoint(m_nAccountNameX, m_nAccountNameY); }
  int GetTabsExtent() const { return m_nTabsExtent; }
  CSearchAccountEditEx* GetAccountEdit() const { return m_pAccountEdit.get(); }
  CMFCButton* GetAddButton() const { return m_pAddButton.get(); }
  CMFCButton* GetClearButton() const { return m_pClearButton.get(); }
  CMFCButton* GetPhoneInButton() const { return m_pPhoneInButton.get(); }

 protected:
  void AdjustTabs() override;
  CFont* GetTabFont(BOOL bActive) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnPaint();
  void OnLButtonUp(UINT nFlags, CPoint point);
  void OnBnClickedAddButton();
  void OnBnClickedClearButton();
  void OnBnClickedPinButton();
  void OnEnAccountIdChangeEdit();
  void OnEnAccountIdDoesNotExist();
  void OnAccountListDropped();

  DECLARE_MESSAGE_MAP()

 private:
  CWnd* OwningFrame() const;
  void SendToFrame(UINT message, WPARAM wParam, LPARAM lParam);
  void PostAccountText();
  void EmptyAccount();
  void FocusAccountEdit();
  void BringActiveToTop();
  void InvalidateName();

  int m_nTabsExtent = 0;
  std::unique_ptr<CMFCButton> m_pAddButton;
  std::unique_ptr<CMFCButton> m_pClearButton;
  std::unique_ptr<CMFCButton> m_pPhoneInButton;
  std::unique_ptr<CSearchAccountEditEx> m_pAccountEdit;
  int m_nAccountNameX = 0;
  int m_nAccountNameY = 0;
  CString m_strAccountName;
  CString m_strAccountIdText;
  std::map<CString, COLORREF> m_mapClientNameColors;
  CFont m_fontAccountName;
  CFont m_fontActiveTab;
  CFont m_fontTab;
  DWORD m_bSkipRefocus = 0;
  bool m_bCleared = false;
  UINT m_nMessageTextId;
  TAB_TYPE m_type;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_TORVI_TAB_CTRL_H_
