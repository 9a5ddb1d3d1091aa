// SplitOrderAppHistroy: the split requests already approved or rejected, as the server lists
// them for a range of approval dates and, optionally, one requester, when the user presses
// REQUEST; nothing is asked for before. REQUEST stays disabled until a list comes or ten
// seconds passed; a list that comes later is still shown, but never the answer to an older
// request than the last. A requester longer than the server takes is refused with a message.
// The rows' context menu exports the list as shown to a CSV file.
//
// The second tab of AESpiltOrderTabPane, which makes it and deletes it. On the UI thread; its
// rows are filtered and sorted on the GRID thread.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_HISTORY_PANE_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_HISTORY_PANE_H_

#include <vector>

#include <boost/shared_ptr.hpp>

#include "child_order/split_order_approval_item.h"
#include "mfc/common_controls.h"
#include "mfc/docking/pane_dialog.h"
#include "ui/grid/modes/grid_mode.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"

class CSplitOrderApprovalRequest;

class SplitOrderAppHistroy : public CPaneDialog {
  DECLARE_DYNAMIC(SplitOrderAppHistroy)

 public:
  using Row = boost::shared_ptr<CSplitOrderApprovalItem>;

  SplitOrderAppHistroy();
  ~SplitOrderAppHistroy() override;

  BOOL Create(LPCWSTR lpszCaption, CWnd* pParentWnd, UINT nStyle, UINT nID);
  using CPaneDialog::Create;

  void SetLang(int language);
  void OnCustomerSettingChange();
  void GetVistors(std::vector<void*>& visitors);
  BOOL OnShowControlBarMenu(CPoint) override { return TRUE; }

  // The row shown at the index; empty outside the shown rows.
  boost::shared_ptr<const CSplitOrderApprovalItem> GetSplitOrderApprovalItem(int nRow) const;
  void GetCellText(Row row, int nCol, CString& text) const;
  void OnHistoryResult(boost::shared_ptr<CSplitOrderContain> list);
  // The export's text: a title line, the headings and the rows as shown, cells without commas.
  CString MakeCsvText();
  // The headings from a "|"-separated text (empty tokens skipped): the column after the
  // last token gets an empty heading, the later ones keep theirs.
  void ApplyHeadings(const CString& text);
  bool IsRequesting() const { return m_bRequesting; }

  CMultipurposeGridListCtrl& GetList() { return m_wndList; }
  CSplitOrderApprovalRequest& GetRequestForTesting() { return *m_pRequest; }
  CDateTimeCtrl& GetDateFromForTesting() { return m_ctrlDateFrom; }
  CDateTimeCtrl& GetDateToForTesting() { return m_ctrlDateTo; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnBnClickedRequest();
  void OnUpdateRequest(CCmdUI* cmd);
  void OnNMRClickList(NMHDR* header, LRESULT* result);
  void OnExportCsv();
  void OnTimer(UINT_PTR id);
  void OnSize(UINT nType, int cx, int cy);
  LRESULT OnSetFontSize(WPARAM wParam, LPARAM lParam);
  void LoadHeadings();
  void StopCountdown();

  DECLARE_MESSAGE_MAP()

 private:
  CMultipurposeGridListCtrl m_wndList;
  CAsynGridMode<CSplitOrderContain>* m_pGridMode;
  CSplitOrderApprovalRequest* m_pRequest;
  CDateTimeCtrl m_ctrlDateFrom;
  CDateTimeCtrl m_ctrlDateTo;
  CString m_strRequestBy;
  bool m_bRequesting = false;
  int m_nRequestCountdown = 0;
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_HISTORY_PANE_H_
