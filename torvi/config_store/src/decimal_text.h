// Numbers in texts read the way atoi and atof read them: leading blanks and a sign, then
// the longest number; 0 when there is none. Never throws and never reads the C locale.

#ifndef TORVI_CONFIG_STORE_SRC_DECIMAL_TEXT_H_
#define TORVI_CONFIG_STORE_SRC_DECIMAL_TEXT_H_

#include <string_view>

namespace config_store {

int IntOfText(std::string_view text);
double DoubleOfText(std::string_view text);

}  // namespace config_store

#endif  // TORVI_CONFIG_STORE_SRC_DECIMAL_TEXT_H_
