// The own data folder's day files and the outside layout's K-line cache, each beside a
// baseline that moves the same bytes with plain sequential file calls in the same run:
//   - StoreReport of 4,000 stocks x 20 snapshots into the block file, against writing the
//     same 80,000 reports in one sequential pass;
//   - LoadReport of every one of those stocks, against reading each stock's 20 reports;
//   - LoadKDataCache over 4,000 day files of 250 bars with 60 cache days, against reading
//     each file's last 61 records raw.
// The ratios of each pair are the measure; the targets are 3x, 3x and 2x.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "store/self_db.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/data/stock.h"
#include "trend_lib/data/stock_container.h"
#include "trend_lib/profile/st_profile.h"
#include "trend_lib/store/st_database.h"
#include "trend_lib/trend_afx.h"
#include "win32/code_page.h"
#include "win32/path_map.h"

namespace {

constexpr int kStocks = 4000;
constexpr int kSnapshots = 20;
constexpr int kDayRecords = 250;
constexpr int kCacheDays = 60;

// Made once per process. The process ID keeps parallel runs apart, and leftovers of an earlier
// process with the same ID are deleted before the folder is created.
std::string Root() {
  static const std::string root = [] {
    const std::string path = win32::TempFolder() + "/trend_store_bench_" + std::to_string(getpid());
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
  }();
  return root;
}

// Turns /tmp/x into \tmp\x. Replacing byte by byte is sound in UTF-8, where the byte of a slash
// never occurs inside a longer character.
CTrvString Windows(const std::string& native) {
  std::string text = native;
  for (char& c : text) c = c == '/' ? '\\' : c;
  return CTrvString(win32::Utf8ToUtf16(text).c_str());
}

std::u16string Code(int i) { return win32::Utf8ToUtf16(std::to_string(600000 + i)); }

// One round: a snapshot of every stock, a second later than the round before.
std::vector<report_t> Round(int round) {
  std::vector<report_t> reports(kStocks);
  for (int i = 0; i < kStocks; ++i) {
    report_t& r = reports[i];
    // Cleared first, so the fields not set below are zero and so is the space behind the code.
    r = report_t{};
    r.market = TRV_MARKET_SHSE;
    const std::u16string code = Code(i);
    std::copy(code.begin(), code.end(), r.code);
    r.time = 1772503200 + round;  // 2026-03-03 10:00 in the exchange's zone
    r.price = r.open = r.high = r.low = 10;
    // The volume grows with the round, from 100 in round 0 to 2000 in round 19, so no two
    // snapshots of a stock are equal.
    r.volume = 100.0f * (round + 1);
  }
  return reports;
}

CSelfDB& OwnStore() {
  static CSelfDB* store = [] {
    // The folder is set up before the store object is built on it. The static pointer makes this
    // happen once, and the benchmarks then share the one store.
    CStDatabase::CreateSelfDB(Windows(Root()));
    return new CSelfDB(Windows(Root() + "/"));
  }();
  return *store;
}

void StoreReports(benchmark::State& state) {
  // The snapshots are prepared ahead of the loop, so making them is not timed.
  std::vector<std::vector<report_t>> rounds;
  for (int i = 0; i < kSnapshots; ++i) rounds.push_back(Round(i));
  for (auto _ : state) {
    state.PauseTiming();
    // Each iteration has to store into a missing file, or it would add to the reports of the one
    // before. Removing a file that is not there is no error, which covers the first iteration.
    std::filesystem::remove(Root() + "/data/shse.rpt");
    state.ResumeTiming();
    // One call carries one snapshot of the 4,000 stocks, so two reports of the same stock arrive a
    // whole round apart.
    for (auto& round : rounds) OwnStore().StoreReport(round.data(), kStocks, FALSE);
  }
  state.SetItemsProcessed(state.iterations() * kStocks * kSnapshots);
}
BENCHMARK(StoreReports)->Unit(benchmark::kMillisecond);

void RawWriteReports(benchmark::State& state) {
  std::vector<std::vector<report_t>> rounds;
  for (int i = 0; i < kSnapshots; ++i) rounds.push_back(Round(i));
  const CTrvString path = Windows(Root() + "/raw.rpt");
  for (auto _ : state) {
    CTrvFile file;
    file.Open(path, CTrvFile::modeCreate | CTrvFile::modeWrite);
    for (auto& round : rounds) {
      // Record by record in the order StoreReport receives them, 80,000 writes in all.
      for (const report_t& r : round) file.Write(&r, sizeof(r));
    }
  }
  state.SetItemsProcessed(state.iterations() * kStocks * kSnapshots);
}
BENCHMARK(RawWriteReports)->Unit(benchmark::kMillisecond);

void LoadReports(benchmark::State& state) {
  // The input is written here and not taken over from StoreReports, since a filter may run this
  // benchmark alone; removing the file first leaves exactly 20 rounds in it.
  std::filesystem::remove(Root() + "/data/shse.rpt");
  for (int i = 0; i < kSnapshots; ++i) {
    std::vector<report_t> round = Round(i);
    OwnStore().StoreReport(round.data(), kStocks, FALSE);
  }
  std::vector<CStock> stocks(kStocks);
  // The codes are set before timing; they are what tells the stocks apart when LoadReport is
  // called.
  for (int i = 0; i < kStocks; ++i) stocks[i].SetStockCode(TRV_MARKET_SHSE, Code(i).c_str());
  for (auto _ : state) {
    for (CStock& stock : stocks) benchmark::DoNotOptimize(OwnStore().LoadReport(&stock));
  }
  state.SetItemsProcessed(state.iterations() * kStocks * kSnapshots);
}
BENCHMARK(LoadReports)->Unit(benchmark::kMillisecond);

void RawReadReports(benchmark::State& state) {
  const CTrvString path = Windows(Root() + "/raw.rpt");
  {
    CTrvFile file;
    file.Open(path, CTrvFile::modeCreate | CTrvFile::modeWrite);
    for (int i = 0; i < kSnapshots; ++i) {
      for (const report_t& r : Round(i)) file.Write(&r, sizeof(r));
    }
  }
  std::vector<report_t> buffer(kSnapshots);
  for (auto _ : state) {
    for (int i = 0; i < kStocks; ++i) {
      CTrvFile file;
      file.Open(path, CTrvFile::modeRead);
      // The file lies snapshot by snapshot, so the 20 records read here match one stock's reports
      // in size, not in content: i = 1 starts at record 20, which belongs to the stock at position
      // 20 of round 0.
      file.Seek(static_cast<LONG>(i * kSnapshots * sizeof(report_t)), CTrvFile::begin);
      benchmark::DoNotOptimize(file.Read(buffer.data(), kSnapshots * sizeof(report_t)));
    }
  }
  state.SetItemsProcessed(state.iterations() * kStocks * kSnapshots);
}
BENCHMARK(RawReadReports)->Unit(benchmark::kMillisecond);

// 4,000 day files of the outside layout under the own root.
void WriteDayFiles() {
  // Two benchmarks need these files and either may run first or alone, so both call this and the
  // flag lets only the first call write.
  static bool written = false;
  if (written) return;
  written = true;
  // fopen creates the file but not its folders, so these have to exist first.
  std::filesystem::create_directories(Root() + "/data/sh/day");
  // A record is ten 32-bit words, 40 bytes, which makes a file 10,000 bytes. Word 0 is the date,
  // words 1 to 6 hold 10000 + r, and words 7 to 9 stay zero. The dates are just rising numbers: r
  // = 31 gives 20250132.
  std::vector<std::uint32_t> words(kDayRecords * 10, 0);
  for (int r = 0; r < kDayRecords; ++r) {
    words[r * 10] = 20250101 + r;
    for (int f = 1; f < 7; ++f) words[r * 10 + f] = 10000 + r;
  }
  // The files have the same content and differ only in the code that names them.
  for (int i = 0; i < kStocks; ++i) {
    std::FILE* file = std::fopen((Root() + "/data/sh/day/" + std::to_string(600000 + i) + ".day").c_str(), "wb");
    std::fwrite(words.data(), 4, words.size(), file);
    std::fclose(file);
  }
}

void LoadKDataCache(benchmark::State& state) {
  WriteDayFiles();
  // Set before the timed loads, so that they run with 60 cache days.
  AfxGetProfile().SetCacheDays(kCacheDays);
  CStockContainer container;
  for (int i = 0; i < kStocks; ++i) {
    CStockInfo info;
    info.SetStockCode(TRV_MARKET_SHSE, Code(i).c_str());
    container.Add(info);
  }
  // The container is filled once, and each iteration loads into the same stocks again.
  for (auto _ : state) benchmark::DoNotOptimize(OwnStore().LoadKDataCache(container, nullptr, nullptr, 0, 0));
  state.SetItemsProcessed(state.iterations() * kStocks);
}
BENCHMARK(LoadKDataCache)->Unit(benchmark::kMillisecond);

void RawReadLastDays(benchmark::State& state) {
  WriteDayFiles();
  std::vector<CTrvString> paths;
  for (int i = 0; i < kStocks; ++i)
    paths.push_back(Windows(Root() + "/data/sh/day/" + std::to_string(600000 + i) + ".day"));
  // One record more than the cache days: 61 x 40 = 2440 bytes.
  std::vector<char> buffer((kCacheDays + 1) * 40);
  for (auto _ : state) {
    for (const CTrvString& path : paths) {
      CTrvFile file;
      file.Open(path, CTrvFile::modeRead);
      // Counts back from the end and so needs a file of at least 2440 bytes. Here 10000 - 2440 =
      // 7560, the start of record 189, and the read covers records 189 to 249.
      file.Seek(file.GetLength() - static_cast<LONG>(buffer.size()), CTrvFile::begin);
      benchmark::DoNotOptimize(file.Read(buffer.data(), static_cast<UINT>(buffer.size())));
    }
  }
  state.SetItemsProcessed(state.iterations() * kStocks);
}
BENCHMARK(RawReadLastDays)->Unit(benchmark::kMillisecond);

}  // namespace
