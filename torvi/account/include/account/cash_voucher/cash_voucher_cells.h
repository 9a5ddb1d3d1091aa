// The cells of the cash voucher lists: the 3D string and button cells of WidgetModule
// (ui/grid/traits/grid_column_trait_3d_string_cell.h), and
//
//   CCashVoucherHandleGridColumnButtonCommand
//                                       the approve (1) or reject (0) cell's command: the
//                                       confirmation and decision of the voucher command
//
// Owned by the grid once inserted; the commands are shared with the trait. UI thread.

#ifndef TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_CELLS_H_
#define TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_CELLS_H_

#include <boost/shared_ptr.hpp>

#include "ui/grid/traits/grid_column_trait_3d_string_cell.h"

class CCashVoucherCmd;

class CCashVoucherHandleGridColumnButtonCommand : public CGridColumnButtonCommand {
 public:
  CCashVoucherHandleGridColumnButtonCommand(int approve, CCashVoucherCmd* command)
      : m_nApprove(approve), m_pCommand(command) {}

  // The command's confirmation and decision for the row; it acts only on a pending voucher.
  void Execute(CGridListCtrlEx& grid, int row) override;

 private:
  int m_nApprove;
  CCashVoucherCmd* m_pCommand;
};

#endif  // TORVI_ACCOUNT_INCLUDE_ACCOUNT_CASH_VOUCHER_CASH_VOUCHER_CELLS_H_
