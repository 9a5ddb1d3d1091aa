// The market-data session's K-line replies: the input is cut into packets (fuzz::Chunks)
// and each is handed to the K-line API as the session hands it. What reaches the request
// handles is checked against the packet it came from and freed.
#include <cstring>
#include <string_view>

#include "fuzz_support.h"
#include "kline_api_impl.h"
#include "torviapi/error_rsp.h"
#include "torviapi/kline_records.h"
#include "torviapi/kline_spi.h"

namespace {

std::string_view g_packet;

class NoTransport : public CTorviKLineSpi {
 public:
  void SendStream(const char*, std::uint32_t, korvane_common::PacketOption) override {}
};

class CheckingImpl : public CTorviKLineApi::Impl {
 public:
  void OnRspKLine(_ReferenceNoType* rsp, error_rsp* error) override {
    FUZZ_CHECK((rsp == nullptr) != (error == nullptr));
    if (auto* reply = dynamic_cast<KLineDataRsp*>(rsp)) {
      // Every bar is a whole one of the packet, read from where it stands.
      const size_t bars = static_cast<size_t>(reply->TotalItem);
      FUZZ_CHECK((bars + 1) * kKLineRecordSize <= g_packet.size());
      FUZZ_CHECK(bars == 0 || reply->Items != nullptr);
      if (bars != 0)
        FUZZ_CHECK(std::memcmp(reply->Items, g_packet.data() + kKLineRecordSize, bars * kKLineRecordSize) == 0);
    }
    delete rsp;
    delete error;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  static NoTransport transport;
  static CTorviKLineApi* api = [] {
    CTorviKLineApi* created = CTorviKLineApi::CreateObjectForTesting(new CheckingImpl);
    created->RegisterTorviSpi(&transport);
    return created;
  }();
  fuzz::Chunks packets(data, size);
  while (packets.Next(g_packet)) {
    api->HandleReadStream(g_packet.data(), static_cast<unsigned int>(g_packet.size()),
                          static_cast<korvane_common::PacketOption>(11));
  }
  return 0;
}
