/*
 * Builds the header filters and headings for the credit lists. The filters hold small callbacks
 * that read a value from a row through a member pointer, and each callback also copes with an
 * empty row. ApplyHeadings cuts one text into column headings.
 */
#include "pane/credit_grid_columns.h"

#include <string_view>

#include "credit_signoff/credit_order_item.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_state_filter.h"
#include "ui/grid/grid_list_ctrl_ex.h"

namespace credit_columns {

namespace {

using Item = boost::shared_ptr<CAECreditOrderItem>;

// `state` gives the value to filter by and `text` its label, so one template serves status, action
// and side. An empty row counts as state 0 with an empty label.
template <class Enum>
CGridHeaderCtrlTrait* StateFilter(int (CAECreditOrderItem::*state)() const,
                                  CString (CAECreditOrderItem::*text)() const) {
  return CGridHeaderCtrlTraitStateFilter<CAECreditOrderItem, Enum>::CreateInstance(
      [state](Item row) { return static_cast<Enum>(row ? ((*row).*state)() : 0); },
      [text](Item row) { return row ? ((*row).*text)() : CString(); });
}

}  // namespace

CGridHeaderCtrlTrait* CreditStatusFilter() {
  return StateFilter<CAECreditOrderItem::CreditStatus_type>(&CAECreditOrderItem::GetCreditStatus,
                                                            &CAECreditOrderItem::GetCreditStatusText);
}

CGridHeaderCtrlTrait* ActionFilter() {
  return StateFilter<CAECreditOrderItem::typeCreditOrderAction>(&CAECreditOrderItem::GetCreditOrderAction,
                                                                &CAECreditOrderItem::GetActionText);
}

CGridHeaderCtrlTrait* SideFilter() {
  return StateFilter<int>(&CAECreditOrderItem::GetBuySell, &CAECreditOrderItem::GetBuySellText);
}

CGridHeaderCtrlTrait* DateTimeFilter(const COleDateTime& (CAECreditOrderItem::*getter)() const) {
  auto* creator =
      new CGridHeaderTraitDateTimeExTaskCreator<CAECreditOrderItem>([getter](Item row) -> const COleDateTime& {
        // The callback returns a reference, so the value for an empty row must outlive the call; a
        // local would dangle. Its status is invalid, so it cannot pass for a real date.
        static const COleDateTime kNone = [] {
          COleDateTime none;
          none.SetStatus(COleDateTime::invalid);
          return none;
        }();
        return row ? ((*row).*getter)() : kNone;
      });
  return CGridHeaderCtrlTraitDateTimeFilter::CreateInstance(creator);
}

void ApplyHeadings(CGridListCtrlEx& list, const CString& text, int last) {
  std::u16string_view rest(text.GetString(), static_cast<std::size_t>(text.GetLength()));
  // "A| |B" names column 1 A, blanks column 2 and names column 3 B. "A||B" sets column 1 and
  // stops, leaving the other headings as they were.
  for (int column = 1; column <= last && !rest.empty(); ++column) {
    const std::size_t bar = rest.find(u'|');
    const std::u16string_view segment = rest.substr(0, bar);
    // The last segment has no bar after it, so the rest is used up and the loop ends.
    rest.remove_prefix(bar == std::u16string_view::npos ? rest.size() : bar + 1);
    if (segment.empty()) break;
    list.SetColumnHeading(column, segment == u" " ? CString() : CString(segment));
  }
}

}  // namespace credit_columns
