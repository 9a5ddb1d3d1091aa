/*
 * Keeps the push subscriptions, one trait per push type in traits_, and hands incoming records to
 * the trait of their type. The public register and unregister calls only queue a job on the
 * request thread; the Task methods run by that job change the trait under lock_ and then let it
 * send its outstanding registrations or withdrawals. Removing a visitor or all subscriptions, and
 * Notify, work at once on the calling thread. The macros at the end define the public pairs, each
 * tying a push type to a way of building its key.
 */
#include "torviapi/broadcast_manage.h"

#include <locale>
#include <memory>

#include <boost/bind/bind.hpp>
#include <boost/make_shared.hpp>

#include "base/logging.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_tasks.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context_api_delegate.h"

namespace {

// Queues `job` on the REQUEST thread as a task of `visitor`.
int QueueOnRequestThread(void* visitor, boost::function<void()> job) {
  // The task carries the visitor as its owner beside the job, so it can be told apart from the
  // tasks of other visitors.
  auto task = boost::make_shared<CBroadcastRegTask>(visitor);
  task->m_fnJob = std::move(job);
  DCHECK(ContextAPIDelegate::s_ptr) << "the delegate is registered before any request, push or task";
  ContextAPIDelegate::s_ptr->InvokeTaskOnRequestThread(task);
  // 1 means that the job was queued, not that the registration or withdrawal succeeded, which is
  // only known later on the request thread.
  return 1;
}

// Gives one key per symbol in the same order. Duplicates are kept, and an empty list gives no
// keys.
std::vector<BroadcastParamPtr> SymbolKeys(const std::vector<RegSymbolInfoWarp>& symbols) {
  std::vector<BroadcastParamPtr> keys;
  keys.reserve(symbols.size());
  for (const RegSymbolInfoWarp& symbol : symbols) keys.push_back(boost::make_shared<SymbolKeyParam>(symbol));
  return keys;
}

}  // namespace

// The flag is fixed for the manager's lifetime and decides whether Notify takes lock_.
CBroadcastManage::CBroadcastManage(bool unlocked_notify) : unlocked_notify_(unlocked_notify) {}

CBroadcastManage::~CBroadcastManage() = default;

// ---- caller's thread ----

int CBroadcastManage::RegNotWithParamBroadcastHelper(unsigned char type, void* visitor, const PushCallback& callback) {
  // A subscriber that cannot be called is refused before it can create a subscription.
  if (callback.empty()) return 0;
  // The closure holds its own copy of the callback, but the manager and the visitor as bare
  // pointers, so the manager must outlive the queued job.
  return QueueOnRequestThread(
      visitor, [this, type, visitor, callback] { TaskRegNotWithParamBroadcastHelper(type, visitor, callback); });
}

int CBroadcastManage::RegSymbolBroadcastHelper(unsigned char type, void* visitor, const PushCallback& callback,
                                               const std::vector<RegSymbolInfoWarp>& symbols) {
  // 0 tells the caller that nothing was queued.
  if (callback.empty()) return 0;
  // The symbols are copied into the closure, so the caller may change or free its list as soon as
  // this returns. The keys are built from the copy when the job runs.
  return QueueOnRequestThread(visitor, [this, type, visitor, callback, symbols] {
    TaskRegWithParamBroadcastHelper(type, SymbolKeys(symbols), visitor, callback);
  });
}

int CBroadcastManage::RegSymbolBroadcastHelper(unsigned char type, void* visitor, const PushCallback& callback,
                                               const RegSymbolInfoWarp& symbol) {
  // A single symbol goes through the list form, so both overloads share one path and the same
  // check for an empty callback.
  return RegSymbolBroadcastHelper(type, visitor, callback, std::vector<RegSymbolInfoWarp>{symbol});
}

int CBroadcastManage::RegWithParamBroadcastHelper(unsigned char type, const BroadcastParamPtr& key, void* visitor,
                                                  const PushCallback& callback) {
  if (callback.empty()) return 0;
  // The job holds a share of the key, which keeps it alive after the caller has dropped its own.
  return QueueOnRequestThread(visitor, [this, type, key, visitor, callback] {
    TaskRegWithParamBroadcastHelper(type, {key}, visitor, callback);
  });
}

int CBroadcastManage::UnRegNotWithParamBroadcastHelper(unsigned char type, void* visitor) {
  // Returns 1 even when the visitor has no such subscription; the task then simply finds nothing
  // to remove.
  return QueueOnRequestThread(visitor, [this, type, visitor] { TaskUnRegNotWithParamBroadcastHelper(type, visitor); });
}

int CBroadcastManage::UnRegWithParamBroadcastHelper(unsigned char type, const BroadcastParamPtr& key, void* visitor) {
  // The key is wrapped in a list of one because the task works on lists, as the symbol form below
  // needs.
  return QueueOnRequestThread(visitor,
                              [this, type, key, visitor] { TaskUnRegWithParamBroadcastHelper(type, {key}, visitor); });
}

int CBroadcastManage::UnRegSymbolBroadcastHelper(unsigned char type, void* visitor, const RegSymbolInfoWarp& symbol) {
  return UnRegSymbolBroadcastHelper(type, visitor, std::vector<RegSymbolInfoWarp>{symbol});
}

int CBroadcastManage::UnRegSymbolBroadcastHelper(unsigned char type, void* visitor,
                                                 const std::vector<RegSymbolInfoWarp>& symbols) {
  // As in the registration, the symbols are copied and turned into keys on the request thread.
  return QueueOnRequestThread(visitor, [this, type, visitor, symbols] {
    TaskUnRegWithParamBroadcastHelper(type, SymbolKeys(symbols), visitor);
  });
}

bool CBroadcastManage::ReRegisterDF() {
  // This task is queued without a visitor, since it concerns the subscriptions of everybody. True
  // says only that it was queued.
  ContextAPIDelegate::s_ptr->InvokeTaskOnRequestThread(boost::make_shared<CReRegisterDFTask>());
  return true;
}

// ---- REQUEST thread ----

boost::shared_ptr<CBroadcastTrait> CBroadcastManage::FindOrMakeTrait(unsigned char type, bool* made) {
  *made = false;
  // The caller holds lock_, which keeps the lookup and the insertion below one step; two
  // registrations of a new type cannot both create its trait.
  auto found = traits_.find(type);
  if (found != traits_.end()) return found->second;
  boost::shared_ptr<CBroadcastTrait> trait = MakeBroadcastTrait(type);
  // A type for which no trait can be made is not stored, so traits_ holds no null pointers and the
  // loops over it need no check.
  if (trait) {
    traits_.emplace(type, trait);
    *made = true;
  }
  return trait;
}

int CBroadcastManage::TaskRegNotWithParamBroadcastHelper(unsigned char type, void* visitor,
                                                         const PushCallback& callback) {
  base::AutoLock hold(lock_);
  bool made = false;
  // The cast gives null both for a type without a trait and for one whose trait takes keys; either
  // way nothing is subscribed. The result is dropped by the queued job.
  auto trait = boost::dynamic_pointer_cast<CBroadcastTraitNotWithParam>(FindOrMakeTrait(type, &made));
  if (!trait) return 0;
  // The subscriber is added before anything is registered, so that it is already in place when the
  // first pushes arrive.
  trait->AddSubscriber(visitor, callback);
  // A keyless push type is registered once, by its first subscriber.
  return made ? trait->RegisterPending() : 0;
}

int CBroadcastManage::TaskRegWithParamBroadcastHelper(unsigned char type, const std::vector<BroadcastParamPtr>& keys,
                                                      void* visitor, const PushCallback& callback) {
  base::AutoLock hold(lock_);
  bool made = false;
  // A keyless type is refused here, the counterpart of the cast in the method above.
  auto trait = boost::dynamic_pointer_cast<CBroadcastTraitWithParam>(FindOrMakeTrait(type, &made));
  if (!trait) return 0;
  for (const BroadcastParamPtr& key : keys) trait->AddSubscriber(key, visitor, callback);
  // Called once after all keys are added, not once per key. Unlike the keyless case it runs for an
  // existing trait too, since a later subscriber may bring new keys.
  return trait->RegisterPending();
}

void CBroadcastManage::TaskUnRegNotWithParamBroadcastHelper(unsigned char type, void* visitor) {
  // Declared first, so that it waits for calls under way once the lock is let go.
  DeferredGateWaits waits;
  base::AutoLock hold(lock_);
  auto found = traits_.find(type);
  if (found == traits_.end()) return;
  // This local share keeps the trait alive when the map entry is erased below.
  boost::shared_ptr<CBroadcastTrait> trait = found->second;
  trait->RemoveVisitor(visitor);
  trait->UnregisterPending();
  // Erasing the empty trait also resets the keyless registration: the next subscriber finds no
  // entry, FindOrMakeTrait sets made, and the type is registered again. An empty trait left in the
  // map would keep that from happening.
  if (trait->IsEmpty()) traits_.erase(found);
}

void CBroadcastManage::TaskUnRegWithParamBroadcastHelper(unsigned char type, const std::vector<BroadcastParamPtr>& keys,
                                                         void* visitor) {
  // Declared first, so that it waits for calls under way once the lock is let go.
  DeferredGateWaits waits;
  base::AutoLock hold(lock_);
  auto found = traits_.find(type);
  if (found == traits_.end()) return;
  // A withdrawal by key leaves a keyless subscription of the same type untouched.
  auto trait = boost::dynamic_pointer_cast<CBroadcastTraitWithParam>(found->second);
  if (!trait) return;
  // Symbol keys are built anew for each call, so they are not the objects stored at registration,
  // and a subscription has to be found by what its key holds. Only this visitor is removed; others
  // on the same key stay.
  for (const BroadcastParamPtr& key : keys) trait->RemoveSubscriber(key, visitor);
  if (trait->IsEmpty()) traits_.erase(found);
  // The local reference keeps an erased trait alive for its last unregistrations.
  trait->UnregisterPending();
}

// Has each trait repeat its registrations under the lock, so no subscription can be added or
// withdrawn halfway through. Subscribers are not touched, and traits_ itself does not change.
void CBroadcastManage::DoReregisterDF() {
  base::AutoLock hold(lock_);
  for (const auto& entry : traits_) {
    boost::shared_ptr<CBroadcastTrait> trait = entry.second;
    trait->Reregister();
  }
}

// ---- any thread, at once ----

void CBroadcastManage::UnregisterVistorBroadcast(void* visitor) {
  // Declared first, so that it waits for calls under way once the lock is let go.
  DeferredGateWaits waits;
  base::AutoLock hold(lock_);
  // A visitor may have subscribed to several types, so the whole map is walked. If it is the only
  // subscriber of one type and shares another, the first entry is erased and the second stays. The
  // iterator moves on either through the result of erase or by the increment, never both, as erase
  // invalidates the old one.
  for (auto entry = traits_.begin(); entry != traits_.end();) {
    boost::shared_ptr<CBroadcastTrait> trait = entry->second;
    // The order matters: removing the visitor decides what is no longer wanted, UnregisterPending
    // then withdraws it, and only after that may the trait leave the map.
    trait->RemoveVisitor(visitor);
    trait->UnregisterPending();
    if (trait->IsEmpty())
      entry = traits_.erase(entry);
    else
      ++entry;
  }
}

void CBroadcastManage::UnregisterAllBroadcast() {
  // Declared first, so that it waits for calls under way once the lock is let go.
  DeferredGateWaits waits;
  base::AutoLock hold(lock_);
  // Each trait is emptied while the map still holds it; clearing the map then drops the manager's
  // shares.
  for (const auto& entry : traits_) entry.second->RemoveAll();
  traits_.clear();
}

// Takes ownership of the record. It is freed here when no trait exists for the type, and passes to
// Deliver otherwise.
void CBroadcastManage::Notify(unsigned char type, BasePushRespond* raw_record) {
  std::unique_ptr<BasePushRespond> record(raw_record);
  if (!record) return;
  // Declared after record and so destroyed before it: a record that nobody takes is freed once the
  // lock has been let go.
  std::unique_ptr<base::AutoLock> hold;
  // The lock sits in a pointer because it is optional and must outlast this if. When it is taken,
  // it is held through the whole of Deliver.
  if (!unlocked_notify_) hold = std::make_unique<base::AutoLock>(lock_);
  // Only a lookup, never a creation: a push for a type without subscriptions must not leave an
  // empty trait behind, which would make the first keyless subscriber look like a later one and
  // skip its registration.
  auto found = traits_.find(type);
  if (found == traits_.end()) return;
  found->second->Deliver(record.release());
}

// ---- the operations per push type ----

namespace {

using TextKey1 = CBroadcastParam1<std::string>;
using TextKey2 = CBroadcastParam2<std::string, std::string>;
using MarginKey2 = CBroadcastParam2<std::string, korvane_common::MarginAccountTypeType>;
using MarginKey3 = CBroadcastParam3<std::string, korvane_common::MarginAccountTypeType, std::string>;

// Used for registration and withdrawal alike, so that the same text gives the same class of key on
// both sides.
BroadcastParamPtr OneText(const std::string& text) { return boost::make_shared<TextKey1>(text); }

// Converts char by char with the global locale's rules, so the length never changes; in the
// classic locale "ab12x" becomes "AB12X". The argument itself is left as it was.
std::string UpperCased(const std::string& text) {
  const auto& ctype = std::use_facet<std::ctype<char>>(std::locale());
  std::string upper(text);
  for (char& c : upper) c = ctype.toupper(c);
  return upper;
}

}  // namespace

// Each use defines one register and one unregister member for a fixed push type. The int they
// return is that of the helpers: 0 for an empty callback, otherwise 1 for a queued job.
#define BROADCAST_KEYLESS(reg, unreg, type)                                \
  int CBroadcastManage::reg(void* visitor, const PushCallback& callback) { \
    return RegNotWithParamBroadcastHelper(type, visitor, callback);        \
  }                                                                        \
  int CBroadcastManage::unreg(void* visitor) { return UnRegNotWithParamBroadcastHelper(type, visitor); }
// For types subscribed by a single symbol. The key comes first in these members but last in the
// helpers, so the arguments are reordered here.
#define BROADCAST_SYMBOL(reg, unreg, type)                                                               \
  int CBroadcastManage::reg(const RegSymbolInfoWarp& key, void* visitor, const PushCallback& callback) { \
    return RegSymbolBroadcastHelper(type, visitor, callback, key);                                       \
  }                                                                                                      \
  int CBroadcastManage::unreg(const RegSymbolInfoWarp& key, void* visitor) {                             \
    return UnRegSymbolBroadcastHelper(type, visitor, key);                                               \
  }
// Builds on BROADCAST_SYMBOL and adds overloads that take a list. A list is queued as one job, so
// its symbols are added under a single hold of the lock.
#define BROADCAST_SYMBOLS(reg, unreg, type)                                                                            \
  BROADCAST_SYMBOL(reg, unreg, type)                                                                                   \
  int CBroadcastManage::reg(const std::vector<RegSymbolInfoWarp>& keys, void* visitor, const PushCallback& callback) { \
    return RegSymbolBroadcastHelper(type, visitor, callback, keys);                                                    \
  }                                                                                                                    \
  int CBroadcastManage::unreg(const std::vector<RegSymbolInfoWarp>& keys, void* visitor) {                             \
    return UnRegSymbolBroadcastHelper(type, visitor, keys);                                                            \
  }
// For types keyed by one text, which is used exactly as given: texts that differ only in case give
// different keys.
#define BROADCAST_TEXT(reg, unreg, type)                                                            \
  int CBroadcastManage::reg(const std::string& text, void* visitor, const PushCallback& callback) { \
    return RegWithParamBroadcastHelper(type, OneText(text), visitor, callback);                     \
  }                                                                                                 \
  int CBroadcastManage::unreg(const std::string& text, void* visitor) {                             \
    return UnRegWithParamBroadcastHelper(type, OneText(text), visitor);                             \
  }
// The same as BROADCAST_TEXT except that the text is taken by value. The definition has to match
// the member's declared signature, so the two macros cannot be exchanged freely.
#define BROADCAST_TEXT_BY_VALUE(reg, unreg, type)                                            \
  int CBroadcastManage::reg(std::string text, void* visitor, const PushCallback& callback) { \
    return RegWithParamBroadcastHelper(type, OneText(text), visitor, callback);              \
  }                                                                                          \
  int CBroadcastManage::unreg(std::string text, void* visitor) {                             \
    return UnRegWithParamBroadcastHelper(type, OneText(text), visitor);                      \
  }
// The server sends AE codes upper-cased; the withdrawal takes the code as the caller kept
// it.
#define BROADCAST_UPPER_TEXT(reg, unreg, type)                                                      \
  int CBroadcastManage::reg(const std::string& text, void* visitor, const PushCallback& callback) { \
    return RegWithParamBroadcastHelper(type, OneText(UpperCased(text)), visitor, callback);         \
  }                                                                                                 \
  int CBroadcastManage::unreg(const std::string& text, void* visitor) {                             \
    return UnRegWithParamBroadcastHelper(type, OneText(text), visitor);                             \
  }
// For types keyed by two texts. Their places in the key are fixed, so a withdrawal must pass them
// in the same order as the registration did.
#define BROADCAST_TWO_TEXTS(reg, unreg, type)                                                                 \
  int CBroadcastManage::reg(const std::string& first, const std::string& second, void* visitor,               \
                            const PushCallback& callback) {                                                   \
    return RegWithParamBroadcastHelper(type, boost::make_shared<TextKey2>(first, second), visitor, callback); \
  }                                                                                                           \
  int CBroadcastManage::unreg(const std::string& first, const std::string& second, void* visitor) {           \
    return UnRegWithParamBroadcastHelper(type, boost::make_shared<TextKey2>(first, second), visitor);         \
  }
// The margin type is part of the key, so one account subscribed under two margin types has two
// subscriptions, and each is withdrawn with its own margin type.
#define BROADCAST_TEXT_MARGIN(reg, unreg, type)                                                                        \
  int CBroadcastManage::reg(const std::string& account, korvane_common::MarginAccountTypeType margin_type,             \
                            void* visitor, const PushCallback& callback) {                                             \
    return RegWithParamBroadcastHelper(type, boost::make_shared<MarginKey2>(account, margin_type), visitor, callback); \
  }                                                                                                                    \
  int CBroadcastManage::unreg(const std::string& account, korvane_common::MarginAccountTypeType margin_type,           \
                              void* visitor) {                                                                         \
    return UnRegWithParamBroadcastHelper(type, boost::make_shared<MarginKey2>(account, margin_type), visitor);         \
  }
// Adds the currency as a third part of the key. All three values have to be repeated in the
// withdrawal, since there is no form that withdraws every currency of an account at once.
#define BROADCAST_TEXT_MARGIN_TEXT(reg, unreg, type)                                                                  \
  int CBroadcastManage::reg(const std::string& account, korvane_common::MarginAccountTypeType margin_type,            \
                            const std::string& currency, void* visitor, const PushCallback& callback) {               \
    return RegWithParamBroadcastHelper(type, boost::make_shared<MarginKey3>(account, margin_type, currency), visitor, \
                                       callback);                                                                     \
  }                                                                                                                   \
  int CBroadcastManage::unreg(const std::string& account, korvane_common::MarginAccountTypeType margin_type,          \
                              const std::string& currency, void* visitor) {                                           \
    return UnRegWithParamBroadcastHelper(type, boost::make_shared<MarginKey3>(account, margin_type, currency),        \
                                         visitor);                                                                    \
  }
// Option statistics are withdrawn with four texts while their subscriptions hold five: the
// four-text key belongs to another key class, selects nothing and changes nothing.
#define BROADCAST_OPTION_STAT(reg, unreg, type)                                                                     \
  int CBroadcastManage::reg(const std::string& symbol_class, const std::string& exchange, const std::string& month, \
                            const std::string& market, const std::string& options, void* visitor,                   \
                            const PushCallback& callback) {                                                         \
    return RegWithParamBroadcastHelper(                                                                             \
        type, boost::make_shared<CBroadcastParam5>(symbol_class, exchange, month, market, options), visitor,        \
        callback);                                                                                                  \
  }                                                                                                                 \
  int CBroadcastManage::unreg(const std::string& first, const std::string& second, const std::string& third,        \
                              const std::string& fourth, void* visitor) {                                           \
    return UnRegWithParamBroadcastHelper(type, boost::make_shared<CBroadcastParam4>(first, second, third, fourth),  \
                                         visitor);                                                                  \
  }

#include "torviapi/broadcast_registrations.inc"
