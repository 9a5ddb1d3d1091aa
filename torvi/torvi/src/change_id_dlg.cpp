#include "torvi/change_id_dlg.h"

#include "fixed_fields.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "common_api/safe_close.h"
#include "config_store/cfg_manager.h"
#include "korvane/crypt_decrypt.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "mfc/win_app.h"
#include "torvi/mainfrm.h"
#include "torvi/pane_table.h"
#include "torvi/torvi.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/sign_on_order_replies.h"
#include "torviapi/requests/sso_pin_requests.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/machine_identity.h"
#include "win32/message_box.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_class.h"

using namespace boost::placeholders;
using torvi::CopyCut;

namespace {

constexpr UINT kIcon = 5221;
constexpr UINT kChangeIdCaptionText = 44684;
constexpr UINT kChangedText = 44685;
constexpr UINT kRefusedText = 44686;
// The length hint's own text: 1244 is another pane's text in the language tables.
constexpr UINT kLengthHintText = 44687;
constexpr UINT kCopyFailedText = 44688;
constexpr int kShortestName = 5;
constexpr int kLongestName = 15;
constexpr ULONG kAdapterBufferBytes = 20736;

bool IsForbidden(char c) { return c == ' ' || c == '"' || c == '&' || c == '\'' || c == '<' || c == '>'; }

std::string Ansi(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_ACP); }

// The first adapter's address as "%02X-%02X-%02X-%02X-%02X-%02X"; empty without one.
CString NetworkAddress() {
  std::vector<BYTE> buffer(kAdapterBufferBytes);
  ULONG size = kAdapterBufferBytes;
  auto* adapters = reinterpret_cast<PIP_ADAPTER_INFO>(buffer.data());
  CString address;
  if (GetAdaptersInfo(adapters, &size) != ERROR_SUCCESS) return address;
  const BYTE* bytes = adapters->Address;
  address.Format(u"%02X-%02X-%02X-%02X-%02X-%02X", bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5]);
  return address;
}

}  // namespace

CString LoadResCString(UINT id) { return torvi::LanguageText(id); }

IMPLEMENT_DYNCREATE(CChangeIDDlg, CDialog)

BEGIN_MESSAGE_MAP(CChangeIDDlg, CDialog)
  ON_WM_CTLCOLOR()
  ON_EN_CHANGE(CChangeIDDlg::kNewLoginId, &CChangeIDDlg::OnEnChangeNewLoginID)
  ON_MESSAGE(CChangeIDDlg::WM_CHANGE_ID_END, &CChangeIDDlg::OnChangeIdEnd)
END_MESSAGE_MAP()

CChangeIDDlg::CChangeIDDlg(CWnd* pParent)
    : CDialog(kTemplateId, pParent),
      m_pCryptDecrypt(std::make_unique<CCryptDecrypt>()),
      m_Sender([](const Handle& handle) { handle->Request(); }),
      m_Closer([](void* visitor, boost::function<void()> closing) { SafeCloseWindow(visitor, std::move(closing)); }) {}

CChangeIDDlg::~CChangeIDDlg() = default;

void CChangeIDDlg::Open(CMainFrame& frame) {
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  CChangeIDDlg dialog(&frame);
  dialog.m_strOldLoginID =
      CString(win32::MultiByteToWide(std::string(logon.LogonID, strnlen(logon.LogonID, sizeof(logon.LogonID))), CP_ACP)
                  .c_str());
  dialog.DoModal();
}

BOOL CChangeIDDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (HICON icon = AfxGetApp()->LoadIcon(kIcon)) SetIcon(icon, TRUE);
  if (!m_strOldLoginID.IsEmpty()) {
    SetDlgItemText(kOldLoginId, m_strOldLoginID);
    if (CWnd* edit = GetDlgItem(kNewLoginId)) edit->SetFocus();
  }
  if (CWnd* hint = GetDlgItem(kInvalidHint)) hint->ShowWindow(SW_HIDE);
  ApplyLanguage();
  return TRUE;
}

void ApplyControlTexts(CWnd& dialog, bool keep_when_empty, UINT (*text_id)(UINT)) {
  for (HWND child = ::GetWindow(dialog.GetSafeHwnd(), GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child, name, 64);
    const CString kind(name);
    if (kind.CompareNoCase(u"STATIC") != 0 && kind.CompareNoCase(u"DIALOG") != 0 &&
        kind.CompareNoCase(u"BUTTON") != 0) {
      continue;
    }
    const UINT id = static_cast<UINT>(::GetDlgCtrlID(child));
    const CString text = LoadResCString(text_id != nullptr ? text_id(id) : id);
    if (!text.IsEmpty() || !keep_when_empty) ::SetWindowTextW(child, text.GetString());
  }
}

void CChangeIDDlg::ApplyLanguage() {
  ApplyControlTexts(*this, false, [](UINT id) { return id == static_cast<UINT>(kLengthHint) ? kLengthHintText : id; });
  SetWindowText(LoadResCString(kChangeIdCaptionText));
}

bool CChangeIDDlg::ValidateNewLoginID() {
  UpdateData(TRUE);
  CString text;
  GetDlgItemText(kNewLoginId, text);
  const std::string ansi = Ansi(text);
  const bool forbidden = std::any_of(ansi.begin(), ansi.end(), IsForbidden);
  const bool in_range = text.GetLength() >= kShortestName && text.GetLength() <= kLongestName;
  if (CWnd* hint = GetDlgItem(kInvalidHint)) hint->ShowWindow(forbidden ? SW_SHOW : SW_HIDE);
  m_crLengthHint = in_range ? RGB(0, 0, 0) : RGB(255, 0, 0);
  Invalidate(FALSE);
  return !forbidden && in_range;
}

void CChangeIDDlg::OnEnChangeNewLoginID() { ValidateNewLoginID(); }

void CChangeIDDlg::OnOK() { OnSubmit(); }

void CChangeIDDlg::OnCancel() { Close(false); }

void CChangeIDDlg::OnSubmit() {
  UpdateData(TRUE);
  if (!ValidateNewLoginID()) return;
  GetDlgItemText(kNewLoginId, m_strNewLoginID);
  if (m_strNewLoginID.IsEmpty()) {
    if (CWnd* edit = GetDlgItem(kNewLoginId)) edit->SetFocus();
    return;
  }
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(FALSE);
  const CString address = NetworkAddress();
  if (!m_pCryptDecrypt) m_pCryptDecrypt = std::make_unique<CCryptDecrypt>();
  const std::string old_id = Ansi(m_strOldLoginID);
  std::string registration_id;
  m_pCryptDecrypt->LoadValueFromRegistry(old_id, "RegistrationID", &registration_id);

  auto request = CAPI_sso_change_id::CreateInstance();
  sso_change_id_field& data = request->GetData();
  CopyCut(data.LogonID, old_id);
  CopyCut(data.NewLogonID, Ansi(m_strNewLoginID));
  CopyCut(data.UUID, Ansi(address));
  CopyCut(data.RegistrationID, registration_id);
  request->m_pVistor = this;
  request->m_fnCallback = boost::bind(&CChangeIDDlg::OnChangeLoginIDReply, this, _1, _2);
  if (m_Sender) m_Sender(request);
}

void CChangeIDDlg::OnChangeLoginIDReply(const Handle& handle, Closure* out) {
  if (!handle || out == nullptr || dynamic_cast<CAPI_sso_change_id*>(handle.get()) == nullptr) return;
  if (const error_rsp* error = handle->m_pRspError) {
    const CString reason(
        win32::MultiByteToWide(std::string(error->ErrDesc, strnlen(error->ErrDesc, sizeof(error->ErrDesc))), CP_ACP)
            .c_str());
    *out = [this, reason] { OnChangeLoginIDResult(-1, reason); };
    return;
  }
  const auto* reply = dynamic_cast<const tag_SSO_CHANGE_ID_RSP*>(handle->m_pAPIStruct);
  const int result = reply != nullptr ? reply->Result : -1;
  *out = [this, result] { OnChangeLoginIDResult(result, CString()); };
}

void CChangeIDDlg::OnChangeLoginIDResult(int result, const CString& reason) {
  if (result != 1) {
    Refuse(reason);
    return;
  }
  const std::string old_id = Ansi(m_strOldLoginID);
  const std::string new_id = Ansi(m_strNewLoginID);
  if (new_id.empty()) return;
  if (!m_pCryptDecrypt) m_pCryptDecrypt = std::make_unique<CCryptDecrypt>();
  // The values move first: when they cannot, the sign-on record, the cache and the profile
  // keep the old name, whose values are all still there.
  if (!m_pCryptDecrypt->CopyRegistry(old_id, new_id)) {
    Refuse(LoadResCString(kCopyFailedText));
    return;
  }
  CCfgManager::Instance()->SaveLoginInfo(old_id, new_id);
  logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  CopyCut(logon.LogonID, new_id);
  if (CTORVIApp* app = CTORVIApp::Get()) app->SetProfileByUser();
  m_pCryptDecrypt->DeleteRegistry(old_id);
  AfxMessageBox(LoadResCString(kChangedText), MB_OK);
  Close(true);
}

void CChangeIDDlg::Refuse(const CString& reason) {
  CString text = LoadResCString(kRefusedText);
  if (!reason.IsEmpty()) {
    text += u"\n";
    text += reason;
  }
  AfxMessageBox(text, MB_OK);
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(TRUE);
}

HBRUSH CChangeIDDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  HBRUSH brush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  if (pWnd != nullptr && pDC != nullptr) {
    const int id = pWnd->GetDlgCtrlID();
    if (id == static_cast<int>(kInvalidHint)) pDC->SetTextColor(m_crInvalidHint);
    if (id == static_cast<int>(kLengthHint)) pDC->SetTextColor(m_crLengthHint);
  }
  return brush;
}

void CChangeIDDlg::Close(bool ok) {
  HWND window = GetSafeHwnd();
  if (!m_Closer || window == nullptr) return;
  m_Closer(this, [window, ok] {
    if (::IsWindow(window)) ::PostMessageW(window, WM_CHANGE_ID_END, ok ? 1 : 0, 0);
  });
}

LRESULT CChangeIDDlg::OnChangeIdEnd(WPARAM wParam, LPARAM) {
  if (wParam != 0)
    CDialog::OnOK();
  else
    CDialog::OnCancel();
  return 0;
}
