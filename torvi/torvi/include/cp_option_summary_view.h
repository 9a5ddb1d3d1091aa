// CCPOptionSummaryView: the upper view of the client option position pane (form 30588, list
// 1170): one row per client account with its total short call and short put options value
// at the pane's percentage, negative values red and the others green. Selecting a row
// reports its account to the mediator, which lists the account's trades below. UI thread;
// the grid mode filters and sorts on the GRID thread.
#pragma once

#include <boost/shared_ptr.hpp>

#include "cp_option_data.h"
#include "mfc/c_string.h"
#include "mfc/scroll_view.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"

class CCPOptionInfoMediator;
class CCPOptionSummaryView;

// The value columns' text colour: red for a negative value, green for another; nothing for
// an empty cell.
class CGridCallOrPutColumnStrategy : public CGridColumnRowColorStrategy {
 public:
  CGridCallOrPutColumnStrategy(CCPOptionSummaryView* view, bool call) : m_pView(view), m_bCall(call) {}
  void ApplyRowColor(CGridListCtrlEx& owner, int nRow, int nCol, COLORREF& text, COLORREF& back) override;

 private:
  CCPOptionSummaryView* m_pView;
  bool m_bCall;
};

class CCPOptionSummaryView : public CFormView {
  DECLARE_DYNCREATE(CCPOptionSummaryView)

 public:
  using Row = boost::shared_ptr<CCPOptionSummaryItem>;

  static constexpr UINT kTemplateId = 30588;
  static constexpr UINT kListId = 1170;
  static constexpr int kColumnCount = 3;

  CCPOptionSummaryView();
  ~CCPOptionSummaryView() override;

  void SetMediator(CCPOptionInfoMediator* mediator) { m_pMediator = mediator; }
  void RegisterReplyHandler();
  void OnSummaryReply(boost::shared_ptr<CCPOptionSummary> list);
  // The selected account cleared and an empty list shown.
  void ResetList();
  const CString& GetSelectedAccount() const { return m_strSelectedAccount; }
  void LoadColumnHeadings();
  void SetFont(int size);
  virtual void OnCustomSettingChange();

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
  void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

 private:
  void InitList();

  CCPOptionInfoMediator* m_pMediator = nullptr;
  CMultipurposeGridListCtrl m_wndList;
  CAsynGridMode<CCPOptionSummary>* m_pGridMode;
  CString m_strSelectedAccount;
};
