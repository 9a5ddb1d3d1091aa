// The symbol search of the order pane's combo box as a keystroke runs it (search, sort,
// refill of the list) over a data cache of 300,000 symbols, for typed texts of 1, 2 and 3
// characters; against the baseline of the cache's search alone with the same limit, so that
// the ratio is what the sort and the refill add to a keystroke.
#include <benchmark/benchmark.h>

#include <string>

#include "common_api/comm_data.h"
#include "mfc/afxwin.h"
#include "shared_controls/combo_box_ext.h"
#include "symbol_records_for_benchmark.h"

namespace {

constexpr std::size_t kRecords = 300000;
// Typed texts of 1, 2 and 3 characters, by their length.
const char* const kTexts[] = {"", "7", "77", "777"};
// The combo's default list size and the limits its search takes by text length.
constexpr int kListed = 20;
constexpr int kLimits[] = {0, kListed, 2 * kListed, 200};

void LoadCache() {
  static const bool loaded = [] {
    CCommData::GetInstance()->LoadSymbolDetailIntoTempMap(SymbolRecordsForBenchmark(kRecords));
    return true;
  }();
  (void)loaded;
}

// A hidden parent with a drop-down combo, handed over to the extended combo as a dialog
// hands over its controls.
class Box {
 public:
  Box() {
    parent_.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP, 0, 0, 300, 400, nullptr, 0);
    plain_.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN | WS_VSCROLL, CRect(0, 0, 200, 300), &parent_, 1);
    combo_.SubclassWindow(plain_.UnsubclassWindow());
    combo_.SetMode(1);
  }
  ~Box() {
    combo_.DestroyWindow();
    parent_.DestroyWindow();
  }
  CComboBoxExt& combo() { return combo_; }

 private:
  CWnd parent_;
  CComboBox plain_;
  CComboBoxExt combo_;
};

void BM_ComboSearchSortRefill(benchmark::State& state) {
  LoadCache();
  Box box;
  const std::string text = kTexts[state.range(0)];
  for (auto _ : state) {
    box.combo().LoadSymbol(text);
    benchmark::DoNotOptimize(box.combo().GetCount());
  }
  if (box.combo().GetCount() != kListed) state.SkipWithError("the list is not full");
}
BENCHMARK(BM_ComboSearchSortRefill)->DenseRange(1, 3)->ArgName("chars")->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CacheSearchAloneBaseline(benchmark::State& state) {
  LoadCache();
  const std::string text = kTexts[state.range(0)];
  const int limit = kLimits[state.range(0)];
  for (auto _ : state) {
    SymbolCache::SymbolDetailMap found;
    CCommData::GetInstance()->SymbolContains(true, text, limit, false, found);
    benchmark::DoNotOptimize(found.size());
  }
}
BENCHMARK(BM_CacheSearchAloneBaseline)
    ->DenseRange(1, 3)
    ->ArgName("chars")
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
