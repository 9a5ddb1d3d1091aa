// CCPOptionDetailView: the lower view of the client option position pane (form 30589, list
// 1171): the option trades of the account selected above at the pane's percentage, with
// symbol, order and trade numbers, buy or sell (blue for a buy, red otherwise), trade date,
// quantity and price. UI thread; the grid mode filters and sorts on the GRID thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_DETAIL_VIEW_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_DETAIL_VIEW_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "monitor/cp_option_data.h"
#include "monitor/cp_option_views.h"
#include "ui/grid/traits/grid_buy_or_sell_column_strategy.h"

class CCPOptionDetailView;

namespace cp_option {

// The B/S column's text colour by the row's side rather than by the cell's text, which is
// in the user's language: blue for a buy, red for any other code.
class CGridBuyOrSellColumnStrategy : public ::CGridBuyOrSellColumnStrategy {
 public:
  explicit CGridBuyOrSellColumnStrategy(CCPOptionDetailView* view) : m_pView(view) {}
  void GetCellColor(CGridListCtrlEx& grid, int nRow, int nSubItem, COLORREF& text, COLORREF& back) override;

 private:
  CCPOptionDetailView* m_pView;
};

}  // namespace cp_option

class CCPOptionDetailView : public CCPOptionListView {
  DECLARE_DYNCREATE(CCPOptionDetailView)

 public:
  using Row = boost::shared_ptr<CEosSymbolDetailItem>;

  static constexpr UINT kTemplateId = 30589;
  static constexpr UINT kListId = 1171;
  static constexpr int kColumnCount = 8;

  CCPOptionDetailView();
  ~CCPOptionDetailView() override;

  void RegisterReplyHandler();
  void OnDetailReply(boost::shared_ptr<CEosSymbolDetail> list);
  // An empty list shown.
  void ResetList();

  static CString GetItemText(const Row& row, int column);
  // The row the grid shows at the index, or null.
  Row GetShownRow(int index) const;

  void OnInitialUpdate() override;

 private:
  void InitList();

  CAsynGridMode<CEosSymbolDetail>* m_pGridMode;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_DETAIL_VIEW_H_
