// An advanced pane's order from CAdvanceOrderMode::Send, without confirmation, to the
// transport: the builder, the order sender's numbering and request handle, the REQUEST
// thread's hop and the request document the trading API writes, measured until the document
// reaches SendXml of a transport that only counts it. The baseline is a task's bare round
// trip through the same REQUEST thread, so the ratio is what the order's own road costs.
#include <atomic>
#include <cstring>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>

#include "order_ticket/adv_order_mode.h"
#include "order_ticket/adv_order_obj.h"
#include "testsupport/context_delegate_for_testing.h"
#include "testsupport/quiet_spi_for_testing.h"
#include "torviapi/requests/order_entry_requests.h"
#include "torviapi/torvi_api.h"
#include "torviapi/torvi_spi.h"

namespace {

// A transport that counts the documents it is given and frees what it is handed.
class CountingSpi : public testsupport::QuietSpiForTesting {
 public:
  void SendXml(const std::string& xml) override {
    bytes.fetch_add(xml.size(), std::memory_order_relaxed);
    sent.fetch_add(1, std::memory_order_release);
  }

  std::atomic<long> sent{0};
  std::atomic<std::size_t> bytes{0};
};

void WaitFor(const std::atomic<long>& count, long target) {
  while (count.load(std::memory_order_acquire) < target) {
  }
}

void BM_RequestThreadRoundTrip(benchmark::State& state) {
  testsupport::ContextDelegateForTesting delegate;
  std::atomic<long> done{0};
  long expected = 0;
  for (auto _ : state) {
    delegate.InvokeTaskOnRequestThread(
        boost::make_shared<testsupport::FunctionTask>([&done] { done.fetch_add(1, std::memory_order_release); }));
    WaitFor(done, ++expected);
  }
}
BENCHMARK(BM_RequestThreadRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SendNormalOrderToTransport(benchmark::State& state) {
  testsupport::ContextDelegateForTesting delegate;
  CountingSpi spi;
  CTorviApi* api = CTorviApi::CreateTorviApi();
  api->RegisterTorviSpi(&spi);
  delegate.set_api_objects(api, nullptr, nullptr);
  {
    CAdvOrderObj sender;
    CAdvanceOrderMode mode(sender);
    mode.SetConfirm(0);
    mode.SetOrderBuilder([](tagCLIENT_ORDER_REQUESTCREATE& order, BYTE buy) {
      std::strcpy(order.AccountID, "A1");
      std::strcpy(order.Symbol, "HSIF4");
      std::strcpy(order.Exchange, "HKF");
      std::strcpy(order.Price, "17000");
      order.BuySell = buy ? 1 : 2;
      order.Status = 1;
      order.Qty = 2;
    });
    long expected = 0;
    for (auto _ : state) {
      mode.Send(CAdvanceOrderMode::kNormalOrder, 1);
      WaitFor(spi.sent, ++expected);
    }
    state.counters["document_bytes"] =
        benchmark::Counter(static_cast<double>(spi.bytes.load()) / static_cast<double>(expected > 0 ? expected : 1));
    delegate.FlushRoad();
  }
  delegate.set_api_objects(nullptr, nullptr, nullptr);
  api->Release();
}
BENCHMARK(BM_SendNormalOrderToTransport)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
