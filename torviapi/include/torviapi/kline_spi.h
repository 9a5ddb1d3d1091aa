// CTorviKLineSpi: the K-line API's transport, implemented by the client module over its
// market-data session and registered on CTorviKLineApi.
//
// SendStream is called on the thread that queries (the REQUEST thread) and must drop the
// packet while no session exists, failing its request (CTorviKLineApi::ReferenceOf) as one
// that was not sent. The three slots after it keep the interface's shape for
// the session object; the API never calls them.

#ifndef TORVIAPI_INCLUDE_TORVIAPI_KLINE_SPI_H_
#define TORVIAPI_INCLUDE_TORVIAPI_KLINE_SPI_H_

#include <cstdint>

namespace korvane_common {
// The network library's frame option byte (korvane/packet_option.h); only the value travels.
enum PacketOption : std::uint8_t;
}  // namespace korvane_common

class CTorviKLineSpi {
 public:
  // Writes one binary packet of `length` bytes with frame option `option`.
  virtual void SendStream(const char* data, std::uint32_t length, korvane_common::PacketOption option) = 0;
  virtual void OnSessionConnected() {}
  virtual void OnSessionClosed(std::int32_t reason) { (void)reason; }
  virtual void OnSessionIdle() {}

 protected:
  // The owner keeps its implementation; the API never deletes it.
  ~CTorviKLineSpi() = default;
};

#endif  // TORVIAPI_INCLUDE_TORVIAPI_KLINE_SPI_H_
