// CPriceDepthRightPartFormView: the five-level pane's depth list, two rows a symbol (prices,
// then quantities) in an owner-data list whose texts come from the pane's model. Its polling
// thread looks at the depth cache every 250 ms and hands a record to the model only when its
// stamp grew; the model's callback has the view repaint 100 ms later, re-fitting the columns
// during the first 120 seconds after the row count changed. The symbols are kept in the
// profile from one run to the next. Right-click menu, double click, Insert and Delete, drops
// from the tree and the host's symbols: see the commands below.
//
// Threads: the view's work on the UI thread; the polling thread reads the model (which locks
// itself) and posts its repaint request. A symbol's stamp is checked, its record applied to
// the model and the stamp kept under the view's lock as one step, so a pass run on another
// thread meanwhile never skips a record that is not yet shown. Closing signals the thread
// and joins it, serving what it sends, before anything is freed.

#ifndef TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_LIST_VIEW_H_
#define TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_LIST_VIEW_H_

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/time.h"
#include "common_api/price_depth_mode.h"
#include "mfc/c_string.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/panes/base_views.h"

class CPriceDepthCmdHander;
class LadderWorker;
struct NMHDR;

namespace depth_ladder {

// The depth list: a drop of outside data asks the view (40025) to take the tree's selection.
// The tree offers its symbols to copy, which the list takes. The quote board, which links
// this library, has a list class of the same name: each stays in its own namespace, so that
// the process holds one definition of each.
class CGetTargetList : public CGridTorviList {
 public:
  DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) override;
  bool OnDropExternal(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
};

}  // namespace depth_ladder

class CPriceDepthRightPartFormView : public CBaseFormView {
  DECLARE_DYNCREATE(CPriceDepthRightPartFormView)

 public:
  static constexpr int kColumnCount = 15;
  static constexpr int kSymbolColumn = 2;
  static constexpr int kNameColumn = 3;
  static constexpr int kBestBidColumn = 8;
  static constexpr int kSpacerColumn = 9;
  static constexpr int kBestAskColumn = 10;

  CPriceDepthRightPartFormView();
  ~CPriceDepthRightPartFormView() override;

  void AttachHandler(CPriceDepthCmdHander* handler);
  // The list's rows follow the model; the fit window starts again.
  void RefreshItemCount();
  // From any thread: a repaint 100 ms from now, unless one is pending.
  void ArmRefresh();
  CString GetCurrentSymbol();
  // A symbol from the host: looked up, then added.
  void InsertSymbol(const CString& symbol);

  int GetPriceChangeState(int row, int column) const;
  int GetDecimals(int row) const;
  int GetTicksPerPoint(int row) const;
  double GetPriceStep(int row) const;

  void RemoveRow(int row);
  void MoveRowUp(int row);
  void MoveRowDown(int row);
  void SaveSymbolHistory();

  void SetLang(int language) override;
  void SetFont(int size) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  depth_ladder::CGetTargetList& GetList() { return m_List; }
  CPriceDepthCmdHander* GetHandler() const { return m_pHandler; }
  bool IsPolling() const;
  // One pass of the polling thread: each listed symbol's cached depth, when its stamp grew.
  void PollDepth();
  // The symbols' codes, in list order.
  std::vector<std::string> ListedCodes() const;

  // The commands, by the menu's numbers.
  void OnOrderAtClickedPrice();
  void OnInsertSymbol();
  void OnRemoveSymbol();
  void OnMoveUp();
  void OnMoveDown();
  void OnClearAll();
  void OnToggleSymbolTree();
  void OnTickerData();
  void OnTickerChart();
  // Where the next menu command acts: the cell of the last right click.
  void SetClickedCell(int row, int column) {
    m_nClickedRow = row;
    m_nClickedColumn = column;
  }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
  void OnRClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnDblClickList(NMHDR* pNMHDR, LRESULT* pResult);
  void OnTimer(UINT_PTR nIDEvent);
  void OnSize(UINT nType, int cx, int cy);
  void OnDestroy();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  LRESULT OnDropSymbol(WPARAM, LPARAM);
  LRESULT OnArmRefresh(WPARAM, LPARAM);
  void OnChartCommand(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  // The model's row, or null outside it.
  CPriceDepthMode::Row RowAt(int row) const;
  void BuildColumns();
  void SetColumnHeadings();
  void FitColumns(BOOL force);
  void KeepFixedWidths();
  void LoadSymbolHistory();
  bool OnSymbolDetail(void* reply);
  // The symbol of the block `row` belongs to, and the text of `column` in its price row.
  CString PriceRowText(int row, int column);
  void OpenOrderAtPrice(const CString& symbol, const CString& price_text);
  void SendToMainWindow(UINT message, LPARAM period);
  void TrackMenu(CPoint screen_point);

  depth_ladder::CGetTargetList m_List;
  CPriceDepthCmdHander* m_pHandler = nullptr;
  bool m_bRefreshArmed = true;
  int m_nClickedRow = -1;
  int m_nClickedColumn = -1;
  mutable std::mutex m_StampLock;
  std::map<std::string, long long> m_DepthStamps;
  base::TimeTicks m_RowCountTime;
  int m_nFitWindowSeconds;
  std::unique_ptr<LadderWorker> m_pPoller;
};

#endif  // TORVI_DEPTH_LADDER_SRC_FIVE_LEVEL_PRICE_DEPTH_LIST_VIEW_H_
