// The tab control: tabs, selection by the user and by the program, geometry, owner draw.
#include <gmock/gmock.h>

#include "control_test_support.h"
#include "win32/owner_draw.h"
#include "win32/tab_control.h"

namespace win32_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTabId = 300;

// MakeTabs builds the control, the tests drive it through clicks, keys or messages, and the base
// fixture keeps the notices that Selections then filters. notifies_ is not emptied between steps,
// so a test clears it before the step it wants to judge alone.
class TabControlTest : public ControlTest {
 protected:
  HWND MakeTabs(DWORD style = 0) {
    HWND tabs = Make(WC_TABCONTROLW, u"", style, {10, 10, 410, 210}, kTabId);
    for (const char16_t* text : {u"General", u"Default values", u"Display"}) {
      std::u16string label = text;
      TCITEMW item{};
      item.mask = TCIF_TEXT | TCIF_PARAM;
      item.pszText = label.data();
      // The count is read before the insert, so the three tabs carry 500, 501 and 502, and a tab
      // can be told by its data as well as by its index.
      item.lParam = 500 + TabCtrl_GetItemCount(tabs);
      TabCtrl_InsertItem(tabs, TabCtrl_GetItemCount(tabs), &item);
    }
    return tabs;
  }
  POINT CentreOfTab(HWND tabs, int index) {
    RECT rect{};
    EXPECT_TRUE(TabCtrl_GetItemRect(tabs, index, &rect));
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  // Keeps the order of arrival and drops the other codes, so that a click's unrelated notices do
  // not disturb the exact lists the tests compare.
  std::vector<UINT> Selections() const {
    std::vector<UINT> codes;
    for (UINT code : NotifiesFrom(kTabId)) {
      if (code == TCN_SELCHANGING || code == TCN_SELCHANGE) codes.push_back(code);
    }
    return codes;
  }
};

TEST_F(TabControlTest, TheUserSelectsWithNoticesAndTheProgramWithout) {
  HWND tabs = MakeTabs();
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 0);
  win32::ClickForTesting(tabs, CentreOfTab(tabs, 2));
  Pump();
  EXPECT_THAT(Selections(), ElementsAre(TCN_SELCHANGING, TCN_SELCHANGE));
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 2);

  notifies_.clear();
  // TCM_SETCURSEL answers with the selection it replaces, here 2 from the click. An index past the
  // last tab answers -1 and leaves tab 1 selected.
  EXPECT_EQ(TabCtrl_SetCurSel(tabs, 1), 2);
  EXPECT_EQ(TabCtrl_SetCurSel(tabs, 7), -1);
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 1);
  EXPECT_THAT(Selections(), IsEmpty());

  // TRUE in answer to TCN_SELCHANGING refuses the change, so TCN_SELCHANGE never follows and tab 1
  // stays.
  on_notify_ = [](NMHDR* header) -> std::optional<LRESULT> {
    if (header->code == TCN_SELCHANGING) return TRUE;
    return std::nullopt;
  };
  win32::ClickForTesting(tabs, CentreOfTab(tabs, 0));
  Pump();
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 1);
  EXPECT_THAT(Selections(), ElementsAre(TCN_SELCHANGING));

  // The refusing handler has to go first, or the arrow key's move from tab 1 to tab 2 would be
  // refused as well.
  on_notify_ = nullptr;
  notifies_.clear();
  SetFocus(tabs);
  win32::KeyPressForTesting(VK_RIGHT);
  Pump();
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), 2);
  EXPECT_THAT(Selections(), ElementsAre(TCN_SELCHANGING, TCN_SELCHANGE));
}

TEST_F(TabControlTest, ItemsRectanglesHitTestsAndTheDisplayArea) {
  HWND tabs = MakeTabs();
  WCHAR text[32] = {};
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  item.pszText = text;
  item.cchTextMax = 32;
  ASSERT_TRUE(TabCtrl_GetItem(tabs, 1, &item));
  EXPECT_EQ(std::u16string(text), u"Default values");
  EXPECT_EQ(item.lParam, 501);

  RECT first{};
  RECT second{};
  TabCtrl_GetItemRect(tabs, 0, &first);
  TabCtrl_GetItemRect(tabs, 1, &second);
  EXPECT_EQ(first.right, second.left);
  EXPECT_GT(second.right - second.left, first.right - first.left);
  TCHITTESTINFO hit{CentreOfTab(tabs, 1), 0};
  EXPECT_EQ(TabCtrl_HitTest(tabs, &hit), 1);
  EXPECT_EQ(hit.flags, static_cast<UINT>(TCHT_ONITEMLABEL));
  // Inside the 400 by 200 control but below the row of tabs, so no tab is hit.
  hit.pt = {200, 150};
  EXPECT_EQ(TabCtrl_HitTest(tabs, &hit), -1);

  // The display area lies below the tabs, and adjusting back gives the window again.
  RECT area{0, 0, 400, 200};
  TabCtrl_AdjustRect(tabs, FALSE, &area);
  EXPECT_GT(area.top, first.bottom);
  EXPECT_GT(area.left, 0);
  TabCtrl_AdjustRect(tabs, TRUE, &area);
  EXPECT_EQ(area.left, 0);
  EXPECT_EQ(area.top, 0);
  EXPECT_EQ(area.right, 400);
  EXPECT_EQ(area.bottom, 200);

  // Tab 0 has been selected since the tabs were made. Deleting the selected tab moves the
  // selection to no neighbour, which leaves -1.
  ASSERT_TRUE(TabCtrl_DeleteItem(tabs, 0));
  EXPECT_EQ(TabCtrl_GetItemCount(tabs), 2);
  EXPECT_EQ(TabCtrl_GetCurSel(tabs), -1);
}

TEST_F(TabControlTest, OwnerDrawnTabsComeToTheParent) {
  std::vector<std::pair<UINT, ULONG_PTR>> drawn;
  on_message_ = [&](HWND, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
    if (message != WM_DRAWITEM) return std::nullopt;
    auto* draw = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
    if (draw->CtlType == ODT_TAB) drawn.emplace_back(draw->itemID, draw->itemData);
    return TRUE;
  };
  HWND tabs = MakeTabs(TCS_OWNERDRAWFIXED);
  // Drops whatever was drawn while the tabs were being made, so the list holds just the one
  // rendering below.
  drawn.clear();
  win32::RenderWindowToImageForTesting(tabs);
  // The selected tab is drawn last, over its neighbours.
  EXPECT_THAT(drawn, ElementsAre(std::make_pair(1u, ULONG_PTR{501}), std::make_pair(2u, ULONG_PTR{502}),
                                 std::make_pair(0u, ULONG_PTR{500})));
}

}  // namespace
}  // namespace win32_test
