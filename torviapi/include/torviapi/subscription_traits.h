// The subscription table of one push type (a trait) and the keys that subscriptions are
// listed under (parameters).
//
// A trait keeps the push type's subscriber lists (CBroadcastRefManage): one for a keyless
// push type, one per key for a keyed one. It sends the server registration of a key when its
// first subscriber arrives and the unregistration when its last leaves, finds the list of an
// incoming record by the record's key, and re-sends every registration on request. What is
// particular to a push type (its record class, key fields, server call, replay flag and
// delivery thread) is data handed to the generic traits below by the table of push types
// (MakeBroadcastTrait).
//
// No lock of its own: every operation runs under the broadcast manager's lock, and none
// calls back into the manager or any subscriber.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_SUBSCRIPTION_TRAITS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_SUBSCRIPTION_TRAITS_H_

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "torviapi/push_callback.h"
#include "torviapi/reg_symbol_info_warp.h"

namespace korvane_common {
// The margin account types (korvane/packet_option.h); only the value travels here.
enum MarginAccountTypeType : std::int32_t;
}  // namespace korvane_common

class CBroadcastRefManage;
class CTorviDFApi;
struct BasePushRespond;

// A subscription key. Keys of one push type are of one class and order lexicographically by
// their values; a key of another class (the four-text option-statistics unregistration
// against five-text keys) orders by class and so never equals one of them.
class CBroadcastParamTrait {
 public:
  virtual ~CBroadcastParamTrait() = default;
  virtual bool operator<(const CBroadcastParamTrait& other) const = 0;
};

using BroadcastParamPtr = boost::shared_ptr<CBroadcastParamTrait>;

template <class... Values>
class CBroadcastParam : public CBroadcastParamTrait {
 public:
  explicit CBroadcastParam(Values... values) : values_(std::move(values)...) {}

  bool operator<(const CBroadcastParamTrait& other) const override {
    const auto* same = dynamic_cast<const CBroadcastParam*>(&other);
    if (!same) return typeid(*this).before(typeid(other));
    return Less<0>(*same);
  }

  template <size_t I>
  const auto& get() const {
    return std::get<I>(values_);
  }

 private:
  template <size_t I>
  bool Less(const CBroadcastParam& other) const {
    if constexpr (I == sizeof...(Values)) {
      return false;
    } else {
      const auto& mine = std::get<I>(values_);
      const auto& theirs = std::get<I>(other.values_);
      if (mine < theirs) return true;
      if (theirs < mine) return false;
      return Less<I + 1>(other);
    }
  }

  std::tuple<Values...> values_;
};

template <class A>
using CBroadcastParam1 = CBroadcastParam<A>;
template <class A, class B>
using CBroadcastParam2 = CBroadcastParam<A, B>;
template <class A, class B, class C>
using CBroadcastParam3 = CBroadcastParam<A, B, C>;
using CBroadcastParam4 = CBroadcastParam<std::string, std::string, std::string, std::string>;
using CBroadcastParam5 = CBroadcastParam<std::string, std::string, std::string, std::string, std::string>;

struct BroadcastParamLess {
  bool operator()(const BroadcastParamPtr& a, const BroadcastParamPtr& b) const { return *a < *b; }
};

// The subscription table of one push type.
class CBroadcastTrait {
 public:
  virtual ~CBroadcastTrait() = default;

  // Sends the registrations that became due; answers the server call's result (0 when none).
  virtual int RegisterPending() = 0;
  // Sends the unregistrations that became due.
  virtual int UnregisterPending() = 0;
  // Sends the registration of everything held again.
  virtual int Reregister() = 0;
  // Removes the visitor under every key; sends nothing.
  virtual void RemoveVisitor(void* visitor) = 0;
  // Drops every subscriber and sends every unregistration.
  virtual int RemoveAll() = 0;
  // Takes ownership of `record` and queues its delivery to the subscribers of its key; a
  // record nobody subscribed to is freed.
  virtual void Deliver(BasePushRespond* record) = 0;
  virtual bool IsEmpty() const = 0;
  virtual bool KeepLast() const { return false; }
  // A CBroadcastRefManage::ThreadKind.
  virtual int ThreadKind() const { return 0; }
};

// A push type without keys: one list; registered with its first subscriber, withdrawn when
// the list empties.
class CBroadcastTraitNotWithParam : public CBroadcastTrait {
 public:
  CBroadcastTraitNotWithParam();
  ~CBroadcastTraitNotWithParam() override;

  // Refuses an empty callback (CBroadcastRefManage).
  void AddSubscriber(void* visitor, const PushCallback& callback);

  int RegisterPending() override;
  // -1, sending nothing, while subscribers are left.
  int UnregisterPending() override;
  int Reregister() override;
  void RemoveVisitor(void* visitor) override;
  int RemoveAll() override;
  void Deliver(BasePushRespond* record) override;
  bool IsEmpty() const override;

  // Action 1 registers, 0 withdraws.
  virtual int SendRegistration(int action) = 0;

 private:
  boost::shared_ptr<CBroadcastRefManage> list_;
};

// A push type whose subscriptions are keyed; each key is registered with its first
// subscriber and withdrawn with its last.
class CBroadcastTraitWithParam : public CBroadcastTrait {
 public:
  CBroadcastTraitWithParam();
  ~CBroadcastTraitWithParam() override;

  // A new key gets a list and becomes due for registration. An empty callback is refused
  // before any key is made.
  void AddSubscriber(const BroadcastParamPtr& key, void* visitor, const PushCallback& callback);
  // A key whose list empties leaves and becomes due for unregistration; sends nothing.
  void RemoveSubscriber(const BroadcastParamPtr& key, void* visitor);

  int RegisterPending() override;
  int UnregisterPending() override;
  int Reregister() override;
  void RemoveVisitor(void* visitor) override;
  int RemoveAll() override;
  void Deliver(BasePushRespond* record) override;
  bool IsEmpty() const override;

  // The key of a record; empty when the record is not of this push type's class.
  virtual BroadcastParamPtr MakeKey(BasePushRespond* record) = 0;
  // -1, sending nothing, for a key of another class.
  virtual int SendRegistration(int action, const BroadcastParamPtr& key) = 0;

 protected:
  std::map<BroadcastParamPtr, boost::shared_ptr<CBroadcastRefManage>, BroadcastParamLess> keys_;
  std::vector<BroadcastParamPtr> pending_registrations_;
  std::vector<BroadcastParamPtr> pending_unregistrations_;
};

// A symbol push type: keyed by RegSymbolInfoWarp, registered in batches (one message for all
// the keys that became due at once).
class CSymbolBroadcastTrait : public CBroadcastTraitWithParam {
 public:
  int RegisterPending() override;
  int UnregisterPending() override;
  int Reregister() override;
  int SendRegistration(int, const BroadcastParamPtr&) override { return 0; }

  // `keys` is the address of a pointer to `count` contiguous records.
  virtual int SendSymbolRegistration(int action, _RegSymbolInfo** keys, int count) = 0;
  virtual int SendSymbolTextRegistration(int action, char** symbols, int count) = 0;

 private:
  // Never called with no key.
  int SendBatch(int action, const std::vector<BroadcastParamPtr>& keys);
};

using SymbolKeyParam = CBroadcastParam1<RegSymbolInfoWarp>;

// The trait of a push type, new and empty; null for a type that has none.
boost::shared_ptr<CBroadcastTrait> MakeBroadcastTrait(unsigned char type);

#endif  // TORVIAPI_INCLUDE_TORVIAPI_SUBSCRIPTION_TRAITS_H_
