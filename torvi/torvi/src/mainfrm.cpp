#include "torvi/mainfrm.h"

#include <boost/function.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/module_exports.h"
#include "common_api/safe_close.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/mdi_ex.h"
#include "mfc/resource_handle.h"
#include "mfc/toolbar.h"
#include "torvi/account_information.h"
#include "torvi/client_message_data.h"
#include "torvi/module_hooks.h"
#include "torvi/torvi.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "torvi/wnd_for_notify_upgrade.h"
#include "torviapi/trade_push_records.h"
#include "ui/widget_module.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/message_box.h"
#include "win32/system_metrics.h"

namespace {

// The floating client account pane: a fixed place, not its own size.
constexpr DWORD kClientAccountPaneStyle = 0x56008201;
constexpr DWORD kClientAccountTabStyle = 0x20;
constexpr DWORD kClientAccountBarStyle = 0xF;
// The floating mode never makes the frame narrower than this.
constexpr LONG kMinFloatingWidth = 500;

CString LanguageText(UINT id) {
  WCHAR text[CResMgr::kResStringBufferChars] = {};
  CResMgr::GetInstance()->LoadResString(id, text);
  return CString(text);
}

CString SignedOnAccount() {
  return CString(win32::MultiByteToWide(CCommData::GetInstance()->m_UserLogin.AccountID, CP_ACP).c_str());
}

// The program's own resources while a box of the program is shown.
class ProgramResources {
 public:
  ProgramResources() : previous_(AfxGetResourceHandle()) { AfxSetResourceHandle(AfxGetInstanceHandle()); }
  ~ProgramResources() { AfxSetResourceHandle(previous_); }
  ProgramResources(const ProgramResources&) = delete;
  ProgramResources& operator=(const ProgramResources&) = delete;

 private:
  HINSTANCE previous_;
};

}  // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWndEx)

// The rows of later parts of the frame join this map with their handlers. MFC takes the
// first row whose identifier or range holds a command, so the two catch-all ranges only
// receive commands that no earlier row names.
BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWndEx)
  ON_WM_CREATE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_MESSAGE(WM_API_ERROR, &CMainFrame::OnApiError)
  ON_MESSAGE(WM_CLIENT_NOTICE, &CMainFrame::OnClientNotice)
  ON_MESSAGE(WM_RUN_UI_FUNCTION, &CMainFrame::OnRunOnUIThread)
  ON_MESSAGE(WM_SAFE_CLOSE_DONE, &CMainFrame::OnRunOnUIThread)
  ON_MESSAGE(WM_SAFE_EXIT_DONE, &CMainFrame::OnSafeExitDone)
  ON_MESSAGE(WM_SHOW_SERVER_ERROR, &CMainFrame::OnShowServerError)
  ON_MESSAGE(WM_SHOW_LOGON_WARNING, &CMainFrame::OnShowLogonWarning)
  ON_MESSAGE(WM_SHOW_CLIENT_ACCOUNT, &CMainFrame::OnShowClientAccountMessage)
  ON_MESSAGE(WM_SET_ACCOUNT_PANE_TITLE, &CMainFrame::OnSetAccountPaneTitle)
  ON_MESSAGE(WM_PANE_NOTIFY, &CMainFrame::OnPaneNotify)
  ON_MESSAGE(WM_PANES_CHANGED, &CMainFrame::OnPanesChanged)
  ON_COMMAND(ID_HELP_FINDER, &CMDIFrameWndEx::OnHelpFinder)
  ON_COMMAND(ID_HELP, &CMDIFrameWndEx::OnHelp)
  ON_COMMAND(ID_CONTEXT_HELP, &CMDIFrameWndEx::OnContextHelp)
  ON_COMMAND(ID_DEFAULT_HELP, &CMDIFrameWndEx::OnHelpFinder)
  ON_COMMAND(ID_WINDOWS_BUTTON, &CMainFrame::OnNoEffect)
  ON_COMMAND(ID_SHOW_CLIENT_ACCOUNT, &CMainFrame::OnShowClientAccount)
  ON_COMMAND_RANGE(30515, 32879, &CMainFrame::OnNoEffectRange)
  ON_COMMAND(ID_OPEN_USER_MASTER, &CMainFrame::OnOpenUserMaster)
  ON_COMMAND(ID_SHOW_NEXT_NOTICE, &CMainFrame::OnShowNextNotice)
  ON_COMMAND_RANGE(32989, 40003, &CMainFrame::OnNoEffectRange)
  ON_COMMAND_RANGE(44355, 44357, &CMainFrame::OnNoEffectRange)
  ON_COMMAND(ID_LAYOUT_BUTTON, &CMainFrame::OnNoEffect)
  ON_COMMAND(44690, &CMainFrame::OnNoEffect)
  ON_COMMAND(44973, &CMainFrame::OnNoEffect)
  ON_UPDATE_COMMAND_UI_RANGE(30515, 40003, &CMainFrame::OnUpdatePaneCommand)
  ON_UPDATE_COMMAND_UI_RANGE(44434, 44439, &CMainFrame::OnUpdatePaneCommand)
  ON_UPDATE_COMMAND_UI_RANGE(44448, 44449, &CMainFrame::OnUpdatePaneCommand)
  ON_UPDATE_COMMAND_UI_RANGE(41000, 44003, &CMainFrame::OnUpdateActivationCommand)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() {
  if (ModuleHooks().make_order_reflector) m_AdvOrderReflector = ModuleHooks().make_order_reflector(*this);
  torvi::RequestAccountInformation(this);
}

CMainFrame::~CMainFrame() {
  // No account-information answer may reach a frame that has gone.
  RemoveApiVistor(this);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CMDIFrameWndEx::PreCreateWindow(cs)) return FALSE;
  cs.style = WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
  return TRUE;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
  lpcs->style |= WS_VSCROLL;
  return CMDIFrameWndEx::OnCreateClient(lpcs, pContext);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
  CWinAppEx* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  m_nFrameWidth = app ? app->GetInt(u"MainFrameWideth", GetSystemMetrics(SM_CXSCREEN)) : GetSystemMetrics(SM_CXSCREEN);

  CCommData::GetInstance()->SetMainWnd(this);
  ::SetMainHWND(m_hWnd);
  WidgetModule::SetMainHWND(m_hWnd);
  const TorviModuleHooks& hooks = ModuleHooks();
  if (hooks.apply_application_look) hooks.apply_application_look(*this);
  EnableMDITabbedGroups(FALSE, CMDITabInfo());
  CreateRibbonBar();
  CDockingManager::SetDockingMode(DT_STANDARD);
  EnableDocking(CBRS_ALIGN_ANY);
  EnableAutoHidePanes(CBRS_ALIGN_ANY);
  const CTORVIApp* torvi_app = CTORVIApp::Get();
  CMFCToolBar::AddToolBarForImageCollection(IDB_TOOLBAR_IMAGES,
                                            torvi_app && torvi_app->m_bHiColorIcons ? IDB_TOOLBAR_IMAGES_HC : 0);

  CString title;
  title.Format(LanguageText(IDS_FRAME_TITLE_FORMAT), SignedOnAccount().GetString());
  SetWindowText(title);
  CreateClientAccountPane();
  m_nLayoutWindows = app ? app->GetInt(u"LayoutWindows", 0) : 0;
  if (m_nLayoutWindows != 1) PostMessage(WM_ARRANGE_DEFAULT_LAYOUT);
  EnableWindowsDialog(ID_WINDOWS_BUTTON, IDS_WINDOWS_MENU_TEXT, TRUE);
  UITorviApiDelegate::GetInstance()->RegistNetEvent(this);

  if (m_wndRibbonBar.GetSafeHwnd()) {
    CRect ribbon;
    m_wndRibbonBar.GetClientRect(&ribbon);
    m_nRibbonHeight = ribbon.Height();
    m_wndRibbonBar.EnableToolTips(FALSE, FALSE);
  }
  m_bFrameReady = TRUE;
  if (app && app->GetInt(u"ExtTimeDlgIsShow", -1) == 1 && hooks.open_exchange_clock) hooks.open_exchange_clock(*this);
  if (hooks.register_new_version_push) hooks.register_new_version_push(*this);
  if (hooks.apply_ribbon_language) hooks.apply_ribbon_language(*this, CConfigData::GetInstance()->GetLangue());
  PostMessage(WM_PANES_CHANGED);

  m_pUpgradeWnd = std::make_unique<CWndForNotifyUpgrade>();
  if (!m_pUpgradeWnd->CreateFor(this)) {
    LOG(ERROR) << "the window the updater finds the client by cannot be made";
    m_pUpgradeWnd.reset();
  }
  m_strTitle = kTitle;
  SetWindowText(kTitle);
  PostSignOnMessages();
  return 0;
}

void CMainFrame::CreateRibbonBar() {
  if (!m_wndRibbonBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_RIBBON_BAR)) {
    LOG(ERROR) << "the ribbon bar cannot be made";
    return;
  }
  const auto& build = ModuleHooks().build_ribbon;
  if (build && build(*this) == -1) LOG(ERROR) << "the ribbon cannot be built";
}

void CMainFrame::CreateClientAccountPane() {
  const auto& create = ModuleHooks().create_client_account_pane;
  if (!create) return;
  CString caption = LanguageText(IDS_CLIENT_ACCOUNT);
  caption += u" " + SignedOnAccount() + u" ";
  caption += CCommData::GetInstance()->GetAccountName(CCommData::GetInstance()->m_UserLogin.AccountID);
  m_pClientAccountPane = create(*this, caption);
  if (m_pClientAccountPane == nullptr) return;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  m_pClientAccountPane->FloatPane(CRect(0, 0, width / 2, height * 9 / 14));
  m_pClientAccountPane->BringWindowToTop();
}

// Two adjacent numbers of the logon answer: a logon error the server wants shown, and
// whether it warns about the logon.
void CMainFrame::PostSignOnMessages() {
  const logon_rsp& logon = CCommData::GetInstance()->m_UserLogin;
  if (logon.PinExpiry != 0) PostMessage(WM_SHOW_SERVER_ERROR, static_cast<WPARAM>(logon.PinExpiry));
  if (logon.PasswordRemind != 0) PostMessage(WM_SHOW_LOGON_WARNING);
}

void CMainFrame::OnDestroy() {
  // Nothing reaches the frame once its window has gone.
  UITorviApiDelegate::GetInstance()->UnRegistNetEvent();
  if (CCommData::GetInstance()->GetMainWnd() == this) CCommData::GetInstance()->SetMainWnd(nullptr);
  ::SetMainHWND(nullptr);
  WidgetModule::SetMainHWND(nullptr);
  if (m_pUpgradeWnd && m_pUpgradeWnd->GetSafeHwnd()) m_pUpgradeWnd->DestroyWindow();
  CMDIFrameWndEx::OnDestroy();
}

void CMainFrame::RecalcLayout(BOOL bNotify) {
  CMDIFrameWndEx::RecalcLayout(bNotify);
  if (m_bMovingToOwnPlace || !m_wndRibbonBar.GetSafeHwnd()) return;
  CRect ribbon;
  m_wndRibbonBar.GetClientRect(&ribbon);
  m_nRibbonHeight = ribbon.Height() + 10;
  // The same place again, so that the frame takes the ribbon's new height.
  CRect place;
  GetWindowRect(&place);
  m_bMovingToOwnPlace = TRUE;
  MoveWindow(place);
  m_bMovingToOwnPlace = FALSE;
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  if (!CConfigData::GetInstance()->IsMDIEnable() && m_nRibbonHeight > 0) {
    if (lpMMI->ptMinTrackSize.x <= kMinFloatingWidth) lpMMI->ptMinTrackSize.x = kMinFloatingWidth;
    lpMMI->ptMinTrackSize.y = m_nRibbonHeight;
    lpMMI->ptMaxTrackSize.y = m_nRibbonHeight;
  }
  CMDIFrameWndEx::OnGetMinMaxInfo(lpMMI);
}

void CMainFrame::OnSize(UINT nType, int cx, int cy) {
  if (!CConfigData::GetInstance()->IsMDIEnable() && m_nRibbonHeight > 0) cy = m_nRibbonHeight;
  if (nType != SIZE_MINIMIZED) {
    if (CTORVIApp* app = CTORVIApp::Get()) app->m_nMainFrameWidth = cx;
  }
  CMDIFrameWndEx::OnSize(nType, cx, cy);
}

// Messages ---------------------------------------------------------------------------------

LRESULT CMainFrame::OnApiError(WPARAM wParam, LPARAM lParam) {
  const int error_number = static_cast<int>(wParam);
  if (error_number == kSilentApiError) return 1;
  if (const auto& show = ModuleHooks().show_api_error) {
    show(error_number, reinterpret_cast<CWnd*>(lParam));
  } else {
    ShowServerErrorText(error_number);
  }
  return 0;
}

void CMainFrame::ShowServerErrorText(int error_number) {
  ProgramResources resources;
  const CString text(CCommData::GetInstance()->GetErroMsg(error_number).c_str());
  MessageBoxW(m_hWnd, text, LanguageText(IDS_WARNING), MB_OK | MB_ICONWARNING);
}

LRESULT CMainFrame::OnShowServerError(WPARAM wParam, LPARAM) {
  ShowServerErrorText(static_cast<int>(wParam));
  return 0;
}

LRESULT CMainFrame::OnShowLogonWarning(WPARAM, LPARAM) {
  ProgramResources resources;
  MessageBoxW(m_hWnd, LanguageText(IDS_LOGON_WARNING), LanguageText(IDS_LOGON_WARNING_CAPTION),
              MB_OK | MB_ICONWARNING);
  return 0;
}

LRESULT CMainFrame::OnRunOnUIThread(WPARAM, LPARAM lParam) {
  auto* function = reinterpret_cast<boost::function<void()>*>(lParam);
  if (function == nullptr || function->empty()) {
    VLOG(1) << "a UI function message without a function";
    return 0;
  }
  (*function)();
  return 0;
}

LRESULT CMainFrame::OnSafeExitDone(WPARAM, LPARAM) {
  CMDIFrameWndEx::OnClose();
  return 0;
}

LRESULT CMainFrame::OnSetAccountPaneTitle(WPARAM wParam, LPARAM) {
  if (m_pClientAccountPane && m_pClientAccountPane->GetSafeHwnd()) {
    m_pClientAccountPane->SendMessage(WM_ACCOUNT_PANE_TITLE, wParam, 0);
  }
  return 0;
}

LRESULT CMainFrame::OnPaneNotify(WPARAM wParam, LPARAM) {
  if (m_pClientAccountPane != nullptr && !m_pClientAccountPane->GetSafeHwnd()) return 1;
  if (wParam == kPaneOpened) {
    UpdateOpenedWindowMenu();
    return 0;
  }
  if (wParam != kPaneAsksForAccount) return 0;
  if (!CCommData::GetInstance()->HaveThisRight(kClientAccountPaneRight)) return 1;
  if (m_pClientAccountPane != nullptr && !m_pClientAccountPane->IsVisible()) {
    ShowPane(m_pClientAccountPane, TRUE, FALSE, FALSE);
    RecalcLayout(TRUE);
  }
  return 0;
}

LRESULT CMainFrame::OnPanesChanged(WPARAM, LPARAM) {
  UpdateOpenedWindowMenu();
  return 0;
}

void CMainFrame::UpdateOpenedWindowMenu() {
  if (const auto& update = ModuleHooks().update_windows_menu) update(*this);
}

void CMainFrame::OnUpdatePaneCommand(CCmdUI* pCmdUI) {
  CDockingManager* docking = GetDockingManager();
  auto* pane = docking ? DYNAMIC_DOWNCAST(CDockablePane, docking->FindPaneByID(pCmdUI->m_nID, FALSE)) : nullptr;
  if (pane != nullptr && pane->GetSafeHwnd()) pCmdUI->SetCheck(pane->IsVisible() ? 1 : 0);
}

void CMainFrame::OnUpdateActivationCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

LRESULT CMainFrame::OnShowClientAccountMessage(WPARAM, LPARAM) {
  OnShowClientAccount();
  return 0;
}

void CMainFrame::OnShowClientAccount() {
  if (m_pClientAccountPane == nullptr || !m_pClientAccountPane->GetSafeHwnd()) return;
  if (!CConfigData::GetInstance()->IsMDIEnable()) {
    ShowPane(m_pClientAccountPane, TRUE, FALSE, TRUE);
    m_pClientAccountPane->SetFocus();
    return;
  }
  if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, m_pClientAccountPane->GetParent())) MDIActivate(child);
}

void CMainFrame::OnOpenUserMaster() {
  if (ModuleHooks().open_user_master) ModuleHooks().open_user_master(*this);
}

// Notices ----------------------------------------------------------------------------------

LRESULT CMainFrame::OnClientNotice(WPARAM wParam, LPARAM) {
  const auto* push = reinterpret_cast<const tagCLIENT_ONLINE_PUSH_RSP*>(wParam);
  if (push == nullptr) return 0;
  auto notice = boost::make_shared<ClientMessageData>(*push);
  m_pLastNotice = notice;
  if (notice->GetPromptMsgNow() == 1) {
    ShowNotice(notice);
    return 0;
  }
  m_NoticeQueue.push_back(notice);
  m_bNoticeWaiting = TRUE;
  SetTimer(kNoticeBlinkTimer, kNoticeBlinkMs, nullptr);
  SetNoticeIcon(kNoticeIcon);
  return 0;
}

void CMainFrame::OnShowNextNotice() {
  if (!m_bNoticeWaiting) return;
  if (m_NoticeQueue.empty()) {
    ShowNotice(nullptr);
    return;
  }
  boost::shared_ptr<ClientMessageData> next = m_NoticeQueue.front();
  m_NoticeQueue.pop_front();
  m_pLastNotice = next;
  ShowNotice(next);
  if (m_NoticeQueue.empty()) {
    m_bNoticeWaiting = FALSE;
    SetNoticeIcon(kNoticeIcon);
  }
}

void CMainFrame::ShowNotice(const boost::shared_ptr<ClientMessageData>& notice) {
  if (ModuleHooks().show_client_notice) ModuleHooks().show_client_notice(*this, notice);
}

void CMainFrame::SetNoticeIcon(UINT icon) {
  if (ModuleHooks().set_notice_icon) ModuleHooks().set_notice_icon(*this, icon);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kNoticeBlinkTimer) BlinkNoticeIcon();
  Default();
}

void CMainFrame::BlinkNoticeIcon() {
  if (!m_bNoticeWaiting) {
    KillTimer(kNoticeBlinkTimer);
  } else {
    SetNoticeIcon(m_bNoticeIconBright ? kNoticeIcon : kNoticeIconDim);
    m_bNoticeIconBright = !m_bNoticeIconBright;
  }
  if (m_wndRibbonBar.GetSafeHwnd()) m_wndRibbonBar.Invalidate();
}

// Closing ----------------------------------------------------------------------------------

void CMainFrame::OnClose() {
  if (m_bExiting) return;
  const CString question = LanguageText(IDS_EXIT_QUESTION);
  const CString title = LanguageText(IDS_EXIT_TITLE);
  const TorviModuleHooks& hooks = ModuleHooks();
  if (g_bForcedExit || g_bExitWithoutAsking) {
    if (!g_bForcedExit && hooks.stop_price_alerts) hooks.stop_price_alerts(*this);
    RunExitSteps();
    return;
  }
  if (TrvMessageBox(this, title, question, nullptr, CSize(0, 0), kTrvMessageBoxConfirm, TRUE) != IDOK) return;
  if (hooks.price_alerts_keep_open && hooks.price_alerts_keep_open(*this) != 0) return;
  RunExitSteps();
}

void CMainFrame::RunExitSteps() {
  m_bExiting = TRUE;
  KillTimer(kReconnectTimer);
  KillTimer(kClockTimer);
  KillTimer(kNoticeBlinkTimer);
  const TorviModuleHooks& hooks = ModuleHooks();
  if (hooks.save_order_state) hooks.save_order_state();
  if (hooks.save_workspace_state) hooks.save_workspace_state(*this);
  if (m_pUpgradeWnd && m_pUpgradeWnd->GetSafeHwnd()) m_pUpgradeWnd->DestroyWindow();
  m_pUpgradeWnd.reset();
  SafeExitApp();
}
