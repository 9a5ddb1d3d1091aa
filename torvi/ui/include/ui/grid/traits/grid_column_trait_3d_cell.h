// Cells drawn as buttons: the text trait's colours and font inside a double 3D frame,
// raised (light edge top-left) or, pressed, sunken. Such a cell is never drawn selected or
// hot. The base of the bid/ask and price cells and of the trading cells. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_3D_CELL_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_3D_CELL_H_

#include "ui/grid/grid_column_trait_text.h"

class CDC;

class CGridColumnTrait3DCell : public CGridColumnTraitText {
 public:
  explicit CGridColumnTrait3DCell(int pressed = 0) : m_Pressed(pressed) {}
  CGridColumnTrait3DCell(const CGridColumnTrait3DCell&) = default;
  CGridColumnTrait3DCell& operator=(const CGridColumnTrait3DCell&) = default;

  static CGridColumnTrait3DCell* CreateInstance() { return new CGridColumnTrait3DCell; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 protected:
  // The double frame of the cell, sunken when pressed.
  void Draw3DFrame(CDC& dc, const CRect& rect) const;

  int m_Pressed;
};

class CGridColumnTraitPressed3DCell : public CGridColumnTrait3DCell {
 public:
  CGridColumnTraitPressed3DCell() : CGridColumnTrait3DCell(1) {}

  static CGridColumnTraitPressed3DCell* CreateInstance() { return new CGridColumnTraitPressed3DCell; }
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_3D_CELL_H_
