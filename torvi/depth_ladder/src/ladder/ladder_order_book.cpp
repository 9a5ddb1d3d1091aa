/*
 * Keeps the working orders of one symbol and adds up their open quantities by price for the
 * ladder's bid and ask cells. Orders come in from the unfilled order list and from pushes; both
 * callbacks only prepare a closure in out, and the book changes when that closure runs. Each
 * stored order has a compact recount input beside it, and UpdateOrderQtyInMap rebuilds the sums
 * from these inputs, so a change to an order must be followed by KeepRecountInput and then a
 * recount. The cell getters read the finished sums.
 */
#include "depth_ladder/ladder_order_book.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include <boost/bind/bind.hpp>
#include <boost/pointer_cast.hpp>

#include "common_api/comm_data.h"
#include "torviapi/api_exception.h"
#include "torviapi/api_handles.h"
#include "torviapi/error_rsp.h"
#include "torviapi/replies/order_list_replies.h"
#include "torviapi/trade_push_records.h"

namespace {

// Final and parked states never count.
bool IsCountedStatus(int status) {
  // These are the same states that LadderOrderAmend::IgnoreOrder refuses. If the two lists drift
  // apart, a cell counts quantity that cannot be cancelled, or hides some that can.
  switch (status) {
    case 8:
    case 5:
    case 6:
    case 7:
    case 15:
    case 3:
    case 2:
      return false;
    default:
      return true;
  }
}

// The values are separate bits, so a price with both trigger types ends up with kind 1 | 2 = 3.
// Other types add nothing.
int KindBit(int trigger_type) {
  if (trigger_type == 11) return 1;
  if (trigger_type == 14) return 2;
  return 0;
}

std::string BookField(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

int SideOf(const COrderItem::Record& record) { return record.Side != 0 ? record.Side : record.BuySell; }

void AddToQtyItem(LadderOrderQtyItem& item, bool bid, int qty, int trigger_type, bool is_new) {
  (bid ? item.bid_qty : item.ask_qty) += qty;
  // The new quantity is a part of the total and not an addition: a new bid of 300 raises both
  // bid_qty and bid_new_qty by 300.
  if (is_new) (bid ? item.bid_new_qty : item.ask_new_qty) += qty;
  item.kind |= KindBit(trigger_type);
}

std::u16string BookQtyText(int qty) {
  // Zero becomes empty text, so a price whose orders are gone shows a blank cell.
  if (qty == 0) return std::u16string();
  const std::string digits = std::to_string(qty);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

void LadderOrderBook::SetSymbol(const std::string& symbol) {
  std::lock_guard<std::mutex> hold(symbol_lock_);
  symbol_ = symbol;
}

// Returns a copy made under the lock, so the caller's string does not change when another symbol
// is set.
std::string LadderOrderBook::GetSymbol() const {
  std::lock_guard<std::mutex> hold(symbol_lock_);
  return symbol_;
}

void LadderOrderBook::RequestUnFilledOrderList(void* visitor) {
  auto request = CAPI_client_orders_listunfill_field::CreateInstance();
  tagCLIENT_ORDERS_LISTUNFILL& record = request->GetData();
  std::memset(static_cast<void*>(&record), 0, sizeof(record));
  const std::string& account = CCommData::GetInstance()->GetCurAccountID();
  // The record is zeroed first and the copy stops one byte short, so the account always ends in a
  // terminator, though a longer one is cut.
  std::strncpy(record.AccountID, account.c_str(), sizeof(record.AccountID) - 1);
  request->m_pVistor = visitor;
  // The column's data and the symbol are bound as they are now, not as they will be when the reply
  // comes. SaveUnFilledOrderList needs that to recognise a reply for data no longer shown.
  request->m_fnCallback = boost::bind(&LadderOrderBook::API_client_orders_listunfill_RSP, this, boost::placeholders::_1,
                                      boost::placeholders::_2, column_.Data(), GetSymbol());
  request->Request();
}

void LadderOrderBook::API_client_orders_listunfill_RSP(const boost::shared_ptr<CAPITrait>& handle,
                                                       boost::function<void()>* out,
                                                       std::shared_ptr<LadderSymbolData> data, std::string symbol) {
  if (!boost::dynamic_pointer_cast<CAPI_client_orders_listunfill_field>(handle)) return;
  if (handle->m_pRspError != nullptr) throw new CAPIException(handle->m_pRspError->ErrNo);
  const auto* reply = dynamic_cast<const tagCLIENT_ORDER_LISTHISTORY_RSP*>(handle->m_pAPIStruct);
  if (reply == nullptr || out == nullptr) return;
  // The wanted records are copied here, so the closure that runs later holds its own copies and
  // does not need the reply.
  std::vector<Record> items = SelectUnFilledOrders(reply, symbol, CCommData::GetInstance()->GetCurAccountID());
  *out = [this, data = std::move(data), items = std::move(items)] { SaveUnFilledOrderList(data, items); };
}

// Keeps the records of the given symbol that still have quantity left. A null or empty reply, or
// an empty symbol, gives an empty list.
std::vector<LadderOrderBook::Record> LadderOrderBook::SelectUnFilledOrders(const tagCLIENT_ORDER_LISTHISTORY_RSP* reply,
                                                                           const std::string& symbol,
                                                                           const std::string& account) {
  std::vector<Record> items;
  if (reply == nullptr || reply->TotalItem < 1 || reply->Items == nullptr || symbol.empty()) return items;
  for (int i = 0; i < reply->TotalItem; ++i) {
    const Record& item = reply->Items[i];
    if (BookField(item.Symbol, sizeof(item.Symbol)) != symbol) continue;
    if (item.LeavesQty <= 0) continue;
    items.push_back(item);
    Record& kept = items.back();
    // Each kept record is given the account passed in. The field is cleared first, so nothing of a
    // longer earlier value remains behind it.
    std::memset(kept.AccountID, 0, sizeof(kept.AccountID));
    std::strncpy(kept.AccountID, account.c_str(), sizeof(kept.AccountID) - 1);
  }
  return items;
}

void LadderOrderBook::SaveUnFilledOrderList(const std::shared_ptr<LadderSymbolData>& data,
                                            const std::vector<Record>& items) {
  // If the column has taken up other data since the request, the reply belongs to the old data and
  // is dropped.
  if (data == nullptr || data != column_.Data()) return;
  for (const Record& item : items) {
    const std::string order_no = BookField(item.OrderNo, sizeof(item.OrderNo));
    FileOrder(*data, order_no, COrderItem(item, true));
  }
  UpdateOrderQtyInMap();
}

void LadderOrderBook::RtnClient_Order_Push(const boost::shared_ptr<BasePushRespond>& push,
                                           boost::function<void()>* out) {
  const auto order_push = boost::dynamic_pointer_cast<tagCLIENT_ORDER_PUSH_RSP>(push);
  // The closure holds the push by shared pointer, so the raw pointer it hands on is valid while it
  // runs.
  if (!order_push || out == nullptr) return;
  *out = [this, order_push] { HandleClientOrderPush(order_push.get()); };
}

void LadderOrderBook::HandleClientOrderPush(const tagCLIENT_ORDER_PUSH_RSP* push) {
  const std::string symbol = GetSymbol();
  if (push == nullptr || symbol.empty() || push->FillType == 10) return;
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  const std::string order_no = BookField(push->OrderNo, sizeof(push->OrderNo));
  const auto found = data->working_orders.find(order_no);
  // A known order is found by number and updated without a look at the push's symbol. Only an
  // unknown order has to match the book's symbol before it is filed.
  if (found != data->working_orders.end()) {
    found->second.UpdateByOrderPush(push);
    // The recount reads the inputs and not the orders, so without this step the sums would keep
    // the order's old price and quantity.
    KeepRecountInput(*data, order_no, found->second);
    UpdateOrderQtyInMap();
    return;
  }
  if (BookField(push->Symbol, sizeof(push->Symbol)) != symbol) return;
  COrderItem order;
  order.SetByOrderPush(push);
  FileOrder(*data, order_no, order);
  UpdateOrderQtyInMap();
}

// Adds the order or overwrites the stored one with the same number, so a repeated list reply does
// not count an order twice.
void LadderOrderBook::FileOrder(LadderSymbolData& data, const std::string& order_no, const COrderItem& order) {
  const auto found = data.working_orders.find(order_no);
  if (found == data.working_orders.end()) {
    data.working_orders.emplace(order_no, order);
  } else {
    found->second = order;
  }
  KeepRecountInput(data, order_no, order);
}

void LadderOrderBook::KeepRecountInput(LadderSymbolData& data, const std::string& order_no, const COrderItem& order) {
  const Record& record = order.GetRecord();
  // order_qty_input_of maps an order number to its index in the vector. The index offered is the
  // current size, so the first order gets 0 and the second 1; a known order keeps its index and
  // its slot is overwritten. The indices stay right only while slots are appended and not removed
  // or moved.
  const auto [slot, added] = data.order_qty_input_of.try_emplace(order_no, data.order_qty_inputs.size());
  if (added) data.order_qty_inputs.emplace_back();
  LadderOrderQtyInput& input = data.order_qty_inputs[slot->second];
  input.price = record.Price;
  input.symbol.assign(record.Symbol, strnlen(record.Symbol, sizeof(record.Symbol)));
  input.side = SideOf(record);
  input.leaves_qty = record.LeavesQty;
  input.trigger_type = record.TriggerType;
  input.status = record.Status;
  input.others_order = record.OthersOrder;
}

// Rebuilds the sums from nothing instead of adjusting them, so an order that moved to another
// price or was filled leaves nothing behind at its old price.
void LadderOrderBook::UpdateOrderQtyInMap() {
  ResetOrderQtyInMap();
  const std::string symbol = GetSymbol();
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  if (!symbol.empty()) {
    // An order filed by other means than the book's has no input yet.
    if (data->order_qty_inputs.size() != data->working_orders.size()) {
      // Orders that already have an input merely get it rewritten, so running over the whole map
      // does no harm.
      for (const auto& [order_no, order] : data->working_orders) KeepRecountInput(*data, order_no, order);
    }
    // Summed apart first and then written once a price: the shared map is looked up by
    // price, not by order.
    if (++recount_ == 0) {
      // When the counter wraps round to 0, stamps from long ago could match a coming count, so the
      // old sums are dropped and counting restarts at 1.
      sums_.clear();
      recount_ = 1;
    }
    for (const LadderOrderQtyInput& input : data->order_qty_inputs) {
      if (input.others_order == 1 || !IsCountedStatus(input.status) || input.symbol != symbol) continue;
      // Side 1 is a bid, and any other value is counted as an ask.
      const bool bid = input.side == 1;
      const bool is_new = input.status == 1;
      // A price that is no number is no key of a map: each such order is a price of its own.
      if (std::isnan(input.price)) {
        LadderOrderQtyItem item;
        AddToQtyItem(item, bid, input.leaves_qty, input.trigger_type, is_new);
        data->order_qty[input.price] = item;
        continue;
      }
      PriceSum& sum = sums_[input.price];
      // A sum with an older stamp is left from an earlier count and starts afresh. If 10.2 held
      // 300 from count 6, an order of 200 in count 7 gives 200 and not 500, and a further 100 then
      // makes 300. Entries stay in the map between counts.
      if (sum.recount != recount_) sum = PriceSum{LadderOrderQtyItem{}, recount_};
      AddToQtyItem(sum.qty, bid, input.leaves_qty, input.trigger_type, is_new);
    }
    for (const auto& [price, sum] : sums_) {
      // Prices not touched in this count are skipped, and keep the zeros written by
      // ResetOrderQtyInMap.
      if (sum.recount == recount_) data->order_qty[price] = sum.qty;
    }
  }
  // Runs for an empty symbol too, so the cells are repainted blank after the reset.
  RefreshOrderQtyToUI();
}

// Entries are set to zero and not erased, so RefreshOrderQtyToUI still meets the price and
// repaints its row without the old quantity.
void LadderOrderBook::ResetOrderQtyInMap() {
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  // The kind bits are counted again with the quantities, so a price is marked only while a
  // trigger order is counted there.
  for (auto& [price, item] : data->order_qty) item = LadderOrderQtyItem{};
}

void LadderOrderBook::AddToBidOrderQtyMap(double price, int qty, int trigger_type) {
  AddToBidAskOrderQtyMap(true, price, qty, trigger_type);
}

void LadderOrderBook::AddToAskOrderQtyMap(double price, int qty, int trigger_type) {
  AddToBidAskOrderQtyMap(false, price, qty, trigger_type);
}

// Adds straight to the shared map without filing an order. The next UpdateOrderQtyInMap resets
// that map and counts from the inputs, so an amount added here lasts only until then.
void LadderOrderBook::AddToBidAskOrderQtyMap(bool bid, double price, int qty, int trigger_type, bool is_new) {
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  AddToQtyItem(data->order_qty[price], bid, qty, trigger_type, is_new);
}

void LadderOrderBook::RefreshOrderQtyToUI() {
  if (!column_.repaint_row) return;
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  for (const auto& [price, item] : data->order_qty) {
    const auto row = data->row_of_price.find(price);
    // A price outside the built column has no row and is not repainted, though its sum stays in
    // the map.
    if (row != data->row_of_price.end()) column_.repaint_row(row->second.load());
  }
}

// Shows the total and, if switched on, the new part in brackets: 300 in all with 100 new reads
// 300(100). A price without an entry gives empty text.
std::u16string LadderOrderBook::CellText(double price, bool bid) const {
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  const auto found = data->order_qty.find(price);
  if (found == data->order_qty.end()) return std::u16string();
  const LadderOrderQtyItem& item = found->second;
  std::u16string text = BookQtyText(bid ? item.bid_qty : item.ask_qty);
  const int new_qty = bid ? item.bid_new_qty : item.ask_new_qty;
  if (show_new_qty_ && new_qty != 0) text += u"(" + BookQtyText(new_qty) + u")";
  return text;
}

std::u16string LadderOrderBook::GetBidOrderQtyFromMap(double price) const { return CellText(price, true); }

std::u16string LadderOrderBook::GetAskOrderQtyFromMap(double price) const { return CellText(price, false); }

// Takes the price as text and parses it for the lookup. Unlike the overload by number, it leaves
// out the new quantity even when show_new_qty_ is on.
std::u16string LadderOrderBook::GetBidOrderQtyFromMap(const std::u16string& price_text) const {
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  const auto found = data->order_qty.find(ParseLadderPriceText(price_text));
  return found == data->order_qty.end() ? std::u16string() : BookQtyText(found->second.bid_qty);
}

std::u16string LadderOrderBook::GetAskOrderQtyFromMap(const std::u16string& price_text) const {
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  const auto found = data->order_qty.find(ParseLadderPriceText(price_text));
  return found == data->order_qty.end() ? std::u16string() : BookQtyText(found->second.ask_qty);
}

// Gives 1 for a row whose price has open quantity and kind bit 1, otherwise -1. Kind 3 with a bid
// of 200 gives 1, while kind 2 with the same bid gives -1, since bit 2 is not tested here.
int LadderOrderBook::SetBackgroundColor(int row) const {
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  const auto item = data->rows.find(row);
  if (item == data->rows.end()) return -1;
  const auto found = data->order_qty.find(item->second.price.load());
  if (found == data->order_qty.end()) return -1;
  const LadderOrderQtyItem& qty = found->second;
  return (qty.kind & 1) != 0 && (qty.bid_qty > 0 || qty.ask_qty > 0) ? 1 : -1;
}

// Returns null for an unknown number. Otherwise the pointer leads into the column's data: a later
// push changes the order behind it, and it must not outlive that entry.
const COrderItem* LadderOrderBook::FindOrder(const std::string& order_no) const {
  const std::shared_ptr<LadderSymbolData> data = column_.Data();
  const auto found = data->working_orders.find(order_no);
  return found == data->working_orders.end() ? nullptr : &found->second;
}
