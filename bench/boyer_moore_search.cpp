// BoyerMoore::FindIn over 10 MB of text for a word near its end, beside the standard library's
// Boyer-Moore-Horspool searcher over the same bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>

#include "trend_lib/strategy/boyer_moore.h"

namespace {

// Builds one text on first use and hands the same bytes to both searches. Both benchmarks call it
// before their timed loop, so the building is not measured. The pattern occurs only in the last
// line, which makes every search cross the whole text.
const std::string& Text() {
  static const std::string text = [] {
    std::string out;
    const char* words[] = {"price: ", "12.50 ", "volume ", "date 2004-5-19 ", "close ", "yuan\n"};
    // 7 is 1 modulo 6, so the words simply repeat in order until the size reaches 10,485,760
    // bytes.
    for (size_t i = 0; out.size() < 10 * 1024 * 1024; ++i) out += words[(i * 7) % 6];
    out += "turnover: 42\n";
    return out;
  }();
  return text;
}

constexpr const char* kPattern = "turnover:";

void BM_FindIn(benchmark::State& state) {
  const std::string& text = Text();
  BoyerMoore search(kPattern);
  for (auto _ : state) benchmark::DoNotOptimize(search.FindIn(text.data(), static_cast<unsigned>(text.size()), 0));
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}
BENCHMARK(BM_FindIn)->Unit(benchmark::kMillisecond);

void BM_StdHorspool(benchmark::State& state) {
  const std::string& text = Text();
  const std::string pattern = kPattern;
  // The searcher keeps iterators into `pattern`, which must therefore outlive it.
  const std::boyer_moore_horspool_searcher searcher(pattern.begin(), pattern.end());
  for (auto _ : state) benchmark::DoNotOptimize(std::search(text.begin(), text.end(), searcher));
  state.SetBytesProcessed(state.iterations() * static_cast<long long>(text.size()));
}
BENCHMARK(BM_StdHorspool)->Unit(benchmark::kMillisecond);

}  // namespace
