/*
 * Runs the terminal's main window from creation to exit, with much of its behaviour coming from
 * the function table that ModuleHooks() returns. OnCreate builds the ribbon, docking and client
 * account pane, then posts the work that has to wait until the window exists. Commands pass
 * through OnCmdMsg first, which disables those whose library is absent and takes the pane table's
 * own, before the message map sees the rest. Other parts of the program reach the frame by window
 * messages. Closing takes several steps: OnClose asks, RunExitSteps saves and stops the timers,
 * and OnSafeExitDone runs twice, first to close the grids and then to close the frame. An unset
 * hook is skipped or answered by a fallback, so test each one before calling it.
 */
#include "torvi/mainfrm.h"

#include <algorithm>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "common_api/comm_data.h"
#include "common_api/logon_account.h"
#include "common_api/module_exports.h"
#include "common_api/safe_close.h"
#include "common_api/ui_torvi_api_delegate.h"
#include "config_store/config_data.h"
#include "config_store/res_mgr.h"
#include "config_store/set_aside_watch.h"
#include "mainfrm_internal.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/docking_manager.h"
#include "mfc/mdi_ex.h"
#include "mfc/ribbon/ribbon_button.h"
#include "mfc/toolbar.h"
#include "order_ticket/msg_bok.h"
#include "order_ticket/order_pane_roles.h"
#include "order_ticket/order_ticket_exports.h"
#include "sign_on/set_aside_notice.h"
#include "torvi/account_information.h"
#include "torvi/client_message_data.h"
#include "torvi/command_ids.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/tick_chart_tools.h"
#include "torvi/torvi.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "torvi/wnd_for_notify_upgrade.h"
#include "torviapi/trade_push_records.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/rc_dockable_pane.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/widget_module.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/gdi_icon.h"
#include "win32/menu.h"
#include "win32/message_box.h"
#include "win32/sync.h"
#include "win32/system_metrics.h"
#include "win32/thread.h"

namespace torvi::frame {

// Reads the sign-on data at each call, so the result follows a later change there. The ID is kept
// as bytes in the system's ANSI code page and has to be widened before it can join UTF-16 text.
CString SignedOnAccount() {
  return CString(win32::MultiByteToWide(CCommData::GetInstance()->m_UserLogin.AccountID, CP_ACP).c_str());
}

CSize ScreenSize() { return CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

// Has to agree with MakePaneObject: a pane kind counts as available when either of the two ways to
// make it is present. If one function learns a new way, the other needs it too, or commands are
// enabled that open nothing.
bool IsAvailable(const PaneClassHooks& kind) { return kind.make || kind.runtime_class != nullptr; }

// The factory wins over the runtime class when both are set. With neither the result is null, and
// CreateObject also gives null for a class that is not dynamically creatable, so callers have to
// test it.
CObject* MakePaneObject(const PaneClassHooks& kind) {
  if (kind.make) return kind.make();
  return kind.runtime_class != nullptr ? kind.runtime_class->CreateObject() : nullptr;
}

}  // namespace torvi::frame

namespace {

namespace cmd = torvi::cmd;
using torvi::LanguageText;
using torvi::frame::IsAvailable;
using torvi::frame::ProgramResources;
using torvi::frame::SignedOnAccount;

// The floating mode never makes the frame narrower than this.
constexpr LONG kMinFloatingWidth = 500;
// The texts of the ribbon's preference controls, kept from the frame's construction.
constexpr UINT kPreferenceLabelIds[] = {44024, 44025, 44034, 44036, 44050, 44051, 44052, 44080};
// Used when no look has been stored yet, and also when the application object is not a CWinAppEx
// and so has no settings to read.
constexpr UINT kDefaultLook = 30076;

// The commands of the shell's periphery (module hooks' run_shell_command).
bool IsShellCommand(UINT id) {
  // Both ends of each range are included. These IDs are the ones the message map routes to
  // OnShellCommand; a command added to one place belongs in the other as well, since
  // IsCommandUnavailable relies on this test to disable shell commands that have no runner.
  return id == cmd::kPreference || id == cmd::kOptions || id == cmd::kChangeLoginId || id == cmd::kExchangeClock ||
         id == cmd::kSaveLayout || id == cmd::kLoadLayout || (id >= cmd::kFuturesView && id <= cmd::kGlobalView) ||
         (id >= cmd::kQtySpread && id <= cmd::kMaxQty) ||
         (id >= cmd::kFirstProductScope && id <= cmd::kLastTickChartTool);
}

}  // namespace

// Supplies the runtime class that RunPaneTableCommand checks its target against, and lets MFC
// create the frame by class.
IMPLEMENT_DYNCREATE(CMainFrame, CMDIFrameWndEx)

// MFC takes the first row whose identifier or range holds a command, so the two catch-all
// ranges only receive commands that no earlier row names, and 32900 keeps its own row
// inside the show-pane range. The commands that open a pane of the pane table come from the
// table, ahead of every row (OnCmdMsg).
BEGIN_MESSAGE_MAP(CMainFrame, CMDIFrameWndEx)
  ON_WM_CREATE()
  ON_WM_CLOSE()
  ON_WM_DESTROY()
  ON_WM_TIMER()
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_MESSAGE(WM_ARRANGE_DEFAULT_LAYOUT, &CMainFrame::OnArrangeDefaultLayout)
  ON_MESSAGE(WM_RESHOW_ACCOUNT_PANE, &CMainFrame::OnReshowAccountPane)
  ON_MESSAGE(WM_SHOW_CLIENT_ACCOUNT, &CMainFrame::OnShowClientAccountMessage)
  ON_MESSAGE(WM_MULTIPLE_LOGIN, &CMainFrame::OnMultipleLogin)
  ON_MESSAGE(WM_RECONNECT_WAIT_START, &CMainFrame::OnReconnectWaitStart)
  ON_MESSAGE(WM_RECONNECT_WAIT_STOP, &CMainFrame::OnReconnectWaitStop)
  ON_MESSAGE(WM_RECONNECT_TIMEOUT, &CMainFrame::OnReconnectTimeout)
  ON_MESSAGE(WM_FORCED_LOGOUT, &CMainFrame::OnForcedLogout)
  ON_MESSAGE(WM_PANE_NOTIFY, &CMainFrame::OnPaneNotify)
  ON_MESSAGE(WM_DF_CONNECTED, &CMainFrame::OnDataFeedConnected)
  ON_MESSAGE(kIgnoredMessages[0], &CMainFrame::OnIgnoredMessage)
  ON_MESSAGE(WM_UPDATER_CLOSE_REQUEST, &CMainFrame::OnUpdaterRequestClose)
  ON_MESSAGE(WM_TRADE_DATE_CHANGED, &CMainFrame::OnTradeDateChanged)
  ON_MESSAGE(WM_SHOW_SERVER_ERROR, &CMainFrame::OnShowServerError)
  ON_MESSAGE(WM_SHOW_LOGON_WARNING, &CMainFrame::OnShowLogonWarning)
  ON_MESSAGE(WM_SET_ASIDE_NOTICE, &CMainFrame::OnSetAsideNotice)
  ON_MESSAGE(WM_RUN_UI_FUNCTION, &CMainFrame::OnRunOnUIThread)
  ON_MESSAGE(WM_SAFE_CLOSE_DONE, &CMainFrame::OnRunOnUIThread)
  ON_MESSAGE(WM_SAFE_EXIT_DONE, &CMainFrame::OnSafeExitDone)
  ON_MESSAGE(WM_OPEN_ADV_PRICE_DEPTH, &CMainFrame::OnOpenAdvPriceDepth)
  ON_MESSAGE(WM_OPEN_TICK_CHART, &CMainFrame::OnOpenTickChart)
  ON_MESSAGE(WM_OPEN_KCHART, &CMainFrame::OnOpenKChart)
  ON_MESSAGE(WM_OPEN_TICK_DATA, &CMainFrame::OnOpenTickData)
  ON_MESSAGE(WM_OPEN_ADV_KCHART, &CMainFrame::OnOpenAdvKChart)
  ON_MESSAGE(WM_OPEN_ADV_KCHART_BY_KEY, &CMainFrame::OnOpenAdvKChartByKey)
  ON_MESSAGE(WM_SELECT_BALANCE_TAB, &CMainFrame::OnSelectBalanceTab)
  ON_MESSAGE(WM_OPEN_FUND_TRANSFER, &CMainFrame::OnOpenFundTransfer)
  ON_MESSAGE(WM_SELECT_DELTA_TAB, &CMainFrame::OnSelectDeltaTab)
  ON_MESSAGE(WM_OPEN_DEPTH_ORDER, &CMainFrame::OnOpenDepthOrder)
  ON_MESSAGE(WM_OPEN_LADDER_ORDER, &CMainFrame::OnOpenLadderOrder)
  ON_MESSAGE(WM_OPEN_PRICE_DEPTH, &CMainFrame::OnOpenPriceDepth)
  ON_MESSAGE(kIgnoredMessages[1], &CMainFrame::OnIgnoredMessage)
  ON_MESSAGE(kIgnoredMessages[2], &CMainFrame::OnIgnoredMessage)
  ON_MESSAGE(WM_SHOW_AVAILABLE_REPORT, &CMainFrame::OnShowAvailableReport)
  ON_MESSAGE(WM_OPEN_USER_DETAIL, &CMainFrame::OnOpenUserDetail)
  ON_MESSAGE(WM_SET_ACCOUNT_PANE_TITLE, &CMainFrame::OnSetAccountPaneTitle)
  ON_MESSAGE(WM_CLIENT_ID_CHANGED, &CMainFrame::OnClientIdChanged)
  ON_MESSAGE(WM_PANES_CHANGED, &CMainFrame::OnPanesChanged)
  ON_MESSAGE(WM_CREATE_ADV_ORDER_PANE, &CMainFrame::OnCreateAdvOrderPane)
  ON_MESSAGE(WM_GET_LAST_PANE_OF_CLASS, &CMainFrame::OnGetLastPaneOfClass)
  ON_MESSAGE(WM_CREDIT_CHECK_FUND_TRANSFER, &CMainFrame::OnOpenFundTransfer)
  ON_MESSAGE(WM_GET_PANES_OF_CLASS, &CMainFrame::OnGetPanesOfClass)
  ON_MESSAGE(WM_OPEN_AE_MESSAGE, &CMainFrame::OnOpenAeMessage)
  ON_MESSAGE(WM_CLIENT_NOTICE, &CMainFrame::OnClientNotice)
  ON_MESSAGE(WM_LANGUAGE_CHANGED, &CMainFrame::OnLanguageChangedMessage)
  ON_MESSAGE(WM_API_ERROR, &CMainFrame::OnApiError)
  ON_MESSAGE(WM_FONT_CHANGED, &CMainFrame::OnFontChangedMessage)
  ON_MESSAGE(WM_PREFERENCES_APPLIED, &CMainFrame::OnPreferencesApplied)
  ON_MESSAGE(WM_CLIENT_ACCOUNT_NOTIFY, &CMainFrame::OnClientAccountNotify)
  ON_MESSAGE(WM_CHANGE_CLIENT_ACCOUNT, &CMainFrame::OnChangeClientAccount)

  ON_COMMAND(cmd::kAdvKChart, &CMainFrame::OnOpenAdvKChartCommand)
  ON_COMMAND(ID_HELP_FINDER, &CMDIFrameWndEx::OnHelpFinder)
  ON_COMMAND(ID_HELP, &CMDIFrameWndEx::OnHelp)
  ON_COMMAND(ID_CONTEXT_HELP, &CMDIFrameWndEx::OnContextHelp)
  ON_COMMAND(ID_DEFAULT_HELP, &CMDIFrameWndEx::OnHelpFinder)
  ON_COMMAND(ID_WINDOWS_BUTTON, &CMainFrame::OnNoEffect)
  ON_COMMAND_RANGE(cmd::kFirstLook, cmd::kLastLook, &CMainFrame::OnApplicationLook)
  ON_COMMAND(ID_LOG_OUT, &CMainFrame::OnLogOut)
  ON_COMMAND_RANGE(cmd::kPreference, cmd::kPreference, &CMainFrame::OnShellCommand)
  ON_COMMAND_RANGE(cmd::kOptions, cmd::kOptions, &CMainFrame::OnShellCommand)
  ON_COMMAND(cmd::kCompany, &CMainFrame::OnOpenHelpAddress)
  ON_COMMAND(cmd::kHelp, &CMainFrame::OnOpenHelpAddress)
  ON_COMMAND_RANGE(cmd::kEnglish, cmd::kSimplifiedChinese, &CMainFrame::OnLanguageCommand)
  ON_COMMAND_RANGE(cmd::kMenuEnglish, cmd::kMenuTraditionalChinese, &CMainFrame::OnLanguageCommand)
  ON_COMMAND(cmd::kAbout, &CMainFrame::OnAboutCommand)
  ON_COMMAND_RANGE(cmd::kFirstClientAccount, cmd::kLastClientAccount, &CMainFrame::OnShowClientAccountRange)
  ON_COMMAND(ID_SHOW_CLIENT_ACCOUNT, &CMainFrame::OnShowClientAccount)
  ON_COMMAND(cmd::kAdvancedOrder, &CMainFrame::OnOpenAdvancedOrder)
  ON_COMMAND(cmd::kCoverCall, &CMainFrame::OnOpenCoverCallOrder)
  ON_COMMAND(cmd::kMarketMakerOrder, &CMainFrame::OnOpenMarketMakerOrder)
  ON_COMMAND(cmd::kQuickOrder, &CMainFrame::OnOpenQuickOrder)
  ON_COMMAND_RANGE(cmd::kFirstKChart, cmd::kLastKChart, &CMainFrame::OnOpenKChartCommand)
  ON_COMMAND_RANGE(cmd::kMonthlyKChart, cmd::kMonthlyKChart, &CMainFrame::OnOpenKChartCommand)
  ON_COMMAND_RANGE(cmd::kFirstProductScope, cmd::kLastTickChartTool, &CMainFrame::OnShellCommand)
  ON_COMMAND_RANGE(cmd::kExchangeClock, cmd::kExchangeClock, &CMainFrame::OnShellCommand)
  ON_COMMAND_RANGE(30515, 32879, &CMainFrame::OnNoEffectRange)
  ON_COMMAND(ID_OPEN_USER_MASTER, &CMainFrame::OnOpenUserMaster)
  ON_COMMAND(ID_SHOW_NEXT_NOTICE, &CMainFrame::OnShowNextNotice)
  ON_COMMAND_RANGE(32880, 32988, &CMainFrame::OnShowPaneCommand)
  ON_COMMAND_RANGE(torvi::kFirstShownPaneId, torvi::kLastShownPaneId, &CMainFrame::OnShowPaneCommand)
  ON_COMMAND_RANGE(32989, 40003, &CMainFrame::OnNoEffectRange)
  ON_COMMAND_RANGE(44355, 44357, &CMainFrame::OnNoEffectRange)
  ON_COMMAND_RANGE(41000, 44003, &CMainFrame::OnActivatePaneCommand)
  ON_COMMAND(cmd::kTickChart, &CMainFrame::OnOpenTickChartCommand)
  ON_COMMAND_RANGE(cmd::kFilledSound, cmd::kCancelledSound, &CMainFrame::OnSoundCommand)
  ON_COMMAND_RANGE(cmd::kCreditNewSound, cmd::kCreditNewSound, &CMainFrame::OnSoundCommand)
  ON_COMMAND_RANGE(cmd::kRejectSound, cmd::kRejectSound, &CMainFrame::OnSoundCommand)
  ON_COMMAND_RANGE(cmd::kAmendSound, cmd::kAmendSound, &CMainFrame::OnSoundCommand)
  ON_COMMAND_RANGE(cmd::kQtySpread, cmd::kMaxQty, &CMainFrame::OnShellCommand)
  ON_COMMAND(ID_LAYOUT_BUTTON, &CMainFrame::OnNoEffect)
  ON_COMMAND_RANGE(cmd::kSaveLayout, cmd::kLoadLayout, &CMainFrame::OnShellCommand)
  ON_COMMAND_RANGE(cmd::kFuturesView, cmd::kGlobalView, &CMainFrame::OnShellCommand)
  ON_COMMAND(ID_SWITCH_TO_MDI, &CMainFrame::OnSwitchToMDI)
  ON_COMMAND(ID_SWITCH_TO_FLOATING, &CMainFrame::OnSwitchToFloating)
  ON_COMMAND_RANGE(cmd::kChangeLoginId, cmd::kChangeLoginId, &CMainFrame::OnShellCommand)
  ON_COMMAND(cmd::kChangePassword, &CMainFrame::OnChangePassword)
  ON_COMMAND(cmd::kVolatility, &CMainFrame::OnNoEffect)
  ON_COMMAND(cmd::kUnusedCommand, &CMainFrame::OnNoEffect)
  ON_COMMAND_RANGE(torvi::kDepthOrderPanes.first_id, torvi::kDepthOrderPanes.last_id, &CMainFrame::OnShowPaneCommand)
  ON_COMMAND_RANGE(torvi::kLadderOrderPanes.first_id, torvi::kLadderOrderPanes.last_id, &CMainFrame::OnShowPaneCommand)
  ON_COMMAND_RANGE(44853, 44854, &CMainFrame::OnShowPaneCommand)
  ON_COMMAND_RANGE(44861, 44861, &CMainFrame::OnShowPaneCommand)

  ON_UPDATE_COMMAND_UI_RANGE(cmd::kFirstLook, cmd::kLastLook, &CMainFrame::OnUpdateApplicationLook)
  ON_UPDATE_COMMAND_UI_RANGE(cmd::kFirstTickChartTool, cmd::kLastTickChartTool, &CMainFrame::OnUpdateTickChartTool)
  ON_UPDATE_COMMAND_UI_RANGE(30515, 40003, &CMainFrame::OnUpdatePaneCommand)
  ON_UPDATE_COMMAND_UI_RANGE(ID_LAYOUT_BUTTON, cmd::kGlobalView, &CMainFrame::OnUpdatePaneCommand)
  ON_UPDATE_COMMAND_UI_RANGE(cmd::kSaveLayout, cmd::kLoadLayout, &CMainFrame::OnUpdatePaneCommand)
  ON_UPDATE_COMMAND_UI_RANGE(41000, 44003, &CMainFrame::OnUpdateActivationCommand)
  ON_UPDATE_COMMAND_UI_RANGE(cmd::kFilledSound, cmd::kCancelledSound, &CMainFrame::OnUpdateSoundCommand)
  ON_UPDATE_COMMAND_UI_RANGE(cmd::kCreditNewSound, cmd::kCreditNewSound, &CMainFrame::OnUpdateSoundCommand)
  ON_UPDATE_COMMAND_UI_RANGE(cmd::kRejectSound, cmd::kRejectSound, &CMainFrame::OnUpdateSoundCommand)
  ON_UPDATE_COMMAND_UI_RANGE(cmd::kAmendSound, cmd::kAmendSound, &CMainFrame::OnUpdateSoundCommand)
END_MESSAGE_MAP()

CMainFrame::CMainFrame() {
  // The hook is looked at only here, so it has to be installed before the frame is constructed.
  if (ModuleHooks().make_order_reflector) m_AdvOrderReflector = ModuleHooks().make_order_reflector(*this);
  // The position in kPreferenceLabelIds is the index of the label: 44024 goes to slot 0 and 44080
  // to slot 7. Reordering the IDs moves the texts to other slots, and adding one needs a larger
  // m_strPreferenceLabels.
  for (int i = 0; i < static_cast<int>(std::size(kPreferenceLabelIds)); ++i) {
    m_strPreferenceLabels[i] = LanguageText(kPreferenceLabelIds[i]);
  }
  CWinAppEx* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  m_nAppLook = app ? static_cast<UINT>(app->GetInt(u"ApplicationLook", kDefaultLook)) : kDefaultLook;
  m_nHelpButtonId = cmd::kHelp;
  m_bHelpButtonShown = TRUE;
  m_nCompanyButtonId = cmd::kCompany;
  m_bCompanyButtonShown = TRUE;
  if (m_hKeepAwakeEvent == nullptr) {
    // A manual-reset event that starts unsignalled. Once the destructor sets it, it stays set, so
    // the thread sees it even if it was not waiting at that moment.
    m_hKeepAwakeEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // _beginthreadex returns 0 on failure, which becomes a null handle here, and the destructor
    // then skips the wait. The handle it returns on success is the frame's to close.
    m_hKeepAwakeThread = reinterpret_cast<HANDLE>(
        _beginthreadex(nullptr, 0, &CMainFrame::KeepAwakeThreadProc, m_hKeepAwakeEvent, 0, nullptr));
    if (m_hKeepAwakeThread == nullptr) LOG(ERROR) << "the keep-awake thread cannot be started";
  }
  // Paired with RemoveApiVistor in the destructor, since the frame hands itself over to receive
  // the answer.
  torvi::RequestAccountInformation(this);
}

// The order matters: stop incoming answers, signal the thread, wait for it, and only then close
// the event it was waiting on. The account pane's window is destroyed before its object is
// released.
CMainFrame::~CMainFrame() {
  // No account-information answer may reach a frame that has gone.
  RemoveApiVistor(this);
  // The thread only waits on the event; once it has ended nothing holds the handles.
  if (m_hKeepAwakeEvent != nullptr) SetEvent(m_hKeepAwakeEvent);
  if (m_hKeepAwakeThread != nullptr) {
    // The wait has no time limit and ends only because the event was set just above. Work added to
    // the thread that does not watch the event would hang the program's exit here.
    WaitForSingleObject(m_hKeepAwakeThread, INFINITE);
    CloseHandle(m_hKeepAwakeThread);
  }
  if (m_hKeepAwakeEvent != nullptr) CloseHandle(m_hKeepAwakeEvent);
  // ShowNoticeIcon loads this icon without LR_SHARED, so the frame owns it and has to destroy it.
  if (m_hNoticeIcon != nullptr) DestroyIcon(m_hNoticeIcon);
  // The pane's window went with the frame's; its object is the frame's to free.
  if (m_pClientAccountPane != nullptr && m_pClientAccountPane->GetSafeHwnd() != nullptr) {
    m_pClientAccountPane->DestroyWindow();
  }
  m_pClientAccountPane.reset();
}

// The base class runs first and the style is then assigned, not combined, so any style bits the
// base has set are dropped. FWS_ADDTOTITLE lets MFC put the document's name in the caption.
BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CMDIFrameWndEx::PreCreateWindow(cs)) return FALSE;
  cs.style = WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
  return TRUE;
}

// The style has to be added before the base call, because that call creates the MDI client window
// from this structure.
BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) {
  lpcs->style |= WS_VSCROLL;
  return CMDIFrameWndEx::OnCreateClient(lpcs, pContext);
}

// Returning -1 makes window creation fail, which happens only when the base class fails. Later
// failures, such as a missing ribbon or upgrade window, are logged and the frame carries on
// without that part.
int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CMDIFrameWndEx::OnCreate(lpCreateStruct) == -1) return -1;
  CWinAppEx* app = DYNAMIC_DOWNCAST(CWinAppEx, AfxGetApp());
  // The key has to stay spelt as it is, or a width stored under it is no longer found. Without a
  // stored width the primary screen's width is used.
  m_nFrameWidth = app ? app->GetInt(u"MainFrameWideth", GetSystemMetrics(SM_CXSCREEN)) : GetSystemMetrics(SM_CXSCREEN);

  // The window is announced before any hook runs or any pane is made, so that code called from
  // here on can already ask for the main window.
  CCommData::GetInstance()->SetMainWnd(this);
  ::SetMainHWND(m_hWnd);
  WidgetModule::SetMainHWND(m_hWnd);
  const TorviModuleHooks& hooks = ModuleHooks();
  // Applied before the ribbon and the panes are created.
  if (hooks.apply_application_look) hooks.apply_application_look(*this);
  EnableMDITabbedGroups(FALSE, CMDITabInfo());
  CreateRibbonBar();
  CDockingManager::SetDockingMode(DT_STANDARD);
  EnableDocking(CBRS_ALIGN_ANY);
  EnableAutoHidePanes(CBRS_ALIGN_ANY);
  const CTORVIApp* torvi_app = CTORVIApp::Get();
  // The second argument names an additional image resource for the high-colour setting; 0 stands
  // for none. CTORVIApp::Get() may give null, which counts as the setting being off.
  CMFCToolBar::AddToolBarForImageCollection(IDB_TOOLBAR_IMAGES,
                                            torvi_app && torvi_app->m_bHiColorIcons ? IDB_TOOLBAR_IMAGES_HC : 0);

  CString title;
  // This caption with the account stands only while the frame is being built; kTitle replaces it
  // near the end of this method.
  title.Format(LanguageText(IDS_FRAME_TITLE_FORMAT), SignedOnAccount().GetString());
  SetWindowText(title);
  CreateClientAccountPane();
  m_nLayoutWindows = app ? app->GetInt(u"LayoutWindows", 0) : 0;
  // Any stored value except 1 asks for the default layout, and so does a missing one, which reads
  // as 0. The message is posted so that the arranging starts only after OnCreate has returned and
  // the message loop runs.
  if (m_nLayoutWindows != 1) PostMessage(WM_ARRANGE_DEFAULT_LAYOUT);
  EnableWindowsDialog(ID_WINDOWS_BUTTON, IDS_WINDOWS_MENU_TEXT, TRUE);
  UITorviApiDelegate::GetInstance()->RegistNetEvent(this);

  if (m_wndRibbonBar.GetSafeHwnd()) {
    CRect ribbon;
    m_wndRibbonBar.GetClientRect(&ribbon);
    // A first value, taken from the client area alone; RecalcLayout replaces it with one that
    // includes the frame's edges. While the height is 0, OnSize and OnGetMinMaxInfo do not force
    // the frame's height.
    m_nRibbonHeight = ribbon.Height();
    m_wndRibbonBar.EnableToolTips(FALSE, FALSE);
  }
  m_bFrameReady = TRUE;
  // The default of -1 means nothing was stored, so the clock reopens only when the setting is
  // exactly 1.
  if (app && app->GetInt(u"ExtTimeDlgIsShow", -1) == 1 && hooks.open_exchange_clock) hooks.open_exchange_clock(*this);
  if (hooks.register_new_version_push) hooks.register_new_version_push(*this);
  if (hooks.apply_ribbon_language) hooks.apply_ribbon_language(*this, CConfigData::GetInstance()->GetLangue());
  PostMessage(WM_PANES_CHANGED);

  m_pUpgradeWnd = std::make_unique<CWndForNotifyUpgrade>();
  if (!m_pUpgradeWnd->CreateFor(this)) {
    LOG(ERROR) << "the window the updater finds the client by cannot be made";
    // The empty pointer records that there is no such window; OnDestroy and RunExitSteps test it
    // before use.
    m_pUpgradeWnd.reset();
  }
  m_strTitle = kTitle;
  SetWindowText(kTitle);
  PostSignOnMessages();
  // After the sign-on dialog, the frame tells of the configuration files read (and found
  // unreadable) from now on, and of those set aside since the dialog went.
  const HWND window = m_hWnd;
  // The callback keeps the window handle and not the frame, so it never touches the frame object;
  // posting also moves the notice to the UI thread. OnDestroy drops the watch before the window
  // goes.
  m_pSetAsideWatch =
      std::make_unique<config_store::SetAsideWatch>([window] { ::PostMessageW(window, WM_SET_ASIDE_NOTICE, 0, 0); });
  return 0;
}

// Returns nothing, so OnCreate goes on even without a bar. That is why code elsewhere tests
// m_wndRibbonBar.GetSafeHwnd() before using it.
void CMainFrame::CreateRibbonBar() {
  if (!m_wndRibbonBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_RIBBON_BAR)) {
    LOG(ERROR) << "the ribbon bar cannot be made";
    return;
  }
  const auto& build = ModuleHooks().build_ribbon;
  // Only -1 counts as a failure of the hook. It is logged, and the bar stays with whatever was put
  // on it.
  if (build && build(*this) == -1) LOG(ERROR) << "the ribbon cannot be built";
}

void CMainFrame::CreateClientAccountPane() {
  const auto& create = ModuleHooks().create_client_account_pane;
  // Without the hook m_pClientAccountPane stays null for the frame's whole life, so each method
  // that uses the pane has to allow for that.
  if (!create) return;
  // The account the sign-on logged on to; an account executive's own ID names no account.
  const std::string account = common_api::LogonAccountID();
  CString caption = LanguageText(IDS_CLIENT_ACCOUNT);
  // The caption is the label, the account and the account's name, separated by single spaces. With
  // account 1001 and name Chan it ends in "1001 Chan"; with an empty account the label is followed
  // by two spaces and whatever name is found for it.
  caption += u" " + CString(win32::MultiByteToWide(account, CP_ACP).c_str()) + u" ";
  caption += CCommData::GetInstance()->GetAccountName(account);
  // The hook returns a plain pointer and the frame takes ownership of it here; the destructor
  // frees it.
  m_pClientAccountPane.reset(create(*this, caption));
  if (m_pClientAccountPane == nullptr) return;
  SetPaneIcon(*m_pClientAccountPane, CreatePaneIconAt(0));
  const CSize screen = torvi::frame::ScreenSize();
  // Half the primary screen's width and nine fourteenths of its height, from the top left corner.
  // On 1920 by 1080 that is 960 by 694, as 1080 * 9 / 14 is cut down from 694.28. Multiplying
  // first matters: 9 / 14 in integers would be 0.
  m_pClientAccountPane->FloatPane(CRect(0, 0, screen.cx / 2, screen.cy * 9 / 14));
  m_pClientAccountPane->BringWindowToTop();
}

// Two adjacent numbers of the logon answer: a logon error the server wants shown, and
// whether it warns about the logon.
void CMainFrame::PostSignOnMessages() {
  const logon_rsp& logon = CCommData::GetInstance()->m_UserLogin;
  // Zero means there is nothing to show. Both messages can be posted for one logon, and the server
  // error is then shown first. Posting keeps these modal boxes out of OnCreate.
  if (logon.PinExpiry != 0) PostMessage(WM_SHOW_SERVER_ERROR, static_cast<WPARAM>(logon.PinExpiry));
  if (logon.PasswordRemind != 0) PostMessage(WM_SHOW_LOGON_WARNING);
}

// Undoes what OnCreate registered while the window handle still exists, and calls the base class
// last. The watch goes first so that it posts nothing more during the teardown.
void CMainFrame::OnDestroy() {
  // Nothing reaches the frame once its window has gone.
  m_pSetAsideWatch.reset();
  m_ConnectStatusConnection.disconnect();
  // The API delegate may already be gone when the frame is destroyed, hence the test before
  // unregistering.
  if (ContextAPIDelegate::s_ptr != nullptr) {
    ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->UnRegNewVersionUpgrade(this);
  }
  UITorviApiDelegate::GetInstance()->UnRegistNetEvent();
  // Cleared only if this frame is still the registered one, so that a window registered after it
  // is not lost.
  if (CCommData::GetInstance()->GetMainWnd() == this) CCommData::GetInstance()->SetMainWnd(nullptr);
  ::SetMainHWND(nullptr);
  WidgetModule::SetMainHWND(nullptr);
  if (m_pUpgradeWnd && m_pUpgradeWnd->GetSafeHwnd()) m_pUpgradeWnd->DestroyWindow();
  CMDIFrameWndEx::OnDestroy();
}

BOOL CMainFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // A command whose library is missing has no handler: its element is disabled and
  // choosing it (by a key or an old menu) does nothing. A button that only opens its menu
  // is disabled while nothing on the menu is available.
  const bool update = nCode == static_cast<int>(CN_UPDATE_COMMAND_UI) && pHandlerInfo == nullptr && pExtra != nullptr;
  if (update) {
    // Has to come before the availability test: such a button is judged by the commands on its
    // menu, not by its own ID. Returning TRUE stops the base class from changing the state again.
    if (const CMFCRibbonButton* button = MenuOnlyButton(nID)) {
      static_cast<CCmdUI*>(pExtra)->Enable(HasAvailableCommand(button->GetMenu()));
      return TRUE;
    }
  }
  // Leaving here with FALSE keeps the message map from seeing the command, so no update row can
  // enable it again. When MFC only asks for a handler the answer is also no, which makes it grey
  // out the element.
  if ((nCode == CN_COMMAND || nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) && IsCommandUnavailable(nID)) {
    if (update) static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
    return FALSE;
  }
  // Only the command itself is taken over. Update requests for the same IDs go on to the message
  // map, where OnUpdatePaneCommand sets the check mark.
  if (nCode == CN_COMMAND && torvi::IsPaneTableCommand(nID)) return OnPaneTableCommand(nID, pExtra, pHandlerInfo);
  return CMDIFrameWndEx::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMainFrame::OnPaneTableCommand(UINT id, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The active MDI child has the first word, as it has on every command.
  if (CMDIChildWnd* child = MDIGetActive(); child != nullptr && child->OnCmdMsg(id, CN_COMMAND, pExtra, pHandlerInfo)) {
    return TRUE;
  }
  // With handler info given, the caller only asks who would handle the command, so no pane may be
  // opened here. Naming a target and returning TRUE tells it that the command is handled, which
  // keeps menu items from being greyed.
  if (pHandlerInfo != nullptr) {
    pHandlerInfo->pTarget = this;
    pHandlerInfo->pfn = &CMainFrame::RunPaneTableCommand;
    return TRUE;
  }
  OpenPaneOfCommand(id);
  return TRUE;
}

// Runs a table command later from the handler info that OnPaneTableCommand filled in. The cast
// holds because that method names the frame itself as the target.
BOOL CMainFrame::RunPaneTableCommand(CCmdTarget* target, AFX_MSG_CALL& call) {
  DCHECK(target->IsKindOf(RUNTIME_CLASS(CMainFrame)));
  static_cast<CMainFrame*>(target)->OpenPaneOfCommand(call.nID);
  return TRUE;
}

// Returns the button only if it has a menu and no command of its own; anything else gives null and
// is treated as an ordinary command. FALSE in FindByID extends the search to elements that are not
// visible at the moment. ID 0 is refused because it names no command.
const CMFCRibbonButton* CMainFrame::MenuOnlyButton(UINT id) {
  if (id == 0 || m_wndRibbonBar.GetSafeHwnd() == nullptr) return nullptr;
  const auto* button = DYNAMIC_DOWNCAST(CMFCRibbonButton, m_wndRibbonBar.FindByID(id, FALSE));
  if (button == nullptr || button->GetMenu() == nullptr || button->IsDefaultCommand()) return nullptr;
  return button;
}

// Searches depth first and stops at the first usable command. An empty menu gives false, as does
// an invalid handle, for which GetMenuItemCount returns -1 and the loop does not run.
bool CMainFrame::HasAvailableCommand(HMENU menu) {
  const int count = ::GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (HMENU sub = ::GetSubMenu(menu, i)) {
      if (HasAvailableCommand(sub)) return true;
      continue;
    }
    const UINT id = ::GetMenuItemID(menu, i);
    // GetMenuItemID gives 0 for a separator and -1 for an item without a command ID, and neither
    // makes a menu usable.
    if (id == 0 || id == static_cast<UINT>(-1) || IsCommandUnavailable(id)) continue;
    AFX_CMDHANDLERINFO info{nullptr, nullptr};
    // Passing handler info makes this a question, so nothing is run. It calls the base class
    // directly and so goes round this class's OnCmdMsg, which is why the unavailable and the pane
    // table commands are tested separately.
    if (torvi::IsPaneTableCommand(id) || CMDIFrameWndEx::OnCmdMsg(id, CN_COMMAND, nullptr, &info)) return true;
  }
  return false;
}

// Tests the groups in turn: shell commands, range openers, a few special cases, then single panes.
// An ID that belongs to none of them counts as available, and the message map decides what becomes
// of it.
bool CMainFrame::IsCommandUnavailable(UINT id) {
  const TorviModuleHooks& hooks = ModuleHooks();
  const TorviPaneClasses& panes = hooks.panes;
  if (IsShellCommand(id)) {
    // Without a runner no shell command is available. With a runner but no shell_command_available
    // hook all of them are, as that hook can only narrow the set.
    return !hooks.run_shell_command || (hooks.shell_command_available && !hooks.shell_command_available(id));
  }
  // The opener holds a pointer to a member of the pane class table, so the lookup picks this
  // range's own library entry.
  if (const torvi::RangeOpener* opener = torvi::FindRangeOpener(id)) return !IsAvailable(panes.*(opener->library));
  switch (id) {
    case cmd::kTickChart:
      return !IsAvailable(panes.tick_chart);
    case cmd::kQuickOrder:
      // The quick order pane's library registers its class with the order module.
      return order_ticket::GetQuickOrderPaneClass() == nullptr;
    case ID_OPEN_USER_MASTER:
      // Either is enough to keep the command available: right 3 or a library that supplies the
      // detail pane.
      return !CCommData::GetInstance()->HaveThisRight(3) && !IsAvailable(panes.user_master_detail);
    default:
      break;
  }
  const torvi::SinglePane* single = torvi::FindSinglePane(id);
  // Panes that do not come from a library need no further test here, so they are never reported as
  // unavailable.
  if (single == nullptr || single->maker != torvi::PaneMaker::kLibrary) return false;
  // A pane that exists can always be brought forward.
  return !IsAvailable(panes.*(single->library)) && FindPaneByID(id) == nullptr;
}

void CMainFrame::RecalcLayout(BOOL bNotify) {
  CMDIFrameWndEx::RecalcLayout(bNotify);
  // The MoveWindow call below can bring on another layout pass. The flag ends that inner pass
  // after the base class's work, which prevents endless recursion.
  if (m_bMovingToOwnPlace || !m_wndRibbonBar.GetSafeHwnd()) return;
  CRect ribbon;
  m_wndRibbonBar.GetClientRect(&ribbon);
  // The bar's own height, not what a frame clamped to the strip leaves it, and the frame's
  // own edges: here the caption is the frame's, not drawn by the bar.
  CRect window;
  CRect client;
  GetWindowRect(&window);
  GetClientRect(&client);
  const int bar = std::max(ribbon.Height(), static_cast<int>(m_wndRibbonBar.CalcFixedLayout(FALSE, TRUE).cy));
  // The height of the bar plus the caption and borders, with at least 10 pixels for the latter. A
  // bar of 140 in a window of 800 with a client area of 761 gives 140 + 39 = 179; with a client
  // area of 800 it gives 150.
  m_nRibbonHeight = bar + std::max(10, window.Height() - client.Height());
  // The same place again, so that the frame takes the ribbon's new height.
  CRect place;
  GetWindowRect(&place);
  m_bMovingToOwnPlace = TRUE;
  MoveWindow(place);
  m_bMovingToOwnPlace = FALSE;
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI) {
  if (!CConfigData::GetInstance()->IsMDIEnable() && m_nRibbonHeight > 0) {
    // In floating mode the frame is only as high as its ribbon, so the smallest and largest
    // heights are the same and the user can change only the width. The width limit is only raised:
    // 300 becomes 500, while 640 stays.
    if (lpMMI->ptMinTrackSize.x <= kMinFloatingWidth) lpMMI->ptMinTrackSize.x = kMinFloatingWidth;
    lpMMI->ptMinTrackSize.y = m_nRibbonHeight;
    lpMMI->ptMaxTrackSize.y = m_nRibbonHeight;
  }
  CMDIFrameWndEx::OnGetMinMaxInfo(lpMMI);
}

void CMainFrame::OnSize(UINT nType, int cx, int cy) {
  // The base class lays the frame out with the ribbon's height in floating mode, whatever height
  // Windows reports.
  if (!CConfigData::GetInstance()->IsMDIEnable() && m_nRibbonHeight > 0) cy = m_nRibbonHeight;
  // A minimised window reports a width of 0, which must not replace the remembered one.
  if (nType != SIZE_MINIMIZED) {
    if (CTORVIApp* app = CTORVIApp::Get()) app->m_nMainFrameWidth = cx;
  }
  CMDIFrameWndEx::OnSize(nType, cx, cy);
}

// Messages ---------------------------------------------------------------------------------

LRESULT CMainFrame::OnApiError(WPARAM wParam, LPARAM lParam) {
  const int error_number = static_cast<int>(wParam);
  // The result tells the sender what happened: 1 for a code that is kept quiet, 0 once it has been
  // shown.
  if (error_number == kSilentApiError) return 1;
  if (const auto& show = ModuleHooks().show_api_error) {
    // lParam carries a window pointer that becomes the owner of the box, so that window has to
    // live until the message is handled. The fallback below ignores it and uses the frame.
    show(error_number, reinterpret_cast<CWnd*>(lParam));
  } else {
    ShowServerErrorText(error_number);
  }
  return 0;
}

void CMainFrame::ShowServerErrorText(int error_number) {
  ProgramResources resources;
  const CString text(CCommData::GetInstance()->GetErroMsg(error_number).c_str());
  // The server's list has no text for a request the terminal failed itself (not sent, or
  // lost with its connection): the order module's error box has, as the program shows it.
  if (text.IsEmpty() && CMsgBok::IsConnectionError(error_number)) {
    APIErroMsgBox(error_number, nullptr, nullptr, this);
    return;
  }
  MessageBoxW(m_hWnd, text, LanguageText(IDS_WARNING), MB_OK | MB_ICONWARNING);
}

LRESULT CMainFrame::OnShowServerError(WPARAM wParam, LPARAM) {
  // Unlike OnApiError, this path neither filters kSilentApiError nor asks the show_api_error hook.
  ShowServerErrorText(static_cast<int>(wParam));
  return 0;
}

LRESULT CMainFrame::OnShowLogonWarning(WPARAM, LPARAM) {
  ProgramResources resources;
  MessageBoxW(m_hWnd, LanguageText(IDS_LOGON_WARNING), LanguageText(IDS_LOGON_WARNING_CAPTION), MB_OK | MB_ICONWARNING);
  return 0;
}

LRESULT CMainFrame::OnSetAsideNotice(WPARAM, LPARAM) {
  sign_on::TellSetAsideFiles(this);
  return 0;
}

LRESULT CMainFrame::OnRunOnUIThread(WPARAM, LPARAM lParam) {
  // Serves two messages that both carry a pointer to a function object. The object is not freed
  // here, so it stays the sender's and has to live until the call has returned.
  auto* function = reinterpret_cast<boost::function<void()>*>(lParam);
  if (function == nullptr || function->empty()) {
    VLOG(1) << "a UI function message without a function";
    return 0;
  }
  (*function)();
  return 0;
}

// Adds every multipurpose grid among a top-level window of the UI thread and its descendants.
static BOOL CALLBACK AddExitGridOfWindow(HWND window, LPARAM lParam) {
  auto* visitors = reinterpret_cast<std::vector<void*>*>(lParam);
  // FromHandlePermanent finds only windows that already have a lasting MFC object and creates no
  // temporary ones, so other windows give null and are passed over.
  if (auto* grid = DYNAMIC_DOWNCAST(CMultipurposeGridListCtrl, CWnd::FromHandlePermanent(window)))
    grid->Close(*visitors);
  // TRUE keeps the enumeration going; FALSE would leave the remaining grids open.
  return TRUE;
}

// EnumChildWindows covers children at all depths but not the window itself, so that one is tested
// first.
static BOOL CALLBACK AddExitGridsOfTopWindow(HWND window, LPARAM lParam) {
  AddExitGridOfWindow(window, lParam);
  EnumChildWindows(window, &AddExitGridOfWindow, lParam);
  return TRUE;
}

LRESULT CMainFrame::OnSafeExitDone(WPARAM, LPARAM) {
  // Closing frees the documents and panes and with them their grids' modes, whose GRID work
  // may still be queued or running (waiting in a hand-over to this thread). The grids are
  // closed first, as a pane's close does, and the frame closes once the GRID thread has
  // finished its task and dropped theirs.
  if (!m_bExitGridsClosed) {
    // Set before the grids are closed, so that the next WM_SAFE_EXIT_DONE takes the second path
    // and closes the frame.
    m_bExitGridsClosed = TRUE;
    std::vector<void*> visitors;
    // Covers all top-level windows of this thread, so grids in floating panes are found as well as
    // those inside the frame.
    EnumThreadWindows(GetCurrentThreadId(), &AddExitGridsOfTopWindow, reinterpret_cast<LPARAM>(&visitors));
    const HWND frame = m_hWnd;
    // The completion callback posts the same message again and so starts the second pass. It holds
    // only the window handle and checks it, as the frame may have gone in the meantime.
    WidgetModule::SafeCloseGridList(std::move(visitors), [frame] {
      if (::IsWindow(frame)) ::PostMessage(frame, WM_SAFE_EXIT_DONE, 0, 0);
    });
    return 0;
  }
  // The base class's OnClose is called by name because the frame's own returns at once while
  // m_bExiting is set.
  CMDIFrameWndEx::OnClose();
  return 0;
}

LRESULT CMainFrame::OnSetAccountPaneTitle(WPARAM wParam, LPARAM) {
  if (m_pClientAccountPane && m_pClientAccountPane->GetSafeHwnd()) {
    // Sent and not posted, so whatever wParam refers to is needed only until this call returns.
    m_pClientAccountPane->SendMessage(WM_ACCOUNT_PANE_TITLE, wParam, 0);
  }
  return 0;
}

LRESULT CMainFrame::OnPaneNotify(WPARAM wParam, LPARAM) {
  // A pane object whose window does not exist refuses every request with 1. A frame that never had
  // the pane goes on, so the opened window menu is still refreshed.
  if (m_pClientAccountPane != nullptr && !m_pClientAccountPane->GetSafeHwnd()) return 1;
  if (wParam == kPaneOpened) {
    UpdateOpenedWindowMenu();
    return 0;
  }
  if (wParam != kPaneAsksForAccount) return 0;
  if (!CCommData::GetInstance()->HaveThisRight(kClientAccountPaneRight)) return 1;
  if (m_pClientAccountPane != nullptr && !m_pClientAccountPane->IsVisible()) {
    // Shown at once but without activation, so the keyboard focus stays where the user is working;
    // OnShowClientAccount activates the pane instead. The layout is recalculated because a docked
    // pane takes room from the others.
    ShowPane(m_pClientAccountPane.get(), TRUE, FALSE, FALSE);
    RecalcLayout(TRUE);
  }
  return 0;
}

LRESULT CMainFrame::OnPanesChanged(WPARAM, LPARAM) {
  UpdateOpenedWindowMenu();
  return 0;
}

LRESULT CMainFrame::OnClientIdChanged(WPARAM wParam, LPARAM) {
  const TorviPaneClasses& panes = ModuleHooks().panes;
  // Updates only panes that are already open and opens none. Of several panes of one class, only
  // the one GetLastPaneOfClass returns gets the new client. A kind without a runtime class cannot
  // be looked up and is skipped.
  for (const PaneClassHooks* kind : {&panes.account_balance, &panes.account_delta}) {
    if (kind->runtime_class == nullptr) continue;
    CDockablePane* pane = GetLastPaneOfClass(kind->runtime_class);
    if (pane == nullptr) continue;
    if (kind->change_client_id) kind->change_client_id(*pane, wParam);
    BringPaneForward(pane);
  }
  return 0;
}

LRESULT CMainFrame::OnClientAccountNotify(WPARAM wParam, LPARAM lParam) {
  const auto& document = ModuleHooks().account_document_window;
  if (m_pClientAccountPane == nullptr || !document) return 0;
  CWnd* window = document(*m_pClientAccountPane);
  // The same message goes on to the window inside the pane, synchronously, so both parameters stay
  // valid while it is handled. Its result is not passed back.
  if (window != nullptr && window->GetSafeHwnd()) window->SendMessage(WM_CLIENT_ACCOUNT_NOTIFY, wParam, lParam);
  return 0;
}

void CMainFrame::UpdateOpenedWindowMenu() {
  if (const auto& update = ModuleHooks().update_windows_menu) update(*this);
}

void CMainFrame::OnUpdatePaneCommand(CCmdUI* pCmdUI) {
  CDockingManager* docking = GetDockingManager();
  // The command's ID is used as the pane's ID. If no such pane exists the element is left as it
  // is, neither checked nor unchecked here.
  auto* pane = docking ? DYNAMIC_DOWNCAST(CDockablePane, docking->FindPaneByID(pCmdUI->m_nID, FALSE)) : nullptr;
  if (pane != nullptr && pane->GetSafeHwnd()) pCmdUI->SetCheck(pane->IsVisible() ? 1 : 0);
}

// Commands whose library is missing were already disabled in OnCmdMsg and do not get this far.
void CMainFrame::OnUpdateActivationCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CMainFrame::OnUpdateTickChartTool(CCmdUI* pCmdUI) { torvi::UpdateTickChartTool(*this, *pCmdUI); }

LRESULT CMainFrame::OnShowClientAccountMessage(WPARAM, LPARAM) {
  OnShowClientAccount();
  return 0;
}

// In floating mode the pane is shown, activated and given the focus. In MDI mode it is brought
// forward through the MDI child that holds it, and nothing happens if its parent is not such a
// child.
void CMainFrame::OnShowClientAccount() {
  if (m_pClientAccountPane == nullptr || !m_pClientAccountPane->GetSafeHwnd()) return;
  if (!CConfigData::GetInstance()->IsMDIEnable()) {
    ShowPane(m_pClientAccountPane.get(), TRUE, FALSE, TRUE);
    m_pClientAccountPane->SetFocus();
    return;
  }
  if (auto* child = DYNAMIC_DOWNCAST(CMDIChildWndEx, m_pClientAccountPane->GetParent())) MDIActivate(child);
}

// Notices ----------------------------------------------------------------------------------

LRESULT CMainFrame::OnClientNotice(WPARAM wParam, LPARAM) {
  const auto* push = reinterpret_cast<const tagCLIENT_ONLINE_PUSH_RSP*>(wParam);
  if (push == nullptr) return 0;
  auto notice = boost::make_shared<ClientMessageData>(*push);
  // Remembered for both kinds of notice, whether shown at once or queued.
  m_pLastNotice = notice;
  if (notice->GetPromptMsgNow() == 1) {
    ShowNotice(notice);
    return 0;
  }
  m_NoticeQueue.push_back(notice);
  m_bNoticeWaiting = TRUE;
  // Starting a timer that is already running under this ID only restarts it, so several notices in
  // a row still blink with one timer.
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
  // The oldest notice comes first. With two waiting, the first call shows one and the icon goes on
  // blinking; the second empties the queue and ends the wait.
  boost::shared_ptr<ClientMessageData> next = m_NoticeQueue.front();
  m_NoticeQueue.pop_front();
  m_pLastNotice = next;
  ShowNotice(next);
  if (m_NoticeQueue.empty()) {
    m_bNoticeWaiting = FALSE;
    // Puts the bright icon back, as the blinking may have stopped on the dim one. The timer ends
    // itself at its next tick, in BlinkNoticeIcon.
    SetNoticeIcon(kNoticeIcon);
  }
}

void CMainFrame::ShowNotice(const boost::shared_ptr<ClientMessageData>& notice) {
  if (ModuleHooks().show_client_notice) ModuleHooks().show_client_notice(*this, notice);
}

void CMainFrame::SetNoticeIcon(UINT icon) {
  if (ModuleHooks().set_notice_icon) ModuleHooks().set_notice_icon(*this, icon);
}

void CMainFrame::ShowNoticeIcon(UINT icon) {
  if (m_pNoticePane == nullptr) return;
  HICON loaded = static_cast<HICON>(LoadImageW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(icon), IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  // If loading fails, the pane keeps its current icon, which is still valid because nothing has
  // been destroyed yet.
  if (loaded == nullptr) return;
  m_pNoticePane->SetIcon(loaded);
  // The old icon is destroyed only after the pane has the new one, so the pane never draws with a
  // dead handle.
  if (m_hNoticeIcon != nullptr) DestroyIcon(m_hNoticeIcon);
  m_hNoticeIcon = loaded;
  if (m_wndRibbonBar.GetSafeHwnd()) m_wndRibbonBar.Invalidate();
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kNoticeBlinkTimer) BlinkNoticeIcon();
  if (nIDEvent == kReconnectTimer) {
    // Windows timers repeat, so this one is stopped at its first tick to act as a single timeout.
    KillTimer(kReconnectTimer);
    // The flag is cleared after the call, so the handler still finds it set. If the wait was
    // called off before the tick, nothing is reported.
    if (m_bReconnectWaiting) OnReconnectTimeout(0, 0);
    m_bReconnectWaiting = FALSE;
  }
  Default();
}

void CMainFrame::BlinkNoticeIcon() {
  if (!m_bNoticeWaiting) {
    KillTimer(kNoticeBlinkTimer);
  } else {
    // Each tick shows the icon the flag names and then flips the flag, so bright and dim take
    // turns.
    SetNoticeIcon(m_bNoticeBright ? kNoticeIcon : kNoticeIconDim);
    m_bNoticeBright = !m_bNoticeBright;
  }
  // The bar redraws the icon it holds.
  if (m_wndRibbonBar.GetSafeHwnd()) m_wndRibbonBar.Invalidate();
}

// Closing ----------------------------------------------------------------------------------

void CMainFrame::OnClose() {
  // Further close requests are ignored once the exit has begun; otherwise the question would
  // appear again and the exit steps would run twice.
  if (m_bExiting) return;
  const CString question = LanguageText(IDS_EXIT_QUESTION);
  const CString title = LanguageText(IDS_EXIT_TITLE);
  const TorviModuleHooks& hooks = ModuleHooks();
  if (g_bForcedExit || g_bExitWithoutAsking) {
    // An exit that merely skips the question still stops the price alerts; a forced one leaves
    // even that out.
    if (!g_bForcedExit && hooks.stop_price_alerts) hooks.stop_price_alerts(*this);
    RunExitSteps();
    return;
  }
  if (TrvMessageBox(this, title, question, nullptr, CSize(0, 0), kTrvMessageBoxConfirm, TRUE) != IDOK) return;
  // Asked only after the user has confirmed. Any result other than 0 calls the exit off, and
  // nothing has been saved or stopped by then.
  if (hooks.price_alerts_keep_open && hooks.price_alerts_keep_open(*this) != 0) return;
  RunExitSteps();
}

void CMainFrame::RunExitSteps() {
  // Set before anything else, since the hooks below may let messages through and a WM_CLOSE among
  // them has to find it set.
  m_bExiting = TRUE;
  // The timers stop first, so that no reconnect timeout or icon change comes in while state is
  // being saved.
  KillTimer(kReconnectTimer);
  KillTimer(kClockTimer);
  KillTimer(kNoticeBlinkTimer);
  const TorviModuleHooks& hooks = ModuleHooks();
  // State is saved while the panes and their windows still exist; the split orders are closed only
  // afterwards.
  if (hooks.save_order_state) hooks.save_order_state();
  if (hooks.save_workspace_state) hooks.save_workspace_state(*this);
  if (hooks.close_split_orders) hooks.close_split_orders();
  if (m_pUpgradeWnd && m_pUpgradeWnd->GetSafeHwnd()) m_pUpgradeWnd->DestroyWindow();
  // OnDestroy finds the pointer empty and does not destroy the window a second time.
  m_pUpgradeWnd.reset();
  // Comes last, after everything has been saved. The frame itself is closed later, when
  // WM_SAFE_EXIT_DONE reaches OnSafeExitDone.
  SafeExitApp();
}
