// CAmendConfirm: the modal "AMENDMENT CONFIRMATION" (template 2144) an order list shows
// before it amends an order: the amended order's values as eight labelled rows, and what
// the amendment changes in the client's margin, which it asks the server for
// (CLIENT_ORDER_PREVIEWAMEND) while it is open. It sends nothing else: on IDOK the caller
// amends the order through the order operator.
//
//   CAmendConfirm confirm(this);
//   confirm.m_strAccount = ...;               // the rows' texts, m_nSide, m_nDecimals
//   confirm.SetData(&request);                // the amendment, for the margin preview
//   if (confirm.DoModal() == IDOK) GetOrderOperator()->AmendOrder(item, request);
//
// It ends only through the safe-close chain (CONFIRM, CANCEL, Esc, WM_CLOSE), and a margin
// answered after it went touches nothing of it. The whole dialog drags like a caption. On the
// UI thread; the reply handler on the API thread only builds the closure.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_AMEND_CONFIRM_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_AMEND_CONFIRM_H_

#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/grid_torvi_list.h"

class CAPITrait;
class CAPI_client_order_previewamend_field;
struct ClientOrderRequestAmendField;
namespace order_amendment {
class DialogAnswers;
}  // namespace order_amendment

class CAmendConfirm : public CDialog {
  DECLARE_DYNAMIC(CAmendConfirm)

 public:
  explicit CAmendConfirm(CWnd* parent = nullptr);
  ~CAmendConfirm() override;

  // The preview asks for what `request` changes: its order, account and exchange, its kind
  // as Status, and the quantities or prices of that kind. Null leaves the preview empty.
  void SetData(ClientOrderRequestAmendField* request);
  void RequireMargin();
  // API thread.
  void Req_client_order_previewamend_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  // "No Change" (text 3255) within 1e-5 of zero, else the grouped amount.
  void SetMargin(double margin);
  void SafeQuitOK(int ok);
  void SetLang(int language);

  // The rows' texts as the list shows them.
  CString GetRowLabel(int row) const;
  CString GetRowValue(int row) const;
  const boost::shared_ptr<CAPI_client_order_previewamend_field>& GetPreview() const { return m_pPreview; }

  // The values of rows 0 to 7.
  CString m_strAccount;
  CString m_strSymbol;
  CString m_strPrice;
  CString m_strSide;
  CString m_strQty;
  CString m_strCurrency;
  CString m_strMargin;
  CString m_strDateTime;
  // 0 a buy (blue rows), 1 a sell (red rows), -1 no row colours.
  int m_nSide = -1;
  int m_nDecimals = 2;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  void OnBnClickedBtnAmendConfirm();
  void OnBnClickedBtnAmendCancel();
  LRESULT CloseMsg(WPARAM wParam, LPARAM lParam);
  void OnClose();
  LRESULT OnNcHitTest(CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  void LayOut();
  void Close(int ok);

  boost::shared_ptr<CAPI_client_order_previewamend_field> m_pPreview;
  CGridTorviList m_listCtrl;
  CFont m_fontTitle;
  // The preview's road back, closed as the dialog goes.
  std::unique_ptr<order_amendment::DialogAnswers> m_pAnswers;
  bool m_bClosing = false;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_AMEND_CONFIRM_H_
