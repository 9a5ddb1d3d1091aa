// CMainFrame: the one top-level window of Torvi, an MDI frame with the ribbon that hosts or
// floats every pane and receives the window messages of the other deliverables
// (torvi_messages.h).
//
// The application makes it after the sign-on. Its construction asks for the signed-on
// account's information; OnCreate stores it as the data cache's and the modules' main
// window, builds the ribbon bar and the client account pane, registers it as the sessions'
// net-event window, makes the hidden "__DAZAROVA__" window and posts the messages that the
// sign-on data asks for. Workers run functions on the UI thread through 3237 (the sender
// waits); server errors (19033) and client notices (6356) are shown or queued here.
//
// Closing: with a forced exit or an exit without asking no question is asked; otherwise
// "Are you sure to exit?" must be confirmed and a running price alert may keep the program
// open. Then the timers stop, the order module and the stored pane list are saved, the
// hidden window goes and the safe-exit chain starts; the frame closes when that chain ends
// (3240).
//
// UI thread; the account-information answers arrive on the API thread and touch only the
// data cache.
#ifndef TORVI_MAINFRM_H_
#define TORVI_MAINFRM_H_

#include <deque>
#include <memory>

#include <boost/shared_ptr.hpp>

#include "mfc/mdi_ex.h"
#include "mfc/ribbon/ribbon_bar.h"
#include "mfc/ribbon/ribbon_button.h"

class ClientMessageData;
class CWndForNotifyUpgrade;

class CMainFrame : public CMDIFrameWndEx {
  DECLARE_DYNCREATE(CMainFrame)

 public:
  // The frame's title once it is made.
  static constexpr char16_t kTitle[] = u"TORVI CLIENT";

  CMainFrame();
  ~CMainFrame() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  void RecalcLayout(BOOL bNotify = TRUE) override;

  CMFCRibbonBar& GetRibbonBar() { return m_wndRibbonBar; }
  CMFCRibbonApplicationButton& GetMainButton() { return m_MainButton; }
  // Null when it could not be made.
  CDockablePane* GetClientAccountPane() const { return m_pClientAccountPane; }
  CWndForNotifyUpgrade* GetUpgradeWindow() const { return m_pUpgradeWnd.get(); }
  // The host side of the order module (module hooks' make_order_reflector); null without one.
  void* GetOrderReflector() const { return m_AdvOrderReflector.get(); }

  // The server notices: the newest, how many wait, and whether the indicator blinks.
  boost::shared_ptr<ClientMessageData> GetLastNotice() const { return m_pLastNotice; }
  std::size_t GetQueuedNoticeCount() const { return m_NoticeQueue.size(); }
  BOOL IsNoticeWaiting() const { return m_bNoticeWaiting; }

  // The frame's height in floating mode: the ribbon's.
  int GetRibbonHeight() const { return m_nRibbonHeight; }
  BOOL IsFrameReady() const { return m_bFrameReady; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnClose();
  void OnDestroy();
  void OnTimer(UINT_PTR nIDEvent);
  void OnSize(UINT nType, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* lpMMI);

  LRESULT OnApiError(WPARAM wParam, LPARAM lParam);
  LRESULT OnClientNotice(WPARAM wParam, LPARAM lParam);
  LRESULT OnRunOnUIThread(WPARAM wParam, LPARAM lParam);
  LRESULT OnSafeExitDone(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowServerError(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowLogonWarning(WPARAM wParam, LPARAM lParam);
  LRESULT OnShowClientAccountMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnSetAccountPaneTitle(WPARAM wParam, LPARAM lParam);
  LRESULT OnPaneNotify(WPARAM wParam, LPARAM lParam);
  LRESULT OnPanesChanged(WPARAM wParam, LPARAM lParam);
  // The pane commands show a check mark while their docked pane is visible; the activation
  // commands are always enabled.
  void OnUpdatePaneCommand(CCmdUI* pCmdUI);
  void OnUpdateActivationCommand(CCmdUI* pCmdUI);
  void OnShowClientAccount();
  void OnShowNextNotice();
  void OnOpenUserMaster();
  void OnNoEffect() {}
  void OnNoEffectRange(UINT) {}

  DECLARE_MESSAGE_MAP()

 private:
  void CreateRibbonBar();
  void CreateClientAccountPane();
  void UpdateOpenedWindowMenu();
  void PostSignOnMessages();
  void RunExitSteps();
  void ShowServerErrorText(int error_number);
  void BlinkNoticeIcon();
  void SetNoticeIcon(UINT icon);
  void ShowNotice(const boost::shared_ptr<ClientMessageData>& notice);

  CMFCRibbonBar m_wndRibbonBar;
  CMFCRibbonApplicationButton m_MainButton;
  std::shared_ptr<void> m_AdvOrderReflector;
  CDockablePane* m_pClientAccountPane = nullptr;
  boost::shared_ptr<ClientMessageData> m_pLastNotice;
  std::deque<boost::shared_ptr<ClientMessageData>> m_NoticeQueue;
  BOOL m_bNoticeWaiting = FALSE;
  // Which of the two indicator icons the next blink shows.
  BOOL m_bNoticeIconBright = TRUE;
  std::unique_ptr<CWndForNotifyUpgrade> m_pUpgradeWnd;
  int m_nRibbonHeight = 0;
  int m_nFrameWidth = 0;
  int m_nLayoutWindows = 0;
  BOOL m_bFrameReady = FALSE;
  // Set once the exit steps ran: a further close waits for the end of the safe-exit chain.
  BOOL m_bExiting = FALSE;
  BOOL m_bMovingToOwnPlace = FALSE;
};

#endif  // TORVI_MAINFRM_H_
