// CGridHeaderContextList: a grid whose header menu leaves chosen columns out of its column
// picker. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CONTEXT_LIST_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CONTEXT_LIST_H_

#include <set>

#include "ui/grid/grid_list_ctrl_ex.h"

class CGridHeaderContextList : public CGridListCtrlEx {
 public:
  // The column picker of the header menu will not list nCol.
  void AddNoMenuCol(int nCol) { m_NoMenuCols.insert(nCol); }

 protected:
  // Every column in index order but the always-hidden and the left-out ones; an
  // always-visible one is listed disabled. Answers the column trait count.
  int InternalColumnPicker(CMenu& menu, int nOffset);
  void OnContextMenuHeader(CWnd* pWnd, CPoint point, int nCol) override;

 private:
  std::set<int> m_NoMenuCols;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_HEADER_CONTEXT_LIST_H_
