// What the instrument voucher grids share beside the cash voucher panes' helpers
// (cash_voucher/cash_voucher_columns.h): a column's built-in heading, format and width, and
// the 3D cell of the quantity columns, drawn only where the cell has text. Each call makes a
// new trait, which the list owns once inserted. UI thread.

#ifndef TORVI_ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_COLUMNS_H_
#define TORVI_ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_COLUMNS_H_

#include <functional>

#include <boost/shared_ptr.hpp>

#include "mfc/c_string.h"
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

class CGridColumnRowColorStrategy;
class CMultipurposeGridListCtrl;
class InstrumentVoucher;

namespace account {

// What a column of an instrument voucher grid shows.
enum class InstrumentVoucherField {
  kApproveButton,
  kRejectButton,
  kVoucherNo,
  kStatus,
  kAccountId,
  kAccountName,
  kStockCode,
  kWithdrawal,
  kDeposit,
  kRequestBy,
  kDate,
  kApprovedBy,
  kApprovedAt,
  kDetails,
  kRemark,
};

// The cell a column draws with: the grid's plain text cell, a text cell, the status cell in
// the status colours, or a quantity's 3D cell (the withdrawal's pink, the deposit's blue).
// The buttons' cells are their pane's own.
enum class InstrumentVoucherCell { kPlain, kText, kStatus, kQuantity, kButton };

struct InstrumentVoucherColumn {
  const char16_t* heading;
  int format;
  int width;
  InstrumentVoucherField field;
  InstrumentVoucherCell cell;
  // A header filter over the column's distinct texts.
  bool filter;
};

// The withdrawal (pink) or deposit (light blue) quantity cell: black text in a pressed 3D
// cell, drawn only where the cell has text.
CGridColumnTrait* InstrumentVoucherQuantityCell(bool withdrawal);

// Columns 1 to `count` of the table, after the hidden label column; the status cells take
// their colours from `status`, the button columns the traits `button` makes for them.
void InsertInstrumentVoucherColumns(CMultipurposeGridListCtrl& list, const InstrumentVoucherColumn* columns, int count,
                                    const boost::shared_ptr<CGridColumnRowColorStrategy>& status,
                                    const std::function<CGridColumnTrait*(InstrumentVoucherField)>& button = {});

// The voucher's text of a field; empty for the buttons, whose captions are their pane's.
CString InstrumentVoucherCellText(const InstrumentVoucher& voucher, InstrumentVoucherField field);

}  // namespace account

#endif  // TORVI_ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_COLUMNS_H_
