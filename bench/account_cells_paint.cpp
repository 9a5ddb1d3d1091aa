// Painting the account library's drawn cells into a memory DC, each against the same list
// with plain text traits in the same run (the target: within twice the plain list): a page
// of 40 position rows with their market price and profit and loss cells, and the 22-row
// margin value sheet with its name and three value columns.
#include <string>

#include <benchmark/benchmark.h>

#include "account/account_status_cells.h"
#include "account/market_price_cell.h"
#include "account/property_value_cells.h"
#include "list_page_for_benchmark.h"
#include "mfc/afxwin.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "win32/message_queue.h"

namespace {

// Times the repaint of a filled grid list, each drawn-cell page paired with a text-trait page of
// equal rows, columns, widths and texts, so the gap between a pair comes from the traits. Each
// benchmark builds a GridPage, adds its columns, fills it and then runs it. That order matters:
// Fill writes into columns that must already exist, and only the painting in Run is timed.
constexpr int kWidth = 1200;
constexpr int kHeight = 900;

// Rows 0, 3, 6 and so on give 1 and the rest -1, so 8 of the sheet's 22 rows take one sign and 14
// the other.
int ValueColour(unsigned row, int, int*, void*) { return row % 3 == 0 ? 1 : -1; }

// A hidden parent with one grid list of `columns` columns and `rows` rows of texts.
class GridPage {
 public:
  // `columns` must equal the number of AddColumn calls that follow, since Fill and the item count
  // rely on it; the hidden label column is not counted.
  GridPage(int rows, int columns) {
    parent_.CreateEx(0, AfxRegisterWndClass(0), u"bench", WS_POPUP, CRect(0, 0, kWidth, kHeight), nullptr, 0);
    grid_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, kWidth, kHeight), &parent_, 1);
    grid_.InsertHiddenLabelColumn();
    rows_ = rows;
    columns_ = columns;
  }
  // Runs before the members are destroyed, so the child grid's window goes down with its parent
  // while both C++ objects still exist.
  ~GridPage() { parent_.DestroyWindow(); }
  void AddColumn(CGridColumnTrait* trait, int width) {
    // The hidden label column holds index 0, so the first trait added lands at 1, matching the
    // numbering in the text functions.
    const int column = grid_.GetColumnCount();
    grid_.InsertColumnTrait(column, u"", LVCFMT_LEFT, width, column, trait);
  }
  void Fill(const std::function<CString(int, int)>& text) {
    for (int row = 0; row < rows_; ++row) {
      grid_.InsertItem(row, u"");
      for (int column = 1; column <= columns_; ++column) grid_.SetItemText(row, column, text(row, column));
    }
    // Messages queued by the setup are drained here, or they would still be pending when timing
    // starts.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  void Run(benchmark::State& state) {
    PageCanvasForBenchmark canvas(kWidth, kHeight);
    for (auto _ : state) canvas.Paint(grid_.m_hWnd);
    // An item is one cell: a 40 by 3 page counts 120 per paint.
    state.SetItemsProcessed(state.iterations() * rows_ * columns_);
  }

 private:
  CWnd parent_;
  CGridListCtrlEx grid_;
  int rows_ = 0;
  int columns_ = 0;
};

CString PositionText(int row, int column) {
  switch (column) {
    case 1:
      return row % 2 ? u"HSIZ4" : u"MHIZ4";
    case 2:
      return CString((std::to_string(21345 + row) + ".25").c_str());
    default:
      return row % 2 ? u"-1,830.50" : u"12,250.00";
  }
}

CString SheetText(int row, int column) {
  if (column == 1) return u"Margin call";
  if (row == 0) return u"HKFE";
  return CString((std::to_string(row * 1000 + column) + ".75").c_str());
}

void BM_PositionPageWithMarketAndProfitCells(benchmark::State& state) {
  GridPage page(40, 3);
  page.AddColumn(CGridColumnTraitText::CreateInstance(), 120);
  // For column -1 the callback gives 1 or 2 by row parity, otherwise the price that PositionText
  // writes: row 4 gives 21349.25 in both.
  page.AddColumn(CreateMarketCellTrait(
                     [](int row, int column, double* value) {
                       *value = column == -1 ? 1 + row % 2 : 21345.25 + row;
                       return row % 3;
                     },
                     nullptr, nullptr, nullptr),
                 120);
  // Returns 1 for odd rows, the ones whose text is the negative amount, and leaves the double
  // unset.
  page.AddColumn(new CGridColumnTraitPositionPLCell([](int row, int, double*) { return row % 2; }), 120);
  page.Fill(&PositionText);
  page.Run(state);
}
BENCHMARK(BM_PositionPageWithMarketAndProfitCells)->Unit(benchmark::kMillisecond);

void BM_PositionPageWithPlainTexts(benchmark::State& state) {
  GridPage page(40, 3);
  for (int column = 0; column < 3; ++column) page.AddColumn(CGridColumnTraitText::CreateInstance(), 120);
  page.Fill(&PositionText);
  page.Run(state);
}
BENCHMARK(BM_PositionPageWithPlainTexts)->Unit(benchmark::kMillisecond);

void BM_MarginValueSheet(benchmark::State& state) {
  GridPage page(22, 4);
  page.AddColumn(new CGridColumnTraitProperty(0), 150);
  for (int column = 0; column < 3; ++column) page.AddColumn(new CGridColumnTraitValue(nullptr, &ValueColour), 150);
  page.Fill(&SheetText);
  page.Run(state);
}
BENCHMARK(BM_MarginValueSheet)->Unit(benchmark::kMillisecond);

void BM_MarginValueSheetWithPlainTexts(benchmark::State& state) {
  GridPage page(22, 4);
  for (int column = 0; column < 4; ++column) page.AddColumn(CGridColumnTraitText::CreateInstance(), 150);
  page.Fill(&SheetText);
  page.Run(state);
}
BENCHMARK(BM_MarginValueSheetWithPlainTexts)->Unit(benchmark::kMillisecond);

}  // namespace
