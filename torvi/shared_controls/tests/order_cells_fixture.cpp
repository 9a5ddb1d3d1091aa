/*
 * Builds a grid of order cells over rows held in rows_ and answers the cells' questions from those
 * same rows. Build stores the rows, creates the grid, hands the static callbacks to the column
 * traits with the fixture as owner, and then fills in the texts. Painting or clicking a cell comes
 * back through those callbacks, which cast the owner to the fixture and index rows_ by grid row.
 * Tests read the outcome from rendered pixels, from side_calls_ and from the messages the host
 * window recorded, so Build has to run before any click or render.
 */
#include "order_cells_fixture.h"

#include "config_store/config_data.h"
#include "shared_controls/order_cell_messages.h"
#include "win32/code_page.h"
#include "win32/listview.h"

#include <string>

namespace shared_controls_test {

namespace {
OrderCellsTest* Fixture(void* owner) { return static_cast<OrderCellsTest*>(owner); }
}  // namespace

void OrderCellsTest::SetUp() {
  ControlTest::SetUp();
  // Language 0 gives English names and preference value 0 lets the price pick-list open; a test
  // that needs another state sets it after this.
  CConfigData::GetInstance()->SetLangue(0);
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
}

// The row's flag travels out through value while its status is the return value, so one call
// answers both.
int OrderCellsTest::Status(int row, int /*column*/, double& value, void* owner) {
  const OrderRowForTesting& order = Fixture(owner)->rows_[static_cast<size_t>(row)];
  value = order.flag;
  return order.status;
}

bool OrderCellsTest::Blocked(const int& row, void* owner) {
  return Fixture(owner)->rows_[static_cast<size_t>(row)].blocked;
}

int OrderCellsTest::Side(int row, int column, double& price, void* owner) {
  // Recorded before the price is parsed, so side_calls_ holds the column exactly as the cell
  // passed it, -1 included.
  Fixture(owner)->side_calls_.push_back({row, column});
  const OrderRowForTesting& order = Fixture(owner)->rows_[static_cast<size_t>(row)];
  // std::stod throws on text that does not start with a number and stops at a comma, so row prices
  // are written plainly, as in 21345.50.
  price = std::stod(win32::Utf16ToUtf8(order.price.GetString()));
  return order.side;
}

// The same grid for every row: one decimal and steps of 0.5, so the price above 21345.5 is
// 21346.0.
void OrderCellsTest::Tick(void* /*owner*/, const int& /*row*/, int& decimals, int& ticksPerPoint, double& tickPrice) {
  decimals = 1;
  ticksPerPoint = 10;
  tickPrice = 0.5;
}

int OrderCellsTest::Ack(int row, int /*column*/, double& /*value*/, void* owner) {
  return Fixture(owner)->rows_[static_cast<size_t>(row)].ack;
}

int OrderCellsTest::Shown(int row, int /*column*/, double& /*value*/, void* owner) {
  return Fixture(owner)->rows_[static_cast<size_t>(row)].shown;
}

int OrderCellsTest::Coloured(const int& row, void* owner) {
  return Fixture(owner)->rows_[static_cast<size_t>(row)].coloured;
}

void OrderCellsTest::Build(std::vector<OrderRowForTesting> rows, int columnFlag) {
  // The callbacks index rows_, so it is filled before any trait exists that could ask about a row.
  rows_ = std::move(rows);
  // A failed ASSERT leaves only Build; the calling test carries on after it.
  ASSERT_TRUE(
      grid_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, CRect(10, 10, 690, 400), &host_, kGridId));
  // The label column goes in first and the Column values start at 1, after it.
  grid_.InsertHiddenLabelColumn();
  status_ = CGridColumnTraitStatusCell::CreateInstance(this, &Status, &Blocked, 1);
  price_ = CGridColumnTraitPriceCell::CreateInstance(this, &Side, &Tick, &Blocked, 1, columnFlag);
  ack_ = CGridColumnTraitAckCell::CreateInstance(this, &Ack, 1);
  grid_.InsertColumnTrait(kOrder, u"Order", LVCFMT_LEFT, 70, kOrder, CGridColumnTraitText::CreateInstance());
  grid_.InsertColumnTrait(kStatus, u"Status", LVCFMT_CENTER, 90, kStatus, status_);
  grid_.InsertColumnTrait(kSymbol, u"Symbol", LVCFMT_LEFT, 80, kSymbol, CGridColumnTraitText::CreateInstance());
  grid_.InsertColumnTrait(kPrice, u"Price", LVCFMT_CENTER, 90, kPrice, price_);
  grid_.InsertColumnTrait(kAck, u"Ack", LVCFMT_CENTER, 80, kAck, ack_);
  grid_.InsertColumnTrait(kShowHide, u"Show", LVCFMT_CENTER, 70, kShowHide,
                          CGridColumnTraitShowHideCell::CreateInstance(this, &Shown));
  grid_.InsertColumnTrait(kQty, u"Qty", LVCFMT_CENTER, 60, kQty,
                          CGridColumnTraitColorBackground::CreateInstance(this, &Coloured, RGB(0, 128, 128)));
  for (size_t r = 0; r < rows_.size(); ++r) {
    const OrderRowForTesting& order = rows_[r];
    // Rows are inserted at their own index, which keeps grid row r and rows_[r] the same order;
    // sorting or skipping here would make the callbacks answer for the wrong one.
    const int row = grid_.InsertItem(static_cast<int>(r), u"");
    grid_.SetItemText(row, kOrder, order.order);
    grid_.SetItemText(row, kStatus, order.status == 4 ? u"Queue" : u"New");
    grid_.SetItemText(row, kSymbol, order.symbol);
    grid_.SetItemText(row, kPrice, order.price);
    grid_.SetItemText(row, kAck, order.ack == 2 ? u"Done" : u"Waiting");
    grid_.SetItemText(row, kShowHide, order.shown == 1 ? u"Hidden" : u"Show");
    grid_.SetItemText(row, kQty, u"10");
  }
  win32::PumpUntilIdleForTesting();
}

void OrderCellsTest::ClickCell(int nRow, int nCol) {
  win32::ClickForTesting(grid_.GetSafeHwnd(), CellCentre(grid_, nRow, nCol));
  Pump();
}

// A rendered image starts at the window's corner but GetCellRect answers in client coordinates.
// With the client origin at screen (102, 52) and the window at (100, 50), the cell moves by (2,
// 2).
CRect OrderCellsTest::CellInWindow(int nRow, int nCol) {
  CRect cell;
  grid_.GetCellRect(nRow, nCol, LVIR_BOUNDS, cell);
  CRect window;
  grid_.GetWindowRect(&window);
  CPoint origin(0, 0);
  grid_.ClientToScreen(&origin);
  cell.OffsetRect(origin.x - window.left, origin.y - window.top);
  return cell;
}

COLORREF OrderCellsTest::CellFill(const win32::WindowImageForTesting& image, int nRow, int nCol) {
  const CRect cell = CellInWindow(nRow, nCol);
  return image.PixelAt(cell.left + 3, cell.top + 3);
}

win32::WindowImageForTesting OrderCellsTest::Render() {
  grid_.Invalidate();
  return win32::RenderWindowToImageForTesting(grid_.GetSafeHwnd());
}

// Returns copies in the order they arrived, so the result stays valid after a test clears the
// host's log.
std::vector<win32::SpiedMessage> OrderCellsTest::Messages(UINT message) const {
  std::vector<win32::SpiedMessage> found;
  for (const auto& m : host_.cell_messages) {
    if (m.message == message) found.push_back(m);
  }
  return found;
}

}  // namespace shared_controls_test
