// 100,000 bars (6.4 MB) through CTrvArchive, beside raw reads and writes of the same bytes
// through the file API:
//   - as a record array (CTrvArray::Serialize), which moves whole buffers straight between
//     the array and the file, against one raw call;
//   - one bar at a time through the archive's 4 KB buffer, as the loaders read records,
//     against raw calls of 4 KB blocks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "trend_lib/base/trv_archive.h"
#include "trend_lib/base/trv_array.h"
#include "trend_lib/base/trv_file.h"
#include "trend_lib/data/records.h"
#include "win32/code_page.h"
#include "win32/file.h"
#include "win32/path_map.h"

namespace {

constexpr int kBars = 100000;
constexpr DWORD kBlock = 4096;
constexpr int64_t kBytes = kBars * static_cast<int64_t>(sizeof(kdata_t));

using Bars = CTrvArray<kdata_t, kdata_t&>;

const std::u16string& FilePath() {
  static const std::u16string path = win32::Utf8ToUtf16(
      win32::TempFolder() + "/trend_archive_bench_" + std::to_string(getpid()) + ".bin");
  return path;
}

void FillBars(Bars& bars) {
  bars.SetSize(kBars);
  for (int i = 0; i < kBars; ++i) {
    bars[i].date = 20050101 + static_cast<DWORD>(i);
    bars[i].close = static_cast<float>(i);
  }
}

HANDLE OpenRaw(bool write) {
  return CreateFileW(FilePath().c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, nullptr,
                     write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

void StoreArray(Bars& bars) {
  CTrvFile file;
  file.Open(FilePath().c_str(), CTrvFile::modeCreate | CTrvFile::modeWrite);
  CTrvArchive ar(&file, CTrvArchive::store);
  bars.Serialize(ar);
  ar.Close();
}

void BM_ArchiveStoreArray(benchmark::State& state) {
  Bars bars;
  FillBars(bars);
  for (auto _ : state) StoreArray(bars);
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ArchiveStoreArray);

void BM_RawWriteWhole(benchmark::State& state) {
  Bars bars;
  FillBars(bars);
  for (auto _ : state) {
    const HANDLE file = OpenRaw(true);
    DWORD written = 0;
    WriteFile(file, bars.GetData(), static_cast<DWORD>(kBytes), &written, nullptr);
    CloseHandle(file);
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_RawWriteWhole);

void BM_ArchiveLoadArray(benchmark::State& state) {
  Bars bars;
  FillBars(bars);
  StoreArray(bars);
  for (auto _ : state) {
    CTrvFile file;
    file.Open(FilePath().c_str(), CTrvFile::modeRead);
    CTrvArchive ar(&file, CTrvArchive::load);
    bars.Serialize(ar);
    benchmark::DoNotOptimize(bars.GetData());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ArchiveLoadArray);

void BM_RawReadWhole(benchmark::State& state) {
  Bars bars;
  FillBars(bars);
  StoreArray(bars);
  for (auto _ : state) {
    const HANDLE file = OpenRaw(false);
    DWORD read = 0;
    SetFilePointer(file, 6, nullptr, FILE_BEGIN);  // behind the stored count
    ReadFile(file, bars.GetData(), static_cast<DWORD>(kBytes), &read, nullptr);
    CloseHandle(file);
    benchmark::DoNotOptimize(bars.GetData());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_RawReadWhole);

void BM_ArchiveWriteBarByBar(benchmark::State& state) {
  Bars bars;
  FillBars(bars);
  for (auto _ : state) {
    CTrvFile file;
    file.Open(FilePath().c_str(), CTrvFile::modeCreate | CTrvFile::modeWrite);
    CTrvArchive ar(&file, CTrvArchive::store);
    for (int i = 0; i < kBars; ++i) ar.Write(&bars[i], sizeof(kdata_t));
    ar.Close();
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ArchiveWriteBarByBar);

void BM_RawWriteBlocks(benchmark::State& state) {
  Bars bars;
  FillBars(bars);
  std::vector<char> block(kBlock);
  for (auto _ : state) {
    const HANDLE file = OpenRaw(true);
    const char* bytes = reinterpret_cast<const char*>(bars.GetData());
    for (int64_t done = 0; done < kBytes; done += kBlock) {
      const DWORD size = static_cast<DWORD>(std::min<int64_t>(kBlock, kBytes - done));
      std::memcpy(block.data(), bytes + done, size);
      DWORD written = 0;
      WriteFile(file, block.data(), size, &written, nullptr);
    }
    CloseHandle(file);
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_RawWriteBlocks);

void BM_ArchiveReadBarByBar(benchmark::State& state) {
  Bars bars;
  FillBars(bars);
  StoreArray(bars);
  for (auto _ : state) {
    CTrvFile file;
    file.Open(FilePath().c_str(), CTrvFile::modeRead);
    CTrvArchive ar(&file, CTrvArchive::load);
    ar.ReadCount();
    for (int i = 0; i < kBars; ++i) ar.Read(&bars[i], sizeof(kdata_t));
    benchmark::DoNotOptimize(bars.GetData());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_ArchiveReadBarByBar);

void BM_RawReadBlocks(benchmark::State& state) {
  Bars bars;
  FillBars(bars);
  StoreArray(bars);
  std::vector<char> block(kBlock);
  for (auto _ : state) {
    const HANDLE file = OpenRaw(false);
    SetFilePointer(file, 6, nullptr, FILE_BEGIN);
    char* bytes = reinterpret_cast<char*>(bars.GetData());
    for (int64_t done = 0; done < kBytes; done += kBlock) {
      DWORD read = 0;
      ReadFile(file, block.data(), kBlock, &read, nullptr);
      std::memcpy(bytes + done, block.data(), std::min<int64_t>(read, kBytes - done));
    }
    CloseHandle(file);
    benchmark::DoNotOptimize(bars.GetData());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}
BENCHMARK(BM_RawReadBlocks);

// The file goes when the program ends, whichever benchmarks ran.
const struct RemoveAtExit {
  ~RemoveAtExit() { DeleteFileW(FilePath().c_str()); }
} g_removeAtExit;

}  // namespace
