// The case rule of symbol codes: upper case, except for symbols of the exchange "NHK"
// (compared exactly), which keep the case the server sent.

#ifndef TORVIAPI_SRC_REPLIES_SYMBOL_CASE_H_
#define TORVIAPI_SRC_REPLIES_SYMBOL_CASE_H_

#include <cstddef>
#include <string>

void CopySymbolByExchange(char* field, size_t width, const std::string& symbol, const std::string& exchange);

template <size_t N>
void CopySymbolByExchange(char (&field)[N], const std::string& symbol, const std::string& exchange) {
  CopySymbolByExchange(field, N, symbol, exchange);
}

#endif  // TORVIAPI_SRC_REPLIES_SYMBOL_CASE_H_
