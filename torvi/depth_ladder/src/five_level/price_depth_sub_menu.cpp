/*
 * Turns a price picked in a grid into a call on the host's IMaster, and does nothing unless the
 * handler, the grid and the master are all present.
 */
#include "five_level/price_depth_sub_menu.h"

#include "common_api/i_master.h"
#include "depth_ladder/depth_ladder_exports.h"
#include "five_level/price_depth_cmd_handler.h"
#include "five_level/price_depth_list_view.h"
#include "ui/grid/grid_list_ctrl_ex.h"

void CPriceDepthPriceSubMenuCmdHandle::DoCommand(CGridListCtrlEx* grid, int row, int, double price) {
  IMaster* master = DepthLadderModule::GetMaster();
  if (m_pHandler == nullptr || grid == nullptr || master == nullptr) return;
  const CString account = m_pHandler->GetClientCode();
  // The symbol is read from the even row of a pair: row 7 gives 7 - 1 = 6 and row 6 stays 6, so
  // either row finds it.
  const CString symbol = grid->GetItemText(row - row % 2, CPriceDepthRightPartFormView::kSymbolColumn);
  const unsigned quantity = m_pHandler->GetQty();
  if (account.IsEmpty()) {
    master->CreateAdvOrderDlg(account.GetString(), symbol.GetString(), price, -1);
    return;
  }
  master->EnterOrder(account.GetString(), symbol.GetString(), m_pHandler->GetTPlusStatus(), price, quantity, m_nBuy,
                     m_pHandler->IsConfirmOrder(), 0, CString());
}
