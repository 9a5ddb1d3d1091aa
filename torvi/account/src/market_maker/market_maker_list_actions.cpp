// The market-maker list's own tests of a quote, its order ticket, its amendment and status
// change, the Status pop-up and the pick lists; the shared actions are the waiting lists'.
#include <initializer_list>

#include <boost/make_shared.hpp>

#include "account/market_maker/market_maker_list_view.h"
#include "account_record_text.h"
#include "common_api/i_master.h"
#include "config_store/config_data.h"
#include "logon_account.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/amend_trigger_order_dialog_proxy.h"
#include "today_orders/waiting_list_rules.h"
#include "torviapi/requests/market_making_requests.h"

namespace quote_rules = account::waiting_lists;

namespace {

constexpr UINT kPopupCancelTitle = 1454;
constexpr UINT kPopupCancelText = 1453;
constexpr UINT kQueueTitle = 1511;
constexpr int kMarketMakerDialog = 99;

}  // namespace

// Tests --------------------------------------------------------------------------------------

bool CMarketMakerListView::IsAmendable(const COrderItem& item) const {
  const COrderItem::Record& record = item.GetRecord();
  return !quote_rules::IsOthers(item) && record.Status != 23 && record.StrategyID == 0;
}

bool CMarketMakerListView::IsReleasable(const COrderItem& item) { return item.GetRecord().Status == 3; }

bool CMarketMakerListView::IsInactivatable(const COrderItem& item) {
  return quote_rules::StatusIn(item.GetRecord().Status, {20, 4, 1});
}

// Notices and clicks -------------------------------------------------------------------------

void CMarketMakerListView::OpenOrderTicket(IMaster& master, const CString& account, const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  master.CreateAdvOrderDlg_ForMM(account.GetString(), account::WideOf(record.Symbol).GetString(), record.BidPrice,
                                 record.AskPrice);
}

void CMarketMakerListView::OnDblClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem != -1 && click->iSubItem != kOrderNoColumn &&
      CConfigData::GetInstance()->IsEnablePriceSubMenuPopup()) {
    AmendOrders(false);
  }
}

LRESULT CMarketMakerListView::OnCellEditBegin(WPARAM row, LPARAM) {
  if (const OrderRow item = GetOrderItem(static_cast<int>(row))) m_strCurrentOrderNo = item->GetRecord().OrderNo;
  return 0;
}

// Actions ------------------------------------------------------------------------------------

void CMarketMakerListView::SendStatusChange(const OrderRow& item, int to_status) {
  tagMARKET_MAKING_REQUESTAMEND_FIELD request;
  request.Status = 4;
  request.FromStatus = item->GetRecord().Status;
  request.ToStatus = to_status;
  account::StoreText(request.RequestBy, account::LogonAccountId());
  GetOrderOperator()->AmendMarketMakerOrder(item, request);
}

void CMarketMakerListView::ChangeOrderStatus(const OrderRow& item, bool release) {
  SendStatusChange(item, release ? 1 : 3);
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
      if (Confirm(quote_rules::kInactivateTitle, quote_rules::kInactivateText) &&
          quote_rules::StatusIn(item->GetRecord().Status, {4, 1})) {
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
