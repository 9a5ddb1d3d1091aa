// CGridWithHdrList: the grid of the market-making panel's legs (and of lists like it): a
// CGridTorviList whose header is drawn flat in two colours (CColorHeaderCtrl), whose cells
// are edited in place where the list chooses, and which shows a hand over chosen columns.
//
// It takes no keys (the selection never moves by keyboard), no right button and no header
// drags. A left click on column 1 of another list than the legs (3378) edits that cell; in
// the legs the grid's own click handling runs, but not on the row past the last. A double
// click on column 3 edits it; one on column 2 posts 6895 to the parent, wParam the list's
// control ID, lParam the row in the low word and 2 in the high word, and the parent answers
// with the symbol picker. All mouse handling stops while the list is disabled or not
// clickable. On the UI thread.

#ifndef TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_GRID_WITH_HDR_LIST_H_
#define TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_GRID_WITH_HDR_LIST_H_

#include <set>

#include "ui/grid/color_header_ctrl.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/types.h"

class CGridWithHdrList : public CGridTorviList {
  DECLARE_DYNAMIC(CGridWithHdrList)

 public:
  // The control ID of the market-making panel's legs list.
  static constexpr int kLegsListId = 3378;

  CGridWithHdrList();
  ~CGridWithHdrList() override;

  void AddHandColumn(int column) { m_handColumns.insert(column); }
  void SetHeaderColors(COLORREF background, COLORREF text);
  void SetGridEnabled(bool enabled) { m_bEnabled = enabled ? 1 : 0; }
  void SetClickable(bool clickable) { m_bClickable = clickable ? 1 : 0; }
  CColorHeaderCtrl& GetColorHeader() { return m_colorHeader; }
  // The cell the mouse was last over (-1 when none).
  int GetHitRow() const { return m_nHitRow; }
  int GetHitColumn() const { return m_nHitColumn; }

 protected:
  void PreSubclassWindow() override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnRButtonDown(UINT nFlags, CPoint point) override;
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnHeaderBeginDrag(UINT id, NMHDR* pNMHDR, LRESULT* pResult) override;
  BOOL OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) override;

  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

  DECLARE_MESSAGE_MAP()

 private:
  bool MouseHandled() const { return m_bEnabled != 0 && m_bClickable != 0; }

  CColorHeaderCtrl m_colorHeader;
  std::set<int> m_handColumns;
  int m_nHitRow = -1;
  int m_nHitColumn = -1;
  HCURSOR m_hHand = nullptr;
  int m_bEnabled = 1;
  int m_bClickable = 1;
};

#endif  // TORVI_ORDER_TICKET_INCLUDE_ORDER_TICKET_GRID_WITH_HDR_LIST_H_
