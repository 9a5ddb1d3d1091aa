// CCashBalanceBreakdownView: the bottom row of the CASH BALANCE tab, the account's cash
// vouchers (deposits, withdrawals and transfers between its market sub-accounts), one row a
// voucher. The summary above narrows it to a market and currency (ChangeAccount); a transfer
// then shows its amount as a withdrawal from the market it leaves and a deposit into the one
// it enters. The list comes from the document's cash voucher command, which also hands over
// the account's voucher pushes: a new voucher dated within the pickers' days is always shown,
// a known one updated in place. A pending voucher can be cancelled from its context menu
// (CLIENT_VOUCHER_REQUESTHANDLE, status 4); the answer says "Successful." or "Failure.".
// Template 1063, list 1230. UI thread, but the reply function (API thread), which hands its
// work back in a closure.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_BALANCE_BREAKDOWN_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_BALANCE_BREAKDOWN_VIEW_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_cmd.h"
#include "account/cash_voucher/cash_voucher_item.h"
#include "base/weak_ptr.h"
#include "mfc/common_controls.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class CAccountDocument;
class CAPITrait;
class CCashVoucherGridMode;

class CCashBalanceBreakdownView : public CBaseFormView, public ICashBalanceBreakdownView {
  DECLARE_DYNCREATE(CCashBalanceBreakdownView)

 public:
  enum : UINT {
    kTemplate = 1063,
    kHistoryCheck = 11816,
    kFromPicker = 1213,
    kFromSpin = 1225,
    kToPicker = 1215,
    kToSpin = 1229,
    kRequestButton = 1218,
    kList = 1230,
    kHeadingsText = 1002,
    kHandleCommand = 6716,
    kHandleCommandOther = 6776,
    kHandleCommandLast = 6836,
    kHandleItemText = 11590,
    kSuccessText = 1564,
    kFailureText = 1565,
  };
  enum Column {
    kHistoryColumn = 1,
    kVoucherNoColumn,
    kDateColumn,
    kInputDateColumn,
    kAccountTypeColumn,
    kDetailsColumn,
    kCurrencyColumn,
    kWithdrawalColumn,
    kDepositColumn,
    kStatusColumn,
    kRemarkColumn,
    kColumnEnd
  };
  // All account types.
  static constexpr int kAllTypes = 3;
  using Voucher = boost::shared_ptr<CCashVoucherItem>;

  CCashBalanceBreakdownView();
  ~CCashBalanceBreakdownView() override;

  void OnInitialUpdate() override;
  void InitRegAndReq() override;
  void UnRegAndReq() override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  void OnCustomerSettingChange() override;
  void GetVistors(std::vector<void*>& visitors);

  // The account's list: every voucher that passes the filters becomes a row.
  void SetVoucherList(boost::shared_ptr<CCashVoucherContain> vouchers, bool fit);
  void OnCashVoucherUpdate(Voucher voucher) override;
  void ChangeAccount(int account_type, const std::string& currency) override;
  void RefreshDateColumns();
  void RequestVoucherData();

  // API thread.
  void OnVoucherHandleReply(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);

  Voucher GetCashVoucherAt(int row) const;
  CString GetCellText(const Voucher& voucher, int column) const;
  int GetAccountTypeFilter() const { return m_nAccountType; }
  const std::string& GetCurrencyFilter() const { return m_strCurrency; }
  CMultipurposeGridListCtrl& GetList() { return m_wndList; }
  CDateTimeCtrl& GetFromPicker() { return m_FromPicker; }
  CDateTimeCtrl& GetToPicker() { return m_ToPicker; }
  // The row the context menu works on.
  void SetClickedRowForTesting(int row) { m_nClickedRow = row; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);
  void ToggleIncludeHistory();
  void OnSpinFromDate(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSpinToDate(NMHDR* pNMHDR, LRESULT* pResult);
  void OnVoucherContextMenu(NMHDR* pNMHDR, LRESULT* pResult);
  void OnVoucherMenuCommand();
  void OnVoucherHandleCommand();

  DECLARE_MESSAGE_MAP()

 private:
  CAccountDocument* Document() const;
  CClientCashVoucherCmd* Command() const;
  void InitColumns();
  void LoadColumnHeadings();
  bool IsShown(const CCashVoucherItem& voucher) const;
  // Whether a pushed voucher's date lies within the pickers' days.
  bool WithinPickers(const COleDateTime& date);
  // The shown rows again, from the container.
  void ShowVouchers(bool fit);
  void SendHandle(bool inactive_too);
  void ShowAnswer(bool with_voucher_no);

  CMultipurposeGridListCtrl m_wndList;
  std::unique_ptr<CCashVoucherGridMode> m_pGridMode;
  CDateTimeCtrl m_FromPicker;
  CDateTimeCtrl m_ToPicker;
  boost::shared_ptr<CCashVoucherContain> m_pVouchers;
  int m_nAccountType = kAllTypes;
  std::string m_strCurrency;
  BOOL m_bIncludeHistory = FALSE;
  bool m_bInitialised = false;
  int m_nClickedRow = -1;
  base::WeakPtrFactory<CCashBalanceBreakdownView> m_WeakFactory{this};
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_BALANCE_BREAKDOWN_VIEW_H_
