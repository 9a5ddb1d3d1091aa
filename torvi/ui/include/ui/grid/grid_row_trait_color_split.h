// CGridRowTraitColorSplit: two alternating row backgrounds, and nothing unless both are set.
// UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_COLOR_SPLIT_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_COLOR_SPLIT_H_

#include "ui/grid/grid_row_trait_text.h"

class CGridRowTraitColorSplit : public CGridRowTraitText {
 public:
  CGridRowTraitColorSplit() = default;

  void SetRowBkColor(COLORREF odd, COLORREF even);
  bool UpdateBackColor(int nRow, COLORREF& backColor) override;

 protected:
  COLORREF m_OddBackColor = static_cast<COLORREF>(-1);
  COLORREF m_EvenBackColor = static_cast<COLORREF>(-1);
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_COLOR_SPLIT_H_
