// CCreditChckDlg: the modal credit check dialog (template 2005) of an order the server
// refused for the client's credit. It shows the order as labelled rows and the reasons, and
// takes the remark (typed, or one of ten presets by a digit key) and, when the check allows
// a cover quantity, the cover quantity, before the user confirms the resubmission or
// cancels. FUND TRANSFER asks the main window for a new fund transfer pane. One form for a
// client order, one for a trigger order. On the UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_CREDIT_CHCK_DLG_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_CREDIT_CHCK_DLG_H_

#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/grid/grid_torvi_list.h"

class CCreditChckDlg : public CDialog {
  DECLARE_DYNAMIC(CCreditChckDlg)

 public:
  // `reasons` the failed checks' text (lines ended by "\r\n"); `max_cover_qty` the largest
  // cover quantity, 0 when the check offers none; `decimals` those of the price row.
  CCreditChckDlg(CWnd* parent, CString reasons, tagCLIENT_ORDER_REQUESTCREATE& order, int decimals, int max_cover_qty,
                 CString currency);
  CCreditChckDlg(CWnd* parent, CString reasons, tagTRIGGER_ORDER_REQUESTCREATE& order, int decimals, int max_cover_qty,
                 CString currency);
  ~CCreditChckDlg() override;

  // The cover quantity as typed, as a number (0 when empty); not checked against the limit.
  int GetCoverQty() const;
  CString& GetRemark() { return m_strRemark; }

  void InitGrid();
  void InitData();
  // The value of row `row` (Client ID, Symbol, Price, B/S, Qty, CCY, Validity, AO,
  // Inactive, Date Time); empty past them.
  CString GetItemValue(int row);
  void SetLang(int language);

  // The remark a digit key gives, "0" to "9".
  static CString PresetRemark(int digit);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;

  void OnBnClickedButtonAdvordCreditckCancel();
  void OnBnClickedButtonAdvordCreditckConfirm();
  void OnBnClickedOrderButtonAdvordCreditckFundtransfer();
  void OnEnKillfocusEditCreditickCoverQty();
  void OnLButtonDown(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  CCreditChckDlg(CWnd* parent, CString reasons, int decimals, int max_cover_qty, CString currency);
  // Warns when the cover quantity lies outside 0 to the largest.
  void CheckCoverQty();
  void SetRowLabels(const CString& labels);
  bool ShowsFundTransfer() const;

  CString m_strTitle;
  CString m_strReasons;
  CString m_strRemark;
  CString m_strCurrency;
  CString m_strCoverQty;
  int m_nMaxCoverQty;
  int m_nDecimals;
  BOOL m_bTrigger = FALSE;
  BOOL m_bBuy = FALSE;
  tagCLIENT_ORDER_REQUESTCREATE m_Order;
  tagTRIGGER_ORDER_REQUESTCREATE m_TriggerOrder;
  CGridTorviList m_listCtrl;
  CFont m_fontTitle;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_CREDIT_CHCK_DLG_H_
