// The filled orders list's clicks, context menu, acknowledgements and dialogs.
#include <cstdint>
#include <string>

#include <boost/bind/bind.hpp>

#include "child_order/child_order_module.h"
#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "mfc/menu.h"
#include "module/order_query_module.h"
#include "order_query/order_query_filled_view.h"
#include "order_query_text.h"
#include "shared_controls/order_details_seam.h"
#include "torviapi/api_handles.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/packed_fields.h"

namespace {

// The numbers are string resource ids for Load; the command ids the menu sends back are
// kAckCommand and its neighbours.
constexpr UINT kAckItem = 7065;
constexpr UINT kDetailsItem = 7066;
constexpr UINT kSplitItem = 7067;
constexpr int kSplitRight = 1;

CString Load(UINT id) { return order_query::LoadOrderQueryString(id); }

// A filled order whose fill is not yet acknowledged as done.
bool Ackable(const COrderItem& item) { return item.GetRecord().Status == 8 && item.GetRecord().AckStatus != 2; }

// The pictures beside the menu items: Ack, Order Details, Split Order.
constexpr struct {
  // The entries stand in the order of the command ids, because BuildContextMenu finds an item's
  // picture at its command minus kAckCommand.
  uint32_t colour;
  order_query::MenuMark mark;
} kPictures[] = {{0x707070, order_query::MenuMark::kTick},
                 {0x5060A0, order_query::MenuMark::kDots},
                 {0x3080A0, order_query::MenuMark::kFork}};

}  // namespace

// Has to run before the first context menu is built. The loop takes its count from m_MenuPictures,
// so a picture added there needs an entry in kPictures too.
void COrderQueryFilledView::MakeMenuPictures() {
  for (std::size_t i = 0; i < m_MenuPictures.size(); ++i) {
    order_query::DrawMenuPicture(m_MenuPictures[i], kPictures[i].colour, kPictures[i].mark);
  }
}

// True as soon as one selected order passes Ackable; an empty selection gives false.
bool COrderQueryFilledView::HasAckableSelection() const {
  for (const OrderRow& item : SelectedOrders()) {
    if (Ackable(*item)) return true;
  }
  return false;
}

// Copies the orders that can be acknowledged before the first request goes out, so the sending
// loop depends neither on the selection nor on the listed rows. Selected orders that are already
// done, or not filled, are left out without a message.
void COrderQueryFilledView::AckOrders() {
  std::vector<OrderRow> orders;
  for (const OrderRow& item : SelectedOrders()) {
    if (Ackable(*item)) orders.push_back(item->Clone());
  }
  for (const OrderRow& order : orders) SendAck(order, 2);
}

// Sends one request and leaves the order itself as it is: the new status is not written into the
// row here. The answer goes to the document's callback, not to this view. Without an order or a
// document nothing is sent.
void COrderQueryFilledView::SendAck(const OrderRow& order, int ack_status) {
  COrderQueryDocument* document = Document();
  if (!order || document == nullptr) return;
  auto handle = CAPI_client_orderfill_requestack_field::CreateInstance();
  ClientOrderFillRequestAckField& request = handle->GetData();
  const COrderItem::Record& record = order->GetRecord();
  order_query::StoreText(request.AccountID, TextOf(record.AccountID));
  order_query::StoreText(request.OrderNo, TextOf(record.OrderNo));
  order_query::StoreText(request.RequestBy, TextOf(record.RequestBy));
  // RequestBy above names who placed the order according to its record; this field names the user
  // who acknowledges it now.
  order_query::StoreText(request.AckRequestBy, document->UserID());
  request.AckStatus = ack_status;
  order_query::StoreText(request.Exchange, TextOf(record.Exchange));
  handle->m_pVistor = document;
  handle->m_fnCallback = boost::bind(&COrderQueryDocument::API_client_orderfill_requestack_RSP, document,
                                     boost::placeholders::_1, boost::placeholders::_2);
  handle->Request();
}

// Clicks ---------------------------------------------------------------------------------------

void COrderQueryFilledView::OnOtherCellClick(int column, int row) {
  if (column == kShowHideColumn) ToggleShowHide(row);
}

// Runs when a cell's editor opens and keeps a copy of that row's order. OnCellListChoice later
// works on this copy, so the choice stays with the order the pop-up was opened on even if the rows
// move. A row without an order clears the current order.
LRESULT COrderQueryFilledView::OnSetCurrentOrder(WPARAM row, LPARAM) {
  const OrderRow item = GetRowOrder(static_cast<int>(row));
  m_pCurrentOrder = item ? item->Clone() : OrderRow();
  return 0;
}

// The context menu ----------------------------------------------------------------------------------

void COrderQueryFilledView::BuildContextMenu(CMenu& menu) {
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, kAckCommand, Load(kAckItem));
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kDetailsCommand, Load(kDetailsItem));
  const bool split = CCommData::GetInstance()->HaveThisRight(kSplitRight) != 0;
  if (split) {
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kSplitCommand, Load(kSplitItem));
  }
  // Relies on Ack, Details and Split having consecutive command ids in that order. Without the
  // split right the loop ends at Details, as there is no Split item to give a picture to.
  for (UINT command = kAckCommand; command <= (split ? kSplitCommand : kDetailsCommand); ++command) {
    const CBitmap* bitmap = &m_MenuPictures[command - kAckCommand];
    if (bitmap->GetSafeHandle() != nullptr) menu.SetMenuItemBitmaps(command, MF_BYCOMMAND, bitmap, bitmap);
  }
  // Greyed while no order details dialog is there to show.
  if (!HasOrderDetailsOpener()) menu.EnableMenuItem(kDetailsCommand, MF_BYCOMMAND | MF_GRAYED);
  const OrderRow& order = m_pCurrentOrder;
  if (!order) return;
  if (split && !order->CanSplit()) menu.EnableMenuItem(kSplitCommand, MF_BYCOMMAND | MF_GRAYED);
  // Only the clicked order decides the greying, whereas OnAck goes through the whole selection and
  // tests each order again.
  if (!Ackable(*order)) menu.EnableMenuItem(kAckCommand, MF_BYCOMMAND | MF_GRAYED);
}

void COrderQueryFilledView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  // A click below the last row has iItem -1: the owner gets a notice without an acknowledgement
  // status and no menu opens.
  if (click->iItem < 0) {
    PostToOwner(0, 2);
    return;
  }
  const OrderRow item = GetRowOrder(click->iItem);
  m_pCurrentOrder = item ? item->Clone() : OrderRow();
  CMenu menu;
  BuildContextMenu(menu);
  if (m_pCurrentOrder) {
    const COrderItem::Record& record = m_pCurrentOrder->GetRecord();
    // The low word is 2 and the high word is the acknowledgement status. A filled order with
    // AckStatus 1 gives 0x10002; an order that is not filled gives 0x20002, the same value as a
    // filled one already done.
    PostToOwner(0, record.Status == 8 ? static_cast<LPARAM>((record.AckStatus << 16) + 2) : 0x20002);
    TrackMenuAtCursor(menu);
  }
  menu.DestroyMenu();
}

void COrderQueryFilledView::OnAck() {
  AckOrders();
  CConfigData::GetInstance()->SetAckCurSelOrder(1);
}

void COrderQueryFilledView::OnOrderDetails() {
  // Stays -1 when the grid has no window or no row has the focus; the text is then empty and the
  // flag set below is 0.
  const int focus = ::IsWindow(m_Grid.GetSafeHwnd()) ? m_Grid.GetNextItem(-1, LVNI_FOCUSED) : -1;
  const CString ack = focus >= 0 ? m_Grid.GetItemText(focus, kAckColumn) : CString();
  CConfigData::GetInstance()->SetAckCurSelOrder(ack == u"Done" ? 1 : 0);
  CConfigData::GetInstance()->SetAckOrderHiddenStatus(0);
  if (!m_pCurrentOrder) return;
  const COrderItem::Record& record = m_pCurrentOrder->GetRecord();
  // The third argument is 1 for an order filled at several prices, otherwise 0.
  ShowOrderDetails(order_query::WideOf(record.OrderNo), order_query::WideOf(record.AccountID),
                   m_pCurrentOrder->GetMultiPriceFill() ? 1 : 0, 0);
}

void COrderQueryFilledView::OnSplitOrder() {
  if (m_pCurrentOrder)
    CChildOrderModule::GetInstance()->SplitOrder(order_query::WideOf(m_pCurrentOrder->GetRecord().OrderNo));
}

// Handles a choice from the Ack cell's pop-up for the order kept by OnSetCurrentOrder. Orders that
// are not filled and choices from other columns send nothing.
LRESULT COrderQueryFilledView::OnCellListChoice(WPARAM choice, LPARAM where) {
  if (!m_pCurrentOrder || m_pCurrentOrder->GetRecord().Status != 8) return 0;
  // The column travels in the high word; the cast to short restores its sign, so 0xFFFF compares
  // as -1 and not as 65535.
  if (static_cast<short>(HIWORD(where)) != kAckColumn) return 0;
  // The pop-up's entries: toggle Waiting and Done, Standby, Waiting. Anything else (the
  // pop-up closed without a choice) sends nothing.
  int ack_status = 0;
  switch (static_cast<int>(choice)) {
    case 0:
      // A done order (2) goes back to waiting (1); waiting and standby (1 and 3) both become done
      // (2).
      ack_status = m_pCurrentOrder->GetRecord().AckStatus == 2 ? 1 : 2;
      break;
    case 1:
      ack_status = 3;
      break;
    case 2:
      ack_status = 1;
      break;
    default:
      return 0;
  }
  SendAck(m_pCurrentOrder, ack_status);
  return 0;
}
