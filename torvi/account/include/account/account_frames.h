// The two frames of an account window. Each shows one account document with its tab view
// and docks the balance pane at its left with the open position summary below it (through
// account_frame_panes.h). The balance container's width is restored from the registry once
// the frame first reaches the size it had when it was last destroyed (330 pixels without a
// saved width) and comes back after minimising. WM_CLOSE only starts the safe-close chain,
// which drops the document's pending work and then closes the frame; a second WM_CLOSE is
// ignored. The system menu's Move and Close do nothing; Restore works only when minimised.
//
// CAccountClientMainFrame: the client's frame, created by the account dock pane inside
// itself. CAccountMDIChild: the account executive's, one MDI child per account tab. UI
// thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_FRAMES_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_FRAMES_H_

#include <memory>

#include "account/account_view_roles.h"
#include "shared_controls/mdi_frame_wnd_ex2.h"

class AccountFrameLayout;
class IAccountFramePanes;

class CAccountClientMainFrame : public CFrameWndEx2, public IAccountClientFrame {
  DECLARE_DYNCREATE(CAccountClientMainFrame)

 public:
  CAccountClientMainFrame();
  ~CAccountClientMainFrame() override;

  // The balance and summary panes; null until the balances part provides them.
  IAccountFramePanes* GetAccountPanes() const;
  IAccountBalancePane* GetBalancePane() override;

  int GetPanePos(CRect& rect, int read);
  int GetParentRect(int read);
  void SetContainerSize(unsigned width);
  // Shows the summary pane when hidden, hides it when shown.
  void OnShowPositionSummary();
  void OnSafeQuit();

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnClose();
  void OnSize(UINT type, int cx, int cy);
  void OnSysCommand(UINT id, LPARAM lParam);
  void OnDestroy();
  LRESULT SetContainerSizeMSG(WPARAM, LPARAM);
  LRESULT OnPaneListExpand(WPARAM width, LPARAM);
  LRESULT OnSetLang(WPARAM lang, LPARAM);
  LRESULT OnSetFont(WPARAM font, LPARAM);

  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<AccountFrameLayout> m_layout;
};

class CAccountMDIChild : public CMDIChildWndEx2 {
  DECLARE_DYNCREATE(CAccountMDIChild)

 public:
  CAccountMDIChild();
  ~CAccountMDIChild() override;

  IAccountFramePanes* GetAccountPanes() const;

  int GetPanePos(CRect& rect, int read);
  int GetParentRect(int read);
  void SetContainerSize(unsigned width);
  // Shows the summary pane.
  void OnShowPositionSummary();
  void OnSafeQuit();

 protected:
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnClose();
  void OnSize(UINT type, int cx, int cy);
  void OnSysCommand(UINT id, LPARAM lParam);
  void OnDestroy();
  LRESULT SetContainerSizeMSG(WPARAM, LPARAM);
  LRESULT OnPaneListExpand(WPARAM width, LPARAM);
  LRESULT OnSetLang(WPARAM lang, LPARAM);
  LRESULT OnSetFont(WPARAM font, LPARAM);

  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<AccountFrameLayout> m_layout;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_ACCOUNT_FRAMES_H_
