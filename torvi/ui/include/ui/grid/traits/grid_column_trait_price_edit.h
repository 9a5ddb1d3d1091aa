// A price column edited in a numeric edit over the cell. The pane supplies the price and
// the number of decimals of each cell (both are needed before the column can be edited)
// and is called with (row, value) when the user typed a price and accepted it; the cell
// text is the pane's to change. While an editor is open the pane may change its decimals
// (OnChangeFractionalDigitCount). Owned by the grid once inserted. UI thread.

#ifndef TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_PRICE_EDIT_H_
#define TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_PRICE_EDIT_H_

#include <boost/function.hpp>

#include "ui/grid/traits/grid_column_trait_edit.h"

class COXNumericEdit;
class CGridEditorOXNumericEdit;

class CGridColumnTraitPriceEdit : public CGridColumnTraitEdit {
 public:
  CGridColumnTraitPriceEdit() = default;
  CGridColumnTraitPriceEdit(const CGridColumnTraitPriceEdit& other);
  CGridColumnTraitPriceEdit& operator=(const CGridColumnTraitPriceEdit& other);
  ~CGridColumnTraitPriceEdit() override;

  static CGridColumnTraitPriceEdit* CreateInstance() { return new CGridColumnTraitPriceEdit; }

  void SetEditEventFunc(boost::function<void(int, double)> handler) { m_EditEvent = handler; }
  void SetGetPriceFunc(boost::function<double(int, int)> getter) { m_GetPrice = getter; }
  void SetFractionalDigitCountFunc(boost::function<int(int, int)> getter) { m_GetFractionalDigitCount = getter; }
  // Applies the cell's decimals to the open editor again.
  void OnChangeFractionalDigitCount(int nRow, int nCol);

  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override;
  virtual COXNumericEdit* CreatePriceEdit(CGridListCtrlEx& owner, int nRow, int nCol, const CRect& rect);

 private:
  CGridEditorOXNumericEdit* m_pEditor = nullptr;
  boost::function<void(int, double)> m_EditEvent;
  boost::function<double(int, int)> m_GetPrice;
  boost::function<int(int, int)> m_GetFractionalDigitCount;
};

#endif  // TORVI_UI_INCLUDE_UI_GRID_TRAITS_GRID_COLUMN_TRAIT_PRICE_EDIT_H_
