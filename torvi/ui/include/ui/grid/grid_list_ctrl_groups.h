// CGridListCtrlGroups: the grid list with list-view groups. Rows can be grouped by the
// text of a column (GroupByColumn: one group per distinct text, in the order the texts
// first occur); a sort in group view regroups by the sort column and orders the groups by
// their headers, rows keeping their order inside a group. Groups collapse and expand on a
// double click of their header and from the background menu, whole groups can be checked
// from the group's menu, and the header menu offers "Group by:" and "Disable grouping".
//
// Group states (collapse, footer, subtitle, task, title image) need group view on and the
// system at version 6.0 or later; without them those operations do nothing and answer
// false. The group menus are in English on every language. The keyed trading grid
// (CGridTorviList) derives from this class. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_LIST_CTRL_GROUPS_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_LIST_CTRL_GROUPS_H_

#include <functional>

#include "ui/grid/grid_list_ctrl_ex.h"

class CGridListCtrlGroups : public CGridListCtrlEx {
 public:
  CGridListCtrlGroups();

  // The list's answer (the group's index, or -1).
  virtual LRESULT InsertGroupHeader(int nIndex, int nGroupId, const CString& strHeader, DWORD dwState = 0,
                                    DWORD dwAlign = 0);
  virtual CString GetGroupHeader(int nGroupId);
  virtual int GetRowGroupId(int nRow);
  virtual BOOL SetRowGroupId(int nRow, int nGroupId);
  // The ID of the group whose header is under the point (client coordinates), or -1.
  virtual int GroupHitTest(const CPoint& point);
  // False, with group view off, when the list has no rows.
  virtual BOOL GroupByColumn(int nCol);
  virtual void DeleteEntireGroup(int nGroupId);
  virtual BOOL IsGroupStateEnabled();
  virtual void CheckEntireGroup(int nGroupId, bool bChecked);
  virtual BOOL HasGroupState(int nGroupId, DWORD dwState);
  virtual BOOL SetGroupState(int nGroupId, DWORD dwState);
  virtual void CollapseAllGroups();
  virtual void ExpandAllGroups();
  virtual BOOL SetGroupFooter(int nGroupId, const CString& footer, DWORD dwAlign);
  virtual BOOL SetGroupTask(int nGroupId, const CString& task);
  virtual BOOL SetGroupSubtitle(int nGroupId, const CString& subtitle);
  virtual BOOL SetGroupTitleImage(int nGroupId, int nImage, const CString& topDescription,
                                  const CString& bottomDescription);
  // The group of a row whose group is asked for; false here.
  virtual bool OnDisplayCellGroup(int nRow, int nCol, int& nGroupId);
  virtual void OnContextMenuGroup(CWnd* pWnd, CPoint point, int nGroupId);
  using CGridListCtrlEx::MoveSelectedRows;
  // Puts the selected rows into the group and moves them to the drop row; false for an
  // owner-data list, a group of -1 or no selection.
  virtual bool MoveSelectedRows(int nGroupId, int nDropRow);

  BOOL SetGroupHeader(int nGroupId, const CString& header);
  // The position of the group among the runs of equal group IDs in row order; -1 with
  // group view off.
  int GetGroupIndexByGroupId(int nGroupId);

 protected:
  bool SortColumn(int nCol, bool bAscending) override;
  bool OnDropSelf(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point) override;
  void OnContextMenuGrid(CWnd* pWnd, CPoint point) override;
  void OnContextMenuHeader(CWnd* pWnd, CPoint point, int nCol) override;
  BOOL OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnContextMenu(CWnd* pWnd, CPoint point) override;
  virtual BOOL OnGroupTaskClick(NMHDR* pNMHDR, LRESULT* pResult);
  virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
  virtual BOOL OnGetEmptyMarkup(NMHDR* pNMHDR, LRESULT* pResult);
  virtual void OnPaint();
  DECLARE_MESSAGE_MAP()

  // Removes the groups and turns group view off, keeping the rows in view where they were.
  void DisableGrouping();
  // With group states: sets the group's fields `mask` names, `place` putting the text in.
  BOOL SetGroupText(int nGroupId, UINT mask, const CString& text,
                    const std::function<void(LVGROUP&, LPWSTR, int)>& place);

  // Kept for derived grids; nothing here reads it.
  int m_GroupCol = -1;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_LIST_CTRL_GROUPS_H_
