#include "torviapi/subscription_traits.h"

#include <cstring>
#include <memory>

#include <boost/make_shared.hpp>

#include "torviapi/base_push_respond.h"
#include "torviapi/subscriber_list.h"

// ---- keyless ----

CBroadcastTraitNotWithParam::CBroadcastTraitNotWithParam() = default;
CBroadcastTraitNotWithParam::~CBroadcastTraitNotWithParam() = default;

void CBroadcastTraitNotWithParam::AddSubscriber(void* visitor, const PushCallback& callback) {
  if (!list_) {
    list_ = boost::make_shared<CBroadcastRefManage>();
    list_->m_bKeepLast = KeepLast() ? 1 : 0;
    list_->m_nThreadKind = ThreadKind();
  }
  list_->AddSubscriber(visitor, callback);
}

int CBroadcastTraitNotWithParam::RegisterPending() { return SendRegistration(1); }

int CBroadcastTraitNotWithParam::UnregisterPending() {
  if (!IsEmpty()) return -1;
  return SendRegistration(0);
}

int CBroadcastTraitNotWithParam::Reregister() { return RegisterPending(); }

void CBroadcastTraitNotWithParam::RemoveVisitor(void* visitor) {
  if (list_) list_->RemoveSubscriber(visitor);
}

int CBroadcastTraitNotWithParam::RemoveAll() {
  if (list_) list_->Clear();
  return UnregisterPending();
}

void CBroadcastTraitNotWithParam::Deliver(BasePushRespond* record) {
  if (!list_) {
    delete record;
    return;
  }
  list_->Notify(record);
}

bool CBroadcastTraitNotWithParam::IsEmpty() const { return !list_ || list_->m_nCount == 0; }

// ---- keyed ----

CBroadcastTraitWithParam::CBroadcastTraitWithParam() = default;
CBroadcastTraitWithParam::~CBroadcastTraitWithParam() = default;

void CBroadcastTraitWithParam::AddSubscriber(const BroadcastParamPtr& key, void* visitor,
                                             const PushCallback& callback) {
  // A key made for a subscriber that is then refused would stay registered with nobody in
  // its list, beyond the reach of any unregistration.
  if (!key || callback.empty()) return;
  auto found = keys_.find(key);
  if (found != keys_.end()) {
    found->second->AddSubscriber(visitor, callback);
    return;
  }
  auto list = boost::make_shared<CBroadcastRefManage>();
  list->m_bKeepLast = KeepLast() ? 1 : 0;
  list->m_nThreadKind = ThreadKind();
  list->AddSubscriber(visitor, callback);
  keys_.emplace(key, list);
  pending_registrations_.push_back(key);
}

void CBroadcastTraitWithParam::RemoveSubscriber(const BroadcastParamPtr& key, void* visitor) {
  if (!key) return;
  auto found = keys_.find(key);
  if (found == keys_.end()) return;
  found->second->RemoveSubscriber(visitor);
  if (found->second->m_nCount == 0) {
    pending_unregistrations_.push_back(found->first);
    keys_.erase(found);
  }
}

int CBroadcastTraitWithParam::RegisterPending() {
  if (pending_registrations_.empty()) return 0;
  // A keyed registration adds one key before this runs; more than one is never pending.
  const int result = SendRegistration(1, pending_registrations_.front());
  pending_registrations_.clear();
  return result;
}

int CBroadcastTraitWithParam::UnregisterPending() {
  std::vector<BroadcastParamPtr> due;
  due.swap(pending_unregistrations_);
  for (const BroadcastParamPtr& key : due) SendRegistration(0, key);
  return 0;
}

int CBroadcastTraitWithParam::Reregister() {
  for (const auto& entry : keys_) SendRegistration(1, entry.first);
  return 0;
}

void CBroadcastTraitWithParam::RemoveVisitor(void* visitor) {
  for (auto entry = keys_.begin(); entry != keys_.end();) {
    entry->second->RemoveSubscriber(visitor);
    if (entry->second->m_nCount == 0) {
      pending_unregistrations_.push_back(entry->first);
      entry = keys_.erase(entry);
    } else {
      ++entry;
    }
  }
}

int CBroadcastTraitWithParam::RemoveAll() {
  for (const auto& entry : keys_) {
    entry.second->Clear();
    pending_unregistrations_.push_back(entry.first);
  }
  keys_.clear();
  return UnregisterPending();
}

void CBroadcastTraitWithParam::Deliver(BasePushRespond* raw_record) {
  std::unique_ptr<BasePushRespond> record(raw_record);
  if (!record) return;
  const BroadcastParamPtr key = MakeKey(record.get());
  if (!key) return;
  auto found = keys_.find(key);
  if (found == keys_.end()) return;
  found->second->Notify(record.release());
}

bool CBroadcastTraitWithParam::IsEmpty() const { return keys_.empty(); }

// ---- symbol ----

int CSymbolBroadcastTrait::SendBatch(int action, const std::vector<BroadcastParamPtr>& keys) {
  std::vector<_RegSymbolInfo> batch(keys.size());
  size_t filled = 0;
  for (const BroadcastParamPtr& key : keys) {
    const auto* symbol = dynamic_cast<const SymbolKeyParam*>(key.get());
    if (!symbol) continue;
    batch[filled++] = symbol->get<0>().info();
  }
  if (filled == 0) return 0;
  _RegSymbolInfo* first = batch.data();
  return SendSymbolRegistration(action, &first, static_cast<int>(filled));
}

int CSymbolBroadcastTrait::RegisterPending() {
  if (pending_registrations_.empty()) return 0;
  std::vector<BroadcastParamPtr> due;
  due.swap(pending_registrations_);
  return SendBatch(1, due);
}

int CSymbolBroadcastTrait::UnregisterPending() {
  if (pending_unregistrations_.empty()) return 0;
  std::vector<BroadcastParamPtr> due;
  due.swap(pending_unregistrations_);
  return SendBatch(0, due);
}

int CSymbolBroadcastTrait::Reregister() {
  if (keys_.empty()) return 0;
  std::vector<BroadcastParamPtr> all;
  all.reserve(keys_.size());
  for (const auto& entry : keys_) all.push_back(entry.first);
  return SendBatch(1, all);
}
