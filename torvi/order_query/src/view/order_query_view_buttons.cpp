// The form view's action buttons: which of them the lists' selection notices enable, and
// what each does. The single actions work on the active list's selection through its own
// actions; the three "All" buttons go over every row of the working, trigger and
// market-making lists. Every action works on a copy of the row.
#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "lists/order_query_rules.h"
#include "module/order_query_module.h"
#include "order_query/order_query_document.h"
#include "order_query/order_query_filled_view.h"
#include "order_query/order_query_mm_order_view.h"
#include "order_query/order_query_trigger_view.h"
#include "order_query/order_query_unfilled_view.h"
#include "order_query/order_query_view.h"
#include "order_query_text.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "torviapi/requests/market_making_requests.h"
#include "ui/widgets/trv_message_box.h"

namespace {

using order_query::StatusIn;
using OrderRow = COrderQueryDocument::OrderRow;

// The lists of the selection notice.
constexpr WPARAM kWorkingList = 1;
constexpr WPARAM kFilledList = 2;
constexpr WPARAM kTriggerList = 3;
constexpr WPARAM kMarketMakerList = 4;

constexpr UINT kAllOrdersTitle = 1444;
constexpr UINT kCancelAllQuestion = 1445;
constexpr UINT kInactiveAllQuestion = 1446;
constexpr UINT kReleaseAllQuestion = 1455;

// Copies of the list's rows, in list order.
std::vector<OrderRow> RowsOf(COrderQueryDocument::OrderGridMode* mode) {
  std::vector<OrderRow> rows;
  if (mode == nullptr) return rows;
  for (int row = 0; row < mode->GetItemCount(); ++row) {
    if (OrderRow item = mode->GetItemAt(row)) rows.push_back(item->Clone());
  }
  return rows;
}

}  // namespace

void COrderQueryView::EnableButton(UINT id, int enable) {
  if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable != 0);
}

COrderQueryUnFilledView* COrderQueryView::ActiveWorkingList() const {
  return m_nActiveList == static_cast<int>(kWorkingList) ? GetUnFilledView() : nullptr;
}

LRESULT COrderQueryView::OnSelectionNotice(WPARAM list, LPARAM detail) {
  COrderQueryUnFilledView* working = GetUnFilledView();
  COrderQueryFilledView* filled = GetFilledView();
  COrderQueryMMOrderView* market_maker = GetMMOrderView();
  COrderQueryTriggerView* trigger = GetTriggerView();
  if (list == 0 && detail == 0) {
    if (trigger != nullptr) trigger->ClearSelection();
    if (working != nullptr) working->ClearSelection();
    if (filled != nullptr) filled->ClearSelection();
    if (market_maker != nullptr) market_maker->ClearSelection();
    m_nActiveList = 0;
    for (UINT id : {kCancelButton, kAmendButton, kReleaseButton, kInactiveButton, kAckButton, kDeleteAllButton,
                    kInactiveAllButton, kReleaseAllButton}) {
      EnableButton(id, 0);
    }
    return 0;
  }
  if (list < kWorkingList || list > kMarketMakerList) return 0;
  m_nActiveList = static_cast<int>(list);
  // Another list's selection takes the working list's away.
  if (list != kWorkingList && working != nullptr) working->ClearSelection();
  if (list != kFilledList && filled != nullptr) filled->ClearSelection();
  if (list != kMarketMakerList && market_maker != nullptr) market_maker->ClearSelection();
  if (list != kTriggerList && trigger != nullptr) trigger->ClearSelection();
  int cancel = 0;
  int amend = 0;
  int inactive = 0;
  int release = 0;
  int ack = 0;
  if (list == kWorkingList && working != nullptr)
    working->GetSelectedOrderActions(cancel, amend, inactive, release, ack);
  if (list == kFilledList && filled != nullptr) ack = filled->HasAckableSelection() ? 1 : 0;
  if (list == kTriggerList && trigger != nullptr) {
    cancel = trigger->CanCancel() ? 1 : 0;
    amend = trigger->CanAmend() ? 1 : 0;
    inactive = trigger->CanInactivate() ? 1 : 0;
    release = trigger->CanRelease() ? 1 : 0;
  }
  if (list == kMarketMakerList && market_maker != nullptr) {
    cancel = market_maker->AnySelectedCanCancel() ? 1 : 0;
    amend = market_maker->AnySelectedCanAmend() ? 1 : 0;
    inactive = market_maker->FirstSelectedCanInactivate() ? 1 : 0;
    release = market_maker->FirstSelectedCanRelease() ? 1 : 0;
  }
  EnableButton(kCancelButton, cancel);
  EnableButton(kAmendButton, amend);
  EnableButton(kInactiveButton, inactive);
  EnableButton(kReleaseButton, release);
  EnableButton(kAckButton, ack);
  const int all = list == kFilledList ? 0 : 1;
  EnableButton(kDeleteAllButton, all);
  EnableButton(kReleaseAllButton, all);
  EnableButton(kInactiveAllButton, all);
  return 0;
}

COrderQueryMMOrderView* COrderQueryView::ActiveMMOrderList() const {
  return m_nActiveList == static_cast<int>(kMarketMakerList) ? GetMMOrderView() : nullptr;
}

COrderQueryTriggerView* COrderQueryView::ActiveTriggerList() const {
  return m_nActiveList == static_cast<int>(kTriggerList) ? GetTriggerView() : nullptr;
}

void COrderQueryView::OnBtnCancel() {
  COrderQueryUnFilledView* working = ActiveWorkingList();
  if (working != nullptr && working->HasSelection()) working->CancelOrders(false);
  COrderQueryMMOrderView* market_maker = ActiveMMOrderList();
  if (market_maker != nullptr && market_maker->GetSelectedCount() > 0) market_maker->CancelOrders(false);
  COrderQueryTriggerView* trigger = ActiveTriggerList();
  if (trigger != nullptr && trigger->CanCancel()) trigger->CancelOrders(false);
}

void COrderQueryView::OnBtnAmend() {
  COrderQueryUnFilledView* working = ActiveWorkingList();
  if (working != nullptr && working->HasSelection()) working->AmendOrders(false);
  COrderQueryMMOrderView* market_maker = ActiveMMOrderList();
  if (market_maker != nullptr && market_maker->AnySelectedCanAmend()) market_maker->AmendSelected();
  COrderQueryTriggerView* trigger = ActiveTriggerList();
  if (trigger != nullptr && trigger->CanAmend()) trigger->AmendSelected();
}

void COrderQueryView::OnBtnRelease() {
  if (COrderQueryUnFilledView* working = ActiveWorkingList()) working->ReleaseOrders(false);
  COrderQueryMMOrderView* market_maker = ActiveMMOrderList();
  if (market_maker != nullptr && market_maker->FirstSelectedCanRelease()) market_maker->ChangeStatusOfSelected(true);
  if (COrderQueryTriggerView* trigger = ActiveTriggerList()) trigger->InactivateOrRelease(true);
}

void COrderQueryView::OnBtnInactive() {
  if (COrderQueryUnFilledView* working = ActiveWorkingList()) working->InactiveOrders(false);
  COrderQueryMMOrderView* market_maker = ActiveMMOrderList();
  if (market_maker != nullptr && market_maker->FirstSelectedCanInactivate()) {
    market_maker->ChangeStatusOfSelected(false);
  }
  if (COrderQueryTriggerView* trigger = ActiveTriggerList()) trigger->InactivateOrRelease(false);
}

void COrderQueryView::OnBtnAck() {
  if (COrderQueryUnFilledView* working = ActiveWorkingList()) {
    working->AckOrders(false);
  } else if (COrderQueryFilledView* filled =
                 m_nActiveList == static_cast<int>(kFilledList) ? GetFilledView() : nullptr) {
    filled->AckOrders();
    CConfigData::GetInstance()->SetAckCurSelOrder(1);
  }
}

void COrderQueryView::OnBtnDeleteAll() {
  COrderQueryDocument* document = Document();
  if (document == nullptr) return;
  const std::vector<OrderRow> working = RowsOf(document->GetUnFilledGridMode());
  const std::vector<OrderRow> triggers = RowsOf(document->GetTriggerGridMode());
  const std::vector<OrderRow> market_makers = RowsOf(document->GetMMOrderGridMode());
  if (working.empty() && triggers.empty() && market_makers.empty()) return;
  if (TrvMessageBox(this, order_query::LoadOrderQueryString(kAllOrdersTitle),
                    order_query::LoadOrderQueryString(kCancelAllQuestion), nullptr, CSize(0, 0), kTrvMessageBoxConfirm,
                    1) != 1) {
    return;
  }
  COrderOperator* operation = GetOrderOperator();
  // Another user's orders are never cancelled from here, as the lists' own cancels leave them.
  for (const OrderRow& order : working) {
    if (order_query::CanCancel(*order)) operation->CancelOrder(order);
  }
  for (const std::vector<OrderRow>* rows : {&triggers, &market_makers}) {
    for (const OrderRow& order : *rows) {
      if (!order_query::IsOthersOrder(*order) && !StatusIn(order->GetRecord().Status, {5, 7, 15})) {
        operation->CancelOrder(order);
      }
    }
  }
}

void COrderQueryView::OnBtnInactiveAll() { ChangeAllStatuses(kInactiveAllQuestion, 3); }

void COrderQueryView::OnBtnReleaseAll() { ChangeAllStatuses(kReleaseAllQuestion, 1); }

void COrderQueryView::ChangeAllStatuses(UINT question, int to_status) {
  COrderQueryDocument* document = Document();
  COrderQueryUnFilledView* working_list = GetUnFilledView();
  if (document == nullptr || working_list == nullptr) return;
  const std::vector<OrderRow> working = RowsOf(document->GetUnFilledGridMode());
  const std::vector<OrderRow> market_makers = RowsOf(document->GetMMOrderGridMode());
  if (working.empty() && market_makers.empty()) return;
  if (TrvMessageBox(this, order_query::LoadOrderQueryString(kAllOrdersTitle),
                    order_query::LoadOrderQueryString(question), nullptr, CSize(0, 0), kTrvMessageBoxConfirm, 1) != 1) {
    return;
  }
  const bool release = to_status == 1;
  for (const OrderRow& order : working) {
    const int status = order->GetRecord().Status;
    if (order_query::IsOthersOrder(*order) || !(release ? status == 3 : StatusIn(status, {1, 4}))) continue;
    working_list->SendStatusChange(order, to_status);
  }
  for (const OrderRow& order : market_makers) {
    const COrderItem::Record& record = order->GetRecord();
    if (order_query::IsOthersOrder(*order) || !(release ? record.Status == 3 : StatusIn(record.Status, {20, 4, 1}))) {
      continue;
    }
    tagMARKET_MAKING_REQUESTAMEND_FIELD request;
    request.Status = 4;
    request.FromStatus = record.Status;
    request.ToStatus = to_status;
    order_query::StoreText(request.RequestBy, document->UserID());
    GetOrderOperator()->AmendMarketMakerOrder(order, request);
  }
}

BOOL COrderQueryView::PreTranslateMessage(MSG* message) {
  if (message == nullptr || message->message != WM_KEYDOWN) return CBaseFormView::PreTranslateMessage(message);
  const CConfigData* config = CConfigData::GetInstance();
  const WPARAM key = message->wParam;
  COrderQueryUnFilledView* working = ActiveWorkingList();
  COrderQueryMMOrderView* market_maker = ActiveMMOrderList();
  if (key == config->GetCancellVirtualKeyCode()) {
    if (working != nullptr) working->CancelOrders(false);
    if (market_maker != nullptr) market_maker->CancelOrders(false);
    if (COrderQueryTriggerView* trigger = ActiveTriggerList()) trigger->CancelOrders(false);
  } else if (key == config->GetInactiveVirtualKeyCode()) {
    if (working != nullptr) working->InactiveOrders(false);
  } else if (key == config->GetAmendVirtualKeyCode()) {
    if (working != nullptr) working->AmendOrders(false);
    if (market_maker != nullptr) market_maker->AmendSelected();
  } else if (key == config->GetReleaseVirtualKeyCode()) {
    if (working != nullptr) working->ReleaseOrders(false);
  } else if (key == config->GetAckVirtualKeyCode()) {
    OnBtnAck();
  } else {
    return CBaseFormView::PreTranslateMessage(message);
  }
  return TRUE;
}
