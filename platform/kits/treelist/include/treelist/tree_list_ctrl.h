// CTreeListCtrl: a tree whose rows carry a text per column, under a header.
//
// The tree hangs from a hidden root (GetRootItem, TLI_ROOT); every node shown is a
// descendant of it whose ancestors are all expanded. Rows are drawn one by one: the
// control fills the row's background (the node's m_crBkColor, else the control's), then
// calls DrawItemText for each cell with the control's font and text colour selected, and
// draws the grid lines and the expand buttons. A derived class draws cells its own way by
// overriding DrawItemText; the base version draws the selected look and the text with the
// column's format.
//
// The user selects one row with the mouse or the arrow keys (TVN_SELCHANGED to the parent,
// with the new node or null when a click on empty space clears the selection) and opens or
// closes a node with its button, a double click or + / - (TVN_ITEMEXPANDED). Dragging a
// header divider sets the column's width within its limits. WM_PRINTCLIENT paints the rows
// into the DC it carries, as WM_PAINT would. The window class "TreeListCtrl"
// is registered when the library loads, so dialog templates can name it. On the control's
// thread.

#ifndef PLATFORM_KITS_TREELIST_INCLUDE_TREELIST_TREE_LIST_CTRL_H_
#define PLATFORM_KITS_TREELIST_INCLUDE_TREELIST_TREE_LIST_CTRL_H_

#include <unordered_set>
#include <vector>

#include "mfc/afxwin.h"
#include "mfc/header_ctrl.h"
#include "treelist/tree_list_item.h"
#include "win32/treeview.h"

#define TREELIST_CLASSW u"TreeListCtrl"

// Places of InsertItem: under the hidden root, and last, first or in text order among the
// parent's children (any other value names the sibling to insert after).
#define TLI_ROOT (reinterpret_cast<CTreeListItem*>(static_cast<ULONG_PTR>(0xFFFF0001u)))
#define TLI_LAST (reinterpret_cast<CTreeListItem*>(static_cast<ULONG_PTR>(0xFFFF0002u)))
#define TLI_FIRST (reinterpret_cast<CTreeListItem*>(static_cast<ULONG_PTR>(0xFFFF0003u)))
#define TLI_SORT (reinterpret_cast<CTreeListItem*>(static_cast<ULONG_PTR>(0xFFFF0004u)))

// Expand codes.
#define TLE_EXPAND 0
#define TLE_COLLAPSE 1
#define TLE_TOGGLE 2

// SetStyle bits; other bits are kept and mean nothing here.
#define TLC_TREELIST 0x00000001u       // column 0 shows the tree: indented by level
#define TLC_HEADER 0x00000004u         // the header is shown
#define TLC_HGRID 0x00000080u          // a line under every row
#define TLC_VGRID 0x00000100u          // a line right of every cell
#define TLC_BUTTON 0x00000800u         // a node with children shows an expand button
#define TLC_SHOWSELALWAYS 0x00008000u  // the selection shows without the focus too
#define TLC_HOTTRACK 0x00010000u       // the row under the mouse shows in the hot colour

// Column format bits; without a vertical bit the text is centred vertically.
#define TLF_TEXTALIGN_LEFT 0x00000100u
#define TLF_TEXTALIGN_RIGHT 0x00000200u
#define TLF_TEXTALIGN_CENTER 0x00000400u
#define TLF_TEXTALIGN_TOP 0x00000800u
#define TLF_TEXTALIGN_BOTTOM 0x00001000u

// SetColumnWidth: the widest of the heading and the column's texts.
#define TLSCW_AUTOSIZE_USEHEADER (-2)

// The record of TVN_SELCHANGED and TVN_ITEMEXPANDED.
struct NMTREELIST {
  NMHDR hdr;
  // The newly selected node (null: none) or the node opened or closed.
  CTreeListItem* pItem;
  // The column clicked, -1 for a key.
  int iCol;
};
using LPNMTREELIST = NMTREELIST*;

class CTreeListCtrl : public CWnd {
  DECLARE_DYNCREATE(CTreeListCtrl)

 public:
  CTreeListCtrl();
  ~CTreeListCtrl() override;

  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
  // Every creation ends here; the header is added once the window exists.
  using CWnd::CreateEx;
  BOOL CreateEx(DWORD dwExStyle, LPCWSTR lpszClassName, LPCWSTR lpszWindowName, DWORD dwStyle, int x, int y, int nWidth,
                int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam = nullptr) override;

  // Looks. Each answers the previous value.
  using CWnd::SetFont;
  // The rows' and the header's font; FALSE when it cannot be made.
  BOOL SetFont(const LOGFONTW& logFont);
  int SetItemHeight(int nHeight);
  int GetItemHeight() const;
  COLORREF SetHeaderTxtColor(COLORREF crColor);
  COLORREF SetHeaderBkGndColor(COLORREF crColor);
  // Background images are not supported: `nImage` must be -1 (else CLR_INVALID, no change).
  COLORREF SetBkColor(COLORREF crColor, int nImage = -1);
  COLORREF GetBkColor() const { return m_crBkColor; }
  COLORREF GetTextColor() const { return m_crTextColor; }
  DWORD SetStyle(DWORD dwStyle);

  // Columns. Column images are not supported: `nImage` must be -1. `nMin` and `nMax`
  // limit the width (0: no limit). Answers the new column's index, -1 on failure.
  int InsertColumn(LPCWSTR lpszHeading, DWORD dwFormat = TLF_TEXTALIGN_LEFT, int nWidth = 0, int nImage = -1,
                   int nMin = 0, int nMax = 0);
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  // TLSCW_AUTOSIZE_USEHEADER sizes the column to its heading and texts; FALSE for a
  // column that does not exist or another negative width.
  BOOL SetColumnWidth(int nColumn, int nWidth, int nMin = 0, int nMax = 0);
  int GetColumnWidth(int nColumn) const;
  BOOL SetColumnText(int nColumn, LPCWSTR lpszHeading);
  // Whether the user may edit the column's cells (kept; the control edits nothing itself).
  BOOL SetColumnModify(int nColumn, BOOL bModify);
  BOOL GetColumnModify(int nColumn) const;

  // Items. InsertItem answers the new node, null for a parent or sibling not in the tree.
  CTreeListItem* InsertItem(LPCWSTR lpszText, CTreeListItem* pParent = TLI_ROOT,
                            CTreeListItem* pInsertAfter = TLI_LAST);
  BOOL DeleteAllItems();
  CTreeListItem* GetRootItem() { return &m_root; }
  BOOL SetItemText(CTreeListItem* pItem, LPCWSTR lpszText, int nColumn = 0);
  CString GetItemText(CTreeListItem* pItem, int nColumn = 0) const;
  BOOL SetItemData(CTreeListItem* pItem, DWORD_PTR dwData);
  DWORD_PTR GetItemData(CTreeListItem* pItem) const;
  BOOL Expand(CTreeListItem* pItem, int nCode);
  int GetSelectedCount() const { return m_pSelected != nullptr ? 1 : 0; }
  CTreeListItem* GetSelectedItem() const { return m_pSelected; }

 protected:
  // Draws one cell: `rcItem` the cell, `rcText` the room for its text.
  virtual void DrawItemText(CDC* pDC, CRect rcItem, CRect rcText, CTreeListItem* pItem, int nCol);

  void PreSubclassWindow() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

 private:
  struct Column {
    CString heading;
    DWORD format = TLF_TEXTALIGN_LEFT;
    int width = 0;
    int minWidth = 0;
    int maxWidth = 0;
    BOOL modify = FALSE;
  };

  // Setting up and geometry.
  void EnsureHeader();
  void SyncHeaderItem(int nColumn);
  int LineHeight() const;
  int HeaderHeight() const;
  int RowHeight() const;
  CFont* RowFont() const;
  void Layout();
  void UpdateScrollBars();
  int VisibleRowCount() const;
  int TotalWidth() const;
  int Indent(const CTreeListItem* pItem) const;
  CRect ButtonRect(const CTreeListItem* pItem, int nTop) const;
  int ClampWidth(const Column& column, int nWidth) const;
  int AutoWidth(int nColumn);
  bool Contains(const CTreeListItem* pItem) const;
  static bool HasChildren(const CTreeListItem* pItem) { return pItem->m_pChild != nullptr; }
  // The shown rows, from the first.
  std::vector<CTreeListItem*> Rows() const;
  // Drops the nodes below `pItem` from the set of live nodes.
  void ForgetNodes(const CTreeListItem* pItem);

  // Painting.
  void Paint(CDC& dc);
  void PaintRow(CDC& dc, CTreeListItem* pItem, int nTop);
  void PaintHeaderItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
  UINT TextFormat(int nColumn) const;

  // Input.
  void OnClick(CPoint point, bool bDouble);
  void OnKey(UINT nChar);
  void OnScroll(int nBar, UINT nCode);
  void Select(CTreeListItem* pItem, int nColumn);
  void Toggle(CTreeListItem* pItem);
  void Notify(UINT nCode, CTreeListItem* pItem, int nColumn);
  CTreeListItem* RowAt(CPoint point, int* pColumn) const;

  CTreeListItem m_root;
  // Every node of the tree but the root: a node handed in is checked against it.
  std::unordered_set<const CTreeListItem*> m_nodes;
  std::vector<Column> m_columns;
  CHeaderCtrl m_header;
  CFont m_font;
  int m_nItemHeight = 0;
  DWORD m_dwStyle = TLC_TREELIST | TLC_HEADER | TLC_BUTTON;
  COLORREF m_crBkColor;
  COLORREF m_crTextColor;
  COLORREF m_crHeaderText;
  COLORREF m_crHeaderBack;
  CTreeListItem* m_pSelected = nullptr;
  CTreeListItem* m_pHot = nullptr;
  int m_nTopRow = 0;
  int m_nScrollX = 0;
  bool m_bCreating = false;
  bool m_bSettingHeader = false;
  bool m_bLayingOut = false;
};

#endif  // PLATFORM_KITS_TREELIST_INCLUDE_TREELIST_TREE_LIST_CTRL_H_
