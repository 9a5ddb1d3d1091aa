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
// The engine, the workers and what the depth order pane shares with it are
// CPriceLadderPaneBase's. Threads: the handlers on the UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_DOCK_PANE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_DOCK_PANE_H_

#include <atomic>
#include <mutex>
#include <string>

#include "depth_ladder/ladder_settings.h"
#include "depth_ladder/price_ladder_pane_base.h"
#include "mfc/c_string.h"
#include "shared_controls/combo_box_ext.h"

class CLadderOrderList;
class CPositionMode;
class LadderOrderEntry;
struct LadderOrderContext;
struct NMHDR;

class CLadderOrderDockPane : public CPriceLadderPaneBase {
  DECLARE_SERIAL(CLadderOrderDockPane)

 public:
  enum PriceMarkerType { kPrevClose = 1, kOpen = 2, kHigh = 4, kLow = 8 };
  enum TriggerTypeEnum { kStopLimit = 1, kBullBear = 2 };

  CLadderOrderDockPane();
  ~CLadderOrderDockPane() override;

  UINT GetDlgTemplateID() const override { return 8143; }
  // Loads a symbol: clears everything, asks for its working orders and subscribes it.
  void SetSymbol(LPCWSTR symbol);
  // The base's clearing, and the position without a symbol.
  void OnClearAll() override;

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
  static bool IsAltPressed();
  static bool IsCtrlPressed();
  static bool IsShiftPressed();

  // Centring and scrolling.
  void OnBnClickedButtonCenter();
  void MoveToCenter(bool force);

  // The list's cell texts and the price cell's side: 0 bid, 1 ask, -1 neither.
  CString GetCellText(int list_row, int column) const override;
  int GetPriceBidAskType(int list_row) const;
  static int PriceCellCallBack(int list_row, int column, double& price, void* pane);
  static int ColorBackgroundCellCallBack(const int& list_row, void* pane);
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
  const std::string& GetBindKey() const { return m_strBindKey; }
  LadderOrderEntry& Entry() { return *m_pEntry; }
  // The pane's list, which it made as a ladder list.
  CLadderOrderList* GetList() const;
  LadderSettings GetSettings() const;
  void SetSettings(const LadderSettings& settings);
  // The library's one position model, which every ladder follows.
  static CPositionMode& PositionModel();

  int m_nOrderQty = 0;
  int m_nCenter = 1;
  int m_nBullBear = 0;
  int m_nFreeze = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void ExchangeOrderQty(CDataExchange* pDX) override;
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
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
  void OnClickCheckCenter();
  void OnClickedBullBearOrder();
  void OnDeltaposSpinQty(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDoubleClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnClickCheckFreeze();
  void OnSetNewFreezeLimit();
  LRESULT OnColumnBuilt(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefreshList(WPARAM wParam, LPARAM lParam);
  LRESULT OnPositionChanged(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void InitListCtrl();
  void InitComboSymbol();
  void DoSetLang();
  void SetPushButtonText();
  // Scrolls to the middle of best ask and best bid, unless the list's button is held or
  // freeze is on (`through_freeze` centres then too); the list takes the focus unless an edit
  // of the pane has it, and, for a centring that runs `by_itself` (each refresh while Center
  // is ticked, the timer after a build), only when the focus is in this pane already.
  void Centre(bool through_freeze, bool by_itself);
  LadderOrderContext OrderContext() const;
  // Ctrl with the hot key `key`; true when handled.
  bool HandleCtrlKey(WPARAM key);
  bool HandleShiftKey(WPARAM key);
  // The order quantity as the controls show it.
  void ShowQty();

  CComboBoxExt m_ComboSymbol;
  mutable std::mutex m_SettingsLock;
  LadderSettings m_Settings;
  int m_nRestoreDelay = 0;
  std::atomic<bool> m_bSymbolEditFocus{false};
  std::atomic<bool> m_bQtyEditFocus{false};
  // Enter in the symbol box is loading its text.
  bool m_bLoadingTypedSymbol = false;
  std::string m_strBindKey;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_LADDER_ORDER_DOCK_PANE_H_
