/*
 * Carries one password change from the entries to the server's answer. A click on OK reads the
 * entries into fixed buffers, checks them, and hands narrow copies to a PinChangeExchange, which
 * works on its own from then on. The outcome comes back as message kWmChangePasswordResult to
 * OnChangePasswordReq, which either ends the dialog or shows the reason and enables OK again. At
 * most one exchange is current, held in m_exchange, and StopExchange is the one way it is dropped.
 */
#include "sign_on/change_password_dialog.h"

#include <boost/make_shared.hpp>

#include "change_password/password_policy.h"
#include "change_password/pin_change_exchange.h"
#include "korvane/crypt_decrypt.h"
#include "korvane/machine_identity.h"
#include "mfc/data_exchange.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/client_module_queues.h"
#include "module/secret_wipe.h"
#include "module/sign_on_module_state.h"
#include "sign_on/login_event.h"
#include "sign_on/sign_on_messages.h"
#include "sign_on_resource_ids.h"
#include "ui/panes/lang_text_reload.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/machine_identity.h"
#include "win32/system_metrics.h"
#include "win32/text_draw.h"

namespace {

using namespace sign_on_ids;

// What a password entry holds at most; longer text is refused as it is typed.
constexpr int kEntryChars = 31;
// Longest caption OnDrawItem paints; the buffer there has one more place for the terminator.
constexpr int kLabelChars = 127;
// What the adapter list is read into.
constexpr ULONG kAdapterListBytes = 20736;
// OnInitDialog turns these labels into owner-drawn ones, so their text appears only through
// OnDrawItem.
constexpr int kCaptionIds[] = {kLoginNameCaption, kOldPasswordCaption, kNewPasswordCaption, kConfirmPasswordCaption};

// Uses the same code page as the policy's counting and as the text given to UpdateLogonPassword,
// so all three see the same bytes.
std::string Narrow(const WCHAR* text) { return win32::WideToMultiByte(text, CP_ACP); }

// The first network adapter's address, as the device identity of the single-sign-on
// requests; empty when the list cannot be read.
std::string MachineText() {
  std::vector<unsigned char> buffer(kAdapterListBytes);
  ULONG size = kAdapterListBytes;
  auto* adapters = reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data());
  // A list larger than the buffer fails here just as a machine without adapters does; the request
  // then goes out with an empty identity.
  if (GetAdaptersInfo(adapters, &size) != NO_ERROR) return std::string();
  const BYTE* address = adapters->Address;
  std::string text;
  // Two hex digits for each of six bytes: 0, 26, 43, 60, 77, 94 gives 00-1A-2B-3C-4D-5E.
  korvane::net::FormatText(&text, "%02X-%02X-%02X-%02X-%02X-%02X", address[0], address[1], address[2], address[3],
                           address[4], address[5]);
  return text;
}

}  // namespace

IMPLEMENT_DYNAMIC(CChangepsdDlg, MessageLoopDialog)

BEGIN_MESSAGE_MAP(CChangepsdDlg, MessageLoopDialog)
  ON_BN_CLICKED(IDOK, &CChangepsdDlg::OnBnClickedOk)
  ON_BN_CLICKED(IDCANCEL, &CChangepsdDlg::OnBnClickedCancel)
  ON_MESSAGE(kWmChangePasswordResult, &CChangepsdDlg::OnChangePasswordReq)
  ON_WM_DRAWITEM()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CChangepsdDlg::CChangepsdDlg(bool bForced, CWnd* pParent)
    : MessageLoopDialog(kChangePasswordDialog, pParent),
      m_pParent(pParent),
      m_bForced(bForced),
      m_pCrypt(std::make_unique<CCryptDecrypt>()) {}

// A dialog that never got a window receives no OnDestroy, so the clean-up is repeated here; after
// an OnDestroy, StopExchange finds nothing left to do.
CChangepsdDlg::~CChangepsdDlg() {
  StopExchange();
  WipeBuffers();
}

void CChangepsdDlg::AddUser(const CString& user) { m_vecUser.push_back(user); }

void CChangepsdDlg::AddUserNameList(std::vector<CString>& users) { m_vecUser = users; }

void CChangepsdDlg::SetCurrentUser(const CString& user) { m_strCurrentUser = user; }

void CChangepsdDlg::FillNetInfoDate(const CString& networkName) {
  // Cleared first, because the result of the lookup is not looked at and no field of an earlier
  // network may remain.
  m_NetInfo = sNetworkInfo();
  ILoginEvent::m_pEvent->LoadNetWorkInfo(networkName.GetString(), &m_NetInfo);
}

void CChangepsdDlg::SetNetInfo(sNetworkInfo& info) { m_NetInfo = info; }

CCryptDecrypt& CChangepsdDlg::Crypt() {
  if (!m_pCrypt) m_pCrypt = std::make_unique<CCryptDecrypt>();
  return *m_pCrypt;
}

INT_PTR CChangepsdDlg::DoModal() {
  // Held until the modal loop has returned, so the template lookup falls within its scope too.
  sign_on::ScopedSignOnModuleState state;
  return MessageLoopDialog::DoModal();
}

void CChangepsdDlg::DoDataExchange(CDataExchange* pDX) {
  MessageLoopDialog::DoDataExchange(pDX);
  // Filled by UpdateData(TRUE) at the click on OK. OnChangePasswordReq takes the new password from
  // this member, since the fixed buffers are wiped by the time the server answers.
  DDX_Text(pDX, kConfirmPasswordEdit, m_strConfirm);
}

BOOL CChangepsdDlg::OnInitDialog() {
  MessageLoopDialog::OnInitDialog();
  for (int id : kCaptionIds) {
    // The static type is a number in the low bits, not a set of flags, so the old one must be
    // cleared first: SS_RIGHT (2) combined with SS_OWNERDRAW (13) would give 15, another type
    // altogether.
    if (CWnd* label = GetDlgItem(id)) label->ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
  }
  // OnPasswordChecking reads the name back from this control, so the text set here is what the
  // request carries.
  if (!m_strCurrentUser.IsEmpty()) SetDlgItemText(kLoginNameCombo, m_strCurrentUser);
  GetDlgItem(kLoginNameCombo)->EnableWindow(FALSE);
  // 31 characters and the terminator exactly fill the 32 places of each buffer that
  // OnPasswordChecking copies into.
  for (int id : {kOldPasswordEdit, kNewPasswordEdit, kConfirmPasswordEdit})
    SendDlgItemMessage(id, EM_LIMITTEXT, kEntryChars);
  // The label without a number keeps its text; every other one follows the language.
  CLangTextReload reload;
  reload.AddExceptID(static_cast<UINT>(-1));
  reload.Reload(this);
  SetWindowText(sign_on::LoadSignOnString(kChangePasswordDialog));
  GotoDlgCtrl(GetDlgItem(kOldPasswordEdit));
  // FALSE keeps the focus on the old password, set just above; TRUE would let the dialog manager
  // choose the control.
  return FALSE;
}

void CChangepsdDlg::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct) {
  if (lpDrawItemStruct->CtlType == ODT_STATIC) {
    WCHAR text[kLabelChars + 1] = {};
    ::GetWindowTextW(lpDrawItemStruct->hwndItem, text, kLabelChars + 1);
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    // The background is painted first because the text is drawn transparent and would otherwise
    // lie over whatever was there.
    dc->FillSolidRect(&rect, GetSysColor(COLOR_3DFACE));
    dc->SetBkMode(TRANSPARENT);
    // The device context belongs to the system and does not come with the dialog's font; the
    // previous font must be selected again before returning.
    CFont* previous = dc->SelectObject(GetFont());
    dc->DrawText(text, -1, &rect, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    dc->SelectObject(previous);
  }
  MessageLoopDialog::OnDrawItem(nIDCtl, lpDrawItemStruct);
}

// The only place that enables OK again, so each refusal after the click has to pass through here.
// The button comes back once the box is closed.
void CChangepsdDlg::Warn(const CString& text) {
  TrvMessageBox(this, sign_on::LoadSignOnString(kWarningTitle), text, nullptr, CSize(), kTrvMessageBoxOk, TRUE);
  GetDlgItem(IDOK)->EnableWindow(TRUE);
}

bool CChangepsdDlg::OnPasswordChecking() {
  GetDlgItemText(kLoginNameCombo, m_szLoginName, kEntryChars + 1);
  GetDlgItemText(kOldPasswordEdit, m_szOldPassword, kEntryChars + 1);
  GetDlgItemText(kNewPasswordEdit, m_szNewPassword, kEntryChars + 1);
  GetDlgItemText(kConfirmPasswordEdit, m_szConfirm, kEntryChars + 1);
  // All conditions are evaluated at once and the order of the rows decides which text is shown.
  // With old Abcdef12, new Abcdef12 and confirmation Abcdef13 the last two rows both refuse, and
  // the user is told of the differing confirmation. CString on one side makes the comparison one
  // of content; two bare arrays would compare addresses.
  const struct {
    bool refused;
    UINT text;
  } kChecks[] = {
      {m_szLoginName[0] == 0, kEmptyLoginNameText},
      {m_szOldPassword[0] == 0, kEmptyOldPasswordText},
      {m_szNewPassword[0] == 0, kEmptyNewPasswordText},
      {m_szConfirm[0] == 0, kEmptyConfirmationText},
      {CString(m_szNewPassword) != m_szConfirm, kConfirmationDiffersText},
      {CString(m_szNewPassword) == m_szOldPassword, kSameAsOldText},
  };
  for (const auto& check : kChecks) {
    if (!check.refused) continue;
    Warn(sign_on::LoadSignOnString(check.text));
    return false;
  }
  return true;
}

// Reads m_szNewPassword, so OnPasswordChecking must have filled it first.
bool CChangepsdDlg::OnPasswordAdvChecking(const sign_on::PasswordPolicy& policy) {
  const CString refusal = sign_on::PasswordPolicyRefusal(m_szNewPassword, policy);
  if (refusal.IsEmpty()) return true;
  Warn(refusal);
  return false;
}

void CChangepsdDlg::OnBnClickedOk() {
  UpdateData(TRUE);
  // Disabled before the checks, so that no second click can start another exchange while one is
  // running.
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  // The policy is tested only when the simple checks pass, so one click shows at most one warning.
  if (!OnPasswordChecking() || !OnPasswordAdvChecking(sign_on::kFixedPasswordPolicy)) return;
  StartKeyRequest();
}

void CChangepsdDlg::StartKeyRequest() {
  const std::string login_name = Narrow(m_szLoginName);
  std::string old_password = Narrow(m_szOldPassword);
  std::string new_password = Narrow(m_szNewPassword);
  // The narrow copies are enough from here on; another attempt reads the controls afresh.
  WipeBuffers();
  // A missing registration goes out empty; the server decides.
  std::string registration_id;
  Crypt().LoadValueFromRegistry(login_name, "RegistrationID", &registration_id);
  // Must come before the new request is made: requests are withdrawn by owner, and the new one has
  // the same owner as the old.
  StopExchange();
  // Held by a shared pointer from the start, because RequestKey calls shared_from_this.
  m_exchange = boost::make_shared<sign_on::PinChangeExchange>(m_hWnd, this, login_name, old_password, new_password);
  // The exchange has stored its own copies in its constructor.
  sign_on::WipeText(old_password);
  sign_on::WipeText(new_password);
  m_exchange->RequestKey(MachineText(), registration_id);
}

void CChangepsdDlg::StopExchange() {
  if (!m_exchange) return;
  // The window is taken away first, so a callback that still holds the exchange has nowhere to
  // report; only then are the reference and the requests dropped.
  m_exchange->Close();
  m_exchange.reset();
  sign_on::WithdrawRequestsOf(this);
}

void CChangepsdDlg::WipeBuffers() {
  // Inside the loop the buffer is a mere pointer, so the size comes from one of the arrays; all
  // four have 32 characters, 64 bytes.
  for (WCHAR* buffer : {m_szLoginName, m_szOldPassword, m_szNewPassword, m_szConfirm})
    sign_on::WipeBytes(buffer, sizeof(m_szConfirm));
}

// Report sends this message rather than posting it, so the text behind lParam stays valid until
// this handler returns, the time the box is open included.
LRESULT CChangepsdDlg::OnChangePasswordReq(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(wParam) == sign_on::PinChangeExchange::kChanged) {
    // The next logons prove the new password, before the user has even read the news.
    ILoginEvent::m_pEvent->UpdateLogonPassword(win32::WideToMultiByte(m_strConfirm.GetString(), CP_ACP));
    TrvMessageBox(this, sign_on::LoadSignOnString(kChangePasswordDialog),
                  sign_on::LoadSignOnString(kPasswordChangedText), nullptr, CSize(), kTrvMessageBoxOk, TRUE);
    // The box above needs the dialog as its owner, so the dialog ends only after it. The click
    // handler never calls OnOK itself.
    OnOK();
    return 0;
  }
  CString text;
  // The text is passed as an argument and not as the format, so a percent sign in it stays as it
  // is; null becomes an empty text.
  text.Format(u"%s", lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : u"");
  Warn(text);
  return 1;
}

void CChangepsdDlg::OnBnClickedCancel() {
  StopExchange();
  OnCancel();
}

void CChangepsdDlg::OnDestroy() {
  // Covers every way of closing that bypasses Cancel, before the window handle that the exchange
  // reports to becomes invalid.
  StopExchange();
  MessageLoopDialog::OnDestroy();
}
