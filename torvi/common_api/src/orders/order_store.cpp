/*
 * Remembers orders from the request that creates them to the reply that gives them a number, along
 * with margin cuts, margin percentages and broker colours. UpdateCreateOrder joins a stored
 * request, found by reference, with its reply and files the pair under the order number;
 * GetOrderItemByOrderNo then hands that pair out once. The request therefore has to be added
 * before its reply is processed. One mutex guards all the tables.
 */
#include "common_api/order_store.h"

#include <cstring>

#include "korvane/packet_option.h"

namespace {

// 255 does not fit a signed char, and braces reject the narrowing without the cast. The bits are
// kept, so read the value back as unsigned char.
constexpr OrderStore::Colour kDefaultBrokerColour{static_cast<char>(255), 85, 115};

// Stores a copy under the record's Reference and ignores null. A repeated reference keeps the
// first copy, and the new one is discarded.
template <typename Table, typename Record>
void KeepFirst(Table& table, const Record* record) {
  if (!record) return;
  table.try_emplace(record->Reference, std::make_unique<Record>(*record));
}

// Lends out the stored object without giving up ownership. The pointer stays good while the table
// grows, since the table holds unique_ptrs, and ends when the table is cleared.
template <typename Table>
auto* FindStored(Table& table, long reference) {
  auto found = table.find(reference);
  return found == table.end() ? nullptr : found->second.get();
}

}  // namespace

OrderStore::OrderStore() = default;
OrderStore::~OrderStore() = default;

void OrderStore::AddCreatedOrder(const tagCLIENT_ORDER_REQUESTCREATE* request) {
  std::lock_guard<std::mutex> hold(lock_);
  KeepFirst(created_orders_, request);
}

tagCLIENT_ORDER_REQUESTCREATE* OrderStore::GetCrateOrderByref(long reference) {
  std::lock_guard<std::mutex> hold(lock_);
  return FindStored(created_orders_, reference);
}

int OrderStore::ClearCreateOrder() {
  std::lock_guard<std::mutex> hold(lock_);
  created_orders_.clear();
  return 1;
}

void OrderStore::AddCreatedTriggerOrder(const tagTRIGGER_ORDER_REQUESTCREATE* request) {
  std::lock_guard<std::mutex> hold(lock_);
  KeepFirst(created_trigger_orders_, request);
}

tagTRIGGER_ORDER_REQUESTCREATE* OrderStore::GetCrateTriggerOrderByref(long reference) {
  std::lock_guard<std::mutex> hold(lock_);
  return FindStored(created_trigger_orders_, reference);
}

int OrderStore::ClearCreateTiggerOrder() {
  std::lock_guard<std::mutex> hold(lock_);
  created_trigger_orders_.clear();
  return 1;
}

// Returns 0 on every path, so the result does not tell whether a pair was stored. The request
// stays in created_orders_ afterwards.
int OrderStore::UpdateCreateOrder(tagCLIENT_ORDER_REQUESTCREATE_RSP*& reply, unsigned long reference) {
  if (!reply) return 0;
  std::lock_guard<std::mutex> hold(lock_);
  const tagCLIENT_ORDER_REQUESTCREATE* created = FindStored(created_orders_, static_cast<long>(reference));
  if (!created) return 0;
  // The number may fill its field without a terminator, hence the bounded length.
  std::string order_no(reply->OrderNo, strnlen(reply->OrderNo, sizeof(reply->OrderNo)));
  // A second reply with the same number leaves the first pair in place.
  if (order_items_.count(order_no)) return 0;
  auto item = std::make_unique<tagORDERITEM>();
  item->Request = *created;
  item->Reply = *reply;
  order_items_.emplace(std::move(order_no), std::move(item));
  return 0;
}

tagORDERITEM* OrderStore::GetOrderItemByOrderNo(const char* order_no) {
  if (!order_no) return nullptr;
  std::lock_guard<std::mutex> hold(lock_);
  auto found = order_items_.find(order_no);
  if (found == order_items_.end()) return nullptr;
  // Ownership passes to the caller, who must delete the item. A second call for the same number
  // returns null.
  tagORDERITEM* item = found->second.release();
  order_items_.erase(found);
  return item;
}

int OrderStore::ClearOrderItem() {
  std::lock_guard<std::mutex> hold(lock_);
  order_items_.clear();
  return 1;
}

void OrderStore::AddMarginCut(const StructMarginCut& cut) {
  std::lock_guard<std::mutex> hold(lock_);
  margin_cuts_.push(cut);
}

bool OrderStore::GetMarginCut(StructMarginCut& cut) {
  std::lock_guard<std::mutex> hold(lock_);
  if (margin_cuts_.empty()) return false;
  // Empties the queue and keeps the newest entry: with three cuts waiting, the caller gets the
  // third and the first two are dropped.
  while (!margin_cuts_.empty()) {
    cut = std::move(margin_cuts_.front());
    margin_cuts_.pop();
  }
  return true;
}

void OrderStore::AddMaintainMarginPercent(double futures, double stock, double third) {
  std::lock_guard<std::mutex> hold(lock_);
  margin_percent_[0] = futures;
  margin_percent_[1] = stock;
  margin_percent_[2] = third;
}

// Takes no lock itself, because GetMaintainMarginPercent locks the same non-recursive mutex.
double OrderStore::GetFutureMaintainMarginPercent() const {
  return GetMaintainMarginPercent(korvane_common::MARGIN_HK_FUTURES_HKD);
}

double OrderStore::GetStockMaintainMarginPercent() const {
  return GetMaintainMarginPercent(korvane_common::MARGIN_STOCK_OPTIONS_HKD);
}

// The HKD and CNY accounts of one kind share a percentage, and a type outside the switch yields
// 0.0.
double OrderStore::GetMaintainMarginPercent(korvane_common::MarginAccountTypeType type) const {
  std::lock_guard<std::mutex> hold(lock_);
  switch (type) {
    case korvane_common::MARGIN_HK_FUTURES_HKD:
    case korvane_common::MARGIN_HK_FUTURES_CNY:
      return margin_percent_[0];
    case korvane_common::MARGIN_STOCK_OPTIONS_HKD:
    case korvane_common::MARGIN_STOCK_OPTIONS_CNY:
      return margin_percent_[1];
    case korvane_common::MARGIN_GLOBAL_FUTURES_OR_USD:
      return margin_percent_[2];
  }
  return 0.0;
}

void OrderStore::AddOthersOrderColor(const std::string& broker_id, char red, char green, char blue) {
  if (broker_id.empty()) return;
  std::lock_guard<std::mutex> hold(lock_);
  other_broker_colours_[broker_id] = Colour{red, green, blue};
}

// An unknown or empty broker id gets the default colour.
OrderStore::Colour OrderStore::GetOthersOrderColor(const std::string& broker_id) const {
  std::lock_guard<std::mutex> hold(lock_);
  auto found = other_broker_colours_.find(broker_id);
  return found == other_broker_colours_.end() ? kDefaultBrokerColour : found->second;
}
