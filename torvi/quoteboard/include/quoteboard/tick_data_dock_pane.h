// CTickDataDockPane: the time-and-sales pane, a dockable pane around one CTickDataWnd. The
// main frame makes it from its run-time class, hands it a symbol by message 4427, and saves
// and restores its symbol with the pane's state ("%sTickerDataDockPane-%d", "Symbol").
// Before the host destroys it, it passes GetVistors to the safe-close chain. UI thread.

#ifndef TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_DATA_DOCK_PANE_H_
#define TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_DATA_DOCK_PANE_H_

#include <memory>
#include <vector>

#include "mfc/c_string.h"
#include "ui/panes/rc_dockable_pane.h"

class CTickDataWnd;

class CTickDataDockPane : public CBaseDockpane {
  DECLARE_SERIAL(CTickDataDockPane)

 public:
  static constexpr UINT kWndId = 4625;

  CTickDataDockPane();
  ~CTickDataDockPane() override;

  CTickDataWnd* GetTickDataWnd() const { return m_pWnd.get(); }

  // The profile section of the pane's own values; an index of -1 stands for the control ID.
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  void GetVistors(std::vector<void*>& visitors) override;
  void GetAdvancePirceSymbol(CString symbol) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CBaseDockpane::SetFont;
  void OnCustomerSettingChange() override;

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  std::unique_ptr<CTickDataWnd> m_pWnd;
};

#endif  // TORVI_QUOTEBOARD_INCLUDE_QUOTEBOARD_TICK_DATA_DOCK_PANE_H_
