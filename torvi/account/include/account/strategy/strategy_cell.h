// CGridColumnTraitStrategyCell: the Strategy column of the strategy position tab. It draws as
// the covered-quantity cell (pink, raised; the edited row white on blue, sunken) and a click
// opens the strategy pick list (CListPopup of the six numbers 5 to 0) with its top-left
// corner on the cell's top-right corner. Before it opens, 6349 (WM_USER + 0x14CD) goes to
// the grid's parent with the row, and the value callback is asked for the row's strategy: a
// negative answer opens nothing. A pick sends 3624 to the grid's parent (list_popup.h); a
// click elsewhere closes the list and clears the marking.
//
// Owned by the grid once inserted; the pick list is made on the first edit and lives with
// the trait. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_CELL_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_CELL_H_

#include <memory>

#include "ui/grid/grid_column_trait_text.h"

class CListPopup;

class CGridColumnTraitStrategyCell : public CGridColumnTraitText {
 public:
  // Sets `*value` to the strategy of the edited row, or -1.
  using ValueCallback = void (*)(void* owner, int* value);
  static constexpr COLORREF kPickListColour = 0xCBC0FF;

  CGridColumnTraitStrategyCell(void* owner, ValueCallback value);
  CGridColumnTraitStrategyCell(const CGridColumnTraitStrategyCell&) = delete;
  CGridColumnTraitStrategyCell& operator=(const CGridColumnTraitStrategyCell&) = delete;
  ~CGridColumnTraitStrategyCell() override;

  void OnColumnInserted(CGridListCtrlEx&, int) override {}
  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;
  void OnEditEnd() override {}

  int GetEditRow() const { return m_nEditRow; }
  // Null before the first edit.
  CListPopup* GetPopup() const { return m_pPopup.get(); }

 private:
  int m_nEditRow = -1;
  std::unique_ptr<CListPopup> m_pPopup;
  ValueCallback m_fnValue;
  void* m_pOwner;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_STRATEGY_STRATEGY_CELL_H_
