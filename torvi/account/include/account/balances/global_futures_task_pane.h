// CGlobalFuturesTaskPane: the balances of one account in one market (kind 0 HK futures, 1
// stock options, 2 global futures), as a tasks pane of five groups, each with one owner-data
// grid: cash balance, margin, available trade and profit/loss, transposed (one row per
// figure, the total column and one column per currency), and the account information
// (PARAMETERS and VALUE). Every text is the balance model's: the pane formats nothing.
//
// The grids are built from the first collection delivered; the columns follow the
// collection's currencies, and are rebuilt when a later collection brings other ones.
//
// The grids keep their rows and columns from one delivery to the next. The pane holds the
// texts they show, taken from the collection when the UI thread takes a delivery up; the
// display handlers answer from them, and a delivery repaints only the cells whose texts
// changed (their colours follow their texts). A currency that joins gets its column where
// the collection lists it and one that leaves loses its own, the others' columns staying.
//
// The columns are fitted to their texts when the grids are built, when the currencies, the
// language or the font change, and when a delivery brings a text longer or shorter than the
// longest the column was fitted to; any other delivery only repaints.
//
// Threads: the balance model delivers (HandleGFutureResult) on the UI thread for replies and
// pushes and on the pane's refresh thread for its ticks. A delivery swaps the collection
// under the pane lock and posts one coalesced message; the UI thread then builds, takes the
// texts, lays out when the widths need it, and repaints what changed. The texts are taken
// from a copy of the collection pointer made under the lock. The refresh
// thread runs a message loop with a repeating 1000 ms delayed task, so that tests run it on
// virtual time; it polls the model it copied under the lock. ReleaseBalanceMode and the
// destructor end it before the model goes.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_GLOBAL_FUTURES_TASK_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_GLOBAL_FUTURES_TASK_PANE_H_

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/balances/balance_task_cells.h"
#include "mfc/tasks_pane.h"

class CAccountBalanceCollection;
class CAccountBalanceItem;
class CMultiCurrencyAccountBalanceMode;

namespace base {
class Thread;
}  // namespace base

class CGlobalFuturesTaskPane : public CMFCTasksPane {
  DECLARE_DYNAMIC(CGlobalFuturesTaskPane)

 public:
  enum Grid { kCashBalance = 0, kMargin, kAvailableTrade, kProfitLoss, kAccountInfo, kGrids };
  static constexpr UINT kFirstGridId = 1571;
  static constexpr UINT kLanguageMessage = WM_USER + 0xD49;  // 4425
  // Posted to itself after deliveries: build, lay out, repaint.
  static constexpr UINT kDeliveryMessage = WM_USER + 5101;
  static constexpr int kPeriodMilliseconds = 1000;
  static constexpr COLORREF kOddRow = RGB(183, 196, 198);
  static constexpr COLORREF kEvenRow = RGB(225, 231, 232);
  static constexpr COLORREF kHeaderBack = RGB(110, 137, 141);

  explicit CGlobalFuturesTaskPane(int market_kind);
  ~CGlobalFuturesTaskPane() override;

  // Starts the pane for the account: a new balance model, its request, the refresh thread.
  void ReqAccountBalance(const CString& account);
  // Stops the refresh and releases the model; the grids and the last collection stay.
  void ReleaseBalanceMode();
  void GetVistors(std::vector<void*>& visitors);
  void SetFont(int size);
  using CDockablePane::SetFont;
  void SetLang();
  // The result callback: any thread.
  void HandleGFutureResult(boost::shared_ptr<CAccountBalanceCollection> collection);

  int GetMarketKind() const { return m_nMarketKind; }
  bool IsBuilt() const { return m_bBuilt; }
  TaskPaneGridList& GetGrid(int grid) { return m_Grids[grid]; }
  // The rows a grid has for this market kind.
  int RowCount(int grid) const;
  // The text of a cell as the grid shows it; UI thread.
  CString GetCellText(int grid, int row, int column);
  std::vector<CString> GetCurrencies() const;
  boost::shared_ptr<CAccountBalanceCollection> GetCollection() const;
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> GetModeForTesting() const;
  int GetTickCountForTesting() const { return m_nTicks.load(); }
  bool IsRefreshRunningForTesting() const;
  // The deliveries the UI thread has taken up (builds and repaints).
  int GetRepaintCountForTesting() const { return m_nRepaints; }
  // The cells the last delivery repainted alone (0 when it repainted whole grids or nothing
  // changed).
  int GetChangedCellCountForTesting() const { return m_nChangedCells; }
  // The times the columns were fitted to their texts.
  int GetFitCountForTesting() const { return m_nFits; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  LRESULT OnSetLang(WPARAM wParam, LPARAM lParam);
  LRESULT OnDelivery(WPARAM wParam, LPARAM lParam);
  void OnGetDispInfo(UINT id, NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  using Collection = boost::shared_ptr<CAccountBalanceCollection>;
  // A grid's texts by row, then by column from 1 (the PARAMETERS column) on.
  using GridTexts = std::vector<std::vector<CString>>;

  bool CreateGridLists();
  // A grid's window with its colours, hidden label column and PARAMETERS column.
  bool CreateLabelledGrid(int grid);
  bool CreateCurrencyGrid(int grid);
  bool CreateInfoGrid();
  void InsertCurrencyColumn(TaskPaneGridList& list, int column, const CString& heading, int grid);
  // Inserts the columns of the currencies that joined and deletes those of the currencies
  // that left, so that the columns follow the currency list; the others stay as they are.
  void RebuildCurrencyColumns();
  // Takes the texts of every cell from the current collection. With `repaint_changed`, the
  // cells whose texts changed are invalidated; a grid whose shape changed is invalidated
  // whole.
  void TakeTexts(bool repaint_changed);
  CString ComputeCellText(int grid, int row, int column, const Collection& collection);
  int GetListHeight(TaskPaneGridList& list, int rows);
  void AdjustLayout() override;
  void AlignColumnWidths();
  std::vector<int> FittedTextLengths();
  CString CurrencyCellText(int grid, int row, int column, const Collection& collection,
                           const std::vector<CString>& currencies);
  void StartRefresh();
  void StopRefresh();
  void Tick();

  TaskPaneGridList m_Grids[kGrids];
  boost::shared_ptr<CMultiCurrencyAccountBalanceMode> m_pMode;
  Collection m_pCollection;
  bool m_bFirstBuild = true;
  bool m_bBuilt = false;
  const int m_nMarketKind;
  std::vector<CString> m_Currencies;
  // The currencies whose columns the grids have.
  std::vector<CString> m_ShownCurrencies;
  // The longest text of each fitted column when the columns were last fitted: a delivery
  // whose texts have the same lengths only repaints.
  std::vector<int> m_FittedLengths;
  boost::shared_ptr<const CAccountBalanceItem> m_pLastItem;
  // What the grids show; empty until the grids are built. UI thread.
  GridTexts m_Texts[kGrids];
  // Guards the collection, the currencies, the last item, the mode pointer and the posted
  // flag.
  mutable std::mutex m_Lock;
  bool m_bDeliveryPosted = false;
  bool m_bCurrenciesChanged = false;
  std::atomic<HWND> m_hDeliveryTarget{nullptr};
  std::unique_ptr<base::Thread> m_pWorker;
  std::shared_ptr<std::atomic<bool>> m_pCancel;
  std::atomic<int> m_nTicks{0};
  int m_nRepaints = 0;
  int m_nFits = 0;
  int m_nChangedCells = 0;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_BALANCES_GLOBAL_FUTURES_TASK_PANE_H_
