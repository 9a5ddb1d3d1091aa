#include "account/client_info/email_config_dlg.h"

#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>

#include "account_reply_helpers.h"
#include "client_info/client_info_edit_texts.h"
#include "client_info/client_info_texts.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/string_conversion.h"
#include "mfc/win_app.h"
#include "module/account_strings.h"
#include "torviapi/api_handles.h"
#include "torviapi/replies/system_user_replies.h"
#include "ui/panes/lang_text_reload.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/message_box.h"
#include "win32/window_position.h"

IMPLEMENT_DYNCREATE(CEmailConfigDlg, CRCPaneDialog)

BEGIN_MESSAGE_MAP(CEmailConfigDlg, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &CEmailConfigDlg::OnInitDialogMessage)
  ON_BN_CLICKED(IDOK, &CEmailConfigDlg::OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, &CEmailConfigDlg::OnBnClickedCancel)
  ON_BN_CLICKED(CEmailConfigDlg::kAuthorizationCheck, &CEmailConfigDlg::OnBnClickedEmailconfigCheck)
  ON_EN_SETFOCUS(CEmailConfigDlg::kPasswordEdit, &CEmailConfigDlg::OnPasswordFocus)
  ON_UPDATE_COMMAND_UI(IDOK, &CEmailConfigDlg::OnAlwaysEnabled)
  ON_UPDATE_COMMAND_UI(IDCANCEL, &CEmailConfigDlg::OnAlwaysEnabled)
END_MESSAGE_MAP()

namespace {

constexpr int kSmtpChars = 29;
constexpr int kUserNameChars = 48;
constexpr int kPasswordChars = 20;

}  // namespace

CEmailConfigDlg::CEmailConfigDlg() = default;
CEmailConfigDlg::CEmailConfigDlg(CWnd*) {}
CEmailConfigDlg::~CEmailConfigDlg() = default;

void CEmailConfigDlg::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kSmtpEdit, m_strSmtpServer);
  DDX_Text(pDX, kUserNameEdit, m_strUserName);
  DDX_Text(pDX, kPasswordEdit, m_strPasswordText);
  DDX_Check(pDX, kAuthorizationCheck, m_nAuthorization);
}

int CEmailConfigDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CRCPaneDialog::OnCreate(lpCreateStruct); }

void CEmailConfigDlg::SetEmailConfig(const CString& server, int flag, const CString& user, const CString& password) {
  m_strSmtpServer = server;
  m_nAuthorization = flag;
  m_strUserName = user;
  m_strStoredPassword = password;
  m_strPasswordText = password.IsEmpty() ? CString() : CString(kPlaceholder);
}

void CEmailConfigDlg::GetEmailConfig(CString& server, int& flag, CString& user, CString& password) const {
  server = m_strSmtpServer;
  flag = m_nAuthorization;
  user = m_strUserName;
  password = m_strStoredPassword;
}

LRESULT CEmailConfigDlg::OnInitDialogMessage(WPARAM wParam, LPARAM lParam) {
  CRCPaneDialog::HandleInitDialog(wParam, lParam);
  for (const auto& [edit, chars] : {std::pair{kSmtpEdit, kSmtpChars}, std::pair{kUserNameEdit, kUserNameChars},
                                    std::pair{kPasswordEdit, kPasswordChars}}) {
    if (CWnd* box = GetDlgItem(edit)) box->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars), 0);
  }
  CString server;
  CString user;
  CString password;
  int flag = 0;
  CCommData::GetInstance()->ReadEmailConfigValue(server, flag, user, password);
  SetEmailConfig(server, flag != 0 ? 1 : 0, user, password);
  UpdateData(FALSE);
  EnableAccountBoxes();
  ::SetWindowPos(GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return TRUE;
}

void CEmailConfigDlg::EnableAccountBoxes() {
  for (UINT box : {kUserNameEdit, kPasswordEdit}) {
    if (CWnd* edit = GetDlgItem(box)) edit->EnableWindow(m_nAuthorization != 0);
  }
}

void CEmailConfigDlg::OnBnClickedEmailconfigCheck() {
  UpdateData(TRUE);
  EnableAccountBoxes();
}

void CEmailConfigDlg::OnPasswordFocus() {
  UpdateData(TRUE);
  m_strPasswordText.Empty();
  UpdateData(FALSE);
}

void CEmailConfigDlg::OnBnClickedOk() {
  UpdateData(TRUE);
  CString stored = m_strStoredPassword;
  if (m_strPasswordText != kPlaceholder) {
    stored = m_strPasswordText;
    CCommData::EncryptPassWord(stored);
    CCommData::EncryptCiphertext(stored);
  }
  auto handle = CAPI_email_config_update_field::CreateInstance();
  auto& request = handle->GetData();
  const auto& login = CCommData::GetInstance()->GetUserLogin();
  const std::string user(login.AccountID, strnlen(login.AccountID, sizeof login.AccountID));
  const bool fits = client_info::StoreWhole(request.SMTP, std::string(CW2A(m_strSmtpServer.GetString(), CP_ACP))) &&
                    client_info::StoreWhole(request.UserName, std::string(CW2A(m_strUserName.GetString(), CP_ACP))) &&
                    client_info::StoreWhole(request.Password, std::string(CW2A(stored.GetString(), CP_ACP))) &&
                    client_info::StoreWhole(request.RequestBy, user);
  if (!fits) {
    AfxMessageBox(account::LoadAccountString(client_info::kTooLongText).GetString(), MB_OK);
    return;
  }
  request.Authorization = m_nAuthorization != 0;
  // Kept as sent: the answer stores what the server took.
  m_strStoredPassword = stored;
  handle->m_pVistor = this;
  handle->m_fnCallback = boost::bind(&CEmailConfigDlg::API_email_config_update_RSP, this, boost::placeholders::_1,
                                     boost::placeholders::_2);
  handle->Request();
}

void CEmailConfigDlg::API_email_config_update_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure) {
  if (!handle) return;
  account::ThrowIfError(handle);
  const auto* reply = account::ReplyOf<tag_EMAIL_CONFIG_UPDATE_RSP>(handle);
  const int result = reply != nullptr ? reply->Result : 0;
  // The settings as sent, copied now: the pane may change before the closure runs.
  if (closure != nullptr) {
    *closure = boost::bind(&CEmailConfigDlg::FinishUpdate, this, result, m_strSmtpServer, m_nAuthorization,
                           m_strUserName, m_strStoredPassword);
  }
}

void CEmailConfigDlg::FinishUpdate(int result, const CString& server, int flag, const CString& user,
                                   const CString& password) {
  if (result != 1) {
    AfxMessageBox(account::LoadAccountString(client_info::kEmailNotSavedText).GetString(), MB_OK);
    return;
  }
  CCommData::GetInstance()->WriteEmailConfigValue(server, flag, user, password);
  ClosePane();
}

void CEmailConfigDlg::OnBnClickedCancel() { ClosePane(); }

void CEmailConfigDlg::ClosePane() {
  if (CWnd* parent = GetParent()) parent->PostMessage(WM_CLOSE, 0, 0);
}

void CEmailConfigDlg::OnAlwaysEnabled(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

void CEmailConfigDlg::SetLang(int) {
  CLangTextReload reload;
  for (CWnd* child = GetWindow(GW_CHILD); child != nullptr; child = child->GetWindow(GW_HWNDNEXT)) {
    const UINT id = static_cast<UINT>(child->GetDlgCtrlID());
    // A control without a text of its own keeps the template's.
    if (CLangTextReload::LoadText(id).IsEmpty()) reload.AddExceptID(id);
  }
  reload.Reload(this);
  SetWindowText(account::LoadAccountString(kTemplateId));
}
