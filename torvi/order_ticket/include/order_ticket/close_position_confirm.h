// CClosePositionConfirm: the modal "ORDER CONFIRMATION" (template 2111) of an order that
// closes, or trades against, a position. Unlike the read-only confirmation it lets the user
// change the price (on the symbol's price grid) and the quantity (never above the position's
// while m_bLimitToPosition is set) and choose T+1; while it is open it shows the margin the
// server asks for the order as it started (CLIENT_ORDER_PREVIEWCREATE). It sends no order:
// on IDOK the caller reads m_dPrice, m_nQty and IsTPlus1 and sends it.
//
//   CClosePositionConfirm confirm(this);
//   confirm.m_strAccount = ...;   // and the symbol, side, currency, exchange, price, qty
//   confirm.SetPriceProperty(ticks_per_point, tick_price);
//   if (confirm.DoModal() == IDOK) ...
//
// It ends through the safe-close chain (CONFIRM, CANCEL, Esc), or at once, as cancelled,
// when the server refuses the margin preview (the main window then hears of the error). The
// whole dialog drags like a caption. On the UI thread; the reply handler on the API thread
// only posts and builds the closure.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_CLOSE_POSITION_CONFIRM_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_CLOSE_POSITION_CONFIRM_H_

#include <memory>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "mfc/common_controls.h"
#include "mfc/controls.h"
#include "mfc/dialog.h"
#include "mfc/gdi_objects.h"
#include "oxedit/ox_numeric_edit.h"
#include "ui/widgets/global_futures_price_edit.h"

class CAPITrait;
namespace order_amendment {
class DialogAnswers;
}  // namespace order_amendment

class CClosePositionConfirm : public CDialog {
  DECLARE_DYNAMIC(CClosePositionConfirm)

 public:
  explicit CClosePositionConfirm(CWnd* parent = nullptr);
  ~CClosePositionConfirm() override;

  void SetPriceProperty(int ticks_per_point, double tick_price);
  // 1 when the T+1 list says "Yes".
  int IsTPlus1() const;

  // Asks once, with the starting price and quantity. An account, symbol or exchange too long
  // for its request field sends nothing: the margin row stays empty.
  void RequireMargin();
  // API thread.
  void Req_client_order_previewcreate_RSP(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);
  void SetMargin(double margin);
  void SafeQuitOK(int ok);
  void SetLang(int language);
  void LayoutListWidth();

  CString m_strAccount;
  CString m_strSymbol;
  CString m_strSide;
  // The caller's currency code; shown as its name in m_strCurrencyText.
  CString m_strCurrency;
  CString m_strDateTime;
  CString m_strMargin;
  CString m_strExchange;
  CString m_strCurrencyText;
  double m_dPrice = 0;
  int m_nQty = 1;
  int m_nMaxQty = 1;
  int m_nDecimals = 2;
  int m_nTicksPerPoint = 0;
  double m_dTickPrice = 0;
  // 1 buy, 0 sell.
  int m_bBuy = 1;
  // The quantity may not grow above the starting one.
  int m_bLimitToPosition = 1;
  // The T+1 list's index: 0 "Yes", 1 "No".
  int m_nTPlus1 = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;

  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnEraseBkgnd(CDC* pDC);
  LRESULT OnNcHitTest(CPoint point);
  void OnDeltaposSpinPositionQty(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposSpinPositionPrice(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBnClickedBtnPositionSubmit();
  void OnBnClickedBtnPositionCancel();
  LRESULT CloseMsg(WPARAM wParam, LPARAM lParam);
  void OnPriceFocus();
  LRESULT OnPriceSel(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  void Close(int ok);

  CBrush m_brushLight;
  CBrush m_brushDark;
  CFont m_fontTitle;
  CGlobalFuturesPriceEdit m_editPrice;
  COXNumericEdit m_editQty;
  CSpinButtonCtrl m_spinPrice;
  CSpinButtonCtrl m_spinQty;
  CComboBox m_comboTPlus1;
  // For the reply handler, which may post to the dialog from the API thread.
  HWND m_hWndSelf = nullptr;
  // The preview's road back, closed as the dialog goes.
  std::unique_ptr<order_amendment::DialogAnswers> m_pAnswers;
  bool m_bClosing = false;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_CLOSE_POSITION_CONFIRM_H_
