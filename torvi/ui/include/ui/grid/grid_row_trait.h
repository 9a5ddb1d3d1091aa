// CGridRowTrait: what colours a grid's rows. The grid hands every custom-draw stage of a
// row and of each of its cells to the row trait of the row before the column trait draws
// the cell. Does nothing here. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_H_
#define TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_H_

#include "win32/types.h"

class CGridListCtrlEx;
struct NMLVCUSTOMDRAW;

class CGridRowTraitVisitor {
 public:
  virtual ~CGridRowTraitVisitor() = default;
};

class CGridRowTrait {
 public:
  virtual ~CGridRowTrait() = default;
  virtual void OnCustomDraw(CGridListCtrlEx& /*owner*/, NMLVCUSTOMDRAW* /*pLVCD*/, LRESULT* /*pResult*/) {}
  virtual void Accept(CGridRowTraitVisitor& /*visitor*/) {}
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_GRID_ROW_TRAIT_H_
