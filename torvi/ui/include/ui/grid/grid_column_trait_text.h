// CGridColumnTraitText: the trait of almost every column. It gives the column's cells a
// text colour, a background colour and a font of their own, sorts as text or as whole
// numbers, and supplies the geometry every in-place editor opens in. The grid's per-cell
// colour (OnDisplayCellColor) wins over the column's colours. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_TRAIT_TEXT_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_TRAIT_TEXT_H_

#include "ui/grid/grid_column_trait.h"
#include "win32/gdi.h"

class CFont;

class CGridColumnTraitText : public CGridColumnTrait {
 public:
  CGridColumnTraitText() = default;
  CGridColumnTraitText(const CGridColumnTraitText& other);
  CGridColumnTraitText& operator=(const CGridColumnTraitText& other);
  ~CGridColumnTraitText() override;

  static CGridColumnTraitText* CreateInstance() { return new CGridColumnTraitText; }

  // Every cell of the column is drawn in this font, scaled by the font-size preference.
  void SetFont(const LOGFONTW* pLogFont);
  // -1 leaves a colour unset. Colours the whole column, despite the name.
  void SetRowColor(COLORREF text, COLORREF back);
  void SetSortFormatNumber(BOOL bNumber) { sortAsNumber = bNumber ? 1 : 0; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  int OnSortRows(LPCWSTR pszLeftValue, LPCWSTR pszRightValue, BOOL bAscending) override;

  // Each gives the column's own value and answers true, or answers false and leaves the
  // argument alone.
  virtual bool UpdateTextColor(COLORREF& textColor);
  virtual bool UpdateBackColor(COLORREF& backColor);
  virtual bool UpdateFont(CGridListCtrlEx& owner, int nRow, int nCol, LOGFONTW& logfont);
  // The height of a line of the grid's cell font, Latin descenders and CJK included.
  virtual int GetCellFontHeight(CGridListCtrlEx& owner);
  // The rectangle every in-place editor of the cell is created in.
  virtual CRect GetCellEditRect(CGridListCtrlEx& owner, int nRow, int nCol);

 protected:
  // The DC's font before this trait selected the cell's own, between a cell's pre-paint and
  // its post-paint; null otherwise.
  CFont* oldFont = nullptr;
  LOGFONTW font{};
  int fontSet = 0;
  COLORREF savedTextColor = static_cast<COLORREF>(-1);
  COLORREF savedBackColor = static_cast<COLORREF>(-1);
  COLORREF textColor = static_cast<COLORREF>(-1);
  COLORREF backColor = static_cast<COLORREF>(-1);
  int sortAsNumber = 0;

 private:
  // The font made for the cell being drawn.
  HFONT cellFont_ = nullptr;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_COLUMN_TRAIT_TEXT_H_
