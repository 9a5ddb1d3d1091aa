// The approve and reject cells of the approval list: WidgetModule's button over its 3D
// string cell, drawn raised only while its text is longer than one character (a row that no
// longer waits shows a plain, empty cell) and running its command on a click, and the
// command that asks for confirmation and hands the row to the pane. Owned by the grid once
// inserted. UI thread.

#ifndef TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_APPROVAL_BUTTON_CELLS_H_
#define TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_APPROVAL_BUTTON_CELLS_H_

#include <boost/shared_ptr.hpp>

#include "ui/grid/traits/grid_column_trait_3d_string_cell.h"

class CSplitOrderApprovalPane;

// The button cell over the 3D string cell: its command runs for a row whose cell shows a
// caption.
class CGridColumnSplitOrderHandleBtnTrait
    : public CGridColumnTrait3DStringCell<CGridColumnTraitButton<CGridColumnTrait3DCell>> {
 public:
  static CGridColumnSplitOrderHandleBtnTrait* CreateInstance() { return new CGridColumnSplitOrderHandleBtnTrait; }
};

class CSplitOrderHandleGridButtonCommand : public CGridColumnButtonCommand {
 public:
  CSplitOrderHandleGridButtonCommand(CSplitOrderApprovalPane* pane, bool approve)
      : m_pPane(pane), m_bApprove(approve) {}

  // Nothing for a row that is not waiting; else the confirmation, and on CONFIRM the pane's
  // HandleSplitOrder.
  void Execute(CGridListCtrlEx& grid, int row) override;

 private:
  CSplitOrderApprovalPane* m_pPane;
  bool m_bApprove;
};

#endif  // TORVI_CHILD_ORDER_INCLUDE_CHILD_ORDER_SPLIT_APPROVAL_BUTTON_CELLS_H_
