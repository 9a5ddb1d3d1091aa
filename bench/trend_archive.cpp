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
  static const std::u16string path =
      win32::Utf8ToUtf16(win32::TempFolder() + "/trend_archive_bench_" + std::to_string(getpid()) + ".bin");
  return path;
}

void FillBars(Bars& bars) {
  bars.SetSize(kBars);
  for (int i = 0; i < kBars; ++i) {
    bars[i].date = 20050101 + static_cast<DWORD>(i);
    bars[i].close = static_cast<float>(i);
  }
}

void StoreArray(Bars& bars) {
  CTrvFile file;
  file.Open(FilePath().c_str(), CTrvFile::modeCreate | CTrvFile::modeWrite);
  CTrvArchive ar(&file, CTrvArchive::store);
  bars.Serialize(ar);
  ar.Close();
}

// Each iteration opens the file, lets `move` carry the bars, and closes it. Reading runs over
// the file StoreArray wrote.
template <typename Move>
void ThroughArchive(benchmark::State& state, bool write, Move move) {
  Bars bars;
  FillBars(bars);
  if (!write) StoreArray(bars);
  for (auto _ : state) {
    CTrvFile file;
    file.Open(FilePath().c_str(), write ? CTrvFile::modeCreate | CTrvFile::modeWrite : CTrvFile::modeRead);
    CTrvArchive ar(&file, write ? CTrvArchive::store : CTrvArchive::load);
    move(ar, bars);
    ar.Close();
    benchmark::DoNotOptimize(bars.GetData());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}

template <typename Move>
void ThroughFileApi(benchmark::State& state, bool write, Move move) {
  Bars bars;
  FillBars(bars);
  if (!write) StoreArray(bars);
  for (auto _ : state) {
    const HANDLE file = CreateFileW(FilePath().c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // Reads start behind the stored count, at the first bar.
    if (!write) SetFilePointer(file, 6, nullptr, FILE_BEGIN);
    move(file, reinterpret_cast<char*>(bars.GetData()));
    CloseHandle(file);
    benchmark::DoNotOptimize(bars.GetData());
  }
  state.SetBytesProcessed(state.iterations() * kBytes);
}

void BM_ArchiveStoreArray(benchmark::State& state) {
  ThroughArchive(state, true, [](CTrvArchive& ar, Bars& bars) { bars.Serialize(ar); });
}
BENCHMARK(BM_ArchiveStoreArray);

void BM_RawWriteWhole(benchmark::State& state) {
  ThroughFileApi(state, true, [](HANDLE file, char* bytes) {
    DWORD written = 0;
    WriteFile(file, bytes, static_cast<DWORD>(kBytes), &written, nullptr);
  });
}
BENCHMARK(BM_RawWriteWhole);

void BM_ArchiveLoadArray(benchmark::State& state) {
  ThroughArchive(state, false, [](CTrvArchive& ar, Bars& bars) { bars.Serialize(ar); });
}
BENCHMARK(BM_ArchiveLoadArray);

void BM_RawReadWhole(benchmark::State& state) {
  ThroughFileApi(state, false, [](HANDLE file, char* bytes) {
    DWORD read = 0;
    ReadFile(file, bytes, static_cast<DWORD>(kBytes), &read, nullptr);
  });
}
BENCHMARK(BM_RawReadWhole);

void BM_ArchiveWriteBarByBar(benchmark::State& state) {
  ThroughArchive(state, true, [](CTrvArchive& ar, Bars& bars) {
    for (int i = 0; i < kBars; ++i) ar.Write(&bars[i], sizeof(kdata_t));
  });
}
BENCHMARK(BM_ArchiveWriteBarByBar);

void BM_RawWriteBlocks(benchmark::State& state) {
  std::vector<char> block(kBlock);
  ThroughFileApi(state, true, [&block](HANDLE file, char* bytes) {
    for (int64_t done = 0; done < kBytes; done += kBlock) {
      const DWORD size = static_cast<DWORD>(std::min<int64_t>(kBlock, kBytes - done));
      std::memcpy(block.data(), bytes + done, size);
      DWORD written = 0;
      WriteFile(file, block.data(), size, &written, nullptr);
    }
  });
}
BENCHMARK(BM_RawWriteBlocks);

void BM_ArchiveReadBarByBar(benchmark::State& state) {
  ThroughArchive(state, false, [](CTrvArchive& ar, Bars& bars) {
    ar.ReadCount();
    for (int i = 0; i < kBars; ++i) ar.Read(&bars[i], sizeof(kdata_t));
  });
}
BENCHMARK(BM_ArchiveReadBarByBar);

void BM_RawReadBlocks(benchmark::State& state) {
  std::vector<char> block(kBlock);
  ThroughFileApi(state, false, [&block](HANDLE file, char* bytes) {
    for (int64_t done = 0; done < kBytes; done += kBlock) {
      DWORD read = 0;
      ReadFile(file, block.data(), kBlock, &read, nullptr);
      std::memcpy(bytes + done, block.data(), std::min<int64_t>(read, kBytes - done));
    }
  });
}
BENCHMARK(BM_RawReadBlocks);

// The file goes when the program ends, whichever benchmarks ran.
const struct RemoveAtExit {
  ~RemoveAtExit() { DeleteFileW(FilePath().c_str()); }
} g_removeAtExit;

}  // namespace
