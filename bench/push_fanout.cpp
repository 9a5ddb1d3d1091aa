// The fan-out of one price push through the broadcast manager: Notify, the delivery task's
// copy of the subscriber list, the price cache and every subscriber's callback, for 1, 100
// and 10,000 subscribers of one symbol. The delegate runs queued tasks at once on the
// calling thread, so the figure is the manager's and the delivery's own cost.
#include <cstring>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/shared_ptr.hpp>

#include "torviapi/base_push_respond.h"
#include "torviapi/broadcast_manage.h"
#include "torviapi/broadcast_type_ids.h"
#include "torviapi/context_api_delegate.h"
#include "torviapi/ctask.h"
#include "torviapi/df_push_records.h"

namespace {

class InlineDelegate : public ContextAPIDelegate {
 public:
  void PostTaskToMainThread(const tracked_objects::Location&, const base::Callback<void()>&, base::TimeDelta) override {
  }
  void PostTaskToMainThread(const tracked_objects::Location&, const base::Callback<void()>&) override {}
  void PostTaskToContextThread(const tracked_objects::Location&, const base::Callback<void()>&,
                               base::TimeDelta) override {}
  void PostTaskToContextThread(const tracked_objects::Location&, const base::Callback<void()>&) override {}
  void DoAPIRequest(boost::shared_ptr<CAPITrait>, boost::function<void()>*) override {}
  void InvokeFuncOnMainThread(const boost::shared_ptr<BasePushRespond>&, boost::function<void()> function) override {
    function();
  }
  void InvokeFuncOnMainThread(boost::shared_ptr<CAPITrait>, boost::function<void()> function) override { function(); }
  void InvokeFuncOnContextThread(const boost::shared_ptr<BasePushRespond>&, boost::function<void()>) override {}
  void DoAPIRespond(boost::shared_ptr<CAPITrait>, boost::function<void()>*) override {}
  void DoReregisterPush() override {}
  void InvokeTaskOnRequestThread(boost::shared_ptr<CTask> task) override { task->Run(); }
  void InvokeTaskOnDataFeedThread(boost::shared_ptr<CTask> task) override { task->Run(); }
  void InvokeTaskOnDataFeedTickerThread(boost::shared_ptr<CTask> task) override { task->Run(); }
  void InvokeTaskOnAPIThread(boost::shared_ptr<CTask> task) override { task->Run(); }
  scoped_refptr<base::SingleThreadTaskRunner> GetThreadTaskRunnerHandle() override { return nullptr; }
  IBroadcastManage* GetBroadcastManageInstance() override { return nullptr; }
  IBroadcastManage2* GetBroadcastManageInstance2() override { return nullptr; }
  // No API: the registrations go nowhere.
  CTorviApi* GetTorviApiPtr() override { return nullptr; }
  CTorviDFApi* GetDFApiPtr() override { return nullptr; }
  CTorviReportApi* GetReportApiPtr() override { return nullptr; }
  CTorviKLineApi* GetKChartAPI() override { return nullptr; }
};

void BM_PricePushFanOut(benchmark::State& state) {
  InlineDelegate delegate;
  CBroadcastManage manager;
  const int subscribers = static_cast<int>(state.range(0));
  std::vector<char> visitors(subscribers);
  long long calls = 0;
  const PushCallback callback = [&calls](const boost::shared_ptr<BasePushRespond>&, boost::function<void()>*) {
    ++calls;
  };
  for (char& visitor : visitors)
    manager.RegSymbolPriceInfoPrice(RegSymbolInfoWarp("BENCH.FANOUT", false), &visitor, callback);
  for (auto _ : state) {
    auto* record = new tagSYMBOL_PRICEINFO_PRICE_RSP;
    record->BroadcastType = BT_SYMBOL_PRICEINFO_PRICE;
    record->Count = 1;
    std::strcpy(record->BroadcastSymbol, "BENCH.FANOUT");
    manager.Notify(BT_SYMBOL_PRICEINFO_PRICE, record);
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * subscribers);
}
BENCHMARK(BM_PricePushFanOut)->Arg(1)->Arg(100)->Arg(10000);

}  // namespace
