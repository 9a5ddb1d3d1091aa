/*
 * Decides which view class fills each row of the splitter. A class put in by
 * RegisterTodayOrderList is kept in one static table and wins over the library's own. The tab asks
 * for the classes when it builds its frame, so a later registration does not change a frame
 * already made.
 */
#include "account/today_orders/today_order_list.h"

#include <array>

#include "account/filled/list_panel_down_view.h"
#include "account/market_maker/market_maker_list_view.h"
#include "account/trigger/trigger_list_view.h"
#include "account/unfilled/list_panel_up_view.h"
#include "mfc/view.h"

namespace {

// A row whose list has not joined yet: an empty view.
class CTodayOrderPlaceholderList : public CView {
  DECLARE_DYNCREATE(CTodayOrderPlaceholderList)

 protected:
  void OnDraw(CDC*) override {}
};

IMPLEMENT_DYNCREATE(CTodayOrderPlaceholderList, CView)

std::array<CRuntimeClass*, kTodayOrderRows>& Classes() {
  // Made on the first call, so a registration that runs during static initialisation finds the
  // table ready.
  static std::array<CRuntimeClass*, kTodayOrderRows> classes = {nullptr, nullptr, nullptr, nullptr};
  return classes;
}

}  // namespace

// The last call for a row wins, and null brings back the library's own list.
void RegisterTodayOrderList(TodayOrderRow row, CRuntimeClass* view_class) {
  if (row == TodayOrderRow::kUnfilled) return;
  Classes()[static_cast<std::size_t>(row)] = view_class;
}

CRuntimeClass* TodayOrderListClass(TodayOrderRow row) {
  if (row == TodayOrderRow::kUnfilled) return RUNTIME_CLASS(CListPanelUpView);
  CRuntimeClass* registered = Classes()[static_cast<std::size_t>(row)];
  if (registered) return registered;
  // The three lists are this library's own; a registered class stands in for one.
  switch (row) {
    case TodayOrderRow::kFilled:
      return RUNTIME_CLASS(CListPanelDownView);
    case TodayOrderRow::kTrigger:
      return RUNTIME_CLASS(CTriggerListView);
    case TodayOrderRow::kMarketMaker:
      return RUNTIME_CLASS(CMarketMakerListView);
    default:
      return RUNTIME_CLASS(CTodayOrderPlaceholderList);
  }
}
