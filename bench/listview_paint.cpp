// Repainting the visible page of an owner-data list view of 100,000 rows, as a pane's grid
// repaints after a burst of price updates: with custom draw colouring every cell, without
// it, and the same texts drawn straight through GDI for the floor.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "list_page_for_benchmark.h"
#include "win32/bitmap.h"
#include "win32/dc.h"
#include "win32/font.h"
#include "win32/gdi_object.h"
#include "win32/listview.h"
#include "win32/message_queue.h"
#include "win32/text_draw.h"
#include "win32/window.h"
#include "win32/window_class.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 10;
constexpr int kWidth = 900;
constexpr int kHeight = 600;
// Ten columns of 88 take 880 of the 900 pixels, so no column falls outside the page.
constexpr int kColumnWidth = 88;

// ParentProc reads this at each custom draw notification, so a benchmark sets it before it paints.
bool g_custom_draw = true;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message != WM_NOTIFY) return DefWindowProcW(window, message, wparam, lparam);
  auto* header = reinterpret_cast<NMHDR*>(lparam);
  if (header->code == LVN_GETDISPINFOW) {
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(lparam);
    if (info->item.mask & LVIF_TEXT) {
      const std::u16string& text = SampleCellText(info->item.iItem, info->item.iSubItem);
      // The text lives in a static array, so the pointer stays valid after this handler returns.
      info->item.pszText = const_cast<LPWSTR>(text.c_str());
    }
    return 0;
  }
  if (header->code == NM_CUSTOMDRAW && g_custom_draw) {
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lparam);
    switch (draw->nmcd.dwDrawStage) {
      case CDDS_PREPAINT:
        // Each stage's answer asks for the next one: without this value no row stage would arrive,
        // and without the row's answer no cell stage.
        return CDRF_NOTIFYITEMDRAW;
      case CDDS_ITEMPREPAINT:
        draw->clrTextBk = draw->nmcd.dwItemSpec % 2 ? RGB(0xE8, 0xF0, 0xFF) : CLR_DEFAULT;
        return CDRF_NOTIFYSUBITEMDRAW;
      case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        // Columns 0, 3, 6 and 9 turn red. The others are set back to the default, so a colour does
        // not carry over from the cell before.
        draw->clrText = draw->iSubItem % 3 == 0 ? RGB(0xD0, 0x20, 0x20) : CLR_DEFAULT;
        return CDRF_NEWFONT;
      default:
        return CDRF_DODEFAULT;
    }
  }
  // Zero equals CDRF_DODEFAULT, so with the flag off the list draws by itself and sends no row or
  // cell stages.
  return 0;
}

// A hidden parent with an owner-data report list and a memory DC to paint the list into.
class Page {
 public:
  Page() : canvas_(kWidth, kHeight) {
    // A class name can be registered only once in a process, so the static makes later pages reuse
    // the first registration.
    static const bool registered = [] {
      WNDCLASSW wc{};
      wc.lpfnWndProc = &ParentProc;
      wc.lpszClassName = u"BenchListParent";
      return RegisterClassW(&wc) != 0;
    }();
    (void)registered;
    parent_ = CreateWindowExW(0, u"BenchListParent", u"", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr, nullptr,
                              nullptr);
    list_ = CreateBareListForBenchmark(parent_, {kRows, kColumns, kColumnWidth, kWidth, kHeight});
  }
  // The list is a child window and goes with its parent; the canvas is released afterwards, as a
  // member.
  ~Page() { DestroyWindow(parent_); }
  void Paint() { canvas_.Paint(list_); }
  // This counts only the rows that fit whole, so a row cut off at the bottom is painted but not
  // counted as items.
  int RowsShown() const { return ListView_GetCountPerPage(list_); }
  HDC dc() const { return canvas_.dc(); }
  HWND list() const { return list_; }

 private:
  PageCanvasForBenchmark canvas_;
  HWND parent_ = nullptr;
  HWND list_ = nullptr;
};

void BM_ListViewPageWithCustomDraw(benchmark::State& state) {
  g_custom_draw = true;
  Page page;
  for (auto _ : state) page.Paint();
  state.SetItemsProcessed(state.iterations() * page.RowsShown() * kColumns);
}
BENCHMARK(BM_ListViewPageWithCustomDraw);

void BM_ListViewPageWithoutCustomDraw(benchmark::State& state) {
  g_custom_draw = false;
  Page page;
  for (auto _ : state) page.Paint();
  state.SetItemsProcessed(state.iterations() * page.RowsShown() * kColumns);
}
BENCHMARK(BM_ListViewPageWithoutCustomDraw);

// The same cells drawn straight into the DC: what the list view's own work adds to.
void BM_SameCellsThroughGdiAlone(benchmark::State& state) {
  Page page;
  HDC dc = page.dc();
  const int rows = page.RowsShown();
  // WM_GETFONT returns null when the control uses the system font; the next line then falls back
  // to a stock font.
  const auto font = reinterpret_cast<HFONT>(SendMessageW(page.list(), WM_GETFONT, 0, 0));
  HGDIOBJ old_font = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  for (auto _ : state) {
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        // Rows count from 0 here while the list is scrolled to its middle, but the texts repeat
        // every eight steps of row plus column, so the mix is alike.
        const std::u16string& text = SampleCellText(row, column);
        // Each cell is inset by 6 pixels on both sides: row 0, column 1 spans 94 to 170 across and
        // 24 to 41 down.
        RECT cell{column * kColumnWidth + 6, 24 + row * 17, (column + 1) * kColumnWidth - 6, 24 + (row + 1) * 17};
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &cell,
                  DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
      }
    }
  }
  // The old font goes back before the page's destructor deletes the DC.
  SelectObject(dc, old_font);
  state.SetItemsProcessed(state.iterations() * rows * kColumns);
}
BENCHMARK(BM_SameCellsThroughGdiAlone);

}  // namespace
