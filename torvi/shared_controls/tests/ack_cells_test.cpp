// The acknowledgement, quick-acknowledgement, show/hide and colour-background cells in an
// order grid, painted and clicked.
#include <gtest/gtest.h>

#include "order_cells_fixture.h"
#include "shared_controls/order_cell_messages.h"
#include "shared_controls/today_order_list_popup.h"

namespace shared_controls_test {
namespace {

// Each test builds rows of order values, renders the grid to an image or clicks a cell, and then
// reads back the painted colours, the rows of the popup held by the column's trait, and the
// messages the fixture kept.
class AckCellsTest : public OrderCellsTest {
 protected:
  // Whether every pixel of the cell, inside its grid lines, is the grid's background.
  bool CellIsBlank(const win32::WindowImageForTesting& image, int nRow, int nCol) {
    CRect cell = CellInWindow(nRow, nCol);
    // One pixel comes off each side so that the grid lines do not count as content. The loops stop
    // before right and bottom, which lie just outside a CRect.
    cell.DeflateRect(1, 1);
    for (int y = cell.top; y < cell.bottom; ++y) {
      for (int x = cell.left; x < cell.right; ++x) {
        if (image.PixelAt(x, y) != grid_.GetBkColor()) return false;
      }
    }
    return true;
  }
};

TEST_F(AckCellsTest, EachStateHasItsColourAndItsChoices) {
  struct Case {
    int state;
    COLORREF fill;
    std::vector<CString> choices;
  };
  // States 0 and 1 share a fill and differ only in their choices. CLR_INVALID marks the state that
  // paints no fill of its own; no RGB value equals it, since RGB leaves the top byte zero.
  const Case cases[] = {
      {0, RGB(255, 104, 32), {u"Done", u"Standby", u"Waiting"}},
      {1, RGB(255, 104, 32), {u"Done", u"Standby"}},
      {2, RGB(255, 215, 0), {u"Waiting"}},
      {3, RGB(204, 153, 255), {u"Done", u"Waiting"}},
      {-1, CLR_INVALID, {u"Done", u"Standby", u"Waiting"}},
  };
  std::vector<OrderRowForTesting> rows;
  for (const Case& c : cases) {
    OrderRowForTesting row;
    row.ack = c.state;
    rows.push_back(row);
  }
  Build(rows);
  // The picture is taken before the first click, because a row whose popup is open is painted blue
  // instead of its state's colour.
  const auto image = Render();
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(testing::Message() << "state " << cases[i].state);
    const COLORREF fill = cases[i].fill == CLR_INVALID ? grid_.GetBkColor() : cases[i].fill;
    EXPECT_EQ(CellFill(image, static_cast<int>(i), kAck), fill);
    // The host takes the activation back from the popup of the row before, so each click starts
    // from the same situation.
    host_.SetActiveWindow();
    Pump();
    ClickCell(static_cast<int>(i), kAck);
    ASSERT_NE(ack_->GetPopup(), nullptr);
    EXPECT_TRUE(ack_->GetPopup()->IsWindowVisible());
    EXPECT_EQ(ChoiceRows(ack_->GetPopup()), cases[i].choices);
  }
  EXPECT_EQ(Messages(WM_GRID_CELL_EDIT_BEGIN).size(), std::size(cases));
}

TEST_F(AckCellsTest, TheRowWithItsPopupOpenIsBlue) {
  Build({OrderRowForTesting{}, OrderRowForTesting{}});
  ClickCell(1, kAck);
  const auto image = Render();
  EXPECT_EQ(CellFill(image, 1, kAck), RGB(0, 0, 255));
  // Both rows have the same default values, so the open popup alone accounts for the difference in
  // colour.
  EXPECT_EQ(CellFill(image, 0, kAck), RGB(255, 104, 32));
}

TEST_F(AckCellsTest, QuickAckReusesItsSingleRowPopup) {
  Build({OrderRowForTesting{}, OrderRowForTesting{}});
  auto* quick = CGridColumnTraitQAck::CreateInstance(this, &Ack, 1);
  grid_.InsertColumnTrait(8, u"QAck", LVCFMT_CENTER, 60, 8, quick);
  ClickCell(0, 8);
  CTodayOrderListPopup* first = quick->GetPopup();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ChoiceRows(first), std::vector<CString>{u"Ack it"});
  host_.SetActiveWindow();
  Pump();
  ClickCell(1, 8);
  // The same pointer for another row shows the popup is kept, and its list still has one row, so
  // reopening does not append a second "Ack it".
  EXPECT_EQ(quick->GetPopup(), first);
  EXPECT_TRUE(first->IsWindowVisible());
  EXPECT_EQ(ChoiceRows(first), std::vector<CString>{u"Ack it"});
  CRect row;
  first->GetList().GetItemRect(0, &row, LVIR_BOUNDS);
  win32::ClickForTesting(first->GetList().GetSafeHwnd(), row.CenterPoint());
  Pump();
  const auto choices = Messages(WM_ORDER_CELL_CHOICE);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0].wParam, 0u);
  // The low word is the row and the high word the column: row 1 was clicked last, so the kept
  // popup reports its present row and not row 0, for which it first opened.
  EXPECT_EQ(choices[0].lParam, MAKELPARAM(1, 8));
}

TEST_F(AckCellsTest, ShowHideCellsAndColourBackgroundsNeverEdit) {
  OrderRowForTesting shown;
  shown.shown = 0;
  shown.coloured = 1;
  OrderRowForTesting hidden;
  hidden.shown = 1;
  hidden.coloured = -1;
  OrderRowForTesting blank;
  blank.shown = -1;
  Build({shown, hidden, blank});
  const auto image = Render();
  EXPECT_EQ(CellFill(image, 0, kShowHide), RGB(155, 202, 60));
  EXPECT_EQ(CellFill(image, 1, kShowHide), RGB(49, 64, 17));
  EXPECT_TRUE(CellIsBlank(image, 2, kShowHide));
  EXPECT_EQ(CellFill(image, 0, kQty), RGB(0, 128, 128));
  EXPECT_EQ(CellFill(image, 1, kQty), grid_.GetBkColor());
  // An unpainted cell would also have the background colour, so the ink shows that the quantity is
  // still drawn.
  EXPECT_GT(InkIn(image, CellInWindow(1, kQty)), 0);
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(grid_.EditCell(row, kShowHide), nullptr);
    EXPECT_EQ(grid_.EditCell(row, kQty), nullptr);
  }
  EXPECT_TRUE(Messages(WM_GRID_CELL_EDIT_BEGIN).empty());
}

}  // namespace
}  // namespace shared_controls_test
