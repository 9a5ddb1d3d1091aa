// The state filter family over rows of orders: the popup lists the states met, unchecked
// states hide their rows, new states enter checked, and the column sorts by state value.
#include <gmock/gmock.h>

#include "config_store/config_data.h"
#include "grid_mode_support.h"
#include "ui/grid/filters/grid_header_ctrl_type_filter_dlg.h"
#include "ui/grid/filters/grid_state_filter.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The numbers run against the texts: by value Working comes first, by text Cancelled does. A sort
// by one therefore can't pass for a sort by the other.
enum class OrderState : int { kWorking = 1, kFilled = 2, kCancelled = 3, kRejected = 4 };

OrderState StateOf(OrderPtr order) { return static_cast<OrderState>(order->state); }

// The default branch also takes any integer outside the enum, so an unlisted state reads as
// Rejected.
CString StateText(OrderPtr order) {
  switch (StateOf(order)) {
    case OrderState::kWorking:
      return u"Working";
    case OrderState::kFilled:
      return u"Filled";
    case OrderState::kCancelled:
      return u"Cancelled";
    default:
      return u"Rejected";
  }
}

using StateTrait = CGridHeaderCtrlTraitStateFilter<Order, OrderState>;
using StateCreator = CStateFilterTaskCreator<Order, OrderState>;

OrderPtr WithState(int id, int state) { return MakeOrder(id, u"Buy", 0, u"", u"", state); }

class StateFilterTest : public GridModeTest {
 protected:
  void SetUp() override {
    GridModeTest::SetUp();
    CConfigData::GetInstance()->SetColFilter(0);
    // Only kState gets a trait; a null entry leaves each other column without this filter.
    std::vector<CGridHeaderCtrlTrait*> traits(kColumnCount, nullptr);
    trait_ = StateTrait::CreateInstance(&StateOf, &StateText);
    traits[kState] = trait_;
    Build(traits);
  }
  GridTypeList States() {
    GridTypeList states;
    // The callback writes to a local by reference, so it has to run inside Settle, before this
    // method returns.
    StateCreator().CreateGetTypeListTask(&grid_, kState, [&states](GridTypeList list) { states = list; });
    Settle();
    return states;
  }
  void Check(int nIndex, int nCheck) {
    StateCreator().CreateTypeChangeTask(&grid_, kState, nIndex, nCheck);
    Settle();
  }
  StateTrait* trait_ = nullptr;
};

TEST_P(StateFilterTest, StatesThreeOneThreeTwoListThreeOneTwoCheckedAndThePopupSortsTheirTexts) {
  SetOrders({WithState(1, 3), WithState(2, 1), WithState(3, 3), WithState(4, 2)});
  // The list keeps the order of first meeting: states 3, 1, 3, 2 give 3, 1, 2, with the second 3
  // adding nothing.
  EXPECT_THAT(States(), ElementsAre(std::make_pair(CString(u"Cancelled"), 1), std::make_pair(CString(u"Working"), 1),
                                    std::make_pair(CString(u"Filled"), 1)));
  CRect item;
  grid_.GetHeaderCtrl()->GetItemRect(kState, &item);
  win32::ClickForTesting(grid_.GetHeaderCtrl()->m_hWnd, CPoint(item.right - 5, item.CenterPoint().y));
  win32::PumpUntilIdleForTesting();
  Settle();
  ASSERT_NE(trait_->GetDialog(), nullptr);
  EXPECT_THAT(ColumnTexts(trait_->GetDialog()->GetCheckList(), 0), ElementsAre(u"Cancelled", u"Filled", u"Working"));
}

TEST_P(StateFilterTest, UncheckingAStateHidesExactlyItsRowsAndANewStateEntersChecked) {
  SetOrders({WithState(1, 3), WithState(2, 1), WithState(3, 3), WithState(4, 2)});
  States();
  // The index is a position in the list, not a state value. Position 1 is Working, the second
  // state met, whose value also happens to be 1.
  Check(1, 0);
  EXPECT_THAT(ShownIds(), ElementsAre(1, 3, 4)) << "state 1 hidden";
  Check(1, 1);
  // Row 2 comes back at the end, not at its old place between rows 1 and 3.
  EXPECT_THAT(ShownIds(), ElementsAre(1, 3, 4, 2));
  StateCreator().CreateTypeChangeAllTask(&grid_, kState, 0);
  Settle();
  EXPECT_THAT(ShownIds(), IsEmpty());
  // State 3 was unchecked with the others and stays so across new data, which keeps row 1 hidden.
  SetOrders({WithState(1, 3), WithState(5, 4)});
  EXPECT_THAT(ShownIds(), ElementsAre(5)) << "state 4 is new: checked, its row shown";
  const GridTypeList states = States();
  ASSERT_EQ(states.size(), 4u) << "states whose rows went stay listed";
  EXPECT_EQ(states[1], std::make_pair(CString(u"Working"), 0));
  EXPECT_EQ(states[3], std::make_pair(CString(u"Rejected"), 1));
  Check(9, 0);
  EXPECT_THAT(ShownIds(), ElementsAre(5)) << "an index outside the list changes nothing";
}

TEST_P(StateFilterTest, TheColumnSortsByStateValueNotByText) {
  SetOrders({WithState(1, 3), WithState(2, 1), WithState(3, 2), WithState(4, 1)});
  RunInMode([this] { mode_->DoSortColumn({{kState, true}}); });
  // Rows 2 and 4 share state 1 and keep their order, then come state 2 (row 3) and state 3 (row
  // 1). By text, row 1 would lead as Cancelled.
  EXPECT_THAT(ShownIds(), ElementsAre(2, 4, 3, 1));
  RunInMode([this] { mode_->DoSortColumn({{kState, false}}); });
  EXPECT_EQ(ShownIds().front(), 1);
}

// Bool supplies false and true, so each test above runs twice.
INSTANTIATE_TEST_SUITE_P(Strategies, StateFilterTest, ::testing::Bool(), StrategyName);

}  // namespace
}  // namespace grid_test
