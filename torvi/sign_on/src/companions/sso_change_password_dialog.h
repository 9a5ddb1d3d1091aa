// CSSOChangePwdDlg: the new password that a single-sign-on verification answer demands,
// modeless over the sign-on dialog. While the user types, the four structure rules show
// black when met and red when not; OK hands the password to the logon, which sends it under
// the answer's one-time key. The sign-on dialog writes a refusal into it and releases OK,
// or deletes it. Destroying it ends the trade session; Cancel also gives the sign-on dialog
// back (message 2030). On the UI thread.

#ifndef TORVI_SIGN_ON_SRC_COMPANIONS_SSO_CHANGE_PASSWORD_DIALOG_H_
#define TORVI_SIGN_ON_SRC_COMPANIONS_SSO_CHANGE_PASSWORD_DIALOG_H_

#include <string>

#include "mfc/dialog.h"

class CSSOChangePwdDlg : public CDialog {
 public:
  explicit CSSOChangePwdDlg(CWnd* pParent);
  ~CSSOChangePwdDlg() override;

  void SetXML(const std::string& answer) { m_strAnswer = answer; }
  const std::string& GetXML() const { return m_strAnswer; }
  void SetFlag(bool flag) { m_bFlag = flag; }
  void SetErrorMsg(CString text);
  void ReleaseButtons();
  // The colour of rule label `id` (5252 to 5255).
  COLORREF RuleColorForTesting(int id) const;

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnDestroy();
  void OnEnChangeNewPassword();
  void OnEnChangeConfirm();
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  DECLARE_MESSAGE_MAP()

 private:
  bool CheckPasswordRules();

  std::string m_strAnswer;
  bool m_bFlag = false;
  COLORREF m_clrRules[4] = {RGB(255, 0, 0), RGB(255, 0, 0), RGB(255, 0, 0), RGB(255, 0, 0)};
  bool m_bDisconnected = false;
};

#endif  // TORVI_SIGN_ON_SRC_COMPANIONS_SSO_CHANGE_PASSWORD_DIALOG_H_
