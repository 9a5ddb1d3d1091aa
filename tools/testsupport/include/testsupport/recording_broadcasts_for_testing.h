// A broadcast manager for the models' tests and benchmarks: it records every registration and
// unregistration as "<operation> <key>" (the key's parts joined by "|", a symbol list by
// ","), keeps the live subscriptions, and delivers a push to the subscribers of a key as the
// real delivery does, running the closure a callback leaves on the calling thread. A context
// delegate over real process threads hands it out.

#ifndef TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_RECORDING_BROADCASTS_FOR_TESTING_H_
#define TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_RECORDING_BROADCASTS_FOR_TESTING_H_

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "testsupport/context_delegate_for_testing.h"
#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_manage.h"

namespace testsupport {

// Expands the registration list with macros that turn its entries into overrides, which build a
// key text and hand it to Register or Unregister. Those two update the log and the list of live
// subscriptions together, under one mutex. Deliver looks up that list by exact text, so a test
// passes it the name of the registering method and the key in the same joined form. The delegate
// at the end owns one such manager as a member, and what is registered through the pointer it
// hands out can be read from that member.
class RecordingBroadcastsForTesting : public IBroadcastManage {
 public:
  // Neither this nor the per-visitor form touches the log or the live list: subscriptions end only
  // through their own unregister methods.
  void UnregisterAllBroadcast() override {}
  void UnregisterVistorBroadcast(void*) override {}
  // Takes ownership of the raw record and frees it without reaching a subscriber; pushes to
  // subscribers go through Deliver.
  void Notify(unsigned char, BasePushRespond* record) override { delete record; }
  bool ReRegisterDF() override { return true; }
  void DoReregisterDF() override {}

  // Every operation so far, in order.
  std::vector<std::string> calls() const {
    // The copy is made under the lock, so the caller can walk it while other threads go on
    // registering.
    std::lock_guard<std::mutex> hold(lock_);
    return calls_;
  }
  // The operations whose text begins with `prefix`.
  std::vector<std::string> CallsOf(const std::string& prefix) const {
    // Takes no lock of its own: calls() locks and returns a copy, and the mutex is not recursive.
    std::vector<std::string> found;
    for (const std::string& call : calls()) {
      // A call shorter than the prefix does not match, and an empty prefix matches all calls. End
      // the prefix with the space after the operation to keep out longer names that begin alike
      // and the "[]" form.
      if (call.compare(0, prefix.size(), prefix) == 0) found.push_back(call);
    }
    return found;
  }
  // Delivers `record` to the live subscribers of the registration `operation` under `key`;
  // how many it reached.
  int Deliver(const std::string& operation, const std::string& key, const boost::shared_ptr<BasePushRespond>& record) {
    // The matching callbacks are copied out first and run without the lock, because a callback may
    // register, unregister or read the log, which would lock the same mutex again. A subscription
    // removed after the copy is therefore still called in this round.
    std::vector<PushCallback> callbacks;
    {
      std::lock_guard<std::mutex> hold(lock_);
      for (const Subscription& s : live_) {
        if (s.operation == operation && s.key == key) callbacks.push_back(s.callback);
      }
    }
    for (const PushCallback& callback : callbacks) {
      // Fresh for each subscriber, so a closure left by one is not run again for the next; it runs
      // before the next callback. A callback that leaves none still counts as reached.
      boost::function<void()> closure;
      callback(record, &closure);
      if (closure) closure();
    }
    return static_cast<int>(callbacks.size());
  }
  // Counts subscriptions, not calls: one registration of a list of three symbols adds three.
  int LiveCount(const std::string& operation) const {
    std::lock_guard<std::mutex> hold(lock_);
    return static_cast<int>(
        std::count_if(live_.begin(), live_.end(), [&](const Subscription& s) { return s.operation == operation; }));
  }

// The method names are stringized, so they become the operation texts, and the unregister side
// also passes the registering name to find the live entries. The single-symbol registration goes
// through the list overload and is logged just like a list of one. The single-symbol
// unregistration passes no list, so its log text lacks the "[]" that marks the list form.
#define RECORDED_SYMBOLS_OPERATIONS(reg, unreg)                                                               \
  int reg(const std::vector<RegSymbolInfoWarp>& keys, void* visitor, const PushCallback& callback) override { \
    return Register(#reg, Symbols(keys), visitor, callback, &keys);                                           \
  }                                                                                                           \
  int reg(const RegSymbolInfoWarp& key, void* visitor, const PushCallback& callback) override {               \
    return reg(std::vector<RegSymbolInfoWarp>{key}, visitor, callback);                                       \
  }                                                                                                           \
  int unreg(const std::vector<RegSymbolInfoWarp>& keys, void* visitor) override {                             \
    return Unregister(#unreg, #reg, Symbols(keys), visitor, &keys);                                           \
  }                                                                                                           \
  int unreg(const RegSymbolInfoWarp& key, void* visitor) override {                                           \
    return Unregister(#unreg, #reg, Symbols({key}), visitor, nullptr, key.symbol());                          \
  }
// The key is empty, so the logged text is the method name with a trailing space, and Deliver finds
// the subscription under "". The third parameter, `type`, is not used by these macros.
#define BROADCAST_KEYLESS(reg, unreg, type)                                                                       \
  int reg(void* visitor, const PushCallback& callback) override { return Register(#reg, "", visitor, callback); } \
  int unreg(void* visitor) override { return Unregister(#unreg, #reg, "", visitor); }
#define BROADCAST_SYMBOLS(reg, unreg, type) RECORDED_SYMBOLS_OPERATIONS(reg, unreg)
// For entries with no list overload: the symbol is the whole key, and no list is passed on.
#define BROADCAST_SYMBOL(reg, unreg, type)                                                      \
  int reg(const RegSymbolInfoWarp& key, void* visitor, const PushCallback& callback) override { \
    return Register(#reg, key.symbol(), visitor, callback);                                     \
  }                                                                                             \
  int unreg(const RegSymbolInfoWarp& key, void* visitor) override {                             \
    return Unregister(#unreg, #reg, key.symbol(), visitor);                                     \
  }
#define BROADCAST_TEXT(reg, unreg, type)                                                   \
  int reg(const std::string& text, void* visitor, const PushCallback& callback) override { \
    return Register(#reg, text, visitor, callback);                                        \
  }                                                                                        \
  int unreg(const std::string& text, void* visitor) override { return Unregister(#unreg, #reg, text, visitor); }
// Separate from the form above because an override must repeat the parameter types exactly:
// std::string and const std::string& are different signatures.
#define BROADCAST_TEXT_BY_VALUE(reg, unreg, type)                                   \
  int reg(std::string text, void* visitor, const PushCallback& callback) override { \
    return Register(#reg, text, visitor, callback);                                 \
  }                                                                                 \
  int unreg(std::string text, void* visitor) override { return Unregister(#unreg, #reg, text, visitor); }
// The text is kept as the caller spelled it, with no change of case, so Deliver needs that same
// spelling.
#define BROADCAST_UPPER_TEXT(reg, unreg, type) BROADCAST_TEXT(reg, unreg, type)
// "A1" and "X" give the key "A1|X"; swapping the two gives another key.
#define BROADCAST_TWO_TEXTS(reg, unreg, type)                                                                 \
  int reg(const std::string& a, const std::string& b, void* visitor, const PushCallback& callback) override { \
    return Register(#reg, a + "|" + b, visitor, callback);                                                    \
  }                                                                                                           \
  int unreg(const std::string& a, const std::string& b, void* visitor) override {                             \
    return Unregister(#unreg, #reg, a + "|" + b, visitor);                                                    \
  }
// The margin type enters the key as a decimal number: account "A1" with type 2 gives "A1|2".
#define BROADCAST_TEXT_MARGIN(reg, unreg, type)                                                                      \
  int reg(const std::string& account, korvane_common::MarginAccountTypeType margin_type, void* visitor,              \
          const PushCallback& callback) override {                                                                   \
    return Register(#reg, account + "|" + std::to_string(margin_type), visitor, callback);                           \
  }                                                                                                                  \
  int unreg(const std::string& account, korvane_common::MarginAccountTypeType margin_type, void* visitor) override { \
    return Unregister(#unreg, #reg, account + "|" + std::to_string(margin_type), visitor);                           \
  }
// As above with the currency last: "A1", 2 and "HKD" give "A1|2|HKD".
#define BROADCAST_TEXT_MARGIN_TEXT(reg, unreg, type)                                                                  \
  int reg(const std::string& account, korvane_common::MarginAccountTypeType margin_type, const std::string& currency, \
          void* visitor, const PushCallback& callback) override {                                                     \
    return Register(#reg, account + "|" + std::to_string(margin_type) + "|" + currency, visitor, callback);           \
  }                                                                                                                   \
  int unreg(const std::string& account, korvane_common::MarginAccountTypeType margin_type,                            \
            const std::string& currency, void* visitor) override {                                                    \
    return Unregister(#unreg, #reg, account + "|" + std::to_string(margin_type) + "|" + currency, visitor);           \
  }
#define BROADCAST_OPTION_STAT(reg, unreg, type)                                                                    \
  int reg(const std::string& a, const std::string& b, const std::string& c, const std::string& d,                  \
          const std::string& e, void* visitor, const PushCallback& callback) override {                            \
    return Register(#reg, a + "|" + b + "|" + c + "|" + d + "|" + e, visitor, callback);                           \
  }                                                                                                                \
  int unreg(const std::string& a, const std::string& b, const std::string& c, const std::string& d, void* visitor) \
      override {                                                                                                   \
    return Unregister(#unreg, #reg, a + "|" + b + "|" + c + "|" + d, visitor);                                     \
  }
// Entries of the list that use this macro expand to nothing here. All these macros must stand
// before the include, which expands them inside the class body, and they are undefined after it so
// that they don't reach files that include this header.
#define TORVI_BROADCAST_DECLARE(signature)
#include "torviapi/broadcast_registrations.inc"
#undef TORVI_BROADCAST_DECLARE
#undef RECORDED_SYMBOLS_OPERATIONS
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

 private:
  // One callback under one key. Registering the same thing twice keeps two entries, and a delivery
  // then calls back twice.
  struct Subscription {
    std::string operation;
    std::string key;
    // Used only as an identity to compare on unregistration; it is never dereferenced.
    void* visitor;
    PushCallback callback;
  };

  // Joins in the order given, without sorting or dropping duplicates: A then B gives "A,B", and an
  // empty list gives an empty text.
  static std::string Symbols(const std::vector<RegSymbolInfoWarp>& keys) {
    std::string text;
    for (const RegSymbolInfoWarp& key : keys) text += (text.empty() ? "" : ",") + std::string(key.symbol());
    return text;
  }

  // A symbol list subscribes each symbol on its own, as the real manager keys them.
  int Register(const std::string& operation, const std::string& key, void* visitor, const PushCallback& callback,
               const std::vector<RegSymbolInfoWarp>* symbols = nullptr) {
    std::lock_guard<std::mutex> hold(lock_);
    // The log gets one line for the whole call, even where a list adds several subscriptions:
    // "A,B" is one call and two live entries.
    calls_.push_back(operation + " " + key);
    if (symbols == nullptr) {
      live_.push_back({operation, key, visitor, callback});
      return 1;
    }
    // Each entry has the bare symbol as its key, so a delivery names one symbol and not the joined
    // list.
    for (const RegSymbolInfoWarp& symbol : *symbols) live_.push_back({operation, symbol.symbol(), visitor, callback});
    return 1;
  }

  // `operation` is only logged; `registration`, the name of the registering method, is what the
  // live entries carry and are matched by.
  int Unregister(const std::string& operation, const std::string& registration, const std::string& key, void* visitor,
                 const std::vector<RegSymbolInfoWarp>* symbols = nullptr, const char* one_symbol = nullptr) {
    std::lock_guard<std::mutex> hold(lock_);
    // A list of A and B is logged as the name followed by "[] A,B", a single symbol as the name
    // followed by " A".
    calls_.push_back(operation + (symbols ? "[] " : " ") + key);
    std::vector<std::string> keys;
    if (symbols != nullptr) {
      for (const RegSymbolInfoWarp& symbol : *symbols) keys.push_back(symbol.symbol());
    } else {
      keys.push_back(one_symbol ? std::string(one_symbol) : key);
    }
    // Removes all entries that match, duplicates included, but leaves those of other visitors
    // under the same key. A symbol registered as part of a list can be removed alone: after "A,B",
    // unregistering A leaves B live. The answer is 1 even when nothing matched.
    std::erase_if(live_, [&](const Subscription& s) {
      return s.operation == registration && s.visitor == visitor &&
             std::find(keys.begin(), keys.end(), s.key) != keys.end();
    });
    return 1;
  }

  // Guards both containers below; mutable so that the const readers can lock it.
  mutable std::mutex lock_;
  // Only grows, so a test that looks for new calls compares with an earlier size.
  std::vector<std::string> calls_;
  std::vector<Subscription> live_;
};

// The context delegate over process threads, handing out a recording manager.
class RecordingDelegateForTesting final : public ContextDelegateForTesting {
 public:
  // The threads may be calling GetBroadcastManageInstance: they stop before the manager goes.
  ~RecordingDelegateForTesting() { StopThreads(); }
  // The same object on each call, valid as long as the delegate lives.
  IBroadcastManage* GetBroadcastManageInstance() override { return &broadcasts; }
  RecordingBroadcastsForTesting broadcasts;
};

}  // namespace testsupport

#endif  // TOOLS_TESTSUPPORT_INCLUDE_TESTSUPPORT_RECORDING_BROADCASTS_FOR_TESTING_H_
