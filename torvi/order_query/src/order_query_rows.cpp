// The row operations between rebuilds: single orders appended to, moved between and updated
// in the four lists through their grid modes, and the trigger and market-maker notices.
#include <boost/bind/bind.hpp>

#include "config_store/config_data.h"
#include "order_query/order_query_document.h"
#include "order_query_text.h"
#include "shared_controls/order_event_records.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The column text of a row's trigger condition.
constexpr int kTriggerTextColumn = 34;

// Rows are matched by order number, not by pointer, because a push replaces an order's item with a
// clone.
bool SameOrder(const COrderQueryDocument::OrderRow& row, const COrderQueryDocument::OrderRow& item) {
  return COrderQueryDocument::IsSameOrderItem2(row, item) != 0;
}

// Fills the fields the trigger and market-maker notices have in common. Quantity and time are
// those of the order itself, its Qty and InputDateTime, not those of a fill.
template <class Info>
std::unique_ptr<Info> SideInfo(const COrderItem& item) {
  const COrderItem::Record& record = item.GetRecord();
  auto info = std::make_unique<Info>();
  info->account = order_query::WideOf(record.AccountID);
  info->order_no = order_query::WideOf(record.OrderNo);
  info->symbol = order_query::WideOf(record.Symbol);
  info->quantity.Format(u"%d", record.Qty);
  info->trigger_text = item.GetColumnTexts()[kTriggerTextColumn];
  info->time = CConfigData::GetInstance()->SetFormatDateTime(order_query::WideOf(record.InputDateTime));
  info->buy = record.BuySell == 1;
  return info;
}

}  // namespace

// A null on either side never matches, so two empty rows do not count as the same order.
int COrderQueryDocument::IsSameOrderItem2(OrderRow row, OrderRow item) {
  if (!row || !item) return 0;
  return row->GetOrderNoText().Compare(item->GetOrderNoText()) == 0 ? 1 : 0;
}

int COrderQueryDocument::AsyUpdateOrderItem(OrderRow row, OrderRow item) {
  if (row && item && row != item) *row = *item;
  return 1;
}

// Touches the symbol detail alone, so the row's order fields stay as they are. The pointer test
// skips a row that already is the item.
int COrderQueryDocument::AsyUpdateOrderItemSymbolDetail(OrderRow row, OrderRow item) {
  if (row && item && row != item) row->CopySymbolDetail(item);
  return 1;
}

// The rows are replaced, not written: the GRID and UI threads read a row without a lock.
void COrderQueryDocument::OnAppendAsyOrder(OrderGridMode* mode, OrderRow item) {
  if (mode == nullptr || !item) return;
  mode->ReplaceOrAddItem(item, &SameOrder, &COrderQueryDocument::IsAddNew);
}

// Passes IsNotAddNew where OnAppendAsyOrder passes IsAddNew. Callers rely on this to offer one
// item to several lists without it gaining a row in those that do not hold it.
void COrderQueryDocument::OnUpdateAsyOrder(OrderGridMode* mode, OrderRow item) {
  if (mode == nullptr || !item) return;
  mode->ReplaceOrAddItem(item, &SameOrder, &COrderQueryDocument::IsNotAddNew);
}

// Swaps the order's map entry for a clone and returns that clone. Callers must write to the
// returned row, not to the one passed in, which grids may still be reading. A null item comes back
// as null.
COrderQueryDocument::OrderRow COrderQueryDocument::ChangeableCopy(const OrderRow& item) {
  if (!item) return item;
  // Taken out as a string first, since the argument may refer to the very map entry that is
  // replaced below.
  const std::string order_no = TextOf(item->GetRecord().OrderNo);
  for (OrderMap* map : {&m_mapTodayOrders, &m_mapFilledOrders}) {
    const auto found = map->find(order_no);
    if (found == map->end() || !found->second) continue;
    found->second = found->second->Clone();
    return found->second;
  }
  // An order in neither map still gets its own copy, but no map holds it, so the change lives only
  // in the returned row.
  return item->Clone();
}

int COrderQueryDocument::OnUpdateAsyOrderItemSymbolDetail(OrderGridMode* mode, OrderRow item) {
  if (mode == nullptr || !item) return 0;
  mode->UpdateOrAddItem(item, &SameOrder, &COrderQueryDocument::AsyUpdateOrderItemSymbolDetail,
                        &COrderQueryDocument::IsNotAddNew);
  return 1;
}

// Returns 0 and leaves the list alone when the product or owner filter turns the order away, 1
// when it was handed to the grid.
int COrderQueryDocument::Append(OrderGridMode* mode, const OrderRow& item) {
  if (!item || isNeedAddForFutureOrSTKOption(item) == 0 || PassesOwnerFilter(item) == 0) return 0;
  OnAppendAsyOrder(mode, item);
  return 1;
}

int COrderQueryDocument::AppendUnFilled2Vec(OrderRow item) { return Append(m_pUnFilledList.get(), item); }
int COrderQueryDocument::AppendTriggerOrder2Vec(OrderRow item) { return Append(m_pTriggerList.get(), item); }
int COrderQueryDocument::AppendMMOrder2Vec(OrderRow item) { return Append(m_pMMOrderList.get(), item); }

int COrderQueryDocument::AppendFilledOrder2Vec(OrderRow item) {
  if (Append(m_pFilledList.get(), item) == 0) return 0;
  UpdateFilledVecByAEOrderPush(item);
  return 1;
}

// A filtered order gives 0 and changes neither list. A result of 1 does not prove a move: with
// stays set, both lists are left untouched too.
int COrderQueryDocument::Move(OrderGridMode* from, OrderGridMode* to, const OrderRow& item, bool stays) {
  if (!item || isNeedAddForFutureOrSTKOption(item) == 0 || PassesOwnerFilter(item) == 0) return 0;
  if (stays) return 1;
  const OrderRow moved = item;
  // The old row may be an earlier clone of this order, hence the match by number. It is removed
  // before the order is added to the other list.
  from->RemoveItemsIf([moved](OrderRow row) { return SameOrder(row, moved); });
  OnAppendAsyOrder(to, item);
  return 1;
}

int COrderQueryDocument::MoveUnFilled2Filled2Vec(OrderRow item) {
  return Move(m_pUnFilledList.get(), m_pFilledList.get(), item, false);
}

int COrderQueryDocument::MoveUnFilled2Trigger2Vec(OrderRow item) {
  return Move(m_pUnFilledList.get(), m_pTriggerList.get(), item, false);
}

int COrderQueryDocument::MoveTriggerOrder2Filled2Vec(OrderRow item) {
  // Sent before the filters in Move are asked, so the notice goes out even for an order the lists
  // do not show.
  NotifyTriggerInfo(item);
  return Move(m_pTriggerList.get(), m_pFilledList.get(), item, false);
}

int COrderQueryDocument::MoveTriggerOrder2UnFilled2Vec(OrderRow item) {
  NotifyTriggerInfo(item);
  if (!item) return 0;
  const COrderItem::Record& record = item->GetRecord();
  // An order of status 25 with LeavesQty 5 stays in the trigger list; with LeavesQty 0 it moves to
  // the working list.
  const bool stays = (record.Status == 24 || record.Status == 25 || record.Status == 26) && record.LeavesQty > 0;
  return Move(m_pTriggerList.get(), m_pUnFilledList.get(), item, stays);
}

int COrderQueryDocument::MoveMMOrder2Filled2Vec(OrderRow item) {
  NotifyMMOrderInfo(item);
  return Move(m_pMMOrderList.get(), m_pFilledList.get(), item, false);
}

int COrderQueryDocument::MoveMMOrder2UnFilled2Vec(OrderRow item) {
  NotifyMMOrderInfo(item);
  if (!item) return 0;
  const COrderItem::Record& record = item->GetRecord();
  // One open side is enough: at status 12, bid 0 and ask 10 left keep the order here, while 0 and
  // 0 let it move.
  const bool stays = (record.Status == 4 || record.Status == 12 || record.Status == 15) &&
                     (record.BidLeavesQty > 0 || record.AskLeavesQty > 0);
  return Move(m_pMMOrderList.get(), m_pUnFilledList.get(), item, stays);
}

// The item is offered to all three lists, so the caller need not know which one holds its row.
void COrderQueryDocument::UpdateUnFilledVecByAEOrderPush(OrderRow item) {
  OnUpdateAsyOrder(m_pTriggerList.get(), item);
  OnUpdateAsyOrder(m_pUnFilledList.get(), item);
  OnUpdateAsyOrder(m_pMMOrderList.get(), item);
}

void COrderQueryDocument::UpdateFilledVecByAEOrderPush(OrderRow item) { OnUpdateAsyOrder(m_pFilledList.get(), item); }

// A part-filled order is shown twice: its present row is replaced and the filled list gets one as
// well.
void COrderQueryDocument::UpdatePartFilledVecByAEOrderPush(OrderRow item) {
  UpdateUnFilledVecByAEOrderPush(item);
  AppendFilledOrder2Vec(item);
}

void COrderQueryDocument::UpdateOrderSymbolDetailAndAccountDetail(OrderRow item) {
  OnUpdateAsyOrderItemSymbolDetail(m_pFilledList.get(), item);
  OnUpdateAsyOrderItemSymbolDetail(m_pUnFilledList.get(), item);
  OnUpdateAsyOrderItemSymbolDetail(m_pTriggerList.get(), item);
  OnUpdateAsyOrderItemSymbolDetail(m_pMMOrderList.get(), item);
}

void COrderQueryDocument::NotifyTriggerInfo(OrderRow item) {
  // No notice is posted for status 5 or while fill notices are switched off in the configuration.
  // The null test comes first because callers pass the item on unchecked.
  if (!item || item->GetRecord().Status == 5 || !CConfigData::GetInstance()->IsFillInfo()) return;
  auto info = SideInfo<TriggerInfo>(*item);
  info->trigger_type = item->GetRecord().TriggerType;
  PostToMainView(WM_ORDER_TRIGGER_INFO, std::move(info));
}

void COrderQueryDocument::NotifyMMOrderInfo(OrderRow item) {
  if (!item || item->GetRecord().Status == 5 || !CConfigData::GetInstance()->IsFillInfo()) return;
  PostToMainView(WM_ORDER_MARKET_MAKER_INFO, SideInfo<MarketMakerInfo>(*item));
}
