// CLateTradeDlg: the late trade pane (template 2007), in which the user books a client trade
// that the server creates: a symbol, a price and a quantity, the FIFO, OPEN and T+1 flags and
// the channel, and with "Enable" a trade number, the execution date and time and the clearing
// date, then BUY or SELL. The client is always the signed-on user's own ID. Every trade goes
// through the order sender's late trade confirmation; only a confirmed one is sent, and the
// pane then clears what is not locked.
//
//   the pane            controls, locks, spins, symbol and account look-ups (late_trade_dlg.cpp)
//   keys                arming, the late buy and sell keys, Enter, Space, '*' (late_trade_keys.cpp)
//   sending             the checks, the request record and the reset (late_trade_send.cpp)
//
// UI thread; the symbol detail reply runs on the API thread and only hands a closure to the
// UI thread. The symbol and account look-ups are bound to the pane, so that the safe-close
// chain drops them when the pane closes.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_LATE_TRADE_DLG_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_LATE_TRADE_DLG_H_

#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/afxwin.h"
#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "order_ticket/txt_bitmap_bt.h"
#include "oxedit/ox_numeric_edit.h"
#include "shared_controls/search_account_edit.h"
#include "ui/panes/rc_pane_dialog.h"

class CAPITrait;
struct tagCLIENT_TRADE_REQUESTCREATE;

class CLateTradeDlg : public CRCPaneDialog {
  DECLARE_DYNCREATE(CLateTradeDlg)

 public:
  CLateTradeDlg();
  ~CLateTradeDlg() override;

  UINT GetDlgTemplateID() const override;
  void GetVistors(std::vector<void*>& visitors) override;
  void OnCustomerSettingChange() override;
  void SetLang(int language) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The record of a trade of `buy_sell` (1 buy, 2 sell) from what the pane holds.
  void BuildLateTradeRequest(tagCLIENT_TRADE_REQUESTCREATE& record, int buy_sell);
  void OnBuyButtonClick();
  void OnSellButtonClick();
  void ValidateSymbol();
  void OnSymbolChanged();
  void OnSymbolButton();
  void OnAccountChanged();
  // The account look-up's answer: an ASSOCIATED_ACCOUNT_LIST item, or null. Answers true.
  bool OnAccountDetail(void* item);
  // API thread: the symbol detail reply.
  void OnSymbolDetails(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>* closure);

  // What the pane holds, for the host and the tests.
  const CString& GetClientText() const { return m_strClient; }
  const CString& GetSymbolText() const { return m_strSymbol; }
  double GetPrice() const { return m_dPrice; }
  int GetQty() const { return m_nQty; }
  int GetDecimals() const { return m_nDecimals; }
  int GetFifo() const { return m_bFifo; }
  const std::string& GetExchange() const { return m_strExchange; }

 protected:
  // Where a built trade goes: the order sender, which confirms it first. Non-zero: sent.
  virtual int SendLateTrade(tagCLIENT_TRADE_REQUESTCREATE& record);

  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT create);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT OnPriceSelect(WPARAM, LPARAM);
  void OnPriceSpin(NMHDR* notification, LRESULT* result);
  void OnQtySpin(NMHDR* notification, LRESULT* result);
  void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  void HandleInitDialog();
  void MakeFonts();
  void MakeButtonFaces();
  void OnLockBox(UINT id);
  void OnEnableBox();
  void OnQtyChange();
  void Send(int buy_sell);
  // A text too long for its record field: a message and the focus on `id`; true when refused.
  bool RefuseTooLong(const CString& text, std::size_t field_bytes, UINT id, UINT message_id);
  void ResetAfterSend();
  void ShowTextId(UINT text_id);
  void FocusAndSelect(UINT id);
  UINT FocusedId() const;
  void ShowItem(UINT id, bool show);
  void EnableItem(UINT id, bool enable);
  void ArmBuy();
  void ArmSell();
  void ShowBothButtons();
  bool HandleKeyDown(MSG* pMsg);
  bool HandleLateKey(MSG* pMsg, bool system_key);

  CString m_strClient;
  CString m_strLastAccount;
  CString m_strSymbol;
  CString m_strLastSymbol;
  CString m_strAccountName;
  double m_dPrice = 0;
  int m_nQty = 1;
  int m_bClientLock = 0;
  int m_bSymbolLock = 0;
  int m_bPriceLock = 0;
  int m_bQtyLock = 0;
  int m_bFifo = 1;
  int m_bOpen = 1;
  int m_bTPlusOne = 0;
  int m_bOptionEnable = 0;
  CString m_strTradeNo;
  int m_nChannel = 0;
  int m_nDecimals = 0;
  int m_nTicksPerPoint = 0;
  double m_dTickSize = 0;
  std::string m_strExchange = "HKF";
  bool m_bClosing = false;

  CSearchAccountEdit m_ClientEdit;
  CEdit m_SymbolEdit;
  COXNumericEdit m_PriceEdit;
  COXNumericEdit m_QtyEdit;
  CSpinButtonCtrl m_PriceSpin;
  CSpinButtonCtrl m_QtySpin;
  CComboBox m_ChannelCombo;
  CDateTimeCtrl m_ExecuteDate;
  CDateTimeCtrl m_ExecuteTime;
  CDateTimeCtrl m_ClearDate;
  CTxtBitmapBT m_BuyButton;
  CTxtBitmapBT m_SellButton;
  CBrush m_BackgroundBrush;
  CFont m_NameFont;
  CFont m_LabelFont;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_LATE_TRADE_DLG_H_
