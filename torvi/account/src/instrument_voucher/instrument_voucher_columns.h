// What the instrument voucher grids share beside the cash voucher panes' helpers
// (cash_voucher/cash_voucher_columns.h): a column's built-in heading, format and width, and
// the 3D cell of the quantity columns, drawn only where the cell has text. Each call makes a
// new trait, which the list owns once inserted. UI thread.
#ifndef ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_COLUMNS_H_
#define ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_COLUMNS_H_

#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_3d_cell.h"
#include "win32/listview.h"

class CGridColumnTrait;

// A 3D cell drawn as its base draws it only where the cell has text; an empty cell is left
// to the list's plain drawing (the withdrawal column of a deposit, and the reverse).
template <class Base>
class CGridColumnTrait3DNoEmptyStringCell : public Base {
 public:
  static CGridColumnTrait3DNoEmptyStringCell* CreateInstance() { return new CGridColumnTrait3DNoEmptyStringCell; }
  ~CGridColumnTrait3DNoEmptyStringCell() override = default;

  void OnCustomDraw(CGridListCtrlEx& owner, NMLVCUSTOMDRAW* pLVCD, LRESULT* pResult) override {
    const int row = static_cast<int>(pLVCD->nmcd.dwItemSpec);
    if (!owner.GetItemText(row, pLVCD->iSubItem).IsEmpty()) Base::OnCustomDraw(owner, pLVCD, pResult);
  }
};

namespace account {

struct InstrumentVoucherColumn {
  const char16_t* heading;
  int format;
  int width;
};

// The withdrawal (pink) or deposit (light blue) quantity cell: black text in a pressed 3D
// cell, drawn only where the cell has text.
CGridColumnTrait* InstrumentVoucherQuantityCell(bool withdrawal);

}  // namespace account

#endif  // ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_COLUMNS_H_
