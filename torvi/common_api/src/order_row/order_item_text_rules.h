// The text rules of the order row's column slots, shared by its builders and updaters:
// narrow record texts widened with the ANSI code page, compact date-time digits, quantity
// texts with "," every three digits, leg pairs and price texts in the user's price display.

#ifndef TORVI_COMMON_API_SRC_ORDER_ROW_ORDER_ITEM_TEXT_RULES_H_
#define TORVI_COMMON_API_SRC_ORDER_ROW_ORDER_ITEM_TEXT_RULES_H_

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "config_store/config_data.h"
#include "mfc/c_string.h"
#include "mfc/ole_date_time.h"
#include "mfc/string_conversion.h"
#include "win32/ole_date.h"

namespace common_api::order_row {

inline constexpr double kMissingValue = DBL_MAX;

// The order statuses the row's rules tell apart.
inline constexpr int kStatusQueue = 4;
inline constexpr int kStatusCancelled = 5;
inline constexpr int kStatusRejected = 6;
inline constexpr int kStatusDeleted = 7;
inline constexpr int kStatusFilled = 8;
inline constexpr int kStatusAmending = 14;
inline constexpr int kStatusWorking = 24;

inline bool IsFinished(int status) { return status >= kStatusCancelled && status <= kStatusFilled; }

template <std::size_t N>
inline CString Widen(const char (&field)[N]) {
  const std::string narrow(field, strnlen(field, N));
  return CString(static_cast<LPWSTR>(CA2W(narrow.c_str(), CP_ACP)));
}

// A narrow text into a field of the record, cut to the field and terminated.
template <std::size_t N, std::size_t M>
void CopyField(char (&to)[N], const char (&from)[M]) {
  const std::size_t length = strnlen(from, M) < N ? strnlen(from, M) : N - 1;
  std::memset(to, 0, N);
  std::memcpy(to, from, length);
}

// Empty push texts never clear the row's.
template <std::size_t N, std::size_t M>
bool CopyIfGiven(char (&to)[N], const char (&from)[M]) {
  if (from[0] == '\0') return false;
  CopyField(to, from);
  return true;
}

template <std::size_t N>
inline bool IsEmptyField(const char (&field)[N]) {
  return field[0] == '\0';
}

// The digits of a compact date-time text, read as YYYYMMDDhhmmss: padded with "0" or cut to
// 14; none when they read as the number 0.
inline std::string CompactDigits(std::string text) {
  if (text.empty() || std::strtoll(text.c_str(), nullptr, 10) == 0) return std::string();
  text.resize(14, '0');
  return text;
}

template <std::size_t N>
inline std::string CompactDigits(const char (&field)[N]) {
  return CompactDigits(std::string(field, strnlen(field, N)));
}

inline int DigitsAt(const std::string& digits, std::size_t at, std::size_t count) {
  return std::atoi(digits.substr(at, count).c_str());
}

// The compact text as a date-time value, by VarDateFromStr with `flags`.
inline COleDateTime DateTimeValue(const std::string& digits, DWORD flags) {
  COleDateTime value;
  if (digits.empty()) return value;
  char text[32] = {};
  std::snprintf(text, sizeof(text), "%04d-%02d-%02d %02d:%02d:%02d", DigitsAt(digits, 0, 4), DigitsAt(digits, 4, 2),
                DigitsAt(digits, 6, 2), DigitsAt(digits, 8, 2), DigitsAt(digits, 10, 2), DigitsAt(digits, 12, 2));
  value.ParseDateTime(CString(static_cast<LPWSTR>(CA2W(text, CP_ACP))), flags, LOCALE_USER_DEFAULT);
  return value;
}

// The quantity text: "," every three digits from the right.
inline CString QuantityText(long long value) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  if (value < 0) digits.insert(0, "-");
  return CString(static_cast<LPWSTR>(CA2W(digits.c_str(), CP_ACP)));
}

inline CString LegPair(const CString& bid, const CString& ask) { return bid + u" | " + ask; }

inline CConfigData* Config() { return CConfigData::GetInstance(); }

inline CString FormatCompact(CString (CConfigData::*format)(LPCTSTR), const char* field, std::size_t width) {
  const std::string narrow(field, strnlen(field, width));
  const CString wide(static_cast<LPWSTR>(CA2W(narrow.c_str(), CP_ACP)));
  return (Config()->*format)(wide);
}

template <std::size_t N>
inline CString FormatCompact(CString (CConfigData::*format)(LPCTSTR), const char (&field)[N]) {
  return FormatCompact(format, field, N);
}

// Slot 33: whose order it is.
inline CString OthersOrderText(int others_order) {
  switch (others_order) {
    case 0:
      return u"No";
    case 1:
      return u"Yes";
    case 2:
      return u"ByLateTrade";
    case 9:
      return u"All";
  }
  return CString();
}

inline bool Usable(double price) { return price != 0 && price != kMissingValue; }

inline CString PriceText(double price, int ticks_per_point, int decimals, bool flag) {
  return CString(Config()->DoubleToFraction(price, ticks_per_point, decimals, flag).c_str());
}

}  // namespace common_api::order_row

#endif  // TORVI_COMMON_API_SRC_ORDER_ROW_ORDER_ITEM_TEXT_RULES_H_
