// CGridColumnTrait: what a grid column is and does. The grid (CGridListCtrlEx) attaches one
// trait to each of its columns; the trait carries the column's state flags, which the grid
// and its column manager read and write, and the hooks through which the column draws,
// edits and compares its cells. Every hook does nothing here.
//
// Traits are made on the heap (CreateInstance) and owned by the grid from InsertColumnTrait
// on; the grid deletes them with their column. Plain objects, used on the UI thread only.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_TRAIT_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_TRAIT_H_

#include "mfc/geometry.h"
#include "win32/types.h"

class CGridListCtrlEx;
class CGridColumnTraitVisitor;
class CWnd;
struct NMLVCUSTOMDRAW;

class CGridColumnTrait {
 public:
  CGridColumnTrait() = default;
  CGridColumnTrait(const CGridColumnTrait&) = default;
  CGridColumnTrait& operator=(const CGridColumnTrait&) = default;
  virtual ~CGridColumnTrait() = default;

  static CGridColumnTrait* CreateInstance() { return new CGridColumnTrait; }

  virtual void OnColumnInserted(CGridListCtrlEx& owner, int nCol);
  virtual void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult);
  // Whether a click at `pt` on the cell may open the editor.
  virtual bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt);
  // The cell's in-place editor, or null when the column edits nothing.
  virtual CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol);
  virtual void OnEditEnd();
  // Negative when the left text sorts first, positive when it sorts after, 0 when equal.
  virtual int OnSortRows(LPCWSTR pszLeftValue, LPCWSTR pszRightValue, BOOL bAscending);
  virtual void Accept(CGridColumnTraitVisitor& visitor);

  // The column's state, set by panes before the trait is inserted and kept by the grid.
  int visible = 1;
  // The width saved when the column was hidden, given back when it is shown.
  int widthBeforeHide = 0;
  // The column's own index while it is hidden.
  int positionBeforeHide = -1;
  int alwaysHidden = 0;
  int alwaysVisible = 0;
  int sortable = 1;
  int editable = 1;
  // Set: a click counts as an edit request only on a real cell.
  int editNeedsCell = 1;
  int resizable = 1;
  int draggable = 1;
  // Copied with the trait; read by nothing here.
  int spareValue = 0;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_TRAIT_H_
