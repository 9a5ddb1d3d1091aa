/*
 * Runs the right-click menu and the cancel, amend, release and inactivate actions that
 * CTriggerListView inherits. The selection tests tell which actions are on offer; cancelling and
 * status changes then test each order again before it goes to the order operator. What differs by
 * list is left to the derived view, such as IsAmendable, ChangeOrderStatus and AmendOrder. A menu
 * command works on the right-clicked order or on the whole selection, depending on the command.
 */
#include "account/today_orders/waiting_order_list_view.h"

#include <vector>

#include "mfc/menu.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/order_details_seam.h"
#include "today_orders/today_list_helpers.h"
#include "today_orders/waiting_list_rules.h"
#include "ui/widgets/trv_message_box.h"

namespace waiting_rules = account::waiting_lists;

CWaitingOrderListView::CWaitingOrderListView(WPARAM list, ModeOfDocument mode)
    : CTodayOrderListView(kGridId, list, mode) {}

CWaitingOrderListView::~CWaitingOrderListView() = default;

// Tests of the selection --------------------------------------------------------------------

CWaitingOrderListView::OrderRow CWaitingOrderListView::FirstSelectedOrder() const {
  // With nothing selected this gives an empty OrderRow, which callers must test before they
  // dereference it.
  const std::vector<OrderRow> orders = SelectedOrders();
  return orders.empty() ? OrderRow() : orders.front();
}

// One order of the user's own is enough, and its status is not looked at here: CancelOrders drops
// the finished ones by status. An empty selection gives false.
bool CWaitingOrderListView::CanCancelSelection() const {
  for (const OrderRow& item : SelectedOrders()) {
    if (!waiting_rules::IsOthers(*item)) return true;
  }
  return false;
}

// Only the first selected row counts, since AmendOrders opens a single order however many are
// selected.
bool CWaitingOrderListView::CanAmendSelection() const {
  const OrderRow first = FirstSelectedOrder();
  return first && IsAmendable(*first);
}

bool CWaitingOrderListView::CanReleaseSelection() {
  const OrderRow first = FirstSelectedOrder();
  return first && IsReleasable(*first);
}

bool CWaitingOrderListView::CanInactivateSelection() {
  const OrderRow first = FirstSelectedOrder();
  return first && IsInactivatable(*first);
}

// Flags are only ever raised to 1, never cleared, so the caller has to set their starting values.
// The fifth one is left untouched.
void CWaitingOrderListView::GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int&) {
  if (CanCancelSelection()) cancel = 1;
  if (CanAmendSelection()) amend = 1;
  if (CanInactivateSelection()) inactivate = 1;
  if (CanReleaseSelection()) release = 1;
}

// The right-click menu -----------------------------------------------------------------------

void CWaitingOrderListView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  const OrderRow item = GetOrderItem(click->iItem);
  if (!item) return;
  // The chosen command reaches OnMenuCommand with nothing but its ID, so the clicked order has to
  // be noted before the menu opens.
  m_strCurrentOrderNo = item->GetRecord().OrderNo;
  const CString number = GetCellText(item, kOrderNoColumn);
  const int status = item->GetRecord().Status;
  const auto item_text = [&number](UINT text) { return waiting_rules::Text(text) + number; };
  CMenu menu;
  menu.CreatePopupMenu();
  // Amend, inactivate and release are left out when they don't apply, whereas cancel and details
  // stay in the menu and are greyed.
  if (IsAmendable(*item)) menu.AppendMenu(MF_STRING, kAmendCommand, item_text(waiting_rules::kAmendItemText));
  menu.AppendMenu(MF_STRING, kCancelCommand, item_text(waiting_rules::kCancelItemText));
  // Greying finds the item by its command ID, so it must come after the item is appended.
  if (waiting_rules::CancelGreyed(status)) menu.EnableMenuItem(kCancelCommand, MF_BYCOMMAND | MF_GRAYED);
  if (IsInactivatable(*item)) {
    menu.AppendMenu(MF_STRING, kInactivateCommand, item_text(waiting_rules::kInactivateItemText));
  }
  if (IsReleasable(*item)) menu.AppendMenu(MF_STRING, kReleaseCommand, item_text(waiting_rules::kReleaseItemText));
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kDetailsCommand, waiting_rules::Text(waiting_rules::kDetailsItemText));
  if (!HasOrderDetailsOpener()) menu.EnableMenuItem(kDetailsCommand, MF_BYCOMMAND | MF_GRAYED);
  // Only statuses 14 and 15 get the abort item, together with its own separator.
  if (waiting_rules::StatusIn(status, {14, 15})) {
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kAbortAmendCommand, waiting_rules::Text(waiting_rules::kAbortAmendItemText));
  }
  TrackMenuAtCursor(menu);
  menu.DestroyMenu();
}

void CWaitingOrderListView::OnMenuCommand(UINT command) {
  switch (command) {
    case kAmendCommand:
      AmendOrders(true);
      break;
    case kCancelCommand:
      CancelOrders(true);
      break;
    case kReleaseCommand:
      // The argument here is the direction, not "current" as in the two cases above: release and
      // inactivate act on all selected orders, not just the clicked one.
      ChangeOrdersStatus(true);
      break;
    case kInactivateCommand:
      ChangeOrdersStatus(false);
      break;
    case kDetailsCommand:
      // The order is looked up again when the command arrives, and an empty result does nothing.
      if (const OrderRow item = CurrentOrder()) account::today_orders::ShowListedOrderDetails(*item);
      break;
    case kAbortAmendCommand:
      if (const OrderRow item = CurrentOrder()) GetOrderOperator()->AbortAmendOrder(item);
      break;
    default:
      break;
  }
}

// Actions ------------------------------------------------------------------------------------

bool CWaitingOrderListView::Confirm(UINT title, UINT text) {
  return TrvMessageBox(this, waiting_rules::Text(title).GetString(), waiting_rules::Text(text).GetString(), nullptr,
                       CSize(0, 0), kTrvMessageBoxConfirm, 1) == 1;
}

void CWaitingOrderListView::CancelOrders(bool current) {
  if (current) {
    const OrderRow item = CurrentOrder();
    // From the menu, an order that is gone or can't be cancelled ends the action silently, before
    // any question is asked.
    if (!item || !waiting_rules::IsCancellable(*item)) return;
    if (Confirm(waiting_rules::kCancelTitle, waiting_rules::kCancelText)) {
      GetOrderOperator()->CancelOrder(item);
    } else {
      FocusGrid();
    }
    return;
  }
  // The selection is read before the question, so the answer applies to the orders that were
  // selected when it was asked.
  const std::vector<OrderRow> orders = SelectedOrders();
  if (orders.empty()) {
    AfxMessageBox(waiting_rules::Text(waiting_rules::kSelectOrderText), MB_OK);
    return;
  }
  if (!Confirm(waiting_rules::kCancelTitle, waiting_rules::kCancelText)) {
    FocusGrid();
    return;
  }
  for (const OrderRow& item : orders) {
    // One answer covers a mixed selection: with statuses 3 and 6 among the user's own orders, the
    // first is sent and the second skipped.
    if (waiting_rules::IsCancellable(*item)) GetOrderOperator()->CancelOrder(item);
  }
}

void CWaitingOrderListView::ChangeOrdersStatus(bool release) {
  const std::vector<OrderRow> orders = SelectedOrders();
  if (orders.empty()) {
    AfxMessageBox(waiting_rules::Text(waiting_rules::kSelectOrderText), MB_OK);
    return;
  }
  const UINT title = release ? waiting_rules::kReleaseTitle : waiting_rules::kInactivateTitle;
  const UINT text = release ? waiting_rules::kReleaseText : waiting_rules::kInactivateText;
  if (!Confirm(title, text)) {
    FocusGrid();
    return;
  }
  for (const OrderRow& item : orders) {
    // Another user's orders are theirs to change; the tab's buttons never offer them.
    if (waiting_rules::IsOthers(*item) || waiting_rules::StatusIn(item->GetRecord().Status, {5, 23})) continue;
    ChangeOrderStatus(item, release);
  }
}

void CWaitingOrderListView::AmendOrders(bool current) {
  // At most one order is amended, without a question; whether it may be amended is left to
  // AmendOrder.
  OrderRow item = current ? CurrentOrder() : FirstSelectedOrder();
  if (item) AmendOrder(item);
}
