// The trigger list's clicks, selection, context menu and order actions.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "account/account_exports.h"
#include "account/trigger/trigger_list_view.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "mfc/menu.h"
#include "module/account_strings.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/amend_trigger_order_dialog_proxy.h"
#include "shared_controls/depth_pane_seam.h"
#include "shared_controls/order_details_seam.h"
#include "today_orders/today_list_helpers.h"
#include "today_orders/waiting_list_rules.h"
#include "torviapi/requests/trigger_split_requests.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/cursor.h"

namespace trigger_rules = account::waiting_lists;

namespace {


constexpr int kEnhancedStop = 8;
constexpr int kBullBear = 14;

}  // namespace

// Tests --------------------------------------------------------------------------------------

bool CTriggerListView::IsAmendable(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  if (trigger_rules::IsOthers(item) || record.Status == 23) return false;
  if (record.TriggerType == kEnhancedStop) return record.TrailingStop == 0;
  return record.TriggerType != kBullBear;
}

bool CTriggerListView::IsInactivatable(const COrderItem& item) { return trigger_rules::StatusIn(item.GetRecord().Status, {20, 24}); }

bool CTriggerListView::IsReleasable(const COrderItem& item) { return item.GetRecord().Status == kInactiveStatus; }

bool CTriggerListView::CanCancelSelection() const {
  for (const OrderRow& item : SelectedOrders()) {
    if (!trigger_rules::IsOthers(*item)) return true;
  }
  return false;
}

bool CTriggerListView::CanAmendSelection() const {
  const std::vector<OrderRow> orders = SelectedOrders();
  return !orders.empty() && IsAmendable(*orders.front());
}

bool CTriggerListView::CanReleaseSelection() const {
  const std::vector<OrderRow> orders = SelectedOrders();
  return !orders.empty() && orders.front()->GetRecord().Status == kInactiveStatus;
}

bool CTriggerListView::CanInactivateSelection() const {
  const std::vector<OrderRow> orders = SelectedOrders();
  return !orders.empty() && trigger_rules::StatusIn(orders.front()->GetRecord().Status, {20, 24});
}

void CTriggerListView::GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int&) {
  if (CanCancelSelection()) cancel = 1;
  if (CanAmendSelection()) amend = 1;
  if (CanInactivateSelection()) inactivate = 1;
  if (CanReleaseSelection()) release = 1;
}

// Notices and clicks -------------------------------------------------------------------------

void CTriggerListView::OnClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem < 0) {
    PostToOwner(0, 0);
    return;
  }
  const OrderRow item = GetOrderItem(click->iItem);
  if (click->iSubItem == kOrderNoColumn) {
    IMaster* master = AccountModule::GetMaster();
    CAccountDocument* document = Document();
    if (master == nullptr) return;
    if (!item || document == nullptr) {
      master->CreateAdvOrderDlg(-1, true);
      return;
    }
    master->CreateAdvOrderDlg(account::WideOf(document->GetCurAccountID()).GetString(),
                              account::WideOf(item->GetRecord().Symbol).GetString(), item->GetRecord().Price, -1);
  } else if (click->iSubItem == kSymbolColumn && item && CConfigData::GetInstance()->IsEnablePriceSubMenuPopup()) {
    CreateAdvPriceDepth(GetCellText(item, kSymbolColumn).GetString());
  }
}

void CTriggerListView::OnDblClickList(NMHDR*, LRESULT* result) { *result = 0; }

void CTriggerListView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  const OrderRow item = GetOrderItem(click->iItem);
  if (!item) return;
  m_strCurrentOrderNo = item->GetRecord().OrderNo;
  const CString number = GetCellText(item, kOrderNoColumn);
  const int status = item->GetRecord().Status;
  CMenu menu;
  menu.CreatePopupMenu();
  if (IsAmendable(*item)) menu.AppendMenu(MF_STRING, kAmendCommand, trigger_rules::Text(trigger_rules::kAmendItemText) + number);
  menu.AppendMenu(MF_STRING, kCancelCommand, trigger_rules::Text(trigger_rules::kCancelItemText) + number);
  if (trigger_rules::CancelGreyed(status)) menu.EnableMenuItem(kCancelCommand, MF_BYCOMMAND | MF_GRAYED);
  if (trigger_rules::StatusIn(status, {20, 24})) menu.AppendMenu(MF_STRING, kInactivateCommand, trigger_rules::Text(trigger_rules::kInactivateItemText) + number);
  if (status == kInactiveStatus) menu.AppendMenu(MF_STRING, kReleaseCommand, trigger_rules::Text(trigger_rules::kReleaseItemText) + number);
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kDetailsCommand, trigger_rules::Text(trigger_rules::kDetailsItemText));
  if (!HasOrderDetailsOpener()) menu.EnableMenuItem(kDetailsCommand, MF_BYCOMMAND | MF_GRAYED);
  if (trigger_rules::StatusIn(status, {14, 15})) {
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kAbortAmendCommand, trigger_rules::Text(trigger_rules::kAbortAmendItemText));
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

void CTriggerListView::OnMenuCommand(UINT command) {
  switch (command) {
    case kAmendCommand: AmendOrders(true); break;
    case kCancelCommand: CancelOrders(true); break;
    case kReleaseCommand: ChangeOrdersStatus(true); break;
    case kInactivateCommand: ChangeOrdersStatus(false); break;
    case kDetailsCommand: ShowTriggerOrderDetails(); break;
    case kAbortAmendCommand:
      if (const OrderRow item = CurrentOrder()) GetOrderOperator()->AbortAmendOrder(item);
      break;
    default: break;
  }
}

// Actions ------------------------------------------------------------------------------------

CTriggerListView::OrderRow CTriggerListView::CurrentOrder() const {
  CAccountDocument* document = Document();
  if (document == nullptr || m_strCurrentOrderNo.empty()) return OrderRow();
  const auto& orders = document->GetLiveOrderMap();
  const auto found = orders.find(m_strCurrentOrderNo);
  return found == orders.end() ? OrderRow() : found->second;
}

bool CTriggerListView::Confirm(UINT title, UINT text) {
  return TrvMessageBox(this, trigger_rules::Text(title).GetString(), trigger_rules::Text(text).GetString(), nullptr, CSize(0, 0),
                       kTrvMessageBoxConfirm, 1) == 1;
}

void CTriggerListView::CancelOrders(bool current) {
  if (current) {
    const OrderRow item = CurrentOrder();
    if (!item || !trigger_rules::IsCancellable(*item)) return;
    if (Confirm(trigger_rules::kCancelTitle, trigger_rules::kCancelText)) {
      GetOrderOperator()->CancelOrder(item);
    } else {
      FocusGrid();
    }
    return;
  }
  const std::vector<OrderRow> orders = SelectedOrders();
  if (orders.empty()) {
    AfxMessageBox(trigger_rules::Text(trigger_rules::kSelectOrderText), MB_OK);
    return;
  }
  if (!Confirm(trigger_rules::kCancelTitle, trigger_rules::kCancelText)) {
    FocusGrid();
    return;
  }
  for (const OrderRow& item : orders) {
    if (trigger_rules::IsCancellable(*item)) GetOrderOperator()->CancelOrder(item);
  }
}

void CTriggerListView::ChangeOrdersStatus(bool release) {
  const std::vector<OrderRow> orders = SelectedOrders();
  if (orders.empty()) {
    AfxMessageBox(trigger_rules::Text(trigger_rules::kSelectOrderText), MB_OK);
    return;
  }
  if (!Confirm(release ? trigger_rules::kReleaseTitle : trigger_rules::kInactivateTitle, release ? trigger_rules::kReleaseText : trigger_rules::kInactivateText)) {
    FocusGrid();
    return;
  }
  for (const OrderRow& item : orders) {
    const COrderItem::Record& record = item->GetRecord();
    // Another user's orders are theirs to change; the tab's buttons never offer them.
    if (trigger_rules::IsOthers(*item) || trigger_rules::StatusIn(record.Status, {5, 23}) || record.Status == (release ? 3 : kInactiveStatus)) {
      continue;
    }
    tagTRIGGER_ORDER_REQUESTAMEND request;
    account::StoreText(request.AccountID, record.AccountID);
    account::StoreText(request.OrderNo, record.OrderNo);
    account::StoreText(request.Exchange, record.Exchange);
    request.TriggerType = record.TriggerType;
    request.Action = 4;
    request.FromStatus = record.Status;
    request.ToStatus = release ? kReleasedStatus : kInactiveStatus;
    request.From = 1;
    GetOrderOperator()->AmendTriggerOrder(item, request);
  }
}

void CTriggerListView::AmendOrders(bool current) {
  OrderRow item;
  if (current) {
    item = CurrentOrder();
  } else if (const std::vector<OrderRow> orders = SelectedOrders(); !orders.empty()) {
    item = orders.front();
  }
  if (item) AmendOrder(item);
}

void CTriggerListView::AmendOrder(const OrderRow& item) {
  if (!IsAmendable(*item)) return;
  tagTRIGGER_ORDER_REQUESTAMEND request;
  request.From = 1;
  AmendTriggerOrderDialogProxy proxy(&request);
  proxy.ShowDialog(item);
  if (proxy.HasAmend()) GetOrderOperator()->AmendTriggerOrder(item, request);
}

void CTriggerListView::ShowTriggerOrderDetails() {
  const OrderRow item = CurrentOrder();
  if (!item) return;
  account::today_orders::ShowListedOrderDetails(*item);
}
