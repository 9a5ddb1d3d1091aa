// Columns edited in an edit box over the cell. The box takes the column's alignment (a
// centred or right-aligned heading), the grid's cell font, a 4-pixel left margin (none in
// column 0), and opens on the cell's text, all of it selected.
//
//   CGridColumnTraitEdit       the box tells the grid, which stores the text in the cell
//   CGridColumnTraitEditEx     the box calls the pane's handler with (row, text); the cell
//                              text is the pane's to change
//   CGridColumnTraitLimitEdit  an amount: digits only, opened without its "," grouping ("0"
//                              for an empty cell), told back with two decimals
//
// Owned by the grid once inserted. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_EDIT_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_EDIT_H_

#include <boost/function.hpp>

#include "mfc/c_string.h"
#include "ui/grid/grid_column_trait_text.h"
#include "win32/controls.h"
#include "win32/window.h"

class CEdit;
class CGridEditorText;

class CGridColumnTraitEdit : public CGridColumnTraitText {
 public:
  CGridColumnTraitEdit() = default;
  CGridColumnTraitEdit(const CGridColumnTraitEdit&) = default;
  CGridColumnTraitEdit& operator=(const CGridColumnTraitEdit&) = default;

  static CGridColumnTraitEdit* CreateInstance() { return new CGridColumnTraitEdit; }

  void SetStyle(DWORD dwStyle) { m_EditStyle = dwStyle; }
  DWORD GetStyle() const { return m_EditStyle; }
  void SetLimitText(int nMaxLength) { m_EditMaxLength = nMaxLength; }

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  virtual CEdit* CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect);

  // The edit style with the alignment of the column's heading.
  static DWORD AlignedStyle(CGridListCtrlEx& owner, int nCol, DWORD dwStyle);
  // The grid's cell font and the margins of a cell editor in column nCol.
  static void ApplyCellLook(CGridListCtrlEx& owner, CEdit& edit, int nCol);

 protected:
  // Creates the window of `editor` in the rectangle with the trait's style and the cell
  // look; null (the editor deleted) when the window cannot be made.
  CEdit* CreateEditor(CGridEditorText* editor, CGridListCtrlEx& owner, int nCol, const CRect& rect);

  DWORD m_EditStyle = WS_BORDER | ES_AUTOHSCROLL | ES_NOHIDESEL;
  int m_EditMaxLength = 50;
};

class CGridColumnTraitEditEx : public CGridColumnTraitEdit {
 public:
  static CGridColumnTraitEditEx* CreateInstance() { return new CGridColumnTraitEditEx; }

  void SetEditHandleFunc(boost::function<void(int, const CString&)> handler) { m_Handler = handler; }
  CEdit* CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) override;

 private:
  boost::function<void(int, const CString&)> m_Handler;
};

class CGridColumnTraitLimitEdit : public CGridColumnTraitEdit {
 public:
  static CGridColumnTraitLimitEdit* CreateInstance() { return new CGridColumnTraitLimitEdit; }

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  CEdit* CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) override;

  // The longest text the box takes; 0, the initial value, is the control's maximum.
  int m_nLimit = 0;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_EDIT_H_
