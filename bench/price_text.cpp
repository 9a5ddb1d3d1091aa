// The order module's price text (FormatPriceText) of a typical price, with and without
// grouping, against the baseline of formatting the same number with snprintf alone, so the
// ratio is what the grouping and the wide text add.
#include <cstdio>

#include <benchmark/benchmark.h>

#include "order_ticket/price_text.h"

namespace {

void BM_SnprintfBaseline(benchmark::State& state) {
  double price = 17234.5;
  char text[64];
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::snprintf(text, sizeof(text), "%.*f", 2, price));
    price += 0.01;
  }
}
BENCHMARK(BM_SnprintfBaseline);

void BM_FormatPriceText(benchmark::State& state) {
  double price = 17234.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatPriceText(price, 2, false, false));
    price += 0.01;
  }
}
BENCHMARK(BM_FormatPriceText);

void BM_FormatPriceTextGrouped(benchmark::State& state) {
  double price = 1234567.25;
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatPriceText(price, 2, true, true));
    price += 0.01;
  }
}
BENCHMARK(BM_FormatPriceTextGrouped);

}  // namespace
