// The road of quote rows from a push to the screen: 1,000 price updates of a keyed grid by
// key, then a repaint of one page through the price and bid/ask cells, beside the same
// updates by row index repainted through plain text cells.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "config_store/config_data.h"
#include "list_page_for_benchmark.h"
#include "mfc/afxwin.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/grid_torvi_list.h"
#include "ui/grid/traits/grid_column_trait_bid_ask.h"
#include "win32/window_class.h"

namespace {

constexpr int kRows = 1000;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// The values serve both as column positions and as subitem indices, so their order must match the
// InsertColumnTrait calls. kColumns stays last because it bounds the loop that fills the cells.
enum Column { kSymbol, kBid, kAsk, kLast, kColumns };

std::vector<std::u16string> Keys() {
  std::vector<std::u16string> keys;
  for (int i = 0; i < kRows; ++i) {
    const std::string number = std::to_string(i);
    // Copying char by char widens correctly because the digits are ASCII. Row 7 gets SYM7, so no
    // two keys are equal.
    keys.push_back(u"SYM" + std::u16string(number.begin(), number.end()));
  }
  return keys;
}

struct QuoteGrid {
  explicit QuoteGrid(bool drawnCells) {
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
    parent.CreateEx(0, AfxRegisterWndClass(0), u"", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr);
    grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, kWidth, kHeight), &parent, 1);
    grid.InsertColumnTrait(kSymbol, u"Symbol", LVCFMT_LEFT, 100, kSymbol, CGridColumnTraitText::CreateInstance());
    CGridColumnTrait* bid = CGridColumnTraitText::CreateInstance();
    CGridColumnTrait* ask = CGridColumnTraitText::CreateInstance();
    CGridColumnTrait* last = CGridColumnTraitText::CreateInstance();
    if (drawnCells) {
      // The text traits made above have not been handed to the grid yet, so they are deleted here
      // before their pointers are reused.
      delete bid;
      delete ask;
      delete last;
      auto* bidAsk = CGridColumnTraitBidAsk::CreateInstance();
      bid = bidAsk;
      auto* askTrait = CGridColumnTraitBidAsk::CreateInstance();
      askTrait->SetBidAskMode(CGridColumnTraitBidAsk::ASK_MODE);
      ask = askTrait;
      auto* price = CGridColumnTraitPriceEx::CreateInstance();
      // The state depends on the row alone: rows 0, 1 and 2 give -1, 0 and 1, so neighbouring rows
      // show different states.
      price->SetGetPriceChangeState([](int nRow, int) { return nRow % 3 - 1; });
      last = price;
    }
    grid.InsertColumnTrait(kBid, u"Bid", LVCFMT_RIGHT, 100, kBid, bid);
    grid.InsertColumnTrait(kAsk, u"Ask", LVCFMT_RIGHT, 100, kAsk, ask);
    grid.InsertColumnTrait(kLast, u"Last", LVCFMT_RIGHT, 100, kLast, last);
    for (const std::u16string& key : keys) {
      // Appending at the current count puts keys[i] in row i, which lets the indexed benchmark
      // reach the same cells without a key.
      const int nRow = grid.InsertItem(grid.GetItemCount(), key.c_str());
      for (int nCol = kBid; nCol < kColumns; ++nCol) grid.SetItemText(nRow, nCol, u"100.00");
    }
    grid.EnsureVisible(kRows / 2, FALSE);
  }
  // Destroying the parent also destroys the grid's child window. This body runs before the member
  // destructors, so both C++ objects still exist while their windows go.
  ~QuoteGrid() { parent.DestroyWindow(); }

  std::vector<std::u16string> keys = Keys();
  CWnd parent;
  CGridTorviList grid;
};

// The tick must not be negative, since % would then give a negative index.
const char16_t* PriceText(int tick) {
  static const char16_t* prices[] = {u"312.40", u"312.60", u"312.20", u"313.00"};
  return prices[tick % 4];
}

void BM_KeyedUpdatesThenPagePaintThroughPriceCells(benchmark::State& state) {
  QuoteGrid quotes(true);
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  int tick = 0;
  for (auto _ : state) {
    for (const std::u16string& key : quotes.keys) {
      quotes.grid.SetItemText(key.c_str(), kLast, PriceText(++tick));
      // The tick was already raised for Last, so Bid sits one step further round the cycle: the
      // first row gets Last 312.60 and Bid 312.20.
      quotes.grid.SetItemText(key.c_str(), kBid, PriceText(tick + 1));
    }
    canvas.Paint(quotes.grid.m_hWnd);
  }
  // An item is one row, although each row takes two cell writes and the page's paint is in the
  // time too.
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_KeyedUpdatesThenPagePaintThroughPriceCells)->Unit(benchmark::kMicrosecond);

// The floor: the same updates by row index, painted through plain text cells.
void BM_IndexedUpdatesThenPagePaintThroughTextCells(benchmark::State& state) {
  QuoteGrid quotes(false);
  PageCanvasForBenchmark canvas(kWidth, kHeight);
  int tick = 0;
  for (auto _ : state) {
    for (int nRow = 0; nRow < kRows; ++nRow) {
      // The ticks run as in the keyed loop, so both benchmarks write the same texts to the same
      // cells.
      quotes.grid.SetItemText(nRow, kLast, PriceText(++tick));
      quotes.grid.SetItemText(nRow, kBid, PriceText(tick + 1));
    }
    canvas.Paint(quotes.grid.m_hWnd);
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_IndexedUpdatesThenPagePaintThroughTextCells)->Unit(benchmark::kMicrosecond);

}  // namespace
