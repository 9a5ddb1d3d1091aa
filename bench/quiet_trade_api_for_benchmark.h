// A trade API that sends nowhere, with the recording context delegate that hands it out,
// for benchmarks of panes whose requests and look-ups must not reach a server. Its end
// flushes the request road before the delegate and the API go.

#ifndef BENCH_QUIET_TRADE_API_FOR_BENCHMARK_H_
#define BENCH_QUIET_TRADE_API_FOR_BENCHMARK_H_

#include <memory>

#include "testsupport/quiet_spi_for_testing.h"
#include "testsupport/recording_broadcasts_for_testing.h"
#include "torviapi/torvi_api.h"

class QuietTradeApiForBenchmark {
 public:
  QuietTradeApiForBenchmark() : api_(CTorviApi::CreateTorviApi()) {
    api_->RegisterTorviSpi(&spi_);
    delegate_ = std::make_unique<testsupport::RecordingDelegateForTesting>();
    delegate_->set_api_objects(api_, nullptr, nullptr);
  }
  ~QuietTradeApiForBenchmark() {
    delegate_->FlushRoad();
    delegate_.reset();
    api_->Release();
  }
  QuietTradeApiForBenchmark(const QuietTradeApiForBenchmark&) = delete;
  QuietTradeApiForBenchmark& operator=(const QuietTradeApiForBenchmark&) = delete;

 private:
  testsupport::QuietSpiForTesting spi_;
  CTorviApi* api_;
  std::unique_ptr<testsupport::RecordingDelegateForTesting> delegate_;
};

#endif  // BENCH_QUIET_TRADE_API_FOR_BENCHMARK_H_
