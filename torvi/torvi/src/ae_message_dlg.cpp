#include "torvi/ae_message_dlg.h"

#include "fixed_fields.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "mfc/cmd_target.h"
#include "mfc/data_exchange.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "torvi/change_id_dlg.h"
#include "torvi/pane_table.h"
#include "torviapi/api_handles.h"
#include "torviapi/requests/margin_notice_requests.h"
#include "ui/panes/popup_frames.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/message_box.h"
#include "win32/window.h"
#include "win32/window_position.h"

using namespace boost::placeholders;
using torvi::CopyCut;

namespace {

constexpr UINT kCaptionText = 44085;
constexpr UINT kTooManyRecipientsText = 44689;
constexpr int kActionList = 4;
constexpr int kActionAll = 5;

template <std::size_t N>
void CopyCut(char16_t (&field)[N], const CString& text) {
  const std::size_t length = std::min(static_cast<std::size_t>(text.GetLength()), N - 1);
  std::memcpy(field, text.GetString(), length * sizeof(char16_t));
  field[length] = u'\0';
}

}  // namespace

IMPLEMENT_SERIAL(AeMessageDlg, CRCPaneDialog, VERSIONABLE_SCHEMA | 3)

BEGIN_MESSAGE_MAP(AeMessageDlg, CRCPaneDialog)
  ON_WM_CREATE()
  ON_MESSAGE(WM_INITDIALOG, &AeMessageDlg::OnInitDialog)
  ON_BN_CLICKED(AeMessageDlg::kAll, &AeMessageDlg::OnAll)
  ON_BN_CLICKED(AeMessageDlg::kSend, &AeMessageDlg::OnSend)
  ON_UPDATE_COMMAND_UI(AeMessageDlg::kSend, &AeMessageDlg::OnUpdateSend)
END_MESSAGE_MAP()

AeMessageDlg::AeMessageDlg() : m_Sender([](const Handle& handle) { handle->Request(); }) {}
AeMessageDlg::~AeMessageDlg() = default;

void AeMessageDlg::DoDataExchange(CDataExchange* pDX) {
  CRCPaneDialog::DoDataExchange(pDX);
  DDX_Text(pDX, kTo, m_strTo);
  DDX_Text(pDX, kSubject, m_strSubject);
  DDX_Text(pDX, kMessage, m_strMessage);
}

int AeMessageDlg::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CRCPaneDialog::OnCreate(lpCreateStruct) == -1) return -1;
  SetMiniFrameRTC(RUNTIME_CLASS(CPopupPaneCaptionStableSizeFrameWnd));
  return 0;
}

LRESULT AeMessageDlg::OnInitDialog(WPARAM wParam, LPARAM lParam) {
  HandleInitDialog(wParam, lParam);
  UpdateData(FALSE);
  SendDlgItemMessage(kTo, EM_LIMITTEXT, kRecipientBytes - 1, 0);
  ::SetWindowPos(m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetLang(CConfigData::GetInstance()->GetLangue());
  return 0;
}

void AeMessageDlg::SetLang(int language) {
  CRCPaneDialog::SetLang(language);
  if (m_hWnd == nullptr) return;
  ApplyControlTexts(*this, true);
  SetWindowText(torvi::CaptionOf(LoadResCString(kCaptionText)));
}

void AeMessageDlg::GetVistors(std::vector<void*>& visitors) { visitors.push_back(this); }

void AeMessageDlg::SetRecipients(const CString& recipients) {
  m_strTo = recipients;
  SetDlgItemText(kTo, recipients);
}

void AeMessageDlg::ClearRecipients() { SetRecipients(CString()); }

void AeMessageDlg::OnAll() {
  m_bAll = m_bAll == 0 ? 1 : 0;
  if (m_bAll != 0) ClearRecipients();
  if (CWnd* to = GetDlgItem(kTo)) to->EnableWindow(m_bAll == 0);
}

void AeMessageDlg::OnUpdateSend(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bSendEnabled == 1); }

void AeMessageDlg::OnSend() {
  m_bSendEnabled = 0;
  UpdateData(TRUE);
  if (m_strTo.IsEmpty() && m_bAll == 0) {
    m_bSendEnabled = 1;
    return;
  }
  std::string recipients = win32::WideToMultiByte(m_strTo.GetString(), CP_ACP);
  std::replace(recipients.begin(), recipients.end(), ';', ',');
  if (!recipients.empty() && recipients.back() == ',') recipients.pop_back();
  if (recipients.size() >= static_cast<std::size_t>(kRecipientBytes)) {
    // A cut list could end in part of another client's ID.
    AfxMessageBox(LoadResCString(kTooManyRecipientsText), MB_OK);
    m_bSendEnabled = 1;
    return;
  }
  auto request = CAPI_client_online_update::CreateInstance();
  tagCLIENT_ONLINE_UPDATE& data = request->GetData();
  CopyCut(data.AccountID, recipients);
  data.Action = m_bAll != 0 ? kActionAll : kActionList;
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  CopyCut(data.RequestBy, std::string(logon.LogonID, strnlen(logon.LogonID, sizeof(logon.LogonID))));
  CopyCut(data.Message2Client, m_strMessage);
  CopyCut(data.Subject, m_strSubject);
  data.PromptMsgNow = IsDlgButtonChecked(kPromptNow) == BST_CHECKED ? 1 : 0;
  request->m_pVistor = this;
  request->m_fnCallback = boost::bind(&AeMessageDlg::OnSendReply, this, _1, _2);
  if (m_Sender) m_Sender(request);
}

void AeMessageDlg::OnSendReply(const Handle&, Closure* out) {
  if (out == nullptr) return;
  *out = [this] {
    ClearRecipients();
    m_bSendEnabled = 1;
  };
}
