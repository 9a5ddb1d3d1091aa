// The approve and reject cells of the credit approval list: the widget library's button
// over its 3D string cell, drawn raised only while it shows a caption (a row that is not
// pending shows a plain, empty cell) and running its command on a click; and the command,
// which asks for confirmation and hands the row to the pane's controller with an empty
// comment. Owned by the grid once inserted. UI thread.

#ifndef TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_APPROVE_BUTTON_CELLS_H_
#define TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_APPROVE_BUTTON_CELLS_H_

#include "ui/grid/traits/grid_column_trait_3d_string_cell.h"

class CCreditOrderControl;

class CGridColumnAECreditAPProveBtnTrait
    : public CGridColumnTrait3DStringCell<CGridColumnTraitButton<CGridColumnTrait3DCell>> {
 public:
  static CGridColumnAECreditAPProveBtnTrait* CreateInstance() { return new CGridColumnAECreditAPProveBtnTrait; }
};

class CAECreditOrderHandleGridButtonCommand : public CGridColumnButtonCommand {
 public:
  CAECreditOrderHandleGridButtonCommand(CCreditOrderControl* control, int action)
      : m_pControl(control), m_nAction(action) {}

  // Nothing for a row that is not pending or another action; else the confirmation, and on
  // CONFIRM the controller's ApproveOrReject.
  void Execute(CGridListCtrlEx& grid, int row) override;

 private:
  CCreditOrderControl* m_pControl;
  int m_nAction;
};

#endif  // TORVI_CREDIT_SIGNOFF_INCLUDE_CREDIT_SIGNOFF_CREDIT_APPROVE_BUTTON_CELLS_H_
