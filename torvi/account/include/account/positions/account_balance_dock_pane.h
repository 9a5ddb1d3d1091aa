// CAccountBlanceDockPane: the "ACCOUNT BALANCE" pane of an account frame. A transposed grid
// of 22 rows shows one account's balance figures: a label column and one column per market
// (HK futures, stock options, global futures in USD), each with the totals of the balance
// collection its controller last delivered for that market. A click on a market's heading
// opens the balance tab pane on that market (3374 to the main window), on its triangle folds
// or unfolds the column, on a DELTA cell opens the delta tab pane (3376).
//
// Threads: the balance handlers run on the delivering thread (the API thread, the refresh
// thread). They swap the collection under the pane lock and post one coalesced message; the
// UI thread then repaints and starts the position control's market groups. Everything else
// is on the UI thread; the cell texts read the collections under the pane lock. The window's
// WM_DESTROY ends the refresh thread and the models, so nothing runs against the frame's
// windows once they start to go.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_ACCOUNT_BALANCE_DOCK_PANE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_ACCOUNT_BALANCE_DOCK_PANE_H_

#include <atomic>
#include <mutex>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/account_view_roles.h"
#include "account/positions/account_balance_controller.h"
#include "account/positions/position_roles.h"
#include "mfc/c_string.h"
#include "torviapi/ccs.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/panes/simple_dockpane.h"

class CGridColumnTraitProperty;
class CGridColumnTraitValue;

// The pane's grid: row tooltips and the heading highlight.
class CAccountBlanceList : public CGridListCtrlEx {
 public:
  // The heading text colour while hovered.
  static constexpr COLORREF kHoverColour = RGB(255, 173, 0);

  bool OnDisplayCellTooltip(int nRow, int nCol, CString& text) override;
  using CGridListCtrlEx::OnDisplayCellTooltip;
  // The label column's explanation of a row (1 to 21); empty for other rows.
  static CString LabelTooltip(int row);

 protected:
  BOOL OnToolNeedText(UINT id, NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnMouseMove(UINT nFlags, CPoint point);

  DECLARE_MESSAGE_MAP()
};

class CAccountBlanceDockPane : public CSimpleDockpane,
                               public IAccountBalancePane,
                               public IBalanceResults,
                               public IBalanceNavSource {
  DECLARE_DYNAMIC(CAccountBlanceDockPane)

 public:
  static constexpr UINT kGridId = 1290;
  static constexpr int kRows = 22;
  static constexpr int kDeltaRow = 20;
  static constexpr UINT kThrottleTimer = 600;
  static constexpr int kThrottleMilliseconds = 600;
  static constexpr int kFoldedWidth = 20;
  static constexpr UINT kOpenBalanceMessage = 3374;
  static constexpr UINT kOpenDeltaMessage = 3376;
  // Posted to itself: the display font once created, the balances a delivery left.
  static constexpr UINT kFontMessage = WM_USER + 5000;
  static constexpr UINT kBalanceMessage = WM_USER + 5001;

  CAccountBlanceDockPane();
  ~CAccountBlanceDockPane() override;

  void SetLang(int language) override;
  void SetFont(int size) override;
  using CDockablePane::SetFont;

  // IAccountBalancePane.
  void SetFairPriceFlags() override { m_Controller.EnableFairPrice(); }
  void ShowMarketColumns(unsigned flags) override;
  void UnRegAndReq() override { ClearBalances(); }
  void GetVistors(std::vector<void*>& visitors) override;

  void ClearBalances();
  void GetColumnState(int& first, int& second, int& third);
  void SetColumnState(int first, int second, int third);
  // The credit limit of a market (0 to 2), which recolours its buying power.
  void SetMarketValue(double credit_limit, int market) override;
  void SetGroupText(const CString& text) override;
  bool IsNAVReady(int market) override;
  // The open position tab's control, or null when the tab goes: once this returns, the
  // refresh thread is in no poll of the previous one and starts none.
  void SetPositionControl(PositionControl* positions);
  PositionControl* GetPositionControl() override { return m_pPositionControl.load(); }
  void PollPositions() override;
  CAccountBlanceController& GetController() { return m_Controller; }

  // IBalanceResults: any thread.
  void OnHKFuturesBalance(boost::shared_ptr<CAccountBalanceCollection> collection) override;
  void OnStockOptionsBalance(boost::shared_ptr<CAccountBalanceCollection> collection) override;
  void OnGlobalFuturesBalance(boost::shared_ptr<CAccountBalanceCollection> collection) override;

  // The text of a cell, as the grid shows it; UI thread.
  CString GetCellText(int row, int column);
  // The colour answer of a cell (1 down, -1 up, 0 none) from the numbers last shown.
  int CellColour(int row, int column) const;
  static int ColourOf(unsigned row, int column, int* spare, void* pane);
  CAccountBlanceList& GetGrid() { return m_Grid; }
  CGridColumnTraitValue* GetValueTrait(int market) const { return m_pValueTraits[market]; }
  bool IsThrottleRunning() const { return m_bThrottleRunning; }

 protected:
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnDestroy();
  void OnSize(UINT nType, int cx, int cy);
  void OnTimer(UINT_PTR nIDEvent);
  void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGridNcHitTest(NMHDR* pNMHDR, LRESULT* pResult);
  void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
  LRESULT OnFontMessage(WPARAM wParam, LPARAM lParam);
  LRESULT OnBalanceMessage(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  enum Market { kHKFutures = 0, kStockOptions = 1, kGlobalFutures = 2, kMarkets = 3 };
  // The numbers last shown in the coloured rows, by row.
  struct MarketNumbers {
    double row[kRows] = {};
    CString group_text;
  };

  void Deliver(int market, boost::shared_ptr<CAccountBalanceCollection> collection, bool keep_on_empty);
  CString MarketCellText(int market, int row);
  void RefreshMarketColumn(int market);
  void InvalidateDirtyColumns();
  void ApplyColumnWidths();
  // The width a column needs to draw each of its rows' texts whole, as its cells draw them.
  int DrawnWidth(int column);
  // Widens the label column and each expanded market column that shows to its texts.
  void WidenToTexts();
  void ResetNumbers();

  int m_bDirty[kMarkets] = {};
  CAccountBlanceList m_Grid;
  MarketNumbers m_Numbers[kMarkets];
  CAccountBlanceController m_Controller;
  CGridColumnTraitProperty* m_pPropertyTrait = nullptr;
  CGridColumnTraitValue* m_pValueTraits[kMarkets] = {};
  boost::shared_ptr<CAccountBalanceCollection> m_pCollections[kMarkets];
  std::vector<CString> m_Labels;
  CString m_Headings[kMarkets];
  bool m_bThrottleRunning = false;
  ULONGLONG m_nLastRefresh = 0;
  std::atomic<PositionControl*> m_pPositionControl{nullptr};
  // Held by the refresh thread through a poll of the position control, and by its change.
  std::mutex m_PositionLock;
  bool m_bHubTold[kMarkets] = {};
  // Markets whose delivery the UI thread has yet to take up, and whether its message is on
  // its way; under the pane lock.
  int m_nPendingGroups = 0;
  bool m_bBalancePosted = false;
  // The window the deliveries post to: set once it is created, cleared as it goes; the
  // delivering threads read it instead of the handle the UI thread changes.
  std::atomic<HWND> m_hDeliveryTarget{nullptr};
  mutable CCS m_Lock;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_ACCOUNT_BALANCE_DOCK_PANE_H_
