// The events that concern the whole program: sign-on events, the log-out, the updater's
// close request, the new-version announcement, reconnection and trade-date notices for
// panes, language and font changes, and the keep-awake thread.
#include "base/logging.h"
#include "common_api/comm_data.h"
#include "config_store/res_mgr.h"
#include "mainfrm_internal.h"
#include "mfc/docking/dockable_pane.h"
#include "mfc/docking/pane_frame_wnd.h"
#include "order_ticket/order_ticket.h"
#include "order_ticket/order_ticket_exports.h"
#include "torvi/mainfrm.h"
#include "torvi/mdi_child_frames.h"
#include "torvi/module_hooks.h"
#include "torvi/pane_table.h"
#include "torvi/program_files.h"
#include "torvi/start_up_files.h"
#include "torvi/torvi.h"
#include "torvi/torvi_messages.h"
#include "torvi/torvi_resource_ids.h"
#include "torvi/version_check.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/trade_push_records.h"
#include "ui/panes/popup_frames.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/message_box.h"
#include "win32/power.h"
#include "win32/sync.h"

namespace {

using torvi::LanguageText;
using torvi::frame::ProgramResources;

// In milliseconds: OnReconnectWaitStart passes it to SetTimer, so a wait lasts one minute unless
// OnReconnectWaitStop kills the timer earlier.
constexpr UINT kReconnectWaitMs = 60000;
constexpr DWORD kKeepAwakeIntervalMs = 30000;
// ES_CONTINUOUS makes the other flags hold until the same thread sets a new state or ends; without
// it, a call would only reset the idle timers once.
constexpr EXECUTION_STATE kKeepAwake = ES_CONTINUOUS | ES_SYSTEM_REQUIRED | ES_DISPLAY_REQUIRED | ES_AWAYMODE_REQUIRED;
// The market price and option price panes' frames keep the kind's own caption.
constexpr UINT kMarketPriceText = 32893;
constexpr UINT kOptionsPriceText = 32894;

// True for a folder as well as a file; a path whose attributes cannot be read for whatever reason
// counts as absent.
bool Exists(const std::u16string& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The length is bounded by the field, so a field filled to its last byte needs no terminator:
// "1.2" in an 8-byte field gives 3 characters, a full one gives 8.
std::string FieldString(const char* field, std::size_t size) { return std::string(field, strnlen(field, size)); }

}  // namespace

// Functions sent to the UI thread, the final close and the sign-on events --------------------------

void CMainFrame::CloseForced() {
  // Set before the message, because SendMessage runs the close handling to its end before it
  // returns. Callers do nothing with the frame after this call.
  g_bForcedExit = TRUE;
  SendMessage(WM_CLOSE);
}

LRESULT CMainFrame::OnMultipleLogin(WPARAM, LPARAM) {
  {
    // The inner block ends the resource switch before CloseForced runs, so the close works with
    // the previous resource handle again.
    ProgramResources resources;
    MessageBoxW(m_hWnd, LanguageText(44070), LanguageText(44071), MB_OK | MB_ICONWARNING);
  }
  CloseForced();
  return 0;
}

LRESULT CMainFrame::OnForcedLogout(WPARAM, LPARAM) {
  {
    ProgramResources resources;
    // The answer is ignored: the box only informs, and the close follows however it is dismissed.
    TrvMessageBox(this, u"", LanguageText(44644), nullptr, CSize(0, 0), kTrvMessageBoxOk, TRUE);
  }
  CloseForced();
  return 0;
}

LRESULT CMainFrame::OnReconnectWaitStart(WPARAM, LPARAM) {
  m_bReconnectWaiting = TRUE;
  // Starting again with the same timer ID replaces the running timer, so a repeated start begins a
  // fresh minute instead of adding a second timer.
  SetTimer(kReconnectTimer, kReconnectWaitMs, nullptr);
  return 0;
}

LRESULT CMainFrame::OnReconnectWaitStop(WPARAM, LPARAM) {
  m_bReconnectWaiting = FALSE;
  KillTimer(kReconnectTimer);
  return 0;
}

LRESULT CMainFrame::OnReconnectTimeout(WPARAM, LPARAM) {
  MessageBoxW(m_hWnd, LanguageText(44418), LanguageText(44419), MB_OK | MB_ICONERROR);
  CloseForced();
  return 0;
}

void CMainFrame::OnLogOut() {
  const CString question = LanguageText(IDS_EXIT_QUESTION);
  const CString title = LanguageText(IDS_EXIT_TITLE);
  // A running price alert asked the user itself.
  if (const auto& alerts = ModuleHooks().price_alerts_keep_open; alerts && alerts(*this) != 0) return;
  if (TrvMessageBox(this, title, question, nullptr, CSize(0, 0), kTrvMessageBoxConfirm, TRUE) == IDOK) {
    CloseForced();
    return;
  }
  // Any answer but OK withdraws a forced exit, so that a flag set earlier does not carry over to a
  // later ordinary close. The early return for a price alert leaves the flag as it was.
  g_bForcedExit = FALSE;
}

LRESULT CMainFrame::OnUpdaterRequestClose(WPARAM, LPARAM) {
  // Uses its own flag, not the one CloseForced sets, so the close handling can tell the two cases
  // apart.
  g_bExitWithoutAsking = TRUE;
  SendMessage(WM_CLOSE);
  return 0;
}

LRESULT CMainFrame::OnDataFeedConnected(WPARAM, LPARAM) {
  for (CBasePane* pane : GetMiniFramePanes()) {
    if (pane->GetSafeHwnd()) pane->SendMessage(WM_DF_CONNECTED, 0, 0);
  }
  return 0;
}

LRESULT CMainFrame::OnTradeDateChanged(WPARAM, LPARAM) {
  if (m_pClientAccountPane != nullptr && m_pClientAccountPane->GetSafeHwnd()) {
    m_pClientAccountPane->SendMessage(WM_DF_CONNECTED, 0, 0);
  }
  CRuntimeClass* order_query = ModuleHooks().panes.order_query.runtime_class;
  // IsKindOf needs a class to compare with; when the hooks supply none, only the account pane is
  // told.
  if (order_query == nullptr) return 0;
  for (CDockablePane* pane : GetVisibleRcPanes()) {
    if (pane->IsKindOf(order_query)) pane->SendMessage(WM_DF_CONNECTED, 0, 0);
  }
  return 0;
}

// The new version ---------------------------------------------------------------------------------

void CMainFrame::RegisterNewVersionPush() {
  // Without a context nothing is registered, and no retry is made here.
  if (ContextAPIDelegate::s_ptr == nullptr) return;
  // The callback holds a bare frame pointer, so the frame must outlive the registration. A record
  // of another type becomes null in the cast and is dropped by OnNewVersionPush.
  ContextAPIDelegate::s_ptr->GetBroadcastManageInstance()->RegNewVersionUpgrade(
      this, [this](const boost::shared_ptr<BasePushRespond>& record, boost::function<void()>* closure) {
        OnNewVersionPush(dynamic_cast<const new_version_upgrade_push_rsp_t*>(record.get()), closure);
      });
}

// Shows nothing itself: it fills the caller's closure, which asks the user when run. The version
// must be newer than both the known one and the running client's; with 1.4 known and client 1.5, a
// push of 1.5 passes the first test and stops at the second.
void CMainFrame::OnNewVersionPush(const new_version_upgrade_push_rsp_t* record, boost::function<void()>* closure) {
  if (record == nullptr || closure == nullptr) return;
  const std::string version = FieldString(record->Version, sizeof(record->Version));
  const std::string known = win32::WideToMultiByte(std::u16string(g_strKnownVersion.Get().GetString()), CP_ACP);
  if (!IsNewerVersion(known, version)) return;
  if (!IsNewerVersion(CResMgr::GetInstance()->GetClientAPPVersionNo(), version)) return;
  // The closure captures this copy by value, since the record may be gone by the time it runs.
  const CString wide(win32::MultiByteToWide(version, CP_ACP).c_str());
  *closure = [this, wide] { AskToUpgrade(wide); };
}

void CMainFrame::AskToUpgrade(const CString& version) {
  CString question;
  question.Format(LanguageText(44184), version.GetString());
  if (MessageBoxW(m_hWnd, question, LanguageText(IDS_WARNING), MB_YESNO) == IDYES) {
    CTORVIApp* app = CTORVIApp::Get();
    // Stays empty without an application object, which skips both file checks below and so keeps
    // app from being used while null.
    const std::u16string folder = app != nullptr ? std::u16string(app->GetModuleFolder().GetString()) : u"";
    if (!folder.empty() && Exists(torvi::ProgramFilePath(folder, torvi::ProgramFile::kNewUpdater))) {
      // A new updater that its check accepts replaces the old one first.
      torvi::FinishUpdaterUpgrade(folder);
    }
    // Tested only after the replacement step above, which may have changed the file at this path.
    if (!folder.empty() && Exists(torvi::ProgramFilePath(folder, torvi::ProgramFile::kUpdater))) {
      app->LaunchUpdater();
      // Remembering the version makes OnNewVersionPush drop later announcements of it. The
      // download route below leaves the known version alone.
      g_strKnownVersion.Set(version);
      return;
    }
    if (const auto& download = ModuleHooks().download_client_upgrade) download(*this);
    return;
  }
  CCommData* data = CCommData::GetInstance();
  const std::string known = win32::WideToMultiByte(std::u16string(g_strKnownVersion.Get().GetString()), CP_ACP);
  // After a refusal the program closes only if the flag is exactly "1" and the forced version is
  // newer than the known one: with 1.4 known, a forced 1.6 closes it and a forced 1.4 does not.
  if (data->GetForceUpgradeFlag() == "1" && IsNewerVersion(known, data->GetForceUpgradeVersion())) CloseForced();
}

// Language and font ---------------------------------------------------------------------------------

LRESULT CMainFrame::OnLanguageChanged(WPARAM wParam, LPARAM) {
  const int language = static_cast<int>(wParam);
  // The frame keeps the title it took at its creation, "TORVI CLIENT" in every language, so
  // that a language change does not rename it: the version format filled with the account
  // would read the account ID as the version ("Version B1").
  SetWindowText(m_strTitle);
  ApplyRibbonLanguage(language);
  ApplyStatusLabelLanguage(language);
  // Widens the frame by one pixel and back around a forced ribbon recalculation, so the ribbon is
  // laid out for the new texts.
  NudgeRibbonLayout();
  SetQuickAccessToolbar();
  const TorviModuleHooks& hooks = ModuleHooks();
  if (m_pClientAccountPane != nullptr && m_pClientAccountPane->GetSafeHwnd()) {
    m_pClientAccountPane->SendMessage(WM_SET_LANG, wParam, 0);
  }
  for (CDockablePane* pane : GetVisibleRcPanes()) {
    CWnd* parent = pane->GetParent();
    const bool captioned = parent != nullptr && (parent->IsKindOf(RUNTIME_CLASS(CPopupPaneCaptionFrameWnd)) ||
                                                 parent->IsKindOf(RUNTIME_CLASS(CPaneMDIChildWndEx)));
    const UINT id = static_cast<UINT>(pane->GetDlgCtrlID());
    if (captioned) parent->SetWindowText(GetPaneTitle(id));
    pane->SendMessage(WM_SET_LANG, wParam, 0);
    if (!captioned) continue;
    // Both ends of the range belong to it. This caption is set after the pane has handled
    // WM_SET_LANG, so it replaces the general title given above.
    if (id >= torvi::kMarketPricePanes.first_id && id <= torvi::kMarketPricePanes.last_id) {
      parent->SetWindowText(torvi::CaptionOf(LanguageText(kMarketPriceText)));
    } else if (id >= torvi::kOptionsPricePanes.first_id && id <= torvi::kOptionsPricePanes.last_id) {
      parent->SetWindowText(torvi::CaptionOf(LanguageText(kOptionsPriceText)));
    }
  }
  if (hooks.set_exchange_clock_language) hooks.set_exchange_clock_language(*this, language);
  UpdateOpenedWindowMenu();
  MsgBoxSetLang(language);
  return 1;
}

LRESULT CMainFrame::OnFontChanged(WPARAM wParam, LPARAM) {
  // The mode decides where panes are found: in MDI mode the account pane and the visible panes,
  // otherwise the panes in mini frames.
  if (m_bMDIMode) {
    if (m_pClientAccountPane != nullptr && m_pClientAccountPane->GetSafeHwnd()) {
      m_pClientAccountPane->SendMessage(WM_SET_FONT_SIZE, wParam, 0);
    }
    for (CDockablePane* pane : GetVisibleRcPanes()) pane->SendMessage(WM_SET_FONT_SIZE, wParam, 0);
  } else {
    for (CBasePane* pane : GetMiniFramePanes()) {
      if (pane->GetSafeHwnd()) pane->SendMessage(WM_SET_FONT_SIZE, wParam, 0);
    }
  }
  // Order panes are kept in a list of their own and are told in both modes.
  AdvanceOrderModule::OrderPaneList& order_panes = AdvanceOrderModule::IOrderTicket::GetInstance()->GetAdvDlgList();
  for (POSITION pos = order_panes.GetHeadPosition(); pos != nullptr;) {
    // GetNext moves pos on before the message goes out, so the loop no longer depends on the
    // current entry while its pane handles the change.
    CDockablePane* pane = order_panes.GetNext(pos);
    if (pane != nullptr && pane->GetSafeHwnd()) pane->SendMessage(WM_SET_FONT_SIZE, wParam, 0);
  }
  return 1;
}

// The keep-awake thread -----------------------------------------------------------------------------

// The frame's destructor signals the event, waits for the thread and closes both handles;
// the thread touches nothing but the event.
unsigned __stdcall CMainFrame::KeepAwakeThreadProc(void* event) {
  // The wait is both the pause and the stop check: a timeout renews the state, while a signal ends
  // the thread at once instead of after up to 30 seconds. A failed wait also ends it. The first
  // request is made only after one full interval.
  while (WaitForSingleObject(static_cast<HANDLE>(event), kKeepAwakeIntervalMs) == WAIT_TIMEOUT) {
    SetThreadExecutionState(kKeepAwake);
  }
  return 0;
}
