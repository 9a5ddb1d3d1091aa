// CDepthOrderDockPane: the depth order pane — the ladder's twin without its freeze window,
// market buttons, trigger orders and symbol box: one symbol as a fixed column of 3001 prices
// with the market's depth and the user's working orders on the row of their price, where a
// click on an inner column orders at the row's price, on an outer one takes the order
// quantity off that price, and a right click cancels a side at a price. The order columns
// show "total(new)". The host creates it from its run-time class on 3384 and calls
// SetSymbol; the pane keeps its symbol in the application's profile ("%sDepthOrderPane-%d").
// Loading a symbol asks the trade server for the user's four quantity presets of it
// (form 1); Setting edits them in CDepthOrderSettingDlg and stores them when one changed.
//
// It owns the ladder's parts (price column, order book, market data, order entry, amend and
// two workers). Threads: the handlers on the UI thread; the workers touch the pane only
// through the column, the market data and sent or posted messages. Closing signals both
// workers, joins them while serving what they send, and only then withdraws the
// registrations.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_ORDER_DOCK_PANE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_ORDER_DOCK_PANE_H_

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "depth_ladder/ladder_settings.h"
#include "mfc/c_string.h"
#include "ui/panes/rc_pane_dialog.h"

class CGridTorviList;
class CLongPriceDepthMode;
class CSymbolSubscriber;
class LadderMarketData;
class LadderOrderAmend;
class LadderOrderBook;
class LadderOrderEntry;
class LadderPriceColumn;
class LadderWorker;
struct NMHDR;

class CDepthOrderDockPane : public CRCPaneDialog {
  DECLARE_SERIAL(CDepthOrderDockPane)

 public:
  CDepthOrderDockPane();
  ~CDepthOrderDockPane() override;

  UINT GetDlgTemplateID() const override { return 8106; }
  // Loads a symbol: clears everything, asks for its presets and working orders, subscribes.
  void SetSymbol(LPCWSTR symbol);
  void OnClearAll();
  // The symbol of the shown depth, empty before any.
  CString GetCurrentSymbol() const;

  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void OnCustomerSettingChange() override;
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  // Enter in the symbol edit loads its text in capitals; every other key goes on as usual.
  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The presets add to the order quantity; X clears it.
  void OnBnClickedButtonQty1();
  void OnBnClickedButtonQty2();
  void OnBnClickedButtonQty3();
  void OnBnClickedButtonQty4();
  void OnBnClickedButtonClearQty();
  void ResetOrderQty();
  void OnBnClickedButtonCancelAll();
  void OnBnClickedButtonCancelBid();
  void OnBnClickedButtonCancelAsk();
  void OnBnClickedButtonHigh();
  void OnBnClickedButtonLow();
  void OnBnClickedButtonPClose();
  void OnBnClickedButtonOpen();
  void OnBnClickedButtonCenter();

  // The presets on the trade server: asked for on every load, applied from the reply on the
  // UI thread, written back when the dialog changed one.
  void LoadOrderQtySettingFromServer();
  void ProcessLoadOrderQtySettingFromServer(const CString& text);
  void UpdateOrderQtySettingToServer();
  void ProcessUpdateOrderQtySettingToServer(int result);
  // The settings dialog, placed 50 pixels right of and 100 above the pane's centre.
  void OnBnClickedButtonSetting();

  void ScrollToPosInListCtrl(double price);
  void ScrollToPosInListCtrl(double first, double second);
  void ScrollToListCtrlCenter();
  bool GetSelectedPriceFromListCtrl(int row, double& price, CString& text);
  CString GetCellText(int row, int column) const;
  int GetPriceBidAskType(int row) const;
  static int PriceCellCallBack(int row, int column, double& price, void* pane);
  // Repaints one column row (any thread).
  void UpdateCell(int row);
  void ListCtrLayout();

  // For the pane's owners and tests.
  const std::string& GetSymbol() const { return m_strSymbol; }
  LadderPriceColumn& Column() { return *m_pColumn; }
  LadderOrderBook& Book() { return *m_pBook; }
  LadderMarketData& Market() { return *m_pMarket; }
  LadderOrderAmend& Amend() { return *m_pAmend; }
  CSymbolSubscriber& Subscriber() { return *m_pSubscriber; }
  CGridTorviList* GetList() const { return m_pList; }
  bool IsFiveLevelMode() const { return m_bFiveLevel; }
  bool IsLayoutAllowed() const { return m_bLayoutSwitch; }
  DepthOrderSettings GetSettings() const;
  void SetSettings(const DepthOrderSettings& settings);
  // One pass of each worker, as their threads run them.
  void Update_Item();
  void Update_UIRefresh(bool from_worker);
  bool AreWorkersRunning() const;

  UINT m_nOrderQty = 0;
  int m_nTPlus1 = 0;
  int m_nConfirm = 1;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  void OnNcDestroy();
  void OnLvnGetdispinfoList1(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposSpinQty(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnClickCheckConfirm();
  void OnClickCheckTPlus1();
  LRESULT OnColumnBuilt(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefreshList(WPARAM wParam, LPARAM lParam);
  LRESULT OnRepaintRow(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void InitListCtrl();
  void DoSetLang();
  void SetPushButtonText();
  void SetTitle(const CString& title);
  void FocusList();
  void AddPreset(int preset);
  void ShowQty();

  CGridTorviList* m_pList;
  CSymbolSubscriber* m_pSubscriber;
  CLongPriceDepthMode* m_pLongDepth;
  std::unique_ptr<LadderPriceColumn> m_pColumn;
  std::unique_ptr<LadderOrderBook> m_pBook;
  std::unique_ptr<LadderMarketData> m_pMarket;
  std::unique_ptr<LadderOrderEntry> m_pEntry;
  std::unique_ptr<LadderOrderAmend> m_pAmend;
  std::unique_ptr<LadderWorker> m_pPriceWorker;
  std::unique_ptr<LadderWorker> m_pRefreshWorker;
  std::string m_strSymbol;
  bool m_bHasDetails = false;
  bool m_bFiveLevel = false;
  mutable std::mutex m_SettingsLock;
  DepthOrderSettings m_Settings;
  bool m_bLayoutSwitch = false;
  bool m_bFirstSize = false;
  bool m_bSecondSize = false;
  // The account whose order push is registered.
  std::string m_strPushAccount;
  DWORD m_dwUiThread = 0;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_ORDER_DOCK_PANE_H_
