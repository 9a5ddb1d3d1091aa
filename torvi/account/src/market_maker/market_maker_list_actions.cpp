// The market-maker list's clicks, selection, context menu, cell pop-ups and order actions.
#include <algorithm>
#include <initializer_list>
#include <string>

#include <boost/make_shared.hpp>

#include "account/account_exports.h"
#include "account/market_maker/market_maker_list_view.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "logon_account.h"
#include "mfc/menu.h"
#include "module/account_strings.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/amend_trigger_order_dialog_proxy.h"
#include "shared_controls/depth_pane_seam.h"
#include "shared_controls/order_details_seam.h"
#include "today_orders/today_list_helpers.h"
#include "today_orders/waiting_list_rules.h"
#include "torviapi/requests/market_making_requests.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/cursor.h"

namespace quote_rules = account::waiting_lists;

namespace {


constexpr UINT kPopupCancelTitle = 1454;
constexpr UINT kPopupCancelText = 1453;
constexpr UINT kQueueTitle = 1511;
constexpr int kMarketMakerDialog = 99;

}  // namespace

// Tests --------------------------------------------------------------------------------------

bool CMarketMakerListView::IsAmendable(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  return !quote_rules::IsOthers(item) && record.Status != 23 && record.StrategyID == 0;
}

bool CMarketMakerListView::IsReleasable(const COrderItem& item) { return item.GetRecord().Status == 3; }

bool CMarketMakerListView::IsInactivatable(const COrderItem& item) {
  return quote_rules::StatusIn(item.GetRecord().Status, {20, 4, 1});
}

bool CMarketMakerListView::CanCancelSelection() const {
  for (const OrderRow& item : SelectedOrders()) {
    if (!quote_rules::IsOthers(*item)) return true;
  }
  return false;
}

bool CMarketMakerListView::CanAmendSelection() const {
  const std::vector<OrderRow> orders = SelectedOrders();
  return !orders.empty() && IsAmendable(*orders.front());
}

bool CMarketMakerListView::CanReleaseSelection() const {
  const std::vector<OrderRow> orders = SelectedOrders();
  return !orders.empty() && orders.front()->GetRecord().Status == 3;
}

bool CMarketMakerListView::CanInactivateSelection() const {
  const std::vector<OrderRow> orders = SelectedOrders();
  return !orders.empty() && quote_rules::StatusIn(orders.front()->GetRecord().Status, {20, 4, 1});
}

void CMarketMakerListView::GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int&) {
  if (CanCancelSelection()) cancel = 1;
  if (CanAmendSelection()) amend = 1;
  if (CanInactivateSelection()) inactivate = 1;
  if (CanReleaseSelection()) release = 1;
}

// Notices and clicks -------------------------------------------------------------------------

void CMarketMakerListView::OnClickList(NMHDR* header, LRESULT* result) {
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
    const COrderItem::Record& record = item->GetRecord();
    master->CreateAdvOrderDlg_ForMM(account::WideOf(document->GetCurAccountID()).GetString(),
                                    account::WideOf(record.Symbol).GetString(), record.BidPrice, record.AskPrice);
  } else if (click->iSubItem == kSymbolColumn && item && CConfigData::GetInstance()->IsEnablePriceSubMenuPopup()) {
    CreateAdvPriceDepth(GetCellText(item, kSymbolColumn).GetString());
  }
}

void CMarketMakerListView::OnDblClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem != -1 && click->iSubItem != kOrderNoColumn && CConfigData::GetInstance()->IsEnablePriceSubMenuPopup()) {
    AmendOrders(false);
  }
}

LRESULT CMarketMakerListView::OnCellEditBegin(WPARAM row, LPARAM) {
  if (const OrderRow item = GetOrderItem(static_cast<int>(row))) m_strCurrentOrderNo = item->GetRecord().OrderNo;
  return 0;
}

void CMarketMakerListView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  const OrderRow item = GetOrderItem(click->iItem);
  if (!item) return;
  m_strCurrentOrderNo = item->GetRecord().OrderNo;
  const CString number = GetCellText(item, kOrderNoColumn);
  const int status = item->GetRecord().Status;
  CMenu menu;
  menu.CreatePopupMenu();
  if (IsAmendable(*item)) menu.AppendMenu(MF_STRING, kAmendCommand, quote_rules::Text(quote_rules::kAmendItemText) + number);
  menu.AppendMenu(MF_STRING, kCancelCommand, quote_rules::Text(quote_rules::kCancelItemText) + number);
  if (quote_rules::CancelGreyed(status)) menu.EnableMenuItem(kCancelCommand, MF_BYCOMMAND | MF_GRAYED);
  if (IsInactivatable(*item)) menu.AppendMenu(MF_STRING, kInactivateCommand, quote_rules::Text(quote_rules::kInactivateItemText) + number);
  if (IsReleasable(*item)) menu.AppendMenu(MF_STRING, kReleaseCommand, quote_rules::Text(quote_rules::kReleaseItemText) + number);
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kDetailsCommand, quote_rules::Text(quote_rules::kDetailsItemText));
  if (!HasOrderDetailsOpener()) menu.EnableMenuItem(kDetailsCommand, MF_BYCOMMAND | MF_GRAYED);
  if (quote_rules::StatusIn(status, {14, 15})) {
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kAbortAmendCommand, quote_rules::Text(quote_rules::kAbortAmendItemText));
  }
  CPoint cursor;
  ::GetCursorPos(&cursor);
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, this);
  menu.DestroyMenu();
}

void CMarketMakerListView::OnMenuCommand(UINT command) {
  switch (command) {
    case kAmendCommand: AmendOrders(true); break;
    case kCancelCommand: CancelOrders(true); break;
    case kReleaseCommand: ChangeOrdersStatus(true); break;
    case kInactivateCommand: ChangeOrdersStatus(false); break;
    case kDetailsCommand: ShowMarketMakerOrderDetails(-1); break;
    case kAbortAmendCommand:
      if (const OrderRow item = CurrentOrder()) GetOrderOperator()->AbortAmendOrder(item);
      break;
    default: break;
  }
}

// Actions ------------------------------------------------------------------------------------

CMarketMakerListView::OrderRow CMarketMakerListView::CurrentOrder() const {
  CAccountDocument* document = Document();
  if (document == nullptr || m_strCurrentOrderNo.empty()) return OrderRow();
  const auto& orders = document->GetLiveOrderMap();
  const auto found = orders.find(m_strCurrentOrderNo);
  return found == orders.end() ? OrderRow() : found->second;
}

bool CMarketMakerListView::Confirm(UINT title, UINT text) {
  return TrvMessageBox(this, quote_rules::Text(title).GetString(), quote_rules::Text(text).GetString(), nullptr, CSize(0, 0),
                       kTrvMessageBoxConfirm, 1) == 1;
}

void CMarketMakerListView::SendStatusChange(const OrderRow& item, int to_status) {
  tagMARKET_MAKING_REQUESTAMEND_FIELD request;
  request.Status = 4;
  request.FromStatus = item->GetRecord().Status;
  request.ToStatus = to_status;
  account::StoreText(request.RequestBy, account::LogonAccountId());
  GetOrderOperator()->AmendMarketMakerOrder(item, request);
}

void CMarketMakerListView::CancelOrders(bool current) {
  if (current) {
    const OrderRow item = CurrentOrder();
    if (!item || !quote_rules::IsCancellable(*item)) return;
    if (Confirm(quote_rules::kCancelTitle, quote_rules::kCancelText)) {
      GetOrderOperator()->CancelOrder(item);
    } else {
      FocusGrid();
    }
    return;
  }
  const std::vector<OrderRow> orders = SelectedOrders();
  if (orders.empty()) {
    AfxMessageBox(quote_rules::Text(quote_rules::kSelectOrderText), MB_OK);
    return;
  }
  if (!Confirm(quote_rules::kCancelTitle, quote_rules::kCancelText)) {
    FocusGrid();
    return;
  }
  for (const OrderRow& item : orders) {
    if (quote_rules::IsCancellable(*item)) GetOrderOperator()->CancelOrder(item);
  }
}

void CMarketMakerListView::ChangeOrdersStatus(bool release) {
  const std::vector<OrderRow> orders = SelectedOrders();
  if (orders.empty()) {
    AfxMessageBox(quote_rules::Text(quote_rules::kSelectOrderText), MB_OK);
    return;
  }
  if (!Confirm(release ? quote_rules::kReleaseTitle : quote_rules::kInactivateTitle, release ? quote_rules::kReleaseText : quote_rules::kInactivateText)) {
    FocusGrid();
    return;
  }
  for (const OrderRow& item : orders) {
    // Another user's quotes are theirs to change; the tab's buttons never offer them.
    if (quote_rules::IsOthers(*item) || quote_rules::StatusIn(item->GetRecord().Status, {5, 23})) continue;
    SendStatusChange(item, release ? 1 : 3);
  }
}

void CMarketMakerListView::AmendOrders(bool current) {
  OrderRow item;
  if (current) {
    item = CurrentOrder();
  } else if (const std::vector<OrderRow> orders = SelectedOrders(); !orders.empty()) {
    item = orders.front();
  }
  if (item) AmendOrder(item);
}

void CMarketMakerListView::AmendOrder(const OrderRow& item) {
  if (item->GetRecord().StrategyID != 0 || !IsAmendable(*item)) return;
  tagMARKET_MAKING_REQUESTAMEND_FIELD request;
  request.Status = 3;
  AmendTriggerOrderDialogProxy proxy(&request);
  // The dialog is chosen by the trigger type; a copy carries it, the document's row keeps
  // its own.
  const OrderRow copy = item->Clone();
  copy->GetRecord().TriggerType = kMarketMakerDialog;
  proxy.ShowDialog(copy);
  if (proxy.HasAmend()) GetOrderOperator()->AmendMarketMakerOrder(item, request);
}

void CMarketMakerListView::ShowMarketMakerOrderDetails(int row) {
  const OrderRow item = row < 0 ? CurrentOrder() : GetOrderItem(row);
  if (!item) return;
  account::today_orders::ShowListedOrderDetails(*item);
}

// The Status pop-up and the pick lists ------------------------------------------------------

LRESULT CMarketMakerListView::OnStatusChoice(WPARAM choice, LPARAM cell) {
  const OrderRow item = CurrentOrder();
  if (!item) return 0;
  if (static_cast<short>(HIWORD(cell)) == kStatusColumn) {
    const int chosen = static_cast<int>(choice);
    if (chosen == 1) {
      if (Confirm(kPopupCancelTitle, kPopupCancelText)) {
        item->SetPendingAction(1);
        GetOrderOperator()->CancelOrder(item);
      }
    } else if (chosen == 0 && item->GetRecord().Status == 3) {
      // The order may have changed while the question was open.
      if (Confirm(kQueueTitle, quote_rules::kReleaseText) && item->GetRecord().Status == 3) {
        item->SetPendingAction(0);
        SendStatusChange(item, 1);
      }
    } else if (chosen == 0 && IsInactivatable(*item)) {
      if (Confirm(quote_rules::kInactivateTitle, quote_rules::kInactivateText) && quote_rules::StatusIn(item->GetRecord().Status, {4, 1})) {
        item->SetPendingAction(0);
        SendStatusChange(item, 3);
      }
    }
  }
  RefreshAfterChoice();
  return 0;
}

void CMarketMakerListView::RefreshAfterChoice() {
  CAccountDocument* document = Document();
  if (document == nullptr) return;
  for (CAccountDocument::OrderGridMode* mode : {document->GetMarketMakerGridMode(), document->GetUnFilledGridMode()}) {
    if (mode == nullptr) continue;
    mode->FilterItems();
    mode->SortItems();
    mode->UpdateListItems();
  }
  m_Grid.Invalidate();
}

LRESULT CMarketMakerListView::OnCellValuePicked(WPARAM text, LPARAM cell) {
  const OrderRow current = CurrentOrder();
  if (!current || text == 0) return 0;
  const OrderRow item = boost::make_shared<COrderItem>(current->GetRecord(), true);
  if (item->GetRecord().Status == 7) return 0;
  tagMARKET_MAKING_REQUESTAMEND_FIELD request;
  // As from the menu: an amendment of the quote.
  request.Status = 3;
  AmendTriggerOrderDialogProxy proxy(&request, true);
  item->GetRecord().TriggerType = kMarketMakerDialog;
  // The pick list sends the picked row's text itself, valid while the message lasts.
  const double picked = CConfigData::GetInstance()->FractionToDouble(CString(reinterpret_cast<LPCWSTR>(text)));
  const int column = static_cast<short>(HIWORD(cell));
  if (column == kBidPriceColumn) {
    if (picked == current->GetRecord().BidPrice) return 0;
    item->GetRecord().BidPrice = picked;
  } else if (column == kAskPriceColumn) {
    if (picked == current->GetRecord().AskPrice) return 0;
    item->GetRecord().AskPrice = picked;
  }
  proxy.ShowDialog(item);
  if (proxy.HasAmend()) GetOrderOperator()->AmendMarketMakerOrder(item, request);
  return 0;
}
