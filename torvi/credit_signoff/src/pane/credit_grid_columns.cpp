#include "pane/credit_grid_columns.h"

#include <string>
#include <string_view>

#include "credit_signoff/credit_order_item.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_state_filter.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/traits/grid_column_trait_3d_cell.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "mfc/wnd.h"
#include "win32/window_position.h"

namespace credit_columns {

namespace {

using Item = boost::shared_ptr<CAECreditOrderItem>;

template <class Enum>
CGridHeaderCtrlTrait* StateFilter(int (CAECreditOrderItem::*state)() const,
                                  CString (CAECreditOrderItem::*text)() const) {
  return CGridHeaderCtrlTraitStateFilter<CAECreditOrderItem, Enum>::CreateInstance(
      [state](Item row) { return static_cast<Enum>(row ? ((*row).*state)() : 0); },
      [text](Item row) { return row ? ((*row).*text)() : CString(); });
}

template <class Base>
CGridColumnTrait* Coloured(boost::shared_ptr<CGridColumnRowColorStrategy> strategy) {
  auto* trait = CGridColumnTraitStrategyRowColor<Base>::CreateInstance(strategy);
  LOGFONTW font = HeavyArial();
  trait->SetFont(&font);
  return trait;
}

}  // namespace

LOGFONTW HeavyArial() {
  LOGFONTW font{};
  font.lfHeight = 14;
  font.lfWeight = 900;
  std::char_traits<char16_t>::copy(font.lfFaceName, u"Arial", 6);
  return font;
}

CGridColumnTrait* ColouredCell(boost::shared_ptr<CGridColumnRowColorStrategy> strategy, bool pressed) {
  if (pressed) return Coloured<CGridColumnTraitPressed3DCell>(strategy);
  return Coloured<CGridColumnTraitText>(strategy);
}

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
  for (int column = 1; column <= last && !rest.empty(); ++column) {
    const std::size_t bar = rest.find(u'|');
    const std::u16string_view segment = rest.substr(0, bar);
    rest.remove_prefix(bar == std::u16string_view::npos ? rest.size() : bar + 1);
    if (segment.empty()) break;
    list.SetColumnHeading(column, segment == u" " ? CString() : CString(segment));
  }
}

void FitListToPane(CWnd& pane, CWnd& list) {
  if (list.GetSafeHwnd() == nullptr) return;
  CRect place;
  list.GetWindowRect(&place);
  pane.ScreenToClient(&place);
  CRect client;
  pane.GetClientRect(&client);
  list.SetWindowPos(nullptr, 0, 0, client.right - place.left, client.bottom - place.top,
                    SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace credit_columns
