#include "torviapi/kline_api.h"

#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "base/logging.h"
#include "kline_api_impl.h"
#include "torviapi/api_trait_manage.h"
#include "torviapi/kline_records.h"
#include "torviapi/reference_id.h"
#include "torviapi/reply_fields.h"
#include "torviapi/reply_records.h"

// The records are sent and kept as their bytes, which are little-endian on the wire.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr auto kKLinePacketOption = static_cast<korvane_common::PacketOption>(11);

}  // namespace

CTorviKLineApi::CTorviKLineApi(Impl* impl) : impl_(impl) {}

CTorviKLineApi::~CTorviKLineApi() { delete impl_; }

// static
CTorviKLineApi* CTorviKLineApi::CreateObject() { return new CTorviKLineApi(new Impl); }

// static
CTorviKLineApi* CTorviKLineApi::CreateObjectForTesting(Impl* impl) { return new CTorviKLineApi(impl); }

void CTorviKLineApi::Release() { delete this; }

void CTorviKLineApi::RegisterTorviSpi(CTorviKLineSpi* spi) { impl_->RegisterTorviSpi(spi); }

int CTorviKLineApi::QueryKLineData(_RVK_Request_KLine* request) {
  if (!request) return -1;
  const int reference = CSingleReferenceID::GetReferenceID();
  request->ReferenceNo = reference;
  CTorviKLineSpi* spi = impl_->GetTorviSpi();
  if (!spi) {
    LOG(WARNING) << "No market-data transport; K-line request " << reference << " dropped";
    return reference;
  }
  spi->SendStream(reinterpret_cast<const char*>(request), kKLineRecordSize, kKLinePacketOption);
  return reference;
}

void CTorviKLineApi::HandleReadStream(const char* data, unsigned int length, korvane_common::PacketOption /*option*/) {
  impl_->HandleReadStream(data, length);
}

// static
int CTorviKLineApi::ReferenceOf(const char* data, unsigned int length) {
  if (!data || length < kKLineRecordSize) return 0;
  std::int32_t reference = 0;
  std::memcpy(&reference, data + offsetof(_RVK_Request_KLine, ReferenceNo), sizeof(reference));
  return reference;
}

void CTorviKLineApi::Impl::OnRspKLine(_ReferenceNoType* rsp, error_rsp* error) {
  CAPITraitManage::GetInstance()->OnRspAPIHelper(rsp, error);
}

void CTorviKLineApi::Impl::HandleReadStream(const char* data, unsigned int length) {
  // The header is all that tells a reply apart, so a packet that cannot hold it is not
  // looked at.
  if (!data || length < kKLineRecordSize) {
    LOG(WARNING) << "K-line packet of " << length << " bytes is shorter than its header; dropped";
    return;
  }
  auto record = std::make_unique<KLineDataRsp>();
  std::memcpy(&record->Header, data, kKLineRecordSize);
  if (!IsAcceptedKLineType(record->Header.KType) || !GetTorviSpi()) return;
  const int reference = record->Header.ReferenceNo;
  record->Reference = reference;
  // The count is the packet's own: bars that did not arrive are never read, and bytes after
  // the last whole bar are ignored.
  const unsigned int bars = (length - kKLineRecordSize) / kKLineRecordSize;
  if (bars > static_cast<unsigned int>(kMaxReplyItems)) {
    LOG(WARNING) << "K-line reply " << reference << " of " << bars << " bars refused";
    OnRspKLine(nullptr, MakeLocalErrorReply(reference, kReplyErrTooManyItems, "Too many items").release());
    return;
  }
  if (bars > 0) {
    record->Items = new (std::nothrow) _RVK_KLineData[bars]();
    if (!record->Items) {
      OnRspKLine(nullptr, MakeLocalErrorReply(reference, kReplyErrOutOfMemory, "Out of memory").release());
      return;
    }
    std::memcpy(record->Items, data + kKLineRecordSize, static_cast<size_t>(bars) * kKLineRecordSize);
  }
  record->TotalItem = static_cast<int>(bars);
  OnRspKLine(record.release(), nullptr);
}
