// The AE order pushes: how each one changes its order's item and which lists it moves
// between, the orders first seen in a push, and the fill notice.
#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "order_query/order_query_document.h"
#include "order_query_text.h"
#include "shared_controls/order_event_records.h"
#include "torviapi/api_handles_built.h"
#include "torviapi/packed_fields.h"
#include "win32/owned_post.h"

using boost::placeholders::_1;
using boost::placeholders::_2;

namespace {

// The list an item was in before a push, corrected by its kind after it.
enum class Was { kNone, kWorking, kWorkingPart, kTrigger, kMarketMaker, kMarketMakerPart };

// A filled item has no case of its own and gives kNone, so a further push on it moves no row.
Was WasOf(int kind) {
  switch (kind) {
    case COrderQueryDocument::kMarketMakerKind:
      return Was::kMarketMaker;
    case COrderQueryDocument::kMarketMakerPartKind:
      return Was::kMarketMakerPart;
    case COrderQueryDocument::kTriggerKind:
      return Was::kTrigger;
    case COrderQueryDocument::kWorkingKind:
      return Was::kWorking;
    case COrderQueryDocument::kWorkingPartKind:
      return Was::kWorkingPart;
    default:
      return Was::kNone;
  }
}

// Chooses between moving a row and showing it in two lists. A part-filled working order that is
// now filled counts as kWorking, so its row moves to the filled list; a working order that is now
// part filled counts as kWorkingPart, so it keeps its row and gains one in the filled list.
// Market-making orders follow the same scheme.
Was Corrected(Was was, int kind) {
  if (was == Was::kWorkingPart && kind == COrderQueryDocument::kFilledKind) return Was::kWorking;
  if (was == Was::kWorking && kind == COrderQueryDocument::kWorkingPartKind) return Was::kWorkingPart;
  if (was == Was::kMarketMakerPart && kind == COrderQueryDocument::kFilledKind) return Was::kMarketMaker;
  if (was == Was::kMarketMaker && kind == COrderQueryDocument::kMarketMakerPartKind) return Was::kMarketMakerPart;
  return was;
}

// Traded: filled, or, for a market-making order, queued with a leg fill, for another queued
// or working with a fill.
bool IsTraded(const COrderItem& item) { return item.HasFill(); }

// A new order of these statuses, pushed without a fill, already carries what the order
// detail would add.
bool NeedsNoDetail(int status, int fill_type) {
  return fill_type == 0 && (status == 1 || status == 9 || status == 20 || status == 23 || status == 30);
}

}  // namespace

void COrderQueryDocument::Rtn_ae_Order_Push(const PushRecord& push, Closure* closure) {
  auto* record = dynamic_cast<tagAE_ORDER_PUSH_RSP*>(push.get());
  if (record == nullptr) return;
  AddTodayOrderPush(record, closure);
}

// Changes the order's item at once and leaves most of the list work in the closure for the caller
// to run. Today's map is searched before the filled one, and an order in neither is treated as
// new.
void COrderQueryDocument::AddTodayOrderPush(tagAE_ORDER_PUSH_RSP* push, Closure* closure) {
  if (push == nullptr) return;
  if (m_nListsLoaded == 0) {
    // Stored by value, since the caller keeps its record; HandleCacheOrderPush replays the copies
    // in order of arrival.
    m_vecPushCache.push_back(*push);
    return;
  }
  // Gives the branches below something to write to when the caller passes no closure; the
  // operation is then dropped.
  Closure ignored;
  if (closure == nullptr) closure = &ignored;
  const std::string order_no = TextOf(push->OrderNo);
  int result = -1;
  OrderRow item;
  if (const auto today = m_mapTodayOrders.find(order_no); today != m_mapTodayOrders.end() && today->second) {
    // The push is applied to a fresh clone that has already replaced the map's row, so the grids
    // can go on reading the old one.
    item = ChangeableCopy(today->second);
    ApplyToTodayItem(item, *push, &result, closure);
  } else if (const auto filled = m_mapFilledOrders.find(order_no);
             filled != m_mapFilledOrders.end() && filled->second) {
    item = ChangeableCopy(filled->second);
    result = item->UpdateByOrderPush(push, nullptr);
    *closure = boost::bind(&COrderQueryDocument::UpdateFilledVecByAEOrderPush, this, item);
  } else {
    AddNewOrderPush(push, closure);
    return;
  }
  // Stays -1, and so posts nothing, unless UpdateByOrderPush ran. A new order has already returned
  // above and gives no notice here.
  if (result == 0 || result == 1) PostFilledInfo(item, *push);
}

void COrderQueryDocument::ApplyToTodayItem(OrderRow item, tagAE_ORDER_PUSH_RSP& push, int* result, Closure* closure) {
  // Must be read before UpdateByOrderPush, which can change the kind; afterwards the list the row
  // is leaving could no longer be told.
  Was was = WasOf(item->GetInerOrderState());
  *result = item->UpdateByOrderPush(&push, nullptr);
  const int kind = item->GetInerOrderState();
  was = Corrected(was, kind);
  const int status = item->GetRecord().Status;
  // The item is captured by reference only for this call. boost::bind copies the row into the
  // closure, which therefore keeps it alive after the function returns.
  const auto bind = [this, &item](void (COrderQueryDocument::*operation)(OrderRow)) {
    return Closure(boost::bind(operation, this, item));
  };
  const auto bind_int = [this, &item](int (COrderQueryDocument::*operation)(OrderRow)) {
    return Closure(boost::bind(operation, this, item));
  };
  bool to_filled_map = false;
  if (IsTraded(*item)) {
    switch (was) {
      case Was::kWorkingPart:
        *closure = bind(&COrderQueryDocument::UpdatePartFilledVecByAEOrderPush);
        break;
      case Was::kWorking:
        *closure = bind_int(&COrderQueryDocument::MoveUnFilled2Filled2Vec);
        // The order changes maps only once it is wholly filled; until then later pushes must still
        // find it among today's orders.
        to_filled_map = kind == kFilledKind;
        break;
      case Was::kTrigger:
        *closure = (status == 24 || status == 25 || status == 26 || status == 8)
                       ? bind_int(&COrderQueryDocument::MoveTriggerOrder2Filled2Vec)
                       : bind_int(&COrderQueryDocument::MoveTriggerOrder2UnFilled2Vec);
        to_filled_map = kind == kFilledKind;
        break;
      case Was::kMarketMakerPart:
        // The market-making branches work on the lists right here and leave the closure as it was.
        AppendFilledOrder2Vec(item);
        OnUpdateAsyOrder(m_pMMOrderList.get(), item);
        break;
      case Was::kMarketMaker:
        if (status == 8) {
          MoveMMOrder2Filled2Vec(item);
        } else {
          MoveMMOrder2UnFilled2Vec(item);
        }
        break;
      case Was::kNone:
        break;
    }
  } else if (was == Was::kTrigger && kind == kWorkingKind) {
    *closure = bind_int(&COrderQueryDocument::MoveTriggerOrder2UnFilled2Vec);
  } else if (was == Was::kMarketMaker && kind == kWorkingKind) {
    MoveMMOrder2UnFilled2Vec(item);
  } else {
    *closure = bind(&COrderQueryDocument::UpdateUnFilledVecByAEOrderPush);
  }
  if (to_filled_map) {
    const std::string order_no = TextOf(item->GetRecord().OrderNo);
    // The item may be the map's last owner: keep it alive across the move.
    const OrderRow keep = item;
    // An order must not stay in both maps: lookups try today's map first and would keep finding
    // the entry there.
    m_mapTodayOrders.erase(order_no);
    m_mapFilledOrders[order_no] = keep;
  }
}

void COrderQueryDocument::PostFilledInfo(const OrderRow& item, const tagAE_ORDER_PUSH_RSP& push) {
  const COrderItem::Record& record = item->GetRecord();
  const OrderQueryBoxes boxes = GetBoxes();
  // The notice obeys the same owner boxes as the lists, so a fill of an order the user has
  // filtered out raises none.
  if (!NeedAddOrder(TextOf(record.HandlingAE), TextOf(record.RequestBy), boxes.by_me, boxes.by_other_ae,
                    boxes.by_my_clients, boxes.by_other_clients, record.From)) {
    return;
  }
  if (!CConfigData::GetInstance()->IsFillInfo()) return;
  auto info = std::make_unique<FilledInfo>();
  info->account = order_query::WideOf(record.AccountID);
  info->order_no = order_query::WideOf(record.OrderNo);
  info->symbol = order_query::WideOf(record.Symbol);
  info->price_decimals = item->GetPriceDecimals();
  // Quantity and time come from the push, as they belong to this one fill; the item's record
  // supplies the rest.
  info->quantity.Format(u"%d", push.DealQty);
  info->time = CConfigData::GetInstance()->SetFormatDateTime(order_query::WideOf(push.FillExchangeTime));
  info->buy = record.BuySell == 1;
  PostToMainView(WM_ORDER_FILLED_INFO, std::move(info));
}

template <class Record>
void COrderQueryDocument::PostToMainView(unsigned message, std::unique_ptr<Record> record) {
  // Read once, so the null test and the post use the same handle.
  const HWND main = m_hMainView;
  // The window frees the record; one destroyed before it takes it leaves that to the post,
  // and without a window the record goes here.
  if (main != nullptr) win32::PostOwnedLParam(main, message, 0, std::move(record));
}

// The template's body is in this source, while the trigger and market-maker notices post from
// another one; without these two instantiations they would not link.
template void COrderQueryDocument::PostToMainView<TriggerInfo>(unsigned, std::unique_ptr<TriggerInfo>);
template void COrderQueryDocument::PostToMainView<MarketMakerInfo>(unsigned, std::unique_ptr<MarketMakerInfo>);

void COrderQueryDocument::AddNewOrderPush(tagAE_ORDER_PUSH_RSP* push, Closure* closure) {
  if (push == nullptr) return;
  auto item = boost::make_shared<COrderItem>();
  item->SetByOrderPush(push);
  const std::string order_no = TextOf(item->GetRecord().OrderNo);
  bool inserted = false;
  if (IsTraded(*item)) {
    inserted = m_mapFilledOrders.emplace(order_no, item).second;
  } else {
    const int kind = item->GetInerOrderState();
    // An unfilled order of another kind enters neither map and gets no list operation, though its
    // detail may still be requested below.
    if (kind == kTriggerKind || kind == kMarketMakerKind || kind == kWorkingKind) {
      inserted = m_mapTodayOrders.emplace(order_no, item).second;
    }
  }
  if (inserted && closure != nullptr) {
    *closure = boost::bind(&COrderQueryDocument::AddNewOrderToListCtrl, this, item);
    // The row operation is set first because a zero answer withdraws it, leaving the caller an
    // empty closure.
    if (GetOrderDetailForPush(item, closure) == 0) *closure = Closure();
  }
  if (NeedsNoDetail(item->GetRecord().Status, push->FillType)) return;
  auto detail = CAPI_simple_order_detail_list::CreateInstance();
  detail->SetOrderNo(order_no);
  detail->m_pVistor = this;
  // The bound item keeps the row alive until the reply comes, even if a later push has replaced it
  // in the map by a clone.
  detail->m_fnCallback =
      Guarded(boost::bind(&COrderQueryDocument::API_simple_order_detail_list_RSP, this, _1, item, _2));
  detail->Request();
}

// The list follows the item's kind when the closure runs, not when the push came. A part-filled
// working order goes into both the working and the filled list.
void COrderQueryDocument::AddNewOrderToListCtrl(OrderRow item) {
  if (!item) return;
  switch (item->GetInerOrderState()) {
    case kFilledKind:
      AppendFilledOrder2Vec(item);
      break;
    case kTriggerKind:
      AppendTriggerOrder2Vec(item);
      break;
    case kMarketMakerKind:
      AppendMMOrder2Vec(item);
      break;
    case kWorkingPartKind:
      AppendUnFilled2Vec(item);
      AppendFilledOrder2Vec(item);
      break;
    default:
      AppendUnFilled2Vec(item);
      break;
  }
  // A trigger or market-making order shows its row of the splitter.
  const int kind = item->GetInerOrderState();
  if (kind != kTriggerKind && kind != kMarketMakerKind) return;
  if (IOrderQueryMainView* main = GetMainView()) main->ShowSidePane(kind == kTriggerKind);
}

int COrderQueryDocument::UpdateItem(OrderRow item, tagAE_ORDER_PUSH_RSP* push) {
  if (item && push != nullptr) item->UpdateByOrderPush(push, nullptr);
  return 1;
}
