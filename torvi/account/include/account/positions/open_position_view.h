// COpenPositionView: the lower row of the open position tab. It lists the open lots of the
// one symbol selected in the position summary view above it: when each lot was opened, its
// side, price and quantity, the market price, its floating profit or loss and its covered
// quantity. Its rows come only through the tab's PositionControl, which tells it the
// selected summary and each updated one.
//
// Threads: the window, its list, its timer and the shown summary belong to the UI thread.
// UpdateSummary may also come from the balance controller's refresh thread: the newest
// summary is kept under a lock and one message takes it to the UI thread, which alone
// replaces the shown summary and starts the refresh timer. The grid mode filters and sorts
// on the GRID thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_OPEN_POSITION_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_OPEN_POSITION_VIEW_H_

#include <atomic>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "account/positions/position_roles.h"
#include "account/positions/waiting_summaries.h"
#include "mfc/c_string.h"
#include "torviapi/ccs.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class PositionControl;
class SymbolPositionDetail;

class COpenPositionView : public CBaseView, public IOpenPositionList {
  DECLARE_DYNCREATE(COpenPositionView)

 public:
  using Lot = boost::shared_ptr<const SymbolPositionDetail>;
  using Lots = std::vector<Lot>;
  using GridMode = CAsynGridMode<Lots>;

  static constexpr UINT kGridId = 1278;
  static constexpr UINT_PTR kRefreshTimer = 2;
  static constexpr UINT kRefreshDelayMs = 500;
  // Posted to itself when an updated summary waits in the slot.
  static constexpr UINT kSummaryWaiting = WM_USER + 0xA30;
  // Sent by the Market cell's price list with the picked text; the cover menu's command.
  static constexpr UINT kPricePicked = WM_USER + 0xA28;
  static constexpr UINT kCreateCoverCommand = 1000;
  // The list's columns (0 is the hidden label column, the lot's order number).
  enum Column : int {
    kTypeColumn = 1,
    kSymbolColumn,
    kOpenDateColumn,
    kOpenTimeColumn,
    kBuySellColumn,
    kOpenPriceColumn,
    kQtyColumn,
    kMarketColumn,
    kProfitLossColumn,
    kCoveredQtyColumn,
    kColumnEnd,
  };

  COpenPositionView();
  ~COpenPositionView() override;

  // Stores the hub and builds the columns, once; then the current language and font.
  void SetHub(PositionControl* hub);
  PositionControl* GetHub() const { return m_pHub; }

  // IOpenPositionList.
  bool IsPositionListReady() const override;
  void ShowSummary(PositionSummaryPtr summary) override;
  void UpdateSummary(PositionSummaryPtr summary) override;
  void ClearList() override;
  void SuspendSingleUpdates() override;

  // CBaseRegAndReq.
  void UnRegAndReq() override {}
  void SetLang(int language) override;
  void SetFont(int size) override;
  void OnCustomerSettingChange() override;

  // The text of a lot's cell.
  static CString CellText(const SymbolPositionDetail& lot, int column);

  CMultipurposeGridListCtrl& GetGrid() { return m_Grid; }
  GridMode& GetGridMode() { return *m_pGridMode; }
  PositionSummaryPtr GetShownSummary() const { return m_pSummary; }
  Lot GetLotAt(int row) const;
  bool IsRefreshPending() const { return m_bRefreshPending; }
  // The actions on the lots: a double click on Market closes the lot at the market price, a
  // price picked in the Market cell's list (which `row` opened) at that price; the context
  // menu of an uncovered sold stock-option call offers its cover.
  void DoubleClickRow(int row, int column);
  void NotePickListOpened(int row);
  void PickPrice(int row, const CString& price);
  // Whether the lot of `row` takes a cover.
  bool OffersCover(int row) const;
  // Asks the cover of the selected lot with the create cover dialog, then sends it.
  void CreateCover();
  // How many times the rows were rebuilt from the shown summary since the view was made.
  int GetRebuildCountForTesting() const { return m_nRebuilds; }

 protected:
  void OnDraw(CDC*) override {}
  int OnCreate(LPCREATESTRUCT create);
  void OnSize(UINT type, int cx, int cy);
  void OnTimer(UINT_PTR id);
  void OnDestroy();
  void OnItemChanged(NMHDR* header, LRESULT* result);
  LRESULT OnSummaryWaiting(WPARAM, LPARAM);
  void OnDblClk(NMHDR* header, LRESULT* result);
  void OnRClick(NMHDR* header, LRESULT* result);
  LRESULT OnPickedPrice(WPARAM text, LPARAM cell);
  void OnCreateCover() { CreateCover(); }

  DECLARE_MESSAGE_MAP()

 private:
  void InitColumns();
  void LoadHeadings();
  // The shown summary's lots as the grid's new rows.
  void Rebuild();
  // UI thread: an updated summary replaces the shown one when it is the same symbol's.
  void TakeUpdate(PositionSummaryPtr summary);
  void ClosePositionLot(const SymbolPositionDetail& lot, double price);
  int LotValueCode(int row, int column, double* value) const;

  CMultipurposeGridListCtrl m_Grid;
  boost::shared_ptr<GridMode> m_pGridMode;
  PositionControl* m_pHub = nullptr;
  PositionSummaryPtr m_pSummary;
  bool m_bColumnsBuilt = false;
  bool m_bRefreshPending = false;
  int m_nRebuilds = 0;
  std::atomic<bool> m_bSuspended{false};
  // The newest summary of each symbol from another thread.
  account::WaitingSummaries m_Waiting;
  // The window, for the other thread's post; null once it is being destroyed.
  std::atomic<HWND> m_hUpdateTarget{nullptr};
  // The order number of the lot whose price list is open.
  std::string m_strPickOrderNo;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_POSITIONS_OPEN_POSITION_VIEW_H_
