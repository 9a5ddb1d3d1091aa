// RegSymbolInfoWarp: the key of one symbol subscription, a symbol and its exchange.
//
// Two keys are the same subscription when their symbol texts are equal: the exchange only
// travels to the data feed with the registration and takes part in no comparison. Texts
// longer than the fields are cut (49 and 9 characters), keeping the fields terminated.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_REG_SYMBOL_INFO_WARP_H_
#define TORVIAPI_INCLUDE_TORVIAPI_REG_SYMBOL_INFO_WARP_H_

#include <string>

#include "torviapi/df_requests.h"

class RegSymbolInfoWarp final {
 public:
  explicit RegSymbolInfoWarp(const _RegSymbolInfo& info);
  RegSymbolInfoWarp(const char* symbol, const char* exchange);
  // The exchange is "HKF"; with `detect`, a text holding two backslashes or more names an
  // "NHK" symbol. The text is kept as it is, backslashes included.
  RegSymbolInfoWarp(const std::string& text, bool detect);
  RegSymbolInfoWarp(const char* text, bool detect);
  RegSymbolInfoWarp(const RegSymbolInfoWarp&) = default;
  RegSymbolInfoWarp& operator=(const RegSymbolInfoWarp&) = default;

  const char* symbol() const { return info_.Symbol; }
  void symbol(const char* text);
  const char* exchange() const { return info_.Exchange; }
  void exchange(const char* text);
  const _RegSymbolInfo& info() const { return info_; }

  // 1 when this symbol orders first (byte by byte as unsigned, the shorter first on a common
  // prefix) or, for ==, when the symbols are equal; else 0.
  virtual int operator<(const RegSymbolInfoWarp& other) const;
  virtual int operator==(const RegSymbolInfoWarp& other) const;

 private:
  _RegSymbolInfo info_;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_REG_SYMBOL_INFO_WARP_H_
