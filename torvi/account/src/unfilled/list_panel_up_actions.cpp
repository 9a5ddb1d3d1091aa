// The unfilled list's clicks, context menu and order actions.
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>

#include "account/unfilled/list_panel_up_view.h"
#include "account_record_text.h"
#include "account_reply_helpers.h"
#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "logon_account.h"
#include "mfc/common_dialogs.h"
#include "mfc/menu.h"
#include "mfc/ole_date_time.h"
#include "module/account_strings.h"
#include "order_ticket/amend_confirm.h"
#include "order_ticket/order_amendment_dlg.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/order_details_seam.h"
#include "today_orders/today_list_helpers.h"
#include "torviapi/api_handles.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/widgets/trv_message_box.h"
#include "unfilled/unfilled_csv_export.h"
#include "unfilled/unfilled_order_rules.h"
#include "unfilled/unfilled_texts.h"
#include "win32/code_page.h"
#include "win32/tchar.h"

namespace {

using namespace account::unfilled;  // NOLINT: the rules and texts of this list

std::string Narrow(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_ACP); }

// A price as an amendment's decimal text; no price (0 or the largest double) as the empty
// text.
std::string PriceField(double price, int decimals) {
  if (price == 0 || price == DBL_MAX) return std::string();
  char buffer[64] = {};
  std::snprintf(buffer, sizeof(buffer), "%.*f", std::clamp(decimals, 0, 15), price);
  return buffer;
}

bool TakesCancel(const COrderItem& item) {
  return StatusIn(item.GetRecord().Status, {1, 2, 3, 4, 9, 10, 11, 12, 13, 30, 31});
}
bool TakesRelease(const COrderItem& item) { return item.GetRecord().Status == 3; }
bool TakesInactivate(const COrderItem& item) { return StatusIn(item.GetRecord().Status, {1, 4}); }
bool QualifiesForRelease(const COrderItem& item) { return item.GetRecord().Status == 3; }
bool QualifiesForInactivate(const COrderItem& item) { return StatusIn(item.GetRecord().Status, {1, 4}); }

}  // namespace

// Selection ----------------------------------------------------------------------------------

void CListPanelUpView::GetSelectionActions(int& cancel, int& amend, int& inactivate, int& release, int& ack) {
  for (const OrderRow& item : SelectedOrders()) {
    if (AllowsCancel(*item)) cancel = 1;
    if (AllowsAmend(*item)) amend = 1;
    if (AllowsInactivate(*item)) inactivate = 1;
    if (AllowsRelease(*item)) release = 1;
    if (AllowsAck(*item)) ack = 1;
    if (cancel && amend && inactivate && release && ack) return;
  }
}

void CListPanelUpView::SetShowSwitch(int show) {
  if (m_pShowHideFilter) m_pShowHideFilter->SetCheck(0, show);
}

void CListPanelUpView::SetHiddenSwitch(int hidden) {
  if (m_pShowHideFilter) m_pShowHideFilter->SetCheck(1, hidden);
}

// Clicks -------------------------------------------------------------------------------------

void CListPanelUpView::OpenOrderTicket(IMaster& master, const CString& account, const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  const CString symbol = account::WideOf(record.Symbol);
  if (record.MMOrder != 0) {
    master.CreateAdvOrderDlg_ForMM(account.GetString(), symbol.GetString(), record.BidPrice, record.AskPrice);
  } else {
    master.CreateAdvOrderDlg(account.GetString(), symbol.GetString(), record.Price, -1);
  }
}

void CListPanelUpView::OnOtherCellClick(int column, const OrderRow& item) {
  if (column != kShowHideColumn || !item) return;
  item->SetShowHide(item->GetShowFlag() ? 0 : 1, false);
  m_Grid.Invalidate();
}

void CListPanelUpView::OnDblClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  if (click->iItem != -1 && click->iSubItem != kOrderNoColumn &&
      CConfigData::GetInstance()->IsEnablePriceSubMenuPopup()) {
    AmendOrders(false);
  }
}

LRESULT CListPanelUpView::OnCellEditBegin(WPARAM row, LPARAM) {
  if (const OrderRow item = GetOrderItem(static_cast<int>(row))) m_strCurrentOrderNo = Narrow(item->GetOrderNoText());
  return 0;
}

// The context menu ----------------------------------------------------------------------------

void CListPanelUpView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  const OrderRow item = GetOrderItem(click->iItem);
  // The menu acts on orders: without the right to trade it stays shut.
  if (!item || !CCommData::GetInstance()->HaveThisRight(1)) return;
  m_strCurrentOrderNo = item->GetRecord().OrderNo;

  const CString order_no = GetCellText(item, kOrderNoColumn);
  const CString symbol = u"[" + GetCellText(item, kSymbolColumn) + u"]";
  const bool buy = GetCellText(item, kBuySellColumn) == Text(kBuyText);
  const CString one_side = Text(buy ? kBuyText : kSellText);
  const CString both_sides = Text(buy ? kBuyAndSellAfterBuyText : kBuyAndSellAfterSellText);

  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kCancelCommand, Text(kCancelItemText) + order_no);
  menu.AppendMenu(MF_STRING, kAmendCommand, Text(kAmendItemText) + order_no);
  menu.AppendMenu(MF_STRING, kReleaseCommand, Text(kReleaseItemText) + order_no);
  menu.AppendMenu(MF_STRING, kInactivateCommand, Text(kInactivateItemText) + order_no);
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kDetailsCommand, Text(kDetailsItemText));
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kExportCommand, Text(kExportItemText));
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kCancelSymbolSideCommand, Text(kCancelAllItemText) + symbol + one_side);
  menu.AppendMenu(MF_STRING, kCancelSymbolCommand, Text(kCancelAllItemText) + symbol + both_sides);
  menu.AppendMenu(MF_STRING, kReleaseSymbolSideCommand, Text(kReleaseAllItemText) + symbol + one_side);
  menu.AppendMenu(MF_STRING, kReleaseSymbolCommand, Text(kReleaseAllItemText) + symbol + both_sides);
  menu.AppendMenu(MF_STRING, kInactivateSymbolSideCommand, Text(kInactivateAllItemText) + symbol + one_side);
  menu.AppendMenu(MF_STRING, kInactivateSymbolCommand, Text(kInactivateAllItemText) + symbol + both_sides);

  const unsigned greyed = GreyedMenuActions(*item);
  for (unsigned bit = 0; bit < 4; ++bit) {
    if (greyed & (1u << bit)) menu.EnableMenuItem(kCancelCommand + bit, MF_GRAYED);
  }
  const int status = item->GetRecord().Status;
  if (status == 15 || status == 14) {
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kAbortAmendCommand, Text(kAbortAmendItemText));
  }
  if (!HasOrderDetailsOpener()) menu.EnableMenuItem(kDetailsCommand, MF_GRAYED);

  TrackMenuAtCursor(menu);
  menu.DestroyMenu();
}

void CListPanelUpView::OnMenuCommand(UINT command) {
  switch (command) {
    case kCancelCommand:
      CancelOrders(true);
      break;
    case kAmendCommand:
      AmendOrders(true);
      break;
    case kReleaseCommand:
      ReleaseOrders(true);
      break;
    case kInactivateCommand:
      InactivateOrders(true);
      break;
    case kAckCommand:
      AckOrders(true);
      break;
    case kDetailsCommand:
      ShowUnfilledOrderDetails(-1);
      break;
    case kCancelSymbolSideCommand:
      CancelSymbolSideOrders();
      break;
    case kCancelSymbolCommand:
      CancelSymbolOrders();
      break;
    case kReleaseSymbolSideCommand:
      ReleaseSymbolSideOrders();
      break;
    case kReleaseSymbolCommand:
      ReleaseSymbolOrders();
      break;
    case kInactivateSymbolSideCommand:
      InactivateSymbolSideOrders();
      break;
    case kInactivateSymbolCommand:
      InactivateSymbolOrders();
      break;
    case kAbortAmendCommand:
      if (const OrderRow item = CurrentOrder()) GetOrderOperator()->AbortAmendOrder(item);
      break;
    case kExportCommand:
      ExportUnfilledOrders();
      break;
    default:
      break;
  }
}

// The actions -------------------------------------------------------------------------------

bool CListPanelUpView::Confirm(UINT title, UINT text) {
  return TrvMessageBox(this, Text(title), Text(text), nullptr, CSize(0, 0), kTrvMessageBoxConfirm, 1) == 1;
}

void CListPanelUpView::SendStatusChange(const OrderRow& item, int to_status) {
  ClientOrderRequestAmendField request;
  const COrderItem::Record& record = item->GetRecord();
  account::StoreText(request.OrderNo, record.OrderNo);
  account::StoreText(request.Exchange, record.Exchange);
  request.Status = 4;
  request.FromStatus = record.Status;
  request.ToStatus = to_status;
  request.From = 1;
  account::StoreText(request.RequestBy, account::LogonAccountId());
  GetOrderOperator()->AmendOrder(item, request);
}

void CListPanelUpView::CancelOrders(bool current) {
  std::vector<OrderRow> orders;
  if (current) {
    if (const OrderRow item = CurrentOrder(); item && QualifiesForCancel(*item)) orders.push_back(item);
  } else {
    for (const OrderRow& item : SelectedOrders()) {
      if (QualifiesForCancel(*item)) orders.push_back(item);
    }
  }
  if (!orders.empty() && Confirm(kCancelTitle, kCancelText)) {
    for (const OrderRow& item : orders) GetOrderOperator()->CancelOrder(item);
  }
  FocusGrid();
}

void CListPanelUpView::AmendOrders(bool current) {
  if (current) {
    if (const OrderRow item = CurrentOrder()) AmendOrder(item);
  } else {
    for (const OrderRow& item : SelectedOrders()) {
      if (AllowsAmend(*item)) AmendOrder(item);
    }
  }
  FocusGrid();
}

void CListPanelUpView::AmendOrder(OrderRow item) {
  if (!item || !AllowsAmend(*item)) return;
  const COrderItem::Record& record = item->GetRecord();
  COrderAmendmentDlg dialog;
  dialog.Initialize(static_cast<korvane_common::BuySellType>(record.BuySell), record.AccountID, record.OrderNo,
                    record.Symbol, record.Currency, record.Price, record.Qty, item->GetPriceDecimals(),
                    item->GetTicksPerPoint(), item->GetTickSize(), record.OrdType == 1);
  if (dialog.DoModal() != IDOK) {
    FocusGrid();
    return;
  }
  ClientOrderRequestAmendField request;
  dialog.BuildClientOrderRequestAmend(&request, record.Price, record.Qty);
  GetOrderOperator()->AmendOrder(item, request);
}

void CListPanelUpView::ChangeStatusOrders(bool current, bool (*qualifies)(const COrderItem&), UINT title, UINT text,
                                          int to_status) {
  std::vector<OrderRow> orders;
  if (current) {
    if (const OrderRow item = CurrentOrder(); item && qualifies(*item)) orders.push_back(item);
  } else {
    // Only the rows the tab's buttons were enabled by: never another user's order.
    for (const OrderRow& item : SelectedOrders()) {
      if (qualifies(*item) && !account::unfilled::IsOthersOrder(*item)) orders.push_back(item);
    }
  }
  if (!orders.empty() && Confirm(title, text)) {
    for (const OrderRow& item : orders) SendStatusChange(item, to_status);
  }
  FocusGrid();
}

void CListPanelUpView::ReleaseOrders(bool current) {
  ChangeStatusOrders(current, &QualifiesForRelease, kReleaseTitle, kReleaseText, 1);
}

void CListPanelUpView::InactivateOrders(bool current) {
  ChangeStatusOrders(current, &QualifiesForInactivate, kInactivateTitle, kInactivateText, 3);
}

void CListPanelUpView::AckOrders(bool current) {
  if (current) {
    if (const OrderRow item = CurrentOrder(); item && StatusIn(item->GetRecord().Status, {5, 6, 7})) {
      item->SetShowHide(0, false);
      SendUnfilledAck(item);
    }
  } else {
    for (const OrderRow& item : SelectedOrders()) {
      if (StatusIn(item->GetRecord().Status, {5, 6, 7})) item->SetShowHide(0, false);
    }
  }
  m_Grid.Invalidate();
  FocusGrid();
}

void CListPanelUpView::HideSelectedDoneOrders() {
  for (const OrderRow& item : SelectedOrders()) {
    if (StatusIn(item->GetRecord().Status, {5, 6, 7}) && item->GetShowFlag()) item->SetShowHide(0, false);
  }
  m_Grid.Invalidate();
}

void CListPanelUpView::SendUnfilledAck(OrderRow item) {
  if (!item) return;
  auto handle = CAPI_client_orderunfill_requestack_field::CreateInstance();
  ClientOrderUnFillRequestAckField& request = handle->GetData();
  account::StoreText(request.AccountID, CCommData::GetInstance()->GetCurAccountID());
  account::StoreText(request.OrderNo, Narrow(item->GetColumnTexts()[COrderItem::kOrderNoSlot]));
  account::StoreText(request.RequestBy, account::LogonAccountId());
  request.AckStatus = 2;
  account::StoreText(request.Exchange, CSymbolDetailDataBase::GetInstance()->GetExchange(
                                           item->GetColumnTexts()[COrderItem::kSymbolSlot]));
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&CListPanelUpView::OnUnfilledAckReply, this, boost::placeholders::_1, boost::placeholders::_2);
  handle->Request();
}

void CListPanelUpView::OnUnfilledAckReply(const boost::shared_ptr<CAPITrait>& handle,
                                          boost::function<void()>* closure) {
  account::ThrowIfError(handle);
  if (handle->m_pAPIStruct != nullptr && closure != nullptr) *closure = [this] { HideSelectedDoneOrders(); };
}

void CListPanelUpView::ForSymbolOrders(bool same_side, bool (*takes)(const COrderItem&),
                                       const boost::function<void(const OrderRow&)>& act) {
  const OrderRow current = CurrentOrder();
  CAccountDocument* document = Document();
  if (!current || document == nullptr) return;
  const COrderItem::Record& wanted = current->GetRecord();
  // A copy: an action may file its row elsewhere before the walk ends.
  const CAccountDocument::OrderVector orders = document->GetUnFilledList();
  for (const OrderRow& item : orders) {
    const COrderItem::Record& record = item->GetRecord();
    if (std::strcmp(record.Symbol, wanted.Symbol) != 0) continue;
    if (same_side && record.BuySell != wanted.BuySell) continue;
    if (takes(*item)) act(item);
  }
}

void CListPanelUpView::CancelSymbolOrders() {
  ForSymbolOrders(false, &TakesCancel, [](const OrderRow& item) { GetOrderOperator()->CancelOrder(item); });
}
void CListPanelUpView::CancelSymbolSideOrders() {
  ForSymbolOrders(true, &TakesCancel, [](const OrderRow& item) { GetOrderOperator()->CancelOrder(item); });
}
void CListPanelUpView::ReleaseSymbolOrders() {
  ForSymbolOrders(false, &TakesRelease, [this](const OrderRow& item) { SendStatusChange(item, 1); });
}
void CListPanelUpView::ReleaseSymbolSideOrders() {
  ForSymbolOrders(true, &TakesRelease, [this](const OrderRow& item) { SendStatusChange(item, 1); });
}
void CListPanelUpView::InactivateSymbolOrders() {
  ForSymbolOrders(false, &TakesInactivate, [this](const OrderRow& item) { SendStatusChange(item, 3); });
}
void CListPanelUpView::InactivateSymbolSideOrders() {
  ForSymbolOrders(true, &TakesInactivate, [this](const OrderRow& item) { SendStatusChange(item, 3); });
}

void CListPanelUpView::ShowUnfilledOrderDetails(int row) {
  const OrderRow item = row < 0 ? CurrentOrder() : GetOrderItem(row);
  if (!item) return;
  account::today_orders::ShowListedOrderDetails(*item);
}

// The Status pop-up and the pick lists -------------------------------------------------------------

LRESULT CListPanelUpView::OnStatusChoice(WPARAM choice, LPARAM cell) {
  const OrderRow item = CurrentOrder();
  if (!item || static_cast<short>(HIWORD(cell)) != kStatusColumn) return 0;
  const int chosen = static_cast<int>(choice);
  if (chosen == 1) {
    if (Confirm(kCancelTitle, kCancelText)) {
      item->SetPendingAction(1);
      GetOrderOperator()->CancelOrder(item);
    }
  } else if (chosen == 0) {
    if (item->GetRecord().Status == 3) {
      // The order may have changed while the question was open.
      if (Confirm(kQueueTitle, kReleaseText) && item->GetRecord().Status == 3) {
        item->SetPendingAction(0);
        SendStatusChange(item, 1);
      }
    } else if (Confirm(kInactivateTitle, kInactivateText) && StatusIn(item->GetRecord().Status, {4, 1})) {
      item->SetPendingAction(0);
      SendStatusChange(item, 3);
    }
  }
  RefreshRows();
  return 0;
}

LRESULT CListPanelUpView::OnCellValuePicked(WPARAM text, LPARAM cell) {
  const OrderRow item = CurrentOrder();
  CAccountDocument* document = Document();
  if (!item || document == nullptr || text == 0 || item->GetRecord().Status == 7) return 0;
  // The pick list sends the picked row's text itself, valid while the message lasts.
  const CString picked(reinterpret_cast<LPCWSTR>(text));
  const int column = static_cast<short>(HIWORD(cell));
  if (column != kPriceColumn && column != kQtyColumn) return 0;
  const COrderItem::Record& record = item->GetRecord();
  CConfigData* config = CConfigData::GetInstance();
  CCommData* data = CCommData::GetInstance();

  CAmendConfirm confirm;
  confirm.m_strAccount = account::WideOf(document->GetCurAccountID());
  confirm.m_strSymbol = account::WideOf(record.Symbol);
  confirm.m_strCurrency = data->CurrencyStrToLang(account::WideOf(record.Currency));
  confirm.m_strSide = Text(record.BuySell == 1 ? kBuyText : kSellText);
  confirm.m_nSide = record.BuySell != 1 ? 1 : 0;
  confirm.m_nDecimals = item->GetPriceDecimals();
  confirm.m_strMargin = CString();
  confirm.m_strDateTime = config->SetFormatDateTime(account::WideOf(record.InputDateTime));

  ClientOrderRequestAmendField request;
  account::StoreText(request.AccountID, record.AccountID);
  account::StoreText(request.OrderNo, record.OrderNo);
  account::StoreText(request.Exchange, record.Exchange);
  account::StoreText(request.RequestBy, account::LogonAccountId());
  if (column == kPriceColumn) {
    const double to_price = config->FractionToDouble(picked);
    account::StoreText(request.FromPrice, PriceField(record.Price, item->GetPriceDecimals()));
    account::StoreText(request.ToPrice, PriceField(to_price, item->GetPriceDecimals()));
    request.Status = 2;
    confirm.m_strPrice = picked;
    confirm.m_strQty.Format(u"%d", record.Qty);
  } else {
    const int filled = record.Qty - record.LeavesQty;
    request.FromQty = record.Qty;
    // The user picks what is left to fill; the server takes the whole order's quantity.
    request.ToQty = _wtoi(picked.GetString()) + (filled > 0 ? filled : 0);
    request.Status = 1;
    if (record.OrdType == 1) {
      confirm.m_strPrice = u"AO";
    } else {
      confirm.m_strPrice = account::WideOf(PriceField(record.Price, item->GetPriceDecimals()));
    }
    confirm.m_strQty.Format(u"%d", request.ToQty);
  }
  confirm.SetData(&request);
  if (config->IsCheckConfirm() || confirm.DoModal() == IDOK) GetOrderOperator()->AmendOrder(item, request);
  return 0;
}

// The CSV export ------------------------------------------------------------------------------

void CListPanelUpView::ExportUnfilledOrders() {
  const CString name = u"NewOrders" + COleDateTime::GetCurrentTime().Format(u"%Y%m%d");
  CFileDialog dialog(FALSE, u"csv", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     u"Excel files (*.csv)|*.csv|All Files (*.*)|*.*||", this);
  if (dialog.DoModal() != IDOK) return;
  WriteCsvFile(this, dialog.GetPathName(), GridCsvText(m_Grid, Mode()));
}
