// CFundTransferPane: the pane (template 1123) in which the signed-on client moves money
// between their futures account and one of their bank accounts: "Bank->Account" deposits from
// the bank, "Account->Bank" withdraws to it. It shows the balance that limits the amount (the
// bank's available balance, or the account's withdrawable amount), refuses an amount above it,
// runs the phone-in check when the account was not validated since sign-on, and sends one fund
// transfer voucher; after a success it offers another or closes.
//
// A host makes it by its run-time class. UI thread; the replies run on the API thread and
// hand their results to the UI thread in their closures. The pane is the visitor of its
// requests, so that the safe-close chain drops them.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_FUND_TRANSFER_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_FUND_TRANSFER_PANE_H_

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/search_account_edit.h"
#include "torviapi/replies/account_money_replies.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/widgets/ox_numeric_rich_edit.h"

class CAPITrait;
struct ClientVoucherRequestCreateField;

class CFundTransferPane : public CRCPaneDialog {
  DECLARE_DYNCREATE(CFundTransferPane)

 public:
  using Closure = boost::function<void()>;
  using BankAccount = tagtagACCOUNT_BANK_LIST_RSP::_ItemDataStream;
  using BankAccounts = std::vector<BankAccount>;

  CFundTransferPane();
  ~CFundTransferPane() override;

  UINT GetDlgTemplateID() const override;
  BOOL IsResizable() const override { return FALSE; }
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void ClearData() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void EnableSubmitBtn() { m_nSubmitEnabled = 1; }

  // API thread.
  void API_account_bank_list_RSP(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  void OnRsp_client_margin_queryvalue_rsp(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  void OnRsp_HandleFundQueryCashBalance(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  void OnRsp_account_currency_list(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);
  void OnRspVoucherCreate(const boost::shared_ptr<CAPITrait>& handle, Closure* closure);

  // UI thread.
  void HandleAccountBankList(const BankAccounts& accounts);
  void SetAvaliableBalanceVale(const CString& text);
  bool SetAccountDetail(void* record, bool focus);
  void OnCbnSelchangeComboAccountid();
  void OnCbnSelchangeComboAction();
  void OnCbnSelchangeComboBankAccType();
  void OnButtonRefresh();
  void OnBnClickedBtnSubmit();
  void OnEditAccountIdDoesNotExist();

  // The currency box entry of bank entry `index` (-1 for -1), the box moved to it when `select`.
  int SetCurrencyType(int index, bool select);
  std::string GetCurrencyType() const;
  std::string GetBankAccCCYStr() const;
  // HKD before every other currency; the rest by their codes.
  static bool AccountBankSortHelper(const BankAccount& left, const BankAccount& right);
  const BankAccounts& GetBankAccounts() const { return m_BankAccounts; }
  int IsSubmitEnabled() const { return m_nSubmitEnabled; }
  int IsRefreshLocked() const { return m_nRefreshLocked; }
  int HasPassedPhoneIn() const { return m_nPhoneInPassed; }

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
  void OnTimer(UINT_PTR nIDEvent);
  void OnDeltaposSpinDate(NMHDR* pNMHDR, LRESULT* pResult);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnSubmitUpdateButton(CCmdUI* pCmdUI);
  void OnButtonRefreshUpdate(CCmdUI* pCmdUI);
  void OnAlwaysEnabled(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  void InitDlgData();
  void FillActionCombox(int language);
  void FillCurrencyCombox(int language);
  void FillBanksCombox();
  void FillDetails(int language);
  void ReqAccountIDInfo(const std::string& account);
  void ReqAccountCurrencyTypeList();
  void ReqAccountBuyingPower();
  void ReqBankAvaliableBalance();
  void CashVoucherSubmit();
  void ShowError(UINT message_id, CWnd* owner, UINT focus_id);
  int DirectionOf() const;
  int LanguageNow() const;
  const BankAccount* SelectedBank() const;

  CSearchAccountEdit m_AccountEdit;
  COXNumericRichEdit m_AmountEdit;
  CComboBox m_ActionList;
  CComboBox m_BankList;
  CComboBox m_StatusList;
  CComboBox m_CurrencyList;
  CComboBox m_DetailsList;
  CDateTimeCtrl m_DatePicker;
  BankAccounts m_BankAccounts;
  CString m_strAccount;
  int m_nSubmitEnabled = 1;
  int m_nPhoneInPassed = 0;
  int m_nFirstBankCurrency = 0;
  int m_nRefreshLocked = 0;
  double m_dAmount = 0;
  CBrush m_ValueBrush;
  CBrush m_LabelBrush;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_FUND_TRANSFER_FUND_TRANSFER_PANE_H_
