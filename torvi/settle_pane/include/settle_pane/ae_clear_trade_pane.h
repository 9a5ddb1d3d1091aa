// CAEClearTradePane: the account executive's clearing trades of the exchange's day. It asks
// the trade server for the day's list when its window starts and again after the data feed
// reconnected (emptying the list first), and adds the rows of every clearing-trade push; a
// trade that comes twice is listed twice. No program of this system hosts it: a host creates
// it by its run-time class or constructor and closes it through the safe close with the
// owner pointers GetVistors collects; the pane deletes itself once its window is gone.
//
// The rows live in an asynchronous grid mode: replies and pushes arriving on any thread are
// handed to it, it merges, filters and sorts them on the GRID thread and shows them on the
// UI thread. Window work is on the UI thread.

#ifndef TORVI_SETTLE_PANE_INCLUDE_SETTLE_PANE_AE_CLEAR_TRADE_PANE_H_
#define TORVI_SETTLE_PANE_INCLUDE_SETTLE_PANE_AE_CLEAR_TRADE_PANE_H_

#include <memory>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "settle_pane/ae_clear_trade_data.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/rc_pane_dialog.h"

class CAEClearTradeFeed;

class CAEClearTradePane : public CRCPaneDialog {
  DECLARE_DYNCREATE(CAEClearTradePane)

 public:
  CAEClearTradePane();
  ~CAEClearTradePane() override;

  UINT GetDlgTemplateID() const override;
  void InitializeListCtrl();
  void DoSetLang();
  // The text of a cell of columns 1 to 20; `text` is left as it is for another column.
  void GetValueText(boost::shared_ptr<CAEClearTradeData> row, int column, CString& text);
  // Hands the rows to the grid mode; any thread.
  void OnUpdateAEClearTrade(boost::shared_ptr<CAEClearTradeContainer> rows);
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;
  void OnCustomerSettingChange() override;
  void GetVistors(std::vector<void*>& visitors) override;
  CString GetSectionStr(LPCWSTR lpszProfileName, int nIndex, UINT uiID);
  BOOL LoadState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;
  BOOL SaveState(LPCWSTR lpszProfileName = nullptr, int nIndex = -1, UINT uiID = static_cast<UINT>(-1)) override;

  // The row shown at the index; empty outside the shown rows. UI thread.
  boost::shared_ptr<CAEClearTradeData> GetRowForTesting(int nRow) const { return m_pGridMode->GetItemAt(nRow); }
  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CAEClearTradeFeed& GetFeedForTesting() { return *m_pFeed; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  LRESULT OnReconnected(WPARAM wParam, LPARAM lParam);
  void OnSize(UINT nType, int cx, int cy);

  DECLARE_MESSAGE_MAP()

 private:
  CMultipurposeGridListCtrl m_wndList;
  std::unique_ptr<CAEClearTradeFeed> m_pFeed;
  std::unique_ptr<CAsynGridMode<CAEClearTradeContainer>> m_pGridMode;
};

#endif  // TORVI_SETTLE_PANE_INCLUDE_SETTLE_PANE_AE_CLEAR_TRADE_PANE_H_
