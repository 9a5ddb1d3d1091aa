// CGridRowTraitText: row colours (one for every row, another for odd rows), the grid's row
// font, and the focus rectangle of the focused row or focus cell. The grid's own row colours
// (OnDisplayRowColor, its odd and even backgrounds) win over the trait's. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_TEXT_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_TEXT_H_

#include "ui/grid/grid_row_trait.h"

class CFont;

class CGridRowTraitText : public CGridRowTrait {
 public:
  CGridRowTraitText() = default;
  CGridRowTraitText(const CGridRowTraitText& other);
  CGridRowTraitText& operator=(const CGridRowTraitText& other);
  ~CGridRowTraitText() override;

  // -1 leaves a colour unset.
  void SetRowColor(COLORREF text, COLORREF back);
  void SetAltRowColor(COLORREF text, COLORREF back);

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

  // The colour for the row: the alternate one for odd rows when set, else the plain one when
  // set. Answers whether a colour was given.
  virtual bool UpdateTextColor(int nRow, COLORREF& textColor);
  virtual bool UpdateBackColor(int nRow, COLORREF& backColor);

 protected:
  CFont* m_pOldFont = nullptr;
  int m_FontAllocated = 0;
  COLORREF m_TextColor = static_cast<COLORREF>(-1);
  COLORREF m_BackColor = static_cast<COLORREF>(-1);
  COLORREF m_AltTextColor = static_cast<COLORREF>(-1);
  COLORREF m_AltBackColor = static_cast<COLORREF>(-1);

 private:
  void RecomputeColors(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult);
  void OnItemPrePaint(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult);
  void OnItemPostPaint(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD);

  // The row font made for the row being drawn, deleted at its post-paint.
  HFONT m_RowFont = nullptr;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_TEXT_H_
