// A port as the configuration files and the network configuration dialog take it: a decimal
// number from 0 to 65535, digits alone ("abc", "-5", "+80" and "1 080" are none).

#ifndef TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_PORT_TEXT_H_
#define TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_PORT_TEXT_H_

#include <string_view>

namespace config_store {

inline bool IsPortText(std::u16string_view text) {
  if (text.empty() || text.size() > 5) return false;
  unsigned value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
    value = value * 10 + static_cast<unsigned>(c - u'0');
  }
  return value <= 65535;
}

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_INCLUDE_CONFIG_STORE_PORT_TEXT_H_
