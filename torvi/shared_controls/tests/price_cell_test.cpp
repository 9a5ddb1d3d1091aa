// The price cell of the order lists, painted and clicked with the price sub-menu preference
// on and off: its side colours, the centred whole price, the column its painting asks
// about, and the pick-list it opens (or does not) beside the cell.
#include <gtest/gtest.h>

#include <cstring>

#include "common_api/comm_data.h"
#include "config_store/config_data.h"
#include "order_cells_fixture.h"
#include "shared_controls/order_cell_messages.h"
#include "ui/widgets/list_popup.h"

namespace shared_controls_test {
namespace {

class PriceCellTest : public OrderCellsTest {
 protected:
  void SetUp() override {
    OrderCellsTest::SetUp();
    // The details are in place before any click, and the two symbols differ in their flags.
    AddSymbol("HSIZ4", "0000");
    AddSymbol("HSIZ4-F5", "0100");
  }
  void TearDown() override {
    // "NODETAIL" is never added, but a test clicks a row that asks for it, so it is handled along
    // with the others.
    for (const char* symbol : {"HSIZ4", "HSIZ4-F5", "NODETAIL"}) {
      CCommData::GetInstance()->UpdateSymbolDetailCache(symbol);
    }
    OrderCellsTest::TearDown();
  }
  static void AddSymbol(const char* symbol, const char* flags) {
    // The zeroed record keeps each copied string terminated, even one cut off at size - 1.
    SymbolCache::Record record{};
    std::strncpy(record.Symbol, symbol, sizeof(record.Symbol) - 1);
    std::strncpy(record.StatusFlag, flags, sizeof(record.StatusFlag) - 1);
    std::strncpy(record.Exchange, "HKF", sizeof(record.Exchange) - 1);
    CCommData::GetInstance()->AddToSymbolDetailTempMap(symbol, &record);
  }
  // Gives an empty vector when no list has been created, so tests can compare rows without a null
  // check of their own.
  std::vector<CString> PickRows() {
    std::vector<CString> rows;
    CListPopup* list = price_->GetPickList();
    for (int i = 0; list != nullptr && i < list->GetRowCount(); ++i) {
      rows.push_back(list->GetRowText(i));
    }
    return rows;
  }
  bool PickListShown() { return price_->GetPickList() != nullptr && price_->GetPickList()->IsWindowVisible(); }
};

TEST_F(PriceCellTest, WithThePreferenceOffItIsAPlainPriceCell) {
  // The preference works in reverse: 1 keeps the pick-list away and the fixture's 0 allows it. It
  // is set before Build so that the first painting already sees it.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(1);
  OrderRowForTesting sell;
  sell.side = 1;
  Build({OrderRowForTesting{}, sell});
  const auto image = Render();
  EXPECT_EQ(CellFill(image, 0, kPrice), grid_.GetBkColor());
  EXPECT_EQ(CellFill(image, 1, kPrice), grid_.GetBkColor());
  EXPECT_GT(InkIn(image, CellInWindow(0, kPrice)), 0);
  // The grid has been painted by now, so an empty record means that the plain cell never asks for
  // the side.
  EXPECT_TRUE(side_calls_.empty());
  ClickCell(0, kPrice);
  EXPECT_FALSE(PickListShown());
  // Asks for the editor directly as well, because a refusal tied only to the mouse click would
  // still let this path open one.
  EXPECT_EQ(grid_.EditCell(0, kPrice), nullptr);
  EXPECT_TRUE(Messages(WM_GRID_CELL_EDIT_BEGIN).empty());
}

TEST_F(PriceCellTest, SidesFillTheCellAndAWholePriceIsCentred) {
  OrderRowForTesting buy;
  buy.price = u"100";
  OrderRowForTesting sell;
  sell.side = 1;
  OrderRowForTesting none;
  // -1 means the row has no side, and its cell keeps the grid's own background.
  none.side = -1;
  Build({buy, sell, none});
  const auto image = Render();
  EXPECT_EQ(CellFill(image, 0, kPrice), RGB(153, 204, 255));
  EXPECT_EQ(CellFill(image, 1, kPrice), RGB(255, 192, 203));
  EXPECT_EQ(CellFill(image, 2, kPrice), grid_.GetBkColor());
  // The ink of "100" lies as far from the cell's left edge as from its right edge.
  const CRect cell = CellInWindow(0, kPrice);
  // The bounds start crossed over, so the first ink pixel sets both; without ink they stay crossed
  // and the ASSERT_LT below fails.
  int left = cell.right;
  int right = cell.left;
  // Two pixels are left out on each side so that the cell's frame is not taken for ink.
  for (int y = cell.top + 2; y < cell.bottom - 2; ++y) {
    for (int x = cell.left + 2; x < cell.right - 2; ++x) {
      const COLORREF pixel = image.PixelAt(x, y);
      // Only dark pixels count: the buy fill adds up to 153 + 204 + 255 = 612, well above the
      // limit of 330, and is skipped.
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) >= 3 * 110) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_LT(left, right);
  // cell.right lies one past the last pixel, hence the extra 1. In a cell from 0 to 90 with ink
  // from 35 to 54, both gaps are 35.
  EXPECT_LE(std::abs((left - cell.left) - (cell.right - 1 - right)), 2);
}

TEST_F(PriceCellTest, ColumnFlagZeroHidesTheColumnFromPaintingOnly) {
  Build({OrderRowForTesting{}}, 0);
  Render();
  ASSERT_FALSE(side_calls_.empty());
  for (const CallbackCall& call : side_calls_) EXPECT_EQ(call.column, -1);
  // Drops the calls made by painting, so that the first one left belongs to the click.
  side_calls_.clear();
  ClickCell(0, kPrice);
  ASSERT_FALSE(side_calls_.empty());
  // Only the first call is checked, since a repaint after the click may ask with -1 again.
  EXPECT_EQ(side_calls_.front().column, kPrice);
}

TEST_F(PriceCellTest, ThePickListOpensLeftOfTheCellAndHigher) {
  Build({OrderRowForTesting{}, OrderRowForTesting{}});
  ClickCell(1, kPrice);
  ASSERT_TRUE(PickListShown());
  EXPECT_EQ(price_->GetCurrentRow(), 1);
  CRect cell;
  grid_.GetCellRect(1, kPrice, LVIR_BOUNDS, cell);
  // Moved to screen coordinates, because GetWindowRect answers in those.
  grid_.ClientToScreen(&cell);
  CRect window;
  price_->GetPickList()->GetWindowRect(&window);
  EXPECT_EQ(window.right, cell.left);
  EXPECT_EQ(window.top, cell.top - 58);
  // The tick callback's grid: half points, one decimal.
  EXPECT_EQ(PickRows(), (std::vector<CString>{u"21,346.5", u"21,346.0", u"21,345.5", u"21,345.0", u"21,344.5"}));
  const auto begins = Messages(WM_GRID_CELL_EDIT_BEGIN);
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(begins[0].wParam, 1u);
  // While its list is open the cell is painted blue instead of in its side's colour.
  EXPECT_EQ(CellFill(Render(), 1, kPrice), RGB(0, 0, 255));
}

// Both rows start from 0.5 with the same side, so the symbol alone makes the difference. Two steps
// down from 0.5 pass 0.0 and reach -0.5, which only the spread's list has to show.
TEST_F(PriceCellTest, ASpreadLetsThePricesGoBelowZero) {
  OrderRowForTesting outright;
  outright.price = u"0.5";
  OrderRowForTesting spread = outright;
  spread.symbol = u"HSIZ4-F5";
  Build({outright, spread});
  ClickCell(0, kPrice);
  const std::vector<CString> outrightRows = PickRows();
  // The first list gives up the activation before the second row is clicked; its rows were copied
  // above, so they can still be compared.
  host_.SetActiveWindow();
  Pump();
  ClickCell(1, kPrice);
  const std::vector<CString> spreadRows = PickRows();
  ASSERT_EQ(spreadRows.size(), 5u);
  EXPECT_EQ(spreadRows.back(), CString(u"-0.5"));
  EXPECT_NE(outrightRows, spreadRows);
}

// The three refusals come at different points. A symbol without details is refused after the edit
// message has gone out, a blocked row or one without a side before it. The last row still has a
// price text, so it is the side of -1 that stops it.
TEST_F(PriceCellTest, NothingOpensForASymbolWithoutDetailsABlockedRowOrNoPrice) {
  OrderRowForTesting unknown;
  unknown.symbol = u"NODETAIL";
  OrderRowForTesting blocked;
  blocked.blocked = true;
  OrderRowForTesting noSide;
  noSide.side = -1;
  Build({unknown, blocked, noSide});
  ClickCell(0, kPrice);
  EXPECT_FALSE(PickListShown());
  // The pane was told before the symbol was looked up.
  EXPECT_EQ(Messages(WM_GRID_CELL_EDIT_BEGIN).size(), 1u);
  // Removes the first row's message, so that the final check covers the blocked row and the row
  // without a side alone.
  host_.cell_messages.clear();
  ClickCell(1, kPrice);
  ClickCell(2, kPrice);
  EXPECT_FALSE(PickListShown());
  EXPECT_TRUE(Messages(WM_GRID_CELL_EDIT_BEGIN).empty());
}

}  // namespace
}  // namespace shared_controls_test
