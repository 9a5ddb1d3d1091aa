// The form-like grid lists of the client information view: a click never selects a row, a
// marked column shows the hand cursor, and cells are edited in place only while the view
// has switched editing on. Mouse moves give no hot tracking.
//
//   CGridHeaderList  with a two-colour header (SetHeaderColors) whose items cannot be
//     dragged. By control id: 1135 posts 4904 (wParam the row) for a click on a column after
//     column 1, even while editing is off; 1101 and 1103 take the grid's own click handling
//     (1101 not on the row past the last); any other list edits column 1 on a click. A
//     double-click edits any column after column 2. An accepted edit sets the text, fits
//     the column and posts 6914.
//   CGridNoSelList   the grid's own header. A click lets the column's trait react (a status
//     cell opens its pop-up); a double-click edits columns 2 and 4; an accepted edit sets
//     the text and posts 4624. With the double-click report on, a double-click on row 0,
//     column 2 or 4, edits in place when the first row is editable, and otherwise posts
//     4625 in edit mode and 4626 out of it, whether or not editing is on.
//
// Both also keep an editable flag (on at first), which the view switches off while it shows
// no account: a list that is not editable edits nothing and shows no hand, whatever its
// edit mode or edit switch (4625 then becomes 4626).
//
// The messages go to the list's parent: wParam the list's control id, lParam the row in the
// low word and the column in the high word (6914, 4624; 4625 and 4626 carry the column
// alone, in the high word). UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_HEADER_LISTS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_HEADER_LISTS_H_

#include <set>

#include "ui/grid/color_header_ctrl.h"
#include "ui/grid/grid_torvi_list.h"
#include "win32/message.h"

inline constexpr UINT WM_CLIENT_INFO_CELL_EDITED = WM_USER + 3600;
inline constexpr UINT WM_CLIENT_INFO_FIRST_ROW_EDIT = WM_USER + 3601;
inline constexpr UINT WM_CLIENT_INFO_FIRST_ROW_VIEW = WM_USER + 3602;
inline constexpr UINT WM_ASSOCIATED_CLIENT_CLICKED = WM_USER + 3880;
inline constexpr UINT WM_HEADER_LIST_CELL_EDITED = WM_USER + 5890;

class CGridHeaderList : public CGridTorviList {
  DECLARE_DYNAMIC(CGridHeaderList)

 public:
  static constexpr int kLoginChannelAddList = 1101;
  static constexpr int kLoginChannelList = 1103;
  static constexpr int kAssociatedClientList = 1135;

  CGridHeaderList();
  ~CGridHeaderList() override;

  void AddClickableColumn(const int& column) { m_ClickableColumns.insert(column); }
  void SetEditEnabled(int enabled) { m_nEditEnabled = enabled; }
  int GetEditEnabled() const { return m_nEditEnabled; }
  void SetEditable(bool editable) { m_bEditable = editable; }
  bool IsEditable() const { return m_bEditable; }
  void SetHeaderColors(const DWORD& background, const DWORD& text);
  CColorHeaderCtrl& GetColorHeader() { return m_ColorHeader; }

 protected:
  void PreSubclassWindow() override;
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnHeaderBeginDrag(UINT id, NMHDR* pNMHDR, LRESULT* pResult) override;
  BOOL OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  CColorHeaderCtrl m_ColorHeader;
  POINT m_CursorPoint{};
  HCURSOR m_hHand = nullptr;
  int m_nHitRow = -1;
  int m_nHitColumn = -1;
  std::set<int> m_ClickableColumns;
  int m_nEditEnabled = 0;
  bool m_bEditable = true;
};

class CGridNoSelList : public CGridTorviList {
  DECLARE_DYNAMIC(CGridNoSelList)

 public:
  CGridNoSelList();
  ~CGridNoSelList() override;

  void AddClickableColumn(const int& column) { m_ClickableColumns.insert(column); }
  void SetEditMode(int mode) { m_nEditMode = mode; }
  int GetEditMode() const { return m_nEditMode; }
  void SetFirstRowEditable(bool editable) { m_bFirstRowEditable = editable; }
  bool IsFirstRowEditable() const { return m_bFirstRowEditable; }
  void SetEditable(bool editable) { m_bEditable = editable; }
  bool IsEditable() const { return m_bEditable; }
  // Off at first: row 0 then behaves as any other row.
  void SetDoubleClickReport(bool report) { m_bDoubleClickReport = report; }

 protected:
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  BOOL OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point) override;
  void OnMouseMove(UINT nFlags, CPoint point);
  BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
  DECLARE_MESSAGE_MAP()

 private:
  POINT m_CursorPoint{};
  HCURSOR m_hHand = nullptr;
  int m_nHitRow = -1;
  int m_nHitColumn = -1;
  std::set<int> m_ClickableColumns;
  int m_nEditMode = 0;
  bool m_bFirstRowEditable = false;
  bool m_bDoubleClickReport = false;
  bool m_bEditable = true;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_HEADER_LISTS_H_
