// CEAccountListDlg: the choice of one account when the login reaches several, run modally
// by the sign-on dialog while the client module waits for the answer. OK logs on to the
// selected row's account; Cancel drops the session and gives the sign-on dialog back
// (message 2030). On the UI thread.

#ifndef TORVI_SIGN_ON_SRC_COMPANIONS_ACCOUNT_LIST_DIALOG_H_
#define TORVI_SIGN_ON_SRC_COMPANIONS_ACCOUNT_LIST_DIALOG_H_

#include <string>

#include "mfc/dialog.h"
#include "ui/widgets/message_loop_dialog.h"

class CEAccountListDlg : public MessageLoopDialog {
 public:
  explicit CEAccountListDlg(CWnd* pParent);

  // Before the dialog opens: the "E_ACCOUNT_LIST" answer.
  void SetXML(const std::string& answer) { m_strAnswer = answer; }

  // The type codes of an "AccountTypeList" replaced by their names, in one pass.
  static CString AccountTypeNames(const CString& codes);

 protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  DECLARE_MESSAGE_MAP()

 private:
  void FillAccountList();

  std::string m_strAnswer;
};

#endif  // TORVI_SIGN_ON_SRC_COMPANIONS_ACCOUNT_LIST_DIALOG_H_
