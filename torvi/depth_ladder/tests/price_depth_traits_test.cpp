#include "depth_ladder/price_depth_traits.h"

#include <gtest/gtest.h>

#include <vector>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "kit_testing/ui_test_host.h"
#include "ui/grid/grid_list_ctrl_ex.h"
#include "ui/widgets/list_popup.h"
#include "win32/listview.h"
#include "win32/ui_test_hooks.h"

namespace {

struct Picked {
  CGridListCtrlEx* grid;
  int row, column;
  double price;
};

class PricesTaken : public CSubMenuCommandHandle {
 public:
  void DoCommand(CGridListCtrlEx* grid, int row, int column, double price) override {
    calls.push_back({grid, row, column, price});
  }
  std::vector<Picked> calls;
};

// A grid of a symbol and a bid and an ask price column over four rows, the last row's bid
// empty.
class PriceDepthTraitsTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    saved_popup_ = CConfigData::GetInstance()->IsEnablePriceSubMenuPopup() != 0 ? 0 : 1;
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(0);
    ASSERT_TRUE(host_.CreateHost(CSize(500, 300)));
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(100, 20, 400, 200), &host_, 1001));
    grid_.InsertHiddenLabelColumn();
    grid_.InsertColumnTrait(1, u"Symbol", LVCFMT_LEFT, 60, 1, CGridColumnTrait::CreateInstance());
    bid_ = new CGridColumnTraitPriceExSubMenu;
    bid_->SetSide(0);
    bid_->SetCommandHandler(handler_);
    grid_.InsertColumnTrait(2, u"BID", LVCFMT_RIGHT, 70, 2, bid_);
    ask_ = new CGridColumnTraitPriceExSubMenu;
    ask_->SetSide(1);
    ask_->SetCommandHandler(handler_);
    ask_->SetGetDecimals([](int) { return 1; });
    ask_->SetGetTicksPerPoint([](int) { return 0; });
    ask_->SetGetTickSize([](int) { return 0.5; });
    grid_.InsertColumnTrait(3, u"ASK", LVCFMT_RIGHT, 70, 3, ask_);
    const char16_t* rows[][3] = {{u"HSIF4", u"10.50", u"20.5"}, {u"", u"7", u"8"}, {u"MHIF4", u"", u"30.0"}};
    for (int row = 0; row < 3; ++row) {
      grid_.InsertItem(row, u"");
      for (int column = 0; column < 3; ++column) {
        grid_.SetItemText(row, column + 1, rows[row][column]);
      }
    }
    win32::PumpUntilIdleForTesting();
  }
  void TearDown() override {
    CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(saved_popup_);
    if (grid_.GetSafeHwnd() != nullptr) grid_.DestroyWindow();
    kit_testing::UiTest::TearDown();
  }
  CRect ScreenCell(int row, int column) {
    CRect cell;
    grid_.GetCellRect(row, column, LVIR_BOUNDS, cell);
    grid_.ClientToScreen(&cell);
    return cell;
  }
  static std::vector<CString> Rows(const CListPopup& popup) {
    std::vector<CString> rows;
    for (int row = 0; row < popup.GetRowCount(); ++row) rows.push_back(popup.GetRowText(row));
    return rows;
  }

  kit_testing::TestHost host_;
  CGridListCtrlEx grid_;
  boost::shared_ptr<PricesTaken> handler_ = boost::make_shared<PricesTaken>();
  CGridColumnTraitPriceExSubMenu* bid_ = nullptr;
  CGridColumnTraitPriceExSubMenu* ask_ = nullptr;
  int saved_popup_ = 0;
};

TEST_F(PriceDepthTraitsTest, APriceOpensItsListOnItsSideAndTheSameRowClosesIt) {
  EXPECT_TRUE(bid_->OnClickEditStart(grid_, 0, 2, CPoint()));
  CWnd* opened = bid_->OnEditBegin(grid_, 0, 2);
  ASSERT_NE(opened, nullptr);
  ASSERT_EQ(opened, bid_->GetPopup());
  EXPECT_EQ(bid_->GetCurrentPopupRow(), 0);
  // A bid list sits left of its cell, its bottom 19 pixels below the cell's, and lists the
  // price at its foot.
  CRect window;
  opened->GetWindowRect(&window);
  const CRect bid_cell = ScreenCell(0, 2);
  EXPECT_EQ(window.right, bid_cell.left);
  EXPECT_EQ(window.bottom, bid_cell.bottom + 19);
  EXPECT_EQ(Rows(*bid_->GetPopup()).back(), CString(u"10.50"));

  EXPECT_EQ(bid_->OnEditBegin(grid_, 0, 2), nullptr) << "the open row again closes it";
  EXPECT_EQ(bid_->GetCurrentPopupRow(), -1);
  EXPECT_FALSE(bid_->GetPopup()->IsWindowVisible());

  // An ask list sits right of its cell, 21 pixels above it, stepping by the row's tick.
  CWnd* ask = ask_->OnEditBegin(grid_, 0, 3);
  ASSERT_NE(ask, nullptr);
  ask->GetWindowRect(&window);
  const CRect ask_cell = ScreenCell(0, 3);
  EXPECT_EQ(window.TopLeft(), CPoint(ask_cell.right, ask_cell.top - 21));
  const std::vector<CString> rows = Rows(*ask_->GetPopup());
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], CString(u"20.5"));
  EXPECT_EQ(rows[1], CString(u"20.0"));

  // An empty cell opens nothing.
  EXPECT_EQ(bid_->OnEditBegin(grid_, 2, 2), nullptr);
  EXPECT_EQ(bid_->GetCurrentPopupRow(), -1);

  // With the pick-list preference off a click starts nothing.
  CConfigData::GetInstance()->SetEnablePriceSubMenuPopup(1);
  EXPECT_FALSE(bid_->OnClickEditStart(grid_, 0, 2, CPoint()));
}

TEST_F(PriceDepthTraitsTest, APickedPriceGoesToTheColumnsHandlerWithItsCell) {
  CWnd* opened = ask_->OnEditBegin(grid_, 0, 3);
  ASSERT_NE(opened, nullptr);
  opened->ShowWindow(SW_SHOW);
  win32::PumpUntilIdleForTesting();
  CListPopup& popup = *ask_->GetPopup();
  CRect bounds;
  ASSERT_TRUE(popup.GetList().GetItemRect(1, &bounds, LVIR_BOUNDS));
  win32::ClickForTesting(popup.GetList().m_hWnd, bounds.CenterPoint());
  win32::PumpUntilIdleForTesting();
  ASSERT_EQ(handler_->calls.size(), 1u);
  EXPECT_EQ(handler_->calls[0].grid, &grid_);
  EXPECT_EQ(handler_->calls[0].row, 0);
  EXPECT_EQ(handler_->calls[0].column, 3);
  EXPECT_DOUBLE_EQ(handler_->calls[0].price, 20.0);
}

TEST(PriceDepthTraitsCellsTest, UpDownColoursAndButtonsOnlyWhereTheyBelong) {
  CGridListCtrlEx grid;
  CGridColumnTraitAdvPrice adv;
  CGridColumnTraitTopRowPrice top;
  struct Case {
    int row, column;
    bool adv, top;
  } const cases[] = {{10, 2, true, false},  {9, 3, true, false}, {9, 2, false, false},
                     {10, 3, false, false}, {0, 2, false, true}, {1, 2, false, false}};
  for (const Case& c : cases) {
    NMLVCUSTOMDRAW draw{};
    draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(c.row);
    draw.iSubItem = c.column;
    EXPECT_EQ(adv.IsShowUpDownColor(grid, &draw), c.adv) << c.row << "," << c.column;
    EXPECT_EQ(top.IsShowUpDownColor(grid, &draw), c.top) << c.row << "," << c.column;
  }
  CGridColumnTraitPriceDepthMultiButton buttons;
  EXPECT_TRUE(buttons.IsDrawButtonImage(0));
  EXPECT_FALSE(buttons.IsDrawButtonImage(1));
  EXPECT_TRUE(buttons.IsDrawButtonImage(4));
  EXPECT_EQ(buttons.OnEditBegin(grid, 0, 1), nullptr);
  EXPECT_EQ(buttons.OnSortRows(u"b", u"a", TRUE), 0);
}

}  // namespace
