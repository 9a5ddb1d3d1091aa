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
// The engine, the workers and what the ladder shares with it are CPriceLadderPaneBase's.
// Threads: the handlers on the UI thread.

#ifndef TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_ORDER_DOCK_PANE_H_
#define TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_ORDER_DOCK_PANE_H_

#include <mutex>
#include <string>

#include "depth_ladder/ladder_settings.h"
#include "depth_ladder/price_ladder_pane_base.h"
#include "mfc/c_string.h"

class CGridTorviList;
struct NMHDR;

class CDepthOrderDockPane : public CPriceLadderPaneBase {
  DECLARE_SERIAL(CDepthOrderDockPane)

 public:
  CDepthOrderDockPane();
  ~CDepthOrderDockPane() override;

  UINT GetDlgTemplateID() const override { return 8106; }
  // Loads a symbol: clears everything, asks for its presets and working orders, subscribes.
  void SetSymbol(LPCWSTR symbol);
  // The symbol of the shown depth, empty before any.
  CString GetCurrentSymbol() const;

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
  void OnBnClickedButtonCenter();

  // The presets on the trade server: asked for on every load, applied from the reply on the
  // UI thread, written back when the dialog changed one.
  void LoadOrderQtySettingFromServer();
  void ProcessLoadOrderQtySettingFromServer(const CString& text);
  void UpdateOrderQtySettingToServer();
  void ProcessUpdateOrderQtySettingToServer(int result);
  // The settings dialog, placed 50 pixels right of and 100 above the pane's centre.
  void OnBnClickedButtonSetting();

  CString GetCellText(int row, int column) const override;
  int GetPriceBidAskType(int row) const;
  static int PriceCellCallBack(int row, int column, double& price, void* pane);

  // For the pane's owners and tests.
  CGridTorviList* GetList() const { return m_pList.get(); }
  bool IsFiveLevelMode() const { return m_bHKF; }
  bool IsLayoutAllowed() const { return m_bLayoutSwitch; }
  DepthOrderSettings GetSettings() const;
  void SetSettings(const DepthOrderSettings& settings);

  UINT m_nOrderQty = 0;

 protected:
  void ExchangeOrderQty(CDataExchange* pDX) override;
  LRESULT OnInitDialogMessage(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  void OnLvnGetdispinfoList1(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDeltaposSpinQty(NMHDR* pNMHDR, LRESULT* pResult);
  void OnNMClickList(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnColumnBuilt(WPARAM wParam, LPARAM lParam);
  LRESULT OnRefreshList(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void InitListCtrl();
  void DoSetLang();
  void SetPushButtonText();
  void AddPreset(int preset);
  void ShowQty();

  mutable std::mutex m_SettingsLock;
  DepthOrderSettings m_Settings;
};

#endif  // TORVI_DEPTH_LADDER_INCLUDE_DEPTH_LADDER_DEPTH_ORDER_DOCK_PANE_H_
