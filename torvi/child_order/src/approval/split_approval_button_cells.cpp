/*
 * Carries out a click on a split row's approve or reject button: it takes the row from the pane,
 * asks the user to confirm, and passes a confirmed decision back to the pane.
 */
#include "child_order/split_approval_button_cells.h"

#include "child_order/split_order_approval_pane.h"
#include "child_order/split_texts.h"
#include "module/child_order_ids.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/listview.h"

void CSplitOrderHandleGridButtonCommand::Execute(CGridListCtrlEx& grid, int row) {
  if (m_pPane == nullptr) return;
  const auto item = m_pPane->GetSplitOrderApprovalItem(row);
  if (!item || !item->IsWaiting()) return;
  using namespace child_order_ids;
  const CString title = LoadResText(m_bApprove ? kApproveTitleText : kRejectTitleText);
  const CString question = LoadResText(m_bApprove ? kApproveQuestionText : kRejectQuestionText);
  if (TrvMessageBox(grid.GetParent(), title.GetString(), question.GetString(), nullptr, CSize(230, 100),
                    kTrvMessageBoxConfirm, TRUE) != IDOK) {
    return;
  }
  // The item was taken before the box opened, so the answer goes to the request the user saw even
  // if the row number has since moved to another.
  m_pPane->HandleSplitOrder(item, m_bApprove);
}
