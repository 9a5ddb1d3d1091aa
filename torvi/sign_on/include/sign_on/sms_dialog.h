// CSMSDlg: the SMS verification dialog, shown modeless over the sign-on dialog when the
// logon needs the code the broker sent by SMS (a second factor, or after a device
// registration). OK hands the code to the logon and stays open: the sign-on dialog closes
// it when the logon goes on, or writes the server's refusal into it and releases OK. Cancel
// drops the session and gives the sign-on dialog back (message 2030). Resend asks the
// server for a new code; it stays hidden, and the answer's interval only switches whether
// it is enabled. On the UI thread.

#ifndef TORVI_SIGN_ON_INCLUDE_SIGN_ON_SMS_DIALOG_H_
#define TORVI_SIGN_ON_INCLUDE_SIGN_ON_SMS_DIALOG_H_

#include <string>

#include "mfc/dialog.h"

class CSMSDlg : public CDialog {
 public:
  explicit CSMSDlg(CWnd* pParent);
  ~CSMSDlg() override;

  // Keeps the answer; a "USERLOGONVERIFY" answer's "2FactorGenReqInterval" (seconds)
  // disables Resend for that long.
  void SetXML(const std::string& answer);
  // The session code that Resend's request carries.
  void SetSession(const std::string& session);
  void SetErrorMsg(CString text);
  void ResetErrorMsg();
  // OK usable again after a refusal.
  void ReleaseButtons();

  int ResendIntervalForTesting() const { return m_nResendInterval; }

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnBnClickedBtnResend();
  void OnEnChangeEditSmsPin();
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnTimer(UINT_PTR nIDEvent);

  DECLARE_MESSAGE_MAP()

 private:
  void SetResendBtnTimer();

  std::string m_strAnswer;
  std::string m_strSession;
  int m_nResendInterval = 0;
};

#endif  // TORVI_SIGN_ON_INCLUDE_SIGN_ON_SMS_DIALOG_H_
