#include "torviapi/reg_symbol_info_warp.h"

#include <cstring>
#include <string_view>

namespace {

template <size_t N>
void CopyCut(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  if (text) std::strncpy(field, text, N - 1);
}

}  // namespace

RegSymbolInfoWarp::RegSymbolInfoWarp(const _RegSymbolInfo& info) {
  CopyCut(info_.Symbol, std::string(info.Symbol, strnlen(info.Symbol, sizeof info.Symbol)).c_str());
  CopyCut(info_.Exchange, std::string(info.Exchange, strnlen(info.Exchange, sizeof info.Exchange)).c_str());
}

RegSymbolInfoWarp::RegSymbolInfoWarp(const char* symbol, const char* exchange) {
  CopyCut(info_.Symbol, symbol);
  CopyCut(info_.Exchange, exchange);
}

RegSymbolInfoWarp::RegSymbolInfoWarp(const std::string& text, bool detect) : RegSymbolInfoWarp(text.c_str(), detect) {}

RegSymbolInfoWarp::RegSymbolInfoWarp(const char* text, bool detect) {
  CopyCut(info_.Symbol, text);
  CopyCut(info_.Exchange, "HKF");
  if (!detect || info_.Symbol[0] == '\0') return;
  // Symbols of the non-Hong Kong markets are written with two backslashes or more.
  const std::string_view whole(text);
  const size_t first = whole.find('\\');
  if (first != std::string_view::npos && whole.find('\\', first + 1) != std::string_view::npos)
    CopyCut(info_.Exchange, "NHK");
}

void RegSymbolInfoWarp::symbol(const char* text) { CopyCut(info_.Symbol, text); }

void RegSymbolInfoWarp::exchange(const char* text) { CopyCut(info_.Exchange, text); }

int RegSymbolInfoWarp::operator<(const RegSymbolInfoWarp& other) const {
  return std::string_view(info_.Symbol) < std::string_view(other.info_.Symbol) ? 1 : 0;
}

int RegSymbolInfoWarp::operator==(const RegSymbolInfoWarp& other) const {
  return std::string_view(info_.Symbol) == std::string_view(other.info_.Symbol) ? 1 : 0;
}
