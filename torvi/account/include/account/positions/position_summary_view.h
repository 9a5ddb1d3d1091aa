// CPositionSummaryView: the upper row of the open position tab. One row per symbol the
// account holds: its reference data, its previous, long, short and net quantities with
// their average prices, the market price and the profit and loss; under the headings a
// totals line with the floating, floating-today and settled P/L and the option value in
// HKD. Summaries arrive per market position mode and are kept in three groups (HK futures,
// HK stock options, global futures), which the tab's market checks show or hide.
//
// Its actions: a selected row shows its lots below and enables the tab's Close; a double
// click on the CCY cell, or a price picked in the Market cell's list, closes the net
// position; a click on the Code opens the symbol's advanced price depth pane (while the
// price pop-ups are on); the context menu exports the grid to a CSV file.
//
// Threads: the window, the list, the groups, the totals and the timer belong to the UI
// thread. UpdateSummary may also come from the balance controller's refresh thread: the
// newest summary of each symbol waits under a lock and one posted message takes them all to
// the UI thread. The grid mode filters and sorts on the GRID thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_SUMMARY_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_SUMMARY_VIEW_H_

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/positions/position_multi_head_list.h"
#include "account/positions/position_roles.h"
#include "account/positions/waiting_summaries.h"
#include "mfc/c_string.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/panes/base_views.h"

class PositionControl;

class CPositionSummaryView : public CBaseView, public IPositionSummaryList {
  DECLARE_DYNCREATE(CPositionSummaryView)

 public:
  using GridMode = CAsynGridMode<PositionSummaries>;

  static constexpr UINT kGridId = 1293;
  static constexpr UINT_PTR kTotalsTimer = 2;
  static constexpr UINT kTotalsDelayMs = 1000;
  static constexpr int kFitIntervalMs = 2000;
  static constexpr UINT kExportCommand = 20000;
  static constexpr UINT kPricePicked = WM_USER + 0xA28;
  static constexpr UINT kSummaryWaiting = WM_USER + 0xA31;
  enum Column : int {
    kCodeColumn = 1,
    kNameColumn,
    kUnderlyingColumn,
    kMonthColumn,
    kCallPutColumn,
    kStrikeColumn,
    kPrevNetColumn,
    kLongColumn,
    kShortColumn,
    kNetColumn,
    kCurrencyColumn,
    kMarketColumn,
    kOptionValueColumn,
    kFloatingColumn,
    kFloatingTodayColumn,
    kSettledColumn,
    kColumnEnd,
  };
  enum Group { kNoGroup = -1, kFuturesGroup, kStockOptionsGroup, kGlobalFuturesGroup };

  CPositionSummaryView();
  ~CPositionSummaryView() override;

  // Stores the hub and builds the columns, once; then the current language and font.
  void SetPositionControl(PositionControl* hub);

  // IPositionSummaryList.
  bool IsPositionListReady() const override;
  void UpdateAllSummaries(korvane_common::MarginAccountTypeType type, const std::string& currency,
                          PositionSummaries* summaries) override;
  void UpdateSummary(korvane_common::MarginAccountTypeType type, PositionSummaryPtr summary) override;
  void SetClassOptions(int hide_futures, int hide_stock_options, int hide_global) override;
  PositionSummaryPtr GetSelectedSummary() override;
  void ClearList() override;
  void SuspendSingleUpdates() override;

  // CBaseRegAndReq.
  void SetLang(int language) override;
  void SetFont(int size) override;
  void OnCustomerSettingChange() override;

  // The group a summary of this type and input currency belongs to.
  static Group GroupOf(int type, const std::string& currency);
  // The text of a cell; `language` 1 traditional and 2 simplified Chinese names.
  static CString CellText(const SymbolPositionSummary& summary, int column, int language);
  // The value in HKD by the forex rate of the summary's currency, unchanged without one.
  static double ToHkd(const SymbolPositionSummary& summary, double value);

  // The actions, as the list's notices run them.
  void SelectRow(int row);
  void ClickRow(int row, int column);
  void DoubleClickRow(int row, int column);
  // The Market cell of `row` opened its price list: a price picked in it closes that row's
  // symbol, and nothing when the row shows another symbol by then.
  void NotePickListOpened(int row);
  void PickPrice(int row, const CString& price);
  void RequestClosePosition(PositionSummaryPtr summary, double price);
  // Asks for a file, then writes the shown rows and columns; false when the file could not
  // be written (the user is told).
  bool ExportCsv();
  // The CSV text of the shown rows and columns.
  CString CsvText();

  CPositionMultiHeadList& GetGrid() { return m_Grid; }
  GridMode& GetGridMode() { return *m_pGridMode; }
  PositionSummaryPtr GetRowAt(int row) const;
  const PositionSummaries& GetGroup(Group group) const { return m_Groups[group]; }
  // Option value, floating, floating today and settled, in HKD.
  double GetTotal(int column) const;
  bool IsTotalsPending() const { return m_bTotalsPending; }
  bool IsTotalsTimerRunning() const { return m_bTotalsTimer; }
  // Runs the totals timer's tick now, as the end of its second would; nothing when it is not
  // running.
  void TickTotalsTimerForTesting() {
    if (m_bTotalsTimer) OnTimer(kTotalsTimer);
  }
  int GetTotalsPassesForTesting() const { return m_nTotalsPasses; }
  int GetFitsForTesting() const { return m_nFits; }

 protected:
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnTimer(UINT_PTR id);
  void OnDestroy();
  void OnItemChanged(NMHDR* header, LRESULT* result);
  void OnClick(NMHDR* header, LRESULT* result);
  void OnDblClick(NMHDR* header, LRESULT* result);
  void OnRClick(NMHDR* header, LRESULT* result);
  void OnExportCommand();
  LRESULT OnPricePicked(WPARAM text, LPARAM cell);
  LRESULT OnSummaryWaiting(WPARAM, LPARAM);

  DECLARE_MESSAGE_MAP()

 private:
  void SetupColumns();
  void LoadColumnHeadings();
  void RebuildRows();
  void CalcTotals();
  void FitTotalColumns();
  // UI thread: an update replaces its symbol's summary in its group.
  bool TakeUpdate(const PositionSummaryPtr& summary);
  int GetCellColorCode(int row, int column, double* value) const;

  CPositionMultiHeadList m_Grid;
  boost::shared_ptr<GridMode> m_pGridMode;
  PositionControl* m_pHub = nullptr;
  bool m_bColumnsBuilt = false;
  int m_Hidden[3] = {0, 0, 0};
  PositionSummaries m_Groups[3];
  double m_dFloating = 0;
  double m_dFloatingToday = 0;
  double m_dSettled = 0;
  double m_dOptionValue = 0;
  std::int64_t m_nLastFit = 0;
  // Timer 2 runs while single updates come: the first of a quiet spell sums the totals at
  // once, with its rows; those that follow within the second are summed as it ends.
  bool m_bTotalsTimer = false;
  bool m_bTotalsPending = false;
  int m_nTotalsPasses = 0;
  int m_nFits = 0;
  std::atomic<bool> m_bSuspended{false};
  account::WaitingSummaries m_Waiting;
  std::atomic<HWND> m_hUpdateTarget{nullptr};
  std::string m_strPickSymbol;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_POSITION_SUMMARY_VIEW_H_
