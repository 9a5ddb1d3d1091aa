// CCPOptionSummaryView: the upper view of the client option position pane (form 30588, list
// 1170): one row per client account with its total short call and short put options value
// at the pane's percentage, negative values red and the others green. Selecting a row
// reports its account to the mediator, which lists the account's trades below. UI thread;
// the grid mode filters and sorts on the GRID thread.

#ifndef TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_SUMMARY_VIEW_H_
#define TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_SUMMARY_VIEW_H_

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
#include "monitor/cp_option_data.h"
#include "monitor/cp_option_views.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"

class CCPOptionSummaryView;

// The value columns' text colour: red for a negative value, green for another; nothing for
// an empty cell.
class CGridCallOrPutColumnStrategy : public CGridColumnRowColorStrategy {
 public:
  CGridCallOrPutColumnStrategy(CCPOptionSummaryView* view, bool call) : m_pView(view), m_bCall(call) {}
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override {
    GetCellColor(owner, nRow, nCol, text, back);
  }
  void GetCellColor(CGridListCtrlEx& grid, int nRow, int nSubItem, COLORREF& text, COLORREF& back);

 private:
  CCPOptionSummaryView* m_pView;
  bool m_bCall;
};

class CCPOptionSummaryView : public CCPOptionListView {
  DECLARE_DYNCREATE(CCPOptionSummaryView)

 public:
  using Row = boost::shared_ptr<CCPOptionSummaryItem>;

  static constexpr UINT kTemplateId = 30588;
  static constexpr UINT kListId = 1170;
  static constexpr int kColumnCount = 3;

  CCPOptionSummaryView();
  ~CCPOptionSummaryView() override;

  void RegisterReplyHandler();
  void OnSummaryReply(boost::shared_ptr<CCPOptionSummary> list);
  // The selected account cleared and an empty list shown.
  void ResetList();
  const CString& GetSelectedAccount() const { return m_strSelectedAccount; }

  static CString GetItemText(const Row& row, int column);
  // The row the grid shows at the index, or null.
  Row GetShownRow(int index) const;

  void OnInitialUpdate() override;

 protected:
  void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  void InitList();

  CAsynGridMode<CCPOptionSummary>* m_pGridMode;
  CString m_strSelectedAccount;
};

#endif  // TORVI_TORVI_MONITOR_INCLUDE_MONITOR_CP_OPTION_SUMMARY_VIEW_H_
