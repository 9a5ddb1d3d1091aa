// Solid fills through GDI, as a pane paints its background and a list its cells, each beside a
// memset of the same bytes of the same picture in the same iterations: the counter
// fill_over_memset is the fill's time over the memset's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>

#include "win32/bitmap.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/gdi_object.h"
#include "win32/text_draw.h"

namespace {

constexpr int kPaneWidth = 1024;
constexpr int kPaneHeight = 640;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 20;

using Clock = std::chrono::steady_clock;

// A memory DC over a top-down 32-bit DIB section the size of a pane.
class Pane {
 public:
  Pane() : dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kPaneWidth;
    info.bmiHeader.biHeight = -kPaneHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0);
    previous_ = SelectObject(dc_, bitmap_);
  }
  ~Pane() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
    DeleteObject(bitmap_);
  }
  Pane(const Pane&) = delete;
  Pane& operator=(const Pane&) = delete;

  HDC dc() const { return dc_; }
  unsigned char* bits() const { return static_cast<unsigned char*>(bits_); }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  void* bits_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// Colour 0 is one whose bytes differ, colour 1 white (one byte four times over).
COLORREF ColourOf(const benchmark::State& state) { return state.range(0) ? RGB(255, 255, 255) : RGB(0x2B, 0x57, 0x9A); }

// Runs `fill` and then a memset of the pane's bytes each iteration, timing the fill alone as
// the iteration and reporting the two times' ratio.
template <class FillPane>
void AgainstMemset(benchmark::State& state, const Pane& pane, FillPane fill_pane) {
  const std::size_t bytes = static_cast<std::size_t>(kPaneWidth) * kPaneHeight * sizeof(std::uint32_t);
  Clock::duration filling{};
  Clock::duration setting{};
  int round = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    fill_pane();
    benchmark::ClobberMemory();
    const Clock::time_point filled = Clock::now();
    std::memset(pane.bits(), ++round & 0xFF, bytes);
    benchmark::ClobberMemory();
    const Clock::time_point set = Clock::now();
    filling += filled - start;
    setting += set - filled;
    state.SetIterationTime(std::chrono::duration<double>(filled - start).count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
  if (setting.count() > 0)
    state.counters["fill_over_memset"] =
        std::chrono::duration<double>(filling) / std::chrono::duration<double>(setting);
}

// One FillRect over the whole pane, as a pane erases its background.
void BM_FillRectPane(benchmark::State& state) {
  Pane pane;
  const HBRUSH brush = CreateSolidBrush(ColourOf(state));
  const RECT all{0, 0, kPaneWidth, kPaneHeight};
  AgainstMemset(state, pane, [&] { FillRect(pane.dc(), &all, brush); });
  DeleteObject(brush);
}
BENCHMARK(BM_FillRectPane)->Arg(0)->Arg(1)->UseManualTime();

// The pane in list cells, each an opaque ExtTextOut without text (CDC::FillSolidRect).
void BM_FillSolidCells(benchmark::State& state) {
  Pane pane;
  const COLORREF colour = ColourOf(state);
  SetBkColor(pane.dc(), colour);
  AgainstMemset(state, pane, [&] {
    for (int top = 0; top < kPaneHeight; top += kCellHeight)
      for (int left = 0; left < kPaneWidth; left += kCellWidth) {
        const RECT cell{left, top, left + kCellWidth, top + kCellHeight};
        ExtTextOutW(pane.dc(), 0, 0, ETO_OPAQUE, &cell, nullptr, 0, nullptr);
      }
  });
}
BENCHMARK(BM_FillSolidCells)->Arg(0)->Arg(1)->UseManualTime();

}  // namespace
