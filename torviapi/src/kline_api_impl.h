// CTorviKLineApi::Impl: turns received K-line packets into KLineDataRsp records and hands
// them on. The transport pointer may be read from any thread; HandleReadStream runs on the
// market-data session's decode thread.

#ifndef TORVIAPI_SRC_KLINE_API_IMPL_H_
#define TORVIAPI_SRC_KLINE_API_IMPL_H_

#include <atomic>

#include "torviapi/kline_api.h"

class CTorviKLineSpi;
struct _ReferenceNoType;
struct error_rsp;

class CTorviKLineApi::Impl {
 public:
  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  virtual ~Impl() = default;

  // Hands a reply record, or the error_rsp of a reply refused here, to the request handles
  // (CAPITraitManage::OnRspAPIHelper); exactly one is non-null and ownership passes on.
  virtual void OnRspKLine(_ReferenceNoType* rsp, error_rsp* error);
  // One received packet of `length` bytes; nothing is read beyond them.
  virtual void HandleReadStream(const char* data, unsigned int length);

  void RegisterTorviSpi(CTorviKLineSpi* spi) { spi_.store(spi, std::memory_order_release); }
  CTorviKLineSpi* GetTorviSpi() const { return spi_.load(std::memory_order_acquire); }

 private:
  std::atomic<CTorviKLineSpi*> spi_{nullptr};
};

#endif  // TORVIAPI_SRC_KLINE_API_IMPL_H_
