// CGridListCtrlEx: the list control of every pane. A report-style list view whose columns
// each carry a column trait (drawing, editing, comparing their cells), whose rows are
// coloured by a row trait, whose header is a CGridHeaderCtrl with one header trait per
// column, and whose column layout is kept by a column manager (named profiles).
//
// The grid owns what it is given: the column traits (deleted with their column and, last
// column first, with the grid), the row trait and the column manager (the previous one is
// deleted when a new one is set) and its drop target. Header traits belong to the header.
//
// Calling order of a pane: create the control as a report list (often owner data);
// SetCellMargin; InsertHiddenLabelColumn; SetRowColor or SetDefaultRowTrait; one
// InsertColumnTrait per column; SetupColumnConfig with a profile manager, which restores the
// saved layout; CreateViewListFont with the preference font size; then rows, and
// FitAllColumns(TRUE) after data arrives and after a column change.
//
// Hooks named OnDisplay... answer false here: a subclass that owns its data supplies texts,
// images, colours and fonts through them. UI thread only; workers reach a grid through
// tasks posted to the UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_LIST_CTRL_EX_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_LIST_CTRL_EX_H_

#include <memory>
#include <utility>
#include <vector>

#include "mfc/afxwin.h"
#include "mfc/collections.h"
#include "mfc/list_ctrl.h"
#include "mfc/ole_drag_drop.h"
#include "ui/grid/grid_header_ctrl.h"
#include "ui/widgets/multi_set_dialog.h"

class CGridColumnTrait;
class CGridColumnManager;
struct CGridSortMemory;
class CGridHeaderCtrlTrait;
class CGridRowTrait;
template <class Grid>
class COleDropTargetWnd;

class CGridListCtrlEx : public CListCtrl {
 public:
  CGridListCtrlEx();
  CGridListCtrlEx(const CGridListCtrlEx&) = delete;
  CGridListCtrlEx& operator=(const CGridListCtrlEx&) = delete;
  ~CGridListCtrlEx() override;

  // --- Set-up -------------------------------------------------------------------------
  void EnableHeaderMenu(BOOL bEnable) { m_bHeaderMenuEnabled = bEnable ? 1 : 0; }
  void EnableScrollFitAll(BOOL bEnable) { m_bScrollFitAll = bEnable != FALSE; }
  // Header traits are passed on to the header only after this, or once the header is
  // attached.
  void EnableHeaderFilter() { m_bHeaderAttached = 1; }
  // The factor applied to the height and width of fonts set afterwards.
  virtual void SetCellMargin(double margin);
  // Odd-row and even-row backgrounds; -1 leaves the list's own.
  void SetRowColor(COLORREF oddRow, COLORREF evenRow);
  void SetEmptyMarkupText(const CString& text) { m_EmptyMarkupText = text; }
  const CString& GetEmptyMarkupText() const { return m_EmptyMarkupText; }
  // False, changing nothing, when there are no columns or the index is not below their count.
  bool SetKeyCol(int nCol);
  int GetKeyCol() const { return m_nKeyCol; }
  virtual void SetDefaultRowTrait() {}
  // Takes ownership.
  virtual void SetDefaultRowTrait(CGridRowTrait* pRowTrait);
  // Takes ownership and restores the layout the manager keeps.
  virtual void SetupColumnConfig(CGridColumnManager* pColumnConfig);
  CGridColumnManager* GetColumnManager() const { return m_pColumnConfig.get(); }
  // 1 and nothing applied when the system draws no themes; otherwise the answer of
  // SetWindowTheme (0: the "Explorer" look took effect).
  LRESULT EnableVisualStyles(BOOL bValue);
  BOOL UsingVisualStyle() const { return m_UsingVisualStyle != 0; }
  // Whether the system's version (major in the high byte) is at least `requestVersion`.
  static bool CheckOSVersion(WORD requestVersion);

  // --- Columns ------------------------------------------------------------------------
  // Index 0, empty heading, always hidden: panes insert it before their own columns. -1
  // without a header.
  virtual int InsertHiddenLabelColumn();
  // Takes ownership of both traits (also on failure). The new index, or -1.
  virtual int InsertColumnTrait(int nCol, LPCWSTR pszColumnHeading, int nFormat, int nWidth, int nSubItem,
                                CGridColumnTrait* pTrait, CGridHeaderCtrlTrait* pHeaderTrait = nullptr);
  int GetColumnCount() const;
  CString GetColumnHeading(int nCol) const;
  BOOL SetColumnHeading(int nCol, const CString& heading);
  int GetColumnData(int nCol) const;
  int GetColumnOrder(int nCol) const;
  virtual CGridColumnTrait* GetColumnTrait(int nCol) const;
  virtual int GetColumnTraitSize() const;
  virtual CGridColumnTrait* GetCellColumnTrait(int nRow, int nCol) const;
  CGridHeaderCtrlTrait* GetHeaderCtrlTrait(int nCol);
  virtual CGridHeaderCtrl* GetGridHeaderCtrl() { return &m_HeaderCtrl; }

  virtual BOOL IsColumnVisible(int nCol) const;
  virtual BOOL IsColumnResizable(int nCol) const;
  virtual BOOL IsColumnDragable(int nCol) const;
  virtual BOOL IsColumnAlwaysVisible(int nCol) const;
  virtual BOOL IsColumnAlwaysHidden(int nCol) const;
  // The first visible column in display order, or -1.
  virtual int GetFirstVisibleColumn() const;
  // Hidden columns gather at the left; a shown one goes back after the columns of lower
  // index. False for an always-hidden column to show or an always-visible one to hide.
  virtual BOOL ShowColumn(int nCol, BOOL bShow);
  // Column -1: every column. False while the fit-columns preference is off.
  virtual BOOL SetColumnWidthAuto(int nCol = -1, BOOL bIncludeHeader = FALSE, BOOL bMaxColWidth = FALSE);
  // Fits the widths to the rows in view. Unless forced, only while the fit-columns
  // preference is on, and only growing.
  void FitAllColumns(BOOL bForce);
  void FitAllColumnsSpecail(BOOL bForce);
  virtual BOOL EnsureColumnVisible(int nCol, BOOL bPartialOK);

  // --- Rows and cells -----------------------------------------------------------------
  int GetFocusRow() const;
  void SetFocusRow(int nRow);
  BOOL IsRowSelected(int nRow) const;
  BOOL SelectRow(int nRow, BOOL bSelect);
  virtual int GetFocusCell() const { return m_FocusCell; }
  BOOL GetCellRect(int nRow, int nCol, UINT nCode, CRect& rect);
  void CellHitTest(const CPoint& pt, int& nRow, int& nCol) const;
  int GetCellImage(int nRow, int nCol) const;
  BOOL SetCellImage(int nRow, int nCol, int nImageId);
  BOOL IsCellCallback(int nRow, int nCol) const;
  BOOL IsCellEditorOpen() const { return m_pEditor != nullptr; }
  bool IsDraging() const { return m_bDragging; }
  BOOL InvalidateCell(const int& nRow, const int& nCol, BOOL bErase = TRUE);
  BOOL InvalidateRow(const int& nRow, BOOL bErase = TRUE);
  BOOL InvalidateCol(const int& nCol, BOOL bErase = TRUE);
  // Opens the cell's in-place editor; null when there is none or the parent refused.
  virtual CWnd* EditCell(int nRow, int nCol);

  // --- Fonts, language, settings ------------------------------------------------------
  // nPointSize in tenths of a point; nothing while the font-size preference is 0.
  void CreateViewListFont(int nPointSize);
  // The list draws with `logfont` scaled by the cell margin (the argument is scaled in
  // place); header and tooltips keep it unscaled.
  void SetListFont(LOGFONTW& logfont);
  virtual CFont* GetCellFont();
  void OnLangChange();
  void OnCustomSettingChange();

  // --- Sorting ------------------------------------------------------------------------
  // True when the rows were sorted and the arrow is to be shown. A stable sort of the rows
  // by the column trait's comparison of their texts: rows of equal keys keep their order.
  // Sorted again by the same column, direction and trait, the grid places only the rows
  // whose key text was set, or that were inserted, since (the order is the one a whole sort
  // would give).
  virtual bool SortColumn(int nCol, bool bAscending);
  virtual void SetSortArrow(int nCol, BOOL bAscending);
  int GetSortColumn() const { return m_SortCol; }
  bool IsSortAscending() const { return m_Ascending; }

  // --- Display hooks ------------------------------------------------------------------
  virtual bool OnDisplayCellText(int nRow, int nCol, CString& text);
  virtual bool OnDisplayCellImage(int nRow, int nCol, int& nImageId);
  virtual bool OnDisplayCellTooltip(int nRow, int nCol, CString& text);
  virtual bool OnDisplayCellTooltip(const CPoint& point) const;
  virtual bool OnDisplayCellColor(int nRow, int nCol, COLORREF& textColor, COLORREF& backColor);
  virtual bool OnDisplayCellFont(int nRow, int nCol, LOGFONTW& font);
  virtual bool OnDisplayRowColor(int nRow, COLORREF& textColor, COLORREF& backColor);
  virtual bool OnDisplayRowFont(int nRow, LOGFONTW& font);
  virtual void OnDisplayDragOverRow(int nRow);
  virtual bool OnDisplayToClipboard(int nRow, int nCol, CString& strResult);
  virtual bool OnDisplayToClipboard(int nRow, CString& strResult);
  virtual bool OnDisplayToClipboard(CString& strResult, BOOL bIncludeHeader);
  virtual bool OnDisplayToDragDrop(CString& strResult);
  virtual bool OnOwnerDataDisplayCheckbox(int nRow);
  virtual void OnOwnerDataToggleCheckBox(int nRow);
  // The first row after nStartRow (wrapping) whose text in nCol begins with `text`, any
  // case; -1 for none.
  virtual int OnKeyboardSearch(int nCol, int nStartRow, const CString& text);

  // --- Row traits ---------------------------------------------------------------------
  virtual CGridRowTrait* GetRowTrait(int nRow);

  // --- Clipboard and drag and drop ----------------------------------------------------
  virtual void OnCopyToClipboard();
  // False when the drop target could not be registered (then there is none).
  virtual bool RegisterDropTarget();
  virtual DROPEFFECT DoDragDrop(COleDataSource& source);
  virtual DROPEFFECT OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual DROPEFFECT OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
  virtual void OnDragLeave();
  virtual BOOL OnDrop(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  virtual bool OnDropSelf(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  virtual bool OnDropExternal(COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
  // Moves the selected rows to the drop row (-1: after the last); false when nothing moved.
  virtual bool MoveSelectedRows(int nDropRow);

  // While set, button presses only take the focus.
  void SuppressMouse(bool bSuppress) { m_bMouseSuppressed = bSuppress; }

 protected:
  friend class COleDropTargetWnd<CGridListCtrlEx>;
  friend class CGridColumnManagerProfile;

  // Sets a width past the guard that keeps hidden and fixed columns as they are: for the
  // grid's own showing and hiding.
  void SetColumnWidthUnchecked(int nCol, int nWidth);

  virtual int InsertColumnTrait(int nCol, CGridColumnTrait* pTrait);
  virtual void DeleteColumnTrait(int nCol);
  virtual void OnCreateStyle();
  void PreSubclassWindow() override;
  INT_PTR OnToolHitTest(CPoint point, TOOLINFOW* pTI) const override;

  // Custom draw and editing, as the traits see them.
  virtual void OnCustomDrawRow(int nRow, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult);
  virtual void OnCustomDrawCell(int nRow, int nCol, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult);
  virtual bool OnClickEditStart(int nRow, int nCol, CPoint pt);
  virtual CWnd* OnEditBegin(int nRow, int nCol);
  virtual bool OnEditComplete(int nRow, int nCol, CWnd* pEditor, LV_DISPINFO* pLVDI);

  // Context menus.
  virtual void OnContextMenuGrid(CWnd* /*pWnd*/, CPoint /*point*/) {}
  virtual void OnContextMenuHeader(CWnd* pWnd, CPoint point, int nCol);
  virtual void OnContextMenuKeyboard(CWnd* pWnd, CPoint point);
  virtual void OnContextMenuCell(CWnd* /*pWnd*/, CPoint /*point*/, int /*nRow*/, int /*nCol*/) {}
  // The header menu. Its fixed commands; the quick column picker and the profiles follow
  // at the offsets a menu layout gives.
  enum : int {
    kColumnEditorCommand = 1,
    kColumnPickerCommand = 2,
    kResetColumnsCommand = 3,
    kMultipleChoiceCommand = 4,
  };
  struct HeaderMenuLayout {
    int firstColumnCommand = 0;
    int firstProfileCommand = 0;
    int columnCount = 0;
    CStringArray profiles;
  };
  // The editor, the picker (the manager's, or the quick one of the first 7 columns),
  // "Multiple Choice", the profiles and "Reset Columns".
  void AppendHeaderMenu(CMenu& menu, int nCol, HeaderMenuLayout& layout);
  // Acts on a command of AppendHeaderMenu; false for any other. `fitAfterHide`: refit also
  // after a column was hidden, not only after one was shown.
  bool OnHeaderMenuCommand(int command, int nCol, const HeaderMenuLayout& layout, bool fitAfterHide);
  // One entry per column among the first 7 that may be hidden and shown, checked when
  // visible, with command offset + column. Answers the column trait count.
  int InternalColumnPicker(CMenu& menu, int offset);
  // One choice per column, in index order; an empty name for columns the user may not
  // show or hide, which the dialog leaves out.
  void InternalColumnPickerForMulti(std::vector<MultiSetChoice>& choices);
  // The profiles' submenu, commands from offset; answers the number of profiles.
  int InternalColumnProfileSwitcher(CMenu& menu, int offset, CStringArray& profiles);
  // The "Multiple Choice" dialog over every column; true when it was confirmed.
  virtual bool SetMultiColumn();
  void ResetColumnDefault();
  void MoveFocusCell(bool bMoveRight);
  void UpdateFocusCell(int nCol);
  void ClearMaxColsWidth();
  // Makes room in the widest-text table for a column inserted at nCol.
  void InsertMaxColWidth(int nCol);

  // Message handlers, reached through the message map by virtual calls.
  virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
  // The columns go with the window, and their traits with them.
  virtual void OnDestroy();
  virtual LRESULT OnDeleteColumn(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnInsertColumn(WPARAM wParam, LPARAM lParam);
  virtual LRESULT OnSetColumnWidth(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnItemClick(NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnItemDblClick(NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
  virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual void OnLButtonDown(UINT nFlags, CPoint point);
  virtual void OnRButtonDown(UINT nFlags, CPoint point);
  virtual void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnHeaderDividerDblClick(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnHeaderBeginResize(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnHeaderBeginDrag(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnHeaderEndResize(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnHeaderEndDrag(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnToolNeedText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
  virtual BOOL OnOwnerDataFindItem(NMHDR* pNMHDR, LRESULT* pResult);
  virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
  virtual void OnContextMenu(CWnd* pWnd, CPoint point);
  virtual void OnKillFocus(CWnd* pNewWnd);
  // Notes the list's row and text changes for the next sort.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  virtual LRESULT OnCopy(WPARAM wParam, LPARAM lParam);
  virtual BOOL OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);

  DECLARE_MESSAGE_MAP()

  bool m_bScrollFitAll = true;
  std::vector<std::unique_ptr<CGridColumnTrait>> m_ColumnTraits;
  std::unique_ptr<CGridColumnManager> m_pColumnConfig;
  std::unique_ptr<CGridRowTrait> m_pDefaultRowTrait;
  int m_FocusCell = -1;
  // Type-ahead search: the text so far, the whole second of its last key, where it ran and
  // what it found, and how often its one character was repeated.
  CString m_LastSearchString;
  long long m_LastSearchTime = 0;
  int m_LastSearchCell = -1;
  int m_LastSearchRow = -1;
  int m_RepeatSearchCount = -1;
  int m_SortCol = -1;
  bool m_Ascending = false;
  CWnd* m_pEditor = nullptr;
  int m_UsingVisualStyle = 0;
  CFont m_CellFont;
  CFont m_GridFont;
  CFont m_HeaderFont;
  double m_Margin = 1.0;
  CString m_EmptyMarkupText;
  COLORREF m_OddRowColor = static_cast<COLORREF>(-1);
  COLORREF m_EvenRowColor = static_cast<COLORREF>(-1);
  int m_nKeyCol = 0;
  CGridHeaderCtrl m_HeaderCtrl;
  int m_bHeaderAttached = 0;
  bool m_bDragging = false;
  int m_bHeaderMenuEnabled = 1;
  std::unique_ptr<COleDropTargetWnd<CGridListCtrlEx>> m_pOleDropTarget;
  bool m_bMouseSuppressed = false;
  CString m_ToolTipText;
  // Per column index, the widest cell text in pixels that FitAllColumns has seen; grows
  // with the columns.
  std::vector<int> m_MaxColsWidth;

 private:
  BOOL ColumnFlag(int nCol, int CGridColumnTrait::*flag) const;
  // False, with the focus taken, while presses only take the focus.
  bool TakeFocusForPress();
  // Whether fitting is to be skipped: unforced while the preference is off, or no columns.
  bool SkipFit(BOOL bForce) const;
  int* MaxColWidth(int nCol);
  int MeasureWidestText(CDC& dc, int nCol, int firstRow, int lastRow);
  void ShrinkForFit(CRect& saved, bool keepHeight);
  void RestoreAfterFit(const CRect& saved);
  // Marks what a list message changes of the cells a fit measures.
  void NoteCellChange(UINT message, WPARAM wParam, LPARAM lParam);
  // Reorders the rows to `order` (the old row of each new place).
  void ApplyRowOrder(const std::vector<int>& order);
  static int CALLBACK RankFunc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);

  std::unique_ptr<CGridSortMemory> m_pSortMemory;
  // What the last unforced fit measured: the rows in view, the columns and the font, and
  // the widest texts as it left them. Until a cell's text or a row changes, or any of
  // these does, a fit measures nothing again: no text can have grown.
  struct FitView {
    int firstRow = -1;
    int lastRow = -1;
    int columns = -1;
    HGDIOBJ font = nullptr;
    bool operator==(const FitView&) const = default;
  };
  FitView m_LastFitView;
  std::vector<int> m_LastFitWidths;
  bool m_bCellsChangedSinceFit = true;
  // Set once a cell took a text the parent supplies, which changes without a message.
  bool m_bCallbackTexts = false;
  // List messages being handled, so that a row change inside another is known as one.
  int m_nListMessageDepth = 0;
  static int CALLBACK MoveFunc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_LIST_CTRL_EX_H_
