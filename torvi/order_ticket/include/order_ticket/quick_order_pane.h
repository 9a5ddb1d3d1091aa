// CQuickOrderPane: the global quick order pane (template 3168), a small dockable pane of one
// symbol with a buy side and a sell side. Each side shows the market price of its side and an
// offset the user sets; the side's button shows the order price (the market price moved by
// the offset, on the symbol's tick grid) and sends a day order at that price for the pane's
// quantity with one click or the late buy and sell hot keys, through the order module's
// confirm-then-send road. The prices come from the pane's CQuickOrderMode; a fallback poller
// (not started by the pane itself) reads the bid/ask cache and hands what is new to the UI
// thread, where a delivery for a pane that went is dropped.
//
// The host makes the pane from its run-time class (registered with SetQuickOrderPaneClass)
// and fills it through IQuickOrderPane::UpdateBringData. UI thread, but for the poller.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_ORDER_PANE_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_ORDER_PANE_H_

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "mfc/afxwin.h"
#include "mfc/common_controls.h"
#include "mfc/gdi_objects.h"
#include "order_ticket/order_pane_roles.h"
#include "order_ticket/png_button.h"
#include "oxedit/ox_numeric_edit.h"
#include "ui/panes/rc_pane_dialog.h"
#include "ui/widgets/global_futures_price_edit.h"

class CPriceInfoBidAsk;
class CQuickOrderMode;
struct tagEXCHANGE_SYMBOLDETAILS_LIST_RSP;
struct tagSYMBOL_PRICEINFO_BIDASK_RSP;

namespace base {
class Thread;
}  // namespace base

class CQuickOrderPane : public CRCPaneDialog, public IQuickOrderPane {
  DECLARE_SERIAL(CQuickOrderPane)

 public:
  static constexpr UINT kTemplate = 3168;
  static constexpr UINT kSelectSymbolCommand = 5000;
  // The poller's first look and its period.
  static constexpr int kPollerStartMs = 2000;
  static constexpr int kPollerPeriodMs = 250;

  CQuickOrderPane();
  ~CQuickOrderPane() override;

  UINT GetDlgTemplateID() const override { return kTemplate; }
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  // "DisableSymbol" and "SymbolHistory" under "<Panes path>GlobalQuickOrderPane-<id>".
  BOOL SaveState(LPCWSTR profile = nullptr, int index = -1, UINT id = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR profile = nullptr, int index = -1, UINT id = static_cast<UINT>(-1)) override;
  // The section of the saved layout the state stands under (ui/panes/pane_state_key.h).
  CString StateKey(LPCWSTR profile, int index, UINT id) const;

  // Whether the key is held down now.
  virtual bool IsCtrlPressed() const;
  virtual bool IsAltPressed() const;
  virtual bool IsShiftPressed() const;

  // The host's road: the pane comes to the top with the symbol (the price is not used).
  void UpdateBringData(const CString& symbol, double price) override;
  // A symbol typed or chosen: refused with "Invalid Symbol!" when the cache lacks it.
  void UpdateSymbol(const CString& text);
  // Sends a quick order of the side at the price its button shows.
  void Order(bool buy);

  // The mode's callbacks.
  void UpdateSymbolDetails(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* details);
  void UpdateBidAsk(const boost::shared_ptr<CPriceInfoBidAsk>& bid_ask);
  void ClearSymbol();
  // The title in the UI language; answers 1.
  int SetCurWinodwSymbolTitle(const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP* details);

  // The order price a side's button shows: the market price moved by the offset, pulled
  // onto the tick grid.
  double AskButtonPrice() const;
  double BidButtonPrice() const;
  // A negative offset added to a price whose decimals count ticks of `ticks_per_point`
  // to the point; 0 when a tick count is not whole.
  static double PlusCurAskAndAskDelta(double price, double offset, int ticks_per_point, int decimals);

  // The fallback poller: started only by the host; stopped (and joined) with the pane. Its
  // first look comes `first_look_ms` after the start.
  void Start_PriceUpdate_Thread(int first_look_ms = kPollerStartMs);
  void Stop_PriceUpdate_Thread();
  // One poller step on the calling (UI) thread.
  void Update_ViewItem();

  CQuickOrderMode& GetMode() { return *m_pMode; }
  const CString& GetSymbolText() const { return m_strSymbol; }
  double GetMarketAsk() const { return m_dMarketAsk.load(); }
  double GetMarketBid() const { return m_dMarketBid.load(); }
  bool IsAskAtAuction() const { return m_bAskAO.load() != 0; }
  bool IsBidAtAuction() const { return m_bBidAO.load() != 0; }
  double GetAskOffset() const { return m_dAskOffset; }
  double GetBidOffset() const { return m_dBidOffset; }
  int GetQuantity() const { return m_nQty; }
  bool IsSymbolLocked() const { return m_bSymbolLock != 0; }
  int GetDecimals() const { return m_nDecimals; }
  int GetTicksPerPoint() const { return m_nTicksPerPoint; }
  double GetTickSize() const { return m_dTickSize; }
  // Sets an offset as typing it would (the edit's text, then its change).
  void SetAskOffsetForTesting(double offset);
  void SetBidOffsetForTesting(double offset);

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  int OnCreate(LPCREATESTRUCT create);
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC* pDC);
  HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  void OnTimer(UINT_PTR nIDEvent);
  void OnContextMenu(CWnd* pWnd, CPoint point);
  void OnSelectSymbolCommand();
  void OnBuyClicked();
  void OnSellClicked();
  void OnQtyUp();
  void OnQtyDown();
  void OnSymbolButton();
  void OnSymbolLock();
  void OnQtyLock();
  void OnTPlusOne();
  void OnAskOffsetChange();
  void OnBidOffsetChange();
  void OnQtyChange();
  void OnSymbolKillFocus();
  void OnAskOffsetKillFocus();
  void OnBidOffsetKillFocus();
  void OnAskSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnBidSpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnQtySpin(NMHDR* pNMHDR, LRESULT* pResult);
  void OnUpdateAlwaysEnabled(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  void ResetState();
  void ClickSide(bool buy);
  void StepQty(int steps);
  void UpdateAskBtnPrice();
  void UpdateBidBtnPrice();
  double ButtonPrice(double market, double offset) const;
  CString CaptionOf(UINT text, double price) const;
  void OffsetChanged(bool ask);
  void OffsetLeft(bool ask);
  void SpinOffset(bool ask, NMHDR* pNMHDR, LRESULT* pResult);
  bool ResetValidSymbolName();
  void ShowInvalidSymbol();
  void PollOnce();
  bool HotKey(const MSG* pMsg, bool system_key);
  void SetTitle(const CString& title);
  CString DefaultTitle() const;
  void ApplyLocks();

  std::unique_ptr<CQuickOrderMode> m_pMode;
  CString m_strSymbol;
  CString m_strExchange;
  CString m_strCurrency;
  int m_nDecimals = 0;
  int m_nTicksPerPoint = 0;
  double m_dTickSize = 0;
  std::atomic<double> m_dMarketAsk{0};
  std::atomic<double> m_dMarketBid{0};
  std::atomic<int> m_bAskAO{0};
  std::atomic<int> m_bBidAO{0};
  double m_dAskOffset = 0;
  double m_dBidOffset = 0;
  int m_nQty = 1;
  int m_bSymbolLock = 0;
  int m_bQtyLock = 0;
  int m_bTPlusOne = 0;
  bool m_bInitialised = false;

  CEdit m_SymbolEdit;
  COXNumericEdit m_QtyEdit;
  CGlobalFuturesPriceEdit m_AskOffsetEdit;
  CGlobalFuturesPriceEdit m_BidOffsetEdit;
  CSpinButtonCtrl m_AskSpin;
  CSpinButtonCtrl m_BidSpin;
  CSpinButtonCtrl m_QtySpin;
  CPngButton m_BuyButton;
  CPngButton m_SellButton;
  CPngButton m_QtyUpButton;
  CPngButton m_QtyDownButton;
  CBrush m_brushTop;
  CBrush m_brushBuy;
  CBrush m_brushSell;
  CFont m_fontBold;
  CFont m_fontOffset;
  CFont m_fontPrice;

  // The symbol the poller reads, written on the UI thread.
  mutable std::mutex m_SymbolLock;
  std::string m_strPollSymbol;
  // Expires with the pane: a poller delivery queued for the UI thread is dropped then.
  std::shared_ptr<int> m_pAlive;
  std::unique_ptr<base::Thread> m_pPoller;
  // The poller thread's own: symbol to the last time stamp delivered.
  std::map<std::string, long long> m_SeenStamps;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_QUICK_ORDER_PANE_H_
