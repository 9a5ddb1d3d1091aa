// CRegistrationDlg: registers this device for single sign-on, modeless over the sign-on
// dialog. Register starts a logon in registration mode with the five entries; the server's
// answers reach the sign-on dialog, which writes a refusal into this dialog and releases its
// buttons, or closes it and goes on to the SMS code; after a logon that failed before any
// such answer, an edit releases them. Cancel drops the session and gives the
// sign-on dialog back (message 2030). On the UI thread.

#ifndef TORVI_SIGN_ON_SRC_COMPANIONS_REGISTRATION_DIALOG_H_
#define TORVI_SIGN_ON_SRC_COMPANIONS_REGISTRATION_DIALOG_H_

#include "mfc/dialog.h"
#include "sign_on/login_event.h"

class CRegistrationDlg : public CDialog {
 public:
  explicit CRegistrationDlg(CWnd* pParent);
  ~CRegistrationDlg() override;

  void SetSignOnRecord(const sLoginParam& record) { m_Record = record; }
  void SetErrorMsg(CString text);
  // "Re-entry" and "Register" usable again.
  void ReleaseButtons();
  // The registration's logon ended without an answer of its own (the sign-on dialog said
  // why): the next edit of an entry makes "Re-entry" and "Register" usable again.
  void ReleaseButtonsOnEdit() { m_bReleaseOnEdit = true; }

 protected:
  BOOL OnInitDialog() override;
  void OnCancel() override;
  void OnBnClickedRegister();
  void OnBnClickedReentry();
  void OnEntryChanged();
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

  DECLARE_MESSAGE_MAP()

 private:
  sLoginParam m_Record{};
  bool m_bReleaseOnEdit = false;
};

#endif  // TORVI_SIGN_ON_SRC_COMPANIONS_REGISTRATION_DIALOG_H_
