/*
 * Builds the grid columns of the voucher lists from a table and supplies the text of their cells.
 * InsertInstrumentVoucherColumns turns each table entry into a trait, an optional header filter
 * and an optional sorter, and hands them to the list. InstrumentVoucherCellText maps the same
 * field values to a voucher's texts, so a column's field links its look with its content.
 */
#include "instrument_voucher/instrument_voucher_columns.h"

#include "account/instrument_voucher/instrument_voucher.h"
#include "account_record_text.h"
#include "cash_voucher/cash_voucher_columns.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/grid_sorter.h"
#include "ui/grid/multipurpose_grid_list_ctrl.h"
#include "win32/gdi.h"

namespace account {

CGridColumnTrait* InstrumentVoucherQuantityCell(bool withdrawal) {
  auto* trait = CGridColumnTrait3DNoEmptyStringCell<CGridColumnTraitPressed3DCell>::CreateInstance();
  trait->SetRowColor(RGB(0, 0, 0), withdrawal ? RGB(255, 192, 203) : RGB(153, 204, 255));
  return trait;
}

void InsertInstrumentVoucherColumns(CMultipurposeGridListCtrl& list, const InstrumentVoucherColumn* columns, int count,
                                    const boost::shared_ptr<CGridColumnRowColorStrategy>& status,
                                    const std::function<CGridColumnTrait*(InstrumentVoucherField)>& button) {
  // Grid columns count from 1 because the label column holds 0, while the table counts from 0:
  // with a count of 3, columns 1, 2 and 3 read entries 0, 1 and 2. The table must hold at least
  // `count` entries.
  for (int column = 1; column <= count; ++column) {
    const InstrumentVoucherColumn& setup = columns[column - 1];
    // What stays null is passed on as null, so a plain column brings no trait and only quantity
    // columns bring a sorter.
    CGridColumnTrait* trait = nullptr;
    CGridSorter* sorter = nullptr;
    switch (setup.cell) {
      case InstrumentVoucherCell::kPlain:
        break;
      case InstrumentVoucherCell::kText:
        trait = new CGridColumnTraitText;
        break;
      case InstrumentVoucherCell::kStatus:
        trait = CashVoucherStatusCell(status);
        break;
      case InstrumentVoucherCell::kQuantity:
        // A quantity column with a field other than kWithdrawal gets the deposit's blue.
        trait = InstrumentVoucherQuantityCell(setup.field == InstrumentVoucherField::kWithdrawal);
        sorter = CGridSorterPrice::CreateInstance();
        break;
      case InstrumentVoucherCell::kButton:
        // `button` is empty by default, and calling an empty std::function would throw.
        if (button) trait = button(setup.field);
        break;
    }
    CGridHeaderCtrlTrait* header = setup.filter ? CGridHeaderCtrlTraitTypeFilter::CreateInstance() : nullptr;
    list.InsertColumnTrait(column, setup.heading, setup.format, setup.width, column - 1, trait, header, sorter);
  }
}

CString InstrumentVoucherCellText(const InstrumentVoucher& voucher, InstrumentVoucherField field) {
  switch (field) {
    case InstrumentVoucherField::kVoucherNo:
      return WideOf(voucher.GetVoucherNo());
    case InstrumentVoucherField::kStatus:
      return voucher.GetStatusText();
    case InstrumentVoucherField::kAccountId:
      return WideOf(voucher.GetAccountID());
    case InstrumentVoucherField::kAccountName:
      return WideOf(voucher.GetAccountName());
    case InstrumentVoucherField::kStockCode:
      return WideOf(voucher.GetSymbolNo());
    case InstrumentVoucherField::kWithdrawal:
      return WideOf(voucher.GetWithdrawalText());
    case InstrumentVoucherField::kDeposit:
      return WideOf(voucher.GetDepositText());
    case InstrumentVoucherField::kRequestBy:
      return WideOf(voucher.GetRequestBy());
    case InstrumentVoucherField::kDate:
      return WideOf(voucher.GetDateText());
    case InstrumentVoucherField::kApprovedBy:
      return WideOf(voucher.GetApprovalUserID());
    case InstrumentVoucherField::kApprovedAt:
      return WideOf(voucher.GetApprovalDateText());
    case InstrumentVoucherField::kDetails:
      return WideOf(voucher.GetDetailsText());
    case InstrumentVoucherField::kRemark:
      return voucher.GetRemark();
    case InstrumentVoucherField::kApproveButton:
    case InstrumentVoucherField::kRejectButton:
      return CString();
  }
  // Reached only by a value outside the enumeration; with no default case, the compiler can warn
  // when a new field is not handled.
  return CString();
}

}  // namespace account
