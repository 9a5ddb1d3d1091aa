// The order lists' one column builder: each cell, filter and sorter a column table names
// becomes the grid's trait of that kind, the pinned and the hidden columns keep their
// promises, and a row's order gives the cells their shared values.
#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>
#include <vector>

#include <boost/make_shared.hpp>

#include "common_api/order_row/order_item.h"
#include "kit_testing/ui_test_host.h"
#include "shared_controls/grid_column_trait_order_choice_cells.h"
#include "shared_controls/grid_column_trait_price_cell.h"
#include "shared_controls/order_columns.h"
#include "shared_controls/order_list_view.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/filters/grid_header_ctrl_trait_type_filter.h"
#include "ui/grid/filters/grid_state_filter.h"
#include "ui/grid/grid_column_trait_text.h"
#include "ui/grid/traits/grid_column_trait_order_cells.h"
#include "ui/grid/traits/grid_column_trait_qty_cell.h"
#include "ui/grid/traits/grid_column_trait_trading_cells.h"

namespace {

// An order list with nothing of its own, so that a table can be built into its grid.
class ColumnTableList : public COrderListView {
 public:
  // The 412 passed to the base is the id MakeGrid creates the grid with; keep the two equal.
  ColumnTableList() : COrderListView(412, 1, ClearedRows::kSelected) {}
  using COrderListView::InsertOrderColumn;
  // The grid is a child of this list, so the list's own window has to exist before this is called.
  bool MakeGrid() { return m_Grid.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 600, 200), this, 412) != 0; }
};

int NoValue(int, int, double&, void*) { return -1; }
int NoRowValue(const int&, void*) { return -1; }
bool NoOthers(const int&, void*) { return false; }
std::tuple<char, char, char> NoColour(const int&, void*) { return {0, 0, 0}; }
void NoFormat(void*, const int&, int&, int&, double&) {}

// One line of a column table with the dynamic types expected for its cell and for its filter.
struct ColumnCase {
  OrderColumn entry;
  std::type_index cell;
  std::type_index filter;
};

class OrderColumnsTest : public kit_testing::UiTest {
 protected:
  void SetUp() override {
    // Host, list and grid are created in this order because each is the parent window of the next.
    ASSERT_TRUE(host_.CreateHost(CSize(640, 240)));
    ASSERT_TRUE(list_->Create(nullptr, u"List", WS_CHILD | WS_VISIBLE, CRect(0, 0, 620, 220), &host_, 411));
    ASSERT_TRUE(list_->MakeGrid());
    // The label column takes the first place, which is why the tests insert their columns from 1
    // upwards.
    list_->GetGrid().InsertHiddenLabelColumn();
    // A raw pointer: the source does not own the list and is of use only while the list's window
    // lives.
    source_.list = list_;
    source_.order_no = &NoRowValue;
    source_.order_no_colour = &NoColour;
    source_.status = &NoValue;
    source_.filled_status = &NoRowValue;
    source_.others_order = &NoOthers;
    source_.call_put = &NoValue;
    source_.price_qty = &NoValue;
    source_.price_format = &NoFormat;
    source_.show_hide = &NoValue;
    source_.ack = &NoValue;
    // The side callback has no owner parameter, unlike the others, so the four-argument NoValue
    // would not fit here.
    source_.side = [](int, int, double&) { return -1; };
    source_.show_hide_switches = {{CString(u"Show"), 1}, {CString(u"Hidden"), 0}};
  }

  kit_testing::TestHost host_;
  // The view frees itself with its window.
  ColumnTableList* list_ = new ColumnTableList;
  OrderCellSource source_;
};

TEST_F(OrderColumnsTest, EachCellAndFilterOfTheTableBecomesItsTrait) {
  using Time = CGridHeaderCtrlTraitTimeFilter;
  using Date = CGridHeaderCtrlTraitDateFilter;
  using StateFilter = CGridHeaderCtrlTraitStateFilter<COrderItem, COrderItem::InerOrderStateType>;
  // No object has the dynamic type void, so this marks "no filter" without ever matching a real
  // one.
  const std::type_index none = typeid(void);
  // Fields left out of an entry keep their defaults, hence no filter for most of the plain cells.
  // Some filter kinds share a trait: input time and fill time both give the time filter, input
  // date and order date both the date filter. The type check therefore cannot tell the members of
  // such a pair apart.
  const ColumnCase cases[] = {
      {{u"No.", LVCFMT_CENTER, OrderCell::kOrderNo}, typeid(CGridColumnTraitOrderNoCell), none},
      {{u"Status", LVCFMT_CENTER, OrderCell::kStatus, OrderFilter::kStatusState},
       typeid(CGridColumnTraitStatusCell),
       typeid(StateFilter)},
      {{u"Fill", LVCFMT_LEFT, OrderCell::kFilledStatus, OrderFilter::kType},
       typeid(CGridColumnTraitFilledCell),
       typeid(CGridHeaderCtrlTraitTypeFilter)},
      {{u"Symbol", LVCFMT_CENTER, OrderCell::kSymbol}, typeid(CGridColumnTraitSymbolCell), none},
      {{u"Side", LVCFMT_LEFT, OrderCell::kSide}, typeid(CGridColumnTraitColorBSText), none},
      {{u"C/P", LVCFMT_LEFT, OrderCell::kCallPut}, typeid(CGridColumnTraitColorCPText), none},
      {{u"Strike", LVCFMT_RIGHT, OrderCell::kNormalPrice, OrderFilter::kNone, OrderSort::kPrice},
       typeid(CGridColumnTraitNormalPriceCell),
       none},
      {{u"Price", LVCFMT_RIGHT, OrderCell::kPrice}, typeid(CGridColumnTraitPriceCell), none},
      {{u"Qty", LVCFMT_RIGHT, OrderCell::kQty}, typeid(CGridColumnTraitQtyCell), none},
      {{u"Input", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kInputTime}, typeid(CGridColumnTraitText), typeid(Time)},
      {{u"Input Date", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kInputDate},
       typeid(CGridColumnTraitText),
       typeid(Date)},
      {{u"Moment", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kInputDateTime},
       typeid(CGridColumnTraitText),
       typeid(CGridHeaderCtrlTraitDateTimeFilter)},
      {{u"Order Date", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kOrderDate},
       typeid(CGridColumnTraitText),
       typeid(Date)},
      {{u"Fill Time", LVCFMT_LEFT, OrderCell::kText, OrderFilter::kFillTime},
       typeid(CGridColumnTraitText),
       typeid(Time)},
      {{u"Show/Hide", LVCFMT_LEFT, OrderCell::kShowHide, OrderFilter::kShowHide},
       typeid(CGridColumnTraitShowHideCell),
       typeid(CGridHeaderCtrlTraitNoneUIFilter)},
      {{u"Ack", LVCFMT_CENTER, OrderCell::kAck}, typeid(CGridColumnTraitAckCell), none},
  };
  int column = 1;
  for (const ColumnCase& c : cases) {
    // Adds the column number to a failure, since the cases share the same expectations.
    SCOPED_TRACE(column);
    // The returned trait is the column's filter, null when the entry asks for none; the cell's
    // trait is fetched from the grid instead.
    CGridHeaderCtrlTrait* filter = list_->InsertOrderColumn(column, c.entry.heading, c.entry, source_);
    CGridColumnTrait* cell = list_->GetGrid().GetColumnTrait(column);
    // Stops the test on null, because typeid on a dereferenced null pointer throws
    // std::bad_typeid.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(std::type_index(typeid(*cell)), c.cell);
    // The filter may rightly be null, so it is tested before typeid looks at it and a null becomes
    // the void marker.
    EXPECT_EQ(filter != nullptr ? std::type_index(typeid(*filter)) : none, c.filter);
    // The entries name no width, and 100 is what each column gets.
    EXPECT_EQ(list_->GetGrid().GetColumnWidth(column), 100);
    EXPECT_EQ(list_->GetGrid().GetColumnHeading(column), CString(c.entry.heading));
    // Both marks stay 0 for the ordinary kinds; the pinned and the hidden kind in the next test
    // each set one of them.
    EXPECT_EQ(cell->alwaysVisible, 0);
    EXPECT_EQ(cell->alwaysHidden, 0);
    ++column;
  }
}

// The pinned and hidden kinds differ from the ordinary ones in their marks rather than in the
// cell: the hidden acknowledgement is still an acknowledgement cell, with alwaysHidden set and a
// width of 0.
TEST_F(OrderColumnsTest, APinnedOrderNumberStaysAndAHiddenAckIsNeverShown) {
  list_->InsertOrderColumn(1, u"No.", {u"No.", LVCFMT_CENTER, OrderCell::kPinnedOrderNo}, source_);
  list_->InsertOrderColumn(2, u"Ack", {u"Ack", LVCFMT_CENTER, OrderCell::kHiddenAck}, source_);
  // With no cell kind given, the entry's default applies; this column shows that the special ones
  // beside it leave a plain column alone.
  list_->InsertOrderColumn(3, u"Plain", {u"Plain", LVCFMT_LEFT}, source_);
  CMultipurposeGridListCtrl& grid = list_->GetGrid();
  EXPECT_EQ(grid.GetColumnTrait(1)->alwaysVisible, 1);
  const CGridColumnTrait* ack = grid.GetColumnTrait(2);
  EXPECT_EQ(std::type_index(typeid(*ack)), std::type_index(typeid(CGridColumnTraitAckCell)));
  EXPECT_EQ(ack->alwaysHidden, 1);
  EXPECT_EQ(grid.GetColumnWidth(2), 0);
  // The refusal comes from the grid itself, so any caller of ShowColumn meets it.
  EXPECT_FALSE(grid.ShowColumn(1, FALSE)) << "the picker cannot hide the order number";
  EXPECT_EQ(grid.GetColumnWidth(3), 100);
}

TEST(OrderCellValuesTest, TheSharedValuesOfARowsOrder) {
  COrderItem order;
  // Zeros differ from all three fallback values, so the checks can pass only if the function
  // writes each output.
  int decimals = 0;
  int ticks = 0;
  double tick_size = 0;
  // Without an order the format falls back to two decimals, 100 ticks to the point and a tick size
  // of 1.0.
  order_cells::PriceFormatOf(nullptr, decimals, ticks, tick_size);
  EXPECT_EQ(decimals, 2);
  EXPECT_EQ(ticks, 100);
  EXPECT_EQ(tick_size, 1.0);
  // -1 stands for "no value", both for a missing order and for a status outside the range below.
  EXPECT_EQ(order_cells::DoneOrderShowHideOf(nullptr), -1);
  const struct {
    int status;
    int value;
  } statuses[] = {{4, -1}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, -1}};
  for (const auto& s : statuses) {
    order.GetRecord().Status = s.status;
    EXPECT_EQ(order_cells::DoneOrderShowHideOf(&order), s.value) << s.status;
  }
  // The side is the order's BuySell field passed through, so 2 comes back as 2; the cast lets it
  // be compared as a plain number.
  order.GetRecord().BuySell = 2;
  EXPECT_EQ(static_cast<int>(order_cells::SideOf(order)), 2);
}

}  // namespace
