// CStrategyPositionView: the strategy position tab of an account window, shown only for an
// account of strategy type 1. It lists the account's strategy positions as the strategy
// position model delivers them, one row per position, and offers:
//   - "Reflush": a new request (disabled until its answer, or for five seconds);
//   - "SUMMARY": the per-strategy summary dialog (CStrategySummaryDlg), refreshed with the
//     tab;
//   - the row menu: "Split Qty", which splits the position's quantity over two strategies
//     through a property-grid dialog, and the export of the list to a CSV file;
//   - the Strategy cell (CGridColumnTraitStrategyCell), whose pick list moves the position
//     to another strategy number.
// Errors of a split or a change reach the main frame as message 19033 with the server's
// number. Every request replaces the tab's session, so only the latest answers are shown.
//
// UI thread; filtering and sorting run on the GRID thread, which reads the rows and calls
// FormatPositionCell.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_POSITION_VIEW_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_POSITION_VIEW_H_

#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "base/weak_ptr.h"
#include "mfc/controls.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/panes/base_views.h"

class CAccountDocument;
class CGridColumnTraitStrategyCell;
class CMenu;
class ClientStrategyPosition;
class ClientStrategyPositionList;
class ContextAPISession;
class CStrategySummaryDlg;

class CStrategyPositionView : public CBaseFormView {
  DECLARE_DYNCREATE(CStrategyPositionView)

 public:
  using Position = boost::shared_ptr<const ClientStrategyPosition>;
  using Positions = std::vector<Position>;
  using GridMode = CAsynGridMode<Positions>;
  enum : UINT {
    kTemplate = 11749,
    kStockCheck = 11750,
    kFuturesCheck = 11751,
    kGlobalFuturesCheck = 11752,
    kRefreshButton = 11753,
    kList = 11754,
    kSummaryButton = 11755,
    kSplitCommand = 11760,
    kExportCommand = 11583,
    kExportText = 11584,
    kHeadingsText = 1651,
  };
  static constexpr UINT kStrategyPicked = WM_USER + 0xA28;
  static constexpr UINT kPickListOpening = WM_USER + 0x14CD;
  static constexpr int kStrategyColumn = 23;
  static constexpr int kQtyColumn = 10;
  static constexpr int kHighestStrategy = 5;
  // How long "Reflush" stays disabled without an answer.
  static constexpr int64_t kRefreshWaitMicroseconds = 5000000;

  CStrategyPositionView();
  ~CStrategyPositionView() override;

  void OnInitialUpdate() override;
  void OnCustomerSettingChange() override;
  void ClearData() override;
  void InitRegAndReq() override;
  void SetLang(int language) override;
  void SetFont(int size) override;

  // The row's text in `column` (1 to 23); other columns and a null row leave `text`.
  void FormatPositionCell(const Position& row, int column, CString& text) const;
  // The heading line, then one line per listed row, commas taken out of the cells.
  CString BuildCSVText();
  // The row menu for `row`, empty below the last row.
  void BuildRowMenu(int row, CMenu& menu) const;

  // Context API answers.
  void OnStrategyPositionReply(boost::shared_ptr<const ClientStrategyPositionList> positions);
  void OnRequestResult(int error_no);
  void EnableRefreshButton(int session_id);
  // The strategy cell's value callback: the strategy of the row whose cell opens its list.
  static void GetCurStrategyValue(void* owner, int* value);

  // Commands, as the buttons and the menu run them.
  void OnClickButtonRefresh();
  void OnClickButtonSummary();
  void OnSplitQty();
  void OnExportCSV();

  Position GetPositionAt(int row) const;
  CMultipurposeGridListCtrl& GetListForTesting() { return m_wndList; }
  CButton& GetRefreshButtonForTesting() { return m_btnRefresh; }
  CStrategySummaryDlg* GetSummaryDialog() const { return m_pSummaryDlg.get(); }
  CGridColumnTraitStrategyCell* GetStrategyCell() const { return m_pStrategyCell; }
  int GetSessionID() const;

 protected:
  void DoDataExchange(CDataExchange* exchange) override;
  void OnSize(UINT type, int cx, int cy);
  void OnRClickList(NMHDR* header, LRESULT* result);
  LRESULT OnStraegyModify(WPARAM wParam, LPARAM lParam);
  LRESULT OnPickListOpening(WPARAM wParam, LPARAM lParam);
  void OnCheckBox() {}
  DECLARE_MESSAGE_MAP()

 private:
  struct PositionKey {
    std::string order_no;
    std::string trade_no;
    std::string skey;
    bool Names(const ClientStrategyPosition& position) const;
  };

  CAccountDocument* Document() const;
  void RequestPositions();
  void ApplyHeadings();
  // The list reaches the view's right and bottom edges from where it stands.
  void StretchList();
  // The split dialog's pairs, or false (with its message shown) when they do not add up.
  bool ReadSplits(const ClientStrategyPosition& position, int first_qty, int second_qty, int first_strategy,
                  int second_strategy);

  CButton m_btnRefresh;
  CButton m_btnSummary;
  int m_nStock = 0;
  int m_nFutures = 0;
  int m_nGlobalFutures = 0;
  CMultipurposeGridListCtrl m_wndList;
  boost::shared_ptr<GridMode> m_pGridMode;
  std::string m_strAccountID;
  std::unique_ptr<ContextAPISession> m_pSession;
  int m_nLastRClickRow = -1;
  // The row whose Strategy cell opened the pick list, and its position's key then.
  int m_nEditRow = -1;
  std::unique_ptr<PositionKey> m_pPickKey;
  std::unique_ptr<CStrategySummaryDlg> m_pSummaryDlg;
  CGridColumnTraitStrategyCell* m_pStrategyCell = nullptr;
  bool m_bInitialised = false;
  base::WeakPtrFactory<CStrategyPositionView> m_WeakFactory{this};
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_POSITION_VIEW_H_
