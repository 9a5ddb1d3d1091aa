// Repainting one page of a 20-column owner-data grid of 100,000 rows, as a pane's grid does
// after a burst of updates: through the grid's row and column traits, beside the bare list
// view with the same rows and columns and no traits.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "mfc/afxwin.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "win32/bitmap.h"
#include "win32/dc.h"
#include "win32/listview.h"
#include "win32/window.h"
#include "win32/window_class.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 20;
constexpr int kWidth = 1600;
constexpr int kHeight = 600;
constexpr int kColumnWidth = 78;

const std::array<std::u16string, 8> kSamples = {u"12,345.67", u"0700.HK", u"-1.25%",   u"Buy",
                                                u"\u4e70\u5165", u"98,765,432", u"Filled",
                                                u"14:59:59"};

const std::u16string& Sample(int row, int column) {
  return kSamples[static_cast<size_t>(row + column) % kSamples.size()];
}

class SampleGrid : public CGridListCtrlEx {
 public:
  bool OnDisplayCellText(int nRow, int nCol, CString& text) override {
    text = CString(Sample(nRow, nCol).c_str());
    return true;
  }
};

// A memory DC the page is painted into.
class PageCanvas {
 public:
  PageCanvas() {
    dc_ = CreateCompatibleDC(nullptr);
    bitmap_ = CreateCompatibleBitmap(nullptr, kWidth, kHeight);
    old_bitmap_ = SelectObject(dc_, bitmap_);
  }
  ~PageCanvas() {
    SelectObject(dc_, old_bitmap_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  void Paint(HWND list) { SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc_), 0); }

 private:
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
};

void BM_GridPageThroughTraits(benchmark::State& state) {
  CWnd parent;
  parent.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP, 0, 0, kWidth, kHeight, nullptr,
                  nullptr);
  SampleGrid grid;
  grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, kWidth, kHeight),
              &parent, 1);
  grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  grid.SetRowColor(RGB(0xE8, 0xF0, 0xFF), RGB(0xFF, 0xFF, 0xFF));
  for (int column = 0; column < kColumns; ++column) {
    auto* trait = CGridColumnTraitText::CreateInstance();
    if (column % 3 == 0) trait->SetRowColor(RGB(0xD0, 0x20, 0x20), static_cast<COLORREF>(-1));
    grid.InsertColumnTrait(column, u"Heading", column % 2 ? LVCFMT_RIGHT : LVCFMT_LEFT,
                           kColumnWidth, column, trait);
  }
  grid.SetItemCount(kRows);
  grid.EnsureVisible(kRows / 2, FALSE);
  PageCanvas canvas;
  for (auto _ : state) canvas.Paint(grid.m_hWnd);
  state.SetItemsProcessed(state.iterations() * grid.GetCountPerPage() * kColumns);
  parent.DestroyWindow();
}
BENCHMARK(BM_GridPageThroughTraits);

LRESULT CALLBACK BareParentProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lparam)->code == LVN_GETDISPINFOW) {
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(lparam);
    if (info->item.mask & LVIF_TEXT) {
      info->item.pszText = const_cast<LPWSTR>(Sample(info->item.iItem, info->item.iSubItem).c_str());
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

// The floor: the same page of the list view without the grid.
void BM_BareListViewPage(benchmark::State& state) {
  static const bool registered = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &BareParentProc;
    wc.lpszClassName = u"BenchGridBareParent";
    return RegisterClassW(&wc) != 0;
  }();
  (void)registered;
  HWND parent = CreateWindowExW(0, u"BenchGridBareParent", u"", WS_POPUP, 0, 0, kWidth, kHeight,
                                nullptr, nullptr, nullptr, nullptr);
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, u"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA,
                              0, 0, kWidth, kHeight, parent, nullptr, nullptr, nullptr);
  ListView_SetExtendedListViewStyleEx(list, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT,
                                      LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
  for (int column = 0; column < kColumns; ++column) {
    LVCOLUMNW info{};
    info.mask = LVCF_WIDTH | LVCF_FMT;
    info.cx = kColumnWidth;
    info.fmt = column % 2 ? LVCFMT_RIGHT : LVCFMT_LEFT;
    ListView_InsertColumn(list, column, &info);
  }
  ListView_SetItemCountEx(list, kRows, 0);
  ListView_EnsureVisible(list, kRows / 2, FALSE);
  PageCanvas canvas;
  for (auto _ : state) canvas.Paint(list);
  state.SetItemsProcessed(state.iterations() * ListView_GetCountPerPage(list) * kColumns);
  DestroyWindow(parent);
}
BENCHMARK(BM_BareListViewPage);

}  // namespace
