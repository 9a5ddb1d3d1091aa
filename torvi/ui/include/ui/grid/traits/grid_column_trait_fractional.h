// A column of fraction prices ("98.5 3/8"), drawn with DrawFractionText in the column's
// font and a smaller one at eight tenths of its height, on the row's background, aligned as
// the heading is. The column's text colour wins over the grid's row colour. A column whose
// trait has no font set shows its cells empty. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_FRACTIONAL_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_FRACTIONAL_H_

#include "ui/grid/grid_column_trait_text.h"

class CGridColumnTraitFractional : public CGridColumnTraitText {
 public:
  CGridColumnTraitFractional() = default;
  CGridColumnTraitFractional(const CGridColumnTraitFractional&) = default;
  CGridColumnTraitFractional& operator=(const CGridColumnTraitFractional&) = default;

  static CGridColumnTraitFractional* CreateInstance() { return new CGridColumnTraitFractional; }

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  using CGridColumnTraitText::UpdateTextColor;
  // The row's text colour; here the column's own when it has one.
  virtual bool UpdateTextColor(int nRow, COLORREF& color);
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_FRACTIONAL_H_
