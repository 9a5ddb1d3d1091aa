// CGridRowTrait: what colours a grid's rows. The grid hands every custom-draw stage of a
// row and of each of its cells to the row trait of the row before the column trait draws
// the cell. Does nothing here. UI thread.
#pragma once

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
