// CCashVoucherDlg: the floating pane (template 1066) in which the signed-on client asks for a
// cash voucher on their own account: a deposit or a withdrawal of an amount in a currency on
// one of the account's markets (futures, stock options, global futures), with how the money
// moves and a remark. A withdrawal shows the account's available balance. SUBMIT checks the
// form, sends CLIENT_VOUCHER_REQUESTCREATE and, once the server took it, offers another
// voucher or closes.
//
// The main frame makes it for its command 32905. UI thread; the replies run on the API
// thread and only hand closures to the UI thread. The pane is the visitor of its requests, so
// that the safe-close chain drops them when it closes.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_CASH_VOUCHER_DLG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_CASH_VOUCHER_DLG_H_

#include <string>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/search_account_edit.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/widgets/ox_numeric_rich_edit.h"

class CAPITrait;
struct ClientVoucherRequestCreateField;

class CCashVoucherDlg : public CRCPaneDialog {
  DECLARE_DYNCREATE(CCashVoucherDlg)

 public:
  using Closure = boost::function<void()>;
  // The markets of an account's AccountTypeFlag.
  enum AccountTypeBit { kFuturesBit = 1, kStockOptionsBit = 2, kGlobalFuturesBit = 4 };

  CCashVoucherDlg();
  ~CCashVoucherDlg() override;

  UINT GetDlgTemplateID() const override;
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void ClearData() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The account look-up's answer: an account record or null. Answers true.
  bool SetAccountDetail(void* record, bool focus);
  void SetAvaliableBalance(const CString& text);
  void EnableSubmitBtn() { m_nSubmitEnabled = 1; }
  void Resetconfig();
  // Rebuilds the currency list of the account type (the global futures from the data cache).
  void SetReqCurrencyItem();
  // API thread: the currencies of the reply join the data cache; the list is rebuilt.
  void OnRsp_account_currency_list(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  // API thread.
  void HandleClientMarginQueryValue(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  void OnRspVoucherCreate(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);

  // What the form holds.
  // The selected market's bit, 0 without one.
  int GetSelectedAccountType() const;
  std::string GetCurrencyStr() const;
  int GetMarginAccountType() const;
  std::string GetExchange() const;
  int GetAccountTypeFlags() const { return m_nAccountTypeFlags; }
  int IsSubmitEnabled() const { return m_nSubmitEnabled; }
  // The create request of what the form holds.
  void BuildVoucherRequest(ClientVoucherRequestCreateField& field);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC* pDC);
  void OnPaint();
  void OnLButtonDown(UINT nFlags, CPoint point);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDeltaposSpinAmount(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSubmitUpdate(CCmdUI* pCmdUI);
  void OnAlwaysEnabled(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 public:
  // The handlers of the controls, as a person's choices reach them.
  void OnCbnSelchangeComboAccountid();
  void OnCbnSelchangeComboAcctype();
  void OnCbnSelchangeComboAction();
  void OnCbnSelchangeComboCurrency();
  void OnBnClickedBtnSubmit();
  void OnBnClickedBtnCancel();
  void OnHavenotAccountID();
  void OnEditAccountIdDoesNotExist();

 private:
  void HandleInitDialog();
  void InitDlgData();
  void ResetAccountTypeCombox();
  void ReqAccountCurrencyTypeList();
  // The currency list of the selected market; `keep_unknown` leaves it as it is for none.
  void FillCurrencies(bool keep_unknown);
  void FillDetails();
  void ReqAvaliableBalance();
  void CashVoucherSubmit();
  void ShowError(UINT message_id, CWnd* owner, bool message_as_title, UINT focus_id);
  bool IsWithdrawal() const;
  int ActionOf() const;
  int LanguageNow() const;
  void ShowItem(UINT id, bool show);

  CSearchAccountEdit m_AccountEdit;
  COXNumericRichEdit m_AmountEdit;
  CComboBox m_AccountTypeList;
  CComboBox m_ActionList;
  CComboBox m_StatusList;
  CComboBox m_CurrencyList;
  CComboBox m_DetailsList;
  double m_dAmount = 0;
  int m_nSubmitEnabled = 1;
  int m_nAccountTypeFlags = 0;
  // The market bit of each entry of the account type list.
  std::vector<int> m_AccountTypes;
  std::vector<std::pair<std::string, CString>> m_Currencies;
  CBrush m_DepositValueBrush;
  CBrush m_DepositLabelBrush;
  CBrush m_WithdrawalLabelBrush;
  CBrush m_WithdrawalValueBrush;
  CFont m_BoldFont;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_CASH_VOUCHER_DLG_H_
