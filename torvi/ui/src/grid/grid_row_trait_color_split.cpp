#include "ui/grid/grid_row_trait_color_split.h"

void CGridRowTraitColorSplit::SetRowBkColor(COLORREF odd, COLORREF even) {
  m_OddBackColor = odd;
  m_EvenBackColor = even;
}

bool CGridRowTraitColorSplit::UpdateBackColor(int nRow, COLORREF& backColor) {
  const COLORREF unset = static_cast<COLORREF>(-1);
  if (m_OddBackColor == unset || m_EvenBackColor == unset) return false;
  backColor = nRow % 2 != 0 ? m_OddBackColor : m_EvenBackColor;
  return true;
}
