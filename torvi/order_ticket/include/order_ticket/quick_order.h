// CQuickOrder: the compact dockable quick order pane of one symbol (template 2295): the
// symbol's English name on top, the quantity (1 to 5) and the last price, and the two price
// buttons, BID on the left (sells) and ASK on the right (buys). A click reconfirms the price
// and quantity (CClosePositionConfirm); a confirmed order goes through the order module's
// confirm-then-send road. The pane's data come from its CQuickOrderMode. While the symbol's
// exchange is in its "Close" state the pane shows its closed look ("CLOSED", controls
// hidden). The symbol is chosen from the context menu ("Select Symbol"). UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_ORDER_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_ORDER_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/afxwin.h"
#include "mfc/gdi_objects.h"
#include "order_ticket/bid_ask_button.h"
#include "ui/panes/rc_pane_dialog.h"

class CLastPrice;
class CPriceInfoBidAsk;
class CQuickOrderMode;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;

class CQuickOrder : public CRCPaneDialog {
  DECLARE_DYNCREATE(CQuickOrder)

 public:
  static constexpr UINT kTemplate = 2295;
  static constexpr int kNoState = 0;
  static constexpr int kOpen = 1;
  static constexpr int kClosed = 2;
  static constexpr UINT kTickTimer = 1;
  static constexpr UINT kSelectSymbolCommand = 5000;

  CQuickOrder();
  ~CQuickOrder() override;

  UINT GetDlgTemplateID() const override { return kTemplate; }
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  // "SymbolHistory": the symbol the pane trades, given back to it on loading.
  BOOL SaveState(LPCWSTR profile = nullptr, int index = -1, UINT id = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR profile = nullptr, int index = -1, UINT id = static_cast<UINT>(-1)) override;
  // The section of the saved layout the state stands under (ui/panes/pane_state_key.h).
  CString StateKey(LPCWSTR profile, int index, UINT id) const;

  // A new symbol for the pane, as the "Select Symbol" box gives it.
  void SelectSymbol(const CString& symbol);
  void SetOpenClose(bool open);

  CQuickOrderMode& GetMode() { return *m_pMode; }
  int GetMarketState() const { return m_nMarketState; }
  int GetTickColor() const { return m_nTickColor; }
  const CString& GetSymbolCode() const { return m_strSymbol; }
  const CString& GetNameLine1() const { return m_strName1; }
  const CString& GetNameLine2() const { return m_strName2; }
  CBidAskButton& GetBidButton() { return m_BidButton; }
  CBidAskButton& GetAskButton() { return m_AskButton; }

  // The mode's callbacks.
  void UpdateSymbolDetails(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* details);
  void UpdateOpenClose(const CString& status);
  void UpdateLastPrice(const boost::shared_ptr<CLastPrice>& price);
  void UpdateBidAsk(const boost::shared_ptr<CPriceInfoBidAsk>& bid_ask);
  void ClearSymbol() { m_strSymbol.Empty(); }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  int OnCreate(LPCREATESTRUCT create);
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnTimer(UINT_PTR nIDEvent);
  void OnContextMenu(CWnd* pWnd, CPoint point);
  void OnSelectSymbolCommand();
  void OnBidClicked();
  void OnAskClicked();
  void OnLastPriceFocus();
  void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  void ResetState();
  void Order(bool buy);
  void ShowControls(bool show);
  void SetCaption(const CString& caption);
  CString DefaultCaption() const;

  std::unique_ptr<CQuickOrderMode> m_pMode;
  int m_nMarketState = kNoState;
  CString m_strName1;
  CString m_strName2;
  double m_dLastPrice;
  int m_nTickColor = 0;
  CString m_strSymbol;
  int m_nDecimals = 0;
  int m_nTicksPerPoint = 0;
  double m_dTickSize = 0;
  CString m_strExchange;
  CRect m_rcKept[4];
  CFont m_fontLabels;
  CFont m_fontName;
  CFont m_fontClosed;
  bool m_bFontsMade = false;
  CBrush m_brushEdit;
  CBrush m_brushLabels;
  CBidAskButton m_BidButton;
  CBidAskButton m_AskButton;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_ORDER_H_
