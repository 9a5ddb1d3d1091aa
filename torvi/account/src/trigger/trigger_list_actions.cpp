// The trigger list's own tests of an order, its order ticket, and its amendment and status
// change; the shared actions are the waiting lists'.
#include <initializer_list>

#include "account/trigger/trigger_list_view.h"
#include "account_record_text.h"
#include "common_api/i_master.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/amend_trigger_order_dialog_proxy.h"
#include "today_orders/waiting_list_rules.h"
#include "torviapi/requests/trigger_split_requests.h"

namespace trigger_rules = account::waiting_lists;

namespace {

// This value and the next are compared with an order's TriggerType in IsAmendable, not with its
// Status.
constexpr int kEnhancedStop = 8;
constexpr int kBullBear = 14;

}  // namespace

// Tests --------------------------------------------------------------------------------------

bool CTriggerListView::IsAmendable(const COrderItem& item) const {
  // Others' orders and status 23 are ruled out first, then the trigger type decides. Type 14 can't
  // be amended, type 8 only while TrailingStop is 0, and other types can.
  const COrderItem::Record& record = item.GetRecord();
  if (trigger_rules::IsOthers(item) || record.Status == 23) return false;
  if (record.TriggerType == kEnhancedStop) return record.TrailingStop == 0;
  return record.TriggerType != kBullBear;
}

bool CTriggerListView::IsInactivatable(const COrderItem& item) {
  // Ownership is not tested here; ChangeOrdersStatus skips others' orders itself.
  return trigger_rules::StatusIn(item.GetRecord().Status, {20, 24});
}

bool CTriggerListView::IsReleasable(const COrderItem& item) { return item.GetRecord().Status == kInactiveStatus; }

// Notices and clicks -------------------------------------------------------------------------

void CTriggerListView::OpenOrderTicket(IMaster& master, const CString& account, const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  master.CreateAdvOrderDlg(account.GetString(), account::WideOf(record.Symbol).GetString(), record.Price, -1);
}

// Double-clicking a trigger order deliberately has no action of its own.
void CTriggerListView::OnDblClickList(NMHDR*, LRESULT* result) { *result = 0; }

// Actions ------------------------------------------------------------------------------------

void CTriggerListView::ChangeOrderStatus(const OrderRow& item, bool release) {
  // ChangeOrdersStatus calls this once for each order it has not skipped, after the user has
  // confirmed.
  const COrderItem::Record& record = item->GetRecord();
  // Besides the skips of every waiting list: release leaves status 3, inactivation an
  // order already inactive.
  if (record.Status == (release ? 3 : kInactiveStatus)) return;
  tagTRIGGER_ORDER_REQUESTAMEND request;
  account::StoreText(request.AccountID, record.AccountID);
  account::StoreText(request.OrderNo, record.OrderNo);
  account::StoreText(request.Exchange, record.Exchange);
  request.TriggerType = record.TriggerType;
  request.Action = 4;
  // The request carries both ends of the change, so FromStatus must be the status the order has
  // now, read from the same record as the test above.
  request.FromStatus = record.Status;
  request.ToStatus = release ? kReleasedStatus : kInactiveStatus;
  request.From = 1;
  GetOrderOperator()->AmendTriggerOrder(item, request);
}

void CTriggerListView::AmendOrder(const OrderRow& item) {
  // AmendOrders checks only that there is an order, so this test is what stops a button or menu
  // command on one that can't be amended.
  if (!IsAmendable(*item)) return;
  tagTRIGGER_ORDER_REQUESTAMEND request;
  request.From = 1;
  // The proxy is given the address of the request that is sent below, so the request has to be
  // declared first and outlive it.
  AmendTriggerOrderDialogProxy proxy(&request);
  proxy.ShowDialog(item);
  // Without an amendment from the dialog nothing is sent.
  if (proxy.HasAmend()) GetOrderOperator()->AmendTriggerOrder(item, request);
}
