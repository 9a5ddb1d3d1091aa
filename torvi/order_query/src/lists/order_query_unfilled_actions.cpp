// The working orders list's clicks, context menu and order actions.
#include <cstdint>
#include <cstring>
#include <string>

#include <boost/bind/bind.hpp>

#include "common_api/comm_data.h"
#include "common_api/symbol_detail_database.h"
#include "config_store/config_data.h"
#include "lists/order_query_list_helpers.h"
#include "lists/order_query_rules.h"
#include "mfc/menu.h"
#include "module/order_query_module.h"
#include "order_query/order_query_unfilled_view.h"
#include "order_query_reply_helpers.h"
#include "order_query_text.h"
#include "order_ticket/amend_confirm.h"
#include "order_ticket/order_amendment_dlg.h"
#include "order_ticket/order_operator.h"
#include "order_ticket/order_ticket_exports.h"
#include "shared_controls/order_details_seam.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"
#include "torviapi/requests/order_entry_requests.h"
#include "ui/widgets/trv_message_box.h"
#include "win32/code_page.h"
#include "win32/tchar.h"

namespace {

using order_query::StatusIn;

// The texts of the questions and the menu.
enum Text : UINT {
  kCancelTitle = 1506,
  kPopupCancelTitle = 1454,
  kCancelQuestion = 1507,
  kReleaseTitle = 1473,
  kQueueTitle = 1511,
  kReleaseQuestion = 1474,
  kInactiveTitle = 1451,
  kInactiveQuestion = 1450,
  kSelectOrder = 7084,
  kCancelItem = 1476,
  kAmendItem = 1477,
  kReleaseItem = 1478,
  kInactiveItem = 1479,
  kAckItem = 1510,
  kDetailsItem = 1480,
  kCancelAllItem = 1482,
  kBuyText = 1483,
  // The side-dependent menu texts come in pairs: BuildContextMenu loads the AfterBuy one when the
  // clicked row is a buy and the AfterSell one otherwise. Cancelling by symbol has a single text
  // for both sides, kCancelAllItem.
  kBuyAndSellAfterBuy = 1484,
  kReleaseAllAfterSell = 1485,
  kInactiveAllAfterSell = 1486,
  kSellText = 1487,
  kBuyAndSellAfterSell = 1488,
  kAbortAmendItem = 1505,
  kReleaseAllAfterBuy = 7025,
  kInactiveAllAfterBuy = 7019,
};

CString Load(UINT id) { return order_query::LoadOrderQueryString(id); }
std::string Narrow(const CString& text) { return win32::WideToMultiByte(text.GetString(), CP_ACP); }

// The read is bounded by the array size, so an AccountID that fills its array without a terminator
// still gives a correct string.
std::string UserID() {
  const logon_rsp& logon = CCommData::GetInstance()->GetUserLogin();
  return std::string(logon.AccountID, strnlen(logon.AccountID, sizeof(logon.AccountID)));
}

// Filter for ReleaseSymbolOrders: an order of the user's own with status 3, which is the status
// InactiveSymbolOrders asks for. The two by-symbol actions therefore undo each other.
bool ReleasesBySymbol(const COrderItem& item) {
  return !order_query::IsOthersOrder(item) && item.GetRecord().Status == 3;
}
// Filter for InactiveSymbolOrders: own orders with status 1 or 4. An order already at 3 is passed
// over, so choosing the action twice sends no second request for it.
bool InactivatesBySymbol(const COrderItem& item) {
  return !order_query::IsOthersOrder(item) && StatusIn(item.GetRecord().Status, {1, 4});
}

// The pictures' colours (0xRRGGBB) and marks, in the order of m_MenuPictures.
using order_query::MenuMark;
struct MenuPicture {
  uint32_t colour;
  MenuMark mark;
};
// The position in this table is the picture number that PictureOf returns, so reordering the
// entries means changing PictureOf too. MakeMenuPictures reads one entry for each element of
// m_MenuPictures, so the table must not be shorter than that array.
constexpr MenuPicture kMenuPictures[] = {
    {0xD03030, MenuMark::kCross}, {0x3070D0, MenuMark::kBar},   {0x30A050, MenuMark::kArrow},
    {0xE09020, MenuMark::kPause}, {0x707070, MenuMark::kTick},  {0x5060A0, MenuMark::kDots},
    {0x902020, MenuMark::kCross}, {0x207040, MenuMark::kArrow}, {0xA06010, MenuMark::kPause},
};
// Which picture each command shows; -1 none.
int PictureOf(UINT command) {
  // The six by-symbol commands share three pictures, because the one-side and both-sides forms of
  // an action look the same. The abort command falls to the default and has no picture.
  switch (command) {
    case COrderQueryUnFilledView::kCancelCommand:
      return 0;
    case COrderQueryUnFilledView::kAmendCommand:
      return 1;
    case COrderQueryUnFilledView::kReleaseCommand:
      return 2;
    case COrderQueryUnFilledView::kInactiveCommand:
      return 3;
    case COrderQueryUnFilledView::kAckCommand:
      return 4;
    case COrderQueryUnFilledView::kDetailsCommand:
      return 5;
    case COrderQueryUnFilledView::kCancelSymbolSideCommand:
    case COrderQueryUnFilledView::kCancelSymbolCommand:
      return 6;
    case COrderQueryUnFilledView::kReleaseSymbolSideCommand:
    case COrderQueryUnFilledView::kReleaseSymbolCommand:
      return 7;
    case COrderQueryUnFilledView::kInactiveSymbolSideCommand:
    case COrderQueryUnFilledView::kInactiveSymbolCommand:
      return 8;
    default:
      return -1;
  }
}

}  // namespace

void COrderQueryUnFilledView::MakeMenuPictures() {
  for (std::size_t i = 0; i < m_MenuPictures.size(); ++i) {
    order_query::DrawMenuPicture(m_MenuPictures[i], kMenuPictures[i].colour, kMenuPictures[i].mark);
  }
}

// Each flag becomes 1 as soon as one selected order allows that action, so a mixed selection can
// set several. For example, an own order with status 9 sets cancel even if the other selected
// orders rule it out. An empty selection leaves the five flags at 0.
void COrderQueryUnFilledView::GetSelectedOrderActions(int& cancel, int& amend, int& inactive, int& release, int& ack) {
  cancel = amend = inactive = release = ack = 0;
  for (const OrderRow& item : SelectedOrderCopies()) {
    const int status = item->GetRecord().Status;
    if (!order_query::IsOthersOrder(*item) && StatusIn(status, {1, 2, 3, 4, 9, 10, 11, 12, 13, 30, 31})) cancel = 1;
    if (order_query::CanAmend(*item)) amend = 1;
    if (order_query::CanInactivate(*item)) inactive = 1;
    if (order_query::CanRelease(*item)) release = 1;
    if (order_query::CanAck(*item)) ack = 1;
    // Once the five flags are set, further orders cannot change the answer.
    if (cancel && amend && inactive && release && ack) return;
  }
}

// Clicks ---------------------------------------------------------------------------------------

void COrderQueryUnFilledView::OnOtherCellClick(int column, int row) {
  if (column == kShowHideColumn) ToggleShowHide(row);
}

void COrderQueryUnFilledView::OnDblClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  // The form view's Amend acts on the active list once it is built; until then the list
  // amends the row itself.
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  // iItem is -1 for a double click below the last row. A row whose order can't be found gives a
  // null item, which AmendWithDialog turns away.
  if (click->iItem != -1) AmendWithDialog(GetItemAtRow(click->iItem));
}

LRESULT COrderQueryUnFilledView::OnCellEditBegin(WPARAM row, LPARAM) {
  // Remembers which order is being edited. The messages that end the edit carry the choice and the
  // cell but not the order, so OnStatusPopupChoice and OnCellAmend take it from m_pCurrentItem.
  m_pCurrentItem = GetItemAtRow(static_cast<int>(row));
  return 0;
}

// The context menu ----------------------------------------------------------------------------------

void COrderQueryUnFilledView::BuildContextMenu(CMenu& menu) {
  menu.CreatePopupMenu();
  // A reference to the member, not a holder of its own: m_pCurrentItem must not be replaced while
  // the menu is being built.
  const OrderRow& item = m_pCurrentItem;
  // With no current order the popup stays empty but is still a valid menu, so the caller can track
  // and destroy it as usual.
  if (!item) return;
  CString order_no;
  GetItemText(item, kOrderNoColumn, order_no);
  CString symbol_text;
  GetItemText(item, kSymbolColumn, symbol_text);
  CString side;
  GetItemText(item, kSideColumn, side);
  const CString symbol = u"[" + symbol_text + u"]";
  // The side is judged by the text shown in the row, compared with the string kBuyText. A text
  // that differs in any way takes the sell wording, so the two sources of the buy text have to
  // agree in each language.
  const bool buy = side == Load(kBuyText);
  const CString cancel_all = Load(kCancelAllItem);
  const CString release_all = Load(buy ? kReleaseAllAfterBuy : kReleaseAllAfterSell);
  const CString inactive_all = Load(buy ? kInactiveAllAfterBuy : kInactiveAllAfterSell);
  const CString one_side = Load(buy ? kBuyText : kSellText);
  const CString both_sides = Load(buy ? kBuyAndSellAfterBuy : kBuyAndSellAfterSell);
  menu.AppendMenu(MF_STRING, kCancelCommand, Load(kCancelItem) + order_no);
  menu.AppendMenu(MF_STRING, kAmendCommand, Load(kAmendItem) + order_no);
  menu.AppendMenu(MF_STRING, kReleaseCommand, Load(kReleaseItem) + order_no);
  menu.AppendMenu(MF_STRING, kInactiveCommand, Load(kInactiveItem) + order_no);
  menu.AppendMenu(MF_STRING, kAckCommand, Load(kAckItem) + order_no);
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kDetailsCommand, Load(kDetailsItem));
  menu.AppendMenu(MF_SEPARATOR);
  // The label is put together from three parts: the action, the symbol in brackets and the side.
  // For symbol 700 the middle part is "[700]"; the next item differs just in its last part and in
  // covering both sides.
  menu.AppendMenu(MF_STRING, kCancelSymbolSideCommand, cancel_all + symbol + one_side);
  menu.AppendMenu(MF_STRING, kCancelSymbolCommand, cancel_all + symbol + both_sides);
  menu.AppendMenu(MF_STRING, kReleaseSymbolSideCommand, release_all + symbol + one_side);
  menu.AppendMenu(MF_STRING, kReleaseSymbolCommand, release_all + symbol + both_sides);
  menu.AppendMenu(MF_STRING, kInactiveSymbolSideCommand, inactive_all + symbol + one_side);
  menu.AppendMenu(MF_STRING, kInactiveSymbolCommand, inactive_all + symbol + both_sides);
  const int status = item->GetRecord().Status;
  // The abort item is offered only for status 14 or 15. AbortAmendment does not test the status
  // itself, so this condition is what limits it.
  if (status == 14 || status == 15) {
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING, kAbortAmendCommand, Load(kAbortAmendItem));
  }
  // Walks the command numbers from kCancelCommand up to, but not including, kAbortAmendCommand.
  // The commands must stay numbered in one run for this loop, and for the message map's command
  // range, to reach them.
  for (UINT command = kCancelCommand; command < kAbortAmendCommand; ++command) {
    const int picture = PictureOf(command);
    // Skips numbers without a picture, and pictures whose bitmap was not created; those items
    // simply show text.
    if (picture < 0 || m_MenuPictures[static_cast<std::size_t>(picture)].GetSafeHandle() == nullptr) continue;
    const CBitmap* bitmap = &m_MenuPictures[static_cast<std::size_t>(picture)];
    // The menu does not take ownership of the bitmaps, so they are members of the view and outlive
    // the menu. The same picture serves the checked and the unchecked state.
    menu.SetMenuItemBitmaps(command, MF_BYCOMMAND, bitmap, bitmap);
  }
  // Bit n of the mask greys command kCancelCommand + n. A mask of 5 (binary 101) greys
  // kCancelCommand and kCancelCommand + 2. The rules behind GreyedMenuItems and the command
  // numbering must therefore change together.
  const unsigned greyed = order_query::GreyedMenuItems(*item);
  for (unsigned bit = 0; bit < 5; ++bit) {
    if ((greyed & (1u << bit)) != 0) menu.EnableMenuItem(kCancelCommand + bit, MF_BYCOMMAND | MF_GRAYED);
  }
  // Greyed while no order details dialog is there to show.
  if (!HasOrderDetailsOpener()) menu.EnableMenuItem(kDetailsCommand, MF_BYCOMMAND | MF_GRAYED);
}

void COrderQueryUnFilledView::OnRClickList(NMHDR* header, LRESULT* result) {
  *result = 0;
  const auto* click = reinterpret_cast<const NMITEMACTIVATE*>(header);
  // A click on the empty area has a negative iItem and opens no menu; the current order stays as
  // it was.
  if (click->iItem < 0) return;
  OrderRow item = GetItemAtRow(click->iItem);
  if (!item) return;
  // Set before the menu is built, because BuildContextMenu takes its texts from this order and the
  // chosen command later acts on it.
  m_pCurrentItem = item;
  CMenu menu;
  BuildContextMenu(menu);
  TrackMenuAtCursor(menu);
  menu.DestroyMenu();
}

// Turns a menu command into an action. For the first five, true means the order that was
// right-clicked, not the grid's selection. For the by-symbol actions the argument means something
// else: true keeps to the side of that order, false takes both sides.
void COrderQueryUnFilledView::OnMenuCommand(UINT command) {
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
    case kInactiveCommand:
      InactiveOrders(true);
      break;
    case kAckCommand:
      AckOrders(true);
      break;
    case kDetailsCommand:
      // -1 stands for the current order instead of a row number.
      ShowOrderDetail(-1);
      break;
    case kCancelSymbolSideCommand:
      CancelSymbolOrders(true);
      break;
    case kCancelSymbolCommand:
      CancelSymbolOrders(false);
      break;
    case kReleaseSymbolSideCommand:
      ReleaseSymbolOrders(true);
      break;
    case kReleaseSymbolCommand:
      ReleaseSymbolOrders(false);
      break;
    case kInactiveSymbolSideCommand:
      InactiveSymbolOrders(true);
      break;
    case kInactiveSymbolCommand:
      InactiveSymbolOrders(false);
      break;
    case kAbortAmendCommand:
      AbortAmendment();
      break;
    default:
      break;
  }
}

// The actions ------------------------------------------------------------------------------------

bool COrderQueryUnFilledView::Confirm(UINT title, UINT text) {
  // Only a result of 1 counts as yes; closing the box with another result is a refusal, and the
  // callers then send nothing.
  return TrvMessageBox(this, Load(title), Load(text), nullptr, CSize(0, 0), kTrvMessageBoxConfirm, 1) == 1;
}

// Asks for a move from the status the order has now to to_status, through the amend request.
// Releasing an order at status 3 sends FromStatus 3 and ToStatus 1; making one inactive sends
// ToStatus 3. The order itself is not changed here.
void COrderQueryUnFilledView::SendStatusChange(const OrderRow& order, int to_status) {
  ClientOrderRequestAmendField request;
  const COrderItem::Record& record = order->GetRecord();
  order_query::StoreText(request.OrderNo, TextOf(record.OrderNo));
  order_query::StoreText(request.Exchange, TextOf(record.Exchange));
  // This field tells the kind of amendment, not the order's status: 4 is a status change here,
  // while OnCellAmend uses 1 for a quantity and 2 for a price.
  request.Status = 4;
  request.FromStatus = record.Status;
  request.ToStatus = to_status;
  order_query::StoreText(request.RequestBy, UserID());
  GetOrderOperator()->AmendOrder(order, request);
}

// Cancels either the current order or the selected ones. The current order is tested before the
// question, so an unsuitable one ends quietly; a selection is asked about once as a whole.
void COrderQueryUnFilledView::CancelOrders(bool current) {
  std::vector<OrderRow> orders;
  if (current) {
    if (!m_pCurrentItem || !order_query::CanCancel(*m_pCurrentItem)) return;
    // The request works from a copy, so the order can't change under it while the question is
    // open.
    orders.push_back(m_pCurrentItem->Clone());
  } else {
    orders = SelectedOrderCopies();
    if (orders.empty()) {
      AfxMessageBox(Load(kSelectOrder), MB_OK);
      return;
    }
  }
  if (!Confirm(kCancelTitle, kCancelQuestion)) {
    SetFocus();
    return;
  }
  for (const OrderRow& order : orders) {
    // A selection may mix orders that can and can't be cancelled, so each one is tested here and
    // the unsuitable ones are left out.
    if (order_query::CanCancel(*order)) GetOrderOperator()->CancelOrder(order);
  }
}

void COrderQueryUnFilledView::AmendOrders(bool current) {
  if (current) {
    // Without a current order an empty row is passed on, which AmendWithDialog ignores.
    AmendWithDialog(m_pCurrentItem ? m_pCurrentItem->Clone() : OrderRow());
    return;
  }
  const std::vector<OrderRow> orders = SelectedOrderCopies();
  if (orders.empty()) {
    AfxMessageBox(Load(kSelectOrder), MB_OK);
    return;
  }
  // One dialog per order, one after the other. Cancelling a dialog skips that order and the next
  // one still opens.
  for (const OrderRow& order : orders) AmendWithDialog(order);
}

// Does nothing for a null order or one that can't be amended, so callers need not test first. The
// parameter is held by value, which keeps the record reference below valid while the dialog is
// open.
void COrderQueryUnFilledView::AmendWithDialog(OrderRow order) {
  if (!order || !order_query::CanAmend(*order)) return;
  const COrderItem::Record& record = order->GetRecord();
  COrderAmendmentDlg dialog;
  dialog.Initialize(static_cast<korvane_common::BuySellType>(record.BuySell), record.AccountID, record.OrderNo,
                    record.Symbol, record.Currency, record.Price, record.Qty, order->GetPriceDecimals(),
                    order->GetTicksPerPoint(), order->GetTickSize(), record.OrdType == 1);
  if (dialog.DoModal() != IDOK) {
    FocusGrid();
    return;
  }
  ClientOrderRequestAmendField request;
  // The dialog fills the request from its own fields plus the price and quantity the order had
  // before the edit.
  dialog.BuildClientOrderRequestAmend(&request, record.Price, record.Qty);
  GetOrderOperator()->AmendOrder(order, request);
}

// Shared body of the release and inactive actions; qualifies picks the orders and to_status is
// where they go. Unlike CancelOrders it filters before asking, so no question appears when nothing
// qualifies. With three orders selected and one suitable, there is one question and one request.
void COrderQueryUnFilledView::ChangeStatus(bool current, bool with_message, bool (*qualifies)(const COrderItem&),
                                           UINT title, UINT text, int to_status) {
  std::vector<OrderRow> orders;
  if (current) {
    if (!m_pCurrentItem || !qualifies(*m_pCurrentItem)) return;
    orders.push_back(m_pCurrentItem->Clone());
  } else {
    const std::vector<OrderRow> selected = SelectedOrderCopies();
    if (selected.empty()) {
      // with_message matters only here: an empty selection is reported or passed over in silence.
      // A selection in which no order qualifies is silent either way.
      if (with_message) AfxMessageBox(Load(kSelectOrder), MB_OK);
      return;
    }
    for (const OrderRow& order : selected) {
      if (qualifies(*order)) orders.push_back(order);
    }
    if (orders.empty()) return;
  }
  if (!Confirm(title, text)) return;
  for (const OrderRow& order : orders) SendStatusChange(order, to_status);
}

void COrderQueryUnFilledView::ReleaseOrders(bool current) {
  // Target status 1 releases an order; InactiveOrders uses 3.
  ChangeStatus(current, true, &order_query::CanRelease, kReleaseTitle, kReleaseQuestion, 1);
}

void COrderQueryUnFilledView::InactiveOrders(bool current) {
  ChangeStatus(current, true, &order_query::CanInactivate, kInactiveTitle, kInactiveQuestion, 3);
}

// Does the same as ReleaseOrders(false), except that an empty selection brings up no message.
void COrderQueryUnFilledView::ReleaseSelected() {
  ChangeStatus(false, false, &order_query::CanRelease, kReleaseTitle, kReleaseQuestion, 1);
}

void COrderQueryUnFilledView::InactiveSelected() {
  ChangeStatus(false, false, &order_query::CanInactivate, kInactiveTitle, kInactiveQuestion, 3);
}

// Acknowledges without a question. The row is marked hidden and published through the document
// first, then the request goes out, so the list changes without waiting for the server's answer.
void COrderQueryUnFilledView::AckOrders(bool current) {
  std::vector<OrderRow> orders;
  if (current) {
    if (m_pCurrentItem) orders.push_back(m_pCurrentItem->Clone());
  } else {
    for (const OrderRow& order : SelectedOrderCopies()) orders.push_back(order->Clone());
  }
  COrderQueryDocument* document = Document();
  for (const OrderRow& order : orders) {
    order->SetShowHide(0, false);
    // The document gets the changed copy together with the show state as the kind of change;
    // without a document the request is still sent.
    if (document != nullptr) document->ChangeListedOrder(Mode(), order, order_query::ShownOrHidden(*order));
    SendUnfillAck(order);
  }
}

void COrderQueryUnFilledView::SendUnfillAck(OrderRow order) {
  if (!order) return;
  auto handle = CAPI_client_orderunfill_requestack_field::CreateInstance();
  ClientOrderUnFillRequestAckField& request = handle->GetData();
  // The order's own account: in an AE's book the current account is some other one.
  order_query::StoreText(request.AccountID, TextOf(order->GetRecord().AccountID));
  // The order number comes from the row's displayed text and the exchange below from a lookup by
  // symbol, whereas SendStatusChange copies both from the record.
  order_query::StoreText(request.OrderNo, Narrow(order->GetColumnTexts()[COrderItem::kOrderNoSlot]));
  order_query::StoreText(request.RequestBy, UserID());
  request.AckStatus = 2;
  order_query::StoreText(request.Exchange, CSymbolDetailDataBase::GetInstance()->GetExchange(
                                               order->GetColumnTexts()[COrderItem::kSymbolSlot]));
  handle->m_pVistor = this;
  handle->m_fnCallback =
      boost::bind(&COrderQueryUnFilledView::OnUnfillAckRsp, this, boost::placeholders::_1, boost::placeholders::_2);
  // Comes last: the request fields and the callback have to be in place before the request is
  // sent.
  handle->Request();
}

// Receives the answer to SendUnfillAck. A reply of another type is ignored. An error leaves
// through ThrowIfError before the closure is set, so HideAckedSelection does not run for it.
void COrderQueryUnFilledView::OnUnfillAckRsp(const boost::shared_ptr<CAPITrait>& handle,
                                             boost::function<void()>* closure) {
  if (!order_query::IsHandle<CAPI_client_orderunfill_requestack_field>(handle)) return;
  order_query::ThrowIfError(handle);
  // The work on the list is handed back for the caller to run, not done here. A null closure means
  // there is nowhere to put it, and it is dropped.
  if (closure != nullptr) *closure = boost::bind(&COrderQueryUnFilledView::HideAckedSelection, this);
}

// Goes by the selection at the moment it runs, not by the order that was acknowledged. It takes
// orders with status 5, 6 or 7 whose show flag is not 0, so rows already hidden are not published
// again.
void COrderQueryUnFilledView::HideAckedSelection() {
  COrderQueryDocument* document = Document();
  for (const OrderRow& order : SelectedOrderCopies()) {
    if (!StatusIn(order->GetRecord().Status, {5, 6, 7}) || order->GetShowFlag() == 0) continue;
    const OrderRow copy = order->Clone();
    copy->SetShowHide(0, false);
    if (document != nullptr) document->ChangeListedOrder(Mode(), copy, order_query::ShownOrHidden(*copy));
  }
}

void COrderQueryUnFilledView::ShowOrderDetail(int row) {
  // Row -1 means the current order, as the context menu uses it; other numbers are looked up in
  // the grid.
  const OrderRow item = row == -1 ? m_pCurrentItem : GetItemAtRow(row);
  if (!item) return;
  const COrderItem::Record& record = item->GetRecord();
  ShowOrderDetails(order_query::WideOf(record.OrderNo), order_query::WideOf(record.AccountID),
                   item->GetMultiPriceFill() ? 1 : 0, 0);
}

void COrderQueryUnFilledView::AbortAmendment() {
  // Sends at once, with no question, using a copy of the current order.
  if (m_pCurrentItem) GetOrderOperator()->AbortAmendOrder(m_pCurrentItem->Clone());
}

// Runs act on the orders with the current order's symbol that takes accepts, without asking first.
// If the current order is a buy of 700, same_side true reaches the buys of 700 and false the sells
// as well. The current order is covered too if it qualifies.
void COrderQueryUnFilledView::ForSymbolOrders(bool same_side, bool (*takes)(const COrderItem&),
                                              const boost::function<void(const OrderRow&)>& act) {
  COrderQueryDocument::OrderGridMode* mode = Mode();
  if (!m_pCurrentItem || mode == nullptr) return;
  // Refers into the current order for the whole loop, so act must not replace m_pCurrentItem.
  const COrderItem::Record& wanted = m_pCurrentItem->GetRecord();
  for (int row = 0; row < mode->GetItemCount(); ++row) {
    const OrderRow order = GetItemAtRow(row);
    if (!order) continue;
    const COrderItem::Record& record = order->GetRecord();
    // Compares whole symbols: "700" does not match "7001", since the terminator takes part in the
    // comparison. The size limit covers a symbol that fills its array.
    if (std::strncmp(record.Symbol, wanted.Symbol, sizeof(record.Symbol)) != 0) continue;
    if (same_side && record.BuySell != wanted.BuySell) continue;
    if (takes(*order)) act(order);
  }
}

void COrderQueryUnFilledView::CancelSymbolOrders(bool same_side) {
  ForSymbolOrders(same_side, &order_query::CancelsBySymbol,
                  [](const OrderRow& order) { GetOrderOperator()->CancelOrder(order); });
}

void COrderQueryUnFilledView::ReleaseSymbolOrders(bool same_side) {
  ForSymbolOrders(same_side, &ReleasesBySymbol, [this](const OrderRow& order) { SendStatusChange(order, 1); });
}

void COrderQueryUnFilledView::InactiveSymbolOrders(bool same_side) {
  ForSymbolOrders(same_side, &InactivatesBySymbol, [this](const OrderRow& order) { SendStatusChange(order, 3); });
}

// The status pop-up and the pick lists ----------------------------------------------------------------

LRESULT COrderQueryUnFilledView::OnStatusPopupChoice(WPARAM choice, LPARAM where) {
  if (!m_pCurrentItem) return 0;
  COrderQueryDocument* document = Document();
  // The shown row is read on the GRID thread too: the pending action goes to a copy.
  m_pCurrentItem = m_pCurrentItem->Clone();
  // The high word of where is the column; the cast to short keeps a negative column negative.
  // Other columns and other people's orders skip the actions but still reach the publishing step
  // at the end.
  if (static_cast<short>(HIWORD(where)) == kStatusColumn && !order_query::IsOthersOrder(*m_pCurrentItem)) {
    const int line = static_cast<int>(choice);
    const int status = m_pCurrentItem->GetRecord().Status;
    if (line == 0 && status == 3) {
      if (Confirm(kQueueTitle, kReleaseQuestion)) {
        m_pCurrentItem->SetPendingAction(0);
        SendStatusChange(m_pCurrentItem, 1);
      }
    } else if (line == 0) {
      if (Confirm(kInactiveTitle, kInactiveQuestion) && StatusIn(status, {1, 4})) {
        m_pCurrentItem->SetPendingAction(0);
        SendStatusChange(m_pCurrentItem, 3);
      }
    } else if (line == 1) {
      if (Confirm(kPopupCancelTitle, kCancelQuestion)) {
        m_pCurrentItem->SetPendingAction(1);
        GetOrderOperator()->CancelOrder(m_pCurrentItem);
      }
    }
  }
  // The row shows the pending action through the document; its mode filters, sorts and
  // shows its rows again.
  if (document != nullptr) {
    // Also reached after a refused question, in which case the copy is published with its pending
    // action as it was.
    document->ChangeListedOrder(Mode(), m_pCurrentItem, order_query::PendingAction(*m_pCurrentItem));
  }
  return 0;
}

// Sends the amendment picked in a price or quantity cell. text points to the picked wording and
// the high word of where is the column. Nothing is sent without a current order, without a text,
// or at status 7.
LRESULT COrderQueryUnFilledView::OnCellAmend(WPARAM text, LPARAM where) {
  if (!m_pCurrentItem || text == 0 || m_pCurrentItem->GetRecord().Status == 7) return 0;
  // Held locally so that the order and its record stay valid while the confirmation is open, even
  // if the current item is replaced meanwhile.
  const OrderRow order = m_pCurrentItem;
  const CString picked(reinterpret_cast<LPCWSTR>(text));
  const int column = static_cast<short>(HIWORD(where));
  const COrderItem::Record& record = order->GetRecord();
  CConfigData* config = CConfigData::GetInstance();
  const int decimals = order->GetPriceDecimals();

  CAmendConfirm confirm;
  confirm.m_nDecimals = decimals;
  confirm.m_strAccount = order_query::WideOf(record.AccountID);
  confirm.m_strSymbol = order_query::WideOf(record.Symbol);
  confirm.m_strCurrency = u"HKD";
  confirm.m_strSide = record.BuySell == 1 ? u"Buy" : u"Sell";
  confirm.m_nSide = record.BuySell != 1 ? 1 : 0;
  confirm.m_strMargin = CString();
  confirm.m_strDateTime = config->SetFormatDateTime(order_query::WideOf(record.InputDateTime));

  ClientOrderRequestAmendField request;
  order_query::StoreText(request.AccountID, TextOf(record.AccountID));
  order_query::StoreText(request.OrderNo, TextOf(record.OrderNo));
  order_query::StoreText(request.Exchange, TextOf(record.Exchange));
  order_query::StoreText(request.RequestBy, UserID());
  if (column == kPriceColumn) {
    const std::u16string from = COrderItem::FormatNumber(record.Price, decimals, false, false);
    // The picked text is turned into a number and written back with the same decimals as the old
    // price, so FromPrice and ToPrice have the same form.
    const std::u16string to = COrderItem::FormatNumber(config->FractionToDouble(picked), decimals, false, false);
    order_query::StoreText(request.FromPrice, Narrow(CString(from.c_str())));
    order_query::StoreText(request.ToPrice, Narrow(CString(to.c_str())));
    request.Status = 2;
    confirm.m_strPrice = picked;
    confirm.m_strQty.Format(u"%d", record.Qty);
  } else if (column == kQtyColumn) {
    // With a quantity of 1000 and 400 outstanding, 600 are filled; picking 300 makes ToQty 900. If
    // the outstanding quantity is larger than the order's, the filled part counts as 0.
    const int filled = record.Qty - record.LeavesQty;
    request.FromQty = record.Qty;
    // The picked value is the new outstanding quantity; the server takes the order's.
    request.ToQty = _wtoi(picked.GetString()) + (filled > 0 ? filled : 0);
    request.Status = 1;
    confirm.m_strQty.Format(u"%d", request.ToQty);
    confirm.m_strPrice = record.OrdType == 1
                             ? CString(u"AO")
                             : CString(COrderItem::FormatNumber(record.Price, decimals, true, true).c_str());
  }
  // Hands over the address of the local request, which must therefore stay in scope until DoModal
  // has returned.
  confirm.SetData(&request);
  // When IsCheckConfirm() is true the dialog isn't opened and the request goes straight out;
  // otherwise it needs IDOK.
  if (config->IsCheckConfirm() || confirm.DoModal() == IDOK) GetOrderOperator()->AmendOrder(order, request);
  return 0;
}
