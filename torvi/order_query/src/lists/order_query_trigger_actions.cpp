// The trigger orders list's clicks, context menu and order actions.
#include <string>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "module/order_query_module.h"
#include "order_query/order_query_trigger_view.h"
#include "order_query_reply_helpers.h"
#include "order_query_text.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/amend_trigger_order_dialog_proxy.h"
#include "shared_controls/order_details_seam.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/packed_fields.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/widgets/trv_message_box.h"

namespace {

using order_query::StatusIn;

enum TriggerText : UINT {
  kTriggerInactiveQuestion = 1450,
  kTriggerInactiveTitle = 1451,
  kTriggerReleaseTitle = 1473,
  kTriggerReleaseQuestion = 1474,
  kTriggerCancelTitle = 1506,
  kTriggerCancelQuestion = 1507,
  kTriggerSelectOrderForStatus = 1508,
  kTriggerSelectOrder = 7084,
};

constexpr int kAmendRight = 1;
constexpr int kPending = 20;
constexpr int kInactiveTrigger = 27;

CString LoadTriggerText(UINT id) { return order_query::LoadOrderQueryString(id); }

bool Cancellable(const COrderItem& item) {
  return !order_query::IsOthersOrder(item) && !StatusIn(item.GetRecord().Status, {5, 6, 7, 8, 15});
}

}  // namespace

void COrderQueryTriggerView::MakeMenuPictures() { order_query::DrawActionMenuPictures(m_MenuPictures); }

bool COrderQueryTriggerView::Confirm(UINT title, UINT text) {
  return TrvMessageBox(this, LoadTriggerText(title), LoadTriggerText(text), nullptr, CSize(0, 0), kTrvMessageBoxConfirm,
                       1) == 1;
}

// Clicks ---------------------------------------------------------------------------------------

void COrderQueryTriggerView::OnDblClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem >= 0 && CanAmend()) AmendSelected();
}

// The context menu ----------------------------------------------------------------------------------

void COrderQueryTriggerView::BuildContextMenu(CMenu& menu) {
  const OrderRow& item = m_pMenuRow;
  if (!item) {
    menu.CreatePopupMenu();
    return;
  }
  const int status = item->GetRecord().Status;
  order_query::ActionMenuItems items;
  items.right = CCommData::GetInstance()->HaveThisRight(kAmendRight) != 0;
  items.amend = IsAmendable(*item);
  items.cancel_greyed = StatusIn(status, {0, 5, 6, 7, 8, 14, 15}) || order_query::IsOthersOrder(*item);
  items.inactivate = status == kPending && !order_query::IsOthersOrder(*item);
  items.release = status == kInactiveTrigger && !order_query::IsOthersOrder(*item);
  items.abort = status == 14 || status == 15;
  order_query::BuildActionMenu(menu, item->GetColumnTexts()[COrderItem::kOrderNoSlot], items, m_MenuPictures);
}

void COrderQueryTriggerView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem < 0) return;
  m_pMenuRow = GetItem(click->iItem);
  if (!m_pMenuRow) return;
  CMenu menu;
  BuildContextMenu(menu);
  TrackMenuAtCursor(menu);
  menu.DestroyMenu();
}

void COrderQueryTriggerView::OnMenuCommand(UINT command) {
  switch (command) {
    case kAmendCommand:
      AmendSelected();
      break;
    case kCancelCommand:
      CancelOrders(true);
      break;
    case kInactiveCommand:
      InactivateOrRelease(false);
      break;
    case kReleaseCommand:
      InactivateOrRelease(true);
      break;
    case kDetailsCommand:
      ShowDetails(-1);
      break;
    case kAbortAmendCommand:
      if (m_pMenuRow) GetOrderOperator()->AbortAmendOrder(m_pMenuRow->Clone());
      break;
    default:
      break;
  }
}

// The actions ------------------------------------------------------------------------------------

void COrderQueryTriggerView::SendAmendment(const tagTRIGGER_ORDER_REQUESTAMEND& request) {
  auto handle = CAPI_trigger_order_requestamend::CreateInstance(request);
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&COrderQueryTriggerView::OnAmendRsp, this, boost::placeholders::_1, boost::placeholders::_2);
  handle->Request();
}

void COrderQueryTriggerView::OnAmendRsp(const boost::shared_ptr<CAPITrait>& handle, boost::function<void()>*) {
  if (!order_query::IsHandle<CAPI_trigger_order_requestamend>(handle)) return;
  order_query::ThrowIfError(handle);
}

void COrderQueryTriggerView::InactivateOrRelease(bool release) {
  const std::vector<OrderRow> selected = SelectedOrderCopies();
  if (selected.empty()) {
    AfxMessageBox(LoadTriggerText(kTriggerSelectOrderForStatus), MB_OK);
    return;
  }
  if (!Confirm(release ? kTriggerReleaseTitle : kTriggerInactiveTitle,
               release ? kTriggerReleaseQuestion : kTriggerInactiveQuestion)) {
    SetFocus();
    return;
  }
  const int from = release ? kInactiveTrigger : kPending;
  for (const OrderRow& item : selected) {
    const COrderItem::Record& record = item->GetRecord();
    // Only an order in the state the action leaves, and never another user's.
    if (record.Status != from || order_query::IsOthersOrder(*item)) continue;
    tagTRIGGER_ORDER_REQUESTAMEND request;
    order_query::StoreText(request.AccountID, TextOf(record.AccountID));
    order_query::StoreText(request.OrderNo, TextOf(record.OrderNo));
    order_query::StoreText(request.Exchange, TextOf(record.Exchange));
    request.TriggerType = record.TriggerType;
    request.Action = 4;
    request.FromStatus = record.Status;
    request.ToStatus = release ? kPending : kInactiveTrigger;
    request.From = 1;
    SendAmendment(request);
  }
}

void COrderQueryTriggerView::AmendSelected() {
  const std::vector<OrderRow> selected = SelectedOrderCopies();
  if (selected.empty() || !IsAmendable(*selected.front())) return;
  tagTRIGGER_ORDER_REQUESTAMEND request;
  request.From = 1;
  AmendTriggerOrderDialogProxy proxy(&request);
  proxy.ShowDialog(selected.front());
  if (proxy.HasAmend()) SendAmendment(request);
}

void COrderQueryTriggerView::CancelOrders(bool menu_row) {
  std::vector<OrderRow> orders;
  if (menu_row) {
    if (!m_pMenuRow || !Cancellable(*m_pMenuRow)) return;
    orders.push_back(m_pMenuRow->Clone());
  } else {
    orders = SelectedOrderCopies();
    if (orders.empty()) {
      AfxMessageBox(LoadTriggerText(kTriggerSelectOrder), MB_OK);
      return;
    }
  }
  if (!Confirm(kTriggerCancelTitle, kTriggerCancelQuestion)) {
    SetFocus();
    return;
  }
  for (const OrderRow& order : orders) {
    if (Cancellable(*order)) GetOrderOperator()->CancelOrder(order);
  }
}

void COrderQueryTriggerView::ShowDetails(int row) {
  const OrderRow item = row == -1 ? m_pMenuRow : GetItem(row);
  if (!item) return;
  const COrderItem::Record& record = item->GetRecord();
  ShowOrderDetails(order_query::WideOf(record.OrderNo), order_query::WideOf(record.AccountID),
                   item->GetMultiPriceFill() ? 1 : 0, 0);
}
