// IBroadcastManage2: the client module's stateless broadcast facade, handed out by the
// exported GetBroadcastManageInstance2. Its registration operations are inline and forward
// to the broadcast manager of ContextAPIDelegate::s_ptr, so a pane library may hold the
// facade before the API delegate exists and use it once it does. Any thread, as the
// manager's own operations.

#ifndef TORVI_COMMON_API_INCLUDE_COMMON_API_BROADCAST_MANAGE2_H_
#define TORVI_COMMON_API_INCLUDE_COMMON_API_BROADCAST_MANAGE2_H_

#include <string>
#include <vector>

#include "torviapi/broadcast_manage.h"
#include "torviapi/context_api_delegate.h"

class IBroadcastManage2 {
 public:
  static IBroadcastManage* Manager() { return ContextAPIDelegate::s_ptr->GetBroadcastManageInstance(); }

  void UnregisterVistorBroadcast(void* visitor) { Manager()->UnregisterVistorBroadcast(visitor); }

// One forwarding pair per line of the manager's table, by the shape of its key.
#define BROADCAST_KEYLESS(reg, unreg, type)                                                          \
  int reg(void* visitor, const PushCallback& callback) { return Manager()->reg(visitor, callback); } \
  int unreg(void* visitor) { return Manager()->unreg(visitor); }
#define BROADCAST_SYMBOL(reg, unreg, type)                                             \
  int reg(const RegSymbolInfoWarp& key, void* visitor, const PushCallback& callback) { \
    return Manager()->reg(key, visitor, callback);                                     \
  }                                                                                    \
  int unreg(const RegSymbolInfoWarp& key, void* visitor) { return Manager()->unreg(key, visitor); }
#define BROADCAST_SYMBOLS(reg, unreg, type)                                                          \
  BROADCAST_SYMBOL(reg, unreg, type)                                                                 \
  int reg(const std::vector<RegSymbolInfoWarp>& keys, void* visitor, const PushCallback& callback) { \
    return Manager()->reg(keys, visitor, callback);                                                  \
  }                                                                                                  \
  int unreg(const std::vector<RegSymbolInfoWarp>& keys, void* visitor) { return Manager()->unreg(keys, visitor); }
#define BROADCAST_TEXT(reg, unreg, type)                                          \
  int reg(const std::string& text, void* visitor, const PushCallback& callback) { \
    return Manager()->reg(text, visitor, callback);                               \
  }                                                                               \
  int unreg(const std::string& text, void* visitor) { return Manager()->unreg(text, visitor); }
#define BROADCAST_TEXT_BY_VALUE(reg, unreg, type)                          \
  int reg(std::string text, void* visitor, const PushCallback& callback) { \
    return Manager()->reg(text, visitor, callback);                        \
  }                                                                        \
  int unreg(std::string text, void* visitor) { return Manager()->unreg(text, visitor); }
#define BROADCAST_UPPER_TEXT(reg, unreg, type) BROADCAST_TEXT(reg, unreg, type)
#define BROADCAST_TWO_TEXTS(reg, unreg, type)                                                                 \
  int reg(const std::string& first, const std::string& second, void* visitor, const PushCallback& callback) { \
    return Manager()->reg(first, second, visitor, callback);                                                  \
  }                                                                                                           \
  int unreg(const std::string& first, const std::string& second, void* visitor) {                             \
    return Manager()->unreg(first, second, visitor);                                                          \
  }
#define BROADCAST_TEXT_MARGIN(reg, unreg, type)                                                             \
  int reg(const std::string& account, korvane_common::MarginAccountTypeType margin_type, void* visitor,     \
          const PushCallback& callback) {                                                                   \
    return Manager()->reg(account, margin_type, visitor, callback);                                         \
  }                                                                                                         \
  int unreg(const std::string& account, korvane_common::MarginAccountTypeType margin_type, void* visitor) { \
    return Manager()->unreg(account, margin_type, visitor);                                                 \
  }
#define BROADCAST_TEXT_MARGIN_TEXT(reg, unreg, type)                                                                  \
  int reg(const std::string& account, korvane_common::MarginAccountTypeType margin_type, const std::string& currency, \
          void* visitor, const PushCallback& callback) {                                                              \
    return Manager()->reg(account, margin_type, currency, visitor, callback);                                         \
  }                                                                                                                   \
  int unreg(const std::string& account, korvane_common::MarginAccountTypeType margin_type,                            \
            const std::string& currency, void* visitor) {                                                             \
    return Manager()->unreg(account, margin_type, currency, visitor);                                                 \
  }
#define BROADCAST_OPTION_STAT(reg, unreg, type)                                                                       \
  int reg(const std::string& symbol_class, const std::string& exchange, const std::string& month,                     \
          const std::string& market, const std::string& options, void* visitor, const PushCallback& callback) {       \
    return Manager()->reg(symbol_class, exchange, month, market, options, visitor, callback);                         \
  }                                                                                                                   \
  int unreg(const std::string& first, const std::string& second, const std::string& third, const std::string& fourth, \
            void* visitor) {                                                                                          \
    return Manager()->unreg(first, second, third, fourth, visitor);                                                   \
  }
#include "torviapi/broadcast_registrations.inc"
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
};

#endif  // TORVI_COMMON_API_INCLUDE_COMMON_API_BROADCAST_MANAGE2_H_
