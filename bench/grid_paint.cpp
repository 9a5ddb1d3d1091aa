// Repainting one page of a 20-column owner-data grid of 100,000 rows, as a pane's grid does
// after a burst of updates: through the grid's row and column traits, beside the bare list
// view with the same rows and columns and no traits.
#include <benchmark/benchmark.h>

#include "list_page_for_benchmark.h"
#include "mfc/afxwin.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/grid/grid_row_trait_xp.h"
#include "win32/window_class.h"

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 20;
constexpr int kWidth = 1600;
constexpr int kHeight = 600;
constexpr int kColumnWidth = 78;

class SampleGrid : public CGridListCtrlEx {
 public:
  bool OnDisplayCellText(int nRow, int nCol, CString& text) override {
    text = CString(SampleCellText(nRow, nCol).c_str());
    return true;
  }
};

void BM_GridPageThroughTraits(benchmark::State& state) {
  CWnd parent;
  parent.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr);
  SampleGrid grid;
  grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, kWidth, kHeight), &parent, 1);
  grid.SetDefaultRowTrait(CGridRowTraitXP::CreateInstance());
  grid.SetRowColor(RGB(0xE8, 0xF0, 0xFF), RGB(0xFF, 0xFF, 0xFF));
  for (int column = 0; column < kColumns; ++column) {
    auto* trait = CGridColumnTraitText::CreateInstance();
    if (column % 3 == 0) trait->SetRowColor(RGB(0xD0, 0x20, 0x20), static_cast<COLORREF>(-1));
    grid.InsertColumnTrait(column, u"Heading", column % 2 ? LVCFMT_RIGHT : LVCFMT_LEFT, kColumnWidth, column, trait);
  }
  grid.SetItemCount(kRows);
  grid.EnsureVisible(kRows / 2, FALSE);
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(grid.m_hWnd);
  state.SetItemsProcessed(state.iterations() * grid.GetCountPerPage() * kColumns);
  parent.DestroyWindow();
}
BENCHMARK(BM_GridPageThroughTraits);

// The floor: the same page of the list view without the grid.
void BM_BareListViewPage(benchmark::State& state) {
  BareListForBenchmark bare({kRows, kColumns, kColumnWidth, kWidth, kHeight});
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  for (auto _ : state) canvas.Paint(bare.list());
  state.SetItemsProcessed(state.iterations() * ListView_GetCountPerPage(bare.list()) * kColumns);
}
BENCHMARK(BM_BareListViewPage);

}  // namespace
