// CGridRowTraitXP: the row trait of most grids. With the themed Explorer look it draws
// exactly like CGridRowTraitText; without it, it also repaints the background behind cell
// images so that a selected or hot row looks whole. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_XP_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_XP_H_

#include "ui/grid/grid_row_trait_text.h"

class CGridRowTraitXP : public CGridRowTraitText {
 public:
  static CGridRowTraitXP* CreateInstance() { return new CGridRowTraitXP; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;

 protected:
  CGridRowTraitXP() = default;

 private:
  void PaintImageBackground(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD);
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_XP_H_
