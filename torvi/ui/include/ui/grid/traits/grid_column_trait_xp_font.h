// Cells in a fixed bold 9-point "Arial", left (alignment 0, 5 pixels in), centred (1) or
// right (2, 5 pixels in); a selected row in the highlight colour with white text, whatever
// the row colours, otherwise on the row's background. The font is made at the first draw
// and kept; a copy makes its own.
//
//   CGridColumnTraitXpFont      drawn so always
//   CGridColumnTraitXpFontEdit  drawn so unless plainDraw is set (then as a text column),
//                               and edited in an edit box of at most `limit` characters (0:
//                               the control's maximum) that only the pane opens (EditCell):
//                               a click never does
//
// The alignment, the limit and plainDraw are set by the pane after creation. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_XP_FONT_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_XP_FONT_H_

#include "ui/grid/traits/grid_column_trait_edit.h"
#include "ui/grid/traits/trait_font.h"

class CGridColumnTraitXpFont : public CGridColumnTraitText {
 public:
  static CGridColumnTraitXpFont* CreateInstance() { return new CGridColumnTraitXpFont; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

  int alignment = 0;

 private:
  CGridTraitFont m_Font;
};

class CGridColumnTraitXpFontEdit : public CGridColumnTraitEdit {
 public:
  static CGridColumnTraitXpFontEdit* CreateInstance() { return new CGridColumnTraitXpFontEdit; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx& owner, int nRow, int nCol, CPoint pt) override;
  CEdit* CreateEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect) override;

  int alignment = 1;
  int limit = 0;
  int plainDraw = 0;

 private:
  CGridTraitFont m_Font;
};

// The XP drawing both traits share: at an item pre-paint, draws the cell in `font` and
// skips the list's drawing.
void DrawXpFontCell(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult, int alignment,
                    CGridTraitFont& font);

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_XP_FONT_H_
