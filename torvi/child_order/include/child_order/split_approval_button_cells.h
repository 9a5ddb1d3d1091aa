// The approve and reject cells of the approval list: a text cell drawn as a raised 3D cell
// only while its text is longer than one character (a row that no longer waits shows a
// plain, empty cell), the button trait over it that runs its command on a click, and the
// command that asks for confirmation and hands the row to the pane. Owned by the grid once
// inserted. UI thread.
#ifndef CHILD_ORDER_SPLIT_APPROVAL_BUTTON_CELLS_H_
#define CHILD_ORDER_SPLIT_APPROVAL_BUTTON_CELLS_H_

#include <boost/shared_ptr.hpp>

#include "ui/grid/traits/grid_column_trait_3d_cell.h"
#include "ui/grid/traits/grid_column_trait_multi_button.h"

class CSplitOrderApprovalPane;

class CGridColumnTrait3DStringCell : public CGridColumnTrait3DCell {
 public:
  CGridColumnTrait3DStringCell() : CGridColumnTrait3DCell(0) {}

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override;
  bool OnClickEditStart(CGridListCtrlEx&, int, int, CPoint) override { return true; }
  CWnd* OnEditBegin(CGridListCtrlEx&, int, int) override { return nullptr; }
};

class CGridColumnSplitOrderHandleBtnTrait : public CGridColumnTrait3DStringCell {
 public:
  static CGridColumnSplitOrderHandleBtnTrait* CreateInstance() { return new CGridColumnSplitOrderHandleBtnTrait; }

  void SetCommand(boost::shared_ptr<CGridColumnButtonCommand> command) { m_Command = command; }
  // Runs the command for the row; opens no editor.
  CWnd* OnEditBegin(CGridListCtrlEx& owner, int nRow, int nCol) override;

 private:
  boost::shared_ptr<CGridColumnButtonCommand> m_Command;
};

class CSplitOrderHandleGridButtonCommand : public CGridColumnButtonCommand {
 public:
  CSplitOrderHandleGridButtonCommand(CSplitOrderApprovalPane* pane, bool approve) : m_pPane(pane), m_bApprove(approve) {}

  // Nothing for a row that is not waiting; else the confirmation, and on CONFIRM the pane's
  // HandleSplitOrder.
  void Execute(CGridListCtrlEx& grid, int row) override;

 private:
  CSplitOrderApprovalPane* m_pPane;
  bool m_bApprove;
};

#endif  // CHILD_ORDER_SPLIT_APPROVAL_BUTTON_CELLS_H_
