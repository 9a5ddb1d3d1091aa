/*
 * Holds a new password to four rules and a repeated entry before passing it, with the answer
 * stored by SetXML, to HandleForceChangePassword. CheckPasswordRules runs on each edit of the new
 * password and again on OK, and leaves its verdicts in m_clrRules, from which OnCtlColor colours
 * the rule labels. OnDestroy ends the session unless m_bDisconnected is set already, as OnCancel
 * does. OK stays disabled after a password is handed over until ReleaseButtons runs.
 */
#include "companions/sso_change_password_dialog.h"

#include "companions/companion_dialog.h"
#include "companions/companion_ids.h"
#include "mfc/dc.h"
#include "mfc/message_map.h"
#include "module/secret_wipe.h"
#include "module/sign_on_module_state.h"
#include "sign_on/login_event.h"
#include "win32/controls.h"
#include "win32/dialog_message.h"
#include "win32/message_box.h"

namespace {

using namespace sign_on_ids;

// The order is shared with met in CheckPasswordRules and with m_clrRules: length, upper case,
// lower case, digit. The loops over them count to 4.
constexpr int kRuleLabels[] = {kSsoLengthRule, kSsoUpperRule, kSsoLowerRule, kSsoDigitRule};
constexpr int kPasswordChars = 31;
constexpr COLORREF kMet = RGB(0, 0, 0);
constexpr COLORREF kUnmet = RGB(255, 0, 0);

}  // namespace

BEGIN_MESSAGE_MAP(CSSOChangePwdDlg, CDialog)
  ON_EN_CHANGE(kSsoNewPasswordEdit, &CSSOChangePwdDlg::OnEnChangeNewPassword)
  ON_EN_CHANGE(kSsoConfirmEdit, &CSSOChangePwdDlg::OnEnChangeConfirm)
  ON_WM_CTLCOLOR()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

CSSOChangePwdDlg::CSSOChangePwdDlg(CWnd* pParent) : CDialog(kSsoPasswordDialog, pParent) {}

CSSOChangePwdDlg::~CSSOChangePwdDlg() {
  // Destroying the window here, while the object is still of this class, lets OnDestroy run and
  // end the session.
  if (m_hWnd != nullptr) DestroyWindow();
  sign_on::WipeText(m_strAnswer);
}

BOOL CSSOChangePwdDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  sign_on::RelabelCompanion(this, kSsoPasswordTitle);
  sign_on::LimitEntry(this, kSsoNewPasswordEdit, kPasswordChars);
  sign_on::LimitEntry(this, kSsoConfirmEdit, kPasswordChars);
  SetErrorMsg(u"");
  return TRUE;
}

void CSSOChangePwdDlg::SetErrorMsg(CString text) { SetDlgItemText(kSsoErrorLabel, text); }

void CSSOChangePwdDlg::ReleaseButtons() { GetDlgItem(IDOK)->EnableWindow(TRUE); }

COLORREF CSSOChangePwdDlg::RuleColorForTesting(int id) const {
  for (int i = 0; i < 4; ++i) {
    if (kRuleLabels[i] == id) return m_clrRules[i];
  }
  return CLR_INVALID;
}

bool CSSOChangePwdDlg::CheckPasswordRules() {
  CString password;
  GetDlgItemText(kSsoNewPasswordEdit, password);
  std::string narrow = sign_on::ToAnsi(password);
  int upper = 0;
  int lower = 0;
  int digits = 0;
  for (const char c : narrow) {
    upper += c >= 'A' && c <= 'Z';
    lower += c >= 'a' && c <= 'z';
    digits += c >= '0' && c <= '9';
  }
  const int length = password.GetLength();
  sign_on::WipeText(narrow);
  sign_on::WipeText(password);
  // "Abcdef12" has 8 characters and meets all four; "abcdef12" fails the upper-case rule alone.
  // The length counts wide characters, not the bytes of the narrow copy.
  const bool met[] = {length >= 8 && length <= 15, upper > 0, lower > 0, digits > 0};
  bool all = true;
  for (int i = 0; i < 4; ++i) {
    m_clrRules[i] = met[i] ? kMet : kUnmet;
    all = all && met[i];
  }
  // The labels take their colours when they are painted, so new verdicts show after a repaint.
  Invalidate(FALSE);
  return all;
}

void CSSOChangePwdDlg::OnEnChangeNewPassword() {
  SetErrorMsg(u"");
  CheckPasswordRules();
}

void CSSOChangePwdDlg::OnEnChangeConfirm() { SetErrorMsg(u""); }

HBRUSH CSSOChangePwdDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  const HBRUSH base = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
  if (pWnd == nullptr) return base;
  const int id = pWnd->GetDlgCtrlID();
  for (int i = 0; i < 4; ++i) {
    if (kRuleLabels[i] == id) pDC->SetTextColor(m_clrRules[i]);
  }
  return sign_on::CompanionCtlColor(pDC, pWnd, kSsoErrorLabel, base);
}

void CSSOChangePwdDlg::OnOK() {
  CString password;
  CString confirm;
  GetDlgItemText(kSsoNewPasswordEdit, password);
  GetDlgItemText(kSsoConfirmEdit, confirm);
  // With both entries empty the focus goes to the new password; 0 means that both are filled.
  const int empty = password.IsEmpty() ? kSsoNewPasswordEdit : confirm.IsEmpty() ? kSsoConfirmEdit : 0;
  const bool same = password == confirm;
  sign_on::WipeText(confirm);
  if (empty != 0) {
    GotoDlgCtrl(GetDlgItem(empty));
  } else if (!CheckPasswordRules()) {
  } else if (!same) {
    SetErrorMsg(sign_on::LoadSignOnString(kConfirmationDiffersText));
  } else {
    GetDlgItem(IDOK)->EnableWindow(FALSE);
    std::string narrow = sign_on::ToAnsi(password);
    ILoginEvent::m_pEvent->HandleForceChangePassword(m_strAnswer, narrow);
    sign_on::WipeText(narrow);
  }
  sign_on::WipeText(password);
}

void CSSOChangePwdDlg::OnDestroy() {
  // Whoever deletes this dialog, the session it served ends with it.
  if (!m_bDisconnected) ILoginEvent::m_pEvent->Disconnect();
  m_bDisconnected = true;
  CDialog::OnDestroy();
}

void CSSOChangePwdDlg::OnCancel() {
  // Set first, so that OnDestroy makes no Disconnect call of its own if the cancel destroys the
  // window.
  m_bDisconnected = true;
  sign_on::CancelCompanion(this);
}
