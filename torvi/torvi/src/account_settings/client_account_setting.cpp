#include "torvi/account_settings/client_account_setting.h"

#include <cstring>
#include <new>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/cmd_target.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "torvi/account_settings/email_disclaimers.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handle_record.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/account_info_replies.h"
#include "torviapi/replies/audit_bank_notice_replies.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/panes/popup_frames.h"
#include "win32/code_page.h"
#include "win32/dialog_message.h"
#include "win32/message_queue.h"
#include "win32/window_position.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

constexpr UINT kCaption = 44682;
constexpr UINT kEnableText = 44190;
constexpr UINT kDisableText = 44191;
constexpr int kDisableIndex = 0;
constexpr int kEnableIndex = 1;
constexpr int kLogonNoticeType = 0;
constexpr int kExecutionNoticeType = 3;
constexpr std::int64_t kAllInOneMarginBit = 0x800000;
constexpr char kMarginAccountType[] = "GFIO";

using Handle = boost::shared_ptr<CAPITrait>;
using Closure = boost::function<void()>;

// The signed-on account, as the requests carry it.
void CopyAccount(char (&field)[31]) {
  const char* account = CCommData::GetInstance()->m_UserLogin.AccountID;
  std::strncpy(field, account, sizeof(field) - 1);
  field[sizeof(field) - 1] = '\0';
}

// The visitor of the two updates: no window, so no close drops their replies, which touch
// only the cache and may come after the pane has gone.
int g_cache_updates = 0;

void OnNoticeUpdateReply(int logon_not_receive, int exe_not_receive, const Handle& handle, Closure*) {
  if (!handle || dynamic_cast<CAPI_client_notice_update*>(handle.get()) == nullptr) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tag_CLIENT_NOTICE_UPDATE_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || reply->Result != 1) return;
  CCommData* cache = CCommData::GetInstance();
  cache->SetEmailNotificationForLogon(logon_not_receive);
  cache->SetEmailNotification(exe_not_receive);
}

// The time of the last change as the terminal shows the servers' times: their fourteen
// digits in the user's date and time formats; any other text as the server wrote it.
CString ShownUpdateTime(const CString& text) {
  if (text.GetLength() != 14) return text;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return text;
  }
  const CString shown = CConfigData::GetInstance()->SetFormatDateTime(text);
  return shown.IsEmpty() ? text : shown;
}

void OnAllInOneMarginReply(const Handle& handle, Closure*) {
  if (!handle || dynamic_cast<CAPI_account_information_updateField*>(handle.get()) == nullptr) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagACCOUNT_INFORMATION_UPDATE_RSP*>(handle->m_pAPIStruct);
  if (reply != nullptr && reply->UpdateFlag == kAllInOneMarginBit) CCommData::GetInstance()->SetAllInOneMargin(1);
}

}  // namespace

IMPLEMENT_SERIAL(CClientAccountSetting, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(CClientAccountSetting, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CClientAccountSetting::OnInitDialog)
  ON_BN_CLICKED(IDOK, &CClientAccountSetting::OnOK)
  ON_BN_CLICKED(IDCANCEL, &CClientAccountSetting::OnCancel)
  ON_BN_CLICKED(CClientAccountSetting::kExecutionNotice, &CClientAccountSetting::OnExecutionNoticeClicked)
  ON_BN_CLICKED(CClientAccountSetting::kLogonNotice, &CClientAccountSetting::OnLogonNoticeClicked)
  ON_UPDATE_COMMAND_UI(IDOK, &CClientAccountSetting::OnUpdateOK)
  ON_UPDATE_COMMAND_UI(IDCANCEL, &CClientAccountSetting::OnUpdateCancel)
END_MESSAGE_MAP()

CClientAccountSetting::CClientAccountSetting() {
  // The time of the last change is the server's, not a label.
  AddExceptIDForLang(kLastUpdate);
}

CClientAccountSetting::~CClientAccountSetting() = default;

void CClientAccountSetting::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Control(pDX, kMarginCombo, m_cboAllInOneMargin);
  DDX_Check(pDX, kExecutionNotice, m_bReceiveExecutionNotice);
  DDX_Check(pDX, kLogonNotice, m_bReceiveLogonNotice);
}

int CClientAccountSetting::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  // Floats in a caption frame that keeps the template's size.
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

LRESULT CClientAccountSetting::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  UpdateData(FALSE);
  ::SetWindowPos(GetSafeHwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  m_cboAllInOneMargin.ResetContent();
  m_cboAllInOneMargin.AddString(CLangTextReload::LoadText(kDisableText));
  m_cboAllInOneMargin.AddString(CLangTextReload::LoadText(kEnableText));
  CCommData* cache = CCommData::GetInstance();
  const bool on = cache->GetAllInOneMargin() != 0;
  m_cboAllInOneMargin.SetCurSel(on ? kEnableIndex : kDisableIndex);
  // The combo can only switch the margin on, and only with the right to.
  m_cboAllInOneMargin.EnableWindow(cache->GetAllInOneMarginRights() != 0 && !on);
  auto handle = CAPI_client_notice_list::CreateInstance();
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CClientAccountSetting::OnNoticeListReply, this, _1, _2);
  handle->Request();
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 0;
}

void CClientAccountSetting::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  SetWindowText(CLangTextReload::LoadText(kCaption));
  if (m_cboAllInOneMargin.GetSafeHwnd() == nullptr) return;
  m_cboAllInOneMargin.ResetContent();
  m_cboAllInOneMargin.InsertString(kDisableIndex, CLangTextReload::LoadText(kDisableText));
  m_cboAllInOneMargin.InsertString(kEnableIndex, CLangTextReload::LoadText(kEnableText));
  m_cboAllInOneMargin.SetCurSel(CCommData::GetInstance()->GetAllInOneMargin() != 0 ? kEnableIndex : kDisableIndex);
}

void CClientAccountSetting::OnNoticeListReply(const Handle& handle, Closure* closure) {
  CString last_update;
  bool listed = false;
  if (handle && dynamic_cast<CAPI_client_notice_list*>(handle.get()) != nullptr) {
    if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
    if (const auto* reply = dynamic_cast<const tag_CLIENT_NOTICE_LIST_RSP*>(handle->m_pAPIStruct)) {
      CCommData* cache = CCommData::GetInstance();
      cache->SetEmailNotification(reply->ExeNotReceive);
      cache->SetEmailNotificationForLogon(reply->LogonNotReceive);
      last_update = CString(win32::MultiByteToWide(reply->LastUpdate, CP_ACP).c_str());
      listed = true;
    }
  }
  // The window is the UI thread's.
  if (closure != nullptr) {
    *closure = [this, listed, last_update] {
      if (listed) SetDlgItemText(kLastUpdate, ShownUpdateTime(last_update));
      ShowNoticeFlags();
    };
  }
}

void CClientAccountSetting::ShowNoticeFlags() {
  CCommData* cache = CCommData::GetInstance();
  m_bReceiveExecutionNotice = cache->GetEmailNotification() == 0 ? 1 : 0;
  m_bReceiveLogonNotice = cache->GetEmailNotificationForLogon() == 0 ? 1 : 0;
  UpdateData(FALSE);
}

void CClientAccountSetting::OnExecutionNoticeClicked() {
  if (m_bReceiveLogonNotice == 0) {
    // The only kind left on stays on.
    m_bReceiveExecutionNotice = 1;
  } else if (m_bReceiveExecutionNotice != 0) {
    CEmailDisclaimer disclaimer(this);
    m_bReceiveExecutionNotice = disclaimer.DoModal() == IDOK ? 0 : 1;
  } else {
    m_bReceiveExecutionNotice = 1;
  }
  UpdateData(FALSE);
}

void CClientAccountSetting::OnLogonNoticeClicked() {
  if (m_bReceiveExecutionNotice == 0) {
    m_bReceiveLogonNotice = 1;
  } else if (m_bReceiveLogonNotice != 0) {
    CLogonEmailDisclaimer disclaimer(this);
    m_bReceiveLogonNotice = disclaimer.DoModal() == IDOK ? 0 : 1;
  } else {
    m_bReceiveLogonNotice = 1;
  }
  UpdateData(FALSE);
}

void CClientAccountSetting::OnOK() {
  UpdateData(TRUE);
  m_bSaving = 1;
  CCommData* cache = CCommData::GetInstance();
  if (cache->GetAllInOneMarginRights() != 0 && cache->GetAllInOneMargin() == 0 &&
      m_cboAllInOneMargin.GetCurSel() == kEnableIndex) {
    auto handle = CAPI_account_information_updateField::CreateInstance();
    tagACCOUNT_INFORMATION_UPDATE& request = handle->GetData();
    CopyAccount(request.AccountID);
    std::strncpy(request.AccountType, kMarginAccountType, sizeof(request.AccountType) - 1);
    request.AllInOneMargin = 1;
    request.UpdateFlag = kAllInOneMarginBit;
    handle->m_pVistor = &g_cache_updates;
    handle->m_fnCallback = &OnAllInOneMarginReply;
    handle->Request();
  }
  const int exe_not_receive = m_bReceiveExecutionNotice == 0 ? 1 : 0;
  const int logon_not_receive = m_bReceiveLogonNotice == 0 ? 1 : 0;
  if (exe_not_receive != (cache->GetEmailNotification() != 0 ? 1 : 0) ||
      logon_not_receive != (cache->GetEmailNotificationForLogon() != 0 ? 1 : 0)) {
    // The handle owns its rows and frees them with itself.
    auto* rows = static_cast<NoticeSettingItem*>(AllocateHandleRows(2 * sizeof(NoticeSettingItem)));
    if (rows == nullptr) throw std::bad_alloc();
    rows[0] = {kLogonNoticeType, logon_not_receive};
    rows[1] = {kExecutionNoticeType, exe_not_receive};
    auto handle = CAPI_client_notice_update::CreateInstance();
    client_notice_update_field& request = handle->GetData();
    CopyAccount(request.AccountID);
    request.NoticeCount = 2;
    request.Notices = rows;
    handle->m_pVistor = &g_cache_updates;
    handle->m_fnCallback = boost::bind(&OnNoticeUpdateReply, logon_not_receive, exe_not_receive, _1, _2);
    handle->Request();
  }
  m_bSaving = 0;
  CloseFrame();
}

void CClientAccountSetting::OnCancel() { CloseFrame(); }

void CClientAccountSetting::CloseFrame() {
  if (CWnd* frame = GetParent()) ::PostMessageW(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
}

void CClientAccountSetting::OnUpdateOK(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bSaving == 0); }

void CClientAccountSetting::OnUpdateCancel(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
