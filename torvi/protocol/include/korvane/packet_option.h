// The small enumerations that the network library shares with the trading API and the
// panes. Their values are the numbers the servers send and expect; none of them is ever
// range-checked, so a value the server adds later passes through unchanged. One of the
// shared protocol headers (torvi_protocol), which the API library sees without the network
// library's own.

#ifndef TORVI_PROTOCOL_INCLUDE_KORVANE_PACKET_OPTION_H_
#define TORVI_PROTOCOL_INCLUDE_KORVANE_PACKET_OPTION_H_

#include <cstdint>

namespace korvane_common {

// The option byte of a frame. The codec only asks whether it is 0 (payload stored as is);
// the sessions treat 0, 1 and 9 as XML and every other value as a stream message.
enum PacketOption : std::uint8_t {
  PACKET_OPTION_UNCOMPRESSED = 0,
  // XML under a session configuration whose logon type is 2.
  PACKET_OPTION_XML_LOGON_TYPE_2 = 1,
  // XML as the report server sends it; its session re-labels it 9.
  PACKET_OPTION_REPORT_REPLY = 2,
  // The trade session's file-transfer packets.
  PACKET_OPTION_FILE_TRANSFER = 3,
  PACKET_OPTION_XML = 9,
  // The 48-byte K-line request records.
  PACKET_OPTION_KLINE = 11,
  PACKET_OPTION_REPORT = 12,
};

// The three markets a margin account belongs to.
enum MarketMarginAccountType : std::int32_t {
  MARKET_HK_FUTURES = 0,        // "FIO"
  MARKET_HK_STOCK_OPTIONS = 1,  // "EO"
  MARKET_GLOBAL_FUTURES = 2,    // "GFIO"
};

// The margin type of a balance and of the margin pushes.
enum MarginAccountTypeType : std::int32_t {
  MARGIN_HK_FUTURES_HKD = 0,
  MARGIN_STOCK_OPTIONS_HKD = 1,
  MARGIN_GLOBAL_FUTURES_OR_USD = 2,
  MARGIN_HK_FUTURES_CNY = 3,
  MARGIN_STOCK_OPTIONS_CNY = 4,
};

enum FuturesOptionsType : std::int32_t {
  FUTURES_OPTIONS_FUTURES = 1,
  FUTURES_OPTIONS_OPTIONS = 2,
};

enum CallPutType : std::int32_t {
  CALL_PUT_PUT = 0,
  CALL_PUT_CALL = 1,
  CALL_PUT_NEITHER = 2,
};

enum OfficeTypeType : std::int32_t {
  OFFICE_PREVIOUS = 0,  // "Prev"
  OFFICE_TODAY = 1,     // "Today"
};

// A trading state of an exchange or market segment, as the exchange status push carries it
// (StateNumber).
using StateNumberType = std::int32_t;

// A client service type number, the key of the server's service type list.
using ServiceTypeType = std::int32_t;

}  // namespace korvane_common

#endif  // TORVI_PROTOCOL_INCLUDE_KORVANE_PACKET_OPTION_H_
