// The cells of an account's margin value sheet (the balance pane's grid of a name column and
// one value column per market):
//
//   CGridColumnTraitProperty  the names: bold Calibri on light grey, 11 points for English and
//     9 for the Chinese interfaces, scaled by the pane's font size (85 is unscaled).
//   CGridColumnTraitValue     the values on the column's background: the part after the
//     decimal point in a smaller font, bottom-aligned; the colour callback's 1 gives the
//     price-down colour, its -1 the price-up colour in rows 4 and 5. Row 0 carries the fold
//     triangle (pointing left while expanded, right while folded); a folded column shows no
//     text. The owner reads and writes the public members directly.
//
// Both draw at the cell's item-and-subitem pre-paint, inside a raised double frame. Made with
// new and owned by the list from InsertColumnTrait on. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_PROPERTY_VALUE_CELLS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_PROPERTY_VALUE_CELLS_H_

#include "mfc/c_string.h"
#include "mfc/gdi_objects.h"
#include "ui/grid/grid_column_trait_text.h"

class CGridColumnTraitProperty : public CGridColumnTraitText {
 public:
  explicit CGridColumnTraitProperty(const int& language);
  ~CGridColumnTraitProperty() override;

  void SetLang(const int& language) { m_bLargeFont = language == 0; }
  // The pane's font size; -1 draws unscaled. The fonts are made again before the next drawing.
  void SetFontSize(int size);

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  // The cell width that shows the whole text as the cell draws it, in the font it draws with.
  int DrawnWidth(CDC& dc, const CString& text);

  // The point sizes of the large and the small font for a font size (-1: 11 and 9).
  static int LargePoints(int size);
  static int SmallPoints(int size);

 private:
  CFont m_LargeFont;
  CFont m_SmallFont;
  bool m_bLargeFont;
  int m_nSize = -1;
  bool m_bRebuildFonts = true;

  void MakeFonts(CDC& dc);
};

class CGridColumnTraitValue : public CGridColumnTraitText {
 public:
  // (row, column, spare, context): 1 the price-down colour, -1 the price-up colour (rows 4
  // and 5 of columns 1 to 3), anything else the list's.
  using ColourCallback = int (*)(unsigned row, int column, int* spare, void* context);

  CGridColumnTraitValue(void* context, ColourCallback colour);
  ~CGridColumnTraitValue() override;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  // The cell width that shows the whole text of a row as the cell draws it while expanded:
  // in its fonts, with the fold triangle's room in row 0.
  int DrawnWidth(CGridListCtrlEx& owner, CDC& dc, int row, const CString& text);

  COLORREF m_Background = RGB(255, 255, 255);
  bool m_bExpanded = true;
  // The fold triangle's bounds in the list's client coordinates, for the owner's hit test.
  RECT m_TriangleRect{};
  // Set by the owner when the list's font changes.
  bool m_bFontsStale = true;

 private:
  void RebuildFonts(CGridListCtrlEx& owner);
  void DrawTriangle(CDC& dc, const CRect& rect);
  void DrawValueText(CDC& dc, const CString& text, const CRect& rect);

  ColourCallback m_Colour;
  void* m_pContext;
  int m_nSpare = 0;
  CBrush m_TriangleBrush;
  POINT m_Triangle[3]{};
  CFont m_SmallFont;
  CFont m_DecimalsFont;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_PROPERTY_VALUE_CELLS_H_
