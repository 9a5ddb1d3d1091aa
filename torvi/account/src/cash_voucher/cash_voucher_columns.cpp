#include "cash_voucher/cash_voucher_columns.h"

#include <string>

#include "account/cash_voucher/cash_voucher_cells.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"

namespace account {

LOGFONTW CashVoucherHeavyFont() {
  LOGFONTW font{};
  font.lfHeight = 14;
  font.lfWeight = 900;
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  return font;
}

CGridColumnTrait* CashVoucherAmountCell(COLORREF back) {
  auto* trait = CGridColumnTrait3DStringCell<CGridColumnTraitPressed3DCell>::CreateInstance();
  trait->SetRowColor(RGB(0, 0, 0), back);
  return trait;
}

CGridHeaderCtrlTrait* CashVoucherDateFilter(const COleDateTime& (CCashVoucherItem::*getter)() const, bool with_time) {
  auto* creator = new CGridHeaderTraitDateTimeExTaskCreator<CCashVoucherItem>(
      [getter](boost::shared_ptr<CCashVoucherItem> voucher) { return voucher ? ((*voucher).*getter)() : COleDateTime(); });
  if (with_time) return CGridHeaderCtrlTraitDateTimeFilter::CreateInstance(creator);
  return CGridHeaderCtrlTraitDateFilter::CreateInstance(creator);
}

void SetCashVoucherHeadings(CGridListCtrlEx& list, const CString& headings, int columns) {
  if (headings.IsEmpty()) return;
  int position = 0;
  for (int column = 1; column <= columns; ++column) {
    CString token = headings.Tokenize(u"|", position);
    if (token == u" ") token.Empty();
    list.SetColumnHeading(column, token);
    if (position < 0) break;
  }
}

}  // namespace account
