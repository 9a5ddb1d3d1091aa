/*
 * Carries out a click on an APPROVE or REJECT button cell. The row must still exist and be pending
 * before the user is asked, and anything but OK ends the command with nothing sent.
 */
#include "credit_signoff/credit_approve_button_cells.h"

#include "credit_signoff/credit_signoff_pane.h"
#include "module/credit_signoff_ids.h"
#include "module/credit_signoff_module_handle.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/widgets/trv_message_box.h"

void CAECreditOrderHandleGridButtonCommand::Execute(CGridListCtrlEx& grid, int row) {
  if (m_pControl == nullptr || (m_nAction != 1 && m_nAction != 2)) return;
  const auto item = m_pControl->GetItemAt(row);
  if (!item || !item->IsPendingCredit()) return;
  using namespace credit_signoff_ids;
  const bool approve = m_nAction == 1;
  const CString title = credit_signoff::LoadText(approve ? kApproveTitleText : kRejectTitleText);
  const CString question = credit_signoff::LoadText(approve ? kApproveQuestionText : kRejectQuestionText);
  if (TrvMessageBox(grid.GetParent(), title.GetString(), question.GetString(), nullptr, CSize(230, 100),
                    kTrvMessageBoxConfirm, TRUE) != IDOK) {
    return;
  }
  // GetItemAt gives a const row while ApproveOrReject takes one it may change, so a clone is
  // passed. A decision from the grid carries no comment.
  m_pControl->ApproveOrReject(item->Clone(), m_nAction, CString());
}
