// The market-making orders list's clicks, context menu and order actions.
#include <cstdint>
#include <string>

#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "mfc/menu.h"
#include "module/order_query_module.h"
#include "order_query/order_query_mm_order_view.h"
#include "order_query_text.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/amend_trigger_order_dialog_proxy.h"
#include "shared_controls/order_details_seam.h"
#include "torviapi/packed_fields.h"
#include "torviapi/requests/market_making_requests.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"

namespace {

using order_query::StatusIn;

// String resource ids: each question goes with the title used beside it in Confirm or
// TrvMessageBox.
enum Text : UINT {
  kInactiveQuestion = 1450,
  kInactiveTitle = 1451,
  kPopupCancelQuestion = 1453,
  kPopupCancelTitle = 1454,
  kReleaseTitle = 1473,
  kReleaseQuestion = 1474,
  kCancelTitle = 1506,
  kCancelQuestion = 1507,
  kSelectOrderForStatus = 1508,
  kQueueTitle = 1511,
  kSelectOrder = 7084,
};

constexpr int kAmendRight = 1;
// The trigger type the amendment dialog shows its market-maker form for.
constexpr int kMarketMakerDialog = 99;

CString LoadMarketMakerText(UINT id) { return order_query::LoadOrderQueryString(id); }

// The cancel test of the cancel menu item's greying.
bool CancelGreyed(int status) { return StatusIn(status, {0, 5, 6, 7, 8, 14, 15}); }

}  // namespace

void COrderQueryMMOrderView::MakeMenuPictures() { order_query::DrawActionMenuPictures(m_MenuPictures); }

// True only for the box's confirming answer, 1; any other way of closing it counts as no.
bool COrderQueryMMOrderView::Confirm(UINT title, UINT text) {
  return TrvMessageBox(this, LoadMarketMakerText(title), LoadMarketMakerText(text), nullptr, CSize(0, 0),
                       kTrvMessageBoxConfirm, 1) == 1;
}

// Clicks ---------------------------------------------------------------------------------------

void COrderQueryMMOrderView::OpenOrderTicket(IMaster& master, const COrderItem& item) {
  // A market-making quote has two prices, so its ticket gets bid and ask. An order with MMOrder 0
  // takes the plain ticket of the base class with its single price.
  const COrderItem::Record& record = item.GetRecord();
  if (record.MMOrder == 0) {
    COrderQueryListView::OpenOrderTicket(master, item);
    return;
  }
  master.CreateAdvOrderDlg_ForMM(order_query::WideOf(record.AccountID).GetString(),
                                 order_query::WideOf(record.Symbol).GetString(), record.BidPrice, record.AskPrice);
}

void COrderQueryMMOrderView::OnDblClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  // Opens when any selected order can be amended; AmendSelected then takes the first selected one
  // and tests that order itself.
  if (click->iItem >= 0 && AnySelectedCanAmend()) AmendSelected();
}

// Keeps only the order number of the row whose cell editor opens. OnCellListChoice looks the order
// up by it later and so gets its state at that moment.
LRESULT COrderQueryMMOrderView::OnSetCurrentOrder(WPARAM row, LPARAM) {
  m_strCurrentOrderNo =
      win32::WideToMultiByte(m_Grid.GetItemText(static_cast<int>(row), kOrderNoColumn).GetString(), CP_ACP);
  return 0;
}

// The context menu ----------------------------------------------------------------------------------

void COrderQueryMMOrderView::BuildContextMenu(CMenu& menu) {
  const OrderRow& order = m_pCurrentOrder;
  // Still creates an empty menu, so the caller can track and destroy it in the same way.
  if (!order) {
    menu.CreatePopupMenu();
    return;
  }
  const int status = order->GetRecord().Status;
  order_query::ActionMenuItems items;
  items.right = CCommData::GetInstance()->HaveThisRight(kAmendRight) != 0;
  items.amend = CanAmend(*order);
  // Cancel is greyed by status or because the order is another user's, whereas amend, inactivate
  // and release are left out of the menu when their tests fail.
  items.cancel_greyed = CancelGreyed(status) || order_query::IsOthersOrder(*order);
  items.inactivate = CanInactivate(*order);
  items.release = CanRelease(*order);
  items.abort = status == 14 || status == 15;
  order_query::BuildActionMenu(menu, order_query::WideOf(order->GetRecord().OrderNo), items, m_MenuPictures);
}

void COrderQueryMMOrderView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem < 0) return;
  // Keeps the row's order itself and not a copy; the abort and cancel commands clone it before
  // they pass it on.
  m_pCurrentOrder = GetRowOrder(click->iItem);
  if (!m_pCurrentOrder) return;
  CMenu menu;
  BuildContextMenu(menu);
  TrackMenuAtCursor(menu);
  menu.DestroyMenu();
}

// Cancel, details and abort act on the order that was right-clicked. Amend, inactivate and release
// act on the selected rows.
void COrderQueryMMOrderView::OnMenuCommand(UINT command) {
  switch (command) {
    case kAmendCommand:
      AmendSelected();
      break;
    case kCancelCommand:
      CancelOrders(true);
      break;
    case kInactiveCommand:
      ChangeStatusOfSelected(false);
      break;
    case kReleaseCommand:
      ChangeStatusOfSelected(true);
      break;
    case kDetailsCommand:
      OpenOrderDetails();
      break;
    case kAbortAmendCommand:
      if (m_pCurrentOrder) GetOrderOperator()->AbortAmendOrder(m_pCurrentOrder->Clone());
      break;
    default:
      break;
  }
}

// The actions ------------------------------------------------------------------------------------

void COrderQueryMMOrderView::SendStatusChange(const OrderRow& order, int to_status) {
  COrderQueryDocument* document = Document();
  if (!order || document == nullptr) return;
  tagMARKET_MAKING_REQUESTAMEND_FIELD request;
  // Request status 4 goes with a change of status, 3 with the amendment that AmendSelected sends.
  request.Status = 4;
  request.FromStatus = order->GetRecord().Status;
  request.ToStatus = to_status;
  order_query::StoreText(request.RequestBy, document->UserID());
  GetOrderOperator()->AmendMarketMakerOrder(order, request);
}

void COrderQueryMMOrderView::ChangeStatusOfSelected(bool release) {
  // Taken before the question is asked, so the answer applies to the orders selected at that time.
  const std::vector<OrderRow> selected = SelectedOrderCopies();
  if (selected.empty()) {
    AfxMessageBox(LoadMarketMakerText(kSelectOrderForStatus), MB_OK);
    return;
  }
  if (!Confirm(release ? kReleaseTitle : kInactiveTitle, release ? kReleaseQuestion : kInactiveQuestion)) {
    // Returns the keyboard to the list after the box is declined.
    SetFocus();
    return;
  }
  // Each quote by the action's own test: a queued quote is never "released", an inactive
  // one never inactivated again, another user's never changed.
  for (const OrderRow& order : selected) {
    if (release ? CanRelease(*order) : CanInactivate(*order)) SendStatusChange(order, release ? 1 : 3);
  }
}

// Amends the first selected order only, however many are selected, and does nothing if that one
// cannot be amended.
void COrderQueryMMOrderView::AmendSelected() {
  const std::vector<OrderRow> selected = SelectedOrderCopies();
  if (selected.empty()) return;
  const OrderRow order = selected.front();
  if (!CanAmend(*order)) return;
  tagMARKET_MAKING_REQUESTAMEND_FIELD request;
  request.Status = 3;
  // The proxy gets the address of the request, which is sent afterwards, so the request is
  // declared before the proxy and outlives it.
  AmendTriggerOrderDialogProxy proxy(&request);
  // Has to be set before ShowDialog, since the type on the order selects the dialog's form.
  order->GetRecord().TriggerType = kMarketMakerDialog;
  proxy.ShowDialog(order);
  // Nothing is sent unless the dialog reports an amendment.
  if (proxy.HasAmend()) GetOrderOperator()->AmendMarketMakerOrder(order, request);
}

// With `current` the right-clicked order is cancelled, otherwise all selected ones. The single
// order is tested before the question, so an order that cannot be cancelled brings up no box; for
// a selection the question comes first.
void COrderQueryMMOrderView::CancelOrders(bool current) {
  std::vector<OrderRow> orders;
  if (current) {
    if (!m_pCurrentOrder || !CanCancel(*m_pCurrentOrder)) return;
    orders.push_back(m_pCurrentOrder->Clone());
  } else {
    orders = SelectedOrderCopies();
    if (orders.empty()) {
      AfxMessageBox(LoadMarketMakerText(kSelectOrder), MB_OK);
      return;
    }
  }
  if (!Confirm(kCancelTitle, kCancelQuestion)) {
    SetFocus();
    return;
  }
  for (const OrderRow& order : orders) {
    // Tested for each order, so those in a mixed selection that cannot be cancelled are passed
    // over silently.
    if (CanCancel(*order)) GetOrderOperator()->CancelOrder(order);
  }
}

void COrderQueryMMOrderView::OpenOrderDetails() {
  if (!m_pCurrentOrder) return;
  const COrderItem::Record& record = m_pCurrentOrder->GetRecord();
  ShowOrderDetails(order_query::WideOf(record.OrderNo), order_query::WideOf(record.AccountID),
                   m_pCurrentOrder->GetMultiPriceFill() ? 1 : 0, 0);
}

// Handles a choice from the status cell's pop-up: 1 cancels, 0 switches between queued and
// inactive. The order comes from the number OnSetCurrentOrder stored.
LRESULT COrderQueryMMOrderView::OnCellListChoice(WPARAM choice, LPARAM where) {
  COrderQueryDocument* document = Document();
  if (document == nullptr) return 0;
  // The quote as its row shows it now: the book's maps are the API thread's, which its
  // pushes write while this runs.
  const OrderRow order = ListedOrder(m_strCurrentOrderNo);
  // The quote may have left the list since the pop-up opened.
  if (!order) return 0;
  if (static_cast<short>(HIWORD(where)) == kStatusColumn && !order_query::IsOthersOrder(*order)) {
    const int status = order->GetRecord().Status;
    if (choice == 1) {
      if (TrvMessageBox(this, LoadMarketMakerText(kPopupCancelTitle), LoadMarketMakerText(kPopupCancelQuestion),
                        nullptr, CSize(255, 101), kTrvMessageBoxConfirm, 1) == 1) {
        // The pending action is marked before the request goes out, so the list update at the end
        // already carries it.
        order->SetPendingAction(1);
        GetOrderOperator()->CancelOrder(order);
      }
    } else if (choice == 0 && status == 3) {
      // `status` is the value from before the question; the order's status is read once more after
      // the answer, and the request goes out only if it is still 3.
      if (Confirm(kQueueTitle, kReleaseQuestion) && order->GetRecord().Status == 3) {
        order->SetPendingAction(0);
        SendStatusChange(order, 1);
      }
    } else if (choice == 0) {
      // For choice 0 on a quote that is not inactive. Only 4 and 1 may become inactive, so with
      // status 8, for example, nothing is sent even after a yes.
      if (Confirm(kInactiveTitle, kInactiveQuestion) && StatusIn(order->GetRecord().Status, {4, 1})) {
        order->SetPendingAction(0);
        SendStatusChange(order, 3);
      }
    }
  }
  // Also reached when the question was declined or the choice did not apply; the order then goes
  // back with the pending action it already had.
  document->ChangeListedOrder(Mode(), order, order_query::PendingAction(*order));
  // The unfilled list has its own grid mode, so it is told separately.
  document->OnUpdateAsyOrder(document->GetUnFilledGridMode(), order);
  return 0;
}
