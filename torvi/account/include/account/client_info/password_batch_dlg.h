// CPasswordBatch (template 1538): the modal dialog that shows the password print list of the
// create password dialog, which lends it: one row per entry, in key order, with the markets
// and the expiry date in the UI language. "PRINT THE PASSWORD" prints the list (the print
// dialog, then every column under the title "PASSWORD BATCH PRINT") and, once printed, empties
// the print list (the rows stay until the dialog closes); "EMAIL NEW PASSWORD" has a new
// password mailed to every account listed (SendPasswordEmailDialog), with the e-mail settings
// it was given, which it neither shows nor changes. A right click offers "Del Sel" and
// "Del All". Closing goes through the safe-close chain. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_PASSWORD_BATCH_DLG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_PASSWORD_BATCH_DLG_H_

#include "account/client_info/password_print_list.h"
#include "account/print_list_ctrl.h"
#include "mfc/dialog.h"

class CPasswordBatch : public CDialog {
  DECLARE_DYNAMIC(CPasswordBatch)

 public:
  static constexpr UINT kTemplateId = 1538;
  enum Control : UINT { kList = 1542, kPrintButton = 1544, kEmailButton = 1546 };
  static constexpr UINT kHeadingsText = 1561;
  static constexpr UINT kDeleteSelectedText = 1562;
  static constexpr UINT kDeleteAllText = 1563;
  static constexpr UINT kSmtpEmptyText = 1559;
  static constexpr UINT kDeleteSelected = 5000;
  static constexpr UINT kDeleteAll = 5001;
  static constexpr UINT kCloseMessage = WM_USER + 3000;

  explicit CPasswordBatch(CWnd* parent = nullptr);
  ~CPasswordBatch() override;
  INT_PTR DoModal() override;

  void SetPrintList(PasswordPrintList* list) { m_pPrintList = list; }
  void SetEmailConfig(const CString& server, int flag, const CString& user, const CString& password);
  void GetEmailConfig(CString& server, int& flag, CString& user, CString& password) const;

  // The markets of an entry's AccountType in a UI language (0 English, 1 traditional, 2
  // simplified Chinese); empty for another language.
  static CString AccountTypeText(const CString& account_type, int language);
  // The name of a login channel in the list; empty for another service type.
  static CString LoginChannelText(int service_type);

  CPrintListCtrl& GetList() { return m_listPrint; }
  void OnPrintPassword();
  void OnEmailNewPassword();
  void OnDeleteSelected();
  void OnDeleteAll();

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override;
  void OnClose() { OnCancel(); }
  void OnListRClick(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnCloseMessage(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  CPrintListCtrl m_listPrint;
  PasswordPrintList* m_pPrintList = nullptr;
  CString m_strSmtpServer;
  int m_nAuthorization = 0;
  CString m_strUserName;
  CString m_strPassword;
  bool m_bClosing = false;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CLIENT_INFO_PASSWORD_BATCH_DLG_H_
