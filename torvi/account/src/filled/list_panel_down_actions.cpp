// The filled list's clicks, selection and acknowledgements.
#include <string>

#include "account/filled/list_panel_down_view.h"
#include "account/split_order_seam.h"
#include "account_record_text.h"
#include "common_api/comm_data.h"
#include "common_api/i_master.h"
#include "logon_account.h"
#include "mfc/common_dialogs.h"
#include "mfc/menu.h"
#include "mfc/ole_date_time.h"
#include "module/account_strings.h"
#include "shared_controls/order_details_seam.h"
#include "today_orders/today_list_helpers.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/requests/order_list_requests.h"
#include "ui/widgets/trv_message_box.h"
#include "unfilled/unfilled_csv_export.h"
#include "win32/code_page.h"

namespace {

// Mouse events, menu commands and acknowledgements of the filled list mostly work on one
// remembered order, m_strCurrentOrderNo. A right click or the start of an Ack cell edit stores it,
// and the later command or pop-up choice looks the order up again by that number, so the row may
// have moved in between. Acknowledging a selection is the exception and walks the selected rows.
// An acknowledgement only sends a request; the record is not changed here.
constexpr UINT kExportItemText = 11584;
constexpr UINT kDetailsItemText = 1465;
constexpr UINT kDetailsExportItemText = 11792;
constexpr UINT kInvalidSymbolText = 2332;

// Acknowledgements are limited to orders in this state; partly filled orders with another status
// are passed over.
bool IsFilled(const COrderItem& item) { return item.GetRecord().Status == 8; }

}  // namespace

// Selection ----------------------------------------------------------------------------------

int CListPanelDownView::HasAckableSelection() const {
  // The same test as in the selection branch of AckFilledOrders, so the action is offered when
  // that branch would send at least one request.
  for (const OrderRow& item : SelectedOrders()) {
    if (IsFilled(*item) && item->GetRecord().AckStatus != kAckDone) return 1;
  }
  return 0;
}

// Only ack is ever raised, and it is not cleared; the other four values stay as the caller set
// them.
void CListPanelDownView::GetSelectionActions(int&, int&, int&, int&, int& ack) {
  if (HasAckableSelection()) ack = 1;
}

// Clicks -------------------------------------------------------------------------------------

void CListPanelDownView::OpenOrderTicket(IMaster& master, const CString& account, const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  const CString symbol = account::WideOf(record.Symbol);
  // Tested first, so a record with MMOrder set opens the two-price ticket whatever its OrdType. Of
  // the rest, OrdType 3 opens a ticket without passing the record's price.
  if (record.MMOrder != 0) {
    master.CreateAdvOrderDlg_ForMM(account.GetString(), symbol.GetString(), record.BidPrice, record.AskPrice);
  } else if (record.OrdType == 3) {
    master.CreateAdvOrderDlg(account.GetString(), symbol.GetString());
  } else {
    master.CreateAdvOrderDlg(account.GetString(), symbol.GetString(), record.Price, -1);
  }
}

void CListPanelDownView::OnDblClickList(NMHDR*, LRESULT* result) { *result = 0; }

void CListPanelDownView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  // A click beside the rows gives no order: the owner is told, no menu opens, and the remembered
  // order stays as it was.
  const OrderRow item = GetOrderItem(click->iItem);
  if (!item) {
    PostToOwner(0, 2);
    return;
  }
  m_strCurrentOrderNo = item->GetRecord().OrderNo;
  // Taken before the menu opens, so the details export covers the rows listed at the click even if
  // the list changes while the menu or the save dialog is up.
  RebuildExportOrders();
  // An order that is not filled is reported as kAckDone, so it does not look to the owner like one
  // waiting for an acknowledgement. The value travels in the high word, above the 2 that is also
  // posted for a click beside the rows.
  const int ack = IsFilled(*item) ? item->GetRecord().AckStatus : kAckDone;
  PostToOwner(0, MAKELPARAM(2, ack));

  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kDetailsCommand, account::LoadAccountString(kDetailsItemText));
  if (!HasOrderDetailsOpener()) menu.EnableMenuItem(kDetailsCommand, MF_BYCOMMAND | MF_GRAYED);
  menu.AppendMenu(MF_STRING, kFillOrdersCommand, account::LoadAccountString(kExportItemText));
  menu.AppendMenu(MF_STRING, kFillOrderDetailsCommand, account::LoadAccountString(kDetailsExportItemText));
  TrackMenuAtCursor(menu);
  menu.DestroyMenu();
}

void CListPanelDownView::OnMenuCommand(UINT command) {
  switch (command) {
    case kAckCommand:
      AckFilledOrders(true);
      break;
    case kDetailsCommand:
      // A negative row means the remembered order instead of a grid row.
      ShowFilledOrderDetails(-1);
      break;
    case kSplitCommand:
      SplitCurrentOrder();
      break;
    case kFillOrdersCommand:
      ExportFillOrders();
      break;
    case kFillOrderDetailsCommand:
      ExportFillOrderDetails();
      break;
    default:
      break;
  }
}

// Export -----------------------------------------------------------------------------------

bool CListPanelDownView::ExportFillOrders() {
  const CString name = u"FillOrders" + COleDateTime::GetCurrentTime().Format(u"%Y%m%d");
  CFileDialog dialog(FALSE, u"csv", name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     u"Excel files (*.csv)|*.csv|All Files (*.*)|*.*||", this);
  // A cancelled dialog returns true like a finished export; otherwise the result is that of the
  // file writing.
  if (dialog.DoModal() != IDOK) return true;
  return account::unfilled::WriteCsvFile(this, dialog.GetPathName(), account::unfilled::GridCsvText(m_Grid, Mode()));
}

// Details and splits ------------------------------------------------------------------------

void CListPanelDownView::ShowFilledOrderDetails(int row) {
  OrderRow item;
  // A given row is final: if it holds no order, nothing is shown. Only a negative row goes on to
  // the remembered order, first among the filled orders and then among the live ones.
  if (row >= 0) {
    item = GetOrderItem(row);
  } else if (CAccountDocument* document = Document(); document != nullptr && !m_strCurrentOrderNo.empty()) {
    item = CurrentFilledOrder();
    if (!item) {
      const auto& live = document->GetLiveOrderMap();
      if (const auto found = live.find(m_strCurrentOrderNo); found != live.end()) item = found->second;
    }
  }
  if (!item) return;
  account::today_orders::ShowListedOrderDetails(*item);
}

void CListPanelDownView::SplitCurrentOrder() {
  const OrderRow item = CurrentFilledOrder();
  if (!item) return;
  const COrderItem::Record& record = item->GetRecord();
  // The split needs an order whose symbol has detail data; without it the user gets a message and
  // no split opens.
  if (CCommData::GetInstance()->GetSymboldetailDB(record.Symbol)) {
    OpenSplitOrder(account::WideOf(record.OrderNo));
  } else {
    AfxMessageBox(account::LoadAccountString(kInvalidSymbolText), MB_OK);
  }
}

// Acknowledgements ----------------------------------------------------------------------------

CListPanelDownView::OrderRow CListPanelDownView::CurrentFilledOrder() const {
  CAccountDocument* document = Document();
  return document != nullptr ? CurrentOrderIn(document->GetFilledOrderMap()) : OrderRow();
}

void CListPanelDownView::SendAck(const COrderItem& item, int ack_status) {
  const COrderItem::Record& record = item.GetRecord();
  auto handle = CAPI_client_orderfill_requestack_field::CreateInstance();
  ClientOrderFillRequestAckField& request = handle->GetData();
  account::StoreText(request.AccountID, record.AccountID);
  account::StoreText(request.OrderNo, record.OrderNo);
  // RequestBy is carried over from the order, while AckRequestBy names the account logged on now.
  account::StoreText(request.RequestBy, record.RequestBy);
  account::StoreText(request.AckRequestBy, account::LogonAccountId());
  request.AckStatus = ack_status;
  account::StoreText(request.Exchange, record.Exchange);
  // The answer, an error too, changes nothing here: the order's push brings the new state.
  handle->Request();
}

// Returns the number of requests sent, not of acknowledgements confirmed. In the selection branch,
// -1 means no grid window or no selection, and 0 means nothing selected needed one. The current
// order is sent without looking at its present AckStatus.
int CListPanelDownView::AckFilledOrders(bool current) {
  int sent = 0;
  if (current) {
    const OrderRow item = CurrentFilledOrder();
    if (item && IsFilled(*item)) {
      SendAck(*item, kAckDone);
      ++sent;
    }
    return sent;
  }
  if (!::IsWindow(m_Grid.GetSafeHwnd()) || m_Grid.GetSelectedCount() == 0) return -1;
  for (const OrderRow& item : SelectedOrders()) {
    if (IsFilled(*item) && item->GetRecord().AckStatus != kAckDone) {
      SendAck(*item, kAckDone);
      ++sent;
    }
  }
  return sent;
}

// Has to run before OnAckChoice, which finds its order only through the number stored here.
LRESULT CListPanelDownView::OnAckEditBegin(WPARAM row, LPARAM) {
  if (const OrderRow item = GetOrderItem(static_cast<int>(row))) {
    m_strCurrentOrderNo = win32::WideToMultiByte(item->GetOrderNoText().GetString(), CP_ACP);
  }
  return 0;
}

LRESULT CListPanelDownView::OnAckChoice(WPARAM choice, LPARAM cell) {
  const OrderRow item = CurrentFilledOrder();
  if (!item || !IsFilled(*item)) return 0;
  // The high word of cell is the column; a choice made in another column only refreshes the rows.
  if (static_cast<short>(HIWORD(cell)) == kAckColumn) {
    // The pop-up's -1 (a click on no entry) and any other value name no state: nothing goes.
    int ack_status = 0;
    switch (static_cast<int>(choice)) {
      case 0:
        // Choice 0 is a toggle: a done order goes back to waiting, while a waiting or standby one
        // becomes done. Choices 1 and 2 name their state directly.
        ack_status = item->GetRecord().AckStatus == kAckDone ? kAckWaiting : kAckDone;
        break;
      case 1:
        ack_status = kAckStandby;
        break;
      case 2:
        ack_status = kAckWaiting;
        break;
      default:
        break;
    }
    if (ack_status != 0) SendAck(*item, ack_status);
  }
  RefreshRows();
  return 0;
}
