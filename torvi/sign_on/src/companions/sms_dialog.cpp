/*
 * Takes the SMS code for a pending logon and passes it with the stored verification answer to
 * HandleSMS, or asks for a new code under the session given to SetSession. SetXML stores that
 * answer and reads the resend interval from it; a positive interval disables Resend and starts a
 * timer, whose first tick enables the button again. The window must exist before SetXML is called
 * for that timer to start. Once a code is sent, OK stays disabled until ReleaseButtons runs.
 */
#include "sign_on/sms_dialog.h"

#include <cstdlib>

#include "companions/companion_dialog.h"
#include "companions/companion_ids.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/secret_wipe.h"
#include "sign_on/login_event.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/message_box.h"
#include "win32/timer.h"

namespace {

using namespace sign_on_ids;

constexpr UINT_PTR kResendTimer = 8090;
// The code field of the logon's request.
constexpr int kCodeChars = 31;

}  // namespace

BEGIN_MESSAGE_MAP(CSMSDlg, CDialog)
  ON_BN_CLICKED(kSmsResendButton, &CSMSDlg::OnBnClickedBtnResend)
  ON_EN_CHANGE(kSmsCodeEdit, &CSMSDlg::OnEnChangeEditSmsPin)
  ON_WM_CTLCOLOR()
  ON_WM_TIMER()
END_MESSAGE_MAP()

CSMSDlg::CSMSDlg(CWnd* pParent) : CDialog(kSmsDialog, pParent) {}

CSMSDlg::~CSMSDlg() {
  sign_on::WipeText(m_strSession);
  if (m_hWnd != nullptr) DestroyWindow();
}

BOOL CSMSDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sign_on::RelabelCompanion(this, kSmsCaption);
  sign_on::LimitEntry(this, kSmsCodeEdit, kCodeChars);
  GetDlgItem(kSmsResendButton)->ShowWindow(SW_HIDE);
  ResetErrorMsg();
  return TRUE;
}

void CSMSDlg::SetXML(const std::string& answer) {
  m_strAnswer = answer;
  CMarkupW document;
  // An answer of another kind leaves the former interval in place. Text without a leading number
  // reads as 0, which starts no timer.
  if (sign_on::IsAnswerOf(answer, u"USERLOGONVERIFY", document))
    m_nResendInterval = std::atoi(sign_on::ToAnsi(CString(document.GetAttrib(u"2FactorGenReqInterval"))).c_str());
  if (m_nResendInterval > 0) SetResendBtnTimer();
}

void CSMSDlg::SetSession(const std::string& session) { m_strSession = session; }

void CSMSDlg::SetResendBtnTimer() {
  if (m_hWnd == nullptr) return;
  GetDlgItem(kSmsResendButton)->EnableWindow(FALSE);
  // The timer counts in milliseconds: an interval of 60 becomes 60000.
  SetTimer(kResendTimer, static_cast<UINT>(m_nResendInterval) * 1000u, nullptr);
}

void CSMSDlg::SetErrorMsg(CString text) { SetDlgItemText(kSmsErrorLabel, text); }

void CSMSDlg::ResetErrorMsg() { SetDlgItemText(kSmsErrorLabel, u""); }

void CSMSDlg::ReleaseButtons() { GetDlgItem(IDOK)->EnableWindow(TRUE); }

void CSMSDlg::OnOK() {
  CString code;
  GetDlgItemText(kSmsCodeEdit, code);
  if (code.IsEmpty()) {
    GotoDlgCtrl(GetDlgItem(kSmsCodeEdit));
    return;
  }
  // Disabled before the code goes out, so a second click cannot send it twice; an empty code has
  // returned by now with OK still usable.
  GetDlgItem(IDOK)->EnableWindow(FALSE);
  std::string narrow = sign_on::ToAnsi(code);
  sign_on::WipeText(code);
  ILoginEvent::m_pEvent->HandleSMS(m_strAnswer, narrow);
  sign_on::WipeText(narrow);
}

void CSMSDlg::OnBnClickedBtnResend() {
  if (m_nResendInterval > 0) SetResendBtnTimer();
  CMarkupW request;
  request.AddElem(u"TASK");
  request.IntoElem();
  request.AddElem(u"MESSAGE");
  request.SetAttrib(u"Type", u"APIReq");
  request.SetAttrib(u"Session", sign_on::FromAnsi(m_strSession).GetString());
  request.SetAttrib(u"Reference", u"SMS");
  request.IntoElem();
  request.AddElem(u"ACCOUNT_SMSPIN_GENERATE");
  ILoginEvent::m_pEvent->HandleResendSMS(sign_on::ToAnsi(CString(request.GetDoc())));
}

void CSMSDlg::OnEnChangeEditSmsPin() { ResetErrorMsg(); }

HBRUSH CSMSDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  return sign_on::CompanionCtlColor(pDC, pWnd, kSmsErrorLabel, CDialog::OnCtlColor(pDC, pWnd, nCtlColor));
}

void CSMSDlg::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kResendTimer) {
    // A window timer repeats until killed, so stopping it at the first tick makes one wait of each
    // start.
    KillTimer(kResendTimer);
    GetDlgItem(kSmsResendButton)->EnableWindow(TRUE);
  }
  Default();
}

void CSMSDlg::OnCancel() { sign_on::CancelCompanion(this); }
