// The date, time and date-time filter columns over rows of orders: the range the popup
// opens on, the bounds it narrows, the links that reset them, the range following new rows,
// and the texts of each language.
#include <gmock/gmock.h>

#include <boost/make_shared.hpp>

#include "config_store/config_data.h"
#include "grid_mode_support.h"
#include "ui/grid/filters/grid_date_time_ex_filter.h"
#include "ui/grid/filters/grid_header_ctrl_trait_date_filters.h"
#include "ui/grid/tasks/grid_date_filter_after_change_task.h"
#include "ui/resource_ids.h"
#include "win32/ui_test_hooks.h"

namespace grid_test {
namespace {

using ::testing::ElementsAre;
using namespace widget_ids;

// Drives the filter popup of the kTime column with window messages and reads the outcome from the
// rows still shown. A test builds the grid with one trait, gives it orders, clicks the header to
// open the popup, then moves pickers or clicks links. The helpers for these clicks and moves end
// in Settle, so checks see the finished result; one test clicks by hand to see the popup before
// its range arrives. Each test runs for both values of the strategy parameter.
COleDateTime March(int day, int hour = 0) { return COleDateTime(2024, 3, day, hour, 0, 0); }
// The status has to be set by hand: a default COleDateTime is a valid 30 December 1899 and would
// count as a date.
COleDateTime NoDate() {
  COleDateTime none;
  none.SetStatus(COleDateTime::invalid);
  return none;
}

OrderPtr At(int id, COleDateTime time) { return MakeOrder(id, u"Buy", 0, u"", u"", 0, time); }

// The lambda ties the filter to Order: the time it returns is the one the popup's range and bounds
// are about.
CGridHeaderTraitDateTimeTaskCreator* TimeCreator() {
  return new CGridHeaderTraitDateTimeExTaskCreator<Order>([](OrderPtr order) { return order->time; });
}

class DateFiltersTest : public GridModeTest {
 protected:
  void SetUp() override {
    GridModeTest::SetUp();
    CConfigData* preferences = CConfigData::GetInstance();
    CConfigData::GetInstance()->SetColFilter(0);
    // The settings object outlives the test, and one test changes its language, so the old value
    // is kept for TearDown.
    saved_language_ = preferences->GetLangue();
  }
  void TearDown() override {
    // Runs even when a failed ASSERT ended the test early, so a language set halfway through a
    // loop does not leak into the next test.
    CConfigData::GetInstance()->SetLangue(saved_language_);
    GridModeTest::TearDown();
  }
  // Puts a Trait on the kTime column and leaves the other entries null. The returned pointer is
  // for looking at the trait while its grid lives; the tests never delete it.
  template <class Trait>
  Trait* BuildWith() {
    auto* trait = Trait::CreateInstance(TimeCreator());
    std::vector<CGridHeaderCtrlTrait*> traits(kColumnCount, nullptr);
    traits[kTime] = trait;
    Build(traits);
    return trait;
  }
  void Open() {
    CRect item;
    grid_.GetHeaderCtrl()->GetItemRect(kTime, &item);
    // The click lands 5 pixels inside the right edge of the heading, at half its height.
    win32::ClickForTesting(grid_.GetHeaderCtrl()->m_hWnd, CPoint(item.right - 5, item.CenterPoint().y));
    win32::PumpUntilIdleForTesting();
    Settle();
  }
  // The user moved a picker: its value, and the notice it sends.
  void MovePicker(CDialog& dialog, int id, const COleDateTime& value) {
    // The picker gets its value first, because the notice carries none: its time member stays
    // zeroed, so the new time can only be read from the control.
    auto* picker = static_cast<CDateTimeCtrl*>(dialog.GetDlgItem(id));
    picker->SetTime(value);
    NMDATETIMECHANGE change{};
    change.nmhdr.hwndFrom = picker->m_hWnd;
    change.nmhdr.idFrom = static_cast<UINT_PTR>(id);
    change.nmhdr.code = DTN_DATETIMECHANGE;
    change.dwFlags = GDT_VALID;
    // SendMessage returns after the dialog has handled the notice, so a local structure is enough
    // here.
    dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&change));
    Settle();
  }
  // Sends a bare NMHDR, so the dialog's handler must not read the NMLINK fields that would follow
  // it.
  void ClickLink(CDialog& dialog, int id) {
    NMHDR click{dialog.GetDlgItem(id)->m_hWnd, static_cast<UINT_PTR>(id), static_cast<UINT>(NM_CLICK)};
    dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(&click));
    Settle();
  }
  // Reads what the control shows, which is not the same as the bound held by the filter; that one
  // is read from CGridDateFilter.
  COleDateTime PickerTime(CDialog& dialog, int id) {
    COleDateTime value;
    static_cast<CDateTimeCtrl*>(dialog.GetDlgItem(id))->GetTime(value);
    return value;
  }
  CString TextOf(CDialog& dialog, int id) {
    CString text;
    dialog.GetDlgItemText(id, text);
    return text;
  }

 private:
  int saved_language_ = 0;
};

TEST_P(DateFiltersTest, ADateFilterOpensOnTheRangeAndItsAfterBoundIsInclusive) {
  auto* trait = BuildWith<CGridHeaderCtrlTraitDateFilter>();
  // The range comes from the dated rows only, 1 to 31 March; order 4 has no date and moves neither
  // end.
  SetOrders({At(1, March(1)), At(2, March(9, 23)), At(3, March(10)), At(4, NoDate()), At(5, March(31))});
  Open();
  CGridDateRangeFilterDlg* dialog = trait->GetDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(PickerTime(*dialog, kFilterAfterPicker), March(1));
  EXPECT_EQ(PickerTime(*dialog, kFilterBeforePicker), March(31));
  COleDateTime low;
  COleDateTime high;
  // The picker itself is limited to the range, so a user cannot pick a day outside the rows.
  static_cast<CDateTimeCtrl*>(dialog->GetDlgItem(kFilterAfterPicker))->GetRange(&low, &high);
  EXPECT_EQ(low, March(1));
  EXPECT_EQ(high, March(31));
  // Bounds that equal the whole range hide nothing and do not count as a filter.
  EXPECT_FALSE(trait->IsFiltered());

  // Orders 1 and 2 lie before 10 March 00:00, the second by one hour; order 3 lies exactly on the
  // bound.
  MovePicker(*dialog, kFilterAfterPicker, March(10));
  EXPECT_THAT(ShownIds(), ElementsAre(3, 4, 5)) << "10 March 00:00 stays; no date is never hidden";
  EXPECT_TRUE(trait->IsFiltered());

  ClickLink(*dialog, kFilterAfterLink);
  EXPECT_EQ(PickerTime(*dialog, kFilterAfterPicker), March(1));
  EXPECT_THAT(ShownIds(), ElementsAre(3, 4, 5, 1, 2)) << "all back, behind those shown";
  EXPECT_FALSE(trait->IsFiltered());
}

TEST_P(DateFiltersTest, ABoundLeftAtTheEdgeFollowsTheRangeAndOneMovedInStays) {
  auto* trait = BuildWith<CGridHeaderCtrlTraitDateFilter>();
  SetOrders({At(1, March(1)), At(2, March(20))});
  Open();
  CGridDateRangeFilterDlg* dialog = trait->GetDialog();
  ASSERT_NE(dialog, nullptr);
  // Only the after bound moves inward; the before bound stays at the edge, 20 March.
  MovePicker(*dialog, kFilterAfterPicker, March(5));
  // The range grows at both ends, to 1 February and 5 April. The before bound goes along to 5
  // April and lets order 3 in, while the after bound stays at 5 March and hides orders 1 and 4.
  SetOrders({At(1, March(1)), At(2, March(20)), At(3, COleDateTime(2024, 4, 5, 0, 0, 0)),
             At(4, COleDateTime(2024, 2, 1, 0, 0, 0))});
  EXPECT_THAT(ShownIds(), ElementsAre(2, 3)) << "the later row widens the range and shows";
  boost::shared_ptr<CGridFilter> filter;
  // The filter is fetched inside the mode, and the shared pointer keeps it alive for the checks
  // that follow.
  RunInMode([&] { filter = mode_->GetFilter(kTime); });
  auto* dates = dynamic_cast<CGridDateFilter*>(filter.get());
  ASSERT_NE(dates, nullptr);
  EXPECT_EQ(dates->GetMaxDateTime(), COleDateTime(2024, 4, 5, 0, 0, 0));
  EXPECT_EQ(dates->GetBeforeDateTime(), COleDateTime(2024, 4, 5, 0, 0, 0));
  EXPECT_EQ(dates->GetMinDateTime(), COleDateTime(2024, 2, 1, 0, 0, 0));
  EXPECT_EQ(dates->GetAfterDateTime(), March(5)) << "moved inward, it stays";

  // This way in passes by the dialog and its pickers. With the after bound at 1 April, order 2 of
  // 20 March drops out and order 3 of 5 April stays.
  auto task = boost::make_shared<CHPGridListDateFilterAfterChangeTask>();
  task->SetGridPtr(&grid_);
  task->SetGridColumn(kTime);
  task->SetAfterDateTime(COleDateTime(2024, 4, 1, 0, 0, 0));
  grid_.ProcessTask(task);
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(3)) << "set by code through the task";
}

TEST_P(DateFiltersTest, OnAnEmptyGridTheRangeIsTheUnsetOne) {
  auto* trait = BuildWith<CGridHeaderCtrlTraitDateFilter>();
  Open();
  CGridDateRangeFilterDlg* dialog = trait->GetDialog();
  ASSERT_NE(dialog, nullptr);
  // With no rows both ends are the zero value of COleDateTime, 30 December 1899, and equal ends
  // are still no filter.
  EXPECT_EQ(PickerTime(*dialog, kFilterAfterPicker), COleDateTime(1899, 12, 30, 0, 0, 0));
  EXPECT_EQ(PickerTime(*dialog, kFilterBeforePicker), COleDateTime(1899, 12, 30, 0, 0, 0));
  EXPECT_FALSE(trait->IsFiltered());

  // The reset drops the dialog, so the pointer taken above must not be used after it. The next
  // click builds a popup with the range of the new rows.
  trait->OnResetListCtrl();
  EXPECT_EQ(trait->GetDialog(), nullptr);
  SetOrders({At(1, March(2)), At(2, March(3))});
  Open();
  ASSERT_NE(trait->GetDialog(), nullptr) << "rebuilt on the next click";
  EXPECT_EQ(PickerTime(*trait->GetDialog(), kFilterAfterPicker), March(2));
}

TEST_P(DateFiltersTest, TheLinksAndGroupCaptionsReadInTheUsersLanguage) {
  struct Case {
    int language;
    const char16_t* after;
    const char16_t* before;
    const char16_t* afterGroup;
    const char16_t* beforeGroup;
  };
  // Languages 1 and 2 share their texts for before; only the texts for after, U+5F8C against
  // U+540E, tell them apart.
  const Case cases[] = {
      {0, u"<a>After</a>", u"<a>Before</a>", u"After", u"Befor"},
      {1, u"<a>\u4e4b\u5f8c</a>", u"<a>\u4e4b\u524d</a>", u"\u5411\u5f8c", u"\u5411\u524d"},
      {2, u"<a>\u4e4b\u540e</a>", u"<a>\u4e4b\u524d</a>", u"\u5411\u540e", u"\u5411\u524d"},
  };
  for (const Case& c : cases) {
    // The language is set before the grid and popup of the case are built. The links are read from
    // the time popup, the group captions from the date-time popup.
    CConfigData::GetInstance()->SetLangue(c.language);
    auto* date = BuildWith<CGridHeaderCtrlTraitTimeFilter>();
    Open();
    ASSERT_NE(date->GetDialog(), nullptr);
    EXPECT_EQ(TextOf(*date->GetDialog(), kFilterAfterLink), CString(c.after)) << c.language;
    EXPECT_EQ(TextOf(*date->GetDialog(), kFilterBeforeLink), CString(c.before)) << c.language;
    // The fixture has one grid_, so its window has to go before BuildWith can build it again with
    // another trait.
    grid_.DestroyWindow();
    auto* dateTime = BuildWith<CGridHeaderCtrlTraitDateTimeFilter>();
    Open();
    ASSERT_NE(dateTime->GetDialog(), nullptr);
    EXPECT_EQ(TextOf(*dateTime->GetDialog(), kFilterAfterGroup), CString(c.afterGroup));
    EXPECT_EQ(TextOf(*dateTime->GetDialog(), kFilterBeforeGroup), CString(c.beforeGroup));
    grid_.DestroyWindow();
  }
}

TEST_P(DateFiltersTest, ATimeFilterWaitsAtTheWholeDayAndADateTimeFilterComposesItsBounds) {
  auto* time = BuildWith<CGridHeaderCtrlTraitTimeFilter>();
  SetOrders({At(1, COleDateTime(1899, 12, 30, 9, 30, 0)), At(2, COleDateTime(1899, 12, 30, 16, 0, 0))});
  // Holding the grid thread keeps the range from arriving, so the popup can be seen in its waiting
  // state.
  if (Asynchronous()) HoldGridThread();
  CRect item;
  grid_.GetHeaderCtrl()->GetItemRect(kTime, &item);
  // The click is repeated here instead of calling Open, which would go on to Settle while the grid
  // thread is held.
  win32::ClickForTesting(grid_.GetHeaderCtrl()->m_hWnd, CPoint(item.right - 5, item.CenterPoint().y));
  win32::PumpUntilIdleForTesting();
  ASSERT_NE(time->GetDialog(), nullptr);
  if (Asynchronous()) {
    EXPECT_EQ(PickerTime(*time->GetDialog(), kFilterAfterPicker), COleDateTime(1899, 12, 30, 0, 0, 0));
    EXPECT_EQ(PickerTime(*time->GetDialog(), kFilterBeforePicker), COleDateTime(1899, 12, 30, 23, 59, 59))
        << "until the range arrives: the whole day";
    // The thread has to run again before Settle; then the before picker moves from 23:59:59 to the
    // latest row, 16:00.
    ReleaseGridThread();
  }
  Settle();
  EXPECT_EQ(PickerTime(*time->GetDialog(), kFilterBeforePicker), COleDateTime(1899, 12, 30, 16, 0, 0));
  grid_.DestroyWindow();

  auto* dateTime = BuildWith<CGridHeaderCtrlTraitDateTimeFilter>();
  SetOrders({At(1, March(1, 9)), At(2, March(2, 9)), At(3, March(2, 15)), At(4, March(3, 9))});
  Open();
  CGridDateRangeFilterDlg* dialog = dateTime->GetDialog();
  ASSERT_NE(dialog, nullptr);
  COleDateTime after;
  ASSERT_TRUE(dialog->GetAfterDateTime(after));
  EXPECT_EQ(after, March(1, 9));
  // Each bound is joined from a date picker and a time picker. The after bound takes 2 March here
  // and keeps 09:00 from the opening range; the before bound keeps 3 March and takes 08:00, which
  // cuts off order 4 at 09:00.
  MovePicker(*dialog, kFilterAfterDatePicker, March(2, 9));
  MovePicker(*dialog, kFilterBeforeTimePicker, March(3, 8));
  EXPECT_THAT(ShownIds(), ElementsAre(2, 3)) << "2 March 09:00 to 3 March 08:00";
  EXPECT_TRUE(dateTime->IsFiltered());
  // The group is a button, so its click comes as WM_COMMAND and not as the links' WM_NOTIFY. Only
  // the before bound goes back to 3 March 09:00; order 1 stays hidden by the after bound.
  dialog->SendMessage(WM_COMMAND, MAKEWPARAM(kFilterBeforeGroup, BN_CLICKED),
                      reinterpret_cast<LPARAM>(dialog->GetDlgItem(kFilterBeforeGroup)->m_hWnd));
  Settle();
  EXPECT_THAT(ShownIds(), ElementsAre(2, 3, 4)) << "the before group's link resets the bound";
}

INSTANTIATE_TEST_SUITE_P(Strategies, DateFiltersTest, ::testing::Bool(), StrategyName);

}  // namespace
}  // namespace grid_test
