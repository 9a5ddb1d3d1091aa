// CCPOptionDetailView: the lower view of the client option position pane (form 30589, list
// 1171): the option trades of the account selected above at the pane's percentage, with
// symbol, order and trade numbers, buy or sell (blue for a buy, red otherwise), trade date,
// quantity and price. UI thread; the grid mode filters and sorts on the GRID thread.
#pragma once

#include <boost/shared_ptr.hpp>

#include "cp_option_data.h"
#include "mfc/c_string.h"
#include "mfc/scroll_view.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/traits/grid_buy_or_sell_column_strategy.h"

class CCPOptionDetailView;
class CCPOptionInfoMediator;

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

class CCPOptionDetailView : public CFormView {
  DECLARE_DYNCREATE(CCPOptionDetailView)

 public:
  using Row = boost::shared_ptr<CEosSymbolDetailItem>;

  static constexpr UINT kTemplateId = 30589;
  static constexpr UINT kListId = 1171;
  static constexpr int kColumnCount = 8;

  CCPOptionDetailView();
  ~CCPOptionDetailView() override;

  void SetMediator(CCPOptionInfoMediator* mediator) { m_pMediator = mediator; }
  void RegisterReplyHandler();
  void OnDetailReply(boost::shared_ptr<CEosSymbolDetail> list);
  // An empty list shown.
  void ResetList();
  void LoadColumnHeadings();
  void SetFont(int size);
  void OnCustomSettingChange();

  static CString GetItemText(const Row& row, int column);
  // The row the grid shows at the index, or null.
  Row GetShownRow(int index) const;
  CMultipurposeGridListCtrl& GetList() { return m_wndList; }

  // F5 goes on to the pane, which refreshes.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  void OnInitialUpdate() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  void OnSize(UINT nType, int cx, int cy);

  DECLARE_MESSAGE_MAP()

 private:
  void InitList();

  CCPOptionInfoMediator* m_pMediator = nullptr;
  CMultipurposeGridListCtrl m_wndList;
  CAsynGridMode<CEosSymbolDetail>* m_pGridMode;
};
