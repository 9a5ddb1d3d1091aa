// Drawing grid text through GDI: the work of painting a quote board or order grid.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "win32/bitmap.h"
#include "win32/brush.h"
#include "win32/dc.h"
#include "win32/dc_draw.h"
#include "win32/font.h"
#include "win32/gdi_object.h"
#include "win32/text_draw.h"

namespace {

constexpr int kColumns = 30;
constexpr int kRows = 20;
constexpr int kCellWidth = 64;
constexpr int kCellHeight = 20;

// A memory DC over a bitmap the size of the grid, with the grid font selected.
class Grid {
 public:
  Grid() : dc_(CreateCompatibleDC(nullptr)) {
    bitmap_ = CreateCompatibleBitmap(nullptr, kColumns * kCellWidth, kRows * kCellHeight);
    old_bitmap_ = SelectObject(dc_, bitmap_);
    font_ = win32::CreatePointFont(90, u"Arial", dc_);
    old_font_ = SelectObject(dc_, font_);
    SetBkMode(dc_, TRANSPARENT);
    const char16_t* const samples[] = {u"12,345.67",    u"0700.HK",    u"-1.25%", u"Buy",
                                       u"\u4e70\u5165", u"98,765,432", u"Filled", u"2024-06-28 14:59:59"};
    for (int i = 0; i < kColumns * kRows; ++i) texts_.emplace_back(samples[i % 8]);
  }
  ~Grid() {
    SelectObject(dc_, old_font_);
    SelectObject(dc_, old_bitmap_);
    DeleteObject(font_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  HDC dc() const { return dc_; }
  const std::u16string& text(int i) const { return texts_[static_cast<size_t>(i)]; }

 private:
  HDC dc_;
  HBITMAP bitmap_;
  HFONT font_;
  HGDIOBJ old_bitmap_;
  HGDIOBJ old_font_;
  std::vector<std::u16string> texts_;
};

void BM_DrawTextGridCells(benchmark::State& state) {
  Grid grid;
  int cell = 0;
  for (auto _ : state) {
    const int column = cell % kColumns;
    const int row = (cell / kColumns) % kRows;
    RECT rect{column * kCellWidth, row * kCellHeight, (column + 1) * kCellWidth, (row + 1) * kCellHeight};
    const std::u16string& text = grid.text(cell % (kColumns * kRows));
    benchmark::DoNotOptimize(DrawTextW(grid.dc(), text.c_str(), static_cast<int>(text.size()), &rect,
                                       DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS));
    ++cell;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DrawTextGridCells);

void BM_FillRectAndTextOutGrid(benchmark::State& state) {
  Grid grid;
  const HBRUSH odd = CreateSolidBrush(RGB(0xBF, 0xBF, 0xBF));
  const HBRUSH even = CreateSolidBrush(RGB(0xE1, 0xE1, 0xE1));
  for (auto _ : state) {
    for (int row = 0; row < kRows; ++row)
      for (int column = 0; column < kColumns; ++column) {
        const RECT rect{column * kCellWidth, row * kCellHeight, (column + 1) * kCellWidth, (row + 1) * kCellHeight};
        FillRect(grid.dc(), &rect, row % 2 ? odd : even);
        const std::u16string& text = grid.text(row * kColumns + column);
        TextOutW(grid.dc(), rect.left + 2, rect.top + 3, text.c_str(), static_cast<int>(text.size()));
      }
  }
  state.SetItemsProcessed(state.iterations() * kRows * kColumns);
  DeleteObject(odd);
  DeleteObject(even);
}
BENCHMARK(BM_FillRectAndTextOutGrid);

void BM_MeasureCellText(benchmark::State& state) {
  Grid grid;
  int cell = 0;
  for (auto _ : state) {
    const std::u16string& text = grid.text(cell++ % (kColumns * kRows));
    SIZE size;
    benchmark::DoNotOptimize(GetTextExtentPoint32W(grid.dc(), text.c_str(), static_cast<int>(text.size()), &size));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MeasureCellText);

}  // namespace
