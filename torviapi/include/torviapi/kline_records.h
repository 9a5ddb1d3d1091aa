// The records of the binary K-line (bar history) exchange with the market-data server.
//
// On the wire every record is little-endian and packed; the structures below are laid out
// byte for byte as they travel (the static_asserts pin the sizes), so a request goes out
// as its 48 bytes and a reply header is kept exactly as it came.
//
//   request / reply header  _RVK_Request_KLine  48 bytes
//   one bar                 _RVK_KLineData      48 bytes
//   reply                   header, then N bars: N = (packet length - 48) / 48

#ifndef TORVIAPI_INCLUDE_TORVIAPI_KLINE_RECORDS_H_
#define TORVIAPI_INCLUDE_TORVIAPI_KLINE_RECORDS_H_

#include <cstdint>
#include <cstring>
#include <string_view>

#include "torviapi/reference_no_type.h"

// The bar period. 1 to 6 are the chart module's intraday periods in its own order (fixed
// between it and the server and passed through here); 10 and 11 are asked with both dates
// 0 and answered for the day the reply's trade date names; 23 only ever comes back.
enum _RVK_KLineType : std::int32_t {
  RVK_KLINE_INTRADAY_1 = 1,
  RVK_KLINE_INTRADAY_2 = 2,
  RVK_KLINE_INTRADAY_3 = 3,
  RVK_KLINE_INTRADAY_4 = 4,
  RVK_KLINE_INTRADAY_5 = 5,
  RVK_KLINE_INTRADAY_6 = 6,
  RVK_KLINE_DAY = 7,
  RVK_KLINE_TRADE_DAY_10 = 10,
  RVK_KLINE_TRADE_DAY_11 = 11,
  RVK_KLINE_REPLY_ONLY_23 = 23,
};

// Whether a reply of this K type is taken in (all others are dropped).
constexpr bool IsAcceptedKLineType(std::int32_t type) {
  return (type >= RVK_KLINE_INTRADAY_1 && type <= RVK_KLINE_DAY) || type == RVK_KLINE_TRADE_DAY_10 ||
         type == RVK_KLINE_TRADE_DAY_11 || type == RVK_KLINE_REPLY_ONLY_23;
}

#pragma pack(push, 1)

// The request, and the header of its reply. Zero-filled before use, so that the alignment
// bytes and the rest of a short symbol go out as zero.
struct _RVK_Request_KLine {
  // Written by CTorviKLineApi::QueryKLineData; the reply carries it back.
  std::int32_t ReferenceNo = 0;
  // At most 29 characters and a terminating zero.
  char Symbol[30] = {};
  char Reserved[2] = {};
  std::int32_t KType = 0;
  // yyyymmdd as a number: the first trade date wanted (local date); in a reply, the trade
  // date the bars belong to.
  std::uint32_t BeginTradeDate = 0;
  // yyyymmdd: the last trade date wanted, the exchange's current trade date.
  std::uint32_t EndTradeDate = 0;
};

struct _RVK_KLineData {
  // Seconds since 1970-01-01.
  std::int32_t Time = 0;
  char Reserved[4] = {};
  double Open = 0;
  double Close = 0;
  double High = 0;
  double Low = 0;
  std::uint32_t Volume = 0;
  char Reserved2[4] = {};
};

// One K-line reply: Reference is the header's reference number and TotalItem the number
// of bars; Items holds them (null when there are none) and is freed with the record.
struct KLineDataRsp : _ReferenceNoType {
  KLineDataRsp() = default;
  KLineDataRsp(const KLineDataRsp&) = delete;
  KLineDataRsp& operator=(const KLineDataRsp&) = delete;
  ~KLineDataRsp() override { delete[] Items; }

  _RVK_Request_KLine Header;
  _RVK_KLineData* Items = nullptr;
};

#pragma pack(pop)

inline constexpr unsigned int kKLineRecordSize = 48;
static_assert(sizeof(_RVK_Request_KLine) == kKLineRecordSize);
static_assert(sizeof(_RVK_KLineData) == kKLineRecordSize);

// The symbol of a request or reply header: up to its first zero byte, never past the field
// (a server may fill all 30 bytes).
inline std::string_view KLineSymbolOf(const _RVK_Request_KLine& header) {
  return std::string_view(header.Symbol, strnlen(header.Symbol, sizeof(header.Symbol)));
}

#endif  // TORVIAPI_INCLUDE_TORVIAPI_KLINE_RECORDS_H_
