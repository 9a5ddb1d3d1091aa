// CLadderOrderDockPane: the price ladder — one symbol as a fixed column of 3001 prices with
// the depth of the market and the user's working orders on the row of their price, from
// which the user trades. The host creates it from its run-time class and calls SetSymbol.
// The pane owns its price column, order book, market data, order entry and two workers
// (price update and refresh); it keeps its symbol and bind key in the application's
// profile ("%sLadderOrderPane-%d").
//
// The user trades and cancels from the list: a click on an inner column orders at the row's
// price, on an outer one takes the order quantity off that price, Ctrl+click sends a trigger
// order, a right click cancels a side at a price, a drag in an order quantity column moves a
// side's orders to another price, and a double click on a price fills the bound order
// dialog; the quantity controls, the Cancel buttons and the hot keys (PreTranslateMessage)
// work on the same. Loading a symbol asks the trade server for the user's stored settings of
// it (form 2); Setting opens the settings dialog, whose Update stores them when anything
// changed.
//
// Threads: the handlers on the UI thread; the workers touch the pane only through the
// column, the market data and sent or posted messages. Closing signals both workers, joins
// them while serving what they send, and only then withdraws the registrations.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_DOCK_PANE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_DOCK_PANE_H_

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "depth_ladder/ladder_settings.h"
#include "mfc/c_string.h"
#include "shared_controls/combo_box_ext.h"
#include "ui/panes/rc_pane_dialog.h"

class CLadderOrderList;
class CLongPriceDepthMode;
class CPositionMode;
class CSymbolSubscriber;
class LadderMarketData;
class LadderOrderBook;
class LadderOrderAmend;
class LadderOrderEntry;
class LadderPriceColumn;
class LadderWorker;
struct LadderOrderContext;
struct NMHDR;

class CLadderOrderDockPane : public CRCPaneDialog {
  DECLARE_SERIAL(CLadderOrderDockPane)

 public:
  enum PriceMarkerType { kPrevClose = 1, kOpen = 2, kHigh = 4, kLow = 8 };
  enum TriggerTypeEnum { kStopLimit = 1, kBullBear = 2 };

  CLadderOrderDockPane();
  ~CLadderOrderDockPane() override;

  UINT GetDlgTemplateID() const override { return 8143; }
  // Loads a symbol: clears everything, asks for its working orders and subscribes it.
  void SetSymbol(LPCWSTR symbol);
  void OnClearAll();

  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void OnCustomerSettingChange() override {}
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  // Enter in the symbol box loads the typed symbol; Ctrl and Shift with the hot keys run
  // their buttons; every other key goes on as usual.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The order quantity moved by a step, never below 0; the presets are steps.
  void SetQty(int step);
  void OnBnClickedButtonQty1();
  void OnBnClickedButtonQty2();
  void OnBnClickedButtonQty3();
  void OnBnClickedButtonQty4();
  void OnBnClickedButtonClearQty();
  // Cancelling by side, without confirmation.
  void OnBnClickedButtonCancelAll();
  void OnBnClickedButtonCancelBid();
  void OnBnClickedButtonCancelAsk();
  // Shift+1 and Shift+2.
  void SetBullBearOrder();
  void SetConfirm();
  // The list's drop: a drag from the selected row to `row` in an order quantity column moves
  // that side's orders.
  void DragListCB(int row, int column, int);
  // The user's settings of the loaded symbol: asked for on every load (which clears the
  // quantity), applied from the reply on the UI thread; written back by the update.
  void LoadSettingFromServer();
  void ProcessLoadSettingFromServer(const CString& text);
  void UpdateSettingToServer();
  void ProcessUpdateSettingToServer(int result);
  // The settings dialog, placed 50 pixels right of and 100 above the pane's centre.
  void OnBnClickedButtonSetting();
  // What the dialog counts as a change.
  static bool SettingsChanged(const LadderSettings& before, const LadderSettings& after);
  // The side of a list column: buy for 1 to 4, sell for 6 to 9, 0 for the rest.
  static int GetBuySellType(int column);
  static bool IsAltPressed();
  static bool IsCtrlPressed();
  static bool IsShiftPressed();

  // Centring and scrolling.
  void OnBnClickedButtonCenter();
  void MoveToCenter(bool force);
  void ScrollToPosInListCtrl(double price);
  void ScrollToPosInListCtrl(double first, double second);
  void ScrollToListCtrlCenter();
  // The price shown on a list row (its markers dropped); false when it has none.
  bool GetSelectedPriceFromListCtrl(int list_row, double& price, CString& text);

  // The list's cell texts and the price cell's side: 0 bid, 1 ask, -1 neither.
  CString GetCellText(int list_row, int column) const;
  int GetPriceBidAskType(int list_row) const;
  static int PriceCellCallBack(int list_row, int column, double& price, void* pane);
  static int ColorBackgroundCellCallBack(const int& list_row, void* pane);
  // Repaints one column row (any thread).
  void UpdateCell(int row);
  void ListCtrLayout();
  void SetPositionText(const std::string& symbol);
  // The symbol the shown depth belongs to.
  std::string GetCurrentSymbol() const;

  // Market buttons (order entry).
  void OnClickedMarketBuy();
  void OnClickedMarketSell();
  void OnClickedMarketCloseAll();
  // Fills the host's bound advanced order dialog with a price; nothing with `skip` or
  // without the host's services.
  void ShowOrderTicket(double price, bool skip, int, int, int);

  // For the pane's owners and tests.
  const std::string& GetSymbol() const { return m_strSymbol; }
  const std::string& GetBindKey() const { return m_strBindKey; }
  LadderPriceColumn& Column() { return *m_pColumn; }
  LadderOrderBook& Book() { return *m_pBook; }
  LadderMarketData& Market() { return *m_pMarket; }
  LadderOrderEntry& Entry() { return *m_pEntry; }
  LadderOrderAmend& Amend() { return *m_pAmend; }
  CSymbolSubscriber& Subscriber() { return *m_pSubscriber; }
  CLadderOrderList* GetList() const { return m_pList; }
  LadderSettings GetSettings() const;
  void SetSettings(const LadderSettings& settings);
  // One pass of each worker, as their threads run them.
  void Update_Item();
  void Update_UIRefresh(bool from_worker);
  // The workers' threads are running.
  bool AreWorkersRunning() const;
  // The library's one position model, which every ladder follows.
  static CPositionMode& PositionModel();

  int m_nOrderQty = 0;
  int m_nTPlus1 = 0;
  int m_nConfirm = 1;
  int m_nCenter = 1;
  int m_nBullBear = 0;
  int m_nFreeze = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  void OnNcDestroy();
  void OnSetFocus(CWnd* pOldWnd);
  void OnLvnGetdispinfoList1(NMHDR* pNMHDR, LRESULT* pResult);
  void OnClickedSymbol();
  void OnSelComboSymbol();
  void OnCloseupComboSymbol();
  void OnEnSetfocusSymbolEdit();
  void OnEnKillfocusSymbolEdit();
  void OnSelEndCancelComboSymbol();
  void OnEditChangeComboSymbol() {}
  void OnEnSetfocusQtyEdit();
  void OnEnKillfocusQtyEdit();
  void OnBnClickedButtonHigh();
  void OnBnClickedButtonLow();
  void OnBnClickedButtonOpen();
  void OnBnClickedButtonPClose();
  void OnClickCheckCenter();
  void OnClickCheckConfirm();
  void OnClickCheckTPlus1();
  void OnClickedBullBearOrder();
  void OnDeltaposSpinQty(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDoubleClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnClickCheckFreeze();
  void OnSetNewFreezeLimit();
  LRESULT OnColumnBuilt(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefreshList(WPARAM wParam, LPARAM lParam);
  LRESULT OnRepaintRow(WPARAM wParam, LPARAM lParam);
  LRESULT OnPositionChanged(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void InitListCtrl();
  void InitComboSymbol();
  void DoSetLang();
  void SetPushButtonText();
  void SetTitle(const CString& title);
  void FocusList();
  // Scrolls to the middle of best ask and best bid, unless the list's button is held or
  // freeze is on (`through_freeze` centres then too); the list takes the focus unless an edit
  // of the pane has it, and, for a centring that runs `by_itself` (each refresh while Center
  // is ticked, the timer after a build), only when the focus is in this pane already.
  void Centre(bool through_freeze, bool by_itself);
  LadderOrderContext OrderContext() const;
  void EnsureVisibleAround(int row);
  // Ctrl with the hot key `key`; true when handled.
  bool HandleCtrlKey(WPARAM key);
  bool HandleShiftKey(WPARAM key);
  // The order quantity as the controls show it.
  void ShowQty();

  CLadderOrderList* m_pList;
  CSymbolSubscriber* m_pSubscriber;
  CLongPriceDepthMode* m_pLongDepth;
  std::unique_ptr<LadderPriceColumn> m_pColumn;
  std::unique_ptr<LadderOrderBook> m_pBook;
  std::unique_ptr<LadderMarketData> m_pMarket;
  std::unique_ptr<LadderOrderEntry> m_pEntry;
  std::unique_ptr<LadderOrderAmend> m_pAmend;
  std::unique_ptr<LadderWorker> m_pPriceWorker;
  std::unique_ptr<LadderWorker> m_pRefreshWorker;
  CComboBoxExt m_ComboSymbol;
  std::string m_strSymbol;
  // The symbol's details were found when it was loaded.
  bool m_bHasDetails = false;
  bool m_bHKF = false;
  mutable std::mutex m_SettingsLock;
  LadderSettings m_Settings;
  bool m_bLayoutSwitch = false;
  bool m_bFirstSize = false;
  bool m_bSecondSize = false;
  int m_nRestoreDelay = 0;
  std::atomic<bool> m_bSymbolEditFocus{false};
  std::atomic<bool> m_bQtyEditFocus{false};
  // Enter in the symbol box is loading its text.
  bool m_bLoadingTypedSymbol = false;
  std::string m_strBindKey;
  // The account whose order push is registered.
  std::string m_strPushAccount;
  DWORD m_dwUiThread = 0;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_DOCK_PANE_H_
