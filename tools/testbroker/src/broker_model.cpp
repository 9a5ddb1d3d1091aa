/*
 * Keeps accounts, orders, positions and cash in memory and matches orders against stepped prices.
 * CreateOrder stores an order, and Crosses decides whether the last price reaches it, at once or
 * on a later StepPrices. Each fill goes through Fill, which updates the order, the position's lots
 * and the account's cash together. Amendments are applied immediately or parked on the order while
 * hold_amendments_ is set. Methods append event snapshots to the caller's vector in the order
 * things happened, and the caller has to pass them on. Keep and TakeBack carry the state out and
 * back in.
 */
#include "testbroker/broker_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "testbroker/broker_clock.h"

namespace testbroker {

namespace {

// The whole text has to be one finite number above zero: "12.5" passes, while "12.5x", "0", "inf"
// and an empty text do not. A refused text may still have changed *price ("-5" leaves -5 there),
// so callers must drop the value on false.
bool ParsePrice(const std::string& text, double* price) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, *price);
  return !text.empty() && result.ec == std::errc() && result.ptr == end && std::isfinite(*price) && *price > 0;
}

// Pads the number to eight digits: "TB" and 42 give TB00000042.
std::string Numbered(const char* prefix, int number) {
  char text[32];
  std::snprintf(text, sizeof(text), "%s%08d", prefix, number);
  return text;
}

// The states in which an order can still be amended or cancelled. Being in one does not mean it
// can fill: Crosses accepts only ORDER_QUEUE and ORDER_AMENDING.
bool IsWorking(const Order& order) {
  return order.status == ORDER_QUEUE || order.status == ORDER_AMENDING || order.status == ORDER_INACTIVE ||
         order.status == ORDER_TRIGGER_PENDING || order.status == ORDER_TRIGGER_INACTIVE;
}

// The status an order works in again after an amendment: a trigger order waits, in Pending
// unless it was inactivated.
int WorkingStatusAfterAmendment(const Order& order) {
  if (!IsTriggerOrder(order)) return ORDER_QUEUE;
  return order.status == ORDER_TRIGGER_INACTIVE ? ORDER_TRIGGER_INACTIVE : ORDER_TRIGGER_PENDING;
}

// How an amendment list names an order's state: 2 inactive, 3 queued or waiting, else 0.
int StateOfStatus(int status) {
  if (status == ORDER_INACTIVE || status == ORDER_TRIGGER_INACTIVE) return 2;
  if (status == ORDER_QUEUE || status == ORDER_TRIGGER_PENDING) return 3;
  return 0;
}

// The terms as one text, "name=value" joined by "; ", in name order.
std::string TermsText(const OrderTerms& terms) {
  std::string text;
  for (const auto& [name, value] : terms) {
    if (!text.empty()) text += "; ";
    text += name + "=" + value;
  }
  return text;
}

// Stock options trade in their own market, the NHK exchange's products in the global
// futures market, everything else in the HK futures market.
CashMarket CashMarketOf(const SeedClass* symbol_class) {
  if (symbol_class && symbol_class->type == 2 && symbol_class->stock) return CashMarket::kStockOptions;
  if (symbol_class && symbol_class->exchange == "NHK") return CashMarket::kGlobalFutures;
  return CashMarket::kHkFutures;
}

}  // namespace

// Has to agree with CashMarketOf, since Fill books cash under that function's market and CashMoved
// looks it up under this one's. Margin types without a case of their own count as HK futures.
CashMarket CashMarketOfMarginType(int margin_type) {
  if (margin_type == 1 || margin_type == 4) return CashMarket::kStockOptions;
  if (margin_type == 2) return CashMarket::kGlobalFutures;
  return CashMarket::kHkFutures;
}

// The net cash that fills have paid or received in one market and currency, negative when more was
// paid. A pair with no entry reads as zero and is not added.
double AccountBook::CashMoved(int margin_type, const std::string& currency) const {
  const auto found = cash_moved.find({CashMarketOfMarginType(margin_type), currency});
  return found == cash_moved.end() ? 0.0 : found->second;
}

// Both conditions count: once `waits` is cleared, an order is treated as a plain one even if its
// terms still name a trigger.
bool IsTriggerOrder(const Order& order) { return order.waits && TriggerTypeOf(order.terms) != 0; }

// prices_ is built from the member seed_ and not from the parameter, so seed_ has to stay declared
// before prices_.
BrokerModel::BrokerModel(const SeedData& seed, std::uint64_t random_seed, bool hold_amendments)
    : seed_(seed), prices_(seed_, random_seed), hold_amendments_(hold_amendments) {
  for (const SeedAccount& account : seed_.accounts) {
    AccountBook book;
    book.seed = account;
    accounts_.emplace(account.id, book);
  }
  for (const SeedPreviousLot& previous : seed_.previous_lots) {
    const auto found = accounts_.find(previous.account);
    // Lots of an unknown account, or without a positive quantity, are skipped.
    if (found == accounts_.end() || previous.lot.qty <= 0) continue;
    Position& position = found->second.positions[previous.symbol];
    const int signed_qty = previous.lot.buy_sell == SIDE_BUY ? previous.lot.qty : -previous.lot.qty;
    // Sells count as negative in both sums. A buy of 3 at 100 and a sell of 1 at 110 give a
    // prev_net of 2 and a prev_sum of 300 - 110 = 190, while OpenLot leaves a single buy lot of 2
    // at 100.
    position.prev_net += signed_qty;
    position.prev_sum += signed_qty * previous.lot.price;
    OpenLot(position, previous.lot);
  }
}

BrokerModel::Kept BrokerModel::Keep() const {
  Kept kept;
  for (const auto& [number, order] : orders_) kept.orders.push_back(order);
  for (const auto& [id, book] : accounts_) {
    // Accounts with nothing to keep are left out, and TakeBack reads a missing entry as "leave as
    // seeded".
    if (!book.cash_moved.empty()) kept.cash_moved[id] = book.cash_moved;
    if (!book.positions.empty()) kept.positions[id] = book.positions;
  }
  kept.next_order = next_order_;
  kept.next_trade = next_trade_;
  return kept;
}

void BrokerModel::TakeBack(const Kept& kept) {
  orders_.clear();
  for (const Order& order : kept.orders) {
    // Orders of accounts the seed does not have are dropped, because Fill looks the account up
    // with at(), which would throw.
    if (accounts_.count(order.account)) orders_.emplace(order.order_no, order);
  }
  // An account the book kept nothing of keeps what the seed opened it with.
  for (auto& [id, book] : accounts_) {
    if (const auto cash = kept.cash_moved.find(id); cash != kept.cash_moved.end()) book.cash_moved = cash->second;
    if (const auto held = kept.positions.find(id); held != kept.positions.end()) book.positions = held->second;
  }
  // Numbering goes on where it stopped, so new orders do not reuse the numbers of restored ones,
  // and it never starts below 1.
  next_order_ = std::max(kept.next_order, 1);
  next_trade_ = std::max(kept.next_trade, 1);
}

// Nets a new lot against open lots of the other side, oldest first, and appends what is left. With
// buys of 2 at 100 and 3 at 105 open, a sell of 4 removes the first and cuts the second to 1. A
// sell of 6 would remove both and leave a sell lot of 1. Used this way, a position holds open lots
// of one side only.
void OpenLot(Position& position, PositionLot lot) {
  for (auto open = position.lots.begin(); open != position.lots.end() && lot.qty > 0;) {
    if (open->buy_sell == lot.buy_sell) {
      ++open;
      continue;
    }
    const int closed = std::min(open->qty, lot.qty);
    open->qty -= closed;
    lot.qty -= closed;
    open = open->qty == 0 ? position.lots.erase(open) : open + 1;
  }
  if (lot.qty > 0) position.lots.push_back(std::move(lot));
}

// Checks everything before taking an order number, so a refused request uses none up and leaves no
// order or event behind.
int BrokerModel::CreateOrder(const NewOrder& request, std::string* order_no, std::vector<OrderEvent>* events) {
  if (!accounts_.count(request.account)) return ORDER_ERR_NOT_ALLOWED;
  const Quote* quote = prices_.Find(request.symbol);
  if (!quote) return ORDER_ERR_UNKNOWN_SYMBOL;
  double price = 0;
  if (request.qty <= 0 || !ParsePrice(request.price, &price) ||
      (request.buy_sell != SIDE_BUY && request.buy_sell != SIDE_SELL)) {
    return ORDER_ERR_BAD_VALUE;
  }
  Order order;
  order.order_no = Numbered("TB", next_order_++);
  order.account = request.account;
  order.symbol = request.symbol;
  order.exchange = quote->exchange;
  order.buy_sell = request.buy_sell;
  order.price = price;
  order.qty = request.qty;
  order.request_by = request.request_by;
  order.input_time = request.input_time.empty() ? TimeStampText() : request.input_time;
  order.fill_part = request.fill_part;
  order.waits = request.waits;
  order.terms = request.terms;
  order.entry = request.entry;
  // Other orders keep the status an Order starts with.
  if (IsTriggerOrder(order)) order.status = ORDER_TRIGGER_PENDING;
  Order& stored = orders_.emplace(order.order_no, order).first->second;
  *order_no = stored.order_no;
  // The snapshot is taken before any rejection or fill, so the caller sees the order created first
  // and the outcome as a later event.
  OrderEvent created;
  created.kind = OrderEvent::kCreated;
  created.order = stored;
  events->push_back(created);
  // A request that carries a reject reason still becomes a stored order: it yields a created and a
  // rejected event, and the call returns ORDER_OK.
  if (!request.reject_reason.empty()) {
    stored.status = ORDER_REJECTED;
    stored.reject_reason = request.reject_reason;
    OrderEvent rejected;
    rejected.kind = OrderEvent::kRejected;
    rejected.order = stored;
    rejected.error_text = request.reject_reason;
    events->push_back(rejected);
    return ORDER_OK;
  }
  if (Crosses(stored)) Fill(stored, events);
  return ORDER_OK;
}

// Sets *error only when it returns null. An order of another account gives the same error as a
// number that does not exist.
Order* BrokerModel::WorkingOrder(const std::string& order_no, const std::string& account, int* error) {
  auto found = orders_.find(order_no);
  if (found == orders_.end() || found->second.account != account) {
    *error = ORDER_ERR_UNKNOWN_ORDER;
    return nullptr;
  }
  if (!IsWorking(found->second)) {
    *error = ORDER_ERR_NOT_WORKING;
    return nullptr;
  }
  return &found->second;
}

int BrokerModel::AmendOrder(const OrderAmendment& request, std::vector<OrderEvent>* events) {
  int error = ORDER_OK;
  Order* order = WorkingOrder(request.order_no, request.account, &error);
  if (!order) return error;
  // There is room for one held amendment per order, so a second has to wait until the first is
  // released or aborted.
  if (order->amendment_pending) return ORDER_ERR_AMENDMENT_PENDING;
  // A change of status alone. It takes effect at once even while amendments are held, and is
  // recorded with quantity and price unchanged.
  if (request.what == 4) {
    int to_status = 0;
    if (IsTriggerOrder(*order)) {
      if (request.to_status == ORDER_TRIGGER_INACTIVE || request.to_status == ORDER_TRIGGER_PENDING) {
        to_status = request.to_status;
      }
    } else if (request.to_status == ORDER_INACTIVE || request.to_status == 1) {
      to_status = request.to_status == ORDER_INACTIVE ? ORDER_INACTIVE : ORDER_QUEUE;
    }
    if (to_status == 0) return ORDER_ERR_BAD_VALUE;
    ++order->amend_seq;
    AmendmentRecord record;
    record.seq = order->amend_seq;
    record.kind = 4;
    record.old_state = StateOfStatus(order->status);
    record.new_state = StateOfStatus(to_status);
    record.old_qty = record.new_qty = order->qty;
    record.old_price = record.new_price = order->price;
    record.time = TimeStampText();
    order->amendments.push_back(record);
    ChangeStatus(*order, to_status, events);
    return ORDER_OK;
  }
  const bool qty = request.what == 1 || request.what == 3;
  const bool price = request.what == 2 || request.what == 3;
  double to_price = order->price;
  // The new quantity has to stay above what has already filled: with 3 filled, 3 is refused and 4
  // is accepted.
  if ((!qty && !price) || (qty && request.to_qty <= order->filled_qty) ||
      (price && !ParsePrice(request.to_price, &to_price))) {
    return ORDER_ERR_BAD_VALUE;
  }
  const int to_qty = qty ? request.to_qty : order->qty;
  ++order->amend_seq;
  // Parked on the order even when nothing is held, because ApplyAmendment merges the terms from
  // there.
  order->pending_terms = request.terms;
  AmendmentRecord record;
  record.seq = order->amend_seq;
  const bool qty_changed = to_qty != order->qty;
  const bool price_changed = to_price != order->price;
  // The kind records what really changed, not what was asked. A request for both that repeats the
  // quantity and moves the price from 100 to 101 is kind 2, and one that changes neither is kind
  // 7.
  record.kind = qty_changed && price_changed ? 3 : qty_changed ? 1 : price_changed ? 2 : 7;
  record.old_qty = order->qty;
  record.new_qty = to_qty;
  record.old_price = order->price;
  record.new_price = to_price;
  record.old_conditions = TermsText(order->terms);
  OrderTerms changed = order->terms;
  // Merged into a copy, so the record can show the conditions before and after while the order
  // keeps its present terms until the amendment is applied.
  MergeTerms(changed, request.terms);
  record.new_conditions = TermsText(changed);
  // 3 while the amendment is held; ApplyAmendment turns it into 1 and AbortAmendment into 2.
  record.approval = hold_amendments_ ? 3 : 1;
  record.time = TimeStampText();
  order->amendments.push_back(record);
  // A trigger order's price and terms go to the terminal as a trigger amendment, which it
  // takes them from; a change of its quantity alone stays one of quantity.
  const bool quantity_alone = record.kind == 1 && record.old_conditions == record.new_conditions;
  order->pending_action = IsTriggerOrder(*order) && !quantity_alone ? 7 : 0;
  if (!hold_amendments_) {
    ApplyAmendment(*order, to_qty, to_price, events);
    return ORDER_OK;
  }
  // Only the pending fields change here. The order keeps its old quantity and price, and Crosses
  // can still fill it on those while it is amending.
  order->amendment_pending = true;
  order->pending_qty = to_qty;
  order->pending_price = to_price;
  order->status = ORDER_AMENDING;
  OrderEvent pending;
  pending.kind = OrderEvent::kAmendmentPending;
  pending.from_qty = order->qty;
  pending.from_price = order->price;
  pending.to_qty = to_qty;
  pending.to_price = to_price;
  pending.what = order->pending_action;
  pending.order = *order;
  events->push_back(pending);
  return ORDER_OK;
}

// Puts an amendment into force, whether directly from AmendOrder or on release by
// SetHoldAmendments. The old values go into the event before they are overwritten, and the fill
// check comes last, so the amended event precedes any fill at the new price.
void BrokerModel::ApplyAmendment(Order& order, int to_qty, double to_price, std::vector<OrderEvent>* events) {
  if (!order.amendments.empty()) order.amendments.back().approval = 1;
  OrderEvent amended;
  amended.kind = OrderEvent::kAmended;
  amended.from_qty = order.qty;
  amended.from_price = order.price;
  order.qty = to_qty;
  order.price = to_price;
  MergeTerms(order.terms, order.pending_terms);
  order.pending_terms.clear();
  order.status = WorkingStatusAfterAmendment(order);
  order.amendment_pending = false;
  // Has to be read before the next line resets it.
  amended.what = order.pending_action;
  order.pending_action = 0;
  amended.to_qty = order.qty;
  amended.to_price = order.price;
  amended.order = order;
  events->push_back(amended);
  if (Crosses(order)) Fill(order, events);
}

// Turning the hold off applies each parked amendment in turn, which may fill orders, so `released`
// can hold fill events too. Turning it on leaves `released` untouched.
void BrokerModel::SetHoldAmendments(bool hold, std::vector<OrderEvent>* released) {
  hold_amendments_ = hold;
  if (hold) return;
  for (auto& [number, order] : orders_) {
    if (order.amendment_pending) ApplyAmendment(order, order.pending_qty, order.pending_price, released);
  }
}

// Any working order can be cancelled, also one with a held amendment or a part fill. What has
// filled stays in the position.
int BrokerModel::CancelOrder(const std::string& order_no, const std::string& account, std::vector<OrderEvent>* events) {
  int error = ORDER_OK;
  Order* order = WorkingOrder(order_no, account, &error);
  if (!order) return error;
  order->status = ORDER_CANCELLED;
  order->amendment_pending = false;
  OrderEvent cancelled;
  cancelled.kind = OrderEvent::kCancelled;
  cancelled.order = *order;
  events->push_back(cancelled);
  return ORDER_OK;
}

// Announces a status change as an amendment whose old and new values are equal. An order that
// returns to the queue may fill right away if the price has passed it meanwhile.
void BrokerModel::ChangeStatus(Order& order, int to_status, std::vector<OrderEvent>* events) {
  order.status = to_status;
  OrderEvent changed;
  changed.kind = OrderEvent::kAmended;
  changed.from_qty = changed.to_qty = order.qty;
  changed.from_price = changed.to_price = order.price;
  changed.order = order;
  events->push_back(changed);
  if (order.status == ORDER_QUEUE && Crosses(order)) Fill(order, events);
}

int BrokerModel::DecideHeldOrder(const std::string& order_no, bool approve, const std::string& reason,
                                 std::vector<OrderEvent>* events) {
  auto found = orders_.find(order_no);
  if (found == orders_.end()) return ORDER_ERR_UNKNOWN_ORDER;
  Order& order = found->second;
  // Only an order that is neither working nor finished is open to a decision.
  if (IsWorking(order) || order.status == ORDER_REJECTED || order.status == ORDER_CANCELLED ||
      order.status == ORDER_FILLED) {
    return ORDER_ERR_NOT_WORKING;
  }
  // Has to come before ChangeStatus, since Crosses turns down a waiting order and an approved one
  // could not fill.
  order.waits = false;
  if (approve) {
    ChangeStatus(order, ORDER_QUEUE, events);
    return ORDER_OK;
  }
  order.status = ORDER_REJECTED;
  order.reject_reason = reason;
  OrderEvent rejected;
  rejected.kind = OrderEvent::kRejected;
  rejected.order = order;
  rejected.error_text = reason;
  events->push_back(rejected);
  return ORDER_OK;
}

int BrokerModel::AcknowledgeUnfilled(const std::string& order_no, const std::string& account, int ack_status) {
  auto found = orders_.find(order_no);
  if (found == orders_.end() || found->second.account != account) return ORDER_ERR_UNKNOWN_ORDER;
  Order& order = found->second;
  // For orders that ended without any fill. One cancelled after a part fill belongs to
  // AcknowledgeFilled. No event is raised here.
  if (order.filled_qty > 0 || (order.status != ORDER_CANCELLED && order.status != ORDER_REJECTED)) {
    return ORDER_ERR_NOT_ALLOWED;
  }
  order.ack_status = ack_status;
  return ORDER_OK;
}

int BrokerModel::AcknowledgeFilled(const std::string& order_no, const std::string& account, int ack_status,
                                   const std::string& ack_by, std::vector<OrderEvent>* events) {
  auto found = orders_.find(order_no);
  if (found == orders_.end() || found->second.account != account) return ORDER_ERR_UNKNOWN_ORDER;
  Order& order = found->second;
  if (order.filled_qty == 0 || ack_status < 1 || ack_status > 3) return ORDER_ERR_NOT_ALLOWED;
  order.ack_status = ack_status;
  order.ack_by = ack_by;
  order.ack_time = TimeStampText();
  OrderEvent event;
  event.kind = OrderEvent::kAcknowledged;
  event.order = order;
  events->push_back(event);
  return ORDER_OK;
}

int BrokerModel::AbortAmendment(const std::string& order_no, const std::string& account,
                                std::vector<OrderEvent>* events) {
  int error = ORDER_OK;
  Order* order = WorkingOrder(order_no, account, &error);
  if (!order) return error;
  if (!order->amendment_pending) return ORDER_ERR_NOT_WORKING;
  // The record stays in the order's list, marked as aborted, and the order goes back to work on
  // its old terms, quantity and price.
  if (!order->amendments.empty()) order->amendments.back().approval = 2;
  order->amendment_pending = false;
  order->pending_terms.clear();
  ChangeStatus(*order, WorkingStatusAfterAmendment(*order), events);
  return ORDER_OK;
}

// Books a trade that has already taken place, at the price the request gives and not at the
// market's.
int BrokerModel::RecordTrade(const NewOrder& request, std::string* order_no, std::vector<OrderEvent>* events) {
  NewOrder waiting = request;
  // Waiting keeps CreateOrder from filling the order at the last price, so the Fill below is its
  // only one.
  waiting.waits = true;
  const int error = CreateOrder(waiting, order_no, events);
  if (error != ORDER_OK) return error;
  Order& order = orders_.at(*order_no);
  const double price = order.price;
  Fill(order, events, &price);
  return ORDER_OK;
}

// Each matching order gets at most one fill per step. An order of 10 with a fill_part of 4
// therefore fills 4, 4 and 2 over three fills, as long as the price stays within its limit.
std::vector<std::size_t> BrokerModel::StepPrices(std::vector<OrderEvent>* events) {
  std::vector<std::size_t> moved = prices_.Step();
  for (auto& [number, order] : orders_) {
    if (IsWorking(order) && Crosses(order)) Fill(order, events);
  }
  return moved;
}

const AccountBook* BrokerModel::FindAccount(const std::string& id) const {
  auto found = accounts_.find(id);
  return found == accounts_.end() ? nullptr : &found->second;
}

const Order* BrokerModel::FindOrder(const std::string& order_no) const {
  auto found = orders_.find(order_no);
  return found == orders_.end() ? nullptr : &found->second;
}

Order* BrokerModel::FindOrderToSplit(const std::string& order_no) {
  auto found = orders_.find(order_no);
  return found == orders_.end() ? nullptr : &found->second;
}

int OrderFill::SplitQty() const {
  int qty = 0;
  // Splits with status 2 do not count: quantities of 3, 2 and 1, the middle one with status 2, add
  // up to 4.
  for (const SplitArrangement& split : splits) qty += split.status == 2 ? 0 : split.qty;
  return qty;
}

// The pointers lead into orders_, so they do not outlive a TakeBack, which clears it.
std::vector<const Order*> BrokerModel::OrdersOf(const std::string& account) const {
  std::vector<const Order*> found;
  for (const auto& [number, order] : orders_) {
    if (order.account == account) found.push_back(&order);
  }
  return found;
}

// A limit equal to the last price counts as reached. At a last price of 100, a buy at 100 or 101
// crosses and so does a sell at 99, but a buy at 99 does not.
bool BrokerModel::Crosses(const Order& order) const {
  const Quote* quote = prices_.Find(order.symbol);
  if (!quote || order.waits || (order.status != ORDER_QUEUE && order.status != ORDER_AMENDING)) return false;
  return order.buy_sell == SIDE_BUY ? order.price >= quote->last : order.price <= quote->last;
}

// Without at_price the fill takes the last price, so the symbol must have a quote; callers make
// sure of that by asking Crosses first.
void BrokerModel::Fill(Order& order, std::vector<OrderEvent>* events, const double* at_price) {
  const Quote* quote = prices_.Find(order.symbol);
  const SeedSymbol* symbol = seed_.FindSymbol(order.symbol);
  const SeedClass* symbol_class = symbol ? seed_.FindClass(symbol->symbol_class) : nullptr;
  const int contract_size = symbol_class ? symbol_class->contract_size : 1;
  const int left = order.qty - order.filled_qty;
  const int qty = order.fill_part > 0 && order.fill_part < left ? order.fill_part : left;
  const double price = at_price != nullptr ? *at_price : quote->last;
  // Weighted by quantity and worked out before filled_qty grows: 2 filled at 100 and 1 more at 103
  // give (200 + 103) / 3 = 101.
  order.average_fill_price = (order.average_fill_price * order.filled_qty + price * qty) / (order.filled_qty + qty);
  order.filled_qty += qty;
  ++order.fill_count;
  // A part fill leaves a held amendment pending.
  if (order.filled_qty == order.qty) {
    order.status = ORDER_FILLED;
    order.amendment_pending = false;
  } else if (!order.amendment_pending) {
    order.status = ORDER_QUEUE;
  }
  // A late trade fills under its own trade number, at its own execution time and clearing
  // date, when it names them.
  const OrderEntryFields& late = order.entry;
  order.fill_time = late.execute_date_time.size() >= 14 ? late.execute_date_time.substr(0, 14) : TimeStampText();
  OrderFill fill;
  // Otherwise the number is built from the order's own: the second fill of TB00000042 is
  // TB00000042-2.
  fill.trade_no = !late.trade_no.empty() ? late.trade_no : order.order_no + "-" + std::to_string(order.fill_count);
  fill.clear_date = !late.clear_date.empty() ? late.clear_date : order.fill_time.substr(0, 8);
  fill.deal_no = order.fill_count;
  fill.exchange_seq = 100 + order.fill_count;
  fill.price = price;
  fill.qty = qty;
  fill.time = order.fill_time;
  order.fills.push_back(fill);

  AccountBook& book = accounts_.at(order.account);
  Position& position = book.positions[order.symbol];
  const double value = price * qty;
  // A future's fill moves its margin and profit or loss, not the account's cash; a stock's
  // price or an option's premium is paid or received.
  const bool future = symbol && !symbol->expiry.empty() && symbol->call_put.empty();
  // A premium of 2.5 for 4 contracts of size 100 moves 1000 in cash. The sums on the position
  // below leave the contract size out.
  const double paid = future ? 0.0 : value * contract_size;
  OpenLot(position, {order.order_no, fill.trade_no, order.fill_time.substr(0, 8), order.buy_sell, qty, price});
  const std::string currency = symbol_class ? symbol_class->currency : book.seed.currency;
  double& cash = book.cash_moved[{CashMarketOf(symbol_class), currency}];
  // Long and short totals both only grow, so they show what was traded on each side; the netted
  // holding is in the lots.
  if (order.buy_sell == SIDE_BUY) {
    position.long_qty += qty;
    position.long_sum += value;
    cash -= paid;
  } else {
    position.short_qty += qty;
    position.short_sum += value;
    cash += paid;
  }

  OrderEvent filled;
  filled.kind = OrderEvent::kFilled;
  filled.order = order;
  filled.deal_qty = qty;
  filled.deal_price = price;
  // The TR counter moves on only for fills that bring no trade number of their own.
  filled.trade_no = !late.trade_no.empty() ? late.trade_no : Numbered("TR", next_trade_++);
  events->push_back(filled);
}

}  // namespace testbroker
