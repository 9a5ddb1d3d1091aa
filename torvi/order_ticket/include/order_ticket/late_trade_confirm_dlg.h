// CLateTradeConfirmDlg: the modal "LATE TRADE CONFIRMATION" (template 2146) the order sender
// shows before it sends a late trade. It lists the trade as labelled rows (client, symbol,
// price, side, quantity, currency, time) and ends with IDOK (send) or IDCANCEL; it never
// sends the trade itself. When the symbol's details are not in the client cache it asks the
// server for them and formats the price with the symbol's decimals once they come; an error
// answer closes it as cancelled. It ends only through the safe-close chain, and an answer that
// comes after it went touches nothing of it. The whole dialog drags like a caption. On the UI
// thread; the reply handler on the API thread only builds the closure.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_LATE_TRADE_CONFIRM_DLG_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_LATE_TRADE_CONFIRM_DLG_H_

#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/grid/grid_list_ctrl_ex.h"

class CAPITrait;
namespace order_amendment {
class DialogAnswers;
}  // namespace order_amendment

class CLateTradeConfirmDlg : public CDialog {
  DECLARE_DYNAMIC(CLateTradeConfirmDlg)

 public:
  // Shows a copy of `trade`; `decimals` serve until the symbol's own are known.
  CLateTradeConfirmDlg(CWnd* parent, const tagCLIENT_TRADE_REQUESTCREATE* trade, int decimals);
  ~CLateTradeConfirmDlg() override;

  // The rows' texts as the list shows them.
  int GetRowCount() const;
  CString GetRowLabel(int row) const;
  CString GetRowValue(int row) const;
  int GetDecimals() const { return m_nDecimals; }

  // API thread.
  void OnSymbolDetailRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void SetLang(int language);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  void OnConfirm();
  void OnCancelButton();
  LRESULT OnSafeQuit(WPARAM wParam, LPARAM lParam);
  void OnClose();
  void OnDestroy();
  void OnLButtonDown(UINT flags, CPoint point);
  LRESULT OnNcHitTest(CPoint point);

  DECLARE_MESSAGE_MAP()

 private:
  CString RowValue(int row) const;
  CString PriceText(bool show_zero) const;
  void FitTitle();
  void FillRows();
  void LayOutRows();
  void Close(int ok);

  CGridListCtrlEx m_listCtrl;
  CFont m_fontTitle;
  CString m_strTitle;
  BOOL m_bBuy = FALSE;
  int m_nDecimals;
  // The details' road back, closed as the dialog goes.
  std::unique_ptr<order_amendment::DialogAnswers> m_pAnswers;
  bool m_bClosing = false;
  tagCLIENT_TRADE_REQUESTCREATE m_Trade;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_LATE_TRADE_CONFIRM_DLG_H_
