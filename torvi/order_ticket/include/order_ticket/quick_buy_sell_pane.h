// CQuickBuySellPane: the small floating buy/sell pane of one client and one symbol
// (template 2008): a BUY side on the left and a SELL side on the right, each with a price box
// and its spin, a quantity box and its spin, and a button that sends a client order at once,
// without a confirmation (COrderCreateRequest through the pane's COrderMode). The price
// displays show the quote of the bid/ask cache, read when the code field is left. The order
// module opens it (CAdvOrderObj::ShowQuickBuySellPane); made with new, it deletes itself
// when its window goes. UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_BUY_SELL_PANE_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_BUY_SELL_PANE_H_

#include <memory>

#include "mfc/afxwin.h"
#include "mfc/common_controls.h"
#include "mfc/docking/pane_dialog.h"
#include "mfc/gdi_objects.h"
#include "oxedit/ox_numeric_edit.h"

class COrderMode;

class CQuickBuySellPane : public CPaneDialog {
  DECLARE_DYNCREATE(CQuickBuySellPane)

 public:
  static constexpr UINT kTemplate = 2008;
  static constexpr UINT kPaneId = 154;

  CQuickBuySellPane();
  ~CQuickBuySellPane() override;

  // From template 2008, with a gripper.
  BOOL Create(LPCWSTR caption, CWnd* parent, UINT style, UINT id);
  // Before Create: the client, the code and both quantities.
  void SetQuickOrderInfo(const CString& client, const CString& code, int quantity);
  // Shows the current quote's ask on the BUY side and its bid on the SELL side.
  void UpdateSymbolPrice();
  // 1 when client and code are both set.
  int VertifyInput() const;
  // The order price text of a side: the whole part of its price box.
  CString GetAskPrice() const;
  CString GetBidPrice() const;
  void SetAskPrice(double price);
  void SetBidPrice(double price);
  void UpdateAskButtonText();
  void UpdateBidButtonText();

  void OnBuyButtonClick();
  void OnSellButtonClick();

  const CString& GetClient() const { return m_strClient; }
  const CString& GetCode() const { return m_strCode; }
  int GetBuyQty() const { return m_nBuyQty; }
  int GetSellQty() const { return m_nSellQty; }
  double GetBuyPriceBox() const { return m_dBuyPrice; }
  double GetSellPriceBox() const { return m_dSellPrice; }
  bool HasQuote() const { return m_bHasQuote; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // The pane goes with its window.
  void PostNcDestroy() override;
  int OnCreate(LPCREATESTRUCT create);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnClientLabel();
  void OnCodeLabel();
  void OnCodeKillFocus();
  void OnBuyPriceSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnSellPriceSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  void Send(bool buy);
  void SpinPrice(bool buy, NMHDR* pNMHDR, LRESULT* pResult);
  void ShowPrice(UINT head, UINT tail, double price);
  CRect AreaRect(UINT id) const;

  CString m_strClient;
  CString m_strCode;
  int m_nBuyQty = 0;
  int m_nSellQty = 0;
  double m_dBuyPrice = 0;
  double m_dSellPrice = 0;
  // The quote the cache held for the code when it was last left.
  bool m_bHasQuote = false;
  double m_dQuoteAsk = 0;
  double m_dQuoteBid = 0;
  std::unique_ptr<COrderMode> m_pSender;

  CComboBox m_ClientCombo;
  COXNumericEdit m_BuyPriceEdit;
  COXNumericEdit m_SellPriceEdit;
  COXNumericEdit m_BuyQtyEdit;
  COXNumericEdit m_SellQtyEdit;
  CSpinButtonCtrl m_BuyPriceSpin;
  CSpinButtonCtrl m_SellPriceSpin;
  CSpinButtonCtrl m_BuyQtySpin;
  CSpinButtonCtrl m_SellQtySpin;
  CFont m_fontDigits;
  CBrush m_brushPane;
  CBrush m_brushBuy;
  CBrush m_brushSell;
  CBrush m_brushDigits;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_BUY_SELL_PANE_H_
