// Loading the order book from the three AE list replies, the pushes kept while they load,
// and their replay once the third reply is in.
#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "common_api/comm_data.h"
#include "common_api/order_display_status.h"
#include "order_query/order_query_document.h"
#include "order_query_reply_helpers.h"
#include "order_query_text.h"
#include "torviapi/api_handles.h"
#include "torviapi/packed_fields.h"

using boost::placeholders::_1;
using order_query::IsHandle;
using order_query::ReplyOf;
using order_query::ThrowIfError;

namespace {

void ApplyDisplayStatus(COrderItem& item) {
  item.SetShowHide(COrderDisplayStatus::GetInstance()->GetDisplayStatus(item.GetOrderNoText()), true);
}

}  // namespace

// The arrived flag is raised before ThrowIfError, so a reply that throws or carries no list still
// counts as arrived and cannot hold back the replay when another list comes in.
void COrderQueryDocument::HandleTodayList(const Handle& handle, Closure* closure, std::atomic<int>& arrived) {
  arrived = 1;
  ThrowIfError(handle);
  const auto* reply = ReplyOf<tagCLIENT_ORDER_LISTHISTORY_RSP>(handle);
  if (reply == nullptr) return;
  // The total grows before the rows are added, because SetSymdetailForOrder compares its count of
  // finished details with it; duplicates take their share back later.
  m_nExpected += reply->TotalItem;
  auto* items = new std::vector<COrderItem*>;
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) {
    items->push_back(new COrderItem(reply->Items[i], true));
  }
  // Hands over the vector and its items. AddUnFilledOrderHistory frees the vector, so it must not
  // be touched after this call.
  AddUnFilledOrderHistory(items);
  FinishReply(closure);
}

// Whichever list handler finds all three flags set starts the replay, so the lists may arrive in
// any order.
void COrderQueryDocument::FinishReply(Closure* closure) {
  if (m_nFillListArrived != 0 && m_nUnFillListArrived != 0 && m_nTriggerListArrived != 0) HandleCacheOrderPush(closure);
}

void COrderQueryDocument::API_ae_orders_listunfill_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_ae_orders_listunfillField>(handle)) return;
  HandleTodayList(handle, closure, m_nUnFillListArrived);
}

void COrderQueryDocument::API_trigger_orders_listfill_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_ae_trigger_orders_listField>(handle)) return;
  HandleTodayList(handle, closure, m_nTriggerListArrived);
}

void COrderQueryDocument::API_ae_orders_listfill_RSP(const Handle& handle, Closure* closure) {
  if (!IsHandle<CAPI_ae_orders_listfillField>(handle)) return;
  m_nFillListArrived = 1;
  ThrowIfError(handle);
  const auto* reply = ReplyOf<tagCLIENT_ORDER_LISTHISTORY_RSP>(handle);
  if (reply == nullptr) return;
  m_nExpected += reply->TotalItem;
  auto* records = new std::vector<COrderItem::Record>;
  for (int i = 0; reply->Items != nullptr && i < reply->TotalItem; ++i) records->push_back(reply->Items[i]);
  AddFilledOrderHistory(records);
  FinishReply(closure);
}

void COrderQueryDocument::AddUnFilledOrderHistory(std::vector<COrderItem*>* items) {
  std::unique_ptr<std::vector<COrderItem*>> owned(items);
  if (!owned) return;
  for (COrderItem* raw : *owned) {
    // The row takes over the raw item, so a duplicate that emplace turns away is freed at the end
    // of its round.
    OrderRow item(raw);
    ApplyDisplayStatus(*item);
    const COrderItem::Record& record = item->GetRecord();
    // The item's average fill price is the record's FillPrice from its making.
    const bool inserted = m_mapTodayOrders.emplace(TextOf(record.OrderNo), item).second;
    if (inserted) {
      ++m_nInserted;
      CCommData::GetInstance()->GetSymbolDetailFinal(
          this, TextOf(record.Symbol), boost::bind(&COrderQueryDocument::SetSymdetailForOrder, this, item, _1), false);
    } else {
      // The working and trigger lists share this map, and the first item under an order number
      // stays. A duplicate asks for no symbol detail, so it must leave the expected total, or the
      // count of details would fall short of it.
      --m_nExpected;
    }
  }
}

void COrderQueryDocument::AddFilledOrderHistory(std::vector<COrderItem::Record>* records) {
  std::unique_ptr<std::vector<COrderItem::Record>> owned(records);
  if (!owned) return;
  for (const COrderItem::Record& record : *owned) {
    const std::string order_no = TextOf(record.OrderNo);
    const auto found = m_mapFilledOrders.find(order_no);
    // Several records of one order become one item: of three such records the first makes the
    // item, the other two go into it through MergeFill, and m_nExpected, raised by 3, falls to 1
    // to match the single detail request.
    if (found == m_mapFilledOrders.end() || !found->second) {
      auto item = boost::make_shared<COrderItem>(record, true);
      ApplyDisplayStatus(*item);
      m_mapFilledOrders[order_no] = item;
      ++m_nInserted;
      CCommData::GetInstance()->GetSymbolDetailFinal(
          this, TextOf(record.Symbol), boost::bind(&COrderQueryDocument::SetSymdetailForOrder, this, item, _1), false);
    } else {
      COrderItem fill(record, false);
      ApplyDisplayStatus(fill);
      found->second->MergeFill(fill);
      --m_nExpected;
    }
  }
}

bool COrderQueryDocument::SetSymdetailForOrder(OrderRow item, void* detail) {
  // Counted before the null tests, so an order without a detail still brings the load nearer its
  // end.
  const int done = ++m_nDetailsDone;
  if (item && detail != nullptr)
    item->ApplySymbolDetail(*static_cast<const tagEXCHANGE_SYMBOLDETAILS_LIST_RSP*>(detail));
  // With 5 orders expected and inserted, the first four answers refresh nothing and the fifth
  // does. The totals grow with each list, so a list whose details finish early can cause a refresh
  // of its own.
  if (done >= m_nExpected && done >= m_nInserted) RefreshOrderQueryView(1, 1, 1, 1);
  return true;
}

void COrderQueryDocument::HandleCacheOrderPush(Closure* closure) {
  // From here AddTodayOrderPush applies pushes directly and no longer stores them.
  m_nListsLoaded = 1;
  auto closures = std::make_unique<std::vector<Closure>>();
  std::vector<tagAE_ORDER_PUSH_RSP> cached;
  cached.swap(m_vecPushCache);
  for (tagAE_ORDER_PUSH_RSP& push : cached) {
    const std::string order_no = TextOf(push.OrderNo);
    OrderRow item;
    if (const auto today = m_mapTodayOrders.find(order_no); today != m_mapTodayOrders.end()) {
      item = today->second;
    } else if (const auto filled = m_mapFilledOrders.find(order_no); filled != m_mapFilledOrders.end()) {
      item = filled->second;
    }
    if (item) {
      // No list operation is kept for a known order, because the closure made below refreshes all
      // four lists anyway.
      ChangeableCopy(item)->UpdateByOrderPush(&push, nullptr);
      continue;
    }
    Closure added;
    AddNewOrderPush(&push, &added);
    closures->push_back(added);
  }
  // Without a closure the maps are up to date, but neither the refresh nor the operations for new
  // orders are run.
  if (closure == nullptr) return;
  auto carried = order_query::Carry(std::move(closures));
  *closure = [this, carried] { HandleCacheOrderPush_CreateOrderCallback(carried.Release()); };
}

void COrderQueryDocument::HandleCacheOrderPush_CreateOrderCallback(std::vector<Closure>* closures) {
  std::unique_ptr<std::vector<Closure>> owned(closures);
  // The refresh comes first, then the closures that add the orders first seen in cached pushes.
  RefreshOrderQueryView(1, 1, 1, 1);
  if (!owned) return;
  for (const Closure& closure : *owned) {
    if (closure) closure();
  }
}

void COrderQueryDocument::HistoryOrderFinish(Closure* closure) { FinishReply(closure); }

void COrderQueryDocument::InitGridData() { ShowEmptyLists(1); }
