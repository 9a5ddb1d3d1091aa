// CCashVoucherAccountDetailsDlg: the modeless pop-up (template 1068) in which an AE looks at a
// pending cash voucher beside its account's cash balance before deciding on it: eleven
// label-value rows, a reason box, APPROVE and REJECT. The cash voucher command owns it,
// makes it on the first double-click in the approval list, shows it for each voucher and
// fills it when the balance, its query and the AE list have come back.
//
// CCashVoucherDetail_Data: what one opening shows, shared by the dialog and the replies that
// fill it; CGridColumnTraitCashVoucherDetail: the value column, the amount in the colour of
// its direction.
//
// UI thread, but CCashVoucherDetail_Data, which the reply functions fill on the API thread
// before the dialog reads it (the fill runs as their closure).

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_ACCOUNT_DETAILS_DLG_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_ACCOUNT_DETAILS_DLG_H_

#include <boost/shared_ptr.hpp>

#include "account/cash_voucher/cash_voucher_item.h"
#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "shared_controls/alpha_button.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_fractional.h"

class CAccountBalanceData;
class CCashVoucherAccountDetailsDlg;
class CCashVoucherCmd;

class CCashVoucherDetail_Data {
 public:
  using Voucher = boost::shared_ptr<CCashVoucherItem>;
  using Balance = boost::shared_ptr<CAccountBalanceData>;

  CCashVoucherDetail_Data(Voucher voucher, Balance balance) : m_pVoucher(voucher), m_pBalance(balance) {}

  const Voucher& GetVoucher() const { return m_pVoucher; }
  const Balance& GetBalance() const { return m_pBalance; }
  void SetVoucher(Voucher voucher) { m_pVoucher = voucher; }
  void SetBalance(Balance balance) { m_pBalance = balance; }
  // The AE who handles the account; empty until the AE list came.
  const CString& GetAEName() const { return m_strAEName; }
  void SetAEName(const CString& name) { m_strAEName = name; }

 private:
  Voucher m_pVoucher;
  Balance m_pBalance;
  CString m_strAEName;
};

class CGridColumnTraitCashVoucherDetail : public CGridColumnTraitFractional {
 public:
  explicit CGridColumnTraitCashVoucherDetail(CCashVoucherAccountDetailsDlg* dialog) : m_pDialog(dialog) {}

  using CGridColumnTraitFractional::UpdateTextColor;
  // The AMOUNT row: RGB(0,64,64) for a deposit (type 1 or 11), RGB(174,0,0) for any other
  // type; the other rows keep the column's colour.
  bool UpdateTextColor(int nRow, COLORREF& color) override;

 private:
  CCashVoucherAccountDetailsDlg* m_pDialog;
};

class CCashVoucherAccountDetailsDlg : public CDialog {
  DECLARE_DYNAMIC(CCashVoucherAccountDetailsDlg)

 public:
  using Data = boost::shared_ptr<CCashVoucherDetail_Data>;

  enum Row {
    kAccountRow,
    kCashBalanceRow,
    kActionRow,
    kAmountRow,
    kNetBalanceRow,
    kCurrencyRow,
    kRequestDateRow,
    kRemarkRow,
    kAeRow,
    kRequestByRow,
    kDetailRow,
    kRowCount
  };

  explicit CCashVoucherAccountDetailsDlg(CCashVoucherCmd* owner, CWnd* parent = nullptr);
  ~CCashVoucherAccountDetailsDlg() override;

  // The hidden window from template 1068.
  BOOL Create(CWnd* parent);
  using CDialog::Create;

  // Empties the rows and shows the dialog on top for `data`, opened from `list` at `row`,
  // its decisions enabled by `enable`.
  void Show(Data data, CWnd* list, int row, bool enable);
  // The rows from `data`, when it is still the owner's current voucher; else nothing.
  void Fill(const Data& data);
  // 0 English, 1 traditional, 2 simplified Chinese.
  void SetLang(int lang);

  const Data& GetDetailData() const { return m_pDetailData; }
  // The voucher shown; empty when hidden.
  boost::shared_ptr<CCashVoucherItem> GetVoucher() const;
  CWnd* GetListWnd() const { return m_pListWnd; }
  int GetRow() const { return m_nRow; }
  CGridListCtrlEx& GetListForTesting() { return m_wndList; }
  CAlphaButton& GetApproveButtonForTesting() { return m_btnApprove; }

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  void OnApprove();
  void OnReject();
  LRESULT OnSetLangMessage(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void Decide(bool approve);
  void HideDetails();

  CCashVoucherCmd* m_pOwner;
  CGridListCtrlEx m_wndList;
  CAlphaButton m_btnApprove;
  CAlphaButton m_btnReject;
  CWnd* m_pListWnd = nullptr;
  Data m_pDetailData;
  int m_nRow = -1;
  CString m_strHeading;
  CFont m_fontReason;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_ACCOUNT_DETAILS_DLG_H_
