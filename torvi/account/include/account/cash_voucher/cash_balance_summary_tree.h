// CCashBalanceSummaryTree: the tree-list of the cash balance summary, one top-level row per
// market (drawn in bold) and one child row per currency. The owner records every text it
// puts into a column (headings too) with RecordColumnTextWidth; FitColumnWidths then sets
// each column to the widest text it ever held, with drawing off and the control shrunk
// meanwhile so that one repaint follows the pass. The record only grows: deleting rows or
// changing headings never narrows a column. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_BALANCE_SUMMARY_TREE_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_BALANCE_SUMMARY_TREE_H_

#include <map>
#include <memory>

#include "treelist/tree_list_ctrl.h"

class CCashBalanceSummaryTree : public CTreeListCtrl {
  DECLARE_DYNCREATE(CCashBalanceSummaryTree)

 public:
  CCashBalanceSummaryTree();
  ~CCashBalanceSummaryTree() override;

  // The text's extent plus 20 pixels with `wide_margin`, else plus 10; the column keeps the
  // largest width recorded for it.
  void RecordColumnTextWidth(int column, const CString& text, bool wide_margin);
  // With `apply`, every column takes its recorded width (0 when none was recorded). Without
  // it and with the fit-column preference off, the control is only redrawn.
  void FitColumnWidths(bool apply);
  // The recorded width; -1 when none was recorded.
  int GetRecordedWidth(int column) const;

 protected:
  void DrawItemText(CDC* pDC, CRect rcItem, CRect rcText, CTreeListItem* pItem, int nCol) override;

 private:
  std::unique_ptr<CFont> m_pBoldFont;
  std::map<int, int> m_mapColumnWidths;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_BALANCE_SUMMARY_TREE_H_
