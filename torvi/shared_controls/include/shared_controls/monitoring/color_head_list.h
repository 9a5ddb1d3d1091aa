// CColorHeadList: the keyed list of the monitoring and administration panes. Its header is
// drawn flat in two colours (CColorHeaderCtrl); a header click sorts (while m_bHeaderSort)
// and, with the click notice on, tells the parent which column it was (WM_LIST_HEADER_CLICKED)
// and can mark that column's title in gold. Columns cannot be dragged; keys do nothing; a
// right press only selects as the plain list does. With m_bCellEdit a hand shows over the
// clickable columns' cells and a double click edits a cell in place: in list 30228 only
// columns 2 and 4, in list 30249 column 4 (elsewhere the last row), in any other list any
// cell of the last row; an accepted edit posts WM_LIST_CELL_EDITED. A context menu is first
// posted on to the parent. With m_bRowDrag its rows can be dragged. UI thread.

#ifndef TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_COLOR_HEAD_LIST_H_
#define TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_COLOR_HEAD_LIST_H_

#include <set>

#include "ui/grid/color_header_ctrl.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/types.h"

class CColorHeadList : public CGridTorviList {
  DECLARE_DYNAMIC(CColorHeadList)

 public:
  // The lists whose editable cells are fixed columns.
  static constexpr int kTeamListId = 30228;
  static constexpr int kTeamAccountsListId = 30249;

  CColorHeadList();
  ~CColorHeadList() override;

  void SetHeaderColors(const COLORREF& background, const COLORREF& text);
  // Takes the mark off the clicked column.
  void RemoveClick();
  void SetHeaderClickNotify(bool notify, bool highlight);
  void AddClickableColumn(const int& column);

  CColorHeaderCtrl& GetColorHeader() { return m_header; }
  bool IsHeaderClickNotify() const { return m_bHeaderNotify; }

  bool m_bCellEdit = true;
  int m_bRowDrag = 0;
  bool m_bGridScroll = true;
  bool m_bHeaderSort = true;

 protected:
  void PreSubclassWindow() override;
  int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnRButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnHeaderBeginDrag(UINT id, NMHDR* pNMHDR, LRESULT* pResult) override;
  BOOL OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult) override;
  BOOL OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
  void OnContextMenu(CWnd* pWnd, CPoint point) override;
  BOOL OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult) override;

  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

  DECLARE_MESSAGE_MAP()

 private:
  // Hands the list's header to the colour header, once.
  void AttachColorHeader();

  CColorHeaderCtrl m_header;
  HCURSOR m_hHandCursor = nullptr;
  int m_nHitRow = -1;
  int m_nHitCol = -1;
  std::set<int> m_setClickable;
  bool m_bHeaderNotify = false;
};

#endif  // TORVI_SHARED_CONTROLS_INCLUDE_SHARED_CONTROLS_MONITORING_COLOR_HEAD_LIST_H_
