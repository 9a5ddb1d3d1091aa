// What the instrument voucher grids share beside the cash voucher panes' helpers
// (cash_voucher/cash_voucher_columns.h): a column's built-in heading, format and width, and
// the 3D cell of the quantity columns. Each call makes a new trait, which the list owns once
// inserted. UI thread.
#ifndef ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_COLUMNS_H_
#define ACCOUNT_SRC_INSTRUMENT_VOUCHER_INSTRUMENT_VOUCHER_COLUMNS_H_

class CGridColumnTrait;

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
