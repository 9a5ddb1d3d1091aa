#include "instrument_voucher/instrument_voucher_columns.h"

#include "win32/gdi.h"

namespace account {

CGridColumnTrait* InstrumentVoucherQuantityCell(bool withdrawal) {
  auto* trait = CGridColumnTrait3DNoEmptyStringCell<CGridColumnTraitPressed3DCell>::CreateInstance();
  trait->SetRowColor(RGB(0, 0, 0), withdrawal ? RGB(255, 192, 203) : RGB(153, 204, 255));
  return trait;
}

}  // namespace account
