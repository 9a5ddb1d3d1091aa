// The order status cell in an order grid, painted and clicked: the colours by status and
// flag, the plain cell for -1 and for unknown statuses, which statuses open the choice
// pop-up and with which choices, and the row drawn blue while it is open.
#include <gtest/gtest.h>

#include "order_cells_fixture.h"
#include "shared_controls/order_cell_messages.h"
#include "shared_controls/today_order_list_popup.h"

namespace shared_controls_test {
namespace {

class StatusCellTest : public OrderCellsTest {};

TEST_F(StatusCellTest, CellsTakeTheColourOfTheirStatusAndNoneOfTheCellBefore) {
  struct Case {
    int status;
    double flag;
    COLORREF fill;
  };
  // Plain and coloured rows alternate at the start, so a colour left over from the row above would
  // show in a plain cell. Statuses 4 and 6 come twice with different flags, which proves that the
  // flag takes part in the choice. CLR_INVALID stands for the grid's own background.
  const Case cases[] = {
      {4, 1.0, RGB(255, 173, 0)}, {-1, 0.0, CLR_INVALID},      {4, 0.5, RGB(255, 255, 0)},
      {6, 1.0, RGB(153, 51, 0)},  {999, 0.0, CLR_INVALID},     {6, 0.0, RGB(170, 0, 0)},
      {8, 0.0, RGB(0, 0, 139)},   {106, 0.0, RGB(75, 0, 130)}, {37, 0.0, RGB(208, 188, 144)},
      {24, 0.0, RGB(98, 47, 68)},
  };
  std::vector<OrderRowForTesting> rows;
  for (const Case& c : cases) {
    OrderRowForTesting row;
    row.status = c.status;
    row.flag = c.flag;
    rows.push_back(row);
  }
  Build(rows);
  const auto image = Render();
  const COLORREF plain = grid_.GetBkColor();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const COLORREF expected = cases[i].fill == CLR_INVALID ? plain : cases[i].fill;
    EXPECT_EQ(CellFill(image, static_cast<int>(i), kStatus), expected)
        << "status " << cases[i].status << " flag " << cases[i].flag;
  }
}

TEST_F(StatusCellTest, OnlyStatusesThatTakeAChoiceOpenThePopup) {
  struct Case {
    int status;
    bool blocked;
    int listType;  // -1: nothing opens
  };
  // Status 1 appears twice: it opens the pop-up when free and not when blocked, so the status
  // alone does not decide.
  const Case cases[] = {{1, false, 0},  {3, false, 3},  {4, false, 0}, {106, false, 0},
                        {2, false, -1}, {8, false, -1}, {1, true, -1}};
  std::vector<OrderRowForTesting> rows;
  for (const Case& c : cases) {
    OrderRowForTesting row;
    row.status = c.status;
    row.blocked = c.blocked;
    rows.push_back(row);
  }
  Build(rows);
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Emptied for each row, so that the single edit-begin message expected below can only come
    // from this click.
    host_.cell_messages.clear();
    // The pop-up of the row before must be gone by now: row 3 (status 106) opens one, and row 4
    // (status 2) would fail if it were still visible. Activating the host and pumping gives it the
    // occasion to close.
    host_.SetActiveWindow();
    Pump();
    ClickCell(static_cast<int>(i), kStatus);
    CTodayOrderListPopup* popup = status_->GetPopup();
    // A pop-up object may exist and be hidden, so a non-null pointer alone does not mean open.
    const bool open = popup != nullptr && popup->IsWindowVisible();
    SCOPED_TRACE(testing::Message() << "status " << cases[i].status);
    if (cases[i].listType < 0) {
      EXPECT_FALSE(open);
      EXPECT_TRUE(Messages(WM_GRID_CELL_EDIT_BEGIN).empty());
      continue;
    }
    ASSERT_TRUE(open);
    EXPECT_EQ(popup->GetListType(), cases[i].listType);
    EXPECT_EQ(status_->GetCurrentRow(), static_cast<int>(i));
    const auto begins = Messages(WM_GRID_CELL_EDIT_BEGIN);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].wParam, i);
  }
}

TEST_F(StatusCellTest, TheOpenRowIsWhiteOnBlueAndItsChoiceCarriesTheCell) {
  OrderRowForTesting queued;
  queued.status = 4;
  Build({OrderRowForTesting{}, queued});
  ClickCell(1, kStatus);
  CTodayOrderListPopup* popup = status_->GetPopup();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsWindowVisible());
  const auto image = Render();
  EXPECT_EQ(CellFill(image, 1, kStatus), RGB(0, 0, 255));
  // The other row keeps its fill, the same one that status 37 has in the first test.
  EXPECT_EQ(CellFill(image, 0, kStatus), RGB(208, 188, 144));
  // The pop-up's top-left corner is the cell's top-right corner.
  CRect cell;
  grid_.GetCellRect(1, kStatus, LVIR_BOUNDS, cell);
  // The cell's rectangle is in the grid's client coordinates and the pop-up's in screen
  // coordinates, so one is converted before they are compared.
  grid_.ClientToScreen(&cell);
  CRect window;
  popup->GetWindowRect(&window);
  EXPECT_EQ(window.TopLeft(), CPoint(cell.right, cell.top));

  CRect second;
  popup->GetList().GetItemRect(1, &second, LVIR_BOUNDS);
  win32::ClickForTesting(popup->GetList().GetSafeHwnd(), second.CenterPoint());
  Pump();
  // The message from opening the pop-up is still in the list, so the choice is the second one.
  ASSERT_EQ(host_.cell_messages.size(), 2u);
  EXPECT_EQ(host_.cell_messages[0].message, WM_GRID_CELL_EDIT_BEGIN);
  EXPECT_EQ(host_.cell_messages[1].message, WM_ORDER_CELL_CHOICE);
  EXPECT_EQ(host_.cell_messages[1].wParam, 1u);
  // The low word is the grid row, 1, and the high word the column; wParam above is the index of
  // the choice, also 1.
  EXPECT_EQ(host_.cell_messages[1].lParam, MAKELPARAM(1, kStatus));
  EXPECT_EQ(status_->GetCurrentRow(), -1);
  // Rendered anew, since the earlier image shows the row while the pop-up was open. Yellow is what
  // status 4 has with flag 0.5 in the first test.
  EXPECT_EQ(CellFill(Render(), 1, kStatus), RGB(255, 255, 0));
}

}  // namespace
}  // namespace shared_controls_test
