// IBroadcastManage / CBroadcastManage: the one registry of push subscriptions of the process.
//
// Panes and models subscribe with a visitor (their identity, compared and never
// dereferenced) and a push callback; every push record a parser produces passes through
// Notify. Registration and unregistration operations only queue a CBroadcastRegTask owned by
// the visitor on the REQUEST thread and return 1, so subscription changes of all callers
// apply one at a time in call order, and a pane that closes first has its queued changes
// dropped with its other tasks. There, under the manager's lock, the push type's trait
// (torviapi/subscription_traits.h) adds or removes the subscriber and sends the server
// registration of a key's first subscriber or the unregistration of its last.
//
// Notify hands the record to its push type's trait, which queues one delivery task on the
// type's thread (API, DATA_FEED or DATA_FEED_TICKER); no subscriber ever runs under the
// lock. UnregisterVistorBroadcast, UnregisterAllBroadcast and DoReregisterDF act at once on
// the calling thread. A removal returns once the removed subscribers' calls under way on a
// delivery thread have returned; it waits for them outside the lock, so that the pushes to
// other subscribers go on meanwhile. ReRegisterDF queues the re-sending of every registration held (after a
// data-feed reconnection) on the REQUEST thread.
//
// A registration with an empty callback is refused: nothing is queued and it answers 0.
//
// The operations per push type are declared from torviapi/broadcast_registrations.inc.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_BROADCAST_MANAGE_H_
#define TORVIAPI_INCLUDE_TORVIAPI_BROADCAST_MANAGE_H_

#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "base/lock.h"
#include "torviapi/push_callback.h"
#include "torviapi/reg_symbol_info_warp.h"
#include "torviapi/subscription_traits.h"

struct BasePushRespond;

// The signatures of each shape of broadcast_registrations.inc; TORVI_BROADCAST_DECLARE
// turns each into a declaration.
#define BROADCAST_KEYLESS(reg, unreg, type)                                     \
  TORVI_BROADCAST_DECLARE(int reg(void* visitor, const PushCallback& callback)) \
  TORVI_BROADCAST_DECLARE(int unreg(void* visitor))
#define BROADCAST_SYMBOLS(reg, unreg, type)                                                                   \
  TORVI_BROADCAST_DECLARE(                                                                                    \
      int reg(const std::vector<RegSymbolInfoWarp>& keys, void* visitor, const PushCallback& callback))       \
  TORVI_BROADCAST_DECLARE(int reg(const RegSymbolInfoWarp& key, void* visitor, const PushCallback& callback)) \
  TORVI_BROADCAST_DECLARE(int unreg(const std::vector<RegSymbolInfoWarp>& keys, void* visitor))               \
  TORVI_BROADCAST_DECLARE(int unreg(const RegSymbolInfoWarp& key, void* visitor))
#define BROADCAST_SYMBOL(reg, unreg, type)                                                                    \
  TORVI_BROADCAST_DECLARE(int reg(const RegSymbolInfoWarp& key, void* visitor, const PushCallback& callback)) \
  TORVI_BROADCAST_DECLARE(int unreg(const RegSymbolInfoWarp& key, void* visitor))
#define BROADCAST_TEXT(reg, unreg, type)                                                                 \
  TORVI_BROADCAST_DECLARE(int reg(const std::string& text, void* visitor, const PushCallback& callback)) \
  TORVI_BROADCAST_DECLARE(int unreg(const std::string& text, void* visitor))
#define BROADCAST_TEXT_BY_VALUE(reg, unreg, type)                                                 \
  TORVI_BROADCAST_DECLARE(int reg(std::string text, void* visitor, const PushCallback& callback)) \
  TORVI_BROADCAST_DECLARE(int unreg(std::string text, void* visitor))
#define BROADCAST_UPPER_TEXT(reg, unreg, type) BROADCAST_TEXT(reg, unreg, type)
#define BROADCAST_TWO_TEXTS(reg, unreg, type)                                                                    \
  TORVI_BROADCAST_DECLARE(                                                                                       \
      int reg(const std::string& first, const std::string& second, void* visitor, const PushCallback& callback)) \
  TORVI_BROADCAST_DECLARE(int unreg(const std::string& first, const std::string& second, void* visitor))
#define BROADCAST_TEXT_MARGIN(reg, unreg, type)                                                                  \
  TORVI_BROADCAST_DECLARE(int reg(const std::string& account, korvane_common::MarginAccountTypeType margin_type, \
                                  void* visitor, const PushCallback& callback))                                  \
  TORVI_BROADCAST_DECLARE(                                                                                       \
      int unreg(const std::string& account, korvane_common::MarginAccountTypeType margin_type, void* visitor))
#define BROADCAST_TEXT_MARGIN_TEXT(reg, unreg, type)                                                               \
  TORVI_BROADCAST_DECLARE(int reg(const std::string& account, korvane_common::MarginAccountTypeType margin_type,   \
                                  const std::string& currency, void* visitor, const PushCallback& callback))       \
  TORVI_BROADCAST_DECLARE(int unreg(const std::string& account, korvane_common::MarginAccountTypeType margin_type, \
                                    const std::string& currency, void* visitor))
#define BROADCAST_OPTION_STAT(reg, unreg, type)                                                                    \
  TORVI_BROADCAST_DECLARE(int reg(const std::string& symbol_class, const std::string& exchange,                    \
                                  const std::string& month, const std::string& market, const std::string& options, \
                                  void* visitor, const PushCallback& callback))                                    \
  TORVI_BROADCAST_DECLARE(int unreg(const std::string& first, const std::string& second, const std::string& third, \
                                    const std::string& fourth, void* visitor))

class IBroadcastManage {
 public:
  virtual void UnregisterAllBroadcast() = 0;
  virtual void UnregisterVistorBroadcast(void* visitor) = 0;
  // Takes ownership of `record`.
  virtual void Notify(unsigned char type, BasePushRespond* record) = 0;
  virtual bool ReRegisterDF() = 0;
  virtual void DoReregisterDF() = 0;

#define TORVI_BROADCAST_DECLARE(signature) virtual signature = 0;
#include "torviapi/broadcast_registrations.inc"
#undef TORVI_BROADCAST_DECLARE

 protected:
  // Not deleted through the interface.
  ~IBroadcastManage() = default;
};

class CBroadcastManage final : public IBroadcastManage {
 public:
  // With `unlocked_notify`, Notify takes no lock: for a host that calls everything from one
  // thread.
  explicit CBroadcastManage(bool unlocked_notify = false);
  CBroadcastManage(const CBroadcastManage&) = delete;
  CBroadcastManage& operator=(const CBroadcastManage&) = delete;
  // Sends no unregistration and cancels nothing queued.
  ~CBroadcastManage();

  void UnregisterAllBroadcast() override;
  void UnregisterVistorBroadcast(void* visitor) override;
  void Notify(unsigned char type, BasePushRespond* record) override;
  bool ReRegisterDF() override;
  void DoReregisterDF() override;

#define TORVI_BROADCAST_DECLARE(signature) signature override;
#include "torviapi/broadcast_registrations.inc"
#undef TORVI_BROADCAST_DECLARE

 private:
  // The generic operations behind every push type: each queues its body on the REQUEST
  // thread, owned by the visitor.
  int RegNotWithParamBroadcastHelper(unsigned char type, void* visitor, const PushCallback& callback);
  int RegSymbolBroadcastHelper(unsigned char type, void* visitor, const PushCallback& callback,
                               const std::vector<RegSymbolInfoWarp>& keys);
  int RegSymbolBroadcastHelper(unsigned char type, void* visitor, const PushCallback& callback,
                               const RegSymbolInfoWarp& key);
  int RegWithParamBroadcastHelper(unsigned char type, const BroadcastParamPtr& key, void* visitor,
                                  const PushCallback& callback);
  int UnRegNotWithParamBroadcastHelper(unsigned char type, void* visitor);
  int UnRegWithParamBroadcastHelper(unsigned char type, const BroadcastParamPtr& key, void* visitor);
  int UnRegSymbolBroadcastHelper(unsigned char type, void* visitor, const RegSymbolInfoWarp& key);
  int UnRegSymbolBroadcastHelper(unsigned char type, void* visitor, const std::vector<RegSymbolInfoWarp>& keys);

  // The bodies, on the REQUEST thread under the lock.
  int TaskRegNotWithParamBroadcastHelper(unsigned char type, void* visitor, const PushCallback& callback);
  int TaskRegWithParamBroadcastHelper(unsigned char type, const std::vector<BroadcastParamPtr>& keys, void* visitor,
                                      const PushCallback& callback);
  void TaskUnRegNotWithParamBroadcastHelper(unsigned char type, void* visitor);
  void TaskUnRegWithParamBroadcastHelper(unsigned char type, const std::vector<BroadcastParamPtr>& keys, void* visitor);

  // The trait of `type`, made and entered when absent; null for a type without one.
  boost::shared_ptr<CBroadcastTrait> FindOrMakeTrait(unsigned char type, bool* made);

  std::map<unsigned char, boost::shared_ptr<CBroadcastTrait>> traits_;
  base::Lock lock_;
  const bool unlocked_notify_;
};

#undef BROADCAST_KEYLESS
#undef BROADCAST_SYMBOLS
#undef BROADCAST_SYMBOL
#undef BROADCAST_TEXT
#undef BROADCAST_TEXT_BY_VALUE
#undef BROADCAST_UPPER_TEXT
#undef BROADCAST_TWO_TEXTS
#undef BROADCAST_TEXT_MARGIN
#undef BROADCAST_TEXT_MARGIN_TEXT
#undef BROADCAST_OPTION_STAT

#endif  // TORVIAPI_INCLUDE_TORVIAPI_BROADCAST_MANAGE_H_
