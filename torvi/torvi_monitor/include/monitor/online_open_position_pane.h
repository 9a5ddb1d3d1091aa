// COnlineOpenPositionPane: the AE's view of every client's open positions (template 44602).
// "Request" asks the trade server for the positions of the chosen market ("ALL" asks both
// HKF and NHK), keeps those that pass the buy/sell, type, call/put and symbol-class boxes,
// and shows them in a 14-column grid with value-list, date-range and buy/sell header
// filters and multi-column sorting; buys are drawn blue, sells red. Queries are numbered: an
// answer of an earlier "Request" is dropped. The controls are locked while answers are due,
// for 30 seconds at most. No push, timer or reconnect refreshes the rows. The workspace
// restore makes the pane by class name. UI thread; the grid mode filters, sorts and appends
// on the GRID thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_ONLINE_OPEN_POSITION_PANE_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_ONLINE_OPEN_POSITION_PANE_H_

#include <memory>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "mfc/controls.h"
#include "monitor/online_open_position_data.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/panes/rc_pane_dialog.h"

// The pane's grid mode: a whole answer replaces the rows, or is appended to them.
class COnlineOpenPositionGridMode : public CAsynGridMode<COnlineOpenPositionList> {
 public:
  using List = boost::shared_ptr<COnlineOpenPositionList>;

  explicit COnlineOpenPositionGridMode(CGridTaskProcessStrategy* strategy)
      : CAsynGridMode<COnlineOpenPositionList>(strategy) {}

  void SetRows(List rows);
  // Appends the rows to those held (takes them as the list when none is held); the header
  // filters and the sort order then apply to all.
  void AppendRows(List rows);

 private:
  // Touched only where the mode's work runs.
  List m_pRows;
};

// The Buy/Sell cell's text colour: blue for a buy, red for a sell.
class COPGridBuyOrSellColumnStrategy : public CGridColumnRowColorStrategy {
 public:
  using ItemAt = boost::function<boost::shared_ptr<const COnlineOpenPositionItem>(int)>;

  explicit COPGridBuyOrSellColumnStrategy(ItemAt item_at) : m_ItemAt(std::move(item_at)) {}
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;

 private:
  ItemAt m_ItemAt;
};

class COnlineOpenPositionPane : public CRCPaneDialog {
  DECLARE_SERIAL(COnlineOpenPositionPane)

 public:
  using Item = boost::shared_ptr<COnlineOpenPositionItem>;

  enum : UINT {
    kTemplateId = 44602,
    kRequestButton = 44603,
    kMarketBox = 44604,
    kTypeBox = 44605,
    kBuySellBox = 44606,
    kCallPutBox = 44607,
    kSymbolClassEdit = 44608,
    kFilterGroup = 44609,
    kLastLabel = 44614,
    kGrid = 44615,
  };
  static constexpr UINT_PTR kUnlockTimer = 10000;
  static constexpr int kUnlockSeconds = 30;

  COnlineOpenPositionPane();
  ~COnlineOpenPositionPane() override;

  UINT GetDlgTemplateID() const override { return kTemplateId; }
  void GetVistors(std::vector<void*>& visitors) override;
  void SetLang(int language) override;
  void SetFont(int size) override;
  using CRCPaneDialog::SetFont;

  boost::shared_ptr<const COnlineOpenPositionItem> GetItemAt(int row) const;
  void GetItemText(Item item, int column, CString& text) const;
  // One answer of query `query`: dropped when a later "Request" was made since.
  void OnQueryResult(int query, boost::shared_ptr<COnlineOpenPositionList> list);

  CMultipurposeGridListCtrl& GetGrid() { return m_wndGrid; }
  COnlineOpenPositionGridMode& GetGridMode() { return *m_pGridMode; }
  COnlineAllpositionMode& GetQuery() { return m_Query; }
  bool IsBusy() const { return m_bBusy != 0; }
  int GetQueryNumber() const { return m_nQuery; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam);
  void OnUpdateControls(CCmdUI* pCmdUI);
  void OnDblClkGrid(NMHDR* pNMHDR, LRESULT* pResult);
  void OnTypeChanged();
  void OnRequest();
  LRESULT OnClientAccountChanged(WPARAM wParam, LPARAM lParam);
  void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  void InitGrid();
  void LoadHeadings();
  void FillBoxes();
  void SetBusy(bool busy);
  bool PassesBoxes(const COnlineOpenPositionItem& item) const;

  CMultipurposeGridListCtrl m_wndGrid;
  std::unique_ptr<COnlineOpenPositionGridMode> m_pGridMode;
  COnlineAllpositionMode m_Query;
  CComboBox m_MarketBox;
  int m_nMarket = -1;
  CComboBox m_BuySellBox;
  int m_nBuySell = -1;
  CComboBox m_TypeBox;
  int m_nType = -1;
  CComboBox m_CallPutBox;
  int m_nCallPut = -1;
  BYTE m_bBusy = 0;
  int m_nCountdown = 0;
  int m_nExpected = 0;
  // The number of the last "Request"; its answers carry it.
  int m_nQuery = 0;
  CString m_strSymbolClass;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_ONLINE_OPEN_POSITION_PANE_H_
