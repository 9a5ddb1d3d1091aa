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
#include "shared_controls/dated_history_pane.h"
#include "ui/grid/modes/grid_mode.h"

class CSplitOrderApprovalRequest;

class SplitOrderAppHistroy : public CDatedHistoryPane {
  DECLARE_DYNAMIC(SplitOrderAppHistroy)

 public:
  using Row = boost::shared_ptr<CSplitOrderApprovalItem>;

  SplitOrderAppHistroy();
  ~SplitOrderAppHistroy() override;

  void SetLang(int language);
  void GetVistors(std::vector<void*>& visitors);

  // The row shown at the index; empty outside the shown rows.
  boost::shared_ptr<const CSplitOrderApprovalItem> GetSplitOrderApprovalItem(int nRow) const;
  void GetCellText(Row row, int nCol, CString& text) const;
  void OnHistoryResult(boost::shared_ptr<CSplitOrderContain> list);
  // The export's text: a title line, the headings and the rows as shown, cells without commas.
  CString MakeCsvText();
  // The headings from a "|"-separated text (empty tokens skipped): the column after the
  // last token gets an empty heading, the later ones keep theirs.
  void ApplyHeadings(const CString& text);

  CSplitOrderApprovalRequest& GetRequestForTesting() { return *m_pRequest; }

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);
  void OnBnClickedRequest();
  void OnNMRClickList(NMHDR* header, LRESULT* result);
  void OnExportCsv();
  void LoadHeadings();

  DECLARE_MESSAGE_MAP()

 private:
  CAsynGridMode<CSplitOrderContain>* m_pGridMode;
  CSplitOrderApprovalRequest* m_pRequest;
  CString m_strRequestBy;
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_ORDER_HISTORY_PANE_H_
