// What the list-painting benchmarks share: an owner-data report list under a parent, scrolled
// to the middle of its rows, and a memory DC that a list's page is painted into.

#ifndef BENCH_LIST_PAGE_FOR_BENCHMARK_H_
#define BENCH_LIST_PAGE_FOR_BENCHMARK_H_

#include <array>
#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

#include "win32/bitmap.h"
#include "win32/dc.h"
#include "win32/gdi_object.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/window.h"
#include "win32/window_class.h"

// The texts of the cells: prices, symbols, percentages, sides in two languages, quantities,
// states and times, by row and column.
inline const std::u16string& SampleCellText(int row, int column) {
  static const std::array<std::u16string, 8> samples = {u"12,345.67",    u"0700.HK",    u"-1.25%", u"Buy",
                                                        u"\u4e70\u5165", u"98,765,432", u"Filled", u"14:59:59"};
  return samples[static_cast<std::size_t>(row + column) % samples.size()];
}

struct ListShapeForBenchmark {
  int rows;
  int columns;
  int column_width;
  int width;
  int height;
};

// Odd columns are right-aligned, as number columns are.
inline HWND CreateBareListForBenchmark(HWND parent, const ListShapeForBenchmark& shape) {
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, 0, 0,
                              shape.width, shape.height, parent, nullptr, nullptr, nullptr);
  ListView_SetExtendedListViewStyleEx(list, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT,
                                      LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  for (int column = 0; column < shape.columns; ++column) {
    LVCOLUMNW info{};
    info.mask = LVCF_WIDTH | LVCF_FMT;
    info.cx = shape.column_width;
    info.fmt = column % 2 ? LVCFMT_RIGHT : LVCFMT_LEFT;
    ListView_InsertColumn(list, column, &info);
  }
  ListView_SetItemCountEx(list, shape.rows, 0);
  ListView_EnsureVisible(list, shape.rows / 2, FALSE);
  return list;
}

// The parent of a bare list: it answers the cells' texts from SampleCellText.
inline LRESULT CALLBACK BareListParentProcForBenchmark(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lparam)->code == LVN_GETDISPINFOW) {
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(lparam);
    if (info->item.mask & LVIF_TEXT) {
      info->item.pszText = const_cast<LPWSTR>(SampleCellText(info->item.iItem, info->item.iSubItem).c_str());
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// The baseline of the list benchmarks: a bare owner-data list of `shape` under a hidden parent
// that answers the sample texts; both go with it.
class BareListForBenchmark {
 public:
  explicit BareListForBenchmark(const ListShapeForBenchmark& shape) {
    static const bool registered = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = &BareListParentProcForBenchmark;
      wc.lpszClassName = u"BenchBareListParent";
      return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
    parent_ = CreateWindowExW(0, u"BenchBareListParent", u"", WS_POPUP, 0, 0, shape.width, shape.height, nullptr,
                              nullptr, nullptr, nullptr);
    list_ = CreateBareListForBenchmark(parent_, shape);
  }
  BareListForBenchmark(const BareListForBenchmark&) = delete;
  BareListForBenchmark& operator=(const BareListForBenchmark&) = delete;
  ~BareListForBenchmark() { DestroyWindow(parent_); }
  HWND list() const { return list_; }

 private:
  HWND parent_ = nullptr;
  HWND list_ = nullptr;
};

class PageCanvasForBenchmark {
 public:
  PageCanvasForBenchmark(int width, int height) {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(nullptr, width, height);
    old_bitmap_ = SelectObject(dc_, bitmap_);
  }
  PageCanvasForBenchmark(const PageCanvasForBenchmark&) = delete;
  PageCanvasForBenchmark& operator=(const PageCanvasForBenchmark&) = delete;
  ~PageCanvasForBenchmark() {
    SelectObject(dc_, old_bitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  void Paint(HWND list) { SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), 0); }
  HDC dc() const { return dc_; }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
};

// The floor of a list pane's page: the bare list of `shape`, scrolled to the middle, painted
// once an iteration.
inline void PaintBareListPagesForBenchmark(benchmark::State& state, const ListShapeForBenchmark& shape) {
  BareListForBenchmark bare(shape);
  PageCanvasForBenchmark canvas(shape.width, shape.height);
  for (auto _ : state) canvas.Paint(bare.list());
}

#endif  // BENCH_LIST_PAGE_FOR_BENCHMARK_H_
