// CGridNoHeadList: a keyed list for small editable tables. A press takes the focus; with
// m_bCellEdit, in lists 30248 and 30252 a press on column 1 starts that cell's edit (its
// check-box trait), and in any list a double click on column 2 or 4 opens the cell's
// in-place editor. An accepted edit sets the text and posts WM_NOHEAD_CELL_EDITED. Mouse
// moves, right presses and keys do nothing. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_GRID_NO_HEAD_LIST_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_GRID_NO_HEAD_LIST_H_

#include "ui/grid/grid_torvi_list.h"
#include "win32/types.h"

class CGridNoHeadList : public CGridTorviList {
  DECLARE_DYNAMIC(CGridNoHeadList)

 public:
  // The lists edited by a press on column 1.
  static constexpr int kRightsListId = 30248;
  static constexpr int kOtherRightsListId = 30252;

  CGridNoHeadList();
  ~CGridNoHeadList() override;

  int m_bCellEdit = 1;

 protected:
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  void OnRButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) override;

  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point);

  DECLARE_MESSAGE_MAP()
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_GRID_NO_HEAD_LIST_H_
