// CAccountAEMainFrame: the account executive's account window, an MDI frame whose children
// are account frames (CAccountMDIChild), one account document a tab, up to the strip's five.
// Its tab strip (CTorviTabCtrl) offers an account edit and add and clear buttons; the
// strip's messages become account look-ups, document switches and tab changes:
//
//   21590 (add, or CreateAccountFrame with the signed-on ID): a new tab, "NEW n" without an
//     account; an account already open is brought to the front instead.
//   21591 (the edit's text, posted, freed here): the text becomes the selected account and
//     is looked up under this AE; the answer, when the account is still the selected one,
//     switches the current tab to it, or activates the tab that already shows it.
//   21592 (the strip's active tab): the current tab's account is shown again, unless the
//     change is one of those a clear causes.
//   21593 (clear): every tab but the first closes and the first shows no account.
//   21600 (phone-in): the phone-in PIN check of the current account.
//   3128 (a tab closed itself): the tab options are applied again.
//
// The main frame (the data cache's) hears 6135 (the caption: "Client Account" or the typed
// text), 21593 (the account now shown, or (0, -1) after a clear) and the application's main
// window 1327 (an open account was brought to the front). UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_AE_MAIN_FRAME_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_AE_MAIN_FRAME_H_

#include <string>

#include "shared_controls/mdi_frame_wnd_ex2.h"

class CAccountDocument;

// The caption the AE frame asks the main frame to give the account dock pane (wParam a
// wide text, valid during the call).
inline constexpr UINT WM_AE_ACCOUNT_CAPTION = 6135;
inline constexpr UINT WM_AE_ACCOUNT_REACTIVATED = 1327;

class CAccountAEMainFrame : public CMDIFrameWndEx2 {
  DECLARE_DYNAMIC(CAccountAEMainFrame)

 public:
  CAccountAEMainFrame();
  ~CAccountAEMainFrame() override;

  bool OpenAccountTab(std::string account);
  bool ActivateAccountTab(std::string account);
  // The look-up's completion: `detail` is the account's record, null for no such account.
  // Always true.
  bool OnAccountDetailFound(void* detail, std::string account);
  void ResetFirstTabLabel();
  int GetAccountTabCount();
  CTorviTabCtrl* GetFirstMDITabCtrl();
  int GetSkipCount() const { return m_nSkipTabChanges; }

  // Whether the phone-in check applies to the account: not empty, and not a "NEW" tab's.
  static bool IsPhoneInAccount(const std::string& account);
  // The first tab's placeholder label in a UI language.
  static CString FirstTabLabel(int language);

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnSysCommand(UINT nID, LPARAM lParam);
  LRESULT OnNewAccountTab(WPARAM wParam, LPARAM lParam);
  LRESULT OnAccountIdChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnAccountTabChanged(WPARAM wParam, LPARAM lParam);
  LRESULT OnClearAccountTabs(WPARAM wParam, LPARAM lParam);
  LRESULT OnPhoneInAccount(WPARAM wParam, LPARAM lParam);
  LRESULT OnAccountTabClosed(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  enum class TabOptions { kCreated, kOpened, kClosed };
  void ApplyTabOptions(TabOptions occasion);
  // The active child's account document, or null.
  CAccountDocument* ActiveAccountDocument();
  void SendCaption(const CString& text);
  void SendAccountChanged(const std::string& account);

  int m_nSkipTabChanges = 0;
};

// Creates the AE account frame over the parent's client area and opens its first tab with
// the signed-on account; null when the window cannot be made.
CWnd* CreateAccountFrame(CWnd* parent);

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_AE_MAIN_FRAME_H_
